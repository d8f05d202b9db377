#include "app/forms/guiuserinterface.h"

#include "analysis/astrandanalyze.h"
#include "analysis/manualanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "register/cqelbdatamanager.h"
#include "register/testref.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace {

QMessageBox::Icon BoxIcon(UserInterface::Icon icon)
{
    switch (icon) {
    case UserInterface::Icon::Information: return QMessageBox::Information;
    case UserInterface::Icon::Warning: return QMessageBox::Warning;
    case UserInterface::Icon::Error: return QMessageBox::Critical;
    case UserInterface::Icon::Question: return QMessageBox::Question;
    case UserInterface::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString Caption(const QString &caption)
{
    return caption.isEmpty() ? ApplicationTitle() : caption;
}

} // namespace

void TGuiUserInterface::ShowMessage(const QString &text, Icon icon, const QString &caption)
{
    QMessageBox box(BoxIcon(icon), Caption(caption), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool TGuiUserInterface::AskYesNo(const QString &text, bool defaultYes, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, Caption(caption), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TGuiUserInterface::SetBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TGuiUserInterface::Beep()
{
    QApplication::beep();
}

void TGuiUserInterface::OpenAnalysis(const TestRef &ref)
{
    CQelBDataManager &manager = CQelBDataManager::Instance();
    CQelBaseTest *test = manager.Resolve(ref);
    if (!test)
        return;
    std::unique_ptr<BaseAnalyze> analysis;
    switch (ref.Kind) {
    case TestKind::Astrand: analysis = std::make_unique<AstrandAnalyze>(static_cast<CQelAstrand &>(*test), manager); break;
    case TestKind::YMCA: analysis = std::make_unique<YmcaAnalyze>(static_cast<CQelYMCA &>(*test), manager); break;
    case TestKind::Manual: analysis = std::make_unique<ManualAnalyze>(static_cast<CQelManual &>(*test), manager); break;
    }
    ShowMessage(QStringLiteral("%1 test stored.\nMaximal O2 Uptake: %2 l/min, %3 ml/kg/min\nClassification: %4")
                    .arg(TestKinds::DisplayName(ref.Kind), QString::number(analysis->VO2, 'f', 2),
                         QString::number(analysis->VO2PerKg, 'f', 2), analysis->ClassText),
                Icon::Information);
}
