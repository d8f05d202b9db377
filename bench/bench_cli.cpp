// veltra-cli run as a child process, as a user runs it: `info` on large
// generated registers against the sqlite3 shell counting the same tables in
// the same run, and the peak memory of `generate` as the tests it adds grow.
// The peaks are the children's own (getrusage of the waited-for child).
#include "benchsupport.h"

#include "register/registernames.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <map>

namespace {

QString Cli()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/veltra-cli");
}

QString Settings()
{
    return BenchSupport::Folder().filePath(QStringLiteral("settings.ini"));
}

QStringList CliArgs(const QString &registerPath, QStringList command)
{
    return QStringList{QStringLiteral("--settings"), Settings(), QStringLiteral("--register"), registerPath} + command;
}

// A register of 100 persons a group and 20 tests a person (10 samples each).
QString Register(int tests)
{
    static std::map<int, QString> made;
    auto it = made.find(tests);
    if (it == made.end()) {
        const QString name = QStringLiteral("info-%1.s3db").arg(tests);
        const QString path =
            BenchSupport::RegisterMadeApart(name.toLatin1().constData(), tests / 2000, 100, 20, 10);
        BenchSupport::RunProgram(Cli(), CliArgs(path, {QStringLiteral("info")})); // the second open adds the change counter
        it = made.emplace(tests, path).first;
    }
    return it->second;
}

// `info` against the sqlite3 shell counting the groups, persons, the three
// test tables and the tags.
void BM_InfoVsSqlite(benchmark::State &state)
{
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty()) {
        state.SkipWithError("no sqlite3 shell on this machine");
        return;
    }
    const QString path = Register(int(state.range(0)));
    QString counts;
    for (const char *table : {RegisterNames::GroupTable, RegisterNames::PersonTable, RegisterNames::AstrandTable,
                              RegisterNames::YMCATable, RegisterNames::ManualTable, RegisterNames::TagTable})
        counts += QStringLiteral("SELECT COUNT(*) FROM \"%1\";").arg(QLatin1String(table));
    double seconds = 0, raw = 0, peak = 0, rawPeak = 0;
    for (auto _ : state) {
        const BenchSupport::ChildRun info = BenchSupport::RunProgram(Cli(), CliArgs(path, {QStringLiteral("info")}));
        const BenchSupport::ChildRun shell = BenchSupport::RunProgram(sqlite, {path, counts});
        if (info.exitCode != 0 || shell.exitCode != 0) {
            state.SkipWithError("a child failed");
            return;
        }
        state.SetIterationTime(info.seconds);
        seconds += info.seconds;
        raw += shell.seconds;
        peak = std::max(peak, info.peakMiB);
        rawPeak = std::max(rawPeak, shell.peakMiB);
    }
    const double n = double(state.iterations());
    state.counters["ms"] = 1000 * seconds / n;
    state.counters["raw_ms"] = 1000 * raw / n;
    state.counters["ratio"] = seconds / raw;
    state.counters["peak_MiB"] = peak;
    state.counters["raw_peak_MiB"] = rawPeak;
}
BENCHMARK(BM_InfoVsSqlite)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The peak memory of `generate` adding the given number of tests (600
// samples each, the default) to a new register; bounded when it does not
// grow with the tests.
void BM_GeneratePeak(benchmark::State &state)
{
    const int tests = int(state.range(0));
    const QString path = BenchSupport::Folder().filePath(QStringLiteral("generated.s3db"));
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        const BenchSupport::ChildRun run = BenchSupport::RunProgram(Cli(), CliArgs(path, {QStringLiteral("generate"), QStringLiteral("--groups"),
                                                       QString::number(tests / 200), QStringLiteral("--persons"),
                                                       QStringLiteral("20"), QStringLiteral("--tests"),
                                                       QStringLiteral("10")}));
        if (run.exitCode != 0) {
            state.SkipWithError("generate failed");
            return;
        }
        peak = std::max(peak, run.peakMiB);
    }
    QFile::remove(path);
    state.counters["tests"] = tests;
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_GeneratePeak)->Arg(2000)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The registers are made before the benchmark starts its threads: making one forks.
    Register(100000);
    Register(1000000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
