#include "app/forms/programstartup.h"

#include "app/forms/settingsform.h"
#include "app/forms/veltramainform.h"
#include "app/forms/veltraapplication.h"
#include "base/paths.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "ergometer/forms/newtestinfoform.h"
#include "ergometer/journalrecovery.h"
#include "ergometer/testsettings.h"
#include "maintenance/forms/dbconvertform.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "ui/registerfiledialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The backups the import made.
QStringList ImportOldRegister(CQelBDataManager &manager)
{
    TDBConvertForm form(manager.Database()->FileName(), Paths::OldRegisterDir(), nullptr);
    if (form.exec() != QDialog::Accepted)
        return form.BackupsMade();
    // The import wrote on a connection of its own; that change is loaded
    // here, not taken for another program's at the first refresh.
    manager.Database()->IsUnchanged();
    QStringList backups = form.BackupsMade();
    backups += manager.Reload();
    return backups;
}

// Store is offered only for a test that can be stored; closing the box
// keeps the test as a trace file, so that nothing is lost unasked.
JournalRecovery::Choice AskWhatToDo(const QString &question, bool canStore)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::NoButton);
    QPushButton *store =
        canStore ? box.addButton(QCoreApplication::translate("RunStartup", "Store"), QMessageBox::AcceptRole) : nullptr;
    QPushButton *keep =
        box.addButton(QCoreApplication::translate("RunStartup", "Keep as trace file"), QMessageBox::ActionRole);
    QPushButton *discard =
        box.addButton(QCoreApplication::translate("RunStartup", "Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(store ? store : keep);
    box.setEscapeButton(keep);
    box.exec();
    return store && box.clickedButton() == store ? JournalRecovery::Choice::Store
           : box.clickedButton() == discard      ? JournalRecovery::Choice::Discard
                                                 : JournalRecovery::Choice::KeepTrace;
}

// A recovered test ends as a test in the session window does.
void AskRecoveredTestInfo(QString &supervisor, QString &notes)
{
    TNewTestInfoForm form(supervisor, notes, nullptr);
    form.exec();
    supervisor = form.Supervisor();
    notes = form.AdditionalInfo();
}

} // namespace

StartupSpine::Result RunStartup(CQelBDataManager &manager, Settings &settings)
{
    StartupSpine spine(manager, settings);
    // The windows show dates and numbers as the language installed at start has them.
    spine.SetShownLocale(QLocale());
    // Another register in place of a damaged one, chosen as File → Database → Change chooses one.
    spine.SetRegisterChooser([](const QString &current) { return ChooseRegisterFile(nullptr, current); });
    StartupSpine::Result result = spine.Run();
    if (result.outcome != StartupSpine::Outcome::Opened)
        return result;

    if (!spine.SettingsExisted()) {
        // The main window is not there yet: the dialog is centred on the
        // screen, not on where the window will be.
        RunOutOfMemoryGuarded([&settings] {
            TSettingsForm form(settings, nullptr);
            form.exec();
        });
    }
    result.backupsMade = spine.BackupsMade();
    if (spine.ShouldOfferImport()) {
        const bool yes = UI().AskYesNo(LoadStr(Str::ImportOldRegisterQuestion));
        spine.RecordImportOffered();
        if (yes)
            result.backupsMade += ImportOldRegister(manager);
    }
    // A test stored from its journal is in the register the window shows.
    JournalRecovery::OfferAll(spine.RegisterPath(), manager, TestSettings::From(settings), AskWhatToDo,
                              AskRecoveredTestInfo);
    return result;
}

std::unique_ptr<TVeltraMainForm> StartProgram(CQelBDataManager &manager, Settings &settings)
{
    const StartupSpine::Result startup = RunStartup(manager, settings);
    if (startup.outcome != StartupSpine::Outcome::Opened)
        return nullptr;
    return std::make_unique<TVeltraMainForm>(manager, settings, startup.backupsMade);
}
