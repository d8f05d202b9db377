#include "support/registertest.h"

#include "base/settings.h"
#include "register/countrynametable.h"
#include "register/dbtransaction.h"
#include "register/registercounts.h"

#include <QCryptographicHash>
#include "register/syntheticregister.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

using ManagerTest = RegisterTest;
namespace R = TestRegister;

namespace {

// Counts the statements a connection runs that contain a piece of text.
struct StatementCounter
{
    StatementCounter(sqlite3 *db, const char *needle) : needle(needle)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementCounter::Trace, this);
    }
    static int Trace(unsigned, void *self, void *, void *sql)
    {
        auto *counter = static_cast<StatementCounter *>(self);
        if (std::strstr(static_cast<const char *>(sql), counter->needle))
            ++counter->count;
        return 0;
    }
    const char *needle;
    int count = 0;
};

CQelAstrand AstrandWithTags(CQelBDataManager &m, CQelPerson *p, double created, int tags)
{
    CQelAstrand test(p);
    test.Created = created;
    EXPECT_TRUE(m.AddTest(test, SampleOrder::Stored));
    for (int i = 0; i < tags; ++i) {
        TestTag tag{0, created, QStringLiteral("Veltra653AstrandTests"), 10 * i, QStringLiteral("t")};
        EXPECT_TRUE(m.AddTag(tag));
    }
    return test;
}

} // namespace

TEST_F(ManagerTest, EmptyFileGetsReferencesFactorsAndVersion)
{
    CQelBDataManager &m = Manager();
    EXPECT_TRUE(m.Groups().empty());
    EXPECT_EQ(m.FirstGroup(), nullptr);
    EXPECT_EQ(m.CountAllTests(), 0);
    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Text("SELECT group_concat(Software || ':' || TableName, ',') FROM TestReferences"),
              QStringLiteral("Veltra 526E Software:Veltra653AstrandTests,"
                             "Veltra 526E Software:Veltra653ManualTests,"
                             "Veltra 526E Software:Veltra653YMCATests"));
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653HrFactor"), 81);
    EXPECT_EQ(raw.Text("SELECT Software || ' ' || Version FROM SoftwareVersion"),
              QStringLiteral("Veltra 526E Software 1.0.6.1"));
    Reload(); // nothing is registered twice
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM TestReferences"), 3);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653HrFactor"), 81);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM SoftwareVersion"), 1);
}

TEST_F(ManagerTest, TestsOfAPersonAreQueriedOnce)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    StatementCounter queries(manager->Database()->Handle(), "FROM \"Veltra653AstrandTests\" WHERE PersonID");
    EXPECT_TRUE(manager->Tests<TestKind::Astrand>(p).empty());
    EXPECT_TRUE(manager->Tests<TestKind::Astrand>(p).empty());
    EXPECT_EQ(queries.count, 1);
}

TEST_F(ManagerTest, AddedTestJoinsTheCacheOlderOnesReturnAfterReload)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    RawRegister(RegisterPath())
        .Exec(QStringLiteral("INSERT INTO Veltra653AstrandTests (ID, PersonID, Name) VALUES (1, %1, 'old')")
                  .arg(p->ID));
    CQelAstrand test(p);
    test.Name = QStringLiteral("new");
    ASSERT_TRUE(manager->AddTest(test, SampleOrder::Stored));
    EXPECT_EQ(test.ID, 2);
    ASSERT_EQ(manager->Tests<TestKind::Astrand>(p).size(), 1u);
    EXPECT_EQ(manager->Tests<TestKind::Astrand>(p)[0].Name, QStringLiteral("new"));
    Reload();
    EXPECT_EQ(manager->CountTests(TestKind::Astrand, &manager->Groups().front()), 2);
}

