#include "support/testregister.h"
#include "support/testenv.h"

#include "base/qeldate.h"
#include "maintenance/indexedtests.h"
#include "maintenance/registersync.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/syntheticregister.h"

#include <QFile>
#include <QSet>

#include <map>
#include <memory>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::unique_ptr<CQelBDataManager> OpenManager(const QString &path)
{
    return TestRegister::Create(path);
}

CQelGroup *AddGroup(CQelBDataManager &m, const QString &name, const QString &phone = QString())
{
    return &TestRegister::AddGroup(m, name, [&phone](CQelGroup &g) { g.ContactPhone = phone; });
}

// The persons of these tests, all called Kim, share a birthday.
void BornIn1980(CQelPerson &p)
{
    p.DateOfBirth = QelDate::Encode(1980, 1, 1);
}

// A recorded test of two samples at 600 kpm/min.
void AddAstrand(CQelBDataManager &m, CQelPerson *person, double created, const QString &supervisor,
                const QString &name = QStringLiteral("test"))
{
    TestRegister::AddAstrand(m, *person, [&](CQelAstrand &test) {
        test.Created = created;
        test.Name = name;
        test.Supervisor = supervisor;
        test.Workload = 600;
        test.Data = {{1, 100, 0, 0, 0}, {2, 101, 0, 0, 0}};
        test.WorkloadInfo = {600, 600};
    });
}

void AddTag(CQelBDataManager &m, double created, int seconds, const QString &info)
{
    TestTag tag;
    tag.TestCreated = created;
    tag.TableName = QStringLiteral("Veltra653AstrandTests");
    tag.Seconds = seconds;
    tag.Info = info;
    ASSERT_TRUE(m.AddTag(tag));
}

// The text columns of the records a transfer copies, by table.
const std::vector<std::pair<QString, QStringList>> &TextColumns()
{
    static const std::vector<std::pair<QString, QStringList>> columns{
        {"Groups", {"Name", "ContactLastName", "ContactFirstName", "ContactPhone", "ContactEmail", "AdditionalInfo"}},
        {"Persons",
         {"LastName", "FirstName", "StreetAddress", "PostCode", "Town", "Country", "Phone", "EMail", "Sex",
          "AdditionalInfo"}},
        {"Veltra653AstrandTests", {"Name", "Supervisor", "AdditionalInfo"}},
        {"Veltra653YMCATests", {"Name", "Supervisor", "AdditionalInfo"}},
        {"Veltra653ManualTests", {"Name", "Supervisor", "AdditionalInfo"}},
        {"Veltra653TestTags", {"TableName", "Info"}}};
    return columns;
}

// The stored bytes of every text of those records, row by row.
QString TextBytes(const QString &path)
{
    QStringList rows;
    for (const auto &[table, columns] : TextColumns()) {
        QStringList hex;
        for (const QString &column : columns)
            hex << QStringLiteral("hex(%1)").arg(column);
        const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(hex.join(", "), table);
        rows << table + QLatin1Char('\n') + RawRegister(path).Rows(sql);
    }
    return rows.join(QLatin1Char('\n'));
}

