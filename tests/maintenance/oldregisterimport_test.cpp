#include "support/oldregisterwriter.h"
#include "support/testregister.h"
#include "support/testenv.h"

#include "base/qeldate.h"
#include "maintenance/oldregisterimport.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/registernames.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <memory>

namespace {

using Row = OldRegisterWriter::Row;
using TestParams::TestData;

const double Created1 = QelDate::Encode(2004, 5, 17, 10, 30, 15);
const double Created2 = QelDate::Encode(2004, 6, 1, 9, 0, 5);
const double Created3 = QelDate::Encode(2005, 1, 2, 8, 15, 0);

// Records with Time 1..count, heart rate 100 + Time, power 10 × Time, then
// the terminating record when asked.
std::vector<std::vector<int32_t>> Records(int count, bool terminated)
{
    std::vector<std::vector<int32_t>> records;
    for (int t = 1; t <= count; ++t)
        records.push_back({t, 100 + t, 10 * t, 7, 60});
    if (terminated)
        records.push_back({0, 0, 0, 0, 0});
    return records;
}

std::vector<int32_t> Times(const std::vector<TestData> &data)
{
    std::vector<int32_t> times;
    for (const TestData &sample : data)
        times.push_back(sample.Time);
    return times;
}

// An old register with two groups, three persons, tests of all three kinds
// for one of them, and tags.
void FillOldRegister(OldRegisterWriter &old)
{
    old.Add("GROUPS", {{"ID", QString("1")},
                       {"Name", QString::fromUtf8("Läufer")},
                       {"ContactFirstName", QString::fromUtf8("Åsa")},
                       {"ContactLastName", QString::fromUtf8("Öberg")},
                       {"ContactPhone", QString("555-1")},
                       {"AdditionalInfo", QByteArray("Beitrag 5 \x80")}, // the euro sign of the code page
                       {"ContactEmail", QString("asa@example.org")},
                       {"Created", QelDate::Encode(2003, 2, 1)}});
    old.Add("GROUPS", {{"ID", QString("2")}, {"Name", QString("Walkers")}});
    old.Add("PERSONS", {{"ID", QString("11")},
                        {"GroupID", 1.0},
                        {"FirstName", QString::fromUtf8("Jürgen")},
                        {"LastName", QByteArray("M\xfcller")},
                        {"StreetAddress", QString("Hauptstr. 1")},
                        {"PostCode", QString("10115")},
                        {"Town", QString("Berlin")},
                        {"Country", QString("Germany")},
                        {"Phone", QString("030-1")},
                        {"Email", QString("jm@example.org")},
                        {"Sex", QString("M")},
                        {"DateOfBirth", QelDate::Encode(1970, 3, 15)},
                        {"Weight", 71500.7},
                        {"Height", 182.0},
                        {"AdditionalInfo", QString("knee")},
                        {"Created", QelDate::Encode(2003, 2, 2)}});
    old.Add("PERSONS", {{"ID", QString("12")}, {"GroupID", 1.0}, {"FirstName", QString("Eva")},
                        {"LastName", QString("Berg")}, {"Weight", 60000.0}, {"Height", 170.0}});
    old.Add("PERSONS", {{"ID", QString("21")}, {"GroupID", 2.0}, {"FirstName", QString("Tom")},
                        {"LastName", QString("Lind")}, {"Weight", 80000.0}, {"Height", 190.0}});

    // Six records ended by Time 0, more workloads than samples, Borg off.
    old.Add("Astra417", {{"ID", 11.0},
                         {"Created", Created1},
                         {"Supervisor", QString::fromUtf8("Dr. Ähnlich")},
                         {"AdditionalInfo", QString("first")},
                         {"PersonWeight", 71.6},
                         {"MaxHeartRate", 190.0},
                         {"WorkLoad", 750.0},
                         {"Rate", 140.0},
                         {"Misc", 3.0},
                         {"DataFile", OldRegisterWriter::Samples(Records(5, true))},
                         {"WorkloadInfo", OldRegisterWriter::Ints({600, 600, 750, 750, 900, 900, 900})},
                         {"BorgScale", OldRegisterWriter::Borg(0, {})}});
    // 121 samples and the end record: two full minutes of Borg ratings.
    old.Add("Astra417", {{"ID", 11.0},
                         {"Created", Created2},
                         {"DataFile", OldRegisterWriter::Samples(Records(121, true))},
                         {"BorgScale", OldRegisterWriter::Borg(1, {11, 12, 13})}});
    // Two records: no sample is stored.
    old.Add("YMCA417", {{"ID", 11.0},
                        {"Created", Created1},
                        {"Misc", 4.0},
                        {"Passed3", 1.0},
                        {"WorkLoad2", 450.0},
                        {"WorkLoad3", 600.0},
                        {"Rate1", 110.0},
                        {"Rate2", 125.0},
                        {"Rate3", 140.0},
                        {"DataFile", OldRegisterWriter::Samples(Records(1, true))},
                        {"BorgScale", OldRegisterWriter::Borg(1, {9})}});
    // 120 records without an end record: the YMCA minutes count all of them.
    old.Add("YMCA417", {{"ID", 11.0},
                        {"Created", Created2},
                        {"DataFile", OldRegisterWriter::Samples(Records(120, false))},
                        {"BorgScale", OldRegisterWriter::Borg(1, {15, 16, 17})}});
    old.Add("Man417", {{"ID", 11.0},
                       {"Created", Created3},
                       {"Misc", 7.0},
                       {"Distance", 5000.0},
                       {"Kcal", 120.0},
                       {"Mode", 2.0},
                       {"DataFile", OldRegisterWriter::Samples(Records(5, true))},
                       {"WorkloadInfo", OldRegisterWriter::Ints({100, 110, 120})},
                       {"BorgScale", OldRegisterWriter::Borg(1, {13})}});
    old.Add("Tags417", {{"ID", 1.0}, {"TestCreated", Created3}, {"Table", QString("Man417")},
                        {"Seconds", 30.0}, {"Info", QString("Peak")}});
    old.Add("Tags417", {{"ID", 2.0}, {"TestCreated", Created1}, {"Table", QString("Astra417")},
                        {"Seconds", 5.0}, {"Info", QString::fromUtf8("Schwindel ä")}});
    old.Add("Tags417", {{"ID", 3.0}, {"TestCreated", Created1}, {"Table", QString("Other")},
                        {"Seconds", 1.0}, {"Info", QString("x")}});
}

// Makes the table's header claim one record more than its blocks hold.
void ClaimOneRecordMore(QFile &file)
{
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(6);
    const quint32 records = qFromLittleEndian<quint32>(file.read(4).constData());
    char bytes[4];
    qToLittleEndian(records + 1, bytes);
    file.seek(6);
    file.write(bytes, 4);
    file.close();
}

QByteArray FolderDigest(const QString &folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            hash.addData(name.toUtf8() + file.readAll());
    }
    return hash.result();
}

class OldRegisterImportTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        folder = TempPath(QStringLiteral("QelDB20"));
        registerPath = TempPath(QStringLiteral("qel.s3db"));
        Reopen();
    }

    void Reopen()
    {
        manager.reset();
        manager = TestRegister::Create(registerPath);
        // A second load installs the change counter, as every start after
        // the first does, so that a reload by the import changes nothing.
        manager->Reload();
    }

    bool Import(bool tests = true)
    {
        COldRegisterImport import(*manager);
        import.SetLabelCallback([this](const QString &text) { labels << text; });
        import.SetBarCallback([this](int position, int maximum) {
            labels << QStringLiteral("%1/%2").arg(position).arg(maximum);
        });
        const bool imported = import.ImportOld(folder + QLatin1Char('/'), tests);
        added = import.Added();
        present = import.AlreadyPresent();
        error = import.Error();
        skipped = import.SkippedTables();
        return imported;
    }

    CQelPerson *Person(const QString &lastName)
    {
        for (CQelGroup &group : manager->Groups()) {
            for (CQelPerson &person : group.PersonList) {
                if (person.LastName == lastName)
                    return &person;
            }
        }
        return nullptr;
    }

    QString Count(const char *table)
    {
        return RawRegister(registerPath).Rows(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    }

    OldRegisterWriter old;
    QString folder;
    QString registerPath;
    std::unique_ptr<CQelBDataManager> manager;
    COldRegisterImport::Summary added;
    COldRegisterImport::Summary present;
    QString error;
    QStringList skipped;
    QStringList labels;
};

