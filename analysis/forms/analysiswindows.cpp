#include "analysis/forms/analysiswindows.h"

#include "analysis/forms/astrandanalyzeform.h"
#include "analysis/forms/manualanalyzeform.h"
#include "analysis/forms/ymcaanalyzeform.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"
#include "ui/windowplacement.h"

TBaseAnalyzeForm *OpenAnalysisWindow(CQelBDataManager &manager, const TestRef &ref, const ReportOptions &options,
                                     QWidget *parent, const ExportChooser &chooseExport)
{
    CQelBaseTest *test = manager.Resolve(ref);
    if (!test) {
        UI().ShowMessage(LoadStr(Str::TestNoLongerInRegister), UserInterface::Icon::Warning);
        return nullptr;
    }
    TBaseAnalyzeForm *window = nullptr;
    switch (ref.Kind) {
    case TestKind::Astrand:
        window = new TAstrandAnalyzeForm(manager, static_cast<CQelAstrand &>(*test), options, chooseExport, parent);
        break;
    case TestKind::YMCA:
        window = new TYmcaAnalyzeForm(manager, static_cast<CQelYMCA &>(*test), options, parent);
        break;
    case TestKind::Manual:
        window = new TManualAnalyzeForm(manager, static_cast<CQelManual &>(*test), options, parent);
        break;
    }
    if (parent)
        WindowPlacement::Place(*window, *parent);
    window->show();
    window->activateWindow();
    return window;
}
