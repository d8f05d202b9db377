// Window tests of the synchronisation and old-register import windows and
// of the main window's start-up offer to import: QtTest, offscreen.
#include "support/mainwindowtest.h"
#include "support/oldregisterwriter.h"
#include "support/testregister.h"
#include "support/windowtest.h"

#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"
#include "browser/forms/browsercommands.h"
#include "base/paths.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/registertreewidget.h"
#include "maintenance/forms/dbconvertform.h"
#include "maintenance/forms/syncform.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/registerbackup.h"
#include "register/syntheticregister.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <future>
#include <memory>

namespace {

using MainWindowTest::Command;
using MainWindowTest::StartProgram;

using Row = OldRegisterWriter::Row;

std::unique_ptr<CQelBDataManager> OpenManager(const QString &path)
{
    return TestRegister::Create(path);
}

void Generate(const QString &path, int groups, int persons, int tests, int seed)
{
    auto manager = OpenManager(path);
    GenerateRegister(*manager, groups, persons, tests, 20, seed);
}

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two groups with three persons, and Åstrand tests for one of them.
void WriteOldRegister(const QString &folder, const QStringList &tables = OldRegisterWriter::AllTables())
{
    OldRegisterWriter old;
    old.Add("GROUPS", {{"ID", QString("1")}, {"Name", QString("Runners")}});
    old.Add("GROUPS", {{"ID", QString("2")}, {"Name", QString("Walkers")}});
    old.Add("PERSONS", {{"ID", QString("11")}, {"GroupID", 1.0}, {"FirstName", QString("Eva")},
                        {"LastName", QString("Berg")}, {"Weight", 60000.0}, {"Height", 170.0}});
    old.Add("PERSONS", {{"ID", QString("12")}, {"GroupID", 1.0}, {"FirstName", QString("Ola")},
                        {"LastName", QString("Dahl")}, {"Weight", 70000.0}, {"Height", 180.0}});
    old.Add("PERSONS", {{"ID", QString("21")}, {"GroupID", 2.0}, {"FirstName", QString("Tom")},
                        {"LastName", QString("Lind")}, {"Weight", 80000.0}, {"Height", 190.0}});
    for (int i = 0; i < 2; ++i)
        old.Add("Astra417", {{"ID", 11.0},
                             {"Created", QelDate::Encode(2004, 5, 17 + i, 10, 30, 15)},
                             {"Supervisor", QString("Kim")},
                             {"DataFile", OldRegisterWriter::Samples({{1, 100, 50, 0, 60}, {2, 101, 50, 0, 60},
                                                                      {3, 102, 50, 0, 60}, {0, 0, 0, 0, 0}})},
                             {"WorkloadInfo", OldRegisterWriter::Ints({50, 50, 50})},
                             {"BorgScale", OldRegisterWriter::Borg(0, {})}});
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(old.Write(folder, tables));
}

// Answers the questions as the recorder does, but only once the check has
// run: the Cancel question waits for the transfer to be held.
class AnsweringLater : public UserInterface
{
public:
    using Check = std::function<void()>;
    AnsweringLater(RecordingUserInterface &inner, Check check) : m_inner(inner), m_check(std::move(check)) {}

    void ShowMessage(const QString &text, Icon icon, const QString &caption) override
    {
        m_inner.ShowMessage(text, icon, caption);
    }
    bool AskYesNo(const QString &text, bool defaultYes, const QString &caption) override
    {
        m_check();
        return m_inner.AskYesNo(text, defaultYes, caption);
    }
    void SetBusy(bool busy) override { m_inner.SetBusy(busy); }
    void Beep() override { m_inner.Beep(); }
    void OpenAnalysis(const TestRef &test) override { m_inner.OpenAnalysis(test); }

private:
    RecordingUserInterface &m_inner;
    Check m_check;
};

int Count(const QString &path, const char *table)
{
    return RawRegister(path).Int(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
}

} // namespace

class TestMaintenanceWindows : public QObject
{
    Q_OBJECT

private:
    QString TempPath(const QString &name) const { return m_env.TempPath(name); }
    QString RegisterPath() const { return m_env.RegisterPath(); }

    // Waits for the window's transfer to end.
    static bool WaitForEnd(QSignalSpy &ended) { return !ended.isEmpty() || ended.wait(60000); }

