// Synchronisation speed: an Export of a register of 10,000 tests into a new
// register, against a plain INSERT ... SELECT copy of the same rows through
// ATTACH measured in the same run. Reported as the counter "ratio". The
// argument is the number of samples a test (300 s and 600 s recordings).
#include "benchsupport.h"
#include "maintenance/registersync.h"
#include "register/cqelbdatamanager.h"
#include "register/registernames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using BenchSupport::FreshRegister;
using BenchSupport::GeneratedRegister;
using BenchSupport::OpenManager;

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
    return seconds;
}

void BM_ExportAgainstAttachCopy(benchmark::State &state)
{
    const QString source = GeneratedRegister(static_cast<int>(state.range(0)));
    double syncTotal = 0, baselineTotal = 0;
    int tests = 0;
    for (auto _ : state) {
        baselineTotal += AttachCopySeconds(source);

        const QString destination = FreshRegister("target.s3db");
        auto current = OpenManager(source);
        CRegisterSync sync(*current);
        sync.OpenTarget(destination);
        QElapsedTimer timer;
        timer.start();
        const bool stored = sync.Export();
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!stored)
            state.SkipWithError("the export was not stored");
        const CRegisterSync::Summary &added = sync.AddedToTarget();
        tests = added.tests.Total();
        syncTotal += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["tests"] = tests;
    state.counters["attach_copy_ms"] = baselineTotal * 1000 / state.iterations();
    state.counters["ratio"] = syncTotal / baselineTotal;
}

BENCHMARK(BM_ExportAgainstAttachCopy)
    ->Arg(300)
    ->Arg(600)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