// A group, a person, a test of each kind and a tag, every text but the
// person's sex and the tag's table name with a letter beyond ASCII; in
// Windows-1252 as the older program stored them, or in UTF-8.
void WriteTexts(const QString &path, bool windows1252)
{
    {
        auto m = OpenManager(path);
        CQelGroup &g = TestRegister::AddGroup(*m, QStringLiteral("Jyväskylä"), [](CQelGroup &group) {
            group.ContactLastName = QStringLiteral("Mäkelä");
            group.ContactFirstName = QStringLiteral("Åsa");
            group.ContactPhone = QStringLiteral("±358");
            group.ContactEmail = QStringLiteral("åsa@example.fi");
            group.AdditionalInfo = QStringLiteral("Läänin");
        });
        const auto person = [](CQelPerson &p) {
            p.StreetAddress = QStringLiteral("Väylä 1");
            p.PostCode = QStringLiteral("FI-00ä");
            p.Town = QStringLiteral("Hämeenlinna");
            p.Country = QStringLiteral("Suomé");
            p.Phone = QStringLiteral("±1");
            p.EMail = QStringLiteral("ö@example.fi");
            p.AdditionalInfo = QStringLiteral("Größe");
        };
        CQelPerson &p = TestRegister::AddPerson(*m, g, QStringLiteral("Öberg"), QStringLiteral("Pirjö"), person);
        const auto texts = [](CQelBaseTest &t, const QString &kind) {
            t.Name = kind + QStringLiteral(" ä");
            t.Supervisor = QStringLiteral("Pirjo Mäkelä");
            t.AdditionalInfo = QStringLiteral("Åstrand ") + kind;
        };
        const double created = TestRegister::AddAstrand(*m, p, [&](CQelAstrand &t) { texts(t, "a"); }).Created;
        TestRegister::AddYMCA(*m, p, [&](CQelYMCA &t) { texts(t, "y"); });
        TestRegister::AddManual(*m, p, [&](CQelManual &t) { texts(t, "m"); });
        AddTag(*m, created, 30, QStringLiteral("två"));
    }
    if (!windows1252)
        return;
    // The texts are Latin-1, which Windows-1252 stores as the same bytes.
    RawRegister raw(path);
    for (const auto &[table, columns] : TextColumns()) {
        for (const QString &column : columns) {
            const QStringList rows =
                raw.Rows(QStringLiteral("SELECT ID, hex(%1) FROM %2").arg(column, table)).split(QLatin1Char('\n'));
            for (const QString &row : rows) {
                const QStringList values = row.split(QLatin1Char('|'));
                const QByteArray bytes = QString::fromUtf8(QByteArray::fromHex(values[1].toLatin1())).toLatin1();
                raw.Exec(QStringLiteral("UPDATE %1 SET %2 = CAST(X'%3' AS TEXT) WHERE ID = %4")
                             .arg(table, column, QString::fromLatin1(bytes.toHex()), values[0]));
            }
        }
    }
}

QSet<QString> Distinct(const QStringList &texts)
{
    return {texts.begin(), texts.end()};
}

// Each test with the names of its person and group, as this file links them.
QString TestsByOwner(const QString &path)
{
    return RawRegister(path).Rows("SELECT g.Name, g.ContactPhone, p.LastName, t.Supervisor, t.Created "
                           "FROM Veltra653AstrandTests t JOIN Persons p ON p.ID = t.PersonID "
                           "JOIN Groups g ON g.ID = p.GroupID "
                           "ORDER BY g.Name, g.ContactPhone, p.LastName, t.Supervisor, t.Created");
}

// The transfer as the straightforward algorithm does it, one look-up per
// record and no transaction: what the engine's results are compared with.
void PlainTransfer(CQelBDataManager &s, CQelBDataManager &d)
{
    std::vector<TestTag> tags;
    s.LoadAllTags(tags);
    for (TestTag &tag : tags) {
        if (!d.TagExists(tag))
            d.AddTag(tag);
    }
    for (CQelGroup &sourceGroup : s.Groups()) {
        CQelGroup group = sourceGroup;
        group.PersonList.clear();
        CQelGroup *g = nullptr;
        if (d.FindGroup(group)) {
            for (CQelGroup &dg : d.Groups())
                g = dg.ID == group.ID ? &dg : g;
        } else {
            g = d.AddGroup(group);
        }
        for (CQelPerson &sourcePerson : sourceGroup.PersonList) {
            CQelPerson person = sourcePerson;
            person.Group = g;
            CQelPerson *p = nullptr;
            if (d.FindPerson(person)) {
                for (CQelPerson &dp : g->PersonList)
                    p = dp.ID == person.ID ? &dp : p;
            } else {
                p = d.AddPerson(person);
            }
            for (CQelAstrand test : s.Tests<TestKind::Astrand>(&sourcePerson)) {
                test.Person = p;
                if (!d.TestExists(test))
                    d.AddTest(test, SampleOrder::Stored);
            }
            for (CQelYMCA test : s.Tests<TestKind::YMCA>(&sourcePerson)) {
                test.Person = p;
                if (!d.TestExists(test))
                    d.AddTest(test, SampleOrder::Stored);
            }
            for (CQelManual test : s.Tests<TestKind::Manual>(&sourcePerson)) {
                test.Person = p;
                if (!d.TestExists(test))
                    d.AddTest(test, SampleOrder::Stored);
            }
        }
    }
}

class RegisterSyncTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        currentPath = TempPath(QStringLiteral("qel.s3db"));
        targetPath = TempPath(QStringLiteral("laptop.s3db"));
        current = OpenManager(currentPath);
    }

    // Reopens the current register and opens the target for a transfer.
    void Start()
    {
        current = OpenManager(currentPath);
        sync = std::make_unique<CRegisterSync>(*current);
        sync->SetProgressCallback([this](const QString &text) { progress << text; });
        ASSERT_TRUE(sync->OpenTarget(targetPath));
    }

    QString currentPath;
    QString targetPath;
    std::unique_ptr<CQelBDataManager> current;
    std::unique_ptr<CRegisterSync> sync;
    QStringList progress;
};

TEST_F(RegisterSyncTest, AnExactCopyAddsNothing)
{
    ASSERT_TRUE(GenerateRegister(*current, 2, 3, 2, 20, 7));
    AddTag(*current, 40000.5, 12, QStringLiteral("peak"));
    current.reset();
    ASSERT_TRUE(QFile::copy(currentPath, targetPath));
    Start();
    const QString before = RawRegister(currentPath).Dump();

    ASSERT_TRUE(sync->Import());
    const CRegisterSync::Summary &added = sync->AddedToCurrent();
    EXPECT_EQ(added.groups + added.persons + added.tests.Total() + added.tags, 0);
    EXPECT_EQ(RawRegister(currentPath).Dump(), before);
    EXPECT_EQ(progress.first(), QStringLiteral("Protocols"));
    EXPECT_TRUE(progress.contains(QStringLiteral("Groups 2/2, Persons 3/3")));
    EXPECT_TRUE(ui.Messages().isEmpty());
}

// A register written by the older Windows program holds its texts in its
// code page; an exact copy of it, or a copy where the program has since
// written the same texts in UTF-8, adds nothing either way.
TEST_F(RegisterSyncTest, AnExactCopyWithWindows1252TextsAddsNothingEitherWay)
{
    const double created = QelDate::Encode(2009, 6, 1, 9, 0, 0);
    CQelPerson *p = &TestRegister::AddPerson(*current, *AddGroup(*current, "Runners"), "Berg", "Kim", BornIn1980);
    AddAstrand(*current, p, created, "Pirjo");
    AddTag(*current, created, 30, QStringLiteral("tv"));
    current.reset();
    // "Pirjo Mäkelä", "två" and "Åstrand" in Windows-1252, as the older program stored them.
    RawRegister(currentPath).Exec("UPDATE Veltra653AstrandTests SET Supervisor = CAST(X'5069726A6F204DE46B656CE4' AS TEXT),"
                           " AdditionalInfo = CAST(X'C57374726E64' AS TEXT)");
    RawRegister(currentPath).Exec("UPDATE Veltra653TestTags SET Info = CAST(X'7476E5' AS TEXT)");
    RawRegister(currentPath).Exec("UPDATE Persons SET LastName = CAST(X'4DE46B656CE4' AS TEXT)");
    for (const bool targetInUtf8 : {false, true}) {
        QFile::remove(targetPath);
        ASSERT_TRUE(QFile::copy(currentPath, targetPath));
        if (targetInUtf8) {
            RawRegister(targetPath).Exec("UPDATE Veltra653AstrandTests SET Supervisor = 'Pirjo Mäkelä', AdditionalInfo = 'Åstrnd'");
            RawRegister(targetPath).Exec("UPDATE Veltra653TestTags SET Info = 'två'");
            RawRegister(targetPath).Exec("UPDATE Persons SET LastName = 'Mäkelä'");
        }
        Start();
        const QString currentBefore = RawRegister(currentPath).Dump(), targetBefore = RawRegister(targetPath).Dump();
        ASSERT_TRUE(sync->Synchronize());
        for (const CRegisterSync::Summary *added : {&sync->AddedToCurrent(), &sync->AddedToTarget()})
            EXPECT_EQ(added->groups + added->persons + added->tests.Total() + added->tags, 0) << targetInUtf8;
        EXPECT_EQ(RawRegister(currentPath).Dump(), currentBefore);
        EXPECT_EQ(RawRegister(targetPath).Dump(), targetBefore);
        sync.reset();
    }
}

