#include "pdfnavigation.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace PdfNavigation {

namespace {

// The parts of QPdfWriter's file the update refers to.
struct Layout
{
    int catalog = 0;
    QByteArray catalogBody; // between << and >>
    QByteArray info;        // "/Info N 0 R" or empty
    qint64 startXref = 0;
    int size = 0;
    QList<int> pages;       // object numbers, in page order
    QList<int> annots;      // each page's /Annots array object
    QList<qreal> heights;   // each page's height in points
};

QByteArray Object(const QByteArray &file, int number)
{
    const QByteArray start = '\n' + QByteArray::number(number) + " 0 obj\n";
    const qsizetype at = file.indexOf(start);
    const qsizetype end = at < 0 ? -1 : file.indexOf("\nendobj", at + start.size());
    return end < 0 ? QByteArray() : file.mid(at + start.size(), end - at - start.size());
}

int Reference(const QByteArray &text, const char *key)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+) 0 R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool Read(const QByteArray &file, Layout &layout, QString &error)
{
    const qsizetype trailerAt = file.lastIndexOf("trailer");
    const QByteArray trailer = trailerAt < 0 ? QByteArray() : file.mid(trailerAt);
    static const QRegularExpression size(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression startXref(QStringLiteral("startxref\\s+(\\d+)"));
    const QRegularExpressionMatch sizeMatch = size.match(QString::fromLatin1(trailer));
    const QRegularExpressionMatch xrefMatch = startXref.match(QString::fromLatin1(trailer));
    layout.catalog = Reference(trailer, "Root");
    if (!sizeMatch.hasMatch() || !xrefMatch.hasMatch() || layout.catalog == 0) {
        error = QStringLiteral("no trailer");
        return false;
    }
    layout.size = sizeMatch.captured(1).toInt();
    layout.startXref = xrefMatch.captured(1).toLongLong();
    if (const int info = Reference(trailer, "Info"))
        layout.info = "/Info " + QByteArray::number(info) + " 0 R\n";
    const QByteArray catalog = Object(file, layout.catalog);
    const qsizetype open = catalog.indexOf("<<"), close = catalog.lastIndexOf(">>");
    if (open < 0 || close < open || catalog.contains("/Outlines")) {
        error = QStringLiteral("unexpected catalog");
        return false;
    }
    layout.catalogBody = catalog.mid(open + 2, close - open - 2);
    const QByteArray pages = Object(file, Reference(catalog, "Pages"));
    const qsizetype kids = pages.indexOf("/Kids");
    static const QRegularExpression kid(QStringLiteral("(\\d+) 0 R"));
    const QString list = QString::fromLatin1(pages.mid(kids, pages.indexOf(']', kids) - kids));
    for (auto it = kid.globalMatch(list); it.hasNext();) {
        const int number = it.next().captured(1).toInt();
        const QByteArray page = Object(file, number);
        static const QRegularExpression mediaBox(QStringLiteral("/MediaBox\\s*\\[\\s*\\S+\\s+\\S+\\s+\\S+\\s+(\\S+)\\s*\\]"));
        const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(page));
        const int annots = Reference(page, "Annots");
        if (!box.hasMatch() || annots == 0) {
            error = QStringLiteral("unexpected page object %1").arg(number);
            return false;
        }
        layout.pages << number;
        layout.annots << annots;
        layout.heights << box.captured(1).toDouble();
    }
    if (kids < 0 || layout.pages.isEmpty()) {
        error = QStringLiteral("no pages");
        return false;
    }
    return true;
}

// A text string as UTF-16 with its byte order mark, which every reader takes.
QByteArray TextString(const QString &text)
{
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray Number(qreal value)
{
    return QByteArray::number(value, 'f', 2);
}

} // namespace

