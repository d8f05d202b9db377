#include "support/registertest.h"

#include "register/bulkchange.h"
#include "register/dbtransaction.h"
#include "register/qeldatactrls.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <set>

using DatabaseTest = RegisterTest;

TEST_F(DatabaseTest, SchemaIsCreatedWithTheExactStatements)
{
    Manager();
    Reload(); // the counter table appears once the triggers are installed
    RawRegister raw(RegisterPath());
    const std::pair<const char *, const char *> tables[] = {
        {"Groups", "CREATE TABLE Groups ( ID integer primary key not null, Name varchar(50), "
                   "ContactLastName varchar(50), ContactFirstName varchar(25), ContactPhone "
                   "varchar(20), ContactEmail varchar(50), Created double, AdditionalInfo text )"},
        {"Persons", "CREATE TABLE Persons ( ID integer primary key not null, LastName varchar(75), "
                    "FirstName varchar(50), StreetAddress varchar(50), PostCode varchar(50), Town "
                    "varchar(50), Country varchar(50), Phone varchar(50), EMail varchar(50), "
                    "GroupID integer, Sex varchar(1), DateOfBirth double, Height integer, Weight "
                    "integer, Created double, AdditionalInfo text)"},
        {"Veltra653AstrandTests",
         "CREATE TABLE Veltra653AstrandTests ( ID integer primary key not null, PersonID integer, "
         "Created double, Name varchar(50), Supervisor varchar(50), AdditionalInfo text, "
         "PersonWeight double, MaxHeartRate integer, Workload integer, AcceptedHr integer, Misc "
         "integer, BorgOn boolean, WorkloadInfo blob, BorgScale blob, Data blob )"},
        {"Veltra653YMCATests",
         "CREATE TABLE Veltra653YMCATests ( ID integer primary key not null, PersonID integer, "
         "Created double, Name varchar(50), Supervisor varchar(50), AdditionalInfo text, "
         "PersonWeight double, MaxHeartRate integer, Passed3 boolean, Workload2 integer, "
         "Workload3 integer, Rate1 integer, Rate2 integer, Rate3 integer, Misc integer, BorgOn "
         "boolean, BorgScale blob, Data blob )"},
        {"Veltra653ManualTests",
         "CREATE TABLE Veltra653ManualTests ( ID integer primary key not null, PersonID integer, "
         "Created double, Name varchar(50), Supervisor varchar(50), AdditionalInfo text, "
         "PersonWeight double, MaxHeartRate integer, Distance integer, KCal integer, Mode "
         "integer, Misc integer, BorgOn integer, WorkloadInfo blob, BorgScale blob, Data blob )"},
        {"Veltra653TestTags", "CREATE TABLE Veltra653TestTags ( ID integer primary key not null, "
                              "TestCreated double, TableName varchar(50), Seconds integer, Info "
                              "varchar(250) )"},
        {"Veltra653HrFactor", "CREATE TABLE Veltra653HrFactor ( MaxHR integer, Age integer, Factor double)"},
        {"TestReferences", "CREATE TABLE TestReferences ( ID integer primary key not null, "
                           "Created double, Software varchar(100), TableName varchar(100))"},
        {"SoftwareVersion", "CREATE TABLE SoftwareVersion ( Software varchar(100), Version "
                            "varchar(50), Created double, LastChange double)"},
        {"counter_table", "CREATE TABLE counter_table(n INTEGER)"},
    };
    for (const auto &[name, sql] : tables)
        EXPECT_EQ(raw.Text(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(name)),
                  QString::fromLatin1(sql));
    // The indexes the per-person and per-group queries use; they leave the
    // tables as they are.
    const std::pair<const char *, const char *> indexes[] = {
        {"PersonsByGroup", "Persons"},
        {"AstrandTestsByPerson", "Veltra653AstrandTests"},
        {"YMCATestsByPerson", "Veltra653YMCATests"},
        {"ManualTestsByPerson", "Veltra653ManualTests"},
        {"TestTagsByTest", "Veltra653TestTags"},
    };
    for (const auto &[name, table] : indexes)
        EXPECT_EQ(raw.Text(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='index' AND name='%1'")
                               .arg(name)),
                  QString::fromLatin1(table));
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM sqlite_master"), 15); // no other index, no trigger
}

