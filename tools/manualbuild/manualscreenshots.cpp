// manual_screenshots: the windows of the program as built, for the manual.
//
//   manual_screenshots --out DIR [--language fi|sv]
//
// Makes a demo register in DIR, starts the main window on it offscreen, opens
// each window the way a user does (a menu command, a toolbar button, a
// double-click's equivalent) and saves it with QWidget::grab as DIR/NAME.png.
// DIR/windows.txt lists every picture with the window's caption up to its
// " - " (the part that names the window, not the person), so the manual's
// test can check that the manual names each window it shows.
#include "analysis/astrandanalyze.h"
#include "analysis/forms/baseanalyzeform.h"
#include "analysis/ymcaanalyze.h"
#include "app/forms/languages.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/programstartup.h"
#include "app/forms/veltramainform.h"
#include "browser/forms/browsercommands.h"
#include "base/paths.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "base/userinterface.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/welcomescreenform.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/syntheticregister.h"
#include "register/testref.h"
#include "report/reportoutput.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>

namespace {

// A command of the main window by its name.
QAction *Command(const TVeltraMainForm &window, const char *name)
{
    QAction *action = window.commands().Command(QString::fromLatin1(name));
    if (!action)
        qFatal("no command named %s", name);
    return action;
}

// The demo register: the same seed gives the same pictures.
constexpr int DemoGroups = 3;
constexpr int DemoPersons = 6;
constexpr int DemoTests = 3;
constexpr int DemoSamples = 600;
constexpr uint32_t DemoSeed = 17;

// Nothing may ask or complain while the pictures are taken: a message means
// the demo did not go as a user's session would, so the tool fails.
class ScreenshotUserInterface : public UserInterface
{
public:
    void ShowMessage(const QString &text, Icon, const QString &) override { Unexpected(text); }
    bool AskYesNo(const QString &text, bool defaultYes, const QString &) override
    {
        Unexpected(text);
        return defaultYes;
    }
    void SetBusy(bool) override {}
    void Beep() override {}
    void OpenAnalysis(const TestRef &test) override
    {
        if (mainForm)
            mainForm->OpenAnalysis(test);
    }

    TVeltraMainForm *mainForm = nullptr;
    QStringList messages;

private:
    void Unexpected(const QString &text)
    {
        messages << text;
        std::fprintf(stderr, "manual_screenshots: unexpected message: %s\n", qPrintable(text));
    }
};

class Shots
{
public:
    explicit Shots(const QString &dir)
        : m_dir(dir)
    {
    }

    // windowName: what the manual calls the window, when its caption names
    // a person or a test rather than the window.
    bool Save(const QString &name, QWidget *window, const QString &windowName = QString())
    {
        QApplication::processEvents();
        if (!window->grab().save(m_dir.filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "manual_screenshots: cannot write %s.png\n", qPrintable(name));
            m_failed = true;
            return false;
        }
        m_list << name + QLatin1Char('\t')
                      + (windowName.isEmpty() ? window->windowTitle().section(QStringLiteral(" - "), 0, 0) : windowName);
        return true;
    }

