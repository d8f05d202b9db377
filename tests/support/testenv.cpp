#include "support/testenv.h"

#include "base/paths.h"
#include "base/settings.h"

void TestEnvironment::SetUp()
{
    ASSERT_TRUE(tempDir.isValid());
    const QString settings = TempPath(QStringLiteral("settings.ini"));
    Paths::SetSettingsOverride(settings);
    Paths::SetRegisterOverride(TempPath(QStringLiteral("qel.s3db")));
    Settings::Open(settings);
    SetUserInterface(&ui);
}

void TestEnvironment::TearDown()
{
    SetUserInterface(nullptr);
    Paths::SetSettingsOverride(QString());
    Paths::SetRegisterOverride(QString());
    const QStringList unheeded = ui.Unheeded();
    EXPECT_TRUE(unheeded.isEmpty()) << unheeded.join(QLatin1Char('\n')).toStdString();
}

QString TestEnvironment::TempPath(const QString &name) const
{
    return tempDir.filePath(name);
}
