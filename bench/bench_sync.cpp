// Synchronisation, measured from outside the program: `veltra-cli sync
// --export` of a generated register (10,000 and 100,000 tests of 300
// samples) into a new register, run as a child process, against a plain
// INSERT ... SELECT copy of the same rows through ATTACH measured in the
// same run. Counters: "ratio" (the export's wall-clock time over the copy's,
// asked at most 1.5) and "peak_mib" (the child's peak resident memory, asked
// below 150 MiB at any size). The argument is the number of tests.
#include "benchsupport.h"
#include "register/registernames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using BenchSupport::FreshRegister;

constexpr int Samples = 300;
constexpr int TestsPerPerson = 10;

// Made before the first benchmark, while no thread exists (they fork).
QString SourceOf(int tests)
{
    static const QString small = BenchSupport::RegisterMadeApart("sync-10k.s3db", 20, 50, TestsPerPerson, Samples);
    static const QString large = BenchSupport::RegisterMadeApart("sync-100k.s3db", 50, 200, TestsPerPerson, Samples);
    return tests <= 10000 ? small : large;
}

double AttachCopySeconds(const QString &source)
{
    const QString destination = FreshRegister("baseline.s3db");
    sqlite3 *db = nullptr;
    sqlite3_open(destination.toUtf8().constData(), &db);
    const QByteArray attach = "ATTACH DATABASE '" + source.toUtf8().replace('\'', "''") + "' AS src";
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(db, attach.constData(), nullptr, nullptr, nullptr);
    QByteArray copy = "BEGIN IMMEDIATE;";
    for (const char *table : {RegisterNames::GroupTable, RegisterNames::PersonTable, RegisterNames::AstrandTable,
                              RegisterNames::YMCATable, RegisterNames::ManualTable, RegisterNames::TagTable})
        copy += QByteArray("INSERT INTO main.") + table + " SELECT * FROM src." + table + ';';
    copy += "COMMIT;";
    sqlite3_exec(db, copy.constData(), nullptr, nullptr, nullptr);
    const double seconds = timer.nsecsElapsed() / 1e9;
    sqlite3_close(db);
    QFile::remove(destination);
    return seconds;
}

void BM_CliExportAgainstAttachCopy(benchmark::State &state)
{
    const QString source = SourceOf(static_cast<int>(state.range(0)));
    double syncTotal = 0, baselineTotal = 0, peak = 0;
    for (auto _ : state) {
        baselineTotal += AttachCopySeconds(source);
        const QString destination = BenchSupport::Folder().filePath(QStringLiteral("target.s3db"));
        QFile::remove(destination);
        const BenchSupport::ChildRun run = BenchSupport::RunCli(
            {QStringLiteral("--register"), source, QStringLiteral("sync"), QStringLiteral("--target"), destination,
             QStringLiteral("--export"), QStringLiteral("--no-backup")});
        if (run.exitCode != 0)
            state.SkipWithError("the export was not stored");
        QFile::remove(destination);
        syncTotal += run.seconds;
        peak = std::max(peak, run.peakMiB);
        state.SetIterationTime(run.seconds);
    }
    state.counters["attach_copy_ms"] = baselineTotal * 1000 / state.iterations();
    state.counters["ratio"] = syncTotal / baselineTotal;
    state.counters["peak_mib"] = peak;
}

BENCHMARK(BM_CliExportAgainstAttachCopy)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SourceOf(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
