#include "support/registertest.h"

#include "base/qeldate.h"
#include "base/qeltext.h"
#include "register/cqelastranddatactrl.h"
#include "register/cqelhrfactordatactrl.h"
#include "register/cqelmanualdatactrl.h"
#include "register/cqeltagdatactrl.h"
#include "register/cqeltestregistrationdatactrl.h"
#include "register/cqelymcadatactrl.h"
#include "register/textpool.h"

#include <QFile>

#include <sqlite3.h>

using ControllerTest = RegisterTest;
namespace R = TestRegister;

namespace {

std::vector<QString> GroupNames(CQelBDataManager &m)
{
    std::vector<QString> names;
    for (const CQelGroup &g : m.Groups())
        names.push_back(g.Name);
    return names;
}

// A register as the older program left it: created with the same
// statements, texts in its Windows code page, no triggers, no version row.
void WriteRegisterOfTheOlderProgram(const QString &path)
{
    RawRegister raw(path);
    raw.Exec("CREATE TABLE Groups ( ID integer primary key not null, Name varchar(50), "
             "ContactLastName varchar(50), ContactFirstName varchar(25), ContactPhone "
             "varchar(20), ContactEmail varchar(50), Created double, AdditionalInfo text );"
             "CREATE TABLE Persons ( ID integer primary key not null, LastName varchar(75), "
             "FirstName varchar(50), StreetAddress varchar(50), PostCode varchar(50), Town "
             "varchar(50), Country varchar(50), Phone varchar(50), EMail varchar(50), GroupID "
             "integer, Sex varchar(1), DateOfBirth double, Height integer, Weight integer, "
             "Created double, AdditionalInfo text);"
             "CREATE TABLE Veltra653AstrandTests ( ID integer primary key not null, PersonID "
             "integer, Created double, Name varchar(50), Supervisor varchar(50), "
             "AdditionalInfo text, PersonWeight double, MaxHeartRate integer, Workload "
             "integer, AcceptedHr integer, Misc integer, BorgOn boolean, WorkloadInfo blob, "
             "BorgScale blob, Data blob );"
             // "Jyväskylä Läänin" and "Öberg" in Windows-1252
             "INSERT INTO Groups VALUES (3, CAST(X'4A7976E4736B796CE4204CE4E46E696E' AS TEXT), "
             "'', '', '', '', 39000.5, '');"
             "INSERT INTO Persons VALUES (8, CAST(X'D662657267' AS TEXT), 'Eva', '', '', '', "
             "'Finland', '', '', 3, 'F', 25000, 168, 61500, 39001.25, CAST(X'80' AS TEXT));"
             "INSERT INTO Veltra653AstrandTests VALUES (5, 8, 39002.5, 'T', 'S', '', 61, 180, "
             "600, 150, 1, 0, X'58020000', X'', X'0200000096000000000000000000000000000000');");
}

} // namespace

TEST_F(ControllerTest, GroupsLoadInByteOrderOfTheirNames)
{
    CQelBDataManager &m = Manager();
    for (const char *name : {"beta", "Alpha", "alpha"}) {
        CQelGroup g;
        g.Name = QString::fromLatin1(name);
        ASSERT_NE(m.AddGroup(g), nullptr);
    }
    EXPECT_EQ(GroupNames(m), (std::vector<QString>{"beta", "Alpha", "alpha"}));
    Reload();
    EXPECT_EQ(GroupNames(m), (std::vector<QString>{"Alpha", "alpha", "beta"}));
}

