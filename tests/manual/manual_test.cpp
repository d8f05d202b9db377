// The manual built with the program: its contents page leads to its
// chapters, it documents every command of the command-line tool and names
// every window it shows; and the program finds it where the build and an
// install put it.
#include "base/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QString RunTool(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << qPrintable(program) << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, as pdftotext lays it out, or with -raw in the
// order it was drawn (a table cell's lines together).
QStringList PdfPages(const QString &mode = QStringLiteral("-layout"))
{
    return RunTool(QStringLiteral("pdftotext"), {mode, QStringLiteral(VELTRA_MANUAL_PDF), QStringLiteral("-")})
        .split(QLatin1Char('\f'));
}

// Line breaks and runs of spaces as single spaces, so that a phrase is
// found wherever the layout wrapped it; a line broken after a hyphen
// ("[--" / "timeout") joins without one.
QString Flat(QString text)
{
    static const QRegularExpression brokenAfterHyphen(QStringLiteral("-[ \\t]*\\n\\s*"));
    return text.replace(brokenAfterHyphen, QStringLiteral("-")).simplified();
}

QString ReadFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(path);
    return QString::fromUtf8(file.readAll());
}

// The chapters' and sections' headings, from the Markdown sources.
QStringList Headings()
{
    QStringList headings;
    const QDir dir(QStringLiteral(VELTRA_MANUAL_SOURCES));
    for (const QString &name : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        for (const QString &line : ReadFile(dir.filePath(name)).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("# ")) || line.startsWith(QLatin1String("## ")))
                headings << line.section(QLatin1Char(' '), 1).trimmed();
        }
    }
    return headings;
}

TEST(Manual, ContentsPageLeadsToEveryHeading)
{
    const QStringList pages = PdfPages();
    ASSERT_GT(pages.size(), 3);
    const QStringList headings = Headings();
    ASSERT_FALSE(headings.isEmpty());
    // The contents come first and may take more than one page.
    QString contents;
    for (const QString &page : pages) {
        if (!page.section(QLatin1Char('\n'), 0, 0).contains(QLatin1String("Contents")))
            break;
        contents += page;
    }
    ASSERT_TRUE(contents.contains(QLatin1String("Contents")));
    for (const QString &heading : headings) {
        const QRegularExpression entry(QLatin1Char('^') + QRegularExpression::escape(heading)
                                           + QStringLiteral("\\s+(\\d+)$"),
                                       QRegularExpression::MultilineOption);
        QString listed;
        for (const QString &line : contents.split(QLatin1Char('\n')))
            listed += line.trimmed() + QLatin1Char('\n');
        const QRegularExpressionMatch match = entry.match(listed);
        ASSERT_TRUE(match.hasMatch()) << "not in the contents: " << qPrintable(heading);
        const int page = match.captured(1).toInt();
        ASSERT_TRUE(page >= 1 && page <= pages.size()) << qPrintable(heading);
        // The heading stands on its own line of that page.
        bool found = false;
        for (const QString &line : pages[page - 1].split(QLatin1Char('\n')))
            found = found || line.trimmed() == heading;
        EXPECT_TRUE(found) << qPrintable(heading) << " is not on page " << page;
    }
}

// The outline and the links as poppler reads them back: pdftohtml's XML
// lists the outline's entries with their pages and each link's target page.
TEST(Manual, OutlineAndContentsLinksLeadToEveryHeading)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RunTool(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"),
                                          QStringLiteral(VELTRA_MANUAL_PDF), dir.filePath(QStringLiteral("manual"))});
    const QString xml = ReadFile(dir.filePath(QStringLiteral("manual.xml")));
    // The contents give each heading's page.
    QMap<QString, int> pageOf;
    static const QRegularExpression link(QStringLiteral("<a href=\"[^\"]*#(\\d+)\">(?:<b>)?([^<]+)(?:</b>)?</a>"));
    QMap<QString, int> linkedTo;
    for (auto it = link.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        linkedTo.insert(m.captured(2).trimmed(), m.captured(1).toInt());
    }
    static const QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\">([^<]+)</item>"));
    QStringList listed;
    QMap<QString, int> bookmarked;
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        listed << m.captured(2);
        bookmarked.insert(m.captured(2), m.captured(1).toInt());
    }
    const QStringList headings = Headings();
    // Every chapter and section, in order; the contents' page number leads
    // where its title does.
    EXPECT_EQ(listed, headings);
    const QStringList pages = PdfPages();
    for (const QString &heading : headings) {
        ASSERT_TRUE(linkedTo.contains(heading)) << "no link for " << qPrintable(heading);
        EXPECT_EQ(bookmarked.value(heading), linkedTo.value(heading)) << qPrintable(heading);
        const int page = linkedTo.value(heading);
        ASSERT_TRUE(page >= 1 && page <= pages.size()) << qPrintable(heading);
        EXPECT_TRUE(pages[page - 1].contains(heading)) << qPrintable(heading) << " is not on page " << page;
    }
    // Sections stand below their chapter: the outline nests.
    EXPECT_GT(xml.count(QStringLiteral("<outline>")), 5);
}