    WindowTestEnvironment m_env;
    RecordingUserInterface &m_ui = m_env.ui;

private slots:
    void init()
    {
        QVERIFY(m_env.Start());
        Settings::Instance().SetWelcomingScreen(false);
        QVERIFY(Settings::Instance().Save());
        qputenv("PROGRAMFILES", TempPath(QStringLiteral("programs")).toUtf8());
    }

    void cleanup()
    {
        qunsetenv("PROGRAMFILES");
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    void recentTargetsAreRememberedFiveAtMost()
    {
        Generate(RegisterPath(), 1, 1, 0, 1);
        QStringList targets;
        for (int i = 1; i <= 6; ++i)
            targets << TempPath(QStringLiteral("target%1.s3db").arg(i));
        {
            TSyncForm form(RegisterPath(), Settings::Instance());
            QCOMPARE(form.DBComboBox->count(), 0);
            // No transfer without a target.
            for (QPushButton *b : {form.SyncButton, form.ExportButton, form.ImportButton})
                QVERIFY(!b->isEnabled());
            for (const QString &t : targets)
                form.AddTarget(t);
            // The sixth drops the oldest; the newest is open.
            QCOMPARE(form.DBComboBox->count(), 5);
            QCOMPARE(form.DBComboBox->itemText(0), targets[1]);
            QCOMPARE(form.DBComboBox->currentIndex(), 4);
            QCOMPARE(form.DBTreeWidget->topLevelItem(0)->text(0), targets[5]);
            for (QPushButton *b : {form.SyncButton, form.ExportButton, form.ImportButton})
                QVERIFY(b->isEnabled());
            form.DBComboBox->setCurrentIndex(2);
        }
        // Read back from the file, as the next run does.
        Settings::Open(TempPath(QStringLiteral("settings.ini")));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Settings::Instance().SyncDB(i), targets[i + 1]);
        QCOMPARE(Settings::Instance().SyncSelection(), 2);
        TSyncForm again(RegisterPath(), Settings::Instance());
        QCOMPARE(again.DBComboBox->count(), 5);
        QCOMPARE(again.DBComboBox->currentIndex(), 2);
        // The selected target is opened at once and its contents shown.
        QCOMPARE(again.DBTreeWidget->topLevelItem(0)->text(0), targets[3]);
    }

    // Names as the browser orders them (numbers by value, blind to case),
    // a person's tests by their time.
    void targetTreeSortsAsTheBrowser()
    {
        Generate(RegisterPath(), 1, 1, 0, 1);
        const QString target = TempPath(QStringLiteral("team.s3db"));
        {
            auto manager = OpenManager(target);
            for (const char *name : {"Cycling Team 10", "cycling team 29", "Cycling Team 3", "Cycling Team 19"})
                TestRegister::AddGroup(*manager, QLatin1String(name));
            CQelGroup &group = manager->Groups().front();
            CQelPerson &person = TestRegister::AddPerson(*manager, group, QStringLiteral("Berg"));
            TestRegister::AddPerson(*manager, group, QStringLiteral("anders"));
            for (double created : {QelDate::Encode(2004, 6, 3), QelDate::Encode(2004, 5, 17)})
                TestRegister::AddAstrand(*manager, person, [created](CQelAstrand &t) { t.Created = created; });
        }
        TSyncForm form(RegisterPath(), Settings::Instance());
        form.AddTarget(target);
        const QTreeWidgetItem *root = form.DBTreeWidget->topLevelItem(0);
        QStringList groups;
        for (int i = 0; i < root->childCount(); ++i)
            groups << root->child(i)->text(0);
        QCOMPARE(groups, (QStringList{"Cycling Team 3", "Cycling Team 10", "Cycling Team 19", "cycling team 29"}));
        const QTreeWidgetItem *team = root->child(1);
        QCOMPARE(team->child(0)->text(0).left(6), QStringLiteral("anders"));
        const QTreeWidgetItem *berg = team->child(1);
        QCOMPARE(berg->childCount(), 2);
        QVERIFY(berg->child(0)->text(0).startsWith(QStringLiteral("17.05.2004")));
        QVERIFY(berg->child(1)->text(0).startsWith(QStringLiteral("03.06.2004")));
    }

