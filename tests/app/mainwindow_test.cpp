// Window tests: the main window's start-up and hooks, the selection panel,
// the settings dialog, the about and welcome windows and the
// application-wide exception handling.
#include "ui/cursors.h"
#include "ui/helpmanual.h"
#include "analysis/forms/baseanalyzeform.h"
#include "app/forms/programoptions.h"
#include "app/forms/selectionpanel.h"
#include "app/forms/settingsform.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"
#include "browser/forms/browsercommands.h"
#include "base/paths.h"
#include "base/settings.h"
#include "browser/forms/aboutboxform.h"
#include "browser/forms/editfindgrouppersonctrls.h"
#include "browser/forms/editgroupform.h"
#include "browser/forms/editpersonform.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/registertreewidget.h"
#include "browser/forms/welcomescreenform.h"
#include "ergometer/ergometerdevice.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/testref.h"
#include "base/qeldate.h"
#include "support/mainwindowtest.h"
#include "support/testregister.h"
#include "support/windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <qcustomplot.h>

#include <memory>
#include <new>
#include <stdexcept>

namespace {

using MainWindowTest::Command;
using MainWindowTest::StartProgram;

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void SendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::NoButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

Settings::FormulaRanges RangesOf(const QList<int> &v)
{
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// Fills the formula rows from "low-high" texts; an empty text leaves the row
// unchecked.
void EnterFormulas(TSettingsForm &form, const QStringList &rows)
{
    for (int i = 0; i < 3; ++i) {
        TSettingsForm::FormulaRow &row = form.Formulas[i];
        const QStringList parts = rows[i].split(QLatin1Char('-'));
        row.CheckBox->setChecked(!rows[i].isEmpty());
        row.LowEdit->setText(rows[i].isEmpty() ? QString() : parts.value(0));
        row.HighEdit->setText(rows[i].isEmpty() ? QString() : parts.value(1));
    }
}

} // namespace

// Stands in for the desktop's viewer: QDesktopServices hands it the URLs it
// would open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public slots:
    void Open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

class TestUiMain : public QObject
{
    Q_OBJECT

private:
    QString TempPath(const QString &name) const { return m_env.TempPath(name); }
    QString SettingsPath() const { return m_env.SettingsPath(); }
    // A settings file that exists (no first run) and asks for no welcome window.
    void WriteSettings()
    {
        Settings::Instance().SetWelcomingScreen(false);
        QVERIFY(Settings::Instance().Save());
    }
    void UseRegister(const QString &path) { Paths::SetRegisterOverride(path); }

    WindowTestEnvironment m_env;
    RecordingUserInterface &m_ui = m_env.ui;

private slots:
    void init()
    {
        QVERIFY(m_env.Start());
    }

    void cleanup()
    {
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    // ---- start-up ----

    void startupMissingDirectoryAnsweredNoLeavesNothing()
    {
        WriteSettings();
        const QString dir = TempPath(QStringLiteral("missing/deeper"));
        UseRegister(dir + QStringLiteral("/qel.s3db"));
        m_ui.Answer(false);
        QCOMPARE(RunStartup(CQelBDataManager::Instance(), Settings::Instance()).outcome,
                 StartupSpine::Outcome::Cancelled);
        QCOMPARE(m_ui.Questions().size(), 1);
        QVERIFY(m_ui.Questions()[0].startsWith(QStringLiteral("Directory: \n") + dir));
        QVERIFY(m_ui.Questions()[0].endsWith(QStringLiteral("doesn't exist! Would you like to create this directory?")));
        QVERIFY(!QDir(TempPath(QStringLiteral("missing"))).exists());
    }

    void startupCreatesDirectoryAndTheWindowHasTimerAndBrowser()
    {
        WriteSettings();
        const QString path = TempPath(QStringLiteral("new/qel.s3db"));
        UseRegister(path);
        m_ui.Answer(true);
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        QVERIFY(QFile::exists(path));
        QVERIFY(form.RefreshTimer()->isActive());
        QCOMPARE(form.RefreshTimer()->interval(), 5000);
        QVERIFY(form.Browser() != nullptr);
        QCOMPARE(form.centralWidget(), static_cast<QWidget *>(form.Browser()));
        QCOMPARE(form.GroupText(), QStringLiteral(" - - - "));
        QCOMPARE(form.PersonText(), QStringLiteral(" - - - "));
    }

    // A register file of garbage bytes is named as damaged; each answer: another
    // register from the file dialog, the newest backup in its place, or the end.
    void startupWithDamagedRegister_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("opened"); // the file the register is then open on; empty: the program ends
        QTest::newRow("another register") << QStringLiteral("Choose Another Register...")
                                          << QStringLiteral("other.s3db");
        QTest::newRow("newest backup") << QStringLiteral("Restore Newest Backup") << QStringLiteral("junk.s3db");
        QTest::newRow("end") << QStringLiteral("End Program") << QString();
    }