// The records a transfer adds keep their texts' bytes, in either encoding
// and in each direction: the file that takes them holds what the other does.
TEST_F(RegisterSyncTest, TransferredRecordsKeepTheBytesOfTheirTexts)
{
    struct Case
    {
        const char *name;
        bool (CRegisterSync::*run)();
        bool fromTarget;
    };
    const Case cases[] = {{"import", &CRegisterSync::Import, true},
                          {"export", &CRegisterSync::Export, false},
                          {"synchronize, import half", &CRegisterSync::Synchronize, true},
                          {"synchronize, export half", &CRegisterSync::Synchronize, false}};
    for (const bool windows1252 : {true, false}) {
        for (const Case &c : cases) {
            sync.reset();
            current.reset();
            QFile::remove(currentPath);
            QFile::remove(targetPath);
            const QString source = c.fromTarget ? targetPath : currentPath;
            const QString destination = c.fromTarget ? currentPath : targetPath;
            WriteTexts(source, windows1252);
            // "Öberg": the fixture holds the encoding it stands for.
            ASSERT_EQ(RawRegister(source).Text("SELECT hex(LastName) FROM Persons"),
                      windows1252 ? "D662657267" : "C39662657267");
            Start();

            ASSERT_TRUE((sync.get()->*c.run)()) << c.name;
            EXPECT_EQ(TextBytes(destination), TextBytes(source)) << c.name << ", windows1252 " << windows1252;
        }
    }
}

TEST_F(RegisterSyncTest, MatchesGroupsPersonsTestsAndTagsByContent)
{
    const double t1 = QelDate::Encode(2024, 3, 1, 10, 0, 0), t2 = QelDate::Encode(2024, 3, 2, 10, 0, 0);
    CQelPerson *p =
        &TestRegister::AddPerson(*current, *AddGroup(*current, "Runners", "111"), "Berg", "Kim", BornIn1980);
    AddAstrand(*current, p, t1, "Holm");
    AddAstrand(*current, p, t2, "Holm");
    AddTag(*current, t1, 5, "peak");

    auto target = OpenManager(targetPath);
    // Same group but for its phone: a second group with a copy of the person.
    CQelPerson *other =
        &TestRegister::AddPerson(*target, *AddGroup(*target, "Runners", "222"), "Berg", "Kim", BornIn1980);
    AddAstrand(*target, other, t1, "Holm");
    // The same person and group: a renamed test is the same test, one with
    // another supervisor is not.
    CQelPerson *same =
        &TestRegister::AddPerson(*target, *AddGroup(*target, "Runners", "111"), "Berg", "Kim", BornIn1980);
    AddAstrand(*target, same, t1, "Holm", "renamed");
    AddAstrand(*target, same, t2, "Lind");
    AddTag(*target, t1, 5, "peak");  // the same tag under another ID
    AddTag(*target, t1, 6, "peak");  // another second
    target.reset();
    Start();

    ASSERT_TRUE(sync->Import());
    const CRegisterSync::Summary &added = sync->AddedToCurrent();
    EXPECT_EQ(added.groups, 1);
    EXPECT_EQ(added.persons, 1);
    EXPECT_EQ(added.tests.Of(TestKind::Astrand), 2);
    EXPECT_EQ(added.tags, 1);
    EXPECT_EQ(TestsByOwner(currentPath), QStringLiteral("Runners|111|Berg|Holm|45352.4166666667\n"
                                                        "Runners|111|Berg|Holm|45353.4166666667\n"
                                                        "Runners|111|Berg|Lind|45353.4166666667\n"
                                                        "Runners|222|Berg|Holm|45352.4166666667"));
    EXPECT_EQ(RawRegister(currentPath).Rows("SELECT ContactPhone, COUNT(*) FROM Groups g JOIN Persons p "
                                     "ON p.GroupID = g.ID GROUP BY g.ID ORDER BY g.ID"),
              QStringLiteral("111|1\n222|1"));
    EXPECT_EQ(RawRegister(currentPath).Rows("SELECT Seconds, Info FROM Veltra653TestTags ORDER BY ID"),
              QStringLiteral("5|peak\n6|peak"));
}

