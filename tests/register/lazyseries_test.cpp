#include "support/registertest.h"

#include "register/syntheticregister.h"
#include "register/testblobs.h"

#include <sqlite3.h>

#include <stdexcept>

using LazySeriesTest = RegisterTest;

namespace {

namespace R = TestRegister;

// What the register holds for one test, read eagerly with raw SQL: every
// column, the blobs decoded as the program stores them.
struct StoredTest
{
    QString columns; // every column but the blobs, '|'-separated, the doubles last
    std::vector<TestParams::TestData> data;
    std::vector<int32_t> workloadInfo;
    std::vector<int32_t> borgScale;
};

QByteArray BlobAt(sqlite3_stmt *s, int column)
{
    return QByteArray(static_cast<const char *>(sqlite3_column_blob(s, column)), sqlite3_column_bytes(s, column));
}

// The kind's own columns, then BorgOn, WorkloadInfo (NULL for YMCA),
// BorgScale and Data.
const char *KindColumns(TestKind kind)
{
    switch (kind) {
    case TestKind::Astrand: return "Workload || '|' || AcceptedHr || '|' || Misc, BorgOn, WorkloadInfo";
    case TestKind::YMCA:
        return "Passed3 || '|' || Workload2 || '|' || Workload3 || '|' || Rate1 || '|' || Rate2 || '|' || Rate3"
               " || '|' || Misc, BorgOn, NULL";
    case TestKind::Manual:
        return "Distance || '|' || KCal || '|' || Mode || '|' || Misc, BorgOn, WorkloadInfo";
    }
    return "";
}

std::vector<StoredTest> Stored(RawRegister &raw, TestKind kind, int64_t personId)
{
    const QByteArray sql = QByteArray("SELECT ID || '|' || Name || '|' || Supervisor || '|' || AdditionalInfo || "
                                      "'|' || MaxHeartRate, ")
                           + KindColumns(kind) + ", BorgScale, Data, Created, PersonWeight FROM "
                           + TestKinds::TableName(kind)
                           + " WHERE PersonID = ? ORDER BY Name ASC";
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(raw.Handle(), sql.constData(), -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql.toStdString());
    sqlite3_bind_int64(s, 1, personId);
    std::vector<StoredTest> tests;
    while (sqlite3_step(s) == SQLITE_ROW) {
        StoredTest &t = tests.emplace_back();
        t.columns = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))) + QLatin1Char('|')
                    + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))) + QLatin1Char('|')
                    + QString::number(sqlite3_column_double(s, 6), 'g', 17) + QLatin1Char('|')
                    + QString::number(sqlite3_column_double(s, 7), 'g', 17);
        const int borgOn = sqlite3_column_int(s, 2);
        t.workloadInfo = TestBlobs::DecodeInts(BlobAt(s, 3));
        // YMCA and manual rows keep ratings only under BorgOn 1.
        if (kind == TestKind::Astrand || borgOn == 1)
            t.borgScale = TestBlobs::DecodeInts(BlobAt(s, 4));
        t.data = TestBlobs::DecodeData(BlobAt(s, 5));
    }
    sqlite3_finalize(s);
    return tests;
}

QString KindText(TestKind kind, const CQelBaseTest &t)
{
    const auto n = [](auto v) { return QString::number(v); };
    switch (kind) {
    case TestKind::Astrand: {
        const auto &a = static_cast<const CQelAstrand &>(t);
        return n(a.Workload) + '|' + n(a.AcceptedHr) + '|' + n(a.Misc);
    }
    case TestKind::YMCA: {
        const auto &y = static_cast<const CQelYMCA &>(t);
        return n(int(y.Passed3)) + '|' + n(int(y.Workload2)) + '|' + n(int(y.Workload3)) + '|' + n(y.Rate1) + '|'
               + n(y.Rate2) + '|' + n(y.Rate3) + '|' + n(y.Misc);
    }
    case TestKind::Manual: {
        const auto &m = static_cast<const CQelManual &>(t);
        return n(m.Distance) + '|' + n(m.KCal) + '|' + n(int(m.Mode)) + '|' + n(m.Misc2);
    }
    }
    return {};
}

QString Columns(TestKind kind, const CQelBaseTest &t)
{
    return QString::number(t.ID) + '|' + t.Name + '|' + t.Supervisor + '|' + t.AdditionalInfo + '|'
           + QString::number(t.MaxHeartRate) + '|' + KindText(kind, t) + '|' + QString::number(t.Created, 'g', 17)
           + '|' + QString::number(t.PersonWeight, 'g', 17);
}

// No series that holds values is in memory yet.
bool NoneRead(const CQelBaseTest &t)
{
    const auto unread = [](const auto &series) { return series.empty() || !series.IsRead(); };
    return unread(t.Data) && unread(t.WorkloadInfo) && unread(t.BorgScale);
}

