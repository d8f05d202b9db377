// manual_render: the user manual's Markdown chapters to one A4 PDF with a
// contents page whose rows are links, an outline of the chapters and their
// sections, a running header and page numbers.
//
//   manual_render --out FILE.pdf --images DIR --title TEXT CHAPTER.md...
//
// Chapters are laid out in the order given, each from a new page. An image
// is looked up in DIR by its name in the Markdown; a missing image fails the
// build, so the manual never ships with a hole where a window should be.
#include "pdfnavigation.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cstdio>
#include <limits>
#include <vector>

namespace {

constexpr int Dpi = 300;
constexpr qreal MarginMm = 20;
constexpr qreal HeaderMm = 10;
// Screenshots are shown a little smaller than on screen so that their
// captions come out near the size of the body text.
constexpr qreal ScreenshotScale = 0.8;

struct Heading
{
    int level;
    QString text;
    QTextBlock block;
};

struct Page
{
    QSizeF body;   // the text area, device pixels
    qreal margin;  // device pixels
    qreal header;  // device pixels
};

int Fail(const QString &message)
{
    std::fprintf(stderr, "manual_render: %s\n", qPrintable(message));
    return 1;
}

qreal MmToPx(qreal mm)
{
    return mm / 25.4 * Dpi;
}

// Lengths in points. The layout takes margins, padding and borders in
// units of a 96 dpi screen and scales them to the PDF.
qreal Pt(qreal points)
{
    return points * 96 / 72;
}

QFont BodyFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10);
    return font;
}

// Pages of laid-out text; the document's page size is the body area.
void SetUpDocument(QTextDocument &doc, QPdfWriter &writer, const Page &page)
{
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setDefaultFont(BodyFont());
    doc.setPageSize(page.body);
    doc.setDocumentMargin(0);
}

// Markdown tables get padding and a thin grid; images are loaded from the
// image folder and fitted to the text width.
bool StyleChapter(QTextDocument &doc, QTextDocument &target, const QString &imageDir, qreal textWidthCssPx,
                  QString &error)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        if (QTextTable *table = cursor.currentTable()) {
            QTextTableFormat format = table->format();
            format.setCellPadding(Pt(3));
            format.setCellSpacing(0);
            format.setBorder(Pt(0.5));
            format.setBorderBrush(Qt::gray);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorderCollapse(false);
            table->setFormat(format);
        }
        if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) {
            // Commands to type stand out from the text around them; a line
            // too long for the page wraps rather than running off it.
            QTextBlockFormat code = block.blockFormat();
            code.setBackground(QColor(0xf0, 0xf0, 0xf0));
            code.setNonBreakableLines(false);
            cursor.setBlockFormat(code);
        }
        if (const int level = block.blockFormat().headingLevel()) {
            QTextBlockFormat spaced = block.blockFormat();
            spaced.setTopMargin(Pt(level == 1 ? 0 : 12));
            spaced.setBottomMargin(Pt(4));
            cursor.setBlockFormat(spaced);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (!image.isValid())
                continue;
            const QString file = QFileInfo(imageDir + QLatin1Char('/') + image.name()).absoluteFilePath();
            QImage picture(file);
            if (picture.isNull()) {
                error = QStringLiteral("image %1 not found").arg(file);
                return false;
            }
            const QUrl url = QUrl::fromLocalFile(file);
            target.addResource(QTextDocument::ImageResource, url, picture);
            const qreal width = qMin(picture.width() * ScreenshotScale, textWidthCssPx);
            image.setName(url.toString());
            image.setWidth(width);
            image.setHeight(width * picture.height() / picture.width());
            QTextCursor select(&doc);
            select.setPosition(fragment.position());
            select.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            select.setCharFormat(image);
        }
    }
    return true;
}

// Appends one chapter from a new page and collects its headings.
bool AppendChapter(QTextDocument &doc, const QString &file, const QString &imageDir, qreal textWidthCssPx,
                   QString &error)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1").arg(file);
        return false;
    }
    QTextDocument chapter;
    chapter.setMarkdown(QString::fromUtf8(source.readAll()), QTextDocument::MarkdownDialectGitHub);
    if (!StyleChapter(chapter, doc, imageDir, textWidthCssPx, error))
        return false;
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    const bool first = doc.isEmpty();
    if (!first)
        end.insertBlock();
    const int start = end.position();
    end.insertFragment(QTextDocumentFragment(&chapter));
    // The chapter's first block joins the block inserted for it, which
    // takes its format (the heading level) from the chapter.
    QTextCursor at(doc.findBlock(start));
    QTextBlockFormat format = chapter.begin().blockFormat();
    format.setPageBreakPolicy(first ? QTextFormat::PageBreak_Auto : QTextFormat::PageBreak_AlwaysBefore);
    at.setBlockFormat(format);
    return true;
}