    void startupWithDamagedRegister()
    {
        QFETCH(QString, choice);
        QFETCH(QString, opened);
        WriteSettings();
        const QString path = TempPath(QStringLiteral("junk.s3db"));
        const QString backup = path + QStringLiteral("-backup-0001-20260101-120000.s3db");
        const QString other = TempPath(QStringLiteral("other.s3db"));
        TestRegister::AddGroup(*TestRegister::Create(backup), QStringLiteral("Backed up"));
        TestRegister::AddGroup(*TestRegister::Create(other), QStringLiteral("Other"));
        const QByteArray garbage(4096, '\x5a');
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(garbage);
        junk.close();
        UseRegister(path);
        m_ui.Choose(choice);
        if (opened == QLatin1String("other.s3db")) {
            WhenShown<QFileDialog>([&other](QFileDialog *dialog) {
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(other);
                QTest::keyClick(name, Qt::Key_Return);
            });
        }

        const StartupSpine::Result result = RunStartup(CQelBDataManager::Instance(), Settings::Instance());
        QCOMPARE(m_ui.Questions().size(), 1);
        QVERIFY2(m_ui.Questions()[0].startsWith(QStringLiteral("The register %1 is damaged").arg(path)),
                 qPrintable(m_ui.Questions()[0]));
        QVERIFY(m_ui.Questions()[0].contains(QStringLiteral("file is not a database")));
        QCOMPARE(m_ui.ChoiceButtons()[0], QStringList({QStringLiteral("Choose Another Register..."),
                                                       QStringLiteral("Restore Newest Backup"),
                                                       QStringLiteral("End Program")}));
        QVERIFY(m_ui.Messages().isEmpty());
        const QStringList aside = QDir(TempPath(QString())).entryList({QStringLiteral("junk.s3db.damaged-*")});
        if (opened.isEmpty()) {
            QCOMPARE(result.outcome, StartupSpine::Outcome::Failed);
            QVERIFY(aside.isEmpty());
            QCOMPARE(Bytes(path), garbage);
            return;
        }
        QCOMPARE(result.outcome, StartupSpine::Outcome::Opened);
        const RegisterConnection *db = CQelBDataManager::Instance().Database();
        QVERIFY(db);
        QCOMPARE(db->FileName(), TempPath(opened));
        QCOMPARE(CQelBDataManager::Instance().Groups().size(), size_t(1));
        QCOMPARE(CQelBDataManager::Instance().Groups().front().Name,
                 opened == QLatin1String("other.s3db") ? QStringLiteral("Other") : QStringLiteral("Backed up"));
        if (opened == QLatin1String("other.s3db")) {
            QCOMPARE(Bytes(path), garbage); // left as it was
            QVERIFY(aside.isEmpty());
        } else {
            QCOMPARE(aside.size(), 1);
            QCOMPARE(Bytes(TempPath(aside[0])), garbage);
            QVERIFY(QFile::exists(backup));
        }
    }

    void firstRunShowsSettingsDialogBeforeTheWindow()
    {
        QVERIFY(!QFile::exists(SettingsPath()));
        bool shown = false;
        bool mainVisible = true;
        QPoint centre;
        WhenShown<TSettingsForm>([&](TSettingsForm *dialog) {
            shown = true;
            mainVisible = false;
            for (QWidget *w : QApplication::topLevelWidgets())
                mainVisible = mainVisible || (qobject_cast<TVeltraMainForm *>(w) && w->isVisible());
            centre = dialog->geometry().center();
            dialog->reject();
        });
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        QVERIFY(shown);
        QVERIFY(!mainVisible);
        // Centred on the screen: the window it belongs to is not shown yet.
        const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((centre - screen).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    // The welcome window has a single border and opens in the middle of the
    // screen.
    void welcomeScreenIsCentredAndFixed()
    {
        TWelcomeScreenForm welcome(Settings::Instance());
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        QCOMPARE(welcome.minimumSize(), welcome.maximumSize());
        const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((welcome.geometry().center() - screen).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3,%4").arg(welcome.geometry().x()).arg(welcome.geometry().y()).arg(screen.x()).arg(screen.y())));
    }

    // A hint of a toolbar button goes to its own place; the database
    // selection panel stays in sight.
    void hintsLeaveTheSelectionPanel()
    {
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStatusTipEvent tip(QStringLiteral("Add new group"));
        QApplication::sendEvent(form.MainToolBar(), &tip);
        QCOMPARE(form.HintLabel()->text(), QStringLiteral("Add new group"));
        QVERIFY(form.SelectionPanel()->isVisible());
        QVERIFY(form.statusBar()->currentMessage().isEmpty());
    }

    // ---- main window ----

    void commandsStartInTheirInitialState()
    {
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        QVERIFY(!Command(form, "print")->isEnabled());
        QVERIFY(!Command(form, "export")->isEnabled());
        QVERIFY(!Command(form, "print")->isEnabled());
        QVERIFY(!Command(form, "export")->isEnabled());
        QVERIFY(Command(form, "addGroup")->isEnabled());
        QCOMPARE(Command(form, "performTest")->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(Command(form, "addGroup")->toolTip(), QStringLiteral("Add new group"));
        // Analyze waits for a selected test row.
        QVERIFY(!Command(form, "analyze")->isEnabled());
        QCOMPARE(Command(form, "analyze")->toolTip(), QStringLiteral("Analyze selected test"));
        // The test commands are always there; without a person they say so.
        for (QAction *a : {Command(form, "performTest"), Command(form, "addTestByHand"), Command(form, "performTest")})
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QCOMPARE(Command(form, "performTest")->toolTip(), QStringLiteral("Perform a test on the 526E"));
        QVERIFY(Command(form, "synchronize")->isEnabled());
        QVERIFY(Command(form, "importDatabase")->isEnabled());
        // Compare waits for a group, a person or the container.
        QVERIFY(!Command(form, "compare")->isEnabled());
        QCOMPARE(Command(form, "compare")->toolTip(),
                 QStringLiteral("Compare tests available from current selected object"));
    }

    // Every command is one action, found by its name, in a menu of the main
    // window; the toolbar and the browser's popup menus hold those same
    // actions, and each key is bound to one action only.
    void commandsAreSharedByMenusToolbarAndPopups()
    {
        TestRef ref;
        {
            auto setup = TestRegister::Create(TempPath(QStringLiteral("qel.s3db")));
            CQelPerson &person = TestRegister::AddPerson(
                *setup, TestRegister::AddGroup(*setup, QStringLiteral("Runners")), QStringLiteral("Virtanen"),
                QStringLiteral("Aino"));
            ref = TestRef::Of(TestKind::Astrand,
                              TestRegister::AddAstrand(*setup, person, {.created = QelDate::Encode(2024, 1, 10)}));
        }
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        TBrowserCommands &commands = form.commands();
        const QList<QAction *> all = commands.All();

        QSet<QAction *> inMenus;
        const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->menu())
                    walk(a->menu());
                else if (!a->isSeparator())
                    inMenus << a;
            }
        };
        for (QAction *a : form.menuBar()->actions())
            walk(a->menu());
        for (QAction *command : all)
            QVERIFY2(inMenus.contains(command), qPrintable(command->objectName()));

        // Whatever a menu, the toolbar or a popup holds is the command of its name.
        const auto checkShared = [&](const QList<QAction *> &actions, const QString &where) {
            for (QAction *a : actions) {
                if (a->isSeparator() || qobject_cast<QWidgetAction *>(a))
                    continue;
                QVERIFY2(commands.Command(a->objectName()) == a, qPrintable(where + QLatin1Char(' ') + a->text()));
                QVERIFY2(inMenus.contains(a), qPrintable(where + QLatin1Char(' ') + a->text()));
            }
        };
        checkShared(inMenus.values(), QStringLiteral("menu"));
        QList<QAction *> toolBar;
        for (QToolBar *bar : form.findChildren<QToolBar *>())
            toolBar << bar->actions();
        QVERIFY(toolBar.contains(commands.PerformTest) && toolBar.contains(commands.Analyze));
        checkShared(toolBar, QStringLiteral("toolbar"));
        TMainBrowserForm *browser = form.Browser();
        for (QMenu *popup : {browser->DBOptionsPopupMenu(), browser->DatabasePopupMenu(), browser->GroupPopupMenu(),
                             browser->PersonPopupMenu(), browser->ContainerPopupMenu()})
            checkShared(popup->actions(), popup->objectName());
        RegisterTreeWidget *tree = browser->Tree();
        QTreeWidgetItem *group = tree->DatabaseNode()->child(0);
        group->setExpanded(true); // its person nodes are made when it is opened
        for (QTreeWidgetItem *node : {tree->DatabaseNode(), group, group->child(0), tree->ContainerNode()}) {
            const std::unique_ptr<QMenu> popup = browser->TreePopupMenu(node);
            QVERIFY(!popup->isEmpty());
            checkShared(popup->actions(), node->text(0));
        }

        QHash<QKeySequence, QAction *> boundTo;
        for (QAction *a : form.findChildren<QAction *>()) {
            for (const QKeySequence &key : a->shortcuts()) {
                QVERIFY2(!boundTo.contains(key) || boundTo.value(key) == a, qPrintable(key.toString()));
                boundTo.insert(key, a);
            }
        }
        const std::pair<QKeySequence, QAction *> keys[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_Q), commands.Quit},
            {QKeySequence(Qt::Key_F1), commands.HelpContents},
            {QKeySequence(Qt::CTRL | Qt::Key_P), commands.Print},
            {QKeySequence(Qt::CTRL | Qt::Key_E), commands.Export},
            {QKeySequence(Qt::CTRL | Qt::Key_W), commands.CloseWindow},
            {QKeySequence(Qt::CTRL | Qt::Key_F), commands.Find},
            {QKeySequence(Qt::Key_F5), commands.Refresh},
            {QKeySequence(Qt::Key_Delete), commands.Remove},
            {QKeySequence(Qt::Key_Insert), commands.Add},
            {QKeySequence(Qt::Key_F2), commands.Edit},
            {QKeySequence(Qt::Key_F4), commands.PerformTest},
        };
        for (const auto &[key, command] : keys)
            QVERIFY2(boundTo.value(key) == command, qPrintable(key.toString()));