TEST_F(ControllerTest, InsertNumbersAndStampsUpdateKeepsCreated)
{
    CQelBDataManager &m = Manager();
    CQelGroup g;
    g.Created = 5;
    const double before = QelDate::Now();
    CQelGroup *stored = m.AddGroup(g);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ID, 1);
    EXPECT_GE(stored->Created, before);

    RawRegister raw(RegisterPath());
    stored->Name = QStringLiteral("Renamed");
    stored->Created = 12.5;
    ASSERT_TRUE(m.UpdateGroup(*stored));
    EXPECT_EQ(raw.Text("SELECT Name || '/' || Created FROM Groups"), QStringLiteral("Renamed/12.5"));

    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ID, 1);
    const QString created = raw.Text("SELECT Created FROM Persons");
    p->Created = 3;
    p->Weight = 81234;
    ASSERT_TRUE(m.UpdatePerson(*p));
    EXPECT_EQ(raw.Text("SELECT Created FROM Persons"), created);
    EXPECT_EQ(raw.Int("SELECT Weight FROM Persons"), 81234);
}

TEST_F(ControllerTest, TextsAreBoundNotSpliced)
{
    const QString tricky = QStringLiteral("O'Neill; DROP TABLE Persons; -- Åström ü");
    CQelPerson *p = &R::AddPerson(Open(), Group(), tricky, QStringLiteral("Anna"), Female);
    ASSERT_NE(p, nullptr);
    p->AdditionalInfo = QString(); // empty is a zero-length text, not NULL
    ASSERT_TRUE(manager->UpdatePerson(*p));
    Reload();
    ASSERT_EQ(manager->CountPersons(), 1);
    EXPECT_EQ(manager->Groups().front().PersonList.front().LastName, tricky);
    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Text("SELECT typeof(AdditionalInfo) FROM Persons"), QStringLiteral("text"));
    EXPECT_EQ(raw.Text("SELECT hex(LastName) FROM Persons"),
              QString::fromLatin1(tricky.toUtf8().toHex().toUpper()));
}

TEST_F(ControllerTest, PersonOfADeletedGroupIsNotLoaded)
{
    ASSERT_NE(
        &R::AddPerson(Open(), Group(QStringLiteral("Gone")), QStringLiteral("Orphan"), QStringLiteral("Anna"), Female),
        nullptr);
    ASSERT_NE(
        &R::AddPerson(Open(), Group(QStringLiteral("Stays")), QStringLiteral("Kept"), QStringLiteral("Anna"), Female),
        nullptr);
    RawRegister raw(RegisterPath());
    raw.Exec("DELETE FROM Groups WHERE Name = 'Gone'");
    Reload();
    EXPECT_EQ(manager->CountPersons(), 1);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Persons"), 2);
}

// Each group's persons come in the order of the group's own query by last
// name: by storage class (NULL, text, blob), then by bytes (capitals before
// small letters, UTF-8 by code point, an older program's code page as its
// bytes), equal names by ID. Rows whose GroupID names no group are left out.
TEST_F(ControllerTest, PersonsLoadInEachGroupInTheOrderOfItsOwnQuery)
{
    Manager();
    RawRegister raw(RegisterPath());
    raw.Exec(QStringLiteral(
        "INSERT INTO Groups (ID, Name) VALUES (1, 'One'), (2, 'Two');"
        "INSERT INTO Persons (ID, GroupID, LastName) VALUES "
        "(20, 1, 'Berg'), (3, 1, 'berg'), (17, 1, 'Berg'), (5, 1, NULL), (11, 1, ''), (2, 1, 'Berg'),"
        "(14, 1, CAST(X'D662657267' AS TEXT)), (9, 1, X'00'), (8, 1, 'Aalto'), (30, 1, 'Öberg'),"
        "(31, 1, '\U0001F600'), (32, 1, '\uFF21'), (12, 1, 'Berg '), (13, 1, 'Ber'),"
        "(7, 2, 'Zeta'), (6, 2, 'Alpha'), (4, '2', 'Beta'),"
        "(40, NULL, 'Nobody'), (41, 'x', 'Nobody'), (42, 99, 'Nobody'), (43, 1.5, 'Nobody');"));
    // SQLite reads '\U...' literally: the two code points go in as UTF-8.
    raw.Exec(QStringLiteral("UPDATE Persons SET LastName = CAST(X'F09F9880' AS TEXT) WHERE ID = 31;"
                            "UPDATE Persons SET LastName = CAST(X'EFBCA1' AS TEXT) WHERE ID = 32;"));
    Reload();
    for (const CQelGroup &group : manager->Groups()) {
        QStringList loaded;
        for (const CQelPerson &person : group.PersonList)
            loaded << QString::number(person.ID);
        const QString byQuery = raw.Rows(
            QStringLiteral("SELECT ID FROM Persons WHERE GroupID = %1 ORDER BY LastName").arg(group.ID));
        EXPECT_EQ(loaded.join(QLatin1Char('\n')).toStdString(), byQuery.toStdString()) << group.ID;
    }
    EXPECT_EQ(manager->CountPersons(), 17);
    const CQelPerson &first = manager->Groups().front().PersonList.front();
    EXPECT_EQ(first.ID, 5);
    EXPECT_TRUE(first.LastName.isEmpty());
}

