#include "base/paths.h"

#include <QDir>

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
    // The build folder is writable, so the settings live beside the program.
    EXPECT_EQ(Paths::SettingsFile(), QDir(Paths::ProgramDir()).filePath(QStringLiteral("settings.ini")));
}

} // namespace