TEST_F(ManagerTest, RemovingATestRemovesItsTags)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    AstrandWithTags(*manager, p, 45000.5, 2);
    AstrandWithTags(*manager, p, 45000.75, 1);
    std::vector<CQelAstrand> &tests = manager->Tests<TestKind::Astrand>(p);
    ASSERT_EQ(tests.size(), 2u);
    ASSERT_TRUE(manager->RemoveTest(tests[0]));
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].Created, 45000.75);
    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653AstrandTests"), 1);
    EXPECT_EQ(raw.Text("SELECT group_concat(TestCreated) FROM Veltra653TestTags"),
              QStringLiteral("45000.75"));
}

TEST_F(ManagerTest, RemovingAPerson)
{
    // Without tests; with tests and tags of this program.
    CQelPerson *plain = &R::AddPerson(Open(), Group(), QStringLiteral("Plain"), QStringLiteral("Anna"), Female);
    CQelPerson *tested = &R::AddPerson(Open(), Group(), QStringLiteral("Tested"), QStringLiteral("Anna"), Female);
    AstrandWithTags(*manager, tested, 45000.5, 2);
    CQelManual manual(tested);
    ASSERT_TRUE(manager->AddTest(manual, SampleOrder::Stored));
    CQelYMCA ymca(tested);
    ASSERT_TRUE(manager->AddTest(ymca, SampleOrder::Stored));

    EXPECT_TRUE(manager->RemovePerson(*plain));
    EXPECT_TRUE(manager->RemovePerson(*tested));
    EXPECT_EQ(manager->CountPersons(), 0);
    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Persons"), 0);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653TestTags"), 0);
    EXPECT_EQ(manager->CountAllTests(), 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(ManagerTest, PersonWithTestsOfAnotherSoftwareIsKept)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Laine"), QStringLiteral("Anna"), Female);
    AstrandWithTags(*manager, p, 45000.5, 1);
    RawRegister raw(RegisterPath());
    raw.Exec(QStringLiteral("CREATE TABLE RowingTests (ID integer, PersonID integer);"
                            "INSERT INTO RowingTests VALUES (1, %1);"
                            "INSERT INTO TestReferences VALUES (50, 1, 'Rowing Analysis', 'RowingTests');")
                 .arg(p->ID));
    EXPECT_FALSE(manager->RemovePerson(*p));
    EXPECT_EQ(ui.MessageTexts(),
              QStringList({QStringLiteral("Person 'Anna Laine'\nhas test(s) in the 'Rowing "
                                          "Analysis'.\n\nPlease first remove test(s) from the other software."),
                           QStringLiteral("ERROR_REMOVING_PERSON_ABORTED")}));
    EXPECT_EQ(manager->CountPersons(), 1);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653AstrandTests"), 1);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653TestTags"), 1);

    // Nor does its group go, for the same reason.
    ui.TakeMessages();
    EXPECT_FALSE(manager->RemoveGroup(manager->Groups().front()));
    EXPECT_EQ(ui.MessageTexts().value(1), QStringLiteral("ERROR_REMOVING_PERSON_ABORTED"));
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Groups"), 1);
}

TEST_F(ManagerTest, RemovingTestsEndsAtTheFirstFailure)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    for (const char *name : {"a", "b stuck", "c"}) {
        CQelAstrand test(p);
        test.Name = QString::fromLatin1(name);
        ASSERT_TRUE(manager->AddTest(test, SampleOrder::Stored));
    }
    RawRegister raw(RegisterPath());
    raw.Exec("CREATE TRIGGER stuck BEFORE DELETE ON Veltra653AstrandTests WHEN OLD.Name = 'b stuck' "
             "BEGIN SELECT RAISE(ABORT, 'test is in use'); END;");
    EXPECT_FALSE(manager->RemovePersonTests(*p));
    EXPECT_EQ(manager->Tests<TestKind::Astrand>(p).size(), 2u);
    EXPECT_EQ(raw.Text("SELECT group_concat(Name) FROM Veltra653AstrandTests"),
              QStringLiteral("b stuck,c"));
    EXPECT_TRUE(ui.ExpectMessage(QStringLiteral("test is in use")));

    ui.TakeMessages();
    EXPECT_FALSE(manager->RemovePerson(*p));
    EXPECT_EQ(ui.MessageTexts().last(), QStringLiteral("ERROR_REMOVING_PERSON_ABORTED"));
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Persons"), 1);
}