// A damaged page stops the one pass over the persons table; each group's own
// query still reaches the persons that lie beyond that page.
TEST_F(ControllerTest, PersonsBeyondADamagedPageStillLoad)
{
    Manager();
    int firstLeaf = 0;
    int pageSize = 0;
    {
        RawRegister raw(RegisterPath());
        // Long notes spread the persons over many pages, group One's first.
        raw.Exec(QStringLiteral(
            "INSERT INTO Groups (ID, Name) VALUES (1, 'One'), (2, 'Two');"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
            "INSERT INTO Persons (ID, GroupID, LastName, AdditionalInfo) "
            "SELECT i, CASE WHEN i <= 30 THEN 1 ELSE 2 END, 'P' || i, printf('%.1000c', 'x') FROM n;"));
        firstLeaf = raw.Int(QStringLiteral(
            "SELECT pageno FROM dbstat WHERE name = 'Persons' AND pagetype = 'leaf' ORDER BY path LIMIT 1"));
        pageSize = raw.Int(QStringLiteral("PRAGMA page_size"));
    }
    ASSERT_GT(firstLeaf, 1);
    {
        QFile file(RegisterPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(qint64(firstLeaf - 1) * pageSize));
        file.write(QByteArray(8, '\x7f'));
    }
    Reload();
    ASSERT_EQ(manager->Groups().size(), 2u);
    const CQelGroup &one = manager->Groups().front();
    const CQelGroup &two = manager->Groups().back();
    EXPECT_LT(one.PersonList.size(), 30u);
    ASSERT_EQ(two.PersonList.size(), 30u);
    EXPECT_EQ(two.PersonList.front().LastName, QStringLiteral("P31"));
    ASSERT_EQ(ui.MessageTexts().size(), 1);
    EXPECT_TRUE(ui.MessageTexts().front().contains(QStringLiteral("Persons")));
}

