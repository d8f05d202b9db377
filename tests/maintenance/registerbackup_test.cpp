#include "support/testenv.h"
#include "support/testregister.h"

#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/dbtransaction.h"
#include "register/registerbackup.h"
#include "register/syntheticregister.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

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

QStringList FileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &p : paths)
        names << QFileInfo(p).fileName();
    return names;
}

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

    RegisterBackup::Result Make(const QDateTime &when = QDateTime::currentDateTime())
    {
        return RegisterBackup::Make(manager->Database()->Handle(), path, when);
    }

    // Copies being written, or left behind by a backup stopped half way.
    QStringList Partials() const
    {
        return QFileInfo(path).absoluteDir().entryList({QStringLiteral("*.partial")}, QDir::Files | QDir::Hidden);
    }

    QString path;
    std::unique_ptr<CQelBDataManager> manager;
};

TEST_F(RegisterBackupTest, CopyBesideTheRegisterHoldsTheSameRows)
{
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    const RegisterBackup::Result made = RegisterBackup::Make(manager->Database()->Handle(), path, when);
    ASSERT_TRUE(made.made) << made.error.toStdString();
    EXPECT_EQ(made.path, TempPath(QStringLiteral("qel.s3db-backup-0001-20260304-050607.s3db")));
    EXPECT_EQ(DumpRegister(made.path), DumpRegister(path));
    EXPECT_EQ(RawRegister(made.path).IntegrityCheck(), QStringLiteral("ok"));
    EXPECT_EQ(FileBytes(made.path), FileBytes(path)); // the file, as it stood

    // A second copy within the same second gets a name of its own, and
    // sorts after the first.
    const RegisterBackup::Result second = RegisterBackup::Make(manager->Database()->Handle(), path, when);
    ASSERT_TRUE(second.made);
    EXPECT_EQ(second.path, TempPath(QStringLiteral("qel.s3db-backup-0002-20260304-050607.s3db")));
    EXPECT_EQ(RegisterBackup::Backups(path), QStringList({made.path, second.path}));
    EXPECT_TRUE(Partials().isEmpty());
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

// The order of making decides the age, not the time in the names: a clock
// set back an hour (summer time ending) makes the newest backup carry the
// earliest time, and it is the one kept.
TEST_F(RegisterBackupTest, TheNewestFiveMadeAreKeptWhateverTheClockSaid)
{
    QStringList made;
    const QDateTime start(QDate(2026, 10, 25), QTime(2, 0, 0));
    for (int minutes : {65, 66, 66, 67, 68, 5, 6}) {
        const RegisterBackup::Result r = Make(start.addSecs(60 * minutes));
        ASSERT_TRUE(r.made) << r.error.toStdString();
        EXPECT_TRUE(QFileInfo::exists(r.path));
        EXPECT_EQ(RegisterBackup::Backups(path).last(), r.path);
        made << r.path;
    }
    EXPECT_EQ(RegisterBackup::Backups(path), made.mid(2));
    for (const QString &gone : made.mid(0, 2))
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
}

// qel.db and qel.s3db in one folder each keep their own five.
TEST_F(RegisterBackupTest, TwoRegistersOfOneNameKeepTheirBackupsApart)
{
    const QString otherPath = TempPath(QStringLiteral("qel.db"));
    auto other = OpenManager(otherPath);
    QStringList ours, theirs;
    for (int i = 0; i < 7; ++i) {
        const QDateTime when(QDate(2026, 3, 4), QTime(10, 0, i));
        ours << Make(when).path;
        theirs << RegisterBackup::Make(other->Database()->Handle(), otherPath, when).path;
    }
    EXPECT_EQ(RegisterBackup::Backups(path), ours.mid(2));
    EXPECT_EQ(RegisterBackup::Backups(otherPath), theirs.mid(2));
    EXPECT_EQ(FileNames(theirs.mid(6)), QStringList{QStringLiteral("qel.db-backup-0007-20260304-100006.s3db")});
    for (const QString &kept : ours.mid(2) + theirs.mid(2))
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
}

// Backups named by earlier versions (qel-backup-<stamp>.s3db) are the
// register's, older than its numbered ones, unless another register in the
// folder has its name: then they could be either's and are left alone.
TEST_F(RegisterBackupTest, EarlierNamedBackupsAreOlderAndLeftAloneWhenTheOwnerIsUnclear)
{
    const QStringList earlier{TempPath(QStringLiteral("qel-backup-20251231-235959.s3db")),
                              TempPath(QStringLiteral("qel-backup-20250101-120000-2.s3db")),
                              TempPath(QStringLiteral("qel-backup-20250101-120000.s3db"))};
    const QStringList oldestFirst{earlier[2], earlier[1], earlier[0]};
    for (bool twoRegisters : {false, true}) {
        SCOPED_TRACE(twoRegisters ? "with qel.db beside" : "alone");
        for (const QString &p : QDir(TempPath(QString())).entryList({QStringLiteral("qel*-backup-*")}))
            QFile::remove(TempPath(p));
        for (const QString &e : earlier)
            ASSERT_TRUE(QFile::copy(path, e));
        std::unique_ptr<CQelBDataManager> other;
        if (twoRegisters)
            other = OpenManager(TempPath(QStringLiteral("qel.db")));

        const RegisterBackup::Result first = Make();
        ASSERT_TRUE(first.made);
        EXPECT_EQ(RegisterBackup::Backups(path), twoRegisters ? QStringList{first.path} : oldestFirst + QStringList{first.path});
        EXPECT_TRUE(RegisterBackup::Backups(TempPath(QStringLiteral("qel.db"))).isEmpty());
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(Make().made);
        // Five numbered ones: the earlier ones are rotated away, if they are ours.
        EXPECT_EQ(RegisterBackup::Backups(path).size(), 5);
        for (const QString &e : earlier)
            EXPECT_EQ(QFileInfo::exists(e), twoRegisters) << e.toStdString();
    }
}

// A backup killed half way leaves only its partial copy, which is never
// taken for a backup and is removed by the next one; a copy another program
// is still writing (it holds its lock) is left alone and its number passed over.
TEST_F(RegisterBackupTest, PartialCopiesAreNeverBackups)
{
    const QString leftover = TempPath(QStringLiteral("qel.s3db-backup-0001.partial"));
    const QString writing = TempPath(QStringLiteral("qel.s3db-backup-0002.partial"));
    for (const QString &p : {leftover, writing}) {
        QFile file(p);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const int writer = ::open(QFile::encodeName(writing).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(RegisterBackup::Backups(path).isEmpty());

    const RegisterBackup::Result made = Make(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    ASSERT_TRUE(made.made) << made.error.toStdString();
    EXPECT_EQ(QFileInfo(made.path).fileName(), QStringLiteral("qel.s3db-backup-0003-20260304-050607.s3db"));
    EXPECT_EQ(RegisterBackup::Backups(path), QStringList{made.path});
    EXPECT_EQ(Partials(), QStringList{QFileInfo(writing).fileName()});
    // Once its writer is gone, it is a leftover too.
    ::close(writer);
    ASSERT_TRUE(Make().made);
    EXPECT_TRUE(Partials().isEmpty());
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
        EXPECT_TRUE(Partials().isEmpty());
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
