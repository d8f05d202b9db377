#include "base/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Restores an environment variable when the test ends.
class EnvGuard
{
public:
    explicit EnvGuard(const char *name) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {}
    ~EnvGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    void Set(const char *value)
    {
        if (value)
            qputenv(m_name, value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

TEST(Paths, ProgramFilesFallsBackToTheUsersDataFolder)
{
    EnvGuard programFiles("PROGRAMFILES"), dataHome("XDG_DATA_HOME");
    struct Case
    {
        const char *programFiles;
        const char *dataHome;
        QString dir;
    };
    const Case cases[] = {
        {"/opt/progs/", "/data", QStringLiteral("/opt/progs")},
        {nullptr, "/data/", QStringLiteral("/data")},
        {"", "", QDir::homePath() + QStringLiteral("/.local/share")},
    };
    for (const Case &c : cases) {
        programFiles.Set(c.programFiles);
        dataHome.Set(c.dataHome);
        EXPECT_EQ(Paths::ProgramFilesDir(), c.dir);
        EXPECT_EQ(Paths::DefaultRegisterPath(), c.dir + QStringLiteral("/Common Files/QelDB30/qel.s3db"));
        EXPECT_EQ(Paths::OldRegisterDir(), c.dir + QStringLiteral("/Common Files/QelDB20"));
    }
}

TEST(Paths, OverridesAreAbsoluteAndCanBeCleared)
{
    Paths::SetSettingsOverride(QStringLiteral("rel/settings.ini"));
    Paths::SetRegisterOverride(QStringLiteral("rel/qel.s3db"));
    EXPECT_EQ(Paths::SettingsFile(), QDir::current().absoluteFilePath(QStringLiteral("rel/settings.ini")));
    EXPECT_EQ(Paths::RegisterOverride(), QDir::current().absoluteFilePath(QStringLiteral("rel/qel.s3db")));
    Paths::SetSettingsOverride(QString());
    Paths::SetRegisterOverride(QString());
    EXPECT_TRUE(Paths::RegisterOverride().isEmpty());
    // The build folder is marked portable, so the settings live beside the program.
    EXPECT_EQ(Paths::SettingsFile(), QDir(Paths::ProgramDir()).filePath(QStringLiteral("settings.ini")));
}

bool Touch(const QString &path, const QByteArray &text = QByteArray())
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A writable program folder is not a reason to keep the settings there: only
// --portable or the marker file is, and a stray settings.ini is not either.
TEST(Paths, SettingsBesideTheProgramOnlyWhenPortable)
{
    EnvGuard config("XDG_CONFIG_HOME");
    QTemporaryDir root;
    config.Set(QFile::encodeName(root.filePath(QStringLiteral("config"))).constData());
    const QString userFile = root.filePath(QStringLiteral("config/Veltra417En/settings.ini"));
    struct Case
    {
        const char *name;
        bool marker;
        bool option;
        bool strayFile;
        bool beside;
    };
    const Case cases[] = {
        {"installed, writable bin", false, false, false, false},
        {"installed, settings left beside by an earlier version", false, false, true, false},
        {"marker file", true, false, false, true},
        {"--portable", false, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir bin;
        if (c.marker) {
            ASSERT_TRUE(Touch(QDir(bin.path()).filePath(QStringLiteral("Veltra417En.portable"))));
        }
        if (c.strayFile) {
            ASSERT_TRUE(Touch(QDir(bin.path()).filePath(QStringLiteral("settings.ini"))));
        }
        Paths::SetPortable(c.option);
        EXPECT_EQ(Paths::SettingsFileFor(bin.path()),
                  c.beside ? QDir(bin.path()).filePath(QStringLiteral("settings.ini")) : userFile);
        Paths::SetPortable(false);
    }
}

TEST(Paths, SettingsLeftBesideTheProgramAreCopiedOnceToTheUsersFolder)
{
    EnvGuard config("XDG_CONFIG_HOME");
    QTemporaryDir root;
    config.Set(QFile::encodeName(root.filePath(QStringLiteral("config"))).constData());
    const QString userFile = root.filePath(QStringLiteral("config/Veltra417En/settings.ini"));
    const QDir bin(root.filePath(QStringLiteral("bin")));
    ASSERT_TRUE(bin.mkpath(QStringLiteral(".")));
    QString error;

    // Nothing beside the program: nothing to copy.
    EXPECT_TRUE(Paths::AdoptSettingsBesideProgram(bin.path(), error));
    EXPECT_FALSE(QFile::exists(userFile));

    ASSERT_TRUE(Touch(bin.filePath(QStringLiteral("settings.ini")), "[Database]\nOptional Path=/r/qel.s3db\n"));
    EXPECT_TRUE(Paths::AdoptSettingsBesideProgram(bin.path(), error)) << qPrintable(error);
    QFile adopted(userFile);
    ASSERT_TRUE(adopted.open(QIODevice::ReadOnly));
    EXPECT_EQ(adopted.readAll(), QByteArray("[Database]\nOptional Path=/r/qel.s3db\n"));
    adopted.close();
    EXPECT_TRUE(QFile::exists(bin.filePath(QStringLiteral("settings.ini"))));

    // The user's own file is never replaced by the one beside the program.
    ASSERT_TRUE(Touch(userFile, "[Database]\nOptional Path=/mine.s3db\n"));
    EXPECT_TRUE(Paths::AdoptSettingsBesideProgram(bin.path(), error));
    ASSERT_TRUE(adopted.open(QIODevice::ReadOnly));
    EXPECT_EQ(adopted.readAll(), QByteArray("[Database]\nOptional Path=/mine.s3db\n"));
    adopted.close();

    // A config folder that cannot be made is reported, and nothing is lost.
    ASSERT_TRUE(Touch(root.filePath(QStringLiteral("blocked"))));
    config.Set(QFile::encodeName(root.filePath(QStringLiteral("blocked"))).constData());
    EXPECT_FALSE(Paths::AdoptSettingsBesideProgram(bin.path(), error));
    EXPECT_TRUE(error.contains(bin.filePath(QStringLiteral("settings.ini")))) << qPrintable(error);
    EXPECT_TRUE(QFile::exists(bin.filePath(QStringLiteral("settings.ini"))));
}

// The data files are looked for beside the program, then in the share folder
// of the install the program stands in (wherever it was copied to).
TEST(Paths, DataFilesBesideTheProgramElseInItsInstallsShareFolder)
{
    struct Case
    {
        const char *name;
        bool beside;
        bool shared;
        const char *expected; // relative to the install's root
    };
    const Case cases[] = {
        {"build folder", true, false, "bin"},
        {"install", false, true, "share/veltra417en"},
        {"both: beside wins", true, true, "bin"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QDir install(root.path());
        for (const auto &[put, dir] : {std::pair{c.beside, QStringLiteral("bin")},
                                       std::pair{c.shared, QStringLiteral("share/veltra417en")}}) {
            ASSERT_TRUE(install.mkpath(dir));
            if (put) {
                ASSERT_TRUE(Touch(install.filePath(dir + QStringLiteral("/menAstrand.bin"))));
            }
        }
        const QString bin = install.filePath(QStringLiteral("bin"));
        EXPECT_EQ(Paths::DataDirFor(bin), install.filePath(QString::fromLatin1(c.expected)));
        EXPECT_TRUE(Paths::Locations(bin).contains(QStringLiteral("data\t") + Paths::DataDirFor(bin)));
    }
}

} // namespace