// A text is found again by its bytes, not by where they were read from, and
// a full pool still answers the texts it holds.
TEST(TextPoolTest, SharesEqualTextsAndStopsGrowingWhenFull)
{
    TextPool pool;
    QByteArray row("Helsinki");
    const QString *first = pool.Shared(row);
    ASSERT_NE(first, nullptr);
    const QString helsinki = *first;
    row = "Turku";
    const QString *other = pool.Shared(row);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(*other, QStringLiteral("Turku"));
    const QString *again = pool.Shared(QByteArray("Helsinki"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, QStringLiteral("Helsinki"));
    EXPECT_TRUE(again->isSharedWith(helsinki));

    int added = 2;
    while (pool.Shared(QByteArray::number(added)) && added < 1'000'000)
        ++added;
    EXPECT_LT(added, 1'000'000);
    EXPECT_EQ(pool.Shared(QByteArray("not yet seen")), nullptr);
    ASSERT_NE(pool.Shared(QByteArray("Turku")), nullptr);
    EXPECT_EQ(*pool.Shared(QByteArray("Turku")), QStringLiteral("Turku"));
}

TEST_F(ControllerTest, RowsWithNullsLoadAsZeroAndEmpty)
{
    Manager();
    RawRegister raw(RegisterPath());
    raw.Exec("INSERT INTO Groups (ID) VALUES (4);"
             "INSERT INTO Persons (ID, GroupID) VALUES (9, 4);"
             "INSERT INTO Veltra653AstrandTests (ID, PersonID) VALUES (2, 9);"
             "INSERT INTO Veltra653YMCATests (ID, PersonID) VALUES (3, 9);"
             "INSERT INTO Veltra653ManualTests (ID, PersonID, BorgOn) VALUES (5, 9, 1);");
    Reload();
    ASSERT_EQ(manager->Groups().size(), 1u);
    CQelGroup &g = manager->Groups().front();
    EXPECT_TRUE(g.Name.isEmpty());
    EXPECT_EQ(g.Created, 0);
    ASSERT_EQ(g.PersonList.size(), 1u);
    CQelPerson &p = g.PersonList.front();
    EXPECT_EQ(p.Height, 0);
    EXPECT_EQ(p.Weight, 0);
    EXPECT_EQ(p.Created, 0);
    EXPECT_TRUE(p.Sex.isEmpty());

    ASSERT_EQ(manager->Tests<TestKind::Astrand>(&p).size(), 1u);
    const CQelAstrand &a = manager->Tests<TestKind::Astrand>(&p).front();
    EXPECT_EQ(a.ID, 2);
    EXPECT_TRUE(a.Data.empty() && a.WorkloadInfo.empty() && a.BorgScale.empty());
    ASSERT_EQ(manager->Tests<TestKind::YMCA>(&p).size(), 1u);
    EXPECT_EQ(manager->Tests<TestKind::YMCA>(&p).front().Workload2, 0.0f);
    ASSERT_EQ(manager->Tests<TestKind::Manual>(&p).size(), 1u);
    EXPECT_TRUE(manager->Tests<TestKind::Manual>(&p).front().BorgScale.empty());
}

TEST_F(ControllerTest, TestsRoundTripUnchangedWithoutReverse)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    const std::vector<TestParams::TestData> data = {{9, 150, 120, -4, 61}, {8, 149, 118, 3, 60}};
    CQelAstrand a(p);
    a.Data = data;
    a.WorkloadInfo = {0, 600, 750};
    a.BorgScale = {11, 13};
    a.Workload = 750;
    a.AcceptedHr = 148;
    a.Misc = 1;
    CQelYMCA y(p);
    y.Data = data;
    y.BorgOn = true;
    y.BorgScale = {12};
    y.Passed3 = true;
    y.Workload2 = 412.7f;
    y.Workload3 = -3.9f;
    y.Rate1 = 100;
    y.Rate3 = 140;
    CQelManual mt(p);
    mt.Data = data;
    mt.WorkloadInfo = {25, 50};
    mt.Mode = 200;
    mt.Misc2 = 7;
    mt.KCal = 33;
    mt.Distance = 4000;
    ASSERT_TRUE(manager->AddTest(a, SampleOrder::Stored));
    ASSERT_TRUE(manager->AddTest(y, SampleOrder::Stored));
    ASSERT_TRUE(manager->AddTest(mt, SampleOrder::Stored));
    Reload();
    CQelPerson *loaded = &manager->Groups().front().PersonList.front();

    const CQelAstrand &la = manager->Tests<TestKind::Astrand>(loaded).at(0);
    EXPECT_EQ(la.Data, data);
    EXPECT_EQ(la.WorkloadInfo, a.WorkloadInfo);
    EXPECT_EQ(la.BorgScale, a.BorgScale); // Astrand ratings load whatever BorgOn says
    EXPECT_EQ(std::tie(la.Workload, la.AcceptedHr, la.Misc, la.Created),
              std::tie(a.Workload, a.AcceptedHr, a.Misc, a.Created));
    EXPECT_EQ(la.Person, loaded);

    const CQelYMCA &ly = manager->Tests<TestKind::YMCA>(loaded).at(0);
    EXPECT_EQ(ly.Data, data);
    EXPECT_EQ(ly.BorgScale, y.BorgScale);
    EXPECT_TRUE(ly.Passed3 && ly.BorgOn);
    EXPECT_EQ(ly.Workload2, 412.0f);
    EXPECT_EQ(ly.Workload3, -3.0f); // truncated toward zero
    EXPECT_EQ(std::tie(ly.Rate1, ly.Rate3), std::tie(y.Rate1, y.Rate3));

    const CQelManual &lm = manager->Tests<TestKind::Manual>(loaded).at(0);
    EXPECT_EQ(lm.Data, data);
    EXPECT_EQ(lm.WorkloadInfo, mt.WorkloadInfo);
    EXPECT_EQ(std::tie(lm.Mode, lm.Misc2, lm.KCal, lm.Distance),
              std::tie(mt.Mode, mt.Misc2, mt.KCal, mt.Distance));
}

