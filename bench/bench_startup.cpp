// The program's start-up and its memory, measured from outside: a child
// process from its start to the first paint of the main window over a
// generated register (10 tests of 10 samples a person; 100,000 and 1,000,000
// tests), against a child that shows a plain window with a tree of the same
// groups and persons read with plain SQL, measured in the same run. Both
// children are this executable started again, so both load the same
// libraries; each ends right after its first paint. Counters: "ratio" (the
// program's time over the plain window's, asked at most 1.2), "peak_ratio"
// (the same for the peak resident memory, asked at most 1.5), and each
// side's milliseconds and MiB. The argument is the number of tests.
#include "benchsupport.h"
#include "app/forms/guiuserinterface.h"
#include "app/forms/programstartup.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"
#include "base/paths.h"
#include "base/settings.h"
#include "register/cqelbdatamanager.h"
#include "register/registernames.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTreeWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

constexpr int TestsPerPerson = 10;
constexpr int Samples = 10;
constexpr const char *ChildOption = "--startup-child";

QString RegisterOf(int tests)
{
    static const QString small = BenchSupport::RegisterMadeApart("startup-100k.s3db", 100, 100, TestsPerPerson, Samples);
    static const QString large = BenchSupport::RegisterMadeApart("startup-1m.s3db", 500, 200, TestsPerPerson, Samples);
    return tests <= 100000 ? small : large;
}

// Ends the process at the watched widget's first paint, once it is drawn.
class ExitAtFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

// The plain window: the groups as top-level items, each with its persons.
int PlainWindow(const QString &path)
{
    QMainWindow window;
    auto *tree = new QTreeWidget(&window);
    tree->setHeaderHidden(true);
    window.setCentralWidget(tree);
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QHash<qint64, QTreeWidgetItem *> groups;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("SELECT ID, Name FROM ") + RegisterNames::GroupTable + " ORDER BY Name").constData(),
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto *item = new QTreeWidgetItem(tree, {QString::fromUtf8(
                                                   reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)))});
        groups.insert(sqlite3_column_int64(statement, 0), item);
    }
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db,
                       (QByteArray("SELECT GroupID, LastName, FirstName FROM ") + RegisterNames::PersonTable
                        + " ORDER BY LastName, FirstName")
                           .constData(),
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QTreeWidgetItem *group = groups.value(sqlite3_column_int64(statement, 0));
        if (group)
            new QTreeWidgetItem(group, {QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)))
                                        + QStringLiteral(", ")
                                        + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 2)))});
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    ExitAtFirstPaint exit;
    window.installEventFilter(&exit);
    window.showMaximized();
    return QApplication::exec();
}

// The program as main() starts it, over the register.
int Program(const QString &path, const QString &settings)
{
    Paths::SetSettingsOverride(settings);
    Paths::SetRegisterOverride(path);
    TGuiUserInterface ui;
    SetUserInterface(&ui);
    const std::unique_ptr<TVeltraMainForm> form = StartProgram(CQelBDataManager::Instance(), Settings::Instance());
    if (!form)
        return 1;
    ui.SetMainForm(form.get());
    ExitAtFirstPaint exit;
    form->installEventFilter(&exit);
    form->ShowAsLeft();
    return QApplication::exec();
}

struct Run
{
    double ms = 0;
    double peakMiB = 0;
    bool ok = false;
};

Run StartChild(const char *mode, const QString &path, const QString &settings)
{
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray registerPath = path.toLocal8Bit();
    const QByteArray settingsPath = settings.toLocal8Bit();
    QElapsedTimer timer;
    timer.start();
    const pid_t child = fork();
    if (child == 0) {
        execl(self.constData(), self.constData(), ChildOption, mode, registerPath.constData(), settingsPath.constData(),
              static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 1;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    run.ms = timer.nsecsElapsed() / 1e6;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void BM_StartupAgainstPlainWindow(benchmark::State &state)
{
    const QString path = RegisterOf(static_cast<int>(state.range(0)));
    const QString settings = BenchSupport::Folder().filePath(QStringLiteral("startup.ini"));
    Run program, plain;
    for (auto _ : state) {
        const Run base = StartChild("plain", path, settings);
        const Run run = StartChild("program", path, settings);
        if (!base.ok || !run.ok)
            state.SkipWithError("a window was not shown");
        plain.ms += base.ms;
        plain.peakMiB = std::max(plain.peakMiB, base.peakMiB);
        program.ms += run.ms;
        program.peakMiB = std::max(program.peakMiB, run.peakMiB);
        state.SetIterationTime(run.ms / 1000);
    }
    const double n = double(state.iterations());
    state.counters["program_ms"] = program.ms / n;
    state.counters["plain_ms"] = plain.ms / n;
    state.counters["ratio"] = program.ms / plain.ms;
    state.counters["program_mib"] = program.peakMiB;
    state.counters["plain_mib"] = plain.peakMiB;
    state.counters["peak_ratio"] = program.peakMiB / plain.peakMiB;
}
BENCHMARK(BM_StartupAgainstPlainWindow)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    if (argc == 5 && std::strcmp(argv[1], ChildOption) == 0) {
        TVeltraApplication app(argc, argv);
        const QString path = QString::fromLocal8Bit(argv[3]);
        return std::strcmp(argv[2], "plain") == 0 ? PlainWindow(path)
                                                 : Program(path, QString::fromLocal8Bit(argv[4]));
    }
    RegisterOf(0); // before any thread exists: the generation forks
    QCoreApplication app(argc, argv);
    // A settings file that skips the welcome window.
    Paths::SetSettingsOverride(BenchSupport::Folder().filePath(QStringLiteral("startup.ini")));
    Settings::Instance().SetWelcomingScreen(false);
    Settings::Instance().Save();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