TEST(OldRegisterBlobs, SamplesFollowTheOldRecordOrder)
{
    struct Case
    {
        const char *what;
        QByteArray blob;
        int count;
        std::vector<int32_t> times; // before the insert's own reversal
    } cases[] = {
        {"six records ended by Time 0", OldRegisterWriter::Samples(Records(5, true)), 6, {0, 5, 4, 3, 2}},
        {"two records", OldRegisterWriter::Samples(Records(1, true)), 2, {0}},
        {"no end record", OldRegisterWriter::Samples(Records(3, false)), 3, {3, 2}},
        {"records after the end are ignored",
         OldRegisterWriter::Samples({{1}, {2}, {0}, {4}, {5}}), 3, {0, 2}},
        {"a trailing partial record is ignored", OldRegisterWriter::Samples(Records(2, false)) + "abc", 2, {2}},
        {"empty", QByteArray(), 0, {}},
    };
    for (const Case &c : cases) {
        int count = -1;
        EXPECT_EQ(Times(COldRegisterImport::OldSamples(c.blob, count)), c.times) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
    }
}

TEST(OldRegisterBlobs, BorgScaleReadsItsFlagAndRatings)
{
    struct Case
    {
        const char *what;
        QByteArray blob;
        int ratings;
        SampleOrder order;
        bool borgOn;
        std::vector<int32_t> scale;
    } cases[] = {
        {"flag 0", OldRegisterWriter::Borg(0, {11, 12}), 2, SampleOrder::Stored, false, {}},
        {"flag 1 in order", OldRegisterWriter::Borg(1, {11, 12, 13}), 2, SampleOrder::Stored, true, {11, 12}},
        {"flag 1 reversed without the first", OldRegisterWriter::Borg(1, {11, 12, 13, 14}), 3,
         SampleOrder::Recorded, true, {13, 12}},
        {"a blob that ends early gives what it holds", OldRegisterWriter::Borg(1, {11}) + "\x01", 3,
         SampleOrder::Stored, true, {11}},
        {"other non-zero flags switch Borg on without ratings", OldRegisterWriter::Borg(2, {11}), 1,
         SampleOrder::Stored, true, {}},
        {"empty blob", QByteArray(), 2, SampleOrder::Stored, false, {}},
    };
    for (const Case &c : cases) {
        bool borgOn = !c.borgOn;
        EXPECT_EQ(COldRegisterImport::OldBorgScale(c.blob, c.ratings, c.order, borgOn), c.scale) << c.what;
        EXPECT_EQ(borgOn, c.borgOn) << c.what;
    }
}

