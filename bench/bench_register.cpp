// Register loading and writing against raw sqlite3 loops over the same rows.
// The synthetic register (1,000 groups x 20 persons x 3 tests of 400
// samples) is created once per run in a temporary folder.
#include "benchsupport.h"
#include "browser/browsercontents.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/dbtransaction.h"
#include "register/registernames.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int Groups = 1000;
constexpr int PersonsPerGroup = 20;
constexpr int TestsPerPerson = 3;
constexpr int Samples = 400;

const QString &RegisterPath()
{
    static const QString path =
        BenchSupport::RegisterMadeApart("bench.s3db", Groups, PersonsPerGroup, TestsPerPerson, Samples);
    return path;
}

CQelBDataManager &Manager()
{
    static CQelBDataManager *manager = [] {
        auto db = std::make_unique<SqliteConnection>(QStringLiteral("bench"));
        db->Open(RegisterPath());
        return new CQelBDataManager(std::move(db));
    }();
    return *manager;
}

long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Reads every column of every row a statement returns, as the loaders do.
size_t ReadRows(sqlite3_stmt *stmt)
{
    size_t bytes = 0;
    const int columns = sqlite3_column_count(stmt);
    std::string text;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                bytes += size_t(sqlite3_column_int(stmt, c)) & 1;
                break;
            case SQLITE_FLOAT:
                bytes += sqlite3_column_double(stmt, c) > 0;
                break;
            case SQLITE_BLOB: {
                const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt, c));
                std::vector<char> copy(data, data + sqlite3_column_bytes(stmt, c));
                bytes += copy.size();
                break;
            }
            default: {
                const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                text.assign(data ? data : "", size_t(sqlite3_column_bytes(stmt, c)));
                bytes += text.size();
            }
            }
        }
    }
    sqlite3_reset(stmt);
    return bytes;
}

// The queries a reload runs: groups, then each group's persons.
size_t RawGroupsAndPersons(sqlite3 *db)
{
    sqlite3_stmt *groups = nullptr, *persons = nullptr;
    const QByteArray groupSql = QByteArray("SELECT * FROM ") + RegisterNames::GroupTable + " ORDER BY Name ASC";
    const QByteArray personSql =
        QByteArray("SELECT * FROM ") + RegisterNames::PersonTable + " WHERE (GroupID = ?) ORDER BY LastName ASC";
    sqlite3_prepare_v2(db, groupSql.constData(), -1, &groups, nullptr);
    sqlite3_prepare_v2(db, personSql.constData(), -1, &persons, nullptr);
    std::vector<int> ids;
    size_t bytes = 0;
    while (sqlite3_step(groups) == SQLITE_ROW) {
        ids.push_back(sqlite3_column_int(groups, 0));
        for (int c = 1; c < 8; ++c)
            bytes += size_t(sqlite3_column_bytes(groups, c));
    }
    for (int id : ids) {
        sqlite3_bind_int(persons, 1, id);
        bytes += ReadRows(persons);
    }
    sqlite3_finalize(groups);
    sqlite3_finalize(persons);
    return bytes;
}

// The queries of loading the persons' tests of the three kinds.
size_t RawAllTests(sqlite3 *db, const std::vector<int> &persons)
{
    size_t bytes = 0;
    for (TestKind kind : TestKinds::All) {
        const QByteArray sql =
            QByteArray("SELECT * FROM ") + TestKinds::TableName(kind) + " WHERE PersonID = ? ORDER BY Name ASC";
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        for (int id : persons) {
            sqlite3_bind_int(stmt, 1, id);
            bytes += ReadRows(stmt);
        }
        sqlite3_finalize(stmt);
    }
    return bytes;
}

// (a) Reload (groups and persons) against the raw loop; (d) its peak memory.
void BM_ReloadVsRaw(benchmark::State &state)
{
    CQelBDataManager &manager = Manager();
    sqlite3 *raw = nullptr;
    sqlite3_open(RegisterPath().toUtf8().constData(), &raw);
    manager.Reload(); // drops whatever an earlier run cached
    ResetPeak();
    double managerSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RawGroupsAndPersons(raw));
        rawSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        manager.Reload();
        const double s = Seconds(start);
        managerSeconds += s;
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations());
    state.counters["manager_ms"] = 1000 * managerSeconds / n;
    state.counters["raw_ms"] = 1000 * rawSeconds / n;
    state.counters["ratio"] = managerSeconds / rawSeconds;
    state.counters["persons"] = manager.CountPersons();
    state.counters["peak_MB"] = double(PeakKilobytes()) / 1024;
    sqlite3_close(raw);
}
BENCHMARK(BM_ReloadVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Every test of the persons of the first groups through the caches, against
// the raw queries on the same PersonID index; the figure per person
// extrapolates to the whole register.
constexpr int GroupsForAllTests = 10;

void BM_AllTestsVsRaw(benchmark::State &state)
{
    CQelBDataManager &manager = Manager();
    sqlite3 *raw = nullptr;
    sqlite3_open(RegisterPath().toUtf8().constData(), &raw);
    std::vector<CQelGroup *> groups;
    std::vector<int> ids;
    for (CQelGroup &group : manager.Groups()) {
        if (int(groups.size()) == GroupsForAllTests)
            break;
        groups.push_back(&group);
        for (const CQelPerson &person : group.PersonList)
            ids.push_back(person.ID);
    }
    double managerSeconds = 0, rawSeconds = 0;
    long tests = 0;
    for (auto _ : state) {
        manager.Load(); // empty caches, same records
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RawAllTests(raw, ids));
        rawSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        tests = 0;
        for (CQelGroup *group : groups) {
            for (CQelPerson &person : group->PersonList)
                tests += long(manager.Tests<TestKind::Astrand>(&person).size()
                              + manager.Tests<TestKind::Manual>(&person).size()
                              + manager.Tests<TestKind::YMCA>(&person).size());
        }
        const double s = Seconds(start);
        managerSeconds += s;
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations());
    state.counters["manager_ms"] = 1000 * managerSeconds / n;
    state.counters["raw_ms"] = 1000 * rawSeconds / n;
    state.counters["ms_per_person"] = 1000 * managerSeconds / n / double(ids.size());
    state.counters["ratio"] = managerSeconds / rawSeconds;
    state.counters["persons"] = double(ids.size());
    state.counters["tests"] = double(tests);
    state.counters["peak_MB"] = double(PeakKilobytes()) / 1024;
    manager.Load();
    sqlite3_close(raw);
}
BENCHMARK(BM_AllTestsVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// (b) One group's tests of all kinds, loaded and counted.
void BM_GroupTests(benchmark::State &state)
{
    CQelBDataManager &manager = Manager();
    CQelGroup *group = &*std::next(manager.Groups().begin(), Groups / 2);
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        manager.Load();
        state.ResumeTiming();
        count = manager.CountByKind(group).Total();
    }
    state.counters["tests"] = count;
}
BENCHMARK(BM_GroupTests)->Unit(benchmark::kMillisecond);

