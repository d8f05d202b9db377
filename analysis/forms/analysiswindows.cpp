#include "analysis/forms/analysiswindows.h"

#include "analysis/forms/astrandanalyzeform.h"
#include "analysis/forms/manualanalyzeform.h"
#include "analysis/forms/ymcaanalyzeform.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"

TBaseAnalyzeForm *OpenAnalysisWindow(CQelBDataManager &manager, const TestRef &ref, QWidget *parent,
                                     const ExportChooser &chooseExport)
{
    CQelBaseTest *test = manager.Resolve(ref);
    if (!test) {
        UI().ShowMessage(LoadStr(Str::TestNoLongerInRegister), UserInterface::Icon::Warning);
        return nullptr;
    }
    const bool metric = Settings::Instance().SI() == 1;
    TBaseAnalyzeForm *window = nullptr;
    switch (ref.Kind) {
    case TestKind::Astrand:
        window = new TAstrandAnalyzeForm(manager, static_cast<CQelAstrand &>(*test), metric, chooseExport, parent);
        break;
    case TestKind::YMCA:
        window = new TYmcaAnalyzeForm(manager, static_cast<CQelYMCA &>(*test), metric, parent);
        break;
    case TestKind::Manual:
        window = new TManualAnalyzeForm(manager, static_cast<CQelManual &>(*test), metric, parent);
        break;
    }
    window->show();
    window->activateWindow();
    return window;
}