TEST_F(OldRegisterImportTest, ImportsGroupsPersonsTestsAndTags)
{
    FillOldRegister(old);
    ASSERT_TRUE(old.Write(folder));
    ASSERT_TRUE(Import());
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.MessageTexts().join('\n').toStdString();
    EXPECT_EQ(added.groups, 2);
    EXPECT_EQ(added.persons, 3);
    EXPECT_EQ(added.tests.Of(TestKind::Astrand), 2);
    EXPECT_EQ(added.tests.Of(TestKind::YMCA), 2);
    EXPECT_EQ(added.tests.Of(TestKind::Manual), 1);
    EXPECT_EQ(added.tags, 3);
    // The bar shows each group's position as its persons are stored, then
    // the running count of persons whose tests are read.
    EXPECT_EQ(labels, QStringList({"Groups", "Persons", "0/2", "Persons", "1/2", "Tests", "1/3", "2/3", "3/3"}));

    manager->Reload();
    CQelPerson *person = Person(QString::fromUtf8("Müller"));
    ASSERT_NE(person, nullptr);
    const CQelGroup &group = *person->Group;
    EXPECT_EQ(group.Name, QString::fromUtf8("Läufer"));
    EXPECT_EQ(group.ContactFirstName, QString::fromUtf8("Åsa"));
    EXPECT_EQ(group.ContactLastName, QString::fromUtf8("Öberg"));
    EXPECT_EQ(group.AdditionalInfo, QString::fromUtf8("Beitrag 5 €"));
    EXPECT_EQ(group.ContactEmail, QStringLiteral("asa@example.org"));
    EXPECT_EQ(group.PersonList.size(), 2u);
    EXPECT_EQ(person->FirstName, QString::fromUtf8("Jürgen"));
    EXPECT_EQ(person->EMail, QStringLiteral("jm@example.org"));
    EXPECT_EQ(person->DateOfBirth, QelDate::Encode(1970, 3, 15));
    EXPECT_EQ(person->Weight, 71500);
    EXPECT_EQ(person->Height, 182);
    EXPECT_EQ(person->Sex, QStringLiteral("M"));

    const std::vector<CQelAstrand> &astrand = manager->Tests<TestKind::Astrand>(person);
    ASSERT_EQ(astrand.size(), 2u);
    const CQelAstrand &a1 = astrand[0]; // by name: "17.5.2004 ..." sorts after "1.6.2004 ..."
    const CQelAstrand &a2 = astrand[1];
    EXPECT_EQ(a2.Name, QStringLiteral("17.5.2004 10:30:15"));
    EXPECT_EQ(a2.Created, Created1);
    EXPECT_EQ(a2.Supervisor, QString::fromUtf8("Dr. Ähnlich"));
    EXPECT_EQ(a2.PersonWeight, 71);
    EXPECT_EQ(a2.MaxHeartRate, 190);
    EXPECT_EQ(a2.Workload, 750);
    EXPECT_EQ(a2.AcceptedHr, 140);
    EXPECT_EQ(a2.Misc, 3);
    EXPECT_EQ(Times(a2.Data), (std::vector<int32_t>{2, 3, 4, 5})); // r1 .. r4 of r0 .. r5
    EXPECT_EQ(a2.Data[0], (TestData{2, 102, 20, 7, 60}));
    EXPECT_EQ(a2.WorkloadInfo, (std::vector<int32_t>{600, 600, 750, 750, 900}));
    EXPECT_FALSE(a2.BorgOn);
    EXPECT_TRUE(a2.BorgScale.empty());
    EXPECT_EQ(a1.Data.size(), 120u);
    EXPECT_EQ(a1.Data.front().Time, 2);
    EXPECT_EQ(a1.Data.back().Time, 121);
    EXPECT_TRUE(a1.BorgOn);
    EXPECT_EQ(a1.BorgScale, (std::vector<int32_t>{12}));

    const std::vector<CQelYMCA> &ymca = manager->Tests<TestKind::YMCA>(person);
    ASSERT_EQ(ymca.size(), 2u);
    const CQelYMCA &y1 = ymca[1]; // "17.5.2004 ..."
    EXPECT_TRUE(y1.Data.empty());
    EXPECT_TRUE(y1.Passed3);
    EXPECT_EQ(y1.Workload2, 450.0f);
    EXPECT_EQ(y1.Workload3, 600.0f);
    EXPECT_EQ(y1.Rate1, 110);
    EXPECT_EQ(y1.Rate3, 140);
    EXPECT_EQ(y1.Misc, 4);
    EXPECT_TRUE(y1.BorgOn);
    EXPECT_TRUE(y1.BorgScale.empty());
    EXPECT_EQ(ymca[0].BorgScale, (std::vector<int32_t>{15, 16}));

    const std::vector<CQelManual> &manual = manager->Tests<TestKind::Manual>(person);
    ASSERT_EQ(manual.size(), 1u);
    EXPECT_EQ(Times(manual[0].Data), (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(manual[0].WorkloadInfo, (std::vector<int32_t>{100, 110, 120}));
    EXPECT_EQ(manual[0].Misc2, 7);
    EXPECT_EQ(manual[0].Distance, 5000);
    EXPECT_EQ(manual[0].KCal, 120);
    EXPECT_EQ(manual[0].Mode, 2);
    EXPECT_TRUE(manual[0].BorgOn);

    EXPECT_EQ(RawRegister(registerPath).Rows("SELECT TableName, Seconds, Info FROM Veltra653TestTags ORDER BY ID"),
              QString::fromUtf8("Veltra653ManualTests|30|Peak\nVeltra653AstrandTests|5|Schwindel ä\nOther|1|x"));
}

// Every record is matched by content: the same old register imported again
// adds nothing and counts it all as present; a test and a tag added to the
// old register since come in alone.
TEST_F(OldRegisterImportTest, ImportingTwiceAddsOnlyWhatIsNew)
{
    FillOldRegister(old);
    ASSERT_TRUE(old.Write(folder));
    ASSERT_TRUE(Import());
    ASSERT_TRUE(Import());
    EXPECT_EQ(added.groups + added.persons + added.tests.Total() + added.tags, 0);
    EXPECT_EQ(present.groups, 2);
    EXPECT_EQ(present.persons, 3);
    EXPECT_EQ(present.tests.Of(TestKind::Astrand), 2);
    EXPECT_EQ(present.tests.Of(TestKind::YMCA), 2);
    EXPECT_EQ(present.tests.Of(TestKind::Manual), 1);
    EXPECT_EQ(present.tags, 3);

    old.Add("Astra417", {{"ID", 11.0},
                         {"Created", Created3},
                         {"Supervisor", QString::fromUtf8("Dr. Ähnlich")},
                         {"DataFile", OldRegisterWriter::Samples(Records(5, true))},
                         {"BorgScale", OldRegisterWriter::Borg(0, {})}});
    old.Add("Tags417", {{"ID", 4.0}, {"TestCreated", Created3}, {"Table", QString("Astra417")},
                        {"Seconds", 2.0}, {"Info", QString("new")}});
    ASSERT_TRUE(old.Write(folder));
    ASSERT_TRUE(Import());
    EXPECT_EQ(added.tests.Of(TestKind::Astrand), 1);
    EXPECT_EQ(added.tests.Total(), 1);
    EXPECT_EQ(added.tags, 1);
    EXPECT_EQ(present.tests.Of(TestKind::Astrand), 2);
    EXPECT_EQ(present.tags, 3);
    EXPECT_EQ(Count("Groups"), "2");
    EXPECT_EQ(Count("Persons"), "3");
    EXPECT_EQ(Count("Veltra653AstrandTests"), "3");
    EXPECT_EQ(Count("Veltra653YMCATests"), "2");
    EXPECT_EQ(Count("Veltra653ManualTests"), "1");
    EXPECT_EQ(Count("Veltra653TestTags"), "4");
}

// Other instances see an import by the change counter: it moves by one for
// each row stored in the counted tables, as the row triggers would move it,
// and the triggers count the changes made after the import.
TEST_F(OldRegisterImportTest, AnImportMovesTheChangeCounterAsTheTriggersWould)
{
    FillOldRegister(old);
    ASSERT_TRUE(old.Write(folder));
    RawRegister raw(registerPath);
    const auto counter = [&raw] { return raw.Rows(QStringLiteral("SELECT n FROM counter_table")).toInt(); };
    const auto counted = [&raw] {
        return raw.Rows(QStringLiteral("SELECT (SELECT COUNT(*) FROM Groups) + (SELECT COUNT(*) FROM Persons)"
                                       " + (SELECT COUNT(*) FROM Veltra653AstrandTests)"
                                       " + (SELECT COUNT(*) FROM Veltra653YMCATests)"
                                       " + (SELECT COUNT(*) FROM Veltra653ManualTests)"))
            .toInt();
    };
    const int before = counter();
    ASSERT_TRUE(Import());
    EXPECT_EQ(counted(), 2 + 3 + 5);
    EXPECT_EQ(counter(), before + counted());

    CQelGroup group;
    group.Name = QStringLiteral("After");
    ASSERT_NE(manager->AddGroup(group), nullptr);
    EXPECT_EQ(counter(), before + counted());
    EXPECT_EQ(raw.Rows(QStringLiteral("SELECT MAX(ID) FROM Groups")), QString::number(group.ID));
}

TEST_F(OldRegisterImportTest, GroupsOnlyLeavesTestsAndTagsOut)
{
    FillOldRegister(old);
    ASSERT_TRUE(old.Write(folder));
    ASSERT_TRUE(Import(false));
    EXPECT_EQ(Count("Persons"), "3");
    EXPECT_EQ(Count("Veltra653AstrandTests"), "0");
    EXPECT_EQ(Count("Veltra653TestTags"), "0");
}

// A missing groups or persons table refuses the import; a test or tag table
// that is missing, or a folder in its place, is named and the rest is stored.
TEST_F(OldRegisterImportTest, MissingTables)
{
    const QString missingWarning = QStringLiteral("Some of the old database table files are missing!\n"
                                                  "The old table '%1' cannot be read: the file %1.DB does not exist\n\n"
                                                  "The groups, the persons and the tables that are there are "
                                                  "imported without them.");
    struct Case
    {
        const char *missing;
        bool folderInPlace;
        bool imported;
        const char *persons, *astrand, *ymca, *manual, *tags;
    } cases[] = {
        {"GROUPS", false, false, "0", "0", "0", "0", "0"},
        {"PERSONS", false, false, "0", "0", "0", "0", "0"},
        {"PERSONS", true, false, "0", "0", "0", "0", "0"},
        {"Man417", false, true, "3", "2", "2", "0", "3"},
        {"Astra417", false, true, "3", "0", "2", "1", "3"},
        {"Tags417", false, true, "3", "2", "2", "1", "0"},
        {"YMCA417", true, true, "3", "2", "0", "1", "3"},
    };
    for (const Case &c : cases) {
        const QString table = QLatin1String(c.missing);
        SCOPED_TRACE(QStringLiteral("%1%2").arg(table, c.folderInPlace ? " (a folder)" : "").toStdString());
        QDir(folder).removeRecursively();
        QFile::remove(registerPath);
        Reopen();
        ui.TakeMessages();
        FillOldRegister(old = OldRegisterWriter());
        QStringList tables = OldRegisterWriter::AllTables();
        tables.removeAll(table);
        ASSERT_TRUE(old.Write(folder, tables));
        if (c.folderInPlace) {
            ASSERT_TRUE(QDir(folder).mkdir(table + QStringLiteral(".db")));
        }
        const QString before = RawRegister(registerPath).Dump();

        EXPECT_EQ(Import(), c.imported);
        const QList<RecordingUserInterface::Message> messages = ui.Messages();
        if (!c.imported) {
            EXPECT_TRUE(messages.isEmpty()) << ui.MessageTexts().join('\n').toStdString();
            EXPECT_TRUE(error.startsWith(QStringLiteral("Some of the old database table files are missing!")));
            EXPECT_TRUE(error.contains(table));
            EXPECT_EQ(RawRegister(registerPath).Dump().toStdString(), before.toStdString());
            EXPECT_TRUE(manager->Groups().empty()); // memory shows the register as stored
        } else {
            const RecordingUserInterface::Message expected =
                c.folderInPlace ? RecordingUserInterface::Message{QStringLiteral("The old table '%1' cannot be read: "
                                                                                 "%1.DB is a folder, not a table file")
                                                                      .arg(table),
                                                                  UserInterface::Icon::Error}
                                : RecordingUserInterface::Message{missingWarning.arg(table), UserInterface::Icon::Warning};
            EXPECT_EQ(messages, QList<RecordingUserInterface::Message>{expected})
                << ui.MessageTexts().join('\n').toStdString();
            EXPECT_EQ(skipped, QStringList{table});
        }
        EXPECT_EQ(Count("Persons"), c.persons);
        EXPECT_EQ(Count("Veltra653AstrandTests"), c.astrand);
        EXPECT_EQ(Count("Veltra653YMCATests"), c.ymca);
        EXPECT_EQ(Count("Veltra653ManualTests"), c.manual);
        EXPECT_EQ(Count("Veltra653TestTags"), c.tags);
    }
}

// Several missing tables are named in one warning.
TEST_F(OldRegisterImportTest, EveryMissingTestTableIsNamedInOneWarning)
{
    FillOldRegister(old);
    ASSERT_TRUE(old.Write(folder, {QStringLiteral("GROUPS"), QStringLiteral("PERSONS"), QStringLiteral("YMCA417")}));
    ASSERT_TRUE(Import());
    const QList<RecordingUserInterface::Message> messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].icon, UserInterface::Icon::Warning);
    for (const char *table : {"Tags417", "Astra417", "Man417"})
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("'%1'").arg(QLatin1String(table)))) << table;
    EXPECT_FALSE(messages[0].text.contains(QStringLiteral("YMCA417")));
    EXPECT_EQ(skipped,
              (QStringList{QStringLiteral("Tags417"), QStringLiteral("Astra417"), QStringLiteral("Man417")}));
    EXPECT_EQ(Count("Persons"), "3");
    EXPECT_EQ(Count("Veltra653YMCATests"), "2");

    // Groups only reads no test table, so nothing is missing.
    ui.TakeMessages();
    ASSERT_TRUE(Import(false));
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_TRUE(skipped.isEmpty());
}

