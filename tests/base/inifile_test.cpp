#include "base/inifile.h"

#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    QString Write(const QByteArray &content)
    {
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    QByteArray Read(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir dir;
};

TEST_F(IniFileTest, KeepsWhatItDoesNotKnowAndAppendsInWriteOrder)
{
    // Saved by a text editor: a byte order mark and CR LF line ends.
    const QString path = Write("\xEF\xBB\xBF[General]\r\n"
                               "; written by hand\r\n"
                               "Country = Sweden\r\n"
                               "Custom=kept\r\n"
                               "\r\n"
                               "[Other]\r\n"
                               "x=1\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    // Section and key names are matched regardless of case, values trimmed.
    EXPECT_EQ(ini.ReadString(QStringLiteral("general"), QStringLiteral("COUNTRY"), QString()),
              QStringLiteral("Sweden"));
    EXPECT_FALSE(ini.HasValue(QStringLiteral("Other"), QStringLiteral("Country")));

    ini.WriteString(QStringLiteral("GENERAL"), QStringLiteral("country"), QStringLiteral("Norway"));
    ini.WriteBool(QStringLiteral("General"), QStringLiteral("SI Units"), false);
    ini.WriteString(QStringLiteral("Database"), QStringLiteral("Optional Path"), QStringLiteral("/a b/qel.s3db"));
    ini.WriteInteger(QStringLiteral("Database"), QStringLiteral("Level"), -3);
    ASSERT_TRUE(ini.Save());

    EXPECT_EQ(Read(path), QByteArray("[General]\n"
                                     "; written by hand\n"
                                     "Country=Norway\n"
                                     "Custom=kept\n"
                                     "SI Units=0\n"
                                     "\n"
                                     "[Other]\n"
                                     "x=1\n"
                                     "[Database]\n"
                                     "Optional Path=/a b/qel.s3db\n"
                                     "Level=-3\n"));
}

TEST_F(IniFileTest, NumbersAndBooleans)
{
    struct Case
    {
        const char *value;
        int integer;      // read with default 42
        bool withTrue;    // read as bool with default true
        bool withFalse;   // read as bool with default false
    };
    const Case cases[] = {
        {"1", 1, true, true},        {"0", 0, false, false},     {"2", 2, true, true},
        {"-1", -1, true, true},      {" 7 ", 7, true, true},     {"abc", 42, true, false},
        {"", 42, true, false},       {"1.5", 42, true, false},   {"0x10", 42, true, false},
        {"99999999999", 42, true, false},
    };
    for (const Case &c : cases) {
        const QString path = Write(QByteArray("[S]\nk=") + c.value + "\n");
        IniFile ini(path);
        ASSERT_TRUE(ini.Load());
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("k"), 42), c.integer) << c.value;
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QStringLiteral("k"), true), c.withTrue) << c.value;
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QStringLiteral("k"), false), c.withFalse) << c.value;
    }
}

TEST_F(IniFileTest, DamagedFileKeepsItsReadableEntries)
{
    QByteArray junk("\x00\x01\xff\xfe[\x00]=\n", 10);
    QByteArray content = junk + "no equals sign here\n=no key\n[Settings\nCom=3\n" + QByteArray(1 << 20, 'x') +
                         "\n[Database]\nAlias=Caf\xe9\n";
    const QString path = Write(content);
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    // An unclosed header still names its section.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Settings"), QStringLiteral("Com"), 0), 3);
    // Texts that are not UTF-8 come from the older program's code page.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Alias"), QString()),
              QStringLiteral("Caf\u00e9"));
    EXPECT_FALSE(ini.HasValue(QString(), QString()));

    ini.WriteInteger(QStringLiteral("Settings"), QStringLiteral("Com"), 4);
    ASSERT_TRUE(ini.Save());
    IniFile again(path);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.ReadInteger(QStringLiteral("Settings"), QStringLiteral("Com"), 0), 4);
    EXPECT_EQ(again.ReadString(QStringLiteral("Database"), QStringLiteral("Alias"), QString()),
              QStringLiteral("Caf\u00e9"));
}

TEST_F(IniFileTest, LineBreakInValueCannotAddKeys)
{
    const QString path = dir.filePath(QStringLiteral("new.ini"));
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    ini.WriteString(QStringLiteral("Sync"), QStringLiteral("DB1"), QStringLiteral("/tmp/a\n[Database]\r\nOptional Path=/x"));
    ASSERT_TRUE(ini.Save());
    IniFile again(path);
    ASSERT_TRUE(again.Load());
    EXPECT_FALSE(again.HasValue(QStringLiteral("Database"), QStringLiteral("Optional Path")));
    EXPECT_EQ(again.ReadString(QStringLiteral("Sync"), QStringLiteral("DB1"), QString()),
              QStringLiteral("/tmp/a [Database]  Optional Path=/x"));
}

TEST_F(IniFileTest, FailedSaveLeavesNoFile)
{
    // A folder that cannot exist: its parent is a file.
    const QString blocker = Write("not a folder");
    IniFile ini(blocker + QStringLiteral("/sub/settings.ini"));
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("k"), 1);
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(Read(blocker), QByteArray("not a folder"));

    // A missing folder is created.
    IniFile nested(dir.filePath(QStringLiteral("a/b/settings.ini")));
    nested.WriteInteger(QStringLiteral("S"), QStringLiteral("k"), 1);
    ASSERT_TRUE(nested.Save());
    EXPECT_EQ(Read(nested.Path()), QByteArray("[S]\nk=1\n"));
}

TEST_F(IniFileTest, UnreadableFileFailsLoad)
{
    // A folder where the file should be cannot be read as one.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    EXPECT_FALSE(ini.Load());
    EXPECT_TRUE(IniFile(dir.filePath(QStringLiteral("missing.ini"))).Load());
}

TEST_F(IniFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    const QByteArray old("[Settings]\nUserName=old\n");
    const QString path = Write(old);
    const QString error = FileSizeLimit::InChild(old.size(), [&path] {
        IniFile ini(path);
        ini.WriteString(QStringLiteral("Settings"), QStringLiteral("UserName"), QString(200, QLatin1Char('n')));
        QString e;
        return ini.Save(&e) ? QStringLiteral("saved") : e;
    });
    EXPECT_EQ(error, QStringLiteral("File too large"));
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(FileSizeLimit::Entries(dir.path()), QStringList{QStringLiteral("settings.ini")});
}

} // namespace