// A person with a few one-hour recordings: their blobs span many pages.
CQelPerson *PersonWithLongTests(CQelBDataManager &m, int tests)
{
    CQelGroup &group = R::AddGroup(m, QStringLiteral("Riders"));
    CQelPerson &person = R::AddPerson(m, group, QStringLiteral("Long"));
    for (int i = 0; i < tests; ++i) {
        R::AddAstrand(m, person, [i](CQelAstrand &t) {
            t.Name = QStringLiteral("Hour %1").arg(i);
            for (int s = 0; s < 3600; ++s)
                t.Data.push_back({s, 90 + (s + i) % 60, 150, 0, 60});
            t.WorkloadInfo.assign(3600, 600);
        });
    }
    return &person;
}

} // namespace

// The listing leaves every series unread but knows its size (the CLI's
// counts); read, each is the stored one. The odd stored forms are included:
// a trailing partial sample, a NULL blob, a text where a blob belongs, and
// ratings a YMCA row keeps under BorgOn 2 (never read).
TEST_F(LazySeriesTest, ListedTestsEqualTheStoredRowsFieldByField)
{
    CQelBDataManager &m = Manager();
    ASSERT_TRUE(GenerateRegister(m, 2, 3, 4, 40, 7));
    RawRegister raw(RegisterPath());
    raw.Exec(QStringLiteral(
        "UPDATE Veltra653AstrandTests SET BorgOn = 1, BorgScale = X'0b0000000c000000' WHERE ID = 1;"
        "UPDATE Veltra653AstrandTests SET Data = Data || X'0102' WHERE ID = 2;"
        "UPDATE Veltra653ManualTests SET WorkloadInfo = NULL WHERE ID = 1;"
        "UPDATE Veltra653ManualTests SET BorgOn = 1, BorgScale = 'abcdefgh' WHERE ID = 2;"
        "UPDATE Veltra653YMCATests SET BorgOn = 2, BorgScale = X'0d000000' WHERE ID = 1;"
        "UPDATE Veltra653YMCATests SET BorgOn = 1, BorgScale = X'0e0000000f' WHERE ID = 2;"));
    Reload();

    int compared = 0;
    for (CQelGroup &group : m.Groups()) {
        for (CQelPerson &person : group.PersonList) {
            for (TestKind kind : TestKinds::All) {
                const std::vector<CQelBaseTest *> lazy = m.TestsOf(kind, &person);
                const std::vector<StoredTest> stored = Stored(raw, kind, person.ID);
                ASSERT_EQ(lazy.size(), stored.size());
                for (size_t i = 0; i < lazy.size(); ++i) {
                    const CQelBaseTest &t = *lazy[i];
                    const StoredTest &s = stored[i];
                    SCOPED_TRACE(s.columns.toStdString());
                    EXPECT_EQ(Columns(kind, t), s.columns);
                    EXPECT_TRUE(NoneRead(t));
                    EXPECT_EQ(t.Data.size(), s.data.size());
                    EXPECT_EQ(t.WorkloadInfo.size(), s.workloadInfo.size());
                    EXPECT_EQ(t.BorgScale.size(), s.borgScale.size());
                    EXPECT_EQ(t.Data.Values(), s.data);
                    EXPECT_EQ(t.WorkloadInfo.Values(), s.workloadInfo);
                    EXPECT_EQ(t.BorgScale.Values(), s.borgScale);
                    ++compared;
                }
            }
        }
    }
    EXPECT_EQ(compared, 2 * 3 * 4);
    EXPECT_EQ(m.Database()->ReadError(), QString());
}

// Observed in SQLite's page cache on a cold connection: listing the tests
// (their sizes included) reads next to no pages, reading their recordings
// reads the pages the blobs fill.
TEST_F(LazySeriesTest, ListingReadsNoBlobPages)
{
    CQelPerson *person = PersonWithLongTests(Manager(), 4);
    const int64_t personId = person->ID;
    CQelBDataManager &m = Manager(); // a new connection: nothing cached
    sqlite3 *db = m.Database()->Handle();
    int misses = 0, highest = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 1);

    std::vector<CQelAstrand> &tests = m.Tests<TestKind::Astrand>(m.FindPersonById(personId));
    ASSERT_EQ(tests.size(), 4u);
    size_t samples = 0;
    for (const CQelAstrand &t : tests)
        samples += t.Data.size() + t.WorkloadInfo.size();
    EXPECT_EQ(samples, 4u * 2 * 3600);
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 1);
    const int listing = misses;

    for (const CQelAstrand &t : tests)
        EXPECT_EQ(t.Data[3599].Time + t.WorkloadInfo[3599], 3599 + 600);
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 1);
    const int reading = misses;
    EXPECT_GT(reading, 4 * 3600 * 24 / 8192); // at least the blobs' bytes in pages of 8 KiB
    EXPECT_LT(listing * 10, reading);
}

