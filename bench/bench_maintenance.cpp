// Costs the maintenance windows add to a bulk change:
//  - the backup of the register before it, against a plain file copy of the
//    same file made durable (what cp and sync of the copy do), counter
//    "ratio": a backup is on the disk when it is made;
//  - an Export run as the synchronisation window runs it (on the worker
//    thread, on a connection of its own opened there, progress reaching the
//    main thread as queued signals), against the engine alone on a loaded
//    register, counter "ratio".
// The argument is the number of samples a test.
#include "benchsupport.h"
#include "base/userinterface.h"
#include "maintenance/maintenanceworker.h"
#include "maintenance/registersync.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/registerbackup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

namespace {

using BenchSupport::FreshRegister;
using BenchSupport::GeneratedRegister;
using BenchSupport::OpenManager;

// Fresh memory costs this machine more than memory just freed, so the two
// copies take turns going first and both are removed after each round.
void BM_BackupAgainstFileCopy(benchmark::State &state)
{
    const QString source = GeneratedRegister(static_cast<int>(state.range(0)));
    auto manager = OpenManager(source);
    const QString copy = BenchSupport::Folder().filePath(QStringLiteral("plain-copy.s3db"));
    ::sync(); // the freshly generated register on the disk, as a register in use is
    double backupTotal = 0, copyTotal = 0;
    bool backupFirst = false;
    for (auto _ : state) {
        const auto fileCopy = [&] {
            QElapsedTimer timer;
            timer.start();
            std::filesystem::copy_file(source.toStdString(), copy.toStdString());
            QFile written(copy);
            if (written.open(QIODevice::ReadOnly))
                ::fdatasync(written.handle());
            copyTotal += timer.nsecsElapsed() / 1e9;
            ::sync(); // nothing left waiting to be written
        };
        const auto backup = [&] {
            QElapsedTimer timer;
            timer.start();
            const RegisterBackup::Result made = RegisterBackup::Make(manager->Database()->Handle(), source);
            const double seconds = timer.nsecsElapsed() / 1e9;
            if (!made.made)
                state.SkipWithError("no backup was made");
            backupTotal += seconds;
            state.SetIterationTime(seconds);
            QFile::remove(made.path);
        };
        if (backupFirst) {
            backup();
            fileCopy();
        } else {
            fileCopy();
            backup();
        }
        QFile::remove(copy);
        backupFirst = !backupFirst;
    }
    state.counters["megabytes"] = QFile(source).size() / 1e6;
    state.counters["file_copy_ms"] = copyTotal * 1000 / state.iterations();
    state.counters["ratio"] = backupTotal / copyTotal;
}
BENCHMARK(BM_BackupAgainstFileCopy)->Arg(300)->Arg(600)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

double EngineExportSeconds(const QString &source)
{
    const QString destination = FreshRegister("engine-target.s3db");
    auto current = OpenManager(source);
    CRegisterSync sync(*current);
    sync.OpenTarget(destination);
    QElapsedTimer timer;
    timer.start();
    sync.Export();
    return timer.nsecsElapsed() / 1e9;
}

// As the window: the worker opens its own connection, loads the register
// and exports, and the progress texts reach the main thread.
double WorkerExportSeconds(const QString &source, int &labels, double &loadSeconds)
{
    const QString destination = FreshRegister("worker-target.s3db");
    CQelBDataManager work;
    CRegisterSync sync(work);
    sync.OpenTarget(destination);
    CMaintenanceWorker worker(UI());
    sync.SetProgressCallback([&worker](const QString &text) { worker.ReportLabel(text); });
    sync.SetBarCallback([&worker](int done, int total) { worker.ReportBar(done, total); });
    sync.SetCancelCheck([&worker] { return worker.CancelRequested(); });
    QObject receiver;
    QObject::connect(&worker, &CMaintenanceWorker::Label, &receiver, [&labels](const QString &) { ++labels; });
    QEventLoop loop;
    QObject::connect(&worker, &CMaintenanceWorker::Finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    worker.Start([&] {
        QElapsedTimer load;
        load.start();
        auto connection = std::make_unique<SqliteConnection>(QStringLiteral("Qel Database v.3.0"));
        connection->Open(source);
        work.SetDatabase(std::move(connection));
        loadSeconds += load.nsecsElapsed() / 1e9;
        return sync.Export();
    });
    loop.exec();
    return timer.nsecsElapsed() / 1e9;
}

void BM_WorkerExportAgainstEngine(benchmark::State &state)
{
    const QString source = GeneratedRegister(static_cast<int>(state.range(0)));
    double workerTotal = 0, engineTotal = 0, loadTotal = 0;
    int labels = 0, round = 0;
    for (auto _ : state) {
        // Alternated, so that neither runs always on a warmer cache.
        const bool engineFirst = round++ % 2 == 0;
        if (engineFirst)
            engineTotal += EngineExportSeconds(source);
        const double seconds = WorkerExportSeconds(source, labels, loadTotal);
        if (!engineFirst)
            engineTotal += EngineExportSeconds(source);
        workerTotal += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["engine_ms"] = engineTotal * 1000 / state.iterations();
    state.counters["labels"] = labels / state.iterations();
    // Opening and loading the register on the worker's own connection.
    state.counters["load_ms"] = loadTotal * 1000 / state.iterations();
    state.counters["ratio"] = workerTotal / engineTotal;
}

BENCHMARK(BM_WorkerExportAgainstEngine)->Arg(300)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