TEST_F(OldRegisterImportTest, ATransactionThatSQLiteRollsBackStoresNothingAfterwards)
{
    FillOldRegister(old);
    ASSERT_TRUE(old.Write(folder));
    // The register gives up its whole transaction at the first test.
    RawRegister(registerPath).Exec("CREATE TRIGGER Refuse BEFORE INSERT ON Veltra653AstrandTests "
                            "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END");
    const QString before = RawRegister(registerPath).Dump();

    EXPECT_FALSE(Import());
    EXPECT_EQ(error, QStringLiteral("The changes could not be stored; the register is as it was."));
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("refused")});
    EXPECT_EQ(RawRegister(registerPath).Dump().toStdString(), before.toStdString());
    EXPECT_TRUE(manager->Groups().empty());
}

TEST_F(OldRegisterImportTest, OldFilesAreOnlyReadAndAMissingWorkloadFieldIsEmpty)
{
    FillOldRegister(old);
    old.DropField("Astra417", "WorkloadInfo");
    old.DropField("Man417", "WorkloadInfo");
    ASSERT_TRUE(old.Write(folder));
    const QByteArray digest = FolderDigest(folder);

    ASSERT_TRUE(Import());
    EXPECT_EQ(FolderDigest(folder), digest);
    EXPECT_EQ(RawRegister(registerPath).Rows("SELECT COUNT(*), SUM(length(WorkloadInfo)) FROM Veltra653AstrandTests"),
              "2|0");
    EXPECT_EQ(RawRegister(registerPath).Rows("SELECT length(WorkloadInfo), length(Data) FROM Veltra653ManualTests"),
              "0|80");
}