TEST_F(ManagerTest, RemovingAGroupRemovesItsPersonsAndTests)
{
    CQelPerson *p =
        &R::AddPerson(Open(), Group(QStringLiteral("Gone")), QStringLiteral("One"), QStringLiteral("Anna"), Female);
    R::AddPerson(Open(), Group(QStringLiteral("Gone")), QStringLiteral("Two"), QStringLiteral("Anna"), Female);
    R::AddPerson(Open(), Group(QStringLiteral("Stays")), QStringLiteral("Three"), QStringLiteral("Anna"), Female);
    AstrandWithTags(*manager, p, 45000.5, 1);
    CQelGroup *gone = p->Group;
    ASSERT_TRUE(manager->RemoveGroup(*gone));
    ASSERT_EQ(manager->Groups().size(), 1u);
    EXPECT_EQ(manager->Groups().front().Name, QStringLiteral("Stays"));
    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Text("SELECT group_concat(LastName) FROM Persons"), QStringLiteral("Three"));
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653AstrandTests"), 0);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Groups"), 1);
}

TEST_F(ManagerTest, FindMatchesContentNotIdentity)
{
    CQelPerson *stored = &R::AddPerson(Open(), Group(), QStringLiteral("Koski"), QStringLiteral("Anna"), Female);
    stored->Weight = 72500;
    ASSERT_TRUE(manager->UpdatePerson(*stored));

    CQelPerson probe = *stored;
    probe.ID = 0;
    probe.Created = 1;
    probe.OldId = QStringLiteral("x");
    EXPECT_TRUE(manager->FindPerson(probe));
    EXPECT_EQ(probe.ID, stored->ID);

    for (auto change : std::initializer_list<void (*)(CQelPerson &)>{
             [](CQelPerson &q) { q.Weight += 1; },
             [](CQelPerson &q) { q.FirstName = q.FirstName.toUpper(); },
             [](CQelPerson &q) { q.DateOfBirth += 1e-9; }}) {
        CQelPerson other = *stored;
        other.ID = 0;
        change(other);
        EXPECT_FALSE(manager->FindPerson(other));
        EXPECT_EQ(other.ID, 0);
    }

    CQelGroup group = *stored->Group;
    group.ID = 0;
    group.Created = 2;
    EXPECT_TRUE(manager->FindGroup(group));
    EXPECT_EQ(group.ID, stored->Group->ID);
    group.ContactEmail = QStringLiteral("x@y");
    EXPECT_FALSE(manager->FindGroup(group));
}

TEST_F(ManagerTest, EarlyManualTestsAreConvertedOnce)
{
    struct Case
    {
        const char *stored;
        bool converted;
    };
    for (const Case c : {Case{"1.0.2.0", true}, Case{"1.0.0.0", true}, Case{"1.0.5.0", false}}) {
        SCOPED_TRACE(c.stored);
        const QString path = TempPath(QStringLiteral("v%1.s3db").arg(c.stored));
        {
            CQelBDataManager m(Connect(path));
            CQelPerson *p = &R::AddPerson(m, R::AddGroup(m, QString()), QString(), QString());
            CQelManual recorded(p), imported(p);
            recorded.Name = QStringLiteral("a");
            recorded.Data = {{1, 100, 0, 0, 0}};
            recorded.WorkloadInfo = {0, 600, 600, 0, 900};
            imported.Name = QStringLiteral("b");
            imported.Data = recorded.Data;
            imported.WorkloadInfo = recorded.WorkloadInfo;
            imported.Misc2 = 2;
            ASSERT_TRUE(m.AddTest(recorded, SampleOrder::Stored));
            ASSERT_TRUE(m.AddTest(imported, SampleOrder::Stored));
            RawRegister(path).Exec(
                QStringLiteral("UPDATE SoftwareVersion SET Version = '%1'").arg(c.stored));
        }
        const int busyBefore = ui.BusyCount();
        const std::vector<int32_t> old = {0, 600, 600, 0, 900};
        const std::vector<int32_t> expected = c.converted ? std::vector<int32_t>{0, 100, 0} : old;
        for (int run = 0; run < 2; ++run) {
            CQelBDataManager m(Connect(path));
            CQelPerson *p = &m.Groups().front().PersonList.front();
            EXPECT_EQ(m.Tests<TestKind::Manual>(p).at(0).WorkloadInfo, expected) << run;
            EXPECT_EQ(m.Tests<TestKind::Manual>(p).at(1).WorkloadInfo, old) << run;
        }
        EXPECT_EQ(ui.BusyCount() - busyBefore, c.converted ? 1 : 0);
        EXPECT_EQ(ui.BusyDepth(), 0);
        EXPECT_EQ(RawRegister(path).Text("SELECT Version FROM SoftwareVersion"), QStringLiteral("1.0.6.1"));
    }
}