TEST_F(RegisterSyncTest, ANewTargetFileBecomesAnEmptyRegisterAndTakesTheExport)
{
    ASSERT_TRUE(GenerateRegister(*current, 2, 2, 3, 10, 3));
    Start();
    ASSERT_NE(sync->Target(), nullptr);
    EXPECT_TRUE(QFile::exists(targetPath));
    EXPECT_TRUE(sync->Target()->Groups().empty());
    EXPECT_EQ(RawRegister(targetPath).Rows("SELECT COUNT(*) FROM TestReferences"), QStringLiteral("3"));
    EXPECT_EQ(RawRegister(targetPath).Rows("SELECT COUNT(*) FROM Veltra653HrFactor"), QStringLiteral("81"));

    ASSERT_TRUE(sync->Export());
    EXPECT_EQ(sync->AddedToTarget().groups, 2);
    EXPECT_EQ(sync->AddedToTarget().persons, 4);
    EXPECT_EQ(TestsByOwner(targetPath), TestsByOwner(currentPath));
    for (const char *table : {"Veltra653AstrandTests", "Veltra653YMCATests", "Veltra653ManualTests"}) {
        const QString columns = QStringLiteral("Created, Name, Supervisor, AdditionalInfo, PersonWeight, "
                                               "MaxHeartRate, BorgOn, hex(Data), hex(BorgScale)");
        const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY Created, Name").arg(columns, table);
        EXPECT_EQ(RawRegister(targetPath).Rows(sql), RawRegister(currentPath).Rows(sql)) << table;
    }
}