// Each test's query plan finds its rows through an index, not a scan of the
// table with the recordings.
TEST_F(DatabaseTest, PerPersonAndPerGroupQueriesUseTheIndexes)
{
    Manager();
    RawRegister raw(RegisterPath());
    for (const char *sql : {"SELECT * FROM Persons WHERE GroupID = 1",
                            "SELECT * FROM Veltra653AstrandTests WHERE PersonID = 1 ORDER BY Name",
                            "SELECT * FROM Veltra653YMCATests WHERE PersonID = 1 ORDER BY Name",
                            "SELECT * FROM Veltra653ManualTests WHERE PersonID = 1 ORDER BY Name",
                            "SELECT * FROM Veltra653TestTags WHERE TestCreated = 1.5"}) {
        sqlite3_stmt *stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw.Handle(), (QByteArray("EXPLAIN QUERY PLAN ") + sql).constData(), -1, &stmt, nullptr),
                  SQLITE_OK);
        QString details;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            details += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 3))) + QLatin1Char(';');
        sqlite3_finalize(stmt);
        EXPECT_TRUE(details.contains(QStringLiteral("USING INDEX"))) << sql << ": " << details.toStdString();
    }
}

TEST_F(DatabaseTest, NextIdIsTheHighestPlusOne)
{
    std::unique_ptr<SqliteConnection> db(Connect());
    { CGroupQelDataCtrl groups(db.get()); }
    EXPECT_EQ(db->NextId(QStringLiteral("GROUPS")), 1);
    RawRegister(RegisterPath()).Exec("INSERT INTO Groups (ID, Name) VALUES (3, 'a'), (41, 'b')");
    EXPECT_EQ(db->NextId(QStringLiteral("GROUPS")), 42);
    EXPECT_EQ(db->NextId(QStringLiteral("NoSuchTable")), 0);
}

TEST_F(DatabaseTest, TableMissingAnswers)
{
    std::unique_ptr<SqliteConnection> db(Connect());
    EXPECT_EQ(db->TableMissing(QStringLiteral("Groups")), 1);
    { CGroupQelDataCtrl groups(db.get()); }
    EXPECT_EQ(db->TableMissing(QStringLiteral("Groups")), 0);
    db->Close();
    db->Close(); // harmless
    EXPECT_EQ(db->TableMissing(QStringLiteral("Groups")), -1);
    EXPECT_EQ(db->EngineVersion(), QString());
}

// The own-change count is kept per connection: a second connection of the
// process (the sync's target, the check of Change Database) that opens, fails
// to open or writes another file does not make the main one reload; another
// connection's writes to the main file do.
TEST_F(DatabaseTest, OnlyOtherWritersToTheSameFileMakeTheMainConnectionReload)
{
    CQelBDataManager &main = Manager();
    Reload(); // installs the triggers on the main connection
    CQelGroup group;
    ASSERT_NE(main.AddGroup(group), nullptr);
    EXPECT_TRUE(main.Database()->IsUnchanged());

    CQelBDataManager other(Connect(TempPath("other.s3db")));
    ASSERT_NE(other.AddGroup(group), nullptr);
    EXPECT_TRUE(main.Database()->IsUnchanged());

    QFile text(TempPath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(3000, 'x'));
    text.close();
    SqliteConnection failed(QStringLiteral("check"));
    EXPECT_FALSE(failed.Open(text.fileName()));
    EXPECT_TRUE(main.Database()->IsUnchanged());

    CQelBDataManager sameFile(Connect(RegisterPath()));
    EXPECT_TRUE(main.Database()->IsUnchanged());
    ASSERT_NE(sameFile.AddGroup(group), nullptr);
    EXPECT_FALSE(main.Database()->IsUnchanged());
    EXPECT_TRUE(main.Database()->IsUnchanged());
}

