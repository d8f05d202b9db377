#include "support/testenv.h"
#include "support/testregister.h"

#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/dbtransaction.h"
#include "register/registerbackup.h"
#include "register/syntheticregister.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

std::unique_ptr<CQelBDataManager> OpenManager(const QString &path)
{
    return TestRegister::Create(path);
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString DumpRegister(const QString &path)
{
    return RawRegister(path).Dump();
}

// As the older program left it: an early version, and none of the indexes
// this program adds at open.
void MakeEarlyVersion(const QString &path)
{
    RawRegister raw(path);
    raw.Exec(QStringLiteral("UPDATE SoftwareVersion SET Version = '1.0.1.0'"));
    raw.Exec(QStringLiteral("DROP INDEX PersonsByGroup"));
}

// Files may grow only to a few pages while it lives: the copy of a register
// runs out of room as on a full disk, also for root.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

class RegisterBackupTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        path = TempPath(QStringLiteral("qel.s3db"));
        manager = OpenManager(path);
        GenerateRegister(*manager, 2, 3, 2, 30, 7);
    }

    QString path;
    std::unique_ptr<CQelBDataManager> manager;
};

TEST_F(RegisterBackupTest, CopyBesideTheRegisterHoldsTheSameRows)
{
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const RegisterBackup::Result made = RegisterBackup::Make(manager->Database()->Handle(), path, when);
    ASSERT_TRUE(made.made) << made.error.toStdString();
    EXPECT_EQ(made.path, TempPath(QStringLiteral("qel-backup-20260304-050607.s3db")));
    EXPECT_EQ(DumpRegister(made.path), DumpRegister(path));
    EXPECT_EQ(RawRegister(made.path).IntegrityCheck(), QStringLiteral("ok"));
    EXPECT_EQ(FileBytes(made.path), FileBytes(path)); // the file, as it stood

    // A second copy within the same second gets a name of its own, and
    // sorts after the first.
    const RegisterBackup::Result second = RegisterBackup::Make(manager->Database()->Handle(), path, when);
    ASSERT_TRUE(second.made);
    EXPECT_EQ(RegisterBackup::Backups(path), QStringList({made.path, second.path}));
}

// Made while the register's own connection is inside a transaction that has
// already changed it, the copy holds the register as committed.
TEST_F(RegisterBackupTest, ACopyMadeInsideATransactionHoldsTheCommittedRegister)
{
    const QString before = DumpRegister(path);
    DBTransaction transaction(manager->Database());
    ASSERT_TRUE(transaction.IsOpen());
    CQelGroup group;
    group.Name = QStringLiteral("Added meanwhile");
    ASSERT_NE(manager->AddGroup(group), nullptr);
    // Two copies: the second one's reader is handed the file descriptor the
    // first one left open for the lock, so it reads the file another way.
    QStringList copies;
    for (int i = 0; i < 2; ++i) {
        const RegisterBackup::Result made = RegisterBackup::Make(manager->Database()->Handle(), path);
        ASSERT_TRUE(made.made) << made.error.toStdString();
        copies << made.path;
    }
    EXPECT_TRUE(transaction.Commit()) << transaction.Error().toStdString();
    for (const QString &copy : copies) {
        EXPECT_EQ(RawRegister(copy).IntegrityCheck(), QStringLiteral("ok"));
        EXPECT_EQ(DumpRegister(copy), before);
    }
}

TEST_F(RegisterBackupTest, OnlyTheNewestFiveAreKept)
{
    QStringList made;
    const QDateTime start(QDate(2026, 1, 1), QTime(12, 0, 0));
    // Out of order and two in one second: the names decide the age.
    for (int minutes : {3, 1, 2, 2, 5, 4}) {
        const RegisterBackup::Result r = RegisterBackup::Make(manager->Database()->Handle(), path, start.addSecs(60 * minutes));
        ASSERT_TRUE(r.made);
        made << QFileInfo(r.path).fileName();
    }
    QStringList kept;
    for (const QString &p : RegisterBackup::Backups(path))
        kept << QFileInfo(p).fileName();
    EXPECT_EQ(kept, QStringList({"qel-backup-20260101-120200.s3db", "qel-backup-20260101-120200-2.s3db",
                                 "qel-backup-20260101-120300.s3db", "qel-backup-20260101-120400.s3db",
                                 "qel-backup-20260101-120500.s3db"}));
    // Another register's backups in the same folder are not its.
    auto other = OpenManager(TempPath(QStringLiteral("qel2.s3db")));
    ASSERT_TRUE(RegisterBackup::Make(other->Database()->Handle(), TempPath(QStringLiteral("qel2.s3db"))).made);
    EXPECT_EQ(RegisterBackup::Backups(path).size(), 5);
}

TEST_F(RegisterBackupTest, WithoutRoomTheUserDecides)
{
    struct Case
    {
        RegisterBackup::WithoutCopy without;
        int answer; // -1: no question expected
        bool goOn;
    };
    for (const Case &c : {Case{RegisterBackup::WithoutCopy::Ask, 1, true}, Case{RegisterBackup::WithoutCopy::Ask, 0, false},
                          Case{RegisterBackup::WithoutCopy::Refuse, -1, false}}) {
        if (c.answer >= 0)
            ui.Answer(c.answer == 1);
        RegisterBackup::Result result;
        bool goOn = false;
        {
            FileSizeLimit limit(8192);
            goOn = RegisterBackup::BeforeBulkChange(manager->Database(), c.without, result);
        }
        EXPECT_EQ(goOn, c.goOn);
        EXPECT_FALSE(result.made);
        EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
        EXPECT_EQ(ui.TakeQuestions().size(), c.answer >= 0 ? 1 : 0);
        // The half-written copy is gone.
        EXPECT_TRUE(RegisterBackup::Backups(path).isEmpty());
    }
}

TEST_F(RegisterBackupTest, TheOneTimeConversionIsPrecededByACopyOfTheOldState)
{
    manager.reset();
    MakeEarlyVersion(path);
    const QString before = DumpRegister(path);
    manager = OpenManager(path);
    const QStringList backups = RegisterBackup::Backups(path);
    ASSERT_EQ(backups.size(), 1);
    // The copy is of the register before the conversion: opened again, it
    // would be converted again.
    // (The change counter's table is made by any open of a register.)
    EXPECT_EQ(DumpRegister(backups.first()).remove(QStringLiteral("== counter_table\n0\n")), before);
    EXPECT_NE(DumpRegister(path), before);
    // Once converted, opening makes no more copies.
    manager = OpenManager(path);
    EXPECT_EQ(RegisterBackup::Backups(path).size(), 1);
}

TEST_F(RegisterBackupTest, AConversionWithoutACopyWaitsWhenTheUserSaysNo)
{
    manager.reset();
    MakeEarlyVersion(path);
    const QString before = DumpRegister(path);
    ui.Answer(false);
    {
        FileSizeLimit limit(8192);
        manager = OpenManager(path);
    }
    EXPECT_EQ(ui.TakeQuestions().size(), 1);
    EXPECT_EQ(DumpRegister(path), before);
    manager.reset();
    // With room again, the next open copies and converts.
    manager = OpenManager(path);
    EXPECT_EQ(RegisterBackup::Backups(path).size(), 1);
    EXPECT_NE(DumpRegister(path), before);
}

} // namespace