TEST_F(OldRegisterImportTest, DamagedGroupOrPersonTablesRefuseTheWholeImport)
{
    struct Case
    {
        const char *what;
        const char *file;
        std::function<void(QFile &)> damage;
    } cases[] = {
        {"truncated persons table", "PERSONS.DB", [](QFile &f) { f.resize(f.size() - 1500); }},
        {"persons table shorter than a header", "PERSONS.DB", [](QFile &f) { f.resize(40); }},
        {"wrong group table header", "GROUPS.DB",
         [](QFile &f) {
             f.open(QIODevice::ReadWrite);
             f.write(QByteArray(16, '\xff'));
             f.close();
         }},
        {"a person record that cannot be read", "PERSONS.DB", ClaimOneRecordMore},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder).removeRecursively();
        FillOldRegister(old = OldRegisterWriter());
        ASSERT_TRUE(old.Write(folder));
        QFile file(QDir(folder).filePath(QLatin1String(c.file)));
        c.damage(file);
        const QString before = RawRegister(registerPath).Dump();

        EXPECT_FALSE(Import());
        EXPECT_TRUE(error.contains(QString(QLatin1String(c.file)).section('.', 0, 0))) << error.toStdString();
        EXPECT_EQ(RawRegister(registerPath).Dump(), before);
    }
}