    void synchronizeShowsProgressAndWhatWasAdded()
    {
        Generate(RegisterPath(), 2, 3, 2, 5);
        const QString target = TempPath(QStringLiteral("laptop.s3db"));
        Generate(target, 1, 2, 1, 9);
        TSyncForm form(RegisterPath(), Settings::Instance());
        form.AddTarget(target);
        // The target's tree: its group with two persons and one test each.
        QTreeWidgetItem *root = form.DBTreeWidget->topLevelItem(0);
        QCOMPARE(root->childCount(), 1);
        QCOMPARE(root->child(0)->childCount(), 2);
        QCOMPARE(root->child(0)->child(0)->childCount(), 1);

        QStringList labels;
        connect(&form.Worker(), &CMaintenanceWorker::Label, this, [&labels](const QString &t) { labels << t; });
        QSignalSpy ended(&form, &TSyncForm::TransferEnded);
        QVERIFY(form.StartTransfer(TSyncForm::Direction::Both));
        QVERIFY(form.AnimationPanel->isVisibleTo(&form));
        QVERIFY(!form.CloseButton->isEnabled());
        // The window cannot be closed while the transfer runs.
        form.reject();
        QVERIFY(form.Transferring());
        QVERIFY(WaitForEnd(ended));
        QCOMPARE(ended.first().first().toBool(), true);

        // Import first (1 group, 2 persons of the target), then Export of all.
        QVERIFY2(labels.contains(QStringLiteral("Groups 1/1, Persons 2/2")), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains(QStringLiteral("Groups 3/3, Persons 3/3")), qPrintable(labels.join('|')));
        QCOMPARE(labels.count(QStringLiteral("Protocols")), 2);
        QCOMPARE(form.ProgressBar->value(), form.ProgressBar->maximum());
        QCOMPARE(form.ResultText(), QStringLiteral("Added to this register: 1 groups, 2 persons, 2 tests, 0 tags\n"
                                                   "Added to the target: 2 groups, 6 persons, 12 tests, 0 tags"));
        QVERIFY(form.ResultLabel->isVisibleTo(&form));
        QCOMPARE(Count(RegisterPath(), "Groups"), 3);
        QCOMPARE(Count(target, "Groups"), 3);
        // The tree shows the target as it now is.
        QCOMPARE(form.DBTreeWidget->topLevelItem(0)->childCount(), 3);

        // Each file written into was copied first.
        QCOMPARE(form.BackupsMade().size(), 2);
        QCOMPARE(RegisterBackup::Backups(RegisterPath()), QStringList{form.BackupsMade()[0]});
        QCOMPARE(RegisterBackup::Backups(target), QStringList{form.BackupsMade()[1]});
        QCOMPARE(Count(form.BackupsMade()[0], "Groups"), 2);

        QSignalSpy finished(&form, &QDialog::finished);
        form.CloseButton->click();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    }

    void importAndExportBackUpOnlyTheFileTheyWrite()
    {
        Generate(RegisterPath(), 1, 2, 1, 5);
        const QString target = TempPath(QStringLiteral("laptop.s3db"));
        Generate(target, 1, 1, 1, 9);
        TSyncForm form(RegisterPath(), Settings::Instance());
        form.AddTarget(target);
        for (TSyncForm::Direction d : {TSyncForm::Direction::Import, TSyncForm::Direction::Export}) {
            QSignalSpy ended(&form, &TSyncForm::TransferEnded);
            QVERIFY(form.StartTransfer(d));
            QVERIFY(WaitForEnd(ended));
        }
        QCOMPARE(form.BackupsMade().size(), 2);
        QCOMPARE(RegisterBackup::Backups(RegisterPath()).size(), 1);
        QCOMPARE(RegisterBackup::Backups(target).size(), 1);
        QCOMPARE(form.ResultText(), QStringLiteral("Added to the target: 1 groups, 2 persons, 2 tests, 0 tags"));
    }