// A copy made before the read reads the row itself, and both read what the
// register holds when they are used, not what it held at the listing.
TEST_F(LazySeriesTest, ACopyMadeBeforeTheReadReadsTheStoredSeries)
{
    // The reloads free the records: the person is known by its id after them.
    const int64_t personId =
        R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female).ID;
    R::AddAstrand(*manager, *manager->FindPersonById(personId), [](CQelAstrand &t) { t.Data = {{1, 80, 0, 0, 0}}; });
    Reload();
    CQelAstrand &listed = manager->Tests<TestKind::Astrand>(manager->FindPersonById(personId)).front();
    const CQelAstrand copy = listed;
    ASSERT_TRUE(NoneRead(copy));
    RawRegister(RegisterPath()).Exec(QStringLiteral("UPDATE Veltra653AstrandTests SET Data = X'%1'")
                                         .arg(QString::fromLatin1(
                                             TestBlobs::EncodeData({{7, 91, 0, 0, 0}, {6, 90, 0, 0, 0}}).toHex())));

    const std::vector<TestParams::TestData> changed{{7, 91, 0, 0, 0}, {6, 90, 0, 0, 0}};
    EXPECT_EQ(copy.Data.Values(), changed);
    EXPECT_FALSE(listed.Data.IsRead());
    EXPECT_EQ(listed.Data.Values(), changed);
}

// Another program removed the test after the listing: the read reports the
// table and the file as a read error (the CLI exits 1 on it, a transfer
// stores nothing), once for the test, and the series stay empty.
TEST_F(LazySeriesTest, ATestRemovedBeforeItsSeriesWereReadIsAReadError)
{
    // The reloads free the records: the person is known by its id after them.
    const int64_t personId =
        R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female).ID;
    const CQelAstrand &added = R::AddAstrand(*manager, *manager->FindPersonById(personId), [](CQelAstrand &t) {
        t.Data = {{1, 80, 0, 0, 0}};
        t.WorkloadInfo = {600};
    });
    const int64_t id = added.ID;
    Reload();
    const CQelAstrand &listed = manager->Tests<TestKind::Astrand>(manager->FindPersonById(personId)).front();
    RawRegister(RegisterPath()).Exec(QStringLiteral("DELETE FROM Veltra653AstrandTests"));

    EXPECT_TRUE(listed.Data.Values().empty());
    EXPECT_TRUE(listed.WorkloadInfo.Values().empty());
    EXPECT_TRUE(listed.Data.empty());
    const QString message = QStringLiteral("Cannot read the table Veltra653AstrandTests of the register '%1': "
                                           "test %2 is no longer there")
                                .arg(RegisterPath())
                                .arg(id);
    EXPECT_EQ(ui.MessageTexts(), QStringList{message});
    EXPECT_EQ(manager->Database()->ReadError(), message);
}

// A copy outlives its connection: after a Reload (same connection) it still
// reads; once the connection is replaced it reports the register closed and
// never reads the new register's row of the same ID.
TEST_F(LazySeriesTest, ACopyReadsThroughItsOwnConnectionOnly)
{
    // The reloads free the records: the person is known by its id after them.
    const int64_t personId =
        R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female).ID;
    R::AddAstrand(*manager, *manager->FindPersonById(personId), [](CQelAstrand &t) { t.Data = {{1, 80, 0, 0, 0}}; });
    Reload();
    const CQelAstrand beforeReload = manager->Tests<TestKind::Astrand>(manager->FindPersonById(personId)).front();
    Reload();
    const CQelAstrand beforeReplace = manager->Tests<TestKind::Astrand>(manager->FindPersonById(personId)).front();
    EXPECT_EQ(beforeReload.Data.Values(), (std::vector<TestParams::TestData>{{1, 80, 0, 0, 0}}));

    const QString other = TempPath(QStringLiteral("other.s3db"));
    {
        auto m = R::Create(other);
        R::AddAstrand(*m, R::AddPerson(*m, R::AddGroup(*m, QStringLiteral("G")), QStringLiteral("P")),
                      [](CQelAstrand &t) { t.Data = {{9, 99, 0, 0, 0}}; });
    }
    manager->SetDatabase(Connect(other));
    EXPECT_TRUE(beforeReplace.Data.Values().empty());
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("Cannot read the table Veltra653AstrandTests of the "
                                                            "register '%1': the register was closed before test "
                                                            "%2 was read")
                                                 .arg(RegisterPath())
                                                 .arg(beforeReplace.ID)});
}