TEST_F(ManagerTest, CountsOfAllRowsAndOfAGroup)
{
    CQelPerson *a =
        &R::AddPerson(Open(), Group(QStringLiteral("G1")), QStringLiteral("A"), QStringLiteral("Anna"), Female);
    CQelPerson *b =
        &R::AddPerson(Open(), Group(QStringLiteral("G2")), QStringLiteral("B"), QStringLiteral("Anna"), Female);
    for (CQelPerson *p : {a, a, b}) {
        CQelAstrand t(p);
        ASSERT_TRUE(manager->AddTest(t, SampleOrder::Stored));
    }
    CQelYMCA y(b);
    ASSERT_TRUE(manager->AddTest(y, SampleOrder::Stored));
    Reload();
    CQelGroup *g1 = manager->FirstGroup();
    CQelGroup *g2 = manager->NextGroup();
    ASSERT_TRUE(g1 && g2);
    EXPECT_EQ(manager->NextGroup(), nullptr);
    EXPECT_EQ(manager->CountTests(TestKind::Astrand, g1), 2);
    EXPECT_EQ(manager->CountTests(TestKind::Astrand, g2), 1);
    EXPECT_EQ(manager->CountTests(TestKind::YMCA, g2), 1);
    EXPECT_EQ(manager->CountTests(TestKind::Astrand), 3);
    EXPECT_EQ(manager->CountTests(TestKind::Manual), 0);
    EXPECT_EQ(manager->CountAllTests(), 4);
    EXPECT_EQ(manager->CountPersons(), 2);

    const TestCounts ofG2 = manager->CountByKind(g2);
    EXPECT_EQ(ofG2.Of(TestKind::Astrand), 1);
    EXPECT_EQ(ofG2.Of(TestKind::YMCA), 1);
    EXPECT_EQ(ofG2.Of(TestKind::Manual), 0);
    EXPECT_EQ(manager->CountByKind().Total(), 4);

    // The kind-free view holds the cached records themselves, in their order.
    CQelPerson *reloadedA = &g1->PersonList.front();
    const std::vector<CQelBaseTest *> ofA = manager->TestsOf(TestKind::Astrand, reloadedA);
    ASSERT_EQ(ofA.size(), 2u);
    EXPECT_EQ(ofA[1], &manager->Tests<TestKind::Astrand>(reloadedA)[1]);
    EXPECT_TRUE(manager->TestsOf(TestKind::Manual, reloadedA).empty());
}

// A group's counts come from count queries; they are what its persons'
// loaded tests add up to, and counting loads no test.
TEST_F(ManagerTest, GroupCountsEqualTheLoadedTestsWithoutLoadingThem)
{
    ASSERT_TRUE(GenerateRegister(Manager(), 4, 6, 3, 10, 11));
    Reload();
    StatementCounter loads(manager->Database()->Handle(), "\"Data\"");
    std::vector<TestCounts> counted;
    for (CQelGroup &group : manager->Groups())
        counted.push_back(manager->CountByKind(&group));
    EXPECT_EQ(loads.count, 0);
    size_t i = 0;
    for (CQelGroup &group : manager->Groups()) {
        TestCounts loaded;
        for (CQelPerson &person : group.PersonList) {
            for (TestKind kind : {TestKind::Astrand, TestKind::YMCA, TestKind::Manual})
                loaded.Of(kind) += int(manager->TestsOf(kind, &person).size());
        }
        for (TestKind kind : {TestKind::Astrand, TestKind::YMCA, TestKind::Manual})
            EXPECT_EQ(counted[i].Of(kind), loaded.Of(kind)) << group.Name.toStdString();
        ++i;
    }
    EXPECT_GT(loads.count, 0);
}

