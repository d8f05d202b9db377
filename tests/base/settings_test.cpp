#include "base/paths.h"
#include "base/settings.h"

#include "support/testenv.h"

#include <QDir>
#include <QFile>

namespace {

class SettingsTest : public TestEnvironment
{
protected:
    QString SettingsPath() const { return TempPath(QStringLiteral("settings.ini")); }
    void WriteFile(const QByteArray &content)
    {
        QFile f(SettingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QByteArray ReadFile()
    {
        QFile f(SettingsPath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

// Every key with its default, in the order a save writes them.
const QByteArray DefaultFile = "[Settings]\n"
                               "Com=1\n"
                               "SI=1\n"
                               "UserName=\n"
                               "UserPhone=\n"
                               "F1L=0\n"
                               "F1H=999\n"
                               "F2L=0\n"
                               "F2H=0\n"
                               "F3L=0\n"
                               "F3H=0\n"
                               "SupervisorName=\n"
                               "Cooldown=0\n"
                               "ParadoxImported=1\n"
                               "[Database]\n"
                               "Alias=QelDB20\n"
                               "Optional Path=\n"
                               "[General]\n"
                               "Country=Finland\n"
                               "SI Units=1\n"
                               "Welcoming Screen=1\n"
                               "[Report]\n"
                               "Type=0\n"
                               "[Astrand Test]\n"
                               "Steady State HR=4\n"
                               "[General Test]\n"
                               "Borg On=1\n"
                               "Metronom On=1\n"
                               "Tags On=0\n"
                               "Automatic Astrand=1\n"
                               "Automatic Astrand Level=1\n"
                               "[Sync]\n"
                               "DB1=\n"
                               "DB2=\n"
                               "DB3=\n"
                               "DB4=\n"
                               "DB5=\n"
                               "Sync Selection=-1\n";

TEST_F(SettingsTest, MissingFileGivesDefaultsAndSaveWritesEveryKeyInOrder)
{
    Settings &s = Settings::Instance();
    EXPECT_EQ(s.Path(), SettingsPath());
    EXPECT_FALSE(QFile::exists(SettingsPath()));
    EXPECT_EQ(s.Ranges(), (Settings::FormulaRanges{0, 999, 0, 0, 0, 0}));
    EXPECT_TRUE(s.ParadoxImported());
    EXPECT_EQ(s.SyncSelection(), -1);
    EXPECT_TRUE(s.MetricUnits());
    EXPECT_EQ(s.Country(), QStringLiteral("Finland"));

    ASSERT_TRUE(s.Save());
    EXPECT_EQ(ReadFile(), DefaultFile);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(SettingsTest, ReadsAFileWrittenByHandAndWritesItBack)
{
    WriteFile("[settings]\r\n"
              "SI=0\r\n"
              "UserName=Kuntotesti Oy\r\n"
              "F1L=-1\r\nF1H=30\r\nF2L=31\r\nF2H=50\r\nF3L=51\r\nF3H=999\r\n"
              "ParadoxImported=0\r\n"
              "Window=kept\r\n"
              "[DATABASE]\r\n"
              "optional path=/data/Qel DB/qel.s3db\r\n"
              "[General]\r\n"
              "SI Units=0\r\n"
              "[Sync]\r\n"
              "DB3=/mnt/other.s3db\r\n"
              "Sync Selection=2\r\n"
              "[Printer]\r\n"
              "Name=office\r\n");
    Settings::Open(SettingsPath());
    Settings &s = Settings::Instance();
    EXPECT_FALSE(s.MetricUnits());
    EXPECT_EQ(s.UserName(), QStringLiteral("Kuntotesti Oy"));
    EXPECT_EQ(s.Ranges(), (Settings::FormulaRanges{-1, 30, 31, 50, 51, 999}));
    EXPECT_FALSE(s.ParadoxImported());
    EXPECT_EQ(s.OptionalPath(), QStringLiteral("/data/Qel DB/qel.s3db"));
    EXPECT_EQ(s.SyncDB(2), QStringLiteral("/mnt/other.s3db"));
    EXPECT_EQ(s.SyncSelection(), 2);
    EXPECT_EQ(s.Com(), 1); // absent: default

    s.SetMetricUnits(true);
    ASSERT_TRUE(s.Save());
    Settings again(SettingsPath());
    EXPECT_TRUE(again.MetricUnits());
    EXPECT_EQ(again.Ranges(), s.Ranges());
    EXPECT_EQ(again.OptionalPath(), s.OptionalPath());
    const QByteArray file = ReadFile();
    EXPECT_TRUE(file.contains("Window=kept\n"));
    EXPECT_TRUE(file.contains("[Printer]\nName=office\n"));
    // Keys keep the spelling the file gave them.
    EXPECT_TRUE(file.contains("optional path=/data/Qel DB/qel.s3db\n"));
    EXPECT_FALSE(file.contains("Optional Path"));
}

// The units are stored under two keys; "SI Units" decides when both are
// there, "SI" when it is the only one. A save writes the one value to both.
TEST_F(SettingsTest, UnitsAreReadFromEitherKeyAndWrittenToBoth)
{
    const struct
    {
        QByteArray file;
        bool metric;
    } cases[] = {
        {"[Settings]\nSI=0\n", false},
        {"[General]\nSI Units=0\n", false},
        {"[Settings]\nSI=1\n[General]\nSI Units=0\n", false},
        {"[Settings]\nSI=0\n[General]\nSI Units=1\n", true},
        {"[Settings]\nCom=2\n", true},
    };
    for (const auto &c : cases) {
        WriteFile(c.file);
        Settings s(SettingsPath());
        EXPECT_EQ(s.MetricUnits(), c.metric) << c.file.constData();
        ASSERT_TRUE(s.Save());
        const QByteArray file = ReadFile();
        EXPECT_TRUE(file.contains(c.metric ? "\nSI=1\n" : "\nSI=0\n")) << file.constData();
        EXPECT_TRUE(file.contains(c.metric ? "\nSI Units=1\n" : "\nSI Units=0\n")) << file.constData();
    }
    WriteFile("[Settings]\nSI=0\n");
    Settings s(SettingsPath());
    ASSERT_TRUE(s.Save());
    EXPECT_TRUE(ReadFile().startsWith("[Settings]\nSI=0\nCom=1\n"));
}

TEST_F(SettingsTest, UserNameAndPhoneAreLimited)
{
    Settings &s = Settings::Instance();
    ASSERT_TRUE(s.SetUserName(QString(50, QLatin1Char('n'))));
    EXPECT_FALSE(s.SetUserName(QString(51, QLatin1Char('x'))));
    EXPECT_EQ(s.UserName(), QString(50, QLatin1Char('n')));
    ASSERT_TRUE(s.SetUserPhone(QString(30, QLatin1Char('1'))));
    EXPECT_FALSE(s.SetUserPhone(QString(31, QLatin1Char('2'))));
    EXPECT_EQ(s.UserPhone(), QString(30, QLatin1Char('1')));
}

TEST_F(SettingsTest, FailedSaveSaysErrorAndKeepsTheOldFile)
{
    WriteFile("[Settings]\nCom=7\n");
    // Another folder in the way of the new file's folder.
    const QString path = SettingsPath() + QStringLiteral("/settings.ini");
    Settings::Open(path);
    EXPECT_FALSE(Settings::Instance().Save());
    // The message names the file and why it could not be written.
    ASSERT_EQ(ui.MessageTexts().size(), 1);
    EXPECT_EQ(ui.MessageTexts().front(),
              QStringLiteral("The data could not be written to\n%1\n\nthe folder %2 cannot be made")
                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(SettingsPath())));
    EXPECT_EQ(ui.Messages().first().icon, UserInterface::Icon::Error);
    EXPECT_EQ(ReadFile(), QByteArray("[Settings]\nCom=7\n"));
}

TEST_F(SettingsTest, SaveKeepsWhatAnotherInstanceWroteMeanwhile)
{
    Settings mine(SettingsPath());
    ASSERT_TRUE(mine.Save());
    WriteFile(ReadFile() + "[Extra]\nFrom=other\n");
    mine.SetCountry(QStringLiteral("Sweden"));
    ASSERT_TRUE(mine.Save());
    const QByteArray file = ReadFile();
    EXPECT_TRUE(file.contains("Country=Sweden\n"));
    EXPECT_TRUE(file.endsWith("[Extra]\nFrom=other\n"));
}

// The window state reads back whole, ids past 32 bits too; once kept, a
// state put back to nothing is written as such.
TEST_F(SettingsTest, WindowStateReadsBackAndClears)
{
    Settings::WindowState state;
    state.geometry = QStringLiteral("AdnQywADAAAAAAAA");
    state.splitter = QStringLiteral("AAAA/wAAAAEAAAAC");
    state.columns = QStringLiteral("2:190,130;1:200,90");
    state.sortColumn = 2;
    state.sortDescending = true;
    state.expandedGroups = QStringLiteral("3,7");
    state.selectedGroup = 7;
    state.selectedPerson = 5000000000;
    state.container = QStringLiteral("0:12:40;1:12:41");
    state.exportFolder = QStringLiteral("/home/anna/exports");
    {
        Settings mine(SettingsPath());
        mine.SetState(state);
        ASSERT_TRUE(mine.Save());
    }
    EXPECT_TRUE(ReadFile().contains("[Window State]\n"));
    Settings again(SettingsPath());
    EXPECT_EQ(again.State(), state);
    again.SetState({});
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(Settings(SettingsPath()).State(), Settings::WindowState{});
}

TEST_F(SettingsTest, OpenReplacesTheInstance)
{
    Settings::Instance().SetCountry(QStringLiteral("Chad"));
    const QString other = TempPath(QStringLiteral("other.ini"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nCountry=Peru\n");
    f.close();
    Settings::Open(other);
    EXPECT_EQ(Settings::Instance().Path(), other);
    EXPECT_EQ(Settings::Instance().Country(), QStringLiteral("Peru"));
}

} // namespace

// The units set reach both keys and read back after a restart.
TEST_F(SettingsTest, MetricUnitsSetBothKeys)
{
    Settings &s = Settings::Instance();
    for (const bool metric : {false, true}) {
        s.SetMetricUnits(metric);
        ASSERT_TRUE(s.Save());
        const QByteArray file = ReadFile();
        EXPECT_TRUE(file.contains(metric ? "\nSI=1\n" : "\nSI=0\n")) << file.constData();
        EXPECT_TRUE(file.contains(metric ? "SI Units=1\n" : "SI Units=0\n"));
        Settings again(SettingsPath());
        EXPECT_EQ(again.MetricUnits(), metric);
    }
}