// Rows changed in bulk move the change counter once, by as much as the
// triggers would have, and take the IDs one after another; afterwards the
// triggers count again and IDs are asked again, whether the bulk change was
// finished and committed or abandoned with its transaction.
TEST_F(DatabaseTest, ABulkChangeCountsAsTheTriggersWould)
{
    CQelBDataManager &m = Manager();
    Reload(); // installs the triggers
    RawRegister raw(RegisterPath());
    const auto counter = [&raw] { return raw.Rows(QStringLiteral("SELECT n FROM counter_table")).toInt(); };
    const auto ids = [&raw] {
        return raw.Rows(QStringLiteral("SELECT group_concat(ID) FROM (SELECT ID FROM Groups ORDER BY ID)"));
    };
    struct Case
    {
        bool finished;
        const char *idsAfter;
    };
    for (const Case c : {Case{true, "1,2,3"}, Case{false, "1,2,3,4"}}) {
        const int before = counter();
        {
            DBTransaction transaction(m.Database());
            BulkChange bulk(m.Database());
            CQelGroup *group = nullptr;
            for (int i = 0; i < 2; ++i) {
                CQelGroup added;
                group = m.AddGroup(added);
                ASSERT_NE(group, nullptr);
            }
            CQelPerson person(group);
            ASSERT_NE(m.AddPerson(person), nullptr);
            if (c.finished) {
                ASSERT_TRUE(bulk.Finish());
                ASSERT_TRUE(transaction.Commit());
            }
        }
        EXPECT_EQ(counter(), before + (c.finished ? 3 : 0)) << c.finished;
        CQelGroup group;
        ASSERT_NE(m.AddGroup(group), nullptr);
        EXPECT_EQ(counter(), before + (c.finished ? 4 : 1)) << c.finished;
        EXPECT_EQ(ids(), QLatin1String(c.idsAfter)) << c.finished;
        m.Reload();
    }
}

TEST_F(DatabaseTest, FreshTablesReportOneChangeUntilReloaded)
{
    CQelBDataManager &m = Manager();
    EXPECT_TRUE(m.Database()->IsUnchanged());
    CQelGroup group;
    ASSERT_NE(m.AddGroup(group), nullptr);
    EXPECT_FALSE(m.Database()->IsUnchanged()); // own change, no trigger yet
    Reload();
    EXPECT_TRUE(m.Database()->IsUnchanged());
    ASSERT_NE(m.AddGroup(group), nullptr);
    EXPECT_TRUE(m.Database()->IsUnchanged());
}