    // Runs open, which shows a modal dialog; the dialog is grabbed once it is
    // up (after prepare, if given) and closed.
    void Modal(const QString &name, const std::function<void()> &open,
               const std::function<void(QWidget *)> &prepare = {}, const QString &windowName = QString())
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            seen = true;
            if (prepare)
                prepare(dialog);
            Save(name, dialog, windowName);
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
            else
                dialog->close();
        });
        poll.start();
        open();
        if (!seen) {
            std::fprintf(stderr, "manual_screenshots: %s did not open\n", qPrintable(name));
            m_failed = true;
        }
    }

    // Runs open, which shows a window of its own, grabs that window and
    // gives it to then (if given) before closing it.
    void Modeless(const QString &name, const std::function<void()> &open,
                  const std::function<void(QWidget *)> &then = {})
    {
        const QWidgetList before = QApplication::topLevelWidgets();
        const std::set<QWidget *> old(before.begin(), before.end());
        open();
        QApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!old.count(w) && w->isVisible()) {
                Save(name, w);
                if (then)
                    then(w);
                w->close();
                return;
            }
        }
        std::fprintf(stderr, "manual_screenshots: %s did not open\n", qPrintable(name));
        m_failed = true;
    }

    // One modal dialog of a Script: when it is up (a dialog of the class)
    // and ready, it is grabbed and act runs on it.
    struct Step
    {
        QString name;
        const char *className;
        std::function<bool(QWidget *)> ready;
        std::function<void(QWidget *)> act;
    };

    // Runs open, which shows modal dialogs one after another (a test session
    // and its end-of-test dialog), and takes the steps in order. Should they
    // not all be taken within the time, every dialog is closed.
    void Script(const std::function<void()> &open, const std::vector<Step> &steps, int timeoutMs)
    {
        size_t next = 0;
        QElapsedTimer clock;
        clock.start();
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (clock.elapsed() > timeoutMs) {
                poll.stop();
                while (QWidget *open = QApplication::activeModalWidget()) {
                    open->close();
                    QApplication::processEvents();
                }
                return;
            }
            if (next >= steps.size() || !dialog || !dialog->isVisible() || !dialog->inherits(steps[next].className)
                || !steps[next].ready(dialog))
                return;
            const Step &step = steps[next++];
            Save(step.name, dialog);
            step.act(dialog);
        });
        poll.start();
        open();
        for (; next < steps.size(); ++next) {
            std::fprintf(stderr, "manual_screenshots: %s did not come\n", qPrintable(steps[next].name));
            m_failed = true;
        }
    }

    // Runs open, which pops up a menu, grabs the menu and triggers its
    // action at index (separators count), whatever the language names it;
    // returns that it was there.
    bool Popup(const QString &name, const std::function<void()> &open, qsizetype index)
    {
        open();
        QApplication::processEvents();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            std::fprintf(stderr, "manual_screenshots: %s did not open\n", qPrintable(name));
            m_failed = true;
            return false;
        }
        Save(name, menu);
        menu->close();
        const QList<QAction *> actions = menu->actions();
        if (index < actions.size() && !actions[index]->isSeparator()) {
            actions[index]->trigger();
            return true;
        }
        std::fprintf(stderr, "manual_screenshots: %s has no item %lld\n", qPrintable(name), static_cast<long long>(index));
        m_failed = true;
        return false;
    }

    bool Finish()
    {
        QFile list(m_dir.filePath(QStringLiteral("windows.txt")));
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "manual_screenshots: cannot write windows.txt\n");
            return false;
        }
        list.write((m_list.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return !m_failed;
    }

private:
    QDir m_dir;
    QStringList m_list;
    bool m_failed = false;
};

// A demo test to show, with its person.
struct DemoTestOf
{
    CQelPerson *person = nullptr;
    TestRef ref;
};

// Generated recordings do not all land inside the tables; a test the
// analysis finds a VO2 max for shows the windows as a supervisor mostly sees them.
bool Estimated(TestKind kind, CQelBaseTest &test, CQelBDataManager &manager)
{
    std::unique_ptr<BaseAnalyze> analysis;
    switch (kind) {
    case TestKind::Astrand: analysis = std::make_unique<AstrandAnalyze>(static_cast<CQelAstrand &>(test), manager); break;
    case TestKind::YMCA: analysis = std::make_unique<YmcaAnalyze>(static_cast<CQelYMCA &>(test), manager); break;
    case TestKind::Manual: return true;
    }
    analysis->Calculate();
    return analysis->VO2 > 0;
}

DemoTestOf FirstEstimatedTest(CQelBDataManager &manager, TestKind kind)
{
    for (CQelGroup &group : manager.Groups()) {
        for (CQelPerson &person : group.PersonList) {
            for (CQelBaseTest *test : manager.TestsOf(kind, &person)) {
                if (Estimated(kind, *test, manager))
                    return {&person, TestRef::Of(kind, *test)};
            }
        }
    }
    return {};
}

// The test time a session window shows ("04:30"), in seconds; -1 before
// a test has started.
int SessionSeconds(QWidget *session)
{
    static const QRegularExpression time(QStringLiteral("^(\\d\\d):(\\d\\d)$"));
    if (session->windowTitle().isEmpty())
        return -1;
    for (QLabel *label : session->findChildren<QLabel *>()) {
        const QRegularExpressionMatch m = time.match(label->text());
        if (m.hasMatch())
            return m.captured(1).toInt() * 60 + m.captured(2).toInt();
    }
    return -1;
}