TEST_F(RegisterSyncTest, AMissingFolderKeepsThePreviousTarget)
{
    Start();
    CQelBDataManager *previous = sync->Target();
    const QString path = TempPath(QStringLiteral("nowhere/other.s3db"));
    EXPECT_FALSE(sync->OpenTarget(path));
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(ui.Messages()[0].text,
              QStringLiteral("Cannot load database '%1'. Directory doesn't exist!").arg(path));
    EXPECT_EQ(sync->Target(), previous);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(RegisterSyncTest, SynchronizeKeepsEachFilesTestsOnItsOwnPersonRows)
{
    const double t1 = QelDate::Encode(2024, 1, 1, 9, 0, 0);
    CQelGroup *g = AddGroup(*current, "Office");
    AddAstrand(*current, &TestRegister::AddPerson(*current, *g, "Aho", "Kim", BornIn1980), t1, "of Aho");
    AddAstrand(*current, &TestRegister::AddPerson(*current, *g, "Berg", "Kim", BornIn1980), t1, "of Berg here");
    auto target = OpenManager(targetPath);
    CQelGroup *tg = AddGroup(*target, "Office");
    AddAstrand(*target, &TestRegister::AddPerson(*target, *tg, "Berg", "Kim", BornIn1980), t1,
               "of Berg there"); // ID 1 there, 2 here
    AddAstrand(*target, &TestRegister::AddPerson(*target, *tg, "Cole", "Kim", BornIn1980), t1, "of Cole");
    target.reset();
    Start();

    ASSERT_TRUE(sync->Synchronize());
    const QString expected = QStringLiteral("Office||Aho|of Aho|45292.375\nOffice||Berg|of Berg here|45292.375\n"
                                            "Office||Berg|of Berg there|45292.375\nOffice||Cole|of Cole|45292.375");
    EXPECT_EQ(TestsByOwner(currentPath), expected);
    EXPECT_EQ(TestsByOwner(targetPath), expected);
    EXPECT_EQ(sync->AddedToCurrent().persons, 1);
    EXPECT_EQ(sync->AddedToTarget().persons, 1);
    EXPECT_EQ(sync->AddedToTarget().tests.Of(TestKind::Astrand), 2);
}

TEST_F(RegisterSyncTest, ATargetWithAnotherTableLayoutIsReadFromTheFile)
{
    auto target = OpenManager(targetPath);
    ASSERT_TRUE(GenerateRegister(*target, 1, 2, 3, 10, 9));
    target.reset();
    // A later column that this program does not know.
    RawRegister(targetPath).Exec("ALTER TABLE Veltra653YMCATests ADD COLUMN Extra integer");
    Start();

    ASSERT_TRUE(sync->Import());
    EXPECT_EQ(TestsByOwner(currentPath), TestsByOwner(targetPath));
    EXPECT_EQ(RawRegister(currentPath).Rows("SELECT COUNT(*) FROM Veltra653YMCATests"),
              RawRegister(targetPath).Rows("SELECT COUNT(*) FROM Veltra653YMCATests"));
    EXPECT_GT(sync->AddedToCurrent().tests.Of(TestKind::YMCA), 0);
}

TEST_F(RegisterSyncTest, ATestTableThatCannotBeIndexedIsReadThroughTheControllers)
{
    auto target = OpenManager(targetPath);
    ASSERT_TRUE(GenerateRegister(*target, 1, 2, 3, 10, 9));
    target.reset();
    // A manual table without the columns the controllers query by.
    RawRegister(targetPath).Exec("DROP TABLE Veltra653ManualTests");
    RawRegister(targetPath).Exec("CREATE TABLE Veltra653ManualTests (ID integer primary key not null)");
    Start();

    ASSERT_TRUE(sync->Import());
    // The controller's message for its failing query.
    EXPECT_EQ(Distinct(ui.MessageTexts()), QSet<QString>{QStringLiteral("no such column: PersonID")});
    EXPECT_EQ(sync->AddedToCurrent().tests.Of(TestKind::Manual), 0);
    EXPECT_EQ(TestsByOwner(currentPath), TestsByOwner(targetPath));
    EXPECT_EQ(RawRegister(currentPath).Rows("SELECT COUNT(*) FROM Veltra653YMCATests"),
              RawRegister(targetPath).Rows("SELECT COUNT(*) FROM Veltra653YMCATests"));
}

// A table that cannot take the records fails the whole transfer: the
// register is not left with the groups and persons but without their tests.
TEST_F(RegisterSyncTest, ADestinationTestTableThatCannotTakeTheTestsFailsTheTransfer)
{
    auto target = OpenManager(targetPath);
    ASSERT_TRUE(GenerateRegister(*target, 1, 2, 3, 10, 9));
    target.reset();
    current.reset();
    // The current register's manual table lacks the columns tests are matched by.
    RawRegister(currentPath).Exec("DROP TABLE Veltra653ManualTests");
    RawRegister(currentPath).Exec("CREATE TABLE Veltra653ManualTests (ID integer primary key not null)");
    Start();
    ui.TakeMessages();
    const QString before = RawRegister(currentPath).Dump();

    EXPECT_FALSE(sync->Import());
    EXPECT_TRUE(sync->Error().contains(QStringLiteral("The register '%1' could not be written").arg(currentPath)))
        << sync->Error().toStdString();
    ui.TakeMessages(); // the controllers' messages for the failing statements
    EXPECT_EQ(sync->AddedToCurrent().persons, 0);
    EXPECT_EQ(RawRegister(currentPath).Dump().toStdString(), before.toStdString());
}

TEST_F(RegisterSyncTest, TheTestIndexOnlyReadsItsFile)
{
    current.reset();
    CIndexedTests index;
    const QString odd = TempPath(QStringLiteral("a #1 %20 ?.s3db"));
    ASSERT_TRUE(QFile::copy(currentPath, odd));
    EXPECT_TRUE(index.Build(odd)); // a name with URI characters is found as it stands
    const QString missing = TempPath(QStringLiteral("missing.s3db"));
    EXPECT_FALSE(index.Build(missing));
    EXPECT_FALSE(QFile::exists(missing));
}

// The index gives each person's tests as the file's controllers load them,
// names in order and equal names in the order of their rows, whether it
// reads through the file's own PersonID index or builds one.
TEST_F(RegisterSyncTest, TheTestIndexGivesEachPersonsTestsInTheOrderOfTheFile)
{
    CQelGroup *group = AddGroup(*current, "Runners");
    CQelPerson *aho = &TestRegister::AddPerson(*current, *group, "Aho", "Kim", BornIn1980);
    CQelPerson *berg = &TestRegister::AddPerson(*current, *group, "Berg", "Kim", BornIn1980);
    const char *const names[] = {"b", "a", "b", "c", "a", "b"};
    for (int i = 0; i < 6; ++i)
        AddAstrand(*current, i % 3 == 2 ? aho : berg, 45000 + i, QStringLiteral("s%1").arg(i), names[i]);
    current.reset();
    const auto listed = [](const std::vector<CQelAstrand> &tests) {
        QStringList texts;
        for (const CQelAstrand &test : tests)
            texts << test.Name + QLatin1Char(':') + test.Supervisor;
        return texts.join(QLatin1Char(' ')).toStdString();
    };
    const std::map<QString, std::string> expected{{"Aho", "b:s2 b:s5"}, {"Berg", "a:s1 a:s4 b:s0 c:s3"}};
    for (const bool fileIndex : {true, false}) {
        if (!fileIndex)
            RawRegister(currentPath).Exec("DROP INDEX AstrandTestsByPerson");
        // Opened only to be read, so that the index is not made again.
        auto file = std::make_unique<SqliteConnection>(QStringLiteral("file"));
        ASSERT_TRUE(file->OpenForReading(currentPath));
        CQelBDataManager plain;
        plain.SetDatabase(std::move(file));
        CIndexedTests index;
        ASSERT_TRUE(index.Build(currentPath));
        ASSERT_EQ(plain.Groups().size(), 1u);
        for (CQelPerson &person : plain.Groups().front().PersonList) {
            EXPECT_EQ(listed(index.Astrand(&person)), expected.at(person.LastName)) << fileIndex;
            EXPECT_EQ(listed(plain.Tests<TestKind::Astrand>(&person)), expected.at(person.LastName)) << fileIndex;
        }
    }
}

TEST_F(RegisterSyncTest, GivesTheSameRowsAsThePlainAlgorithm)
{
    // Two registers that share part of their content: a copy that then went
    // its own way.
    ASSERT_TRUE(GenerateRegister(*current, 3, 4, 3, 15, 11));
    current.reset();
    ASSERT_TRUE(QFile::copy(currentPath, targetPath));
    auto target = OpenManager(targetPath);
    ASSERT_TRUE(GenerateRegister(*target, 2, 3, 2, 15, 12));
    target.reset();
    RawRegister(currentPath).Exec("DELETE FROM Veltra653YMCATests WHERE ID % 3 = 0");
    RawRegister(currentPath).Exec("UPDATE Persons SET Town = 'Moved' WHERE ID = 2");
    const QString plainCurrent = TempPath(QStringLiteral("plain.s3db"));
    const QString plainTarget = TempPath(QStringLiteral("plain-laptop.s3db"));
    ASSERT_TRUE(QFile::copy(currentPath, plainCurrent));
    ASSERT_TRUE(QFile::copy(targetPath, plainTarget));

    Start();
    ASSERT_TRUE(sync->Synchronize());
    sync.reset();
    current.reset();
    {
        auto c = OpenManager(plainCurrent), t = OpenManager(plainTarget);
        PlainTransfer(*t, *c);
        c->Reload();
        t->Reload();
        PlainTransfer(*c, *t);
    }
    // Rows added now carry the time of their insert.
    for (const QString &path : {currentPath, targetPath, plainCurrent, plainTarget})
        RawRegister(path).Exec("UPDATE Groups SET Created = 0");
    for (const QString &path : {currentPath, targetPath, plainCurrent, plainTarget})
        RawRegister(path).Exec("UPDATE Persons SET Created = 0");
    EXPECT_EQ(RawRegister(currentPath).Dump().toStdString(), RawRegister(plainCurrent).Dump().toStdString());
    EXPECT_EQ(RawRegister(targetPath).Dump().toStdString(), RawRegister(plainTarget).Dump().toStdString());
}

TEST_F(RegisterSyncTest, ATransactionThatSQLiteRollsBackStoresNothingAfterwards)
{
    auto target = OpenManager(targetPath);
    ASSERT_TRUE(GenerateRegister(*target, 2, 2, 2, 10, 4));
    target.reset();
    current.reset();
    // The current register gives up its whole transaction at the first test.
    RawRegister(currentPath).Exec("CREATE TRIGGER Refuse BEFORE INSERT ON Veltra653AstrandTests "
                           "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END");
    Start();
    const QString before = RawRegister(currentPath).Dump();

    EXPECT_FALSE(sync->Import());
    EXPECT_EQ(sync->Error(), QStringLiteral("The changes could not be stored; the register is as it was. The register '%1' "
                                            "could not be written: refused")
                                 .arg(currentPath));
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("refused")});
    EXPECT_EQ(RawRegister(currentPath).Dump().toStdString(), before.toStdString());
    EXPECT_TRUE(current->Groups().empty());
}