// The raw queries of the browser's group level: the group's persons and the
// count of its tests of each kind, on the indexes.
size_t RawGroupLevel(sqlite3 *db, int64_t groupId)
{
    size_t bytes = 0;
    sqlite3_stmt *persons = nullptr;
    const QByteArray personSql =
        QByteArray("SELECT * FROM ") + RegisterNames::PersonTable + " WHERE (GroupID = ?) ORDER BY LastName ASC";
    sqlite3_prepare_v2(db, personSql.constData(), -1, &persons, nullptr);
    sqlite3_bind_int64(persons, 1, groupId);
    bytes += ReadRows(persons);
    sqlite3_finalize(persons);
    for (TestKind kind : {TestKind::Astrand, TestKind::YMCA, TestKind::Manual}) {
        const QByteArray sql = QByteArray("SELECT COUNT(*) FROM ") + TestKinds::TableName(kind)
                               + " WHERE PersonID IN (SELECT ID FROM Persons WHERE GroupID = ?)";
        sqlite3_stmt *count = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &count, nullptr);
        sqlite3_bind_int64(count, 1, groupId);
        if (sqlite3_step(count) == SQLITE_ROW)
            bytes += size_t(sqlite3_column_int(count, 0));
        sqlite3_finalize(count);
    }
    return bytes;
}

// (P2) Opening one group as the browser's group level does (its persons
// listed, its tests counted) against the raw indexed queries; (P5) switching
// the browser's core to a group and back to the database level.
void BM_OpenGroupVsRaw(benchmark::State &state)
{
    CQelBDataManager &manager = Manager();
    manager.Load();
    sqlite3 *raw = nullptr;
    sqlite3_open(RegisterPath().toUtf8().constData(), &raw);
    CQelGroup *group = &*std::next(manager.Groups().begin(), Groups / 3);
    CBrowserContents contents(manager);
    double managerSeconds = 0, rawSeconds = 0, databaseSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RawGroupLevel(raw, group->ID));
        rawSeconds += Seconds(start);
        start = std::chrono::steady_clock::now();
        contents.ShowGroup(*group);
        const double s = Seconds(start);
        managerSeconds += s;
        state.SetIterationTime(s);
        start = std::chrono::steady_clock::now();
        contents.ShowDatabase();
        databaseSeconds += Seconds(start);
    }
    const double n = double(state.iterations());
    state.counters["group_ms"] = 1000 * managerSeconds / n;
    state.counters["raw_ms"] = 1000 * rawSeconds / n;
    state.counters["ratio"] = managerSeconds / rawSeconds;
    state.counters["database_level_ms"] = 1000 * databaseSeconds / n;
    state.counters["persons"] = double(group->PersonList.size());
    sqlite3_close(raw);
}
BENCHMARK(BM_OpenGroupVsRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// (c) 10,000 recorded tests stored through the manager in one transaction.
void BM_Insert10000(benchmark::State &state)
{
    const QString path = BenchSupport::Folder().filePath(QStringLiteral("insert.s3db"));
    auto db = std::make_unique<SqliteConnection>(QStringLiteral("insert"));
    db->Open(path);
    CQelBDataManager manager(std::move(db));
    CQelGroup group;
    CQelPerson person(manager.AddGroup(group));
    CQelPerson *stored = manager.AddPerson(person);
    CQelAstrand recorded(stored);
    for (int t = 1; t <= Samples; ++t) {
        recorded.Data.push_back({t, 80 + t % 70, 0, 0, 0});
        recorded.WorkloadInfo.push_back(600);
    }
    for (auto _ : state) {
        DBTransaction transaction(manager.Database());
        for (int i = 0; i < 10000; ++i) {
            CQelAstrand test = recorded;
            if (!manager.AddTest(test, SampleOrder::Recorded))
                state.SkipWithError("insert failed");
        }
        transaction.Commit();
        state.PauseTiming();
        manager.Load(); // let go of the cached copies
        state.ResumeTiming();
    }
    state.counters["inserts_per_s"] =
        benchmark::Counter(10000.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Insert10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    RegisterPath(); // before any thread exists: the generation forks
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