TEST_F(ControllerTest, ReverseFlagStoresNewestFirstWithoutTheFirstSample)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    CQelAstrand five(p);
    for (int t = 1; t <= 5; ++t)
        five.Data.push_back({t, 100 + t, 0, 0, 0});
    ASSERT_TRUE(manager->AddTest(five, SampleOrder::Recorded));
    EXPECT_EQ(five.Data.front().Time, 5);
    EXPECT_EQ(five.Data.back().Time, 2);

    CQelAstrand one(p);
    one.Data = {{1, 90, 0, 0, 0}};
    ASSERT_TRUE(manager->AddTest(one, SampleOrder::Recorded));
    EXPECT_TRUE(one.Data.empty());
    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Text(QStringLiteral("SELECT typeof(Data) || length(Data) FROM "
                                      "Veltra653AstrandTests WHERE ID = %1").arg(one.ID)),
              QStringLiteral("blob0"));
    EXPECT_EQ(raw.Text(QStringLiteral("SELECT hex(substr(Data, 1, 4)) FROM Veltra653AstrandTests "
                                      "WHERE ID = %1").arg(five.ID)),
              QStringLiteral("05000000"));
}

TEST_F(ControllerTest, CreatedIsKeptOrStampedAndTestsLoadByName)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    CQelManual later(p), earlier(p);
    later.Name = QStringLiteral("b");
    later.Created = 45000.25;
    earlier.Name = QStringLiteral("B");
    const double before = QelDate::Now();
    ASSERT_TRUE(manager->AddTest(later, SampleOrder::Stored));
    ASSERT_TRUE(manager->AddTest(earlier, SampleOrder::Stored));
    EXPECT_EQ(later.Created, 45000.25);
    EXPECT_GE(earlier.Created, before);
    EXPECT_EQ(earlier.ID, later.ID + 1);
    Reload();
    const auto &tests = manager->Tests<TestKind::Manual>(&manager->Groups().front().PersonList.front());
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0].Name, QStringLiteral("B"));
}

TEST_F(ControllerTest, BorgScaleOfYMCAAndManualRowsNeedsBorgOn)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    RawRegister raw(RegisterPath());
    const int id = p->ID;
    raw.Exec(QStringLiteral(
                 "INSERT INTO Veltra653AstrandTests (ID, PersonID, BorgOn, BorgScale) VALUES (1, %1, 0, X'0B000000');"
                 "INSERT INTO Veltra653YMCATests (ID, PersonID, BorgOn, BorgScale) VALUES (1, %1, 0, X'0B000000');"
                 "INSERT INTO Veltra653ManualTests (ID, PersonID, BorgOn, BorgScale) VALUES (1, %1, 0, X'0B000000');"
                 "INSERT INTO Veltra653ManualTests (ID, PersonID, BorgOn, BorgScale) VALUES (2, %1, 2, X'0B000000');")
                 .arg(id));
    EXPECT_EQ(manager->Tests<TestKind::Astrand>(p).at(0).BorgScale, std::vector<int32_t>{11});
    EXPECT_TRUE(manager->Tests<TestKind::YMCA>(p).at(0).BorgScale.empty());
    const auto &manual = manager->Tests<TestKind::Manual>(p);
    ASSERT_EQ(manual.size(), 2u);
    EXPECT_TRUE(manual[0].BorgScale.empty());
    EXPECT_TRUE(manual[1].BorgOn); // any non-zero value, but ratings only with 1
    EXPECT_TRUE(manual[1].BorgScale.empty());
}