// A register cut off between making the HR factor table and filling it, or
// one whose table was emptied: the next open fills it, in one transaction
// with the rest of what is made.
TEST_F(ManagerTest, AnEmptyHrFactorTableIsFilledAtOpen)
{
    Manager();
    manager.reset();
    RawRegister(RegisterPath()).Exec(QStringLiteral("DELETE FROM Veltra653HrFactor; DROP INDEX PersonsByGroup"));
    CQelBDataManager &m = Manager();
    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653HrFactor"), 81);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM sqlite_master WHERE name='PersonsByGroup'"), 1);
    int maxHr = 180, age = 0;
    double factor = 0;
    EXPECT_TRUE(m.LookupHrFactor(maxHr, age, factor));
    EXPECT_DOUBLE_EQ(factor, 0.84);

    // Emptied while open: the look-up says so instead of passing for a
    // missing row.
    raw.Exec(QStringLiteral("DELETE FROM Veltra653HrFactor"));
    EXPECT_FALSE(m.LookupHrFactor(maxHr, age, factor));
    EXPECT_TRUE(ui.ExpectMessage(QStringLiteral("The HR factor table of the register '%1' is empty.").arg(RegisterPath())));
}

// A process killed between the HR factor table's creation and its rows
// leaves nothing half made: the making is one transaction.
TEST_F(ManagerTest, AKillWhileTheRegisterIsMadeLeavesNothingHalfMade)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto db = std::make_unique<SqliteConnection>(QStringLiteral("child"));
        if (!db->Open(RegisterPath()))
            _exit(2);
        // Killed right after the HR factor table was created, at its first row.
        sqlite3_trace_v2(db->Handle(), SQLITE_TRACE_STMT, [](unsigned, void *, void *, void *sql) {
            if (std::strstr(static_cast<const char *>(sql), "INSERT INTO \"Veltra653HrFactor\""))
                _exit(9);
            return 0;
        }, nullptr);
        CQelBDataManager m(std::move(db));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);
    {
        RawRegister raw(RegisterPath());
        EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 0);
    }
    Manager();
    EXPECT_EQ(RawRegister(RegisterPath()).Int("SELECT COUNT(*) FROM Veltra653HrFactor"), 81);
}

TEST_F(ManagerTest, SetDatabaseTakesTheConnectionAndEndsTheOneBefore)
{
    // Tells when the manager lets go of it.
    struct Connection : SqliteConnection
    {
        explicit Connection(bool &gone) : SqliteConnection(QStringLiteral("tracked")), gone(gone) {}
        ~Connection() override { gone = true; }
        bool &gone;
    };
    R::AddPerson(Open(), Group(QStringLiteral("First")), QStringLiteral("A"), QStringLiteral("Anna"), Female);
    {
        CQelBDataManager other(Connect(TempPath(QStringLiteral("other.s3db"))));
        CQelGroup group;
        group.Name = QStringLiteral("Second");
        ASSERT_NE(other.AddGroup(group), nullptr);
    }
    bool gone = false;
    auto first = std::make_unique<Connection>(gone);
    ASSERT_TRUE(first->Open(RegisterPath()));
    manager->SetDatabase(std::move(first));
    ASSERT_EQ(manager->Groups().size(), 1u);
    EXPECT_EQ(manager->Groups().front().Name, QStringLiteral("First"));

    manager->Reload();
    EXPECT_FALSE(gone) << "a reload keeps the connection";
    manager->SetDatabase(Connect(TempPath(QStringLiteral("other.s3db"))));
    EXPECT_TRUE(gone);
    ASSERT_EQ(manager->Groups().size(), 1u);
    EXPECT_EQ(manager->Groups().front().Name, QStringLiteral("Second"));
}