TEST_F(OldRegisterImportTest, DamagedTestTablesAndBlobsAreSkippedWithAMessage)
{
    struct Case
    {
        const char *what;
        const char *file;
        std::function<void(QFile &)> damage;
        const char *message;
        int astrand, ymca, manual;
    } cases[] = {
        // Cut the blob file inside the second test's samples.
        {"blob file shorter than its records", "Astra417.MB", [](QFile &f) { f.resize(f.size() - 1000); },
         "Error converting 'J\u00fcrgen M\u00fcller'-person content", 1, 2, 1},
        {"wrong test table header", "YMCA417.DB",
         [](QFile &f) {
             f.open(QIODevice::ReadWrite);
             f.write(QByteArray(8, '\0'));
             f.close();
         },
         "The old table 'YMCA417' cannot be read", 2, 0, 1},
        // The readable records are still imported.
        {"a test record that cannot be read", "Astra417.DB", ClaimOneRecordMore,
         "The old table 'Astra417' cannot be read", 2, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder).removeRecursively();
        QFile::remove(registerPath);
        Reopen();
        ui.TakeMessages();
        FillOldRegister(old = OldRegisterWriter());
        ASSERT_TRUE(old.Write(folder));
        QFile file(QDir(folder).filePath(QLatin1String(c.file)));
        c.damage(file);

        ASSERT_TRUE(Import());
        ASSERT_EQ(ui.Messages().size(), 1);
        const QString message = ui.Messages()[0].text;
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.message))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString(QLatin1String(c.file)).section('.', 0, 0)));
        EXPECT_EQ(added.persons, 3);
        EXPECT_EQ(added.tests.Of(TestKind::Astrand), c.astrand);
        EXPECT_EQ(added.tests.Of(TestKind::YMCA), c.ymca);
        EXPECT_EQ(added.tests.Of(TestKind::Manual), c.manual);
    }
}

} // namespace