TEST_F(ControllerTest, TestControllerMatchesDuplicatesAndSkipsPersonsWithoutTests)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    CQelAstrandDataCtrl ctrl(manager->Database());
    TestCache<CQelAstrand> cache;
    EXPECT_TRUE(ctrl.LoadForPerson(p, cache));
    EXPECT_TRUE(cache.empty());

    CQelAstrand test(p);
    test.Name = QStringLiteral("first");
    test.Created = 44000.5;
    test.Supervisor = QStringLiteral("S");
    ASSERT_TRUE(ctrl.InsertWithOrder(test, SampleOrder::Stored));
    CQelAstrand other = test;
    other.Name = QStringLiteral("renamed");
    other.Workload = 900;
    EXPECT_TRUE(ctrl.ExistsLike(other, p->ID));
    other.Supervisor = QStringLiteral("T");
    EXPECT_FALSE(ctrl.ExistsLike(other, p->ID));
    EXPECT_FALSE(ctrl.ExistsLike(test, p->ID + 1));
    EXPECT_EQ(ctrl.Count(), 1);
}

TEST_F(ControllerTest, StatementFailuresAreShownAndReported)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    RawRegister raw(RegisterPath());
    raw.Exec("CREATE TRIGGER refuse BEFORE INSERT ON Veltra653YMCATests "
             "BEGIN SELECT RAISE(ABORT, 'no more tests'); END;"
             "CREATE TRIGGER refuseGroup BEFORE INSERT ON Groups "
             "BEGIN SELECT RAISE(ABORT, 'no more groups'); END;");
    CQelYMCA test(p);
    EXPECT_FALSE(manager->AddTest(test, SampleOrder::Stored));
    EXPECT_TRUE(manager->Tests<TestKind::YMCA>(p).empty());
    using Message = RecordingUserInterface::Message;
    EXPECT_EQ(ui.TakeMessages(), (QList<Message>{{QStringLiteral("no more tests"), UserInterface::Icon::Error}}));

    CQelGroup group;
    EXPECT_EQ(manager->AddGroup(group), nullptr);
    EXPECT_EQ(manager->Groups().size(), 1u);
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("no more groups")});

    CQelManualDataCtrl manual(manager->Database());
    ASSERT_EQ(sqlite3_exec(manager->Database()->Handle(), "DROP TABLE Veltra653ManualTests",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ui.TakeMessages();
    EXPECT_EQ(manual.Count(), 0);
    EXPECT_EQ(ui.Messages().size(), 1); // the prepare failure, in the error text
    EXPECT_TRUE(ui.Messages().value(0).text.contains(QStringLiteral("no such table")));
}

TEST_F(ControllerTest, TagsOfOneCreationTimeLoadTogether)
{
    Manager();
    CQelTagDataCtrl tags(manager->Database());
    TestTag a{0, 45000.5, QStringLiteral("Veltra653ManualTests"), 30, QStringLiteral("start")};
    TestTag b{0, 45000.5, QStringLiteral("Veltra653AstrandTests"), 60, QStringLiteral("it's")};
    TestTag c{0, 45001.0, QStringLiteral("Veltra653AstrandTests"), 5, QString()};
    for (TestTag *t : {&a, &b, &c})
        ASSERT_TRUE(tags.Insert(*t));
    EXPECT_EQ(std::vector<int64_t>({a.ID, b.ID, c.ID}), std::vector<int64_t>({1, 2, 3}));
    std::vector<TestTag> loaded;
    ASSERT_TRUE(tags.LoadForTest(loaded, 45000.5));
    EXPECT_EQ(loaded, (std::vector<TestTag>{b, a})); // by table name
    EXPECT_TRUE(tags.ExistsLike(b));
    TestTag moved = b;
    moved.Seconds = 61;
    EXPECT_FALSE(tags.ExistsLike(moved));
    ASSERT_TRUE(tags.Update(moved));
    EXPECT_TRUE(tags.ExistsLike(moved));
}

TEST_F(ControllerTest, HrFactorTableHasItsDefaultRows)
{
    CQelBDataManager &m = Manager();
    struct Case
    {
        int maxHr, age;
        double factor;
    };
    for (const Case c : {Case{190, 30, 0.93}, Case{141, 79, 0.58}, Case{194, 26, 0.96},
                         Case{195, 25, 1.00}, Case{205, 15, 1.05}, Case{206, 1, 1.06},
                         Case{210, 1, 1.08}, Case{221, 1, 1.13}, Case{140, -1, -1.0},
                         Case{222, -1, -1.0}}) {
        int maxHr = c.maxHr, age = 0;
        double factor = 0;
        EXPECT_TRUE(m.LookupHrFactor(maxHr, age, factor));
        EXPECT_EQ(maxHr, c.maxHr);
        EXPECT_EQ(age, c.age) << c.maxHr;
        EXPECT_DOUBLE_EQ(factor, c.factor) << c.maxHr;
    }
    EXPECT_EQ(RawRegister(RegisterPath()).Int("SELECT COUNT(*) FROM Veltra653HrFactor"), 81);
}

TEST_F(ControllerTest, ReferencesArePrunedAndOtherTablesQuoted)
{
    CQelPerson *p = &R::AddPerson(Open(), Group(), QStringLiteral("Virtanen"), QStringLiteral("Anna"), Female);
    RawRegister raw(RegisterPath());
    raw.Exec(QStringLiteral(
                 "CREATE TABLE \"Other \"\"Tests\"\"\" (ID integer, PersonID integer);"
                 "INSERT INTO \"Other \"\"Tests\"\"\" VALUES (1, %1);"
                 "INSERT INTO TestReferences VALUES (10, 1, 'Other', 'Other \"Tests\"');"
                 "INSERT INTO TestReferences VALUES (11, 1, 'Gone', 'Dropped');"
                 "INSERT INTO TestReferences VALUES (12, 1, 'Sly', 'Groups; DELETE FROM Groups');")
                 .arg(p->ID));
    CQelTestRegistrationDataCtrl refs(manager->Database());
    std::vector<CQelTestRegistration> all;
    ASSERT_TRUE(refs.LoadAll(all));
    ASSERT_EQ(all.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(all[i].Software, QStringLiteral("Veltra 526E Software"));
    EXPECT_TRUE(refs.PersonHasTests(all[3], *p));
    EXPECT_FALSE(refs.PersonHasTests(all[5], *p));
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Groups"), 1);

    refs.PruneMissing(all);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3].Software, QStringLiteral("Other"));
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM TestReferences"), 4);
}