// A line is on one page only: the last line of a page's text is not the
// first line of the next one (each page opens with the running header).
TEST(Manual, NoLineIsRepeatedAtAPageBreak)
{
    const QStringList pages = PdfPages();
    ASSERT_GT(pages.size(), 3);
    const auto lines = [](const QString &page) {
        QStringList found;
        for (const QString &line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                found << line.simplified();
        return found;
    };
    for (qsizetype i = 0; i + 1 < pages.size(); ++i) {
        const QStringList before = lines(pages[i]), after = lines(pages[i + 1]);
        if (before.size() < 3 || after.size() < 3)
            continue;
        // The body's last line, above "Page N"; the body's first, below the header.
        EXPECT_NE(before[before.size() - 2], after[1]) << "pages " << i + 1 << " and " << i + 2;
    }
}

// A table row stands on one page: each cell of the messages table is
// found whole in the text of a single page.
TEST(Manual, NoTableRowIsSplitOverTwoPages)
{
    QStringList pages;
    for (const QString &page : PdfPages(QStringLiteral("-raw")))
        pages << Flat(page);
    int cells = 0;
    for (const QString &line : ReadFile(QStringLiteral(VELTRA_MANUAL_SOURCES "/11-messages.md")).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("| ")) || line.startsWith(QLatin1String("| message")))
            continue;
        for (QString cell : line.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            cell = Flat(cell.remove(QLatin1Char('`')));
            if (cell.isEmpty())
                continue;
            ++cells;
            const bool whole = std::any_of(pages.begin(), pages.end(), [&](const QString &page) { return page.contains(cell); });
            EXPECT_TRUE(whole) << "split or missing: " << qPrintable(cell);
        }
    }
    EXPECT_GT(cells, 100);
}

TEST(Manual, DocumentsEveryCommandOfTheCommandLineTool)
{
    const QString text = Flat(PdfPages().join(QLatin1Char(' ')));
    const QString help = RunTool(QStringLiteral(VELTRA_CLI), {QStringLiteral("--help")});
    // "  name options   description": the name and its options as --help
    // writes them, up to the gap before the description.
    const QRegularExpression command(QStringLiteral("^  ([a-z][^\\n]*?)(?:\\s{3,}|$)"),
                                     QRegularExpression::MultilineOption);
    int commands = 0;
    for (auto it = command.globalMatch(help); it.hasNext(); ++commands) {
        const QString synopsis = Flat(it.next().captured(1));
        EXPECT_TRUE(text.contains(synopsis)) << "the manual lacks: " << qPrintable(synopsis);
    }
    EXPECT_GE(commands, 10) << qPrintable(help);
}

// windows.txt lists every picture the screenshot tool took with the name of
// its window; a window of the program is in the manual when its picture is
// in a chapter and its name in the text.
TEST(Manual, ShowsAndNamesEveryWindowItPictures)
{
    const QString text = Flat(PdfPages().join(QLatin1Char(' ')));
    QString sources;
    const QDir dir(QStringLiteral(VELTRA_MANUAL_SOURCES));
    for (const QString &name : dir.entryList({QStringLiteral("*.md")}, QDir::Files))
        sources += ReadFile(dir.filePath(name));
    const QStringList shots = ReadFile(QStringLiteral(VELTRA_MANUAL_SHOTS "/windows.txt"))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(shots.size(), 10);
    for (const QString &shot : shots) {
        const QString picture = shot.section(QLatin1Char('\t'), 0, 0);
        const QString window = shot.section(QLatin1Char('\t'), 1);
        EXPECT_TRUE(sources.contains(QStringLiteral("](%1.png)").arg(picture))) << "no chapter shows " << qPrintable(picture);
        if (!window.isEmpty()) {
            EXPECT_TRUE(text.contains(window)) << "the manual does not name " << qPrintable(window);
        }
    }
}

TEST(Manual, IsFoundBesideTheProgramElseInTheShareFolder)
{
    const QString relative = QStringLiteral("Manual/526EManual.pdf");
    struct Case
    {
        const char *name;
        bool beside;
        bool shared;
        const char *expected; // relative to the install's root
    };
    const Case cases[] = {
        {"beside only", true, false, "bin/Manual/526EManual.pdf"},
        {"share only", false, true, "share/veltra417en/Manual/526EManual.pdf"},
        {"both: beside wins", true, true, "bin/Manual/526EManual.pdf"},
        {"neither", false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QDir install(root.path());
        ASSERT_TRUE(install.mkpath(QStringLiteral("bin")));
        for (const auto &[put, dir] : {std::pair{c.beside, QStringLiteral("bin")},
                                       std::pair{c.shared, QStringLiteral("share/veltra417en")}}) {
            if (!put)
                continue;
            ASSERT_TRUE(install.mkpath(dir + QStringLiteral("/Manual")));
            QFile file(install.filePath(dir + QLatin1Char('/') + relative));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QString found = Paths::ShippedFile(relative, install.filePath(QStringLiteral("bin")));
        if (*c.expected) {
            EXPECT_EQ(found.toStdString(), install.filePath(QString::fromLatin1(c.expected)).toStdString());
        } else if (!QFile::exists(QStringLiteral(VELTRA_SHARE_DIR "/Manual/526EManual.pdf"))) {
            // An installed copy on this machine would be found instead.
            EXPECT_TRUE(found.isEmpty()) << qPrintable(found);
        }
    }
}

} // namespace