// Tables of many blocks whose persons' tests lie scattered over them: each
// test must come in with its own person and its own samples, and the whole
// register must hold exactly what the import has always stored from it.
TEST_F(OldRegisterImportTest, TestsScatteredOverManyBlocksKeepTheirPersonsAndContent)
{
    constexpr int Persons = 60;
    constexpr int Rounds = 4;
    const char *tables[] = {"Astra417", "YMCA417", "Man417"};
    for (int g = 1; g <= 3; ++g)
        old.Add("GROUPS", {{"ID", QString::number(g)}, {"Name", QStringLiteral("Group %1").arg(g)},
                           {"Created", Created1 + g}});
    for (int p = 1; p <= Persons; ++p)
        old.Add("PERSONS", {{"ID", QString::number(p)}, {"GroupID", double(1 + p % 3)},
                            {"FirstName", QStringLiteral("First %1").arg(p)},
                            {"LastName", QStringLiteral("Last %1").arg(p)}, {"Weight", 60.0 + p},
                            {"Created", Created2 + p}});
    // Round by round, so that a person's tests are far apart in each table.
    for (int round = 0, n = 0; round < Rounds; ++round) {
        for (int p = 1; p <= Persons; ++p, ++n) {
            const QString table = QLatin1String(tables[n % 3]);
            std::vector<std::vector<int32_t>> records;
            for (int t = 2 + n % 7; t >= 0; --t)
                records.push_back({t, 1000 * p + round, n, 0, 60});
            Row row{{"ID", double(p)},
                    {"Created", Created3 + n / 1000.0},
                    {"Supervisor", QStringLiteral("S%1").arg(round)},
                    {"AdditionalInfo", QStringLiteral("person %1 round %2").arg(p).arg(round)},
                    {"DataFile", OldRegisterWriter::Samples(records)},
                    {"BorgScale", OldRegisterWriter::Borg(0, {})}};
            if (table != QLatin1String("YMCA417"))
                row.insert("WorkloadInfo", OldRegisterWriter::Ints({n, n + 1}));
            old.Add(table, row);
            if (n % 5 == 0)
                old.Add("Tags417", {{"ID", double(n)}, {"TestCreated", Created3 + n / 1000.0},
                                    {"Table", table}, {"Seconds", double(n)}, {"Info", QStringLiteral("t%1").arg(n)}});
        }
    }
    ASSERT_TRUE(old.Write(folder));
    ASSERT_TRUE(Import());
    EXPECT_TRUE(ui.Messages().isEmpty()) << ui.MessageTexts().join('\n').toStdString();
    EXPECT_EQ(added.tests.Total(), Persons * Rounds);

    manager->Reload();
    for (int p = 1; p <= Persons; ++p) {
        CQelPerson *person = Person(QStringLiteral("Last %1").arg(p));
        ASSERT_NE(person, nullptr);
        int tests = 0;
        for (TestKind kind : {TestKind::Astrand, TestKind::YMCA, TestKind::Manual}) {
            for (CQelBaseTest *test : manager->TestsOf(kind, person)) {
                ++tests;
                ASSERT_FALSE(test->Data.empty()) << p;
                EXPECT_EQ(test->Data.front().HeartRate / 1000, p);
                EXPECT_TRUE(test->AdditionalInfo.startsWith(QStringLiteral("person %1 ").arg(p)));
            }
        }
        EXPECT_EQ(tests, Rounds) << p;
    }
    // What the register held after this import before its reading was
    // made faster: every value of the tests and tags, and of the groups and
    // persons all but their creation times, which are the time of the
    // import.
    RawRegister raw(registerPath);
    QString content = raw.Rows("SELECT ID, Name FROM Groups ORDER BY ID") + '\n'
                      + raw.Rows("SELECT ID, GroupID, LastName, FirstName, Weight FROM Persons ORDER BY ID") + '\n';
    for (const QString &section : raw.Dump().split(QStringLiteral("== "))) {
        for (const char *table : {RegisterNames::AstrandTable, RegisterNames::YMCATable, RegisterNames::ManualTable,
                                  RegisterNames::TagTable}) {
            if (section.startsWith(QLatin1String(table) + QLatin1Char('\n')))
                content += section;
        }
    }
    const QByteArray digest = QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(digest.toStdString(), "68fa6dc175091fe7c8825586935db7ee62dd2c51a5e5addab376e7eb2de0a7f2");
}
