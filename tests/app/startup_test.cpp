#include "base/paths.h"
#include "base/settings.h"
#include "app/startup.h"
#include "register/cqelbdatamanager.h"

#include "support/testenv.h"
#include "support/testregister.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

class StartupTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        oldProgramFiles = qgetenv("PROGRAMFILES");
        qputenv("PROGRAMFILES", TempPath(QStringLiteral("programs")).toUtf8());
        Paths::SetRegisterOverride(QString());
    }
    void TearDown() override
    {
        if (oldProgramFiles.isNull())
            qunsetenv("PROGRAMFILES");
        else
            qputenv("PROGRAMFILES", oldProgramFiles);
        QLocale::setDefault(QLocale::system());
        TestEnvironment::TearDown();
    }

    // A settings file with the given lines, read as the program would.
    void UseSettings(const QByteArray &content)
    {
        QFile f(TempPath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        Settings::Open(f.fileName());
    }
    QByteArray SettingsFile()
    {
        QFile f(TempPath(QStringLiteral("settings.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString Question(const QString &dir)
    {
        return QStringLiteral("Directory: \n") + dir +
               QStringLiteral("\ndoesn't exist! Would you like to create this directory?");
    }

    CQelBDataManager manager;
    QByteArray oldProgramFiles;
};

TEST_F(StartupTest, DecliningToCreateTheFolderCreatesNothing)
{
    const QString dir = TempPath(QStringLiteral("db/nested"));
    UseSettings("[Database]\nOptional Path=" + dir.toUtf8() + "/qel.s3db\n");
    ui.Answer(false);
    StartupSpine spine(manager, Settings::Instance());
    EXPECT_EQ(spine.Run().outcome, StartupSpine::Outcome::Cancelled);
    EXPECT_EQ(ui.Questions(), QStringList{Question(dir)});
    EXPECT_TRUE(ui.Messages().isEmpty());
    EXPECT_FALSE(QDir(TempPath(QStringLiteral("db"))).exists());
    EXPECT_EQ(manager.Database(), nullptr);
}

TEST_F(StartupTest, AcceptingCreatesTheFolderAndTheRegister)
{
    const QString dir = TempPath(QStringLiteral("db/nested"));
    const QString path = dir + QStringLiteral("/qel.s3db");
    UseSettings("[Database]\nOptional Path=" + path.toUtf8() + "\n[General]\nSI Units=0\n");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ui.Answer(true);
    StartupSpine spine(manager, Settings::Instance());
    ASSERT_EQ(spine.Run().outcome, StartupSpine::Outcome::Opened);
    EXPECT_EQ(ui.Questions(), QStringList{Question(dir)});
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_NE(manager.Database(), nullptr);
    EXPECT_EQ(manager.Database()->FileName(), path);
    EXPECT_EQ(manager.Database()->TableMissing(QStringLiteral("Groups")), 0);
    EXPECT_EQ(spine.RegisterPath(), path);
    EXPECT_TRUE(spine.SettingsExisted());
    // Numbers no longer follow the user's locale.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1234.5"));
    EXPECT_EQ(QLocale().groupSeparator(), QStringLiteral(","));
    EXPECT_FALSE(Settings::Instance().MetricUnits());
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(StartupTest, EmptyPathTakesTheDefaultAndSavesItAtOnce)
{
    ASSERT_FALSE(QFile::exists(Settings::Instance().Path()));
    const QString path = TempPath(QStringLiteral("programs/Common Files/QelDB30/qel.s3db"));
    ui.Answer(true);
    StartupSpine spine(manager, Settings::Instance());
    ASSERT_EQ(spine.Run().outcome, StartupSpine::Outcome::Opened);
    EXPECT_FALSE(spine.SettingsExisted());
    EXPECT_EQ(spine.RegisterPath(), path);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(SettingsFile().contains("Optional Path=" + path.toUtf8() + "\n"));
}

// No to creating the default register's folder at a first start writes no
// settings file, so that the next start is a first run again.
TEST_F(StartupTest, DecliningTheDefaultFolderAtTheFirstStartWritesNoSettings)
{
    ASSERT_FALSE(QFile::exists(Settings::Instance().Path()));
    ui.Answer(false);
    StartupSpine spine(manager, Settings::Instance());
    EXPECT_EQ(spine.Run().outcome, StartupSpine::Outcome::Cancelled);
    EXPECT_FALSE(QFile::exists(Settings::Instance().Path()));
    EXPECT_FALSE(QDir(TempPath(QStringLiteral("programs"))).exists());
}

TEST_F(StartupTest, ImportIsOfferedOnlyWhenNeverImportedAndTheOldFolderExists)
{
    struct Case
    {
        const char *setting; // [Settings] line, empty for none
        bool oldFolder;
        bool offer;
    };
    const Case cases[] = {
        {"", true, false},
        {"ParadoxImported=0", true, true},
        {"ParadoxImported=0", false, false},
        {"ParadoxImported=1", true, false},
    };
    const QString path = TempPath(QStringLiteral("qel.s3db"));
    for (const Case &c : cases) {
        UseSettings(QByteArray("[Settings]\n") + c.setting + "\n[Database]\nOptional Path=" + path.toUtf8() + "\n");
        QDir old(Paths::OldRegisterDir());
        if (c.oldFolder)
            ASSERT_TRUE(old.mkpath(QStringLiteral(".")));
        else
            ASSERT_TRUE(old.removeRecursively());
        StartupSpine spine(manager, Settings::Instance());
        ASSERT_EQ(spine.Run().outcome, StartupSpine::Outcome::Opened) << c.setting;
        EXPECT_EQ(spine.ShouldOfferImport(), c.offer) << c.setting << " " << c.oldFolder;
        if (!c.offer)
            continue;
        // The answer reaches the file at once: the next start does not offer again.
        ASSERT_TRUE(spine.RecordImportOffered());
        const QString settingsFile = Settings::Instance().Path();
        Settings::Open(settingsFile);
        StartupSpine next(manager, Settings::Instance());
        ASSERT_EQ(next.Run().outcome, StartupSpine::Outcome::Opened);
        EXPECT_FALSE(next.ShouldOfferImport());
    }
}

TEST_F(StartupTest, FailuresAreShownAndReturned)
{
    const QString notDb = TempPath(QStringLiteral("notes.s3db"));
    QFile f(notDb);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    const QString blocked = notDb + QStringLiteral("/sub");
    const QString folder = TempPath(QStringLiteral("folder.s3db"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto refused = [](const QString &path, const QString &reason) {
        return QStringLiteral("Cannot open the database '%1': '%1' %2").arg(path, reason);
    };

    struct Case
    {
        QString path;
        int answers;
        QString message;
    };
    const Case cases[] = {
        // The folder cannot be made: a file stands in its way.
        {blocked + QStringLiteral("/qel.s3db"), 1, QStringLiteral("Cannot create directory: ") + blocked},
        // Paths the connection refuses say why, not that the folder is not valid.
        {folder, 0, refused(folder, QStringLiteral("is not a regular file"))},
        {QStringLiteral(":memory:"), 0, refused(QStringLiteral(":memory:"), QStringLiteral("is not a register file path"))},
    };
    for (const Case &c : cases) {
        ui.TakeMessages();
        UseSettings("[Database]\nOptional Path=" + c.path.toUtf8() + "\n");
        for (int i = 0; i < c.answers; ++i)
            ui.Answer(true);
        StartupSpine spine(manager, Settings::Instance());
        const StartupSpine::Result result = spine.Run();
        EXPECT_EQ(result.outcome, StartupSpine::Outcome::Failed);
        EXPECT_EQ(result.message, c.message);
        ASSERT_EQ(ui.MessageTexts(), QStringList{c.message});
        EXPECT_EQ(ui.Messages().first().icon, UserInterface::Icon::Error);
        EXPECT_EQ(manager.Database(), nullptr);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}

// A register file SQLite cannot open is called damaged, with SQLite's reason,
// and the newest backup can take its place; the damaged file and the
// backup are both kept.
TEST_F(StartupTest, DamagedRegisterIsNamedAndItsNewestBackupCanTakeItsPlace)
{
    const QByteArray garbage(4096, 'x');
    const auto write = [](const QString &file, const QByteArray &bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    struct Case
    {
        const char *what;
        bool backups;
        const char *choice;
        StartupSpine::Outcome outcome;
    };
    const Case cases[] = {
        {"ending the program", true, "End Program", StartupSpine::Outcome::Failed},
        {"no backup offers only to end", false, "End Program", StartupSpine::Outcome::Failed},
        {"restoring the newest backup", true, "Restore Newest Backup", StartupSpine::Outcome::Opened},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QDir dir(TempPath(QString::fromLatin1(c.what).replace(QLatin1Char(' '), QLatin1Char('_'))));
        ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
        const QString path = dir.filePath(QStringLiteral("qel.s3db"));
        const QString older = path + QStringLiteral("-backup-0001-20260101-120000.s3db");
        const QString newer = path + QStringLiteral("-backup-0002-20260102-120000.s3db");
        const auto asideFiles = [&dir] {
            return dir.entryList({QStringLiteral("qel.s3db.damaged-*")}, QDir::Files);
        };
        if (c.backups) {
            TestRegister::Create(older);
            TestRegister::AddGroup(*TestRegister::Create(newer), QStringLiteral("Runners"));
        }
        write(path, garbage);
        const QByteArray backupBytes = read(newer);
        UseSettings("[Database]\nOptional Path=" + path.toUtf8() + "\n");
        ui.Choose(QLatin1String(c.choice));

        CQelBDataManager manager;
        StartupSpine spine(manager, Settings::Instance());
        const StartupSpine::Result result = spine.Run();
        EXPECT_EQ(result.outcome, c.outcome);
        const QStringList questions = ui.TakeQuestions();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].startsWith(QStringLiteral("The register %1 is damaged and cannot be opened:\n"
                                                           "Cannot open the database '%1': file is not a database")
                                                .arg(path)))
            << questions[0].toStdString();
        const QStringList offered = ui.ChoiceButtons().constLast();
        EXPECT_EQ(offered, c.backups ? QStringList({"Restore Newest Backup", "End Program"})
                                     : QStringList{"End Program"});
        EXPECT_TRUE(ui.Messages().isEmpty()); // the question said it all

        if (c.outcome == StartupSpine::Outcome::Failed) {
            EXPECT_EQ(manager.Database(), nullptr);
            EXPECT_EQ(read(path), garbage);
            EXPECT_TRUE(asideFiles().isEmpty());
            continue;
        }
        // The question named the name the damaged file was then kept under.
        const QStringList aside = asideFiles();
        ASSERT_EQ(aside.size(), 1) << dir.entryList(QDir::Files).join(" ").toStdString();
        EXPECT_TRUE(questions[0].contains(newer));
        EXPECT_TRUE(questions[0].contains(dir.filePath(aside[0])));
        EXPECT_EQ(read(dir.filePath(aside[0])), garbage);
        EXPECT_EQ(read(newer), backupBytes);
        ASSERT_NE(manager.Database(), nullptr);
        EXPECT_EQ(manager.Database()->FileName(), path);
        ASSERT_EQ(manager.Groups().size(), 1u);
        EXPECT_EQ(manager.Groups().front().Name, QStringLiteral("Runners"));
    }
}

TEST_F(StartupTest, RegisterOnTheCommandLineIsNotRemembered)
{
    const QString path = TempPath(QStringLiteral("other.s3db"));
    UseSettings("[Database]\nOptional Path=/nowhere/qel.s3db\n");
    Paths::SetRegisterOverride(path);
    StartupSpine spine(manager, Settings::Instance());
    ASSERT_EQ(spine.Run().outcome, StartupSpine::Outcome::Opened);
    EXPECT_EQ(manager.Database()->FileName(), path);
    EXPECT_EQ(Settings::Instance().OptionalPath(), QStringLiteral("/nowhere/qel.s3db"));
}

} // namespace
