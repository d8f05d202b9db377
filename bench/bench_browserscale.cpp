// The browser on a large register: 200 groups of 100 persons with 3 tests
// of 400 samples each (60,000 tests), made once per run in a child process.
//  - switching the browser's core to a 100-person group and back to the
//    database level (budget 50 ms each);
//  - the navigation tree rebuilt after a reload of the register (budget
//    100 ms);
//  - the program's start-up to its first shown window: the process up to its
//    application object (it is started with an unknown option, so it stops
//    there), plus the main window made on the register and shown (budget 1 s
//    for the sum).
#include "benchsupport.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/programstartup.h"
#include "app/forms/veltramainform.h"
#include "base/paths.h"
#include "base/settings.h"
#include "browser/browsercontents.h"
#include "browser/forms/registertreewidget.h"
#include "browser/refreshpause.h"
#include "browser/testcontainer.h"
#include "register/cqelbdatamanager.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Groups = 200;
constexpr int PersonsPerGroup = 100;
constexpr int TestsPerPerson = 3;
constexpr int Samples = 400;

const QString &RegisterPath()
{
    static const QString path =
        BenchSupport::RegisterMadeApart("large.s3db", Groups, PersonsPerGroup, TestsPerPerson, Samples);
    return path;
}

CQelBDataManager &Manager()
{
    static const std::unique_ptr<CQelBDataManager> manager = BenchSupport::OpenManager(RegisterPath());
    return *manager;
}

double Milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_HundredPersonGroupAndBack(benchmark::State &state)
{
    CQelBDataManager &manager = Manager();
    CQelGroup &group = *std::next(manager.Groups().begin(), Groups / 2);
    CBrowserContents contents(manager);
    double groupMs = 0, databaseMs = 0;
    for (auto _ : state) {
        manager.Load(); // the group's tests not yet read, as on its first click
        QElapsedTimer timer;
        timer.start();
        contents.ShowGroup(group);
        const double ms = Milliseconds(timer);
        groupMs += ms;
        state.SetIterationTime(ms / 1000);
        timer.restart();
        contents.ShowDatabase();
        databaseMs += Milliseconds(timer);
    }
    const double n = double(state.iterations());
    state.counters["group_ms"] = groupMs / n;
    state.counters["database_level_ms"] = databaseMs / n;
    state.counters["persons"] = double(group.PersonList.size());
}
BENCHMARK(BM_HundredPersonGroupAndBack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TreeAfterReload(benchmark::State &state)
{
    CQelBDataManager &manager = Manager();
    CTestContainer container;
    CRefreshPause pause;
    RegisterTreeWidget tree(manager, Settings::Instance(), container, pause);
    const CQelGroup &group = *std::next(manager.Groups().begin(), Groups / 2);
    const int64_t groupId = group.ID;
    const int64_t personId = group.PersonList.back().ID;
    double reloadMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        manager.Reload();
        reloadMs += Milliseconds(timer);
        timer.restart();
        tree.LoadTree(groupId, personId);
        state.SetIterationTime(Milliseconds(timer) / 1000);
    }
    state.counters["reload_ms"] = reloadMs / double(state.iterations());
    int nodes = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++nodes;
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_TreeAfterReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupToFirstWindow(benchmark::State &state)
{
    Paths::SetSettingsOverride(BenchSupport::Folder().filePath(QStringLiteral("settings.ini")));
    Paths::SetRegisterOverride(RegisterPath());
    Settings::Instance().SetWelcomingScreen(false);
    Settings::Instance().Save();
    double processMs = 0, windowMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Veltra417En"),
                      {QStringLiteral("--no-such-option")});
        program.waitForFinished();
        const double process = Milliseconds(timer);
        processMs += process;
        timer.restart();
        std::unique_ptr<TVeltraMainForm> form;
        if (RunStartup(CQelBDataManager::Instance(), Settings::Instance()).outcome == StartupSpine::Outcome::Opened) {
            form = std::make_unique<TVeltraMainForm>(CQelBDataManager::Instance(), Settings::Instance());
            form->showMaximized();
        }
        if (!form || !QTest::qWaitForWindowExposed(form.get()))
            state.SkipWithError("the main window was not shown");
        const double window = Milliseconds(timer);
        windowMs += window;
        state.SetIterationTime((process + window) / 1000);
        form.reset();
    }
    const double n = double(state.iterations());
    state.counters["process_ms"] = processMs / n;
    state.counters["window_ms"] = windowMs / n;
    state.counters["total_ms"] = (processMs + windowMs) / n;
}
BENCHMARK(BM_StartupToFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    RegisterPath(); // before any thread exists: the generation forks
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    TVeltraApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