        // Analyze waits for a test row and then opens that test.
        tree->setCurrentItem(group->child(0));
        QVERIFY(!commands.Analyze->isEnabled());
        TBrowserContentsModel *model = browser->ContentsModel();
        browser->ContentsDrawTree()->selectionModel()->select(
            model->index(0, 0, model->index(0, 0)), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(commands.Analyze->isEnabled());
        commands.Analyze->trigger();
        QCOMPARE(m_ui.Analyses(), QList<TestRef>{ref});
    }

    void printAndExportFollowTheActiveWindow()
    {
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        QObject *printedFor = nullptr;
        bool exportResult = true;
        int exports = 0;
        form.SetPrintExportHandlers([&](QObject *sender) { printedFor = sender; },
                                    [&] { ++exports; return exportResult; });

        form.EnablePrintExport(true, false);  // a comparison window
        QVERIFY(Command(form, "print")->isEnabled() && Command(form, "print")->isEnabled());
        QVERIFY(!Command(form, "export")->isEnabled() && !Command(form, "export")->isEnabled());
        form.EnablePrintExport(true, true);   // an analysis window
        QVERIFY(Command(form, "export")->isEnabled() && Command(form, "export")->isEnabled());

        Command(form, "print")->trigger();
        QCOMPARE(printedFor, static_cast<QObject *>(Command(form, "print")));
        Command(form, "export")->trigger();
        QCOMPARE(m_ui.MessageTexts(), QStringList{QStringLiteral("Data export completed.")});
        QCOMPARE(m_ui.Messages()[0].icon, UserInterface::Icon::Information);
        exportResult = false;
        Command(form, "export")->trigger();
        QCOMPARE(exports, 2);
        QCOMPARE(m_ui.Messages().size(), 1);

        form.EnablePrintExport(false, false); // the window closed
        QVERIFY(!Command(form, "print")->isEnabled() && !Command(form, "print")->isEnabled());
        QVERIFY(!Command(form, "export")->isEnabled() && !Command(form, "export")->isEnabled());
    }

    // The analysis window of a stored test opens over the main window and,
    // once active, owns Print and Export; a test
    // that is gone opens nothing.
    void analysisWindowOwnsExportWhileOpen()
    {
        TestRef ref;
        {
            auto setup = TestRegister::Create(TempPath(QStringLiteral("qel.s3db")));
            CQelGroup &group = TestRegister::AddGroup(*setup, QStringLiteral("Runners"));
            CQelPerson &person = TestRegister::AddPerson(*setup, group, QStringLiteral("Virtanen"), QStringLiteral("Aino"),
                                                         [](CQelPerson &p) {
                                                             p.Sex = QStringLiteral("F");
                                                             p.DateOfBirth = QelDate::Encode(1980, 5, 1);
                                                         });
            const CQelAstrand &test = TestRegister::AddAstrand(
                *setup, person,
                {.created = QelDate::Encode(2024, 1, 10), .weight = 62, .maxHr = 180, .workload = 600, .acceptedHr = 140});
            ref = TestRef::Of(TestKind::Astrand, test);
        }
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.show();

        form.OpenAnalysis(ref);
        TBaseAnalyzeForm *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            window = window ? window : qobject_cast<TBaseAnalyzeForm *>(w);
        QVERIFY(window);
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QTRY_VERIFY(Command(form, "export")->isEnabled());
        QVERIFY(Command(form, "export")->isEnabled());
        QVERIFY(Command(form, "print")->isEnabled() && Command(form, "print")->isEnabled());

        // Close closes the window that is active.
        const QPointer<TBaseAnalyzeForm> guard(window);
        QVERIFY(Command(form, "closeWindow")->isEnabled());
        Command(form, "closeWindow")->trigger();
        QTRY_VERIFY(!guard);
        QVERIFY(!Command(form, "export")->isEnabled());
        QVERIFY(!Command(form, "print")->isEnabled());

        form.OpenAnalysis({TestKind::Astrand, ref.PersonId, ref.TestId + 1});
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TBaseAnalyzeForm *>(w) || !w->isVisible());
        QCOMPARE(m_ui.TakeMessages().size(), 1);
    }