std::vector<Heading> Headings(const QTextDocument &doc)
{
    std::vector<Heading> headings;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            headings.push_back({level, block.text(), block});
    }
    return headings;
}

// Where the block's first line stands: the layout moves a line that does
// not fit to the next page, leaving the block's top margin behind.
qreal TopOf(const QTextBlock &block)
{
    const QTextLayout *layout = block.layout();
    return layout->position().y() + (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
}

// A line moved to a new page may land a hair above its top edge.
int PageOf(const QTextDocument &doc, qreal top)
{
    return int(top / doc.pageSize().height() + 0.01);
}

int PageOf(const QTextDocument &doc, const QTextBlock &block)
{
    return PageOf(doc, TopOf(block));
}

qreal PxToPt(qreal px)
{
    return px * 72 / Dpi;
}

// A place in a document's layout as a place on its printed page, in points
// from the page's top left; firstPage is the page the document begins on.
PdfNavigation::Target TargetOf(const QTextDocument &doc, const Page &page, int firstPage, qreal top)
{
    const int index = PageOf(doc, top);
    return {firstPage + index, PxToPt(page.margin + page.header + top - index * page.body.height())};
}

// The top and bottom of a table row's text, over all its cells.
std::pair<qreal, qreal> RowExtent(QTextDocument &doc, const QTextTable &table, int row)
{
    qreal top = std::numeric_limits<qreal>::max();
    qreal bottom = std::numeric_limits<qreal>::lowest();
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        for (QTextBlock block = cell.firstCursorPosition().block();
             block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
            const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
            top = qMin(top, rect.top());
            bottom = qMax(bottom, rect.bottom());
        }
    }
    return {top, bottom};
}

// The first row after the header that a page break would cut; -1 when none.
int CutRow(QTextDocument &doc, const QTextTable &table)
{
    const qreal pageHeight = doc.pageSize().height();
    for (int row = 1; row < table.rows(); ++row) {
        const auto [top, bottom] = RowExtent(doc, table, row);
        if (PageOf(doc, top) != int(bottom / pageHeight) && bottom - top < pageHeight)
            return row;
    }
    return -1;
}