bool Add(const QString &pdf, const std::vector<OutlineEntry> &outline, const std::vector<Link> &links, QString &error)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadWrite)) {
        error = file.errorString();
        return false;
    }
    const QByteArray original = file.readAll();
    Layout layout;
    if (!Read(original, layout, error))
        return false;

    const auto destination = [&](const Target &t) -> QByteArray {
        if (t.page < 0 || t.page >= layout.pages.size())
            return QByteArray();
        return "[" + QByteArray::number(layout.pages[t.page]) + " 0 R /XYZ 0 "
               + Number(layout.heights[t.page] - t.y) + " 0]";
    };

    QMap<int, QByteArray> objects; // number → body, written in number order
    int next = layout.size;

    // The outline: the root, each chapter, its sections.
    const int root = next++;
    std::vector<int> numbers;
    for (size_t i = 0; i < outline.size(); ++i)
        numbers.push_back(next++);
    std::vector<int> chapters; // indices of the level 1 entries
    std::vector<std::vector<int>> sections;
    for (size_t i = 0; i < outline.size(); ++i) {
        if (outline[i].level == 1 || chapters.empty()) {
            chapters.push_back(int(i));
            sections.emplace_back();
        } else {
            sections.back().push_back(int(i));
        }
    }
    const auto item = [&](int index, int parent, int prev, int nextItem, const std::vector<int> &children) {
        const OutlineEntry &e = outline[size_t(index)];
        const QByteArray dest = destination(e.target);
        if (dest.isEmpty())
            return false;
        QByteArray body = "<<\n/Title " + TextString(e.title) + "\n/Parent " + QByteArray::number(parent) + " 0 R\n/Dest " + dest + '\n';
        if (prev >= 0)
            body += "/Prev " + QByteArray::number(numbers[size_t(prev)]) + " 0 R\n";
        if (nextItem >= 0)
            body += "/Next " + QByteArray::number(numbers[size_t(nextItem)]) + " 0 R\n";
        if (!children.empty())
            body += "/First " + QByteArray::number(numbers[size_t(children.front())]) + " 0 R\n/Last "
                    + QByteArray::number(numbers[size_t(children.back())]) + " 0 R\n/Count -"
                    + QByteArray::number(qsizetype(children.size())) + '\n';
        objects.insert(numbers[size_t(index)], body + ">>");
        return true;
    };
    for (size_t c = 0; c < chapters.size(); ++c) {
        if (!item(chapters[c], root, c > 0 ? chapters[c - 1] : -1, c + 1 < chapters.size() ? chapters[c + 1] : -1, sections[c]))
            return error = QStringLiteral("a bookmark leads to no page"), false;
        const std::vector<int> &s = sections[c];
        for (size_t i = 0; i < s.size(); ++i)
            if (!item(s[i], numbers[size_t(chapters[c])], i > 0 ? s[i - 1] : -1, i + 1 < s.size() ? s[i + 1] : -1, {}))
                return error = QStringLiteral("a bookmark leads to no page"), false;
    }
    QByteArray rootBody = "<<\n/Type /Outlines\n";
    if (!chapters.empty())
        rootBody += "/First " + QByteArray::number(numbers[size_t(chapters.front())]) + " 0 R\n/Last "
                    + QByteArray::number(numbers[size_t(chapters.back())]) + " 0 R\n/Count "
                    + QByteArray::number(qsizetype(chapters.size())) + '\n';
    objects.insert(root, rootBody + ">>");

    // The links, and each page's /Annots array with them added.
    QMap<int, QByteArray> annots; // page → references added
    for (const Link &link : links) {
        const QByteArray dest = destination(link.target);
        if (dest.isEmpty() || link.page < 0 || link.page >= layout.pages.size())
            return error = QStringLiteral("a link is off the document"), false;
        const qreal height = layout.heights[link.page];
        const int number = next++;
        objects.insert(number, "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + Number(link.rect.left()) + ' '
                                   + Number(height - link.rect.bottom()) + ' ' + Number(link.rect.right()) + ' '
                                   + Number(height - link.rect.top()) + "]\n/Border [0 0 0]\n/Dest " + dest + "\n>>");
        annots[link.page] += QByteArray::number(number) + " 0 R ";
    }
    for (auto it = annots.begin(); it != annots.end(); ++it) {
        const int number = layout.annots[it.key()];
        QByteArray existing = Object(original, number).trimmed();
        if (!existing.startsWith('[') || !existing.endsWith(']'))
            return error = QStringLiteral("unexpected annotations of page %1").arg(it.key() + 1), false;
        existing.chop(1);
        objects.insert(number, existing + ' ' + *it + ']');
    }
    objects.insert(layout.catalog, "<<" + layout.catalogBody + "/Outlines " + QByteArray::number(root)
                                       + " 0 R\n/PageMode /UseOutlines\n>>");

    // Appended with its own cross-reference section, which points back to the first.
    QByteArray update;
    if (!original.endsWith('\n'))
        update += '\n';
    QByteArray xref = "xref\n";
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const qint64 offset = original.size() + update.size();
        update += QByteArray::number(it.key()) + " 0 obj\n" + *it + "\nendobj\n";
        xref += QByteArray::number(it.key()) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    const qint64 xrefAt = original.size() + update.size();
    update += xref + "trailer\n<<\n/Size " + QByteArray::number(next) + "\n" + layout.info + "/Root "
              + QByteArray::number(layout.catalog) + " 0 R\n/Prev " + QByteArray::number(layout.startXref)
              + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    if (!file.seek(original.size()) || file.write(update) != update.size() || !file.flush()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace PdfNavigation