TEST_F(RegisterSyncTest, AKilledTransferLeavesTheDestinationAsItWas)
{
    ASSERT_TRUE(GenerateRegister(*current, 5, 10, 3, 60, 5));
    current.reset();
    {
        auto target = OpenManager(targetPath);
        AddAstrand(*target, &TestRegister::AddPerson(*target, *AddGroup(*target, "Kept"), "Berg", "Kim", BornIn1980),
                   45000.25, "Holm");
        target->Reload();
    }
    const QString before = RawRegister(targetPath).Dump();

    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        auto manager = OpenManager(currentPath);
        CRegisterSync sync(*manager);
        sync.OpenTarget(targetPath);
        // After the twenty-first report the transfer stands still until it
        // is killed, however long the parent takes to get there.
        int reported = 0;
        sync.SetProgressCallback([&](const QString &) {
            (void)!write(report[1], "p", 1);
            if (++reported == 21)
                for (;;)
                    pause();
        });
        sync.Export();
        _exit(0);
    }
    close(report[1]);
    // Kill it once twenty persons have been copied into the open transaction.
    int reports = 0;
    char c;
    while (reports < 21 && read(report[0], &c, 1) == 1)
        ++reports;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_EQ(reports, 21);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the transfer ended before it was killed";

    EXPECT_EQ(RawRegister(targetPath).IntegrityCheck(), QStringLiteral("ok"));
    EXPECT_EQ(RawRegister(targetPath).Dump().toStdString(), before.toStdString());
}

} // namespace