TEST_F(ManagerTest, TransactionServesInsideAnOuterOneAndRollsBack)
{
    CQelBDataManager &m = Manager();
    {
        DBTransaction outer(m.Database());
        ASSERT_TRUE(outer.IsOpen());
        CQelGroup g;
        ASSERT_NE(m.AddGroup(g), nullptr); // its own transaction serves inside
        DBTransaction inner(m.Database());
        EXPECT_TRUE(inner.Commit());
        EXPECT_FALSE(sqlite3_get_autocommit(m.Database()->Handle()));
    }
    EXPECT_EQ(RawRegister(RegisterPath()).Int("SELECT COUNT(*) FROM Groups"), 0);
    {
        DBTransaction t(m.Database());
        CQelGroup g;
        ASSERT_NE(m.AddGroup(g), nullptr);
        EXPECT_TRUE(t.Commit());
    }
    EXPECT_EQ(RawRegister(RegisterPath()).Int("SELECT COUNT(*) FROM Groups"), 1);
}

// Another program holding the register's write lock past the wait is named
// as such, and nothing is stored. The wait is cut short here.
TEST_F(ManagerTest, AChangeOnARegisterLockedByAnotherProgramSaysSo)
{
    CQelBDataManager &m = Manager();
    sqlite3_busy_handler(m.Database()->Handle(), nullptr, nullptr);
    RawRegister other(RegisterPath());
    other.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    CQelGroup g;
    g.Name = QStringLiteral("Runners");
    EXPECT_EQ(m.AddGroup(g), nullptr);
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("Cannot change the register '%1': the register is locked "
                                                            "by another program (waited 0.0 s)")
                                                 .arg(RegisterPath())});
    other.Exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(RawRegister(RegisterPath()).Int("SELECT COUNT(*) FROM Groups"), 0);
}

TEST_F(ManagerTest, CountryNamesMapBothWays)
{
    const CountryNameTable &mapper = CountryNameTable::Instance();
    ASSERT_EQ(mapper.StoredNames().size(), 238);
    EXPECT_EQ(mapper.DisplayNames(), mapper.StoredNames());
    EXPECT_EQ(mapper.StoredNames().front(), QStringLiteral("Afghanistan"));
    EXPECT_EQ(mapper.StoredNames()[30], QStringLiteral("BritishIndian Ocean Territory"));
    EXPECT_EQ(mapper.StoredNames().back(), QStringLiteral("Sokoja"));
    EXPECT_EQ(mapper.StoredToDisplay(QStringLiteral("Cote D'Ivoire")), QStringLiteral("Cote D'Ivoire"));
    EXPECT_EQ(mapper.DisplayToStored(QStringLiteral("Finland")), QStringLiteral("Finland"));
    EXPECT_EQ(mapper.StoredToDisplay(QStringLiteral("Atlantis")), QString());
    EXPECT_EQ(mapper.DisplayToStored(QStringLiteral("finland")), QString());
}