TEST_F(DatabaseTest, FilesThatAreNoUsableRegisterAreRefused)
{
    const QString random = TempPath("random.s3db");
    const QString text = TempPath("notes.txt");
    const QString folder = TempPath("folder");
    const QString missingFolder = TempPath("nowhere/qel.s3db");
    {
        QFile f(random);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray bytes(4096, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
        f.write(bytes);
    }
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Group;Person\nRunners;Anna\n");
    }
    ASSERT_TRUE(QDir().mkpath(folder));

    for (const QString &path : {random, text, folder, missingFolder}) {
        QFile before(path);
        const QByteArray content = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
        before.close();
        SqliteConnection db(QStringLiteral("Qel Database v.3.0"));
        EXPECT_FALSE(db.Open(path)) << path.toStdString();
        EXPECT_EQ(db.Handle(), nullptr);
        EXPECT_TRUE(db.LastError().contains(path)) << db.LastError().toStdString();
        QFile after(path);
        if (after.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(after.readAll(), content) << path.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(missingFolder));

    // A manager given such a connection stays empty and does not crash.
    auto db = std::make_unique<SqliteConnection>(QStringLiteral("x"));
    db->Open(text);
    CQelBDataManager empty(std::move(db));
    EXPECT_TRUE(empty.Groups().empty());
    EXPECT_EQ(empty.CountAllTests(), 0);
    // ...and says why whenever it is asked for something.
    const QStringList said = ui.MessageTexts();
    EXPECT_EQ(QSet<QString>(said.begin(), said.end()), QSet<QString>{QStringLiteral("The register is not open.")});
}

namespace {

// Makes a file unwritable while it lives. File permissions do not bind root,
// the immutable flag does (where the file system and privileges allow it).
class WriteProtection
{
public:
    explicit WriteProtection(const QString &path) : m_path(path)
    {
        if (geteuid() != 0) {
            m_permissions = QFile::permissions(path);
            m_byPermissions = m_done = QFile::setPermissions(path, QFile::ReadOwner);
            return;
        }
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDONLY);
        int flags = 0;
        if (m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            m_done = ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~WriteProtection()
    {
        if (m_byPermissions) {
            QFile::setPermissions(m_path, m_permissions);
        } else if (m_fd >= 0) {
            int flags = 0;
            if (m_done && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(m_fd);
        }
    }
    WriteProtection(const WriteProtection &) = delete;
    WriteProtection &operator=(const WriteProtection &) = delete;

    bool Done() const { return m_done; }

private:
    QString m_path;
    QFile::Permissions m_permissions;
    bool m_byPermissions = false;
    bool m_done = false;
    int m_fd = -1;
};

} // namespace

TEST_F(DatabaseTest, ReadOnlyRegisterIsRefused)
{
    CQelGroup group;
    group.Name = QStringLiteral("Kept");
    ASSERT_NE(Manager().AddGroup(group), nullptr);
    manager.reset();
    QFile file(RegisterPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const WriteProtection protection(RegisterPath());
    if (!protection.Done())
        GTEST_SKIP() << "cannot write-protect a file here";
    SqliteConnection db(QStringLiteral("x"));
    EXPECT_FALSE(db.Open(RegisterPath()));
    EXPECT_EQ(db.Handle(), nullptr);
    EXPECT_TRUE(db.LastError().contains(QStringLiteral("read-only"))) << db.LastError().toStdString();
    EXPECT_TRUE(db.LastError().contains(RegisterPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(DatabaseTest, LockedRegisterMakesAWriteFailVisibly)
{
    CQelBDataManager &m = Manager();
    RawRegister raw(RegisterPath());
    raw.Exec("BEGIN EXCLUSIVE");
    // Give up at once instead of waiting two minutes.
    sqlite3_busy_handler(m.Database()->Handle(), nullptr, nullptr);
    CQelGroup group;
    group.Name = QStringLiteral("Locked");
    EXPECT_EQ(m.AddGroup(group), nullptr);
    EXPECT_TRUE(m.Groups().empty());
    const QStringList said = ui.MessageTexts();
    ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("locked"))) << said[0].toStdString();
    raw.Exec("ROLLBACK");
}

// Two program instances insert at once: every row arrives, no ID is used twice.
TEST_F(DatabaseTest, TwoProcessesInsertWithoutCollision)
{
    CQelBDataManager &watcher = Manager();
    Reload();
    ASSERT_TRUE(watcher.Database()->IsUnchanged());
    constexpr int PerProcess = 150;
    QList<QProcess *> writers;
    for (const char *name : {"A", "B"}) {
        auto *p = new QProcess;
        p->start(QStringLiteral(REGISTER_ADD_PERSONS),
                 {RegisterPath(), QString::fromLatin1(name), QString::number(PerProcess)});
        writers << p;
    }
    for (QProcess *p : writers) {
        EXPECT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        delete p;
    }
    // The other instances' changes make this one reload, once.
    EXPECT_FALSE(watcher.Database()->IsUnchanged());
    EXPECT_TRUE(watcher.Database()->IsUnchanged());

    RawRegister raw(RegisterPath());
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Persons"), 2 * PerProcess);
    EXPECT_EQ(raw.Int("SELECT COUNT(DISTINCT ID) FROM Persons"), 2 * PerProcess);
    EXPECT_EQ(raw.Int("SELECT COUNT(*) FROM Veltra653AstrandTests"), 2 * PerProcess);
    EXPECT_EQ(raw.Int("SELECT COUNT(DISTINCT ID) FROM Veltra653AstrandTests"), 2 * PerProcess);
}