// Splits the table before the row: the rows from it on move to a table of
// their own that begins a new page under a copy of the header row.
void SplitBefore(QTextDocument &doc, QTextTable &table, int row)
{
    const int rows = table.rows();
    const int columns = table.columns();
    QTextCursor select = table.cellAt(row, 0).firstCursorPosition();
    select.setPosition(table.cellAt(rows - 1, columns - 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    const QTextDocumentFragment moved = select.selection();
    // The header's cells, and the columns' widths as laid out, so that the
    // continued table looks like the one it continues.
    std::vector<QTextDocumentFragment> header;
    QList<QTextLength> widths;
    const QRectF frame = doc.documentLayout()->frameBoundingRect(&table);
    for (int column = 0; column < columns; ++column) {
        QTextCursor cell = table.cellAt(0, column).firstCursorPosition();
        cell.setPosition(table.cellAt(0, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        header.push_back(cell.selection());
        const auto left = [&](int c) {
            return c < columns ? doc.documentLayout()->blockBoundingRect(table.cellAt(0, c).firstCursorPosition().block()).left()
                               : frame.right();
        };
        widths << QTextLength(QTextLength::PercentageLength, 100 * (left(column + 1) - left(column)) / frame.width());
    }

    QTextCursor after = table.lastCursorPosition();
    after.movePosition(QTextCursor::NextBlock);
    after.insertBlock();
    after.movePosition(QTextCursor::PreviousBlock);
    after.insertFragment(moved);
    QTextTable *rest = after.currentTable();
    if (!rest) {
        after.movePosition(QTextCursor::PreviousCharacter);
        rest = after.currentTable();
    }
    table.removeRows(row, rows - row);
    if (!rest)
        return;
    QTextTableFormat format = rest->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    format.setHeaderRowCount(1);
    format.setColumnWidthConstraints(widths);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    rest->setFormat(format);
    rest->insertRows(0, 1);
    for (int column = 0; column < columns; ++column)
        rest->cellAt(0, column).firstCursorPosition().insertFragment(header[size_t(column)]);
}

// No table row is cut by a page break: a row that would be begins the next
// page, its table continued there under its header.
void KeepTableRowsWhole(QTextDocument &doc)
{
    for (bool split = true; split;) {
        split = false;
        for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
            auto *table = qobject_cast<QTextTable *>(frame);
            const int row = table ? CutRow(doc, *table) : -1;
            if (row > 0) {
                SplitBefore(doc, *table, row);
                split = true;
                break;
            }
        }
    }
}

// The contents: the title, then one row per chapter and section with its
// page number at the right margin.
QTextTable *BuildContents(QTextDocument &contents, const QString &title, const std::vector<Heading> &headings,
                          const std::vector<int> &pages)
{
    QTextCursor cursor(&contents);
    QTextCharFormat titleFormat;
    titleFormat.setFont(BodyFont());
    titleFormat.setFontPointSize(22);
    titleFormat.setFontWeight(QFont::Bold);
    cursor.insertText(title, titleFormat);
    QTextBlockFormat spaced;
    spaced.setTopMargin(Pt(18));
    spaced.setBottomMargin(Pt(10));
    QTextCharFormat sectionFormat = titleFormat;
    sectionFormat.setFontPointSize(14);
    cursor.insertBlock(spaced);
    cursor.insertText(QStringLiteral("Contents"), sectionFormat);

    QTextTableFormat tableFormat;
    tableFormat.setBorder(0);
    tableFormat.setCellPadding(Pt(1.5));
    tableFormat.setCellSpacing(0);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 92),
                                           QTextLength(QTextLength::PercentageLength, 8)});
    QTextTable *table = cursor.insertTable(int(headings.size()), 2, tableFormat);
    for (size_t i = 0; i < headings.size(); ++i) {
        const bool chapter = headings[i].level == 1;
        QTextCharFormat text;
        text.setFont(BodyFont());
        text.setFontWeight(chapter ? QFont::Bold : QFont::Normal);
        QTextBlockFormat left;
        left.setLeftMargin(chapter ? 0 : Pt(14));
        left.setTopMargin(chapter ? Pt(5) : 0);
        QTextCursor name = table->cellAt(int(i), 0).firstCursorPosition();
        name.setBlockFormat(left);
        name.insertText(headings[i].text, text);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        right.setTopMargin(left.topMargin());
        QTextCursor number = table->cellAt(int(i), 1).firstCursorPosition();
        number.setBlockFormat(right);
        number.insertText(QString::number(pages[i]), text);
    }
    return table;
}

// Each row of the contents leads to its heading, and the outline lists
// the chapters with their sections.
void Navigation(QTextDocument &contents, const QTextTable &table, QTextDocument &doc, const Page &page,
                const std::vector<Heading> &headings, std::vector<PdfNavigation::OutlineEntry> &outline,
                std::vector<PdfNavigation::Link> &links)
{
    const int docStart = contents.pageCount();
    for (size_t i = 0; i < headings.size(); ++i) {
        const PdfNavigation::Target target = TargetOf(doc, page, docStart, TopOf(headings[i].block));
        outline.push_back({headings[i].level, headings[i].text, target});
        QRectF row;
        for (int column = 0; column < table.columns(); ++column)
            row |= contents.documentLayout()->blockBoundingRect(table.cellAt(int(i), column).firstCursorPosition().block());
        const PdfNavigation::Target at = TargetOf(contents, page, 0, row.top());
        const qreal left = PxToPt(page.margin + row.left());
        links.push_back({at.page, QRectF(left, at.y, PxToPt(page.margin + row.right()) - left, PxToPt(row.height())), target});
    }
}

// The chapter a page belongs to: the last one that starts on it or before.
QString ChapterOf(const std::vector<Heading> &headings, const std::vector<int> &pages, int page)
{
    QString chapter;
    for (size_t i = 0; i < headings.size(); ++i) {
        if (headings[i].level == 1 && pages[i] <= page)
            chapter = headings[i].text;
    }
    return chapter;
}

