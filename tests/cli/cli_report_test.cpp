// veltra-cli report: the printed report of a stored test as a PDF, read back
// with the poppler tools.
#include "clitest.h"

#include "support/pdfprobe.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

class CliReport : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        QFile settings(Path(QStringLiteral("settings.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Settings]\nUserName=Kuntotalo Oy\nSI=0\n[Report]\nType=0\n");
        settings.close();
        ASSERT_EQ(Cli(Words("generate --groups 1 --persons 1 --tests 1 --samples 300 --seed 7")).exitCode, 0);
        const QJsonArray persons = Cli(Words("--json persons")).Json().toArray();
        ASSERT_EQ(persons.size(), 1);
        lastName = persons[0].toObject().value(QStringLiteral("lastName")).toString();
        ASSERT_FALSE(lastName.isEmpty());
    }

    QString lastName;
};

TEST_F(CliReport, WritesTheReportAndOnRequestTheTestGraph)
{
    const QString pdf = Path(QStringLiteral("astrand.pdf"));
    for (const bool graph : {false, true}) {
        QStringList args = Words("--json report --kind astrand --id 1 --pdf") << pdf;
        if (graph)
            args << QStringLiteral("--graph");
        const Run run = Cli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.Json().toObject().value(QStringLiteral("graph")).toBool(), graph);
        const QStringList pages = PdfProbe::Pages(pdf);
        ASSERT_EQ(pages.size(), graph ? 2 : 1);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Veltra Test Report")));
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Kuntotalo Oy")));
        EXPECT_TRUE(pages[0].contains(lastName));
        // The units come from the settings.
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Weight [lbs]:")));
    }
}

TEST_F(CliReport, RefusesBadArgumentsAndReportsAMissingTestOrAnUnwritableFile)
{
    const struct
    {
        const char *args;
        int exitCode;
    } cases[] = {
        {"report --kind astrand --id 1", 2},
        {"report --kind bike --id 1 --pdf x.pdf", 2},
        {"report --kind astrand --pdf x.pdf", 2},
        {"report --kind astrand --id 1 --pdf x.pdf --colour", 2},
        {"report --kind ymca --id 99 --pdf x.pdf", 1},
    };
    for (const auto &c : cases) {
        const Run run = Cli(Words(c.args));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_FALSE(run.err.isEmpty()) << c.args;
    }
    const Run run = Cli(Words("report --kind astrand --id 1 --pdf") << Path(QStringLiteral("no folder/a.pdf")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write"))) << run.err.toStdString();
}

// The chart's labels are text in the report's fonts, each font embedded as
// TrueType (Qt embeds only the glyphs used), so a one-page report with its
// chart stays small; a label drawn as outlines weighs some hundred kilobytes.
TEST_F(CliReport, TheReportKeepsItsTextAsTextInEmbeddedFontsAndStaysSmall)
{
    const QString pdf = Path(QStringLiteral("small.pdf"));
    const Run run = Cli(Words("report --kind astrand --id 1 --pdf") << pdf);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(PdfProbe::Pages(pdf).size(), 1);
    EXPECT_TRUE(PdfProbe::Pages(pdf)[0].contains(QStringLiteral("Time (min)")));
    EXPECT_LT(QFileInfo(pdf).size(), 150 * 1024);

    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fonts.waitForFinished(60000));
    // Two heading lines, then "name type encoding emb sub uni object ID".
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_GE(lines.size(), 2);
    for (const QString &line : lines) {
        EXPECT_TRUE(line.contains(QStringLiteral("TrueType"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("Type 3"))) << line.toStdString();
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        ASSERT_GE(fields.size(), 6);
        EXPECT_EQ(fields[fields.size() - 5], QStringLiteral("yes")) << "not embedded: " << line.toStdString();
    }
}

// Every file the command line writes: on a full disk (/dev/full) and past a
// file-size limit the command fails naming the file and why, and an old file
// stays as it was with no temporary beside it.
TEST_F(CliReport, AFailedWriteKeepsTheOldFileAndSaysWhichAndWhy)
{
    const struct
    {
        const char *args; // the target follows
        const char *limitReason;
    } writers[] = {
        {"export --kind astrand --id 1 --out", "File too large"},
        // The workbook is made in a private folder first, and fails there.
        {"export --kind astrand --id 1 --format xlsx --out", "The workbook could not be made."},
        {"report --kind astrand --id 1 --pdf", "File too large"},
        {"report --kind astrand --id 1 --graph --pdf", "File too large"},
        {"compare --kind astrand --person 1 --pdf", "File too large"},
    };
    const QString folder = Path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/file");
    const QByteArray old("the old file\n");
    for (const auto &w : writers) {
        const Run full = Cli(Words(w.args) << QStringLiteral("/dev/full"));
        EXPECT_EQ(full.exitCode, 1) << w.args;
        EXPECT_TRUE(full.err.contains(QStringLiteral("/dev/full"))) << w.args << full.err.toStdString();
        EXPECT_TRUE(full.err.contains(QStringLiteral("No space left on device"))) << w.args << full.err.toStdString();
        EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile()) << "the device was replaced";

        FileSizeLimit::Put(target, old);
        const Run limited = Cli(Words(w.args) << target, QString(), 1000);
        EXPECT_EQ(limited.exitCode, 1) << w.args;
        EXPECT_TRUE(limited.err.contains(target)) << w.args << limited.err.toStdString();
        EXPECT_TRUE(limited.err.contains(QString::fromUtf8(w.limitReason))) << w.args << limited.err.toStdString();
        EXPECT_EQ(FileSizeLimit::Bytes(target), old) << w.args;
        EXPECT_EQ(FileSizeLimit::Entries(folder), QStringList{QStringLiteral("file")}) << w.args;

        // Without the limit the same command replaces the old file.
        EXPECT_EQ(Cli(Words(w.args) << target).exitCode, 0) << w.args;
        EXPECT_GT(FileSizeLimit::Bytes(target).size(), old.size()) << w.args;
        EXPECT_EQ(FileSizeLimit::Entries(folder), QStringList{QStringLiteral("file")}) << w.args;
    }
}

} // namespace
