// Putting a backup in the place of a damaged register without losing either.
#include "support/testenv.h"

#include "register/damagedregister.h"

#include <QDir>
#include <QFile>

namespace {

using DamagedRegisterTest = TestEnvironment;

QByteArray Read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(DamagedRegisterTest, TheDamagedFileAndItsLogGoAsideAndACopyOfTheBackupTakesItsPlace)
{
    const QString path = TempPath(QStringLiteral("qel.s3db"));
    const QString backup = TempPath(QStringLiteral("qel.s3db-backup-0003-20260101-120000.s3db"));
    Write(path, "damaged");
    // SQLite would replay a log left beside the register into the copy.
    Write(path + QStringLiteral("-wal"), "log of the damaged file");
    Write(backup, "backup");
    const QString aside = DamagedRegister::AsidePath(path, QDateTime(QDate(2026, 3, 4), QTime(14, 25, 1)));
    EXPECT_EQ(aside, path + QStringLiteral(".damaged-20260304-142501"));

    QString error;
    ASSERT_TRUE(DamagedRegister::RestoreBackup(path, backup, aside, error)) << error.toStdString();
    EXPECT_EQ(Read(path), "backup");
    EXPECT_EQ(Read(backup), "backup");
    EXPECT_EQ(Read(aside), "damaged");
    EXPECT_EQ(Read(aside + QStringLiteral("-wal")), "log of the damaged file");
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".restoring")));

    // The name is taken now: the next damaged file goes beside it.
    EXPECT_EQ(DamagedRegister::AsidePath(path, QDateTime(QDate(2026, 3, 4), QTime(14, 25, 1))), aside + "-2");
}

TEST_F(DamagedRegisterTest, ABackupThatCannotBeCopiedLeavesTheDamagedFileWhereItWas)
{
    const QString path = TempPath(QStringLiteral("qel.s3db"));
    Write(path, "damaged");
    const QString aside = DamagedRegister::AsidePath(path);
    QString error;
    EXPECT_FALSE(DamagedRegister::RestoreBackup(path, TempPath(QStringLiteral("gone.s3db")), aside, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("The backup "))) << error.toStdString();
    EXPECT_EQ(Read(path), "damaged");
    EXPECT_FALSE(QFile::exists(aside));
    EXPECT_EQ(QDir(TempPath(QString())).entryList(QDir::Files), QStringList{QStringLiteral("qel.s3db")});
}

TEST_F(DamagedRegisterTest, OnlyAFileThatHoldsSomethingIsDamaged)
{
    Write(TempPath(QStringLiteral("junk.s3db")), "x");
    Write(TempPath(QStringLiteral("empty.s3db")), "");
    ASSERT_TRUE(QDir().mkpath(TempPath(QStringLiteral("folder.s3db"))));
    EXPECT_TRUE(DamagedRegister::IsDamagedFile(TempPath(QStringLiteral("junk.s3db"))));
    for (const char *name : {"empty.s3db", "folder.s3db", "missing.s3db"})
        EXPECT_FALSE(DamagedRegister::IsDamagedFile(TempPath(QLatin1String(name)))) << name;
}

} // namespace
