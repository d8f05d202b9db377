// The old-register import, measured from outside the program: `veltra-cli
// import-paradox` of an old register (Paradox tables written with the tests'
// fixture writer) into a new register, run as a child process, against the
// same rows inserted raw: every row the import stored, read back and
// inserted with one prepared statement a table in one transaction into a new
// register, measured in the same run. Counters: "ratio" (the import's
// wall-clock time over the raw inserts', asked at most 2) and
// "raw_insert_ms". The argument is the number of tests.
#include "benchsupport.h"
#include "register/registernames.h"
#include "support/oldregisterwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>

namespace {

using BenchSupport::FreshRegister;

constexpr int Samples = 300;
constexpr int TestsPerPerson = 10;
constexpr int PersonsPerGroup = 50;

// An old register of tests / 10 persons in groups of 50, the tests spread
// over the three old test tables, each with its samples, workloads and
// Borg ratings, and a tag for every tenth test.
QString OldRegister(int tests)
{
    const QString folder = BenchSupport::Folder().filePath(QStringLiteral("old-%1").arg(tests));
    if (QDir(folder).exists())
        return folder;
    QDir().mkpath(folder);
    OldRegisterWriter old;
    const int persons = tests / TestsPerPerson;
    const int groups = std::max(1, persons / PersonsPerGroup);
    for (int g = 1; g <= groups; ++g)
        old.Add(QStringLiteral("GROUPS"), {{QStringLiteral("ID"), QString::number(g)},
                                           {QStringLiteral("Name"), QStringLiteral("Group %1").arg(g)},
                                           {QStringLiteral("ContactLastName"), QStringLiteral("Contact")},
                                           {QStringLiteral("Created"), 40000.0 + g}});
    const char *tables[] = {"Astra417", "YMCA417", "Man417"};
    int test = 0;
    for (int p = 1; p <= persons; ++p) {
        old.Add(QStringLiteral("PERSONS"),
                {{QStringLiteral("ID"), QString::number(p)},
                 {QStringLiteral("GroupID"), double(1 + (p - 1) % groups)},
                 {QStringLiteral("FirstName"), QStringLiteral("First%1").arg(p)},
                 {QStringLiteral("LastName"), QStringLiteral("Last%1").arg(p)},
                 {QStringLiteral("Town"), QStringLiteral("Town")},
                 {QStringLiteral("Sex"), QStringLiteral("F")},
                 {QStringLiteral("DateOfBirth"), 30000.0 + p % 5000},
                 {QStringLiteral("Weight"), 70.0},
                 {QStringLiteral("Height"), 175.0},
                 {QStringLiteral("Created"), 40000.5 + p}});
        for (int t = 0; t < TestsPerPerson; ++t, ++test) {
            std::vector<std::vector<int32_t>> records;
            for (int s = Samples; s >= 0; --s)
                records.push_back({s, 80 + s % 90, 50 + s % 200, 0, 60});
            std::vector<int32_t> workload(Samples, 100);
            std::vector<int32_t> borg(Samples / 60, 12);
            const QString table = QLatin1String(tables[test % 3]);
            const double created = 41000.0 + test / 100.0;
            OldRegisterWriter::Row row{{QStringLiteral("ID"), double(p)},
                                       {QStringLiteral("Created"), created},
                                       {QStringLiteral("Supervisor"), QStringLiteral("Supervisor")},
                                       {QStringLiteral("AdditionalInfo"), QStringLiteral("Note %1").arg(test)},
                                       {QStringLiteral("PersonWeight"), 70.0},
                                       {QStringLiteral("MaxHeartRate"), 190.0},
                                       {QStringLiteral("Misc"), 1.0},
                                       {QStringLiteral("DataFile"), OldRegisterWriter::Samples(records)},
                                       {QStringLiteral("BorgScale"), OldRegisterWriter::Borg(1, borg)}};
            if (table != QLatin1String("YMCA417"))
                row.insert(QStringLiteral("WorkloadInfo"), OldRegisterWriter::Ints(workload));
            old.Add(table, row);
            if (test % 10 == 0)
                old.Add(QStringLiteral("Tags417"), {{QStringLiteral("ID"), double(test)},
                                                    {QStringLiteral("TestCreated"), created},
                                                    {QStringLiteral("Table"), table},
                                                    {QStringLiteral("Seconds"), 60.0},
                                                    {QStringLiteral("Info"), QStringLiteral("Tag")}});
        }
    }
    if (!old.Write(folder))
        std::abort();
    return folder;
}

// Copies every row of the imported register into a new register, one
// prepared INSERT a table, in one transaction; the time of the inserts.
double RawInsertSeconds(const QString &imported)
{
    const QString destination = FreshRegister("raw.s3db");
    sqlite3 *source = nullptr;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(imported.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open(destination.toUtf8().constData(), &db);
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const char *table : {RegisterNames::GroupTable, RegisterNames::PersonTable, RegisterNames::AstrandTable,
                              RegisterNames::YMCATable, RegisterNames::ManualTable, RegisterNames::TagTable}) {
        sqlite3_stmt *read = nullptr;
        sqlite3_prepare_v2(source, (QByteArray("SELECT * FROM ") + table).constData(), -1, &read, nullptr);
        const int columns = sqlite3_column_count(read);
        QByteArray sql = QByteArray("INSERT INTO ") + table + " VALUES(?";
        for (int c = 1; c < columns; ++c)
            sql += ",?";
        sql += ')';
        sqlite3_stmt *insert = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sqlite3_bind_value(insert, c + 1, sqlite3_column_value(read, c));
            if (sqlite3_step(insert) != SQLITE_DONE)
                std::abort();
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_finalize(read);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double seconds = timer.nsecsElapsed() / 1e9;
    sqlite3_close(db);
    sqlite3_close(source);
    QFile::remove(destination);
    return seconds;
}

void BM_CliImportAgainstRawInserts(benchmark::State &state)
{
    const QString folder = OldRegister(static_cast<int>(state.range(0)));
    const QString destination = BenchSupport::Folder().filePath(QStringLiteral("imported.s3db"));
    double importTotal = 0, baselineTotal = 0;
    for (auto _ : state) {
        QFile::remove(destination);
        FreshRegister("imported.s3db");
        const BenchSupport::ChildRun run = BenchSupport::RunCli(
            {QStringLiteral("--register"), destination, QStringLiteral("import-paradox"), QStringLiteral("--folder"),
             folder, QStringLiteral("--no-backup")});
        if (run.exitCode != 0)
            state.SkipWithError("the import was not stored");
        importTotal += run.seconds;
        baselineTotal += RawInsertSeconds(destination);
        state.SetIterationTime(run.seconds);
    }
    QFile::remove(destination);
    state.counters["raw_insert_ms"] = baselineTotal * 1000 / state.iterations();
    state.counters["ratio"] = importTotal / baselineTotal;
}

BENCHMARK(BM_CliImportAgainstRawInserts)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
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