TEST_F(ManagerTest, SyntheticRegisterIsDeterministic)
{
    auto dump = [this](const QString &path) {
        RawRegister raw(path);
        return raw.Text("SELECT group_concat(Name || ContactLastName, '|') FROM Groups") + "#"
               + raw.Text("SELECT group_concat(LastName || FirstName || Sex || Weight || DateOfBirth, '|') "
                          "FROM Persons")
               + "#"
               + raw.Text("SELECT group_concat(Name || Created || hex(Data) || hex(WorkloadInfo), '|') "
                          "FROM Veltra653AstrandTests")
               + raw.Text("SELECT group_concat(Name || hex(Data) || Rate1, '|') FROM Veltra653YMCATests")
               + raw.Text("SELECT group_concat(Name || hex(Data), '|') FROM Veltra653ManualTests");
    };
    QStringList dumps;
    for (auto [name, seed] : {std::pair{"a.s3db", 7u}, std::pair{"b.s3db", 7u}, std::pair{"c.s3db", 8u}}) {
        CQelBDataManager m(Connect(TempPath(name)));
        ASSERT_TRUE(GenerateRegister(m, 3, 4, 3, 50, seed));
        EXPECT_EQ(m.Groups().size(), 3u);
        EXPECT_EQ(m.CountPersons(), 12);
        EXPECT_EQ(m.CountTests(TestKind::Astrand), 12);
        EXPECT_EQ(m.CountTests(TestKind::YMCA), 12);
        EXPECT_EQ(m.CountTests(TestKind::Manual), 12);
        CQelPerson *p = &m.Groups().front().PersonList.front();
        for (const CQelAstrand &t : m.Tests<TestKind::Astrand>(p)) {
            EXPECT_EQ(t.Data.size(), 49u); // stored as recorded: first sample dropped
            EXPECT_GT(t.Data.front().Time, t.Data.back().Time);
            EXPECT_EQ(t.WorkloadInfo.size(), size_t(t.Data.back().Time - 1 + 50));
        }
        dumps << dump(TempPath(name));
    }
    EXPECT_EQ(dumps[0], dumps[1]);
    EXPECT_NE(dumps[0], dumps[2]);
}

// Counted in SQL, a register gives the counts of its loaded model: a
// person whose group is gone is in no group's list and is not counted.
TEST_F(ManagerTest, CountsInSqlAreThoseOfTheLoadedRegister)
{
    CQelBDataManager &m = Manager();
    ASSERT_TRUE(GenerateRegister(m, 3, 4, 5, 10, 3));
    for (int i = 0; i < 3; ++i) {
        TestTag tag{0, 45000.5 + i, QStringLiteral("Veltra653AstrandTests"), 60 * i, QStringLiteral("mark")};
        ASSERT_TRUE(m.AddTag(tag));
    }
    RawRegister raw(RegisterPath());
    raw.Exec(QStringLiteral("INSERT INTO Persons (ID, GroupID, LastName) VALUES (9000, 777, 'Orphan')"));
    raw.Exec(QStringLiteral("INSERT INTO Veltra653HrFactor VALUES (230, 1, 1.2)"));
    Reload();

    const std::optional<RegisterCounts> counts = CountRegister(m.Database());
    ASSERT_TRUE(counts);
    std::vector<TestTag> tags;
    ASSERT_TRUE(m.LoadAllTags(tags));
    EXPECT_EQ(counts->groups, int(m.Groups().size()));
    EXPECT_EQ(counts->persons, m.CountPersons());
    EXPECT_EQ(counts->persons, 12);
    EXPECT_EQ(counts->tests, m.CountByKind());
    EXPECT_EQ(counts->tests.Total(), 60);
    EXPECT_EQ(counts->tags, int(tags.size()));
    EXPECT_EQ(counts->hrFactorRows, raw.Int(QStringLiteral("SELECT COUNT(*) FROM Veltra653HrFactor")));
    EXPECT_EQ(counts->hrFactorRows, 82);

    // A table that cannot be read gives no counts.
    raw.Exec(QStringLiteral("DROP TABLE Veltra653TestTags"));
    EXPECT_FALSE(CountRegister(m.Database()));
    ui.TakeMessages();
}

namespace {

// Every value of the generated groups, persons and tests (but the time a
// group or person was stored), as SQL quotes them, hashed row by row in ID
// order.
QByteArray GeneratedContentDigest(sqlite3 *db)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char *table : {"Groups", "Persons", "Veltra653AstrandTests", "Veltra653YMCATests", "Veltra653ManualTests"}) {
        QByteArrayList quoted;
        sqlite3_stmt *info = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, QByteArray("PRAGMA table_info(\"") + table + "\")", -1, &info, nullptr), SQLITE_OK);
        const bool stamped = qstrcmp(table, "Groups") == 0 || qstrcmp(table, "Persons") == 0;
        while (sqlite3_step(info) == SQLITE_ROW) {
            const QByteArray column(reinterpret_cast<const char *>(sqlite3_column_text(info, 1)));
            if (!(stamped && column == "Created"))
                quoted << "quote(\"" + column + "\")";
        }
        sqlite3_finalize(info);
        const QByteArray sql = "SELECT " + quoted.join("||','||") + " FROM \"" + table + "\" ORDER BY ID";
        sqlite3_stmt *rows = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &rows, nullptr), SQLITE_OK) << sql.constData();
        while (sqlite3_step(rows) == SQLITE_ROW)
            hash.addData(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(rows, 0))) + '\n');
        sqlite3_finalize(rows);
    }
    return hash.result().toHex();
}

} // namespace