void PaintPage(QPainter &painter, QTextDocument &doc, int index, const Page &page, const QString &left,
               const QString &right, int number)
{
    QFont small = BodyFont();
    small.setPointSizeF(8);
    painter.setFont(small);
    painter.setPen(Qt::darkGray);
    const qreal top = page.margin;
    const qreal width = page.body.width();
    const QRectF headerRect(page.margin, top, width, page.header * 0.6);
    painter.drawText(headerRect, Qt::AlignLeft | Qt::AlignBottom, left);
    painter.drawText(headerRect, Qt::AlignRight | Qt::AlignBottom, right);
    painter.drawLine(QPointF(page.margin, top + page.header * 0.7), QPointF(page.margin + width, top + page.header * 0.7));
    const qreal bodyTop = top + page.header;
    const QRectF footerRect(page.margin, bodyTop + page.body.height(), width, page.header);
    painter.drawText(footerRect, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Page %1").arg(number));

    painter.save();
    painter.translate(page.margin, bodyTop - index * page.body.height());
    // The layout draws every line that meets the clip. A line moved to the
    // next page may stand a hair above that page's top edge: the page
    // before leaves it out, and the page it belongs to draws it whole,
    // so no line is in the file twice (once hidden by the clip).
    const qreal slack = MmToPx(1);
    const qreal pageTop = index * page.body.height();
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, pageTop, width, page.body.height() - slack);
    painter.setClipRect(QRectF(0, pageTop - slack, width, page.body.height() + slack));
    doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString out, imageDir, title;
    QStringList chapters;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if ((arg == QLatin1String("--out") || arg == QLatin1String("--images") || arg == QLatin1String("--title"))
            && i + 1 < args.size()) {
            const QString value = args[++i];
            (arg == QLatin1String("--out") ? out : arg == QLatin1String("--images") ? imageDir : title) = value;
        } else {
            chapters << arg;
        }
    }
    if (out.isEmpty() || chapters.isEmpty())
        return Fail(QStringLiteral("usage: manual_render --out FILE.pdf --images DIR --title TEXT CHAPTER.md..."));

    QPdfWriter writer(out + QStringLiteral(".part"));
    writer.setResolution(Dpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(title);
    const qreal margin = MmToPx(MarginMm);
    const qreal header = MmToPx(HeaderMm);
    const Page page{QSizeF(writer.width() - 2 * margin, writer.height() - 2 * margin - 2 * header), margin, header};
    // Image sizes are given in units of a 96 dpi screen, scaled to the PDF.
    const qreal textWidthCssPx = page.body.width() * 96 / Dpi;

    QTextDocument doc;
    SetUpDocument(doc, writer, page);
    QString error;
    for (const QString &chapter : chapters) {
        if (!AppendChapter(doc, chapter, imageDir, textWidthCssPx, error))
            return Fail(error);
    }
    KeepTableRowsWhole(doc);
    const std::vector<Heading> headings = Headings(doc);
    std::vector<int> chapterPages;
    for (const Heading &h : headings)
        chapterPages.push_back(PageOf(doc, h.block));

    // The contents come first; their own length shifts every number, so
    // they are laid out once to count their pages and then numbered.
    QTextDocument contents;
    SetUpDocument(contents, writer, page);
    BuildContents(contents, title, headings, chapterPages);
    const int contentsPages = contents.pageCount();
    std::vector<int> printed;
    for (int p : chapterPages)
        printed.push_back(p + contentsPages + 1);
    contents.clear();
    const QTextTable *table = BuildContents(contents, title, headings, printed);
    std::vector<PdfNavigation::OutlineEntry> outline;
    std::vector<PdfNavigation::Link> links;
    Navigation(contents, *table, doc, page, headings, outline, links);

    QPainter painter(&writer);
    int number = 0;
    for (int i = 0; i < contents.pageCount(); ++i) {
        if (number++ > 0)
            writer.newPage();
        PaintPage(painter, contents, i, page, title, QStringLiteral("Contents"), number);
    }
    for (int i = 0; i < doc.pageCount(); ++i) {
        writer.newPage();
        ++number;
        PaintPage(painter, doc, i, page, title, ChapterOf(headings, chapterPages, i), number);
    }
    if (!painter.end())
        return Fail(QStringLiteral("cannot write %1").arg(out));
    if (!PdfNavigation::Add(out + QStringLiteral(".part"), outline, links, error))
        return Fail(QStringLiteral("cannot add the outline and links to %1: %2").arg(out, error));
    QFile::remove(out);
    if (!QFile::rename(out + QStringLiteral(".part"), out))
        return Fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}
