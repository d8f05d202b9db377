// veltra-cli sync and import-paradox back up the register they write into,
// and refuse to go on without a backup unless told to.
#include "clitest.h"

#include "support/oldregisterwriter.h"
#include "support/testregister.h"
#include "register/registerbackup.h"

#include <QDir>
#include <QFileInfo>

namespace {

class CliBackup : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        ASSERT_EQ(Cli(Words("generate --groups 3 --persons 5 --tests 3 --samples 200 --seed 4")).exitCode, 0);
        target = Path(QStringLiteral("laptop.s3db"));
        ASSERT_EQ(Cli(Words("generate --groups 1 --persons 2 --tests 1 --seed 8"), target).exitCode, 0);
        // Both files as a second open leaves them (it adds the change
        // counter's table), so that the runs below only read them first.
        ASSERT_EQ(Cli(Words("info")).exitCode, 0);
        ASSERT_EQ(Cli(Words("info"), target).exitCode, 0);
    }

    // The CLI with files limited to 16 KiB: the copy of the register cannot
    // be written, as on a full disk; or, killed, the CLI is stopped by the
    // kernel at the write that passes the limit, half way through the copy.
    Run CliWithoutRoom(const QStringList &args, bool killed = false)
    {
        QProcess p;
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"),
                            (killed ? QStringLiteral("ulimit -c 0; ") : QStringLiteral("trap '' XFSZ; "))
                                + QStringLiteral("ulimit -f 32; exec \"$0\" \"$@\""),
                            QStringLiteral(VELTRA_CLI), QStringLiteral("--settings"), Path(QStringLiteral("settings.ini")),
                            QStringLiteral("--register"), Path(QStringLiteral("qel.s3db"))} +
                    args);
        EXPECT_TRUE(p.waitForFinished(120000));
        Run r;
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // The backup files beside a register.
    QStringList BackupsOf(const QString &path) const
    {
        return QFileInfo(path).absoluteDir().entryList({QFileInfo(path).fileName() + QStringLiteral("-backup-*.s3db")});
    }

    QStringList PartialsOf(const QString &path) const
    {
        return QFileInfo(path).absoluteDir().entryList({QFileInfo(path).fileName() + QStringLiteral("-backup-*.partial")});
    }

    QString target;
};

TEST_F(CliBackup, EachFileASyncWritesIntoIsBackedUpFirst)
{
    const QString current = Path(QStringLiteral("qel.s3db"));
    struct Case
    {
        const char *direction;
        int currentBackups, targetBackups; // after this run
    };
    for (const Case &c : {Case{"--import", 1, 0}, Case{"--export", 1, 1}, Case{"--both", 2, 2}}) {
        const Run r = Cli({QStringLiteral("--json"), QStringLiteral("sync"), QStringLiteral("--target"), target,
                           QLatin1String(c.direction)});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonObject out = r.Json().toObject();
        const bool intoCurrent = QLatin1String(c.direction) != QLatin1String("--export");
        const bool intoTarget = QLatin1String(c.direction) != QLatin1String("--import");
        EXPECT_EQ(out.contains(QStringLiteral("currentBackup")), intoCurrent) << c.direction;
        EXPECT_EQ(out.contains(QStringLiteral("targetBackup")), intoTarget) << c.direction;
        for (const QString &field : {QStringLiteral("currentBackup"), QStringLiteral("targetBackup")}) {
            if (out.contains(field)) {
                EXPECT_TRUE(QFileInfo::exists(out[field].toString())) << field.toStdString();
            }
        }
        EXPECT_EQ(BackupsOf(current).size(), c.currentBackups) << c.direction;
        EXPECT_EQ(BackupsOf(target).size(), c.targetBackups) << c.direction;
    }
    // The first backup of the register is the register before the import.
    const QString first = RegisterBackup::Backups(current).first();
    EXPECT_EQ(Cli(Words("--json info"), first).Json()[QStringLiteral("groups")].toInt(), 3);
}