    // At the smallest window the toolbar keeps every caption whole: what
    // does not fit goes to the extension menu, which stays on the toolbar.
    void toolBarCaptionsStayWholeAtTheMinimumSize()
    {
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.resize(form.minimumSize());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect bar = form.MainToolBar()->rect();
        for (QToolButton *b : form.MainToolBar()->findChildren<QToolButton *>()) {
            if (!b->isVisibleTo(&form))
                continue;
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
            const QRect placed(b->mapTo(form.MainToolBar(), QPoint(0, 0)), b->size());
            QVERIFY2(bar.contains(placed), qPrintable(b->objectName() + b->text()));
        }
    }

    void toolBarPopupSwitchesFlatAndNormalButtons()
    {
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        const QList<QToolButton *> buttons = form.MainToolBar()->findChildren<QToolButton *>();
        QVERIFY(buttons.size() >= 11);
        auto allFlat = [&](bool flat) {
            for (QToolButton *b : buttons)
                if (b->autoRaise() != flat)
                    return false;
            return true;
        };
        QVERIFY(allFlat(true));
        QMenu *popup = form.ToolBarPopupMenu();
        QAction *normal = form.findChild<QAction *>(QStringLiteral("normalButtons"));
        QAction *flat = form.findChild<QAction *>(QStringLiteral("flatButtons"));
        QVERIFY(normal && flat);
        emit popup->aboutToShow();
        QVERIFY(flat->isChecked() && !normal->isChecked());
        normal->trigger();
        QVERIFY(allFlat(false));
        emit popup->aboutToShow();
        QVERIFY(normal->isChecked() && !flat->isChecked());
        flat->trigger();
        QVERIFY(allFlat(true));
    }

    void groupActionsRunTheTreesDialogs()
    {
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        CQelBDataManager &dm = CQelBDataManager::Instance();
        WhenShown<TEditGroupForm>([](TEditGroupForm *dialog) {
            dialog->NameEdit->setText(QStringLiteral("Runners"));
            dialog->OKButton->click();
        });
        Command(form, "addGroup")->trigger();
        QCOMPARE(dm.Groups().size(), size_t(1));
        CQelGroup *group = &dm.Groups().front();
        QCOMPARE(group->Name, QStringLiteral("Runners"));
        QCOMPARE(form.CurrentGroup(), group);
        QCOMPARE(form.GroupText(), QStringLiteral("Runners"));
        QVERIFY(Command(form, "editGroup")->isEnabled());

        WhenShown<TEditGroupForm>([](TEditGroupForm *dialog) {
            QCOMPARE(dialog->NameEdit->text(), QStringLiteral("Runners"));
            dialog->NameEdit->setText(QStringLiteral("Cyclists"));
            dialog->OKButton->click();
        });
        Command(form, "editGroup")->trigger();
        QCOMPARE(group->Name, QStringLiteral("Cyclists"));
        QCOMPARE(form.GroupText(), QStringLiteral("Cyclists"));
        // Stored, not only shown.
        dm.Reload();
        QCOMPARE(dm.Groups().front().Name, QStringLiteral("Cyclists"));
    }

    void helpContentsOpensTheManualInTheDesktopViewer()
    {
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        // The build puts the manual beside the program.
        const QString manual = ManualPath();
        QCOMPARE(manual, QDir::cleanPath(QDir(Paths::ProgramDir()).filePath(QStringLiteral("Manual/526EManual.pdf"))));
        QVERIFY(QFile::exists(manual));
        UrlRecorder viewer;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "Open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        SetPdfViewerCheck([] { return true; });
        const auto restore = qScopeGuard([] { SetPdfViewerCheck({}); });
        Command(form, "helpContents")->trigger();
        // The welcome window's "software manual" link opens the same file.
        TWelcomeScreenForm welcome(Settings::Instance());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(welcome.ManualLabel, &release);
        QCOMPARE(viewer.urls, (QList<QUrl>{QUrl::fromLocalFile(manual), QUrl::fromLocalFile(manual)}));
        QVERIFY(m_ui.MessageTexts().isEmpty());
    }

    // xdg-open takes the file and reports success even when no program for
    // PDF files is set up: the desktop is asked first, and the file named.
    void helpContentsWithoutPdfViewerNamesTheFile()
    {
        UrlRecorder viewer;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "Open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        int asked = 0;
        SetPdfViewerCheck([&asked] { return ++asked, false; });
        const auto restore = qScopeGuard([] { SetPdfViewerCheck({}); });
        m_ui.Choose(QStringLiteral("Close"));
        OpenManual();
        QCOMPARE(asked, 1);
        QVERIFY(viewer.urls.isEmpty());
        QCOMPARE(m_ui.Questions().size(), 1);
        QVERIFY2(m_ui.Questions()[0].contains(QDir::toNativeSeparators(ManualPath())), qPrintable(m_ui.Questions()[0]));
    }