    void cancelMidTransferLeavesBothFilesAsTheyWere()
    {
        Generate(RegisterPath(), 4, 10, 2, 5);
        const QString target = TempPath(QStringLiteral("laptop.s3db"));
        Generate(target, 3, 10, 2, 9);
        // The program has its register open, as the window's own
        // connection does (the first open adds the change counter's table).
        auto program = OpenManager(RegisterPath());
        TSyncForm form(RegisterPath(), Settings::Instance());
        form.AddTarget(target);
        const QByteArray current = Bytes(RegisterPath());
        const QByteArray other = Bytes(target);

        // Cancelled half way through the Export, after the Import's records
        // were written: the button asks, Yes, and nothing of either is kept.
        int protocols = 0;
        bool clicked = false;
        connect(
            &form.Worker(), &CMaintenanceWorker::Label, &form.Worker(),
            [&](const QString &text) {
                protocols += text == QStringLiteral("Protocols");
                if (protocols == 2 && !clicked && text.startsWith(QStringLiteral("Groups 2/"))) {
                    clicked = true;
                    QMetaObject::invokeMethod(form.CancelButton, &QPushButton::click, Qt::BlockingQueuedConnection);
                }
            },
            Qt::DirectConnection);
        m_ui.Answer(true);
        QSignalSpy ended(&form, &TSyncForm::TransferEnded);
        QVERIFY(form.StartTransfer(TSyncForm::Direction::Both));
        QVERIFY(WaitForEnd(ended));
        QVERIFY(clicked);
        QCOMPARE(m_ui.Questions(), QStringList{QStringLiteral("Cancel? Nothing of this transfer will be stored.")});
        QCOMPARE(ended.first().first().toBool(), false);
        QCOMPARE(form.ResultText(), QStringLiteral("The transfer was cancelled; nothing of it was stored."));
        QVERIFY(m_ui.Messages().isEmpty());
        QVERIFY(Bytes(RegisterPath()) == current);
        QVERIFY(Bytes(target) == other);
    }

    void cancelHoldsTheTransferUntilAnswered_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes cancels") << true;
        QTest::newRow("No goes on") << false;
    }

    // The transfer waits at its next record while the question is open:
    // nothing is stored before the answer, and the answer decides.
    void cancelHoldsTheTransferUntilAnswered()
    {
        QFETCH(bool, yes);
        Generate(RegisterPath(), 2, 4, 2, 5);
        const QString target = TempPath(QStringLiteral("laptop.s3db"));
        Generate(target, 1, 2, 1, 9);
        bool heldWhileAsked = false;
        std::unique_ptr<QSignalSpy> held;
        QByteArray before;
        TSyncForm *window = nullptr;
        AnsweringLater later(m_ui, [&] {
            if (held->isEmpty())
                held->wait(60000);
            heldWhileAsked = !held->isEmpty() && window->Transferring() && Bytes(target) == before;
        });
        const ThreadUserInterface seam(later);
        TSyncForm form(RegisterPath(), Settings::Instance());
        window = &form;
        form.AddTarget(target);
        before = Bytes(target);
        held = std::make_unique<QSignalSpy>(&form.Worker(), &CMaintenanceWorker::Held);
        m_ui.Answer(yes);
        QSignalSpy ended(&form, &TSyncForm::TransferEnded);
        QVERIFY(form.StartTransfer(TSyncForm::Direction::Export));
        form.CancelButton->click();
        QVERIFY(WaitForEnd(ended));
        QVERIFY(heldWhileAsked);
        QCOMPARE(ended.first().first().toBool(), !yes);
        QCOMPARE(Count(target, "Groups"), yes ? 1 : 3);
        QCOMPARE(form.ResultText(), yes ? QStringLiteral("The transfer was cancelled; nothing of it was stored.")
                                        : QStringLiteral("Added to the target: 2 groups, 8 persons, 16 tests, 0 tags"));
    }

    // A transfer past its last record is being stored and cannot be held:
    // Yes then says plainly that it was stored.
    void cancelAfterTheLastRecordSaysTheTransferWasStored()
    {
        Generate(RegisterPath(), 1, 1, 0, 1);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::unique_ptr<QSignalSpy> finished;
        AnsweringLater later(m_ui, [&] {
            release.set_value();
            QVERIFY(finished->wait(60000));
        });
        const ThreadUserInterface seam(later);
        TSyncForm form(RegisterPath(), Settings::Instance());
        finished = std::make_unique<QSignalSpy>(&form.Worker(), &CMaintenanceWorker::Finished);
        m_ui.Answer(true);
        QVERIFY(form.Worker().Start([released] {
            released.wait();
            return true;
        }));
        form.Worker().AskToCancel(QStringLiteral("Cancel?"));
        QCOMPARE(m_ui.MessageTexts(), QStringList{QStringLiteral(
                                          "The transfer had already been stored and could not be cancelled: "
                                          "what it added is kept.")});
    }