// The tests are stored as they are made, not gathered in memory first: the
// register is the one the program has always generated from the seed.
TEST_F(ManagerTest, GenerationStoresTheSameRegisterForASeed)
{
    CQelBDataManager &m = Manager();
    ASSERT_TRUE(GenerateRegister(m, 2, 3, 4, 50, 7));
    EXPECT_EQ(GeneratedContentDigest(m.Database()->Handle()),
              QByteArray("f33cf9e4769e6ebb3308a5c9ab840c97fce94e455761c2e8a72039083504276b"));
    // The model lists what was stored, tests read on demand.
    EXPECT_EQ(m.CountPersons(), 6);
    int listed = 0;
    for (CQelGroup &group : m.Groups())
        for (CQelPerson &person : group.PersonList)
            listed += int(m.Tests<TestKind::Astrand>(&person).size() + m.Tests<TestKind::YMCA>(&person).size()
                          + m.Tests<TestKind::Manual>(&person).size());
    EXPECT_EQ(listed, 24);
}

// A group's tests read in one query are those its persons' own queries give,
// in the same order (names shared within a person too), series read on
// first use, and a person without a test of the kind gets an empty list.
TEST_F(ManagerTest, GroupTestsReadAtOnceAreThosePersonsReadThemselves)
{
    CQelBDataManager &m = Manager();
    ASSERT_TRUE(GenerateRegister(m, 2, 5, 6, 20, 9));
    RawRegister raw(RegisterPath());
    raw.Exec(QStringLiteral("UPDATE Veltra653AstrandTests SET Name = 'Same' WHERE ID % 3 = 0"));
    raw.Exec(QStringLiteral("DELETE FROM Veltra653YMCATests WHERE PersonID = 2"));

    const auto listed = [](CQelBDataManager &manager, CQelGroup &group, auto kind) {
        QStringList rows;
        for (CQelPerson &person : group.PersonList) {
            rows << QStringLiteral("person %1").arg(person.ID);
            for (const auto &test : manager.template Tests<kind>(&person))
                rows << QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(test.ID)
                            .arg(test.Name)
                            .arg(test.Created, 0, 'f', 6)
                            .arg(test.Data.size())
                            .arg(test.Data.empty() ? 0 : test.Data.front().HeartRate);
        }
        return rows;
    };
    TestKinds::ForEach([&](auto kind) {
        CQelBDataManager apart(Connect());
        CQelBDataManager together(Connect());
        ASSERT_EQ(together.Groups().size(), 2u);
        for (auto [a, t] = std::pair{apart.Groups().begin(), together.Groups().begin()}; a != apart.Groups().end();
             ++a, ++t) {
            together.LoadGroupTests<decltype(kind)::value>(*t);
            const QStringList expected = listed(apart, *a, kind);
            EXPECT_GT(expected.size(), 5);
            EXPECT_EQ(listed(together, *t, kind), expected);
        }
    });

    // The group's query read them: the cache answers once the rows are gone.
    CQelBDataManager cached(Connect());
    CQelGroup &first = cached.Groups().front();
    cached.LoadGroupTests<TestKind::Astrand>(first);
    raw.Exec(QStringLiteral("DELETE FROM Veltra653AstrandTests"));
    std::size_t kept = 0;
    for (CQelPerson &person : first.PersonList)
        kept += cached.Tests<TestKind::Astrand>(&person).size();
    EXPECT_EQ(kept, 10u);
}