TEST_F(ControllerTest, RegisterOfTheOlderProgramLoads)
{
    WriteRegisterOfTheOlderProgram(RegisterPath());
    CQelBDataManager &m = Manager();
    ASSERT_EQ(m.Groups().size(), 1u);
    CQelGroup &g = m.Groups().front();
    EXPECT_EQ(g.Name, QStringLiteral("Jyväskylä Läänin"));
    ASSERT_EQ(g.PersonList.size(), 1u);
    CQelPerson &p = g.PersonList.front();
    EXPECT_EQ(p.LastName, QStringLiteral("Öberg"));
    EXPECT_EQ(p.AdditionalInfo, QStringLiteral("€"));
    EXPECT_EQ(p.Created, 39001.25);
    ASSERT_EQ(m.Tests<TestKind::Astrand>(&p).size(), 1u);
    EXPECT_EQ(m.Tests<TestKind::Astrand>(&p)[0].Data, (std::vector<TestParams::TestData>{{2, 150, 0, 0, 0}}));
    EXPECT_EQ(m.Tests<TestKind::Astrand>(&p)[0].WorkloadInfo, std::vector<int32_t>{600});

    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Text("SELECT Version FROM SoftwareVersion WHERE Software = 'Veltra 526E Software'"),
              QStringLiteral("1.0.6.1"));
    // The existing tables got their triggers on this connection.
    Reload();
    EXPECT_TRUE(m.Database()->IsUnchanged());
}