    void convertWindowImportsWithProgressAndABackup()
    {
        Generate(RegisterPath(), 1, 1, 0, 1);
        const QString folder = TempPath(QStringLiteral("old"));
        WriteOldRegister(folder);
        TDBConvertForm form(RegisterPath(), folder);
        QCOMPARE(form.DirEdit->text(), QDir::toNativeSeparators(folder + QLatin1Char('/')));
        // Groups and persons cannot be left out.
        form.GroupsCheckBox->click();
        QVERIFY(form.GroupsCheckBox->isChecked());

        QStringList labels;
        connect(&form.Worker(), &CMaintenanceWorker::Label, this, [&labels](const QString &t) { labels << t; });
        QSignalSpy ended(&form, &TDBConvertForm::ImportEnded);
        QSignalSpy finished(&form, &QDialog::finished);
        form.ConvertButton->click();
        QVERIFY(!form.ConvertButton->isEnabled());
        QVERIFY(form.CancelButton->isEnabled());
        QVERIFY(WaitForEnd(ended));
        QCOMPARE(labels, QStringList({"Groups", "Persons", "Persons", "Tests"}));
        QCOMPARE(form.ProgressBar->value(), 3);
        QCOMPARE(form.ProgressBar->maximum(), 3);
        QCOMPARE(form.ResultText(), QStringLiteral("Added to this register: 2 groups, 3 persons, 2 tests, 0 tags"));
        // The window stays with its summary until it is closed.
        QVERIFY(form.ResultLabel->isVisibleTo(&form));
        QCOMPARE(form.ResultLabel->text(), form.ResultText());
        QCOMPARE(finished.size(), 0);
        form.CloseButton->click();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QCOMPARE(form.BackupsMade().size(), 1);
        QCOMPARE(Count(form.BackupsMade()[0], "Groups"), 1);
        QCOMPARE(Count(RegisterPath(), "Groups"), 3);
    }

    // The same old register imported again adds nothing and says what was
    // there already; a test added to the old register since comes in alone.
    void convertWindowImportsTheSameOldRegisterOnce()
    {
        Generate(RegisterPath(), 1, 1, 0, 1);
        const QString folder = TempPath(QStringLiteral("old"));
        WriteOldRegister(folder);
        const auto convert = [&] {
            TDBConvertForm form(RegisterPath(), folder);
            QSignalSpy ended(&form, &TDBConvertForm::ImportEnded);
            form.ConvertButton->click();
            return WaitForEnd(ended) && ended.first().first().toBool() ? form.ResultLabel->text() : QString();
        };
        QCOMPARE(convert(), QStringLiteral("Added to this register: 2 groups, 3 persons, 2 tests, 0 tags"));
        QCOMPARE(convert(), QStringLiteral("Added to this register: 0 groups, 0 persons, 0 tests, 0 tags\n"
                                           "Already in this register: 2 groups, 3 persons, 2 tests, 0 tags"));
        QCOMPARE(Count(RegisterPath(), "Groups"), 3);
        QCOMPARE(Count(RegisterPath(), "Persons"), 4);
        QCOMPARE(Count(RegisterPath(), "Veltra653AstrandTests"), 2);
    }

