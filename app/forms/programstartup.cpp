#include "app/forms/programstartup.h"

#include "app/forms/settingsform.h"
#include "app/forms/veltraapplication.h"
#include "base/paths.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "ergometer/journalrecovery.h"
#include "maintenance/forms/dbconvertform.h"
#include "register/cqelbdatamanager.h"
#include "register/cqeldatabase.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

void ImportOldRegister(CQelBDataManager &manager)
{
    TDBConvertForm form(manager.Database()->FileName(), Paths::OldRegisterDir(), nullptr);
    if (form.exec() != QDialog::Accepted)
        return;
    // The import wrote on a connection of its own; that change is loaded
    // here, not taken for another program's at the first refresh.
    manager.Database()->IsUnchanged();
    manager.Reload();
}

JournalRecovery::Choice AskWhatToDo(const QString &question)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::NoButton);
    QPushButton *store = box.addButton(QCoreApplication::translate("RunStartup", "Store"), QMessageBox::AcceptRole);
    QPushButton *keep =
        box.addButton(QCoreApplication::translate("RunStartup", "Keep as trace file"), QMessageBox::ActionRole);
    box.addButton(QCoreApplication::translate("RunStartup", "Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(store);
    box.exec();
    return box.clickedButton() == store  ? JournalRecovery::Choice::Store
           : box.clickedButton() == keep ? JournalRecovery::Choice::KeepTrace
                                         : JournalRecovery::Choice::Discard;
}

} // namespace

StartupSpine::Result RunStartup(CQelBDataManager &manager, Settings &settings)
{
    StartupSpine spine(manager, settings);
    const StartupSpine::Result result = spine.Run();
    if (result.outcome != StartupSpine::Outcome::Opened)
        return result;

    if (!spine.SettingsExisted()) {
        // The main window is not there yet: the dialog is centred on the
        // screen, not on where the window will be.
        RunOutOfMemoryGuarded([] {
            TSettingsForm form(nullptr);
            form.exec();
        });
    }
    if (spine.ShouldOfferImport() && UI().AskYesNo(LoadStr(7404)))
        ImportOldRegister(manager);
    // A test stored from its journal is in the register the window shows.
    JournalRecovery::OfferAll(spine.RegisterPath(), manager, AskWhatToDo);
    return result;
}