    void programListsNamePdfViewer_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("named");
        QTest::newRow("installed") << "mimeinfo.cache"
                                   << "[MIME Cache]\ntext/plain=editor.desktop;\napplication/pdf=viewer.desktop;\n" << true;
        QTest::newRow("none for pdf") << "mimeinfo.cache" << "[MIME Cache]\ntext/plain=editor.desktop;\n" << false;
        QTest::newRow("empty entry") << "mimeinfo.cache" << "[MIME Cache]\napplication/pdf=;\n" << false;
        QTest::newRow("another type") << "mimeinfo.cache" << "[MIME Cache]\napplication/pdf-x=viewer.desktop;\n" << false;
        QTest::newRow("chosen") << "mimeapps.list" << "[Default Applications]\napplication/pdf=viewer.desktop\n" << true;
        QTest::newRow("removed") << "mimeapps.list" << "[Removed Associations]\napplication/pdf=viewer.desktop;\n" << false;
        QTest::newRow("no lists") << "" << "" << false;
    }

    void programListsNamePdfViewer()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, named);
        const QString folder = TempPath(QStringLiteral("applications-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(QDir().mkpath(folder));
        if (!file.isEmpty()) {
            QFile list(QDir(folder).filePath(file));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write(text.toUtf8());
        }
        QCOMPARE(ProgramListsNamePdfViewer({TempPath(QStringLiteral("missing")), folder}), named);
    }

    void helpContentsWithoutManualSaysSo()
    {
        if (QFile::exists(QStringLiteral(VELTRA_SHARE_DIR "/Manual/526EManual.pdf")))
            QSKIP("an installed manual on this machine is found instead");
        UrlRecorder viewer;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "Open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        // A program folder with no manual beside it or in a share folder.
        OpenManual(TempPath(QStringLiteral("bin")));
        QCOMPARE(m_ui.MessageTexts(), QStringList{QStringLiteral("526EManual.pdf not found!")});
        QVERIFY(viewer.urls.isEmpty());
    }

    void refreshFollowsAnotherConnection()
    {
        const QString path = TempPath(QStringLiteral("qel.s3db"));
        {
            const auto setup = TestRegister::Create(path);
            TestRegister::AddPerson(*setup, TestRegister::AddGroup(*setup, QStringLiteral("Runners")),
                                    QStringLiteral("Virtanen"), QStringLiteral("Aino"));
        }
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        CQelBDataManager &dm = CQelBDataManager::Instance();
        QCOMPARE(dm.Groups().size(), size_t(1));
        CQelPerson *aino = &dm.Groups().front().PersonList.front();
        const int ainoId = aino->ID;
        RegisterTreeWidget *tree = form.Browser()->Tree();
        QVERIFY(tree->PersonNode(ainoId));
        tree->setCurrentItem(tree->PersonNode(ainoId));
        QCOMPARE(form.CurrentPerson(), aino);
        QCOMPARE(form.PersonText(), QStringLiteral("Virtanen Aino"));

        // Nothing changed elsewhere: no reload, the records stay.
        form.RefreshNow();
        QCOMPARE(form.CurrentPerson(), aino);
        QCOMPARE(&dm.Groups().front().PersonList.front(), aino);

        // Another program instance adds a group; its connection's trigger
        // counts the change.
        RawRegister(path).Exec(QStringLiteral("INSERT INTO Groups (ID, Name, Created) VALUES (100, 'Cyclists', 0);"
                                              "UPDATE counter_table SET n = n + 1;"));

        // Not while a dialog or question of the browser holds the refresh.
        {
            const CRefreshPause::Hold question(form.RefreshPause());
            form.RefreshNow();
            QCOMPARE(dm.Groups().size(), size_t(1));
        }
        form.RefreshNow();
        QCOMPARE(dm.Groups().size(), size_t(2));
        // The browser builds a new tree on a reload.
        tree = form.Browser()->Tree();
        QVERIFY(tree->GroupNode(100));
        QCOMPARE(tree->SelectedPerson(), form.CurrentPerson());
        QVERIFY(form.CurrentPerson() != nullptr);
        QCOMPARE(form.CurrentPerson()->ID, ainoId);
        QCOMPARE(form.CurrentPerson()->LastName, QStringLiteral("Virtanen"));
        bool held = false;
        for (CQelGroup &g : dm.Groups())
            for (CQelPerson &p : g.PersonList)
                held = held || &p == form.CurrentPerson();
        QVERIFY2(held, "the current person must be a record of the reloaded data manager");

        // The other instance removes the person shown here.
        RawRegister(path).Exec(QStringLiteral("DELETE FROM Persons WHERE ID = %1;"
                                              "UPDATE counter_table SET n = n + 1;")
                                   .arg(ainoId));
        form.RefreshNow();
        QVERIFY(form.CurrentPerson() == nullptr);
        QVERIFY(form.Browser()->Tree()->PersonNode(ainoId) == nullptr);
        QCOMPARE(form.PersonText(), QStringLiteral(" - - - "));
    }

    void welcomeScreenAtFirstPaintWhileWanted()
    {
        Settings::Instance().SetWelcomingScreen(true);
        QVERIFY(Settings::Instance().Save());
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.show();
        QTRY_VERIFY(form.WelcomeScreen() != nullptr);
        auto *welcome = qobject_cast<TWelcomeScreenForm *>(form.WelcomeScreen());
        QVERIFY(welcome);
        QVERIFY(welcome->isVisible());
        welcome->StartButton->click();
        QTRY_VERIFY(form.WelcomeScreen() == nullptr);
        // Unticked: shown again next time.
        Settings reread(SettingsPath());
        QVERIFY(reread.Load());
        QVERIFY(reread.WelcomingScreen());
    }

    void welcomeScreenCloseWithTickStopsIt()
    {
        TWelcomeScreenForm welcome(Settings::Instance());
        welcome.show();
        welcome.ShowCheckBox->setChecked(true);
        welcome.StartButton->click();
        QVERIFY(!welcome.isVisible());
        QVERIFY(!Settings::Instance().WelcomingScreen());
        Settings reread(SettingsPath());
        QVERIFY(reread.Load());
        QVERIFY(!reread.WelcomingScreen());
    }

    void aboutBoxShowsNameAndVersion()
    {
        TAboutBoxForm about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Veltra 526E Analysis Software"));
        QCOMPARE(about.Version->text(), QStringLiteral("Version 1.0.6.1"));
        QCOMPARE(about.ProductName->text(), QStringLiteral("Veltra 526E Analysis Software"));
    }

    // ---- fonts ----

    // The families the windows and reports ask for resolve to installed
    // look-alikes.
    void fontsResolveToInstalledLookAlikes_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("substitute");
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Tahoma") << "Tahoma" << "DejaVu Sans";
    }

    void fontsResolveToInstalledLookAlikes()
    {
        QFETCH(QString, requested);
        QFETCH(QString, substitute);
        const QString expected = QFontDatabase::hasFamily(requested) ? requested : substitute;
        QCOMPARE(QFontInfo(QFont(requested)).family(), expected);
    }

    // The default font is the proportional one the windows are designed in,
    // whatever fontconfig's own default is.
    void defaultFontIsTheDesignedOne()
    {
        const QFontInfo standard(QApplication::font());
        QCOMPARE(standard.family(), QFontInfo(QFont(QStringLiteral("Tahoma"))).family());
        QVERIFY(!standard.fixedPitch());
    }

    // Whichever of the substitutes is the default font, every text of the
    // welcome and about windows, the settings dialog and the group and person
    // dialogs at their smallest is whole: single lines get their full size, wrapped ones
    // the height their width needs, nothing reaches past the window or into
    // another text, and the welcome window keeps its designed size.
    void welcomeAndAboutFitInEveryFont_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family : {"Tahoma", "DejaVu Sans", "Liberation Sans", "Liberation Serif", "Liberation Mono"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }

    void welcomeAndAboutFitInEveryFont()
    {
        QFETCH(QString, family);
        const QFont saved = QApplication::font();
        const auto restore = qScopeGuard([&saved] { QApplication::setFont(saved); });
        QFont font = saved;
        font.setFamilies({family});
        QApplication::setFont(font);

        TWelcomeScreenForm welcome(Settings::Instance());
        TAboutBoxForm about;
        // The group and person dialogs at their smallest, in both units.
        CQelEditGroupCtrl group;
        CQelEditPersonCtrl imperial(QStringLiteral("Finland"), false);
        CQelEditPersonCtrl metric(QStringLiteral("Finland"), true);
        TSettingsForm settings(Settings::Instance());
        for (QWidget *dialog : {static_cast<QWidget *>(group.Form()), static_cast<QWidget *>(imperial.Form()),
                                static_cast<QWidget *>(metric.Form())})
            dialog->resize(dialog->minimumSize());
        for (QWidget *window : {static_cast<QWidget *>(&welcome), static_cast<QWidget *>(&about),
                                static_cast<QWidget *>(group.Form()), static_cast<QWidget *>(imperial.Form()),
                                static_cast<QWidget *>(metric.Form()), static_cast<QWidget *>(&settings)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QList<QRect> placed;
            for (QWidget *w : window->findChildren<QWidget *>()) {
                auto *label = qobject_cast<QLabel *>(w);
                auto *button = qobject_cast<QAbstractButton *>(w);
                const QString text = label ? label->text() : button ? button->text() : QString();
                if (text.isEmpty() || !w->isVisible())
                    continue;
                if (label && label->wordWrap())
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(text));
                else
                    QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(),
                             qPrintable(QStringLiteral("%1 %2x%3 < %4x%5").arg(text).arg(w->width()).arg(w->height())
                                            .arg(w->sizeHint().width()).arg(w->sizeHint().height())));
                const QRect rect(w->mapTo(window, QPoint(0, 0)), w->size());
                QVERIFY2(window->rect().contains(rect), qPrintable(text));
                for (const QRect &other : std::as_const(placed))
                    QVERIFY2(!rect.intersects(other), qPrintable(text));
                placed << rect;
            }
        }
        QCOMPARE(welcome.size(), QSize(692, 415));
    }

    // ---- the selection panel ----

    void selectionPanelLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("person");
        QTest::addColumn<bool>("groupCut");
        QTest::addColumn<bool>("personShown");
        QTest::addColumn<bool>("personCut");
        const QString longText = QStringLiteral("A very long name that cannot fit into the panel at all, "
                                                "not even in a wide one, and goes on and on and on");
        QTest::newRow("short texts") << 500 << "Runners" << "Virtanen Aino" << false << true << false;
        QTest::newRow("long group") << 500 << longText << "Virtanen Aino" << true << true << false;
        QTest::newRow("long person") << 500 << "Runners" << longText << false << true << true;
        QTest::newRow("narrow panel") << 120 << longText << "Virtanen Aino" << true << false << false;
    }

    void selectionPanelLayout()
    {
        QFETCH(int, width);
        QFETCH(QString, group);
        QFETCH(QString, person);
        QFETCH(bool, groupCut);
        QFETCH(bool, personShown);
        QFETCH(bool, personCut);
        const QFontMetrics metrics(QApplication::font());
        const QRect panel(0, 0, width, 20);
        const SelectionPanelLayout layout = LayoutSelectionPanel(panel, metrics, group, person);

        QCOMPARE(layout.GroupIcon.x(), 1 + 2);
        QCOMPARE(layout.GroupTextRect.left(), 1 + 18);
        QVERIFY(layout.GroupTextRect.width() <= 160);
        QCOMPARE(layout.GroupText != group, groupCut);
        if (groupCut)
            QVERIFY(layout.GroupText.endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(layout.GroupText) <= layout.GroupTextRect.width());
        QCOMPARE(layout.PersonIcon.x(), layout.GroupTextRect.right() + 1);
        QCOMPARE(layout.PersonShown, personShown);
        if (!personShown)
            return;
        QCOMPARE(layout.PersonTextRect.left(), layout.PersonIcon.x() + 16);
        QCOMPARE(layout.PersonTextRect.right(), panel.right());
        QCOMPARE(layout.PersonText != person, personCut);
        QVERIFY(metrics.horizontalAdvance(layout.PersonText) <= layout.PersonTextRect.width());
    }

    void selectionTextsReachThePanel()
    {
        WriteSettings();
        const std::unique_ptr<TVeltraMainForm> program = StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.SetGroupText(QStringLiteral("Runners"));
        form.SetPersonText(QStringLiteral("Virtanen Aino"));
        QCOMPARE(form.GroupText(), QStringLiteral("Runners"));
        QCOMPARE(form.PersonText(), QStringLiteral("Virtanen Aino"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(!form.SelectionPanel()->PanelRect().isEmpty());
    }

    // ---- the settings dialog ----

    void settingsShowsTheStoredValues()
    {
        Settings &s = Settings::Instance();
        s.SetUserName(QStringLiteral("Clinic"));
        s.SetUserPhone(QStringLiteral("555 0100"));
        s.SetSupervisorName(QStringLiteral("Dr. Lind"));
        s.SetReportType(1);
        s.SetRanges({0, 39, -1, -1, 40, 999});
        s.SetMetricUnits(false);
        TSettingsForm form(s);
        QCOMPARE(form.UserEdit->text(), QStringLiteral("Clinic"));
        QCOMPARE(form.PhoneEdit->text(), QStringLiteral("555 0100"));
        QCOMPARE(form.DefaultSupervisorNameEdit->text(), QStringLiteral("Dr. Lind"));
        QCOMPARE(form.ReportTypeComboBox->currentIndex(), 1);
        QVERIFY(form.USRadioButton->isChecked());
        QVERIFY(form.Formulas[0].CheckBox->isChecked());
        QVERIFY(!form.Formulas[1].CheckBox->isChecked());
        QVERIFY(form.Formulas[1].LowEdit->isHidden());
        QVERIFY(form.Formulas[2].CheckBox->isChecked());
        QCOMPARE(form.Formulas[0].HighEdit->text(), QStringLiteral("39"));
        QCOMPARE(form.Formulas[2].LowEdit->text(), QStringLiteral("40"));
        QCOMPARE(form.Formulas[2].HighEdit->text(), QStringLiteral("H"));
        QCOMPARE(form.UserEdit->maxLength(), 50);
        QCOMPARE(form.PhoneEdit->maxLength(), 30);

        QCOMPARE(form.CountryComboBox->count(), 238);
        QStringList countries;
        for (int i = 0; i < form.CountryComboBox->count(); ++i)
            countries << form.CountryComboBox->itemText(i);
        QStringList sorted = countries;
        sorted.sort();
        QCOMPARE(countries, sorted);
        QCOMPARE(form.CountryComboBox->currentText(), QStringLiteral("Finland"));

        form.Formulas[1].CheckBox->click();
        QVERIFY(!form.Formulas[1].LowEdit->isHidden() && !form.Formulas[1].HighEdit->isHidden());
    }

    void settingsStoresCountryAndUnitsAndSaves()
    {
        TSettingsForm form(Settings::Instance());
        form.CountryComboBox->setCurrentIndex(form.CountryComboBox->findText(QStringLiteral("Sweden")));
        form.USRadioButton->setChecked(true);
        form.UserEdit->setText(QStringLiteral("Sports Lab"));
        form.OKButton->click();
        QCOMPARE(form.result(), int(QDialog::Accepted));
        Settings reread(SettingsPath());
        QVERIFY(reread.Load());
        QCOMPARE(reread.Country(), QStringLiteral("Sweden"));
        QVERIFY(!reread.MetricUnits());
        QCOMPARE(reread.UserName(), QStringLiteral("Sports Lab"));
    }

    // A refused OK followed by Cancel leaves the settings as they were: the
    // next save (Change Database) writes none of the typed values.
    void settingsCancelAfterARefusedOkKeepsEverything()
    {
        Settings::Instance().SetUserName(QStringLiteral("Before"));
        TSettingsForm form(Settings::Instance());
        form.UserEdit->setText(QStringLiteral("Typed"));
        form.USRadioButton->setChecked(true);
        EnterFormulas(form, {"0-40", "", "40-H"});
        form.OKButton->click();
        QCOMPARE(m_ui.MessageTexts(), QStringList{QStringLiteral("Ranges given overlap.")});
        form.CancelButton->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(Settings::Instance().Save());
        Settings reread(SettingsPath());
        QCOMPARE(reread.UserName(), QStringLiteral("Before"));
        QVERIFY(reread.MetricUnits());
        QCOMPARE(reread.Ranges(), Settings::FormulaRanges{});
    }

    // The units chosen in the dialog are the settings' units at once and
    // after a restart.
    void settingsUnitsAreStored()
    {
        for (const bool metric : {false, true}) {
            TSettingsForm form(Settings::Instance());
            (metric ? form.MetricRadioButton : form.USRadioButton)->setChecked(true);
            form.OKButton->click();
            QCOMPARE(form.result(), int(QDialog::Accepted));
            QCOMPARE(Settings::Instance().MetricUnits(), metric);
            Settings::Open(SettingsPath());
            QCOMPARE(Settings::Instance().MetricUnits(), metric);
        }
    }

    void settingsEnterIsSwallowedInTextFields()
    {
        TSettingsForm form(Settings::Instance());
        form.show();
        // Keys reach the default button only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.UserEdit, Qt::Key_Return);
        QTest::keyClick(form.CountryComboBox, Qt::Key_Enter);
        QVERIFY(form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }

    void settingsFormulaValidation_data()
    {
        QTest::addColumn<QStringList>("rows"); // empty: as the dialog shows the defaults
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("stored"); // empty: the defaults stay
        const QString cover = QStringLiteral("Given values must cover all ages from 0 to H.");
        const QList<int> unchanged;
        QTest::newRow("defaults as shown") << QStringList{} << QStringList{}
                                           << QList<int>{0, 999, -1, -1, -1, -1};
        QTest::newRow("two formulas") << QStringList{"0-39", "", "40-H"} << QStringList{}
                                      << QList<int>{0, 39, -1, -1, 40, 999};
        QTest::newRow("formula 2 alone") << QStringList{"", "0-H", ""} << QStringList{}
                                         << QList<int>{-1, -1, 0, 999, -1, -1};
        QTest::newRow("lower-case h") << QStringList{"0-39", "", "40-h"} << QStringList{}
                                      << QList<int>{0, 39, -1, -1, 40, 999};
        QTest::newRow("overlap") << QStringList{"0-40", "", "40-H"}
                                 << QStringList{QStringLiteral("Ranges given overlap.")} << unchanged;
        QTest::newRow("gap") << QStringList{"0-38", "", "40-H"} << QStringList{cover} << unchanged;
        QTest::newRow("high below low disables the range")
            << QStringList{"39-0", "", "40-H"} << QStringList{cover} << unchanged;
        QTest::newRow("no H anywhere")
            << QStringList{"0-120", "", ""}
            << QStringList{cover, QStringLiteral("Use 'H' to indicate the highest age possible")} << unchanged;
        QTest::newRow("nothing checked keeps the ranges") << QStringList{"", "", ""} << QStringList{} << unchanged;
        QTest::newRow("not a number")
            << QStringList{"0-3x", "", "40-H"}
            << QStringList{QStringLiteral("'3x' is not a valid integer value.")} << unchanged;
    }

    void settingsFormulaValidation()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, stored);
        const Settings::FormulaRanges defaults;
        TSettingsForm form(Settings::Instance());
        if (!rows.isEmpty())
            EnterFormulas(form, rows);
        form.UserEdit->setText(QStringLiteral("Lab"));
        form.OKButton->click();

        QCOMPARE(m_ui.MessageTexts(), messages);
        const bool valid = messages.isEmpty();
        QCOMPARE(form.result(), int(valid ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(Settings::Instance().Ranges(), stored.isEmpty() ? defaults : RangesOf(stored));
        // Nothing is taken while the ranges are refused; only a valid OK
        // stores the values and writes the file.
        QCOMPARE(Settings::Instance().UserName(), valid ? QStringLiteral("Lab") : QString());
        QCOMPARE(QFile::exists(SettingsPath()), valid);
        if (valid) {
            Settings reread(SettingsPath());
            QVERIFY(reread.Load());
            QCOMPARE(reread.Ranges(), Settings::Instance().Ranges());
        }
    }

    // ---- chart cursors ----

    void chartCursorsFollowTheMouse()
    {
        QCustomPlot chart;
        chart.resize(400, 300);
        chart.replot();
        ChartCursors::InstallChartCursors(&chart);
        const QPoint zoomHotSpot = ChartCursors::ZoomCursor().hotSpot();
        QVERIFY(zoomHotSpot != ChartCursors::MoveCursor().hotSpot());
        const QPoint inside = chart.axisRect()->rect().center();

        SendMouse(&chart, QEvent::MouseMove, inside);
        QCOMPARE(chart.cursor().hotSpot(), zoomHotSpot);
        QVERIFY(!QApplication::overrideCursor());

        SendMouse(&chart, QEvent::MouseButtonPress, inside, Qt::RightButton);
        QVERIFY(ChartCursors::ScreenCursorIsMove());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->hotSpot(), ChartCursors::MoveCursor().hotSpot());

        SendMouse(&chart, QEvent::MouseButtonRelease, inside, Qt::RightButton);
        QVERIFY(!ChartCursors::ScreenCursorIsMove());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(chart.cursor().hotSpot(), zoomHotSpot);

        SendMouse(&chart, QEvent::MouseButtonPress, inside, Qt::RightButton);
        SendMouse(&chart, QEvent::MouseMove, QPoint(1, 1));
        QVERIFY(!ChartCursors::ScreenCursorIsMove());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(chart.cursor().shape(), Qt::ArrowCursor);
    }

    // ---- the command line ----

    void programOptions_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("error");  // empty: accepted
        QTest::addColumn<QString>("ergometer");
        const QString simulated = QStringLiteral("simulated:protocol=ymca,sex=F,age=35,weight=62");
        QTest::newRow("nothing") << QStringList{} << QString() << QStringLiteral("usb");
        QTest::newRow("simulated ergometer and a register")
            << QStringList{"--ergometer", simulated, "--register", "/tmp/other.s3db"} << QString() << simulated;
        QTest::newRow("unknown device")
            << QStringList{"--ergometer", "serial:port=1"} << QStringLiteral("--ergometer: unknown ergometer 'serial'")
            << QStringLiteral("usb");
        QTest::newRow("replay without a file")
            << QStringList{"--ergometer", "replay:speed=2"}
            << QStringLiteral("--ergometer: replay: no file given (replay:file=PATH)") << QStringLiteral("usb");
        QTest::newRow("no device named") << QStringList{"--ergometer"} << QStringLiteral("--ergometer needs a value")
                                         << QStringLiteral("usb");
        QTest::newRow("unknown option") << QStringList{"--ergo", "usb"} << QStringLiteral("unknown option '--ergo'")
                                        << QStringLiteral("usb");
        QTest::newRow("flags take no value")
            << QStringList{"--portable", "--paths", "--register", "/tmp/other.s3db"} << QString() << QStringLiteral("usb");
    }

    void programOptions()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, error);
        QFETCH(QString, ergometer);
        qputenv("VELTRA_ERGOMETER", QByteArray());
        SetErgometerChoice(QString());
        UseRegister(QString());
        QString reason;
        QCOMPARE(ReadProgramOptions(words, reason), error.isEmpty());
        QVERIFY2(reason.startsWith(error), qPrintable(reason));
        QCOMPARE(ErgometerChoice(), ergometer);
        // A refused command line changes nothing.
        QCOMPARE(Paths::RegisterOverride(), error.isEmpty() && words.contains(QStringLiteral("--register"))
                                                ? QStringLiteral("/tmp/other.s3db")
                                                : QString());
        QCOMPARE(PathsAsked(), error.isEmpty() && words.contains(QStringLiteral("--paths")));
        QCOMPARE(Paths::IsPortable(QDir::tempPath()), error.isEmpty() && words.contains(QStringLiteral("--portable")));
        Paths::SetPortable(false);
        SetErgometerChoice(QString());
    }

    // ---- exceptions ----

    void guardsEndTheProgramWithTheirMessage()
    {
        RunOutOfMemoryGuarded([] { throw std::bad_alloc(); });
        QCOMPARE(m_ui.MessageTexts(), QStringList{QStringLiteral("Out of memory. The application will be terminated.")});
        QCOMPARE(m_ui.Messages()[0].icon, UserInterface::Icon::Error);
        m_ui.TakeMessages();

        // The failure usually comes from an event handler of the dialog's own loop.
        RunOutOfMemoryGuarded([] {
            QTimer::singleShot(0, [] { throw std::bad_alloc(); });
            QTest::qWait(50); // the dialog's own event processing
        });
        QCOMPARE(m_ui.MessageTexts(), QStringList{QStringLiteral("Out of memory. The application will be terminated.")});
        m_ui.TakeMessages();

        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 RunOutOfMemoryGuarded([] { throw std::runtime_error("passed on"); }));
        QVERIFY(m_ui.Messages().isEmpty());

        // An exception escaping an event handler reaches the application's handler.
        QTimer thrower;
        thrower.setSingleShot(true);
        connect(&thrower, &QTimer::timeout, [] { throw std::runtime_error("Something went wrong"); });
        thrower.start(0);
        QTRY_COMPARE(m_ui.MessageTexts(), QStringList{QStringLiteral("Something went wrong")});
        QCOMPARE(m_ui.Messages()[0].icon, UserInterface::Icon::Error);
    }
};

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    TestUiMain tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "mainwindow_test.moc"