    void convertWindowSaysWhatIsMissingAndStaysOpen()
    {
        Generate(RegisterPath(), 1, 1, 0, 1);
        TDBConvertForm form(RegisterPath(), TempPath(QStringLiteral("empty")));
        QSignalSpy ended(&form, &TDBConvertForm::ImportEnded);
        QSignalSpy finished(&form, &QDialog::finished);
        form.ConvertButton->click();
        QVERIFY(WaitForEnd(ended));
        const QStringList messages = m_ui.MessageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith(QStringLiteral("Some of the old database table files are missing!")));
        QCOMPARE(finished.size(), 0);
        QVERIFY(form.ConvertButton->isEnabled());
        QCOMPARE(Count(RegisterPath(), "Groups"), 1);
    }

    // A missing test table is named while the rest comes in and is stored.
    void convertWindowNamesAMissingTestTableAndImportsTheRest()
    {
        Generate(RegisterPath(), 1, 1, 0, 1);
        const QString folder = TempPath(QStringLiteral("old"));
        QStringList tables = OldRegisterWriter::AllTables();
        tables.removeAll(QStringLiteral("YMCA417"));
        WriteOldRegister(folder, tables);
        TDBConvertForm form(RegisterPath(), folder);
        QSignalSpy ended(&form, &TDBConvertForm::ImportEnded);
        form.ConvertButton->click();
        QVERIFY(WaitForEnd(ended));
        QCOMPARE(ended.first().first().toBool(), true);
        const QList<RecordingUserInterface::Message> messages = m_ui.Messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].icon, UserInterface::Icon::Warning);
        QVERIFY(messages[0].text.startsWith(QStringLiteral("Some of the old database table files are missing!")));
        QVERIFY(messages[0].text.contains(QStringLiteral("'YMCA417'")));
        QCOMPARE(form.ResultText(), QStringLiteral("Added to this register: 2 groups, 3 persons, 2 tests, 0 tags"));
        QCOMPARE(Count(RegisterPath(), "Persons"), 4);
    }

    void synchronizeFromTheMainWindowKeepsTheBrowsersSelection()
    {
        Generate(RegisterPath(), 2, 2, 1, 5);
        const QString target = TempPath(QStringLiteral("laptop.s3db"));
        Generate(target, 1, 2, 1, 9);
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &main = *program;
        CQelGroup &second = *std::next(CQelBDataManager::Instance().Groups().begin());
        const QString selected = second.Name;
        main.Browser()->BuildTree(second.ID, -1);
        QCOMPARE(main.CurrentGroup()->Name, selected);
        QVERIFY(main.RefreshTimer()->isActive());

        bool timerStopped = false;
        WhenShown<TSyncForm>([&](TSyncForm *form) {
            timerStopped = !main.RefreshTimer()->isActive();
            form->AddTarget(target);
            QSignalSpy ended(form, &TSyncForm::TransferEnded);
            form->ImportButton->click();
            if (WaitForEnd(ended))
                form->CloseButton->click();
        });
        Command(main, "synchronize")->trigger();
        QVERIFY(timerStopped);
        QVERIFY(main.RefreshTimer()->isActive());
        // The imported group is in the tree; the same group stays selected.
        QCOMPARE(main.Browser()->Tree()->topLevelItem(0)->childCount(), 3);
        QVERIFY(main.CurrentGroup());
        QCOMPARE(main.CurrentGroup()->Name, selected);
        QCOMPARE(CQelBDataManager::Instance().Groups().size(), size_t(3));
        QVERIFY(main.statusBar()->currentMessage().startsWith(QStringLiteral("Backup of the register: ")));
        // The change was the window's: the next refresh finds nothing to reload.
        QVERIFY(CQelBDataManager::Instance().Database()->IsUnchanged());
    }

    // The browser's database menu opens the same windows as the File menu.
    void browserDatabaseMenuOpensSyncAndImport()
    {
        Generate(RegisterPath(), 1, 1, 1, 5);
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &main = *program;
        QStringList opened;
        WhenShown<TSyncForm>([&](TSyncForm *form) {
            opened << QStringLiteral("sync");
            form->reject();
        });
        WhenShown<TDBConvertForm>([&](TDBConvertForm *form) {
            opened << QStringLiteral("import");
            form->reject();
        });
        const QList<QAction *> actions = main.Browser()->DBOptionsPopupMenu()->actions();
        for (const char *name : {"synchronize", "importDatabase"}) {
            QAction *command = Command(main, name);
            QVERIFY(actions.contains(command));
            QVERIFY(command->isEnabled());
            command->trigger();
        }
        QCOMPARE(opened, (QStringList{QStringLiteral("sync"), QStringLiteral("import")}));
    }

    void startupConversionNamesItsBackup()
    {
        Generate(RegisterPath(), 1, 1, 1, 3);
        RawRegister(RegisterPath()).Exec(QStringLiteral("UPDATE SoftwareVersion SET Version = '1.0.2.0'"));
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &main = *program;
        const QStringList backups = RegisterBackup::Backups(RegisterPath());
        QCOMPARE(backups.size(), 1);
        QCOMPARE(main.statusBar()->currentMessage(), QStringLiteral("Backup of the register: ") + backups.first());
    }

    void changingToAnOlderRegisterNamesItsBackup()
    {
        Generate(RegisterPath(), 1, 1, 1, 3);
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        const QString older = TempPath(QStringLiteral("older.s3db"));
        Generate(older, 1, 1, 1, 3);
        RawRegister(older).Exec(QStringLiteral("UPDATE SoftwareVersion SET Version = '1.0.2.0'"));
        QVERIFY(program->Browser()->OpenDatabaseFile(older));
        const QStringList backups = RegisterBackup::Backups(older);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(program->statusBar()->currentMessage(), QStringLiteral("Backup of the register: ") + backups.first());
    }

    // Each sync backs up both registers: the bar names the latest, called by
    // its register's name, and its tooltip keeps every one of the session.
    void syncBackupsShowTheLatestAndNameTheTarget()
    {
        Generate(RegisterPath(), 1, 1, 1, 5);
        const QString target = TempPath(QStringLiteral("laptop.s3db"));
        Generate(target, 1, 1, 1, 9);
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &main = *program;
        for (int run = 0; run < 2; ++run) {
            WhenShown<TSyncForm>([&](TSyncForm *form) {
                form->AddTarget(target);
                QSignalSpy ended(form, &TSyncForm::TransferEnded);
                form->SyncButton->click();
                if (WaitForEnd(ended))
                    form->CloseButton->click();
            });
            Command(main, "synchronize")->trigger();
        }
        const QStringList own = RegisterBackup::Backups(RegisterPath());
        const QStringList targets = RegisterBackup::Backups(target);
        QCOMPARE(own.size(), 2);
        QCOMPARE(targets.size(), 2);
        QCOMPARE(main.statusBar()->currentMessage(),
                 QStringLiteral("Backup of laptop.s3db: ") + QDir::toNativeSeparators(targets.last()));
        const QStringList notes = main.statusBar()->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(notes.size(), 4);
        QCOMPARE(notes.filter(QStringLiteral("Backup of the register: ")).size(), 2);
        QVERIFY(notes.contains(QStringLiteral("Backup of the register: ") + QDir::toNativeSeparators(own.last())));
    }

    void startupOfferToImport_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void startupOfferToImport()
    {
        QFETCH(bool, yes);
        WriteOldRegister(Paths::OldRegisterDir());
        Settings::Instance().SetParadoxImported(false);
        QVERIFY(Settings::Instance().Save());
        m_ui.Answer(yes);
        bool converted = false;
        if (yes) {
            // Convert is pressed in the window as soon as it is up.
            WhenShown<TDBConvertForm>([&converted](TDBConvertForm *form) {
                converted = true;
                QSignalSpy ended(form, &TDBConvertForm::ImportEnded);
                form->ConvertButton->click();
                if (WaitForEnd(ended))
                    form->CloseButton->click();
            });
        }
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &main = *program;
        QCOMPARE(m_ui.Questions(), QStringList{QStringLiteral("Would you like to import an older database?")});
        QCOMPARE(converted, yes);
        const int groups = int(CQelBDataManager::Instance().Groups().size());
        QCOMPARE(groups, yes ? 2 : 0);
        QCOMPARE(RegisterBackup::Backups(RegisterPath()).size(), yes ? 1 : 0);
        if (yes)
            QVERIFY(main.statusBar()->currentMessage().contains(RegisterBackup::Backups(RegisterPath()).first()));
        // Offered once, stored at the answer: the next start does not ask
        // again, even when this run never saves its settings.
        QVERIFY(main.RefreshTimer()->isActive());
        Settings::Open(TempPath(QStringLiteral("settings.ini")));
        QVERIFY(Settings::Instance().ParadoxImported());
    }
};

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    TestMaintenanceWindows tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "maintenancewindows_test.moc"