// Texts keep the bytes they were read in until they change: an edited text
// and the texts of a new record are stored as UTF-8, the others as they were.
TEST_F(ControllerTest, EditedAndNewTextsOfAnOlderRegisterAreStoredAsUtf8)
{
    WriteRegisterOfTheOlderProgram(RegisterPath());
    CQelBDataManager &m = Manager();
    CQelGroup &g = m.Groups().front();
    CQelPerson &p = g.PersonList.front();
    p.LastName = QStringLiteral("Öberg-Lind");
    ASSERT_TRUE(m.UpdatePerson(p));
    ASSERT_TRUE(m.UpdateGroup(g));
    TestRegister::AddPerson(m, g, QStringLiteral("Öberg"), QStringLiteral("Jyväskylä Läänin"));
    TestRegister::AddAstrand(m, p, [](CQelAstrand &t) { t.Supervisor = QStringLiteral("Öberg"); });

    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Rows("SELECT hex(LastName), hex(FirstName), hex(AdditionalInfo) FROM Persons ORDER BY ID"),
              QStringLiteral("C396626572672D4C696E64|457661|80\n"
                             "C39662657267|4A7976C3A4736B796CC3A4204CC3A4C3A46E696E|"));
    EXPECT_EQ(raw.Text("SELECT hex(Name) FROM Groups"), QStringLiteral("4A7976E4736B796CE4204CE4E46E696E"));
    EXPECT_EQ(raw.Text("SELECT hex(Supervisor) FROM Veltra653AstrandTests WHERE ID <> 5"),
              QStringLiteral("C39662657267"));
}

// Read at once for a comparison, the rows answer every lookup as the query
// of one row does: the last of equal MaxHR rows, none outside the table.
TEST_F(ControllerTest, HrFactorRowsReadAtOnceAnswerAsTheQuery)
{
    CQelBDataManager &m = Manager();
    RawRegister raw(RegisterPath());
    raw.Exec(QStringLiteral("UPDATE Veltra653HrFactor SET Factor = 0.5 WHERE MaxHR = 170"));
    raw.Exec(QStringLiteral("INSERT INTO Veltra653HrFactor VALUES (180, 7, 0.77)"));
    raw.Exec(QStringLiteral("INSERT INTO Veltra653HrFactor VALUES (250, 3, 1.5)"));
    const std::optional<HrFactorRows> rows = m.ReadHrFactors();
    ASSERT_TRUE(rows);
    for (int maxHr : {0, 140, 141, 170, 180, 195, 221, 222, 250, 300}) {
        int queriedHr = maxHr, queriedAge = 0, readHr = maxHr, readAge = 0;
        double queried = 0, read = 0;
        ASSERT_TRUE(m.LookupHrFactor(queriedHr, queriedAge, queried));
        ASSERT_TRUE(rows->Lookup(readHr, readAge, read));
        EXPECT_EQ(readHr, queriedHr) << maxHr;
        EXPECT_EQ(readAge, queriedAge) << maxHr;
        EXPECT_EQ(read, queried) << maxHr;
    }

    // An emptied table fails every lookup and is reported once.
    raw.Exec(QStringLiteral("DELETE FROM Veltra653HrFactor"));
    const std::optional<HrFactorRows> none = m.ReadHrFactors();
    ASSERT_TRUE(none);
    int maxHr = 190, age = 0;
    double factor = 0;
    EXPECT_FALSE(none->Lookup(maxHr, age, factor));
    EXPECT_FALSE(m.LookupHrFactor(maxHr, age, factor));
    EXPECT_EQ(ui.TakeMessages().size(), 1);
}