// A simulated ergometer whose rider is the person, at the highest speed.
QByteArray SimulatedRider(const CQelPerson &person, const QString &protocol)
{
    const int age = QelDate::ToDate(person.DateOfBirth).daysTo(QDate::currentDate()) / 365;
    return QStringLiteral("simulated:protocol=%1,sex=%2,age=%3,weight=%4,vo2max=42,speed=200")
        .arg(protocol, person.Sex == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("F"))
        .arg(age)
        .arg(person.Weight / 1000)
        .toLatin1();
}

void ShowPage(QWidget *dialog, int page)
{
    if (auto *tabs = dialog->findChild<QTabWidget *>())
        tabs->setCurrentIndex(page);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TVeltraApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int outAt = args.indexOf(QStringLiteral("--out"));
    if (outAt < 0 || outAt + 1 >= args.size()) {
        std::fprintf(stderr, "usage: manual_screenshots --out DIR [--language fi|sv]\n");
        return 2;
    }
    // The manual is English, in its fixed number formats whatever the
    // machine's language; --language takes the pictures in a translation.
    const int languageAt = args.indexOf(QStringLiteral("--language"));
    const QString language = languageAt >= 0 ? args.value(languageAt + 1) : QStringLiteral("en");
    if (!Languages::InstallTranslators(app, language)) {
        std::fprintf(stderr, "manual_screenshots: no translation '%s'\n", qPrintable(language));
        return 2;
    }
    const QDir out(args[outAt + 1]);
    if (!out.mkpath(QStringLiteral("demo"))) {
        std::fprintf(stderr, "manual_screenshots: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    // A fresh register and settings every time, and no older register
    // nearby to offer for import.
    const QString demo = out.filePath(QStringLiteral("demo"));
    for (const QString &file : QDir(demo).entryList(QDir::Files))
        QFile::remove(QDir(demo).filePath(file));
    qputenv("PROGRAMFILES", demo.toLocal8Bit());
    Paths::SetRegisterOverride(QDir(demo).filePath(QStringLiteral("demo.s3db")));
    Paths::SetSettingsOverride(QDir(demo).filePath(QStringLiteral("settings.ini")));
    Settings::Open(Paths::SettingsFile());
    Settings &settings = Settings::Instance();
    settings.SetUserName(QStringLiteral("City Fitness Centre"));
    settings.SetUserPhone(QStringLiteral("+358 9 555 0100"));
    settings.SetSupervisorName(QStringLiteral("J. Laine"));
    settings.SetWelcomingScreen(false);
    settings.Save();

    ScreenshotUserInterface ui;
    SetUserInterface(&ui);
    const std::unique_ptr<TVeltraMainForm> program = StartProgram(CQelBDataManager::Instance(), settings);
    if (!program)
        return 1;
    TVeltraMainForm &main = *program;
    ui.mainForm = &main;
    CQelBDataManager &manager = CQelBDataManager::Instance();
    if (!GenerateRegister(manager, DemoGroups, DemoPersons, DemoTests, DemoSamples, DemoSeed))
        return 1;
    main.resize(1120, 700);
    main.show();
    TMainBrowserForm *browser = main.Browser();
    browser->ReloadRegister(-1, -1);

    Shots shots(out.path());
    shots.Save(QStringLiteral("main-database"), &main);
    const DemoTestOf astrand = FirstEstimatedTest(manager, TestKind::Astrand);
    if (!astrand.person)
        return 1;
    browser->BuildTree(astrand.person->Group->ID, -1);
    shots.Save(QStringLiteral("main-group"), &main);
    shots.Modal(QStringLiteral("group"), [&] { Command(main, "editGroup")->trigger(); });
    shots.Modeless(QStringLiteral("compare-group"), [&] {
        // The Åstrand tests, below the menu's title and a separator.
        shots.Popup(QStringLiteral("compare-menu"), [&] { Command(main, "compare")->trigger(); }, 2);
    });
    browser->BuildTree(astrand.person->Group->ID, astrand.person->ID);
    shots.Save(QStringLiteral("main-person"), &main);
    shots.Modal(QStringLiteral("person"), [&] { Command(main, "editPerson")->trigger(); });

    shots.Modal(QStringLiteral("settings-user"), [&] { Command(main, "settings")->trigger(); });
    shots.Modal(QStringLiteral("settings-maxhr"), [&] { Command(main, "settings")->trigger(); },
                [](QWidget *dialog) { ShowPage(dialog, 1); });
    shots.Modal(QStringLiteral("settings-misc"), [&] { Command(main, "settings")->trigger(); },
                [](QWidget *dialog) { ShowPage(dialog, 2); });
    shots.Modal(QStringLiteral("about"), [&] { Command(main, "about")->trigger(); });
    shots.Modeless(QStringLiteral("welcome"), [&] { (new TWelcomeScreenForm(settings))->show(); });

    const std::pair<const char *, TestKind> analyses[] = {
        {"analysis-astrand", TestKind::Astrand}, {"analysis-ymca", TestKind::YMCA},
        {"analysis-manual", TestKind::Manual}};
    // The report preview as a machine with a printer shows it.
    TReportOutput output([](QWidget *) { return QString(); }, [] { return true; });
    for (const auto &[name, kind] : analyses) {
        const DemoTestOf test = FirstEstimatedTest(manager, kind);
        if (!test.person)
            return 1;
        const bool astrand = kind == TestKind::Astrand;
        shots.Modeless(QString::fromLatin1(name), [&] { main.OpenAnalysis(test.ref); }, [&](QWidget *window) {
            auto *analysis = qobject_cast<TBaseAnalyzeForm *>(window);
            if (astrand && analysis)
                shots.Modal(QStringLiteral("report-preview"), [&] { analysis->Print(output); },
                            [](QWidget *preview) { preview->resize(760, 900); });
        });
    }
    // Export of an Astrand test asks where to.
    shots.Modal(QStringLiteral("export"), [&] {
        main.OpenAnalysis(astrand.ref);
        QApplication::processEvents();
        Command(main, "export")->trigger();
    });

    // The windows of the test commands, the synchronisation and the import,
    // where this build has them.
    browser->BuildTree(astrand.person->Group->ID, astrand.person->ID);
    if (Command(main, "performTest")->isEnabled()) {
        // A whole Åstrand test on the simulated ergometer: the session in its
        // steady phase, then the end-of-test dialog; storing the test opens
        // its analysis window, which closes with the others at the end.
        qputenv("VELTRA_ERGOMETER", SimulatedRider(*astrand.person, QStringLiteral("astrand")));
        shots.Script([&] { Command(main, "performTest")->trigger(); },
                     {{QStringLiteral("session"), "QDialog", [](QWidget *w) { return SessionSeconds(w) >= 280; },
                       [&shots](QWidget *w) {
                           // Help opens beside the running test.
                           if (auto *button = w->findChild<QPushButton *>(QStringLiteral("HelpButton")))
                               shots.Modeless(QStringLiteral("testhelp"), [button] { button->click(); });
                       }},
                      {QStringLiteral("testinfo"), "QDialog", [](QWidget *w) { return SessionSeconds(w) < 0; },
                       [](QWidget *w) { static_cast<QDialog *>(w)->accept(); }}},
                     30000);
    }
    if (Command(main, "addTestByHand")->isEnabled())
        shots.Modal(QStringLiteral("addtest"), [&] { Command(main, "addTestByHand")->trigger(); }, {},
                    QStringLiteral("Add Manually Test for"));
    if (Command(main, "synchronize")->isEnabled()) {
        // A laptop's register with a group of its own, remembered as the
        // last target, so that the window shows what a target holds.
        const QString laptop = QDir(demo).filePath(QStringLiteral("laptop.s3db"));
        {
            auto db = std::make_unique<SqliteConnection>(QStringLiteral("Demo target"));
            if (!db->Open(laptop))
                return 1;
            CQelBDataManager target(std::move(db));
            if (!GenerateRegister(target, 1, 4, 2, DemoSamples, DemoSeed + 1))
                return 1;
        }
        settings.SetSyncDB(0, laptop);
        settings.SetSyncSelection(0);
        shots.Modal(QStringLiteral("sync"), [&] { Command(main, "synchronize")->trigger(); },
                    [](QWidget *window) { window->resize(window->width(), 480); });
    }
    if (Command(main, "importDatabase")->isEnabled())
        shots.Modal(QStringLiteral("import"), [&] { Command(main, "importDatabase")->trigger(); });

    const bool written = shots.Finish();
    SetUserInterface(nullptr);
    return written && ui.messages.isEmpty() ? 0 : 1;
}