TEST_F(CliBackup, ImportParadoxBacksUpTheRegister)
{
    const QString folder = Path(QStringLiteral("QelDB20"));
    OldRegisterWriter old;
    old.Add("GROUPS", {{"ID", QString("1")}, {"Name", QString("Runners")}});
    old.Add("PERSONS", {{"ID", QString("11")}, {"GroupID", 1.0}, {"LastName", QString("Berg")}});
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(old.Write(folder));
    const Run r = Cli({QStringLiteral("--json"), QStringLiteral("import-paradox"), QStringLiteral("--folder"), folder});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString backup = r.Json()[QStringLiteral("backup")].toString();
    EXPECT_EQ(BackupsOf(Path(QStringLiteral("qel.s3db"))), QStringList{QFileInfo(backup).fileName()});
    EXPECT_EQ(Cli(Words("--json info"), backup).Json()[QStringLiteral("groups")].toInt(), 3);
    EXPECT_EQ(Cli(Words("--json info")).Json()[QStringLiteral("groups")].toInt(), 4);
}

TEST_F(CliBackup, WithoutRoomForABackupOnlyNoBackupGoesOn)
{
    const QByteArray before = Cli(Words("--json info")).out;
    const QStringList sync{QStringLiteral("sync"), QStringLiteral("--target"), target, QStringLiteral("--import")};
    const QStringList import{QStringLiteral("import-paradox"), QStringLiteral("--folder"), Path(QString())};
    for (const QStringList &args : {sync, import}) {
        const Run refused = CliWithoutRoom(args);
        EXPECT_EQ(refused.exitCode, 1) << args.first().toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("cannot be copied to a backup"))) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("--no-backup"))) << refused.err.toStdString();
    }
    EXPECT_EQ(Cli(Words("--json info")).out, before);
    EXPECT_TRUE(BackupsOf(Path(QStringLiteral("qel.s3db"))).isEmpty());
    EXPECT_TRUE(PartialsOf(Path(QStringLiteral("qel.s3db"))).isEmpty());

    const Run stored = Cli(sync + QStringList{QStringLiteral("--no-backup")});
    EXPECT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    EXPECT_FALSE(stored.out.contains("backup"));
    EXPECT_TRUE(BackupsOf(Path(QStringLiteral("qel.s3db"))).isEmpty());
    EXPECT_NE(Cli(Words("--json info")).out, before);
}

// Killed half way through its backup, a sync leaves no file named as a
// backup and the register as it was; the next backup clears what it left
// and is the register's only one.
TEST_F(CliBackup, ABackupKilledHalfWayLeavesNoBackup)
{
    const QString current = Path(QStringLiteral("qel.s3db"));
    const QByteArray before = Cli(Words("--json info")).out;
    const QStringList sync{QStringLiteral("--json"), QStringLiteral("sync"), QStringLiteral("--target"), target,
                           QStringLiteral("--import")};
    const Run killed = CliWithoutRoom(sync, true);
    ASSERT_EQ(killed.exitCode, -1) << "not killed: " << killed.err.toStdString();
    EXPECT_EQ(PartialsOf(current).size(), 1);
    EXPECT_TRUE(BackupsOf(current).isEmpty());
    EXPECT_TRUE(RegisterBackup::Backups(current).isEmpty());
    EXPECT_EQ(Cli(Words("--json info")).out, before);

    const Run r = Cli(sync);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString backup = r.Json()[QStringLiteral("currentBackup")].toString();
    EXPECT_EQ(RegisterBackup::Backups(current), QStringList{backup});
    EXPECT_EQ(BackupsOf(current), QStringList{QFileInfo(backup).fileName()});
    EXPECT_TRUE(PartialsOf(current).isEmpty());
    // The backup holds the register as it was (its path aside).
    QJsonObject copied = Cli(Words("--json info"), backup).Json().toObject();
    QJsonObject original = QJsonDocument::fromJson(before).object();
    copied.remove(QStringLiteral("path"));
    original.remove(QStringLiteral("path"));
    EXPECT_EQ(copied, original);
}

// An early version's register is converted once at open, after a copy that
// the command names.
TEST_F(CliBackup, TheConversionAtOpenNamesItsBackup)
{
    const QString current = Path(QStringLiteral("qel.s3db"));
    RawRegister(current).Exec(QStringLiteral("UPDATE SoftwareVersion SET Version = '1.0.1.0'"));
    const Run converted = Cli(Words("info"));
    ASSERT_EQ(converted.exitCode, 0) << converted.err.toStdString();
    const QStringList backups = BackupsOf(current);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(converted.err.contains(backups.first())) << converted.err.toStdString();
    const Run again = Cli(Words("info"));
    EXPECT_FALSE(again.err.contains(QStringLiteral("backup"))) << again.err.toStdString();
}

} // namespace
