#include "support/pdfprobe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace PdfProbe {

namespace {

QByteArray Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}

QString Unescaped(QString text)
{
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

} // namespace

QStringList Pages(const QString &pdf)
{
    QStringList pages = QString::fromUtf8(Run("pdftotext", {"-layout", pdf, "-"})).split(QLatin1Char('\f'));
    // pdftotext ends every page with a form feed.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QSizeF PageSize(const QString &pdf)
{
    static const QRegularExpression size(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)");
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(Run("pdfinfo", {pdf})));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

int ImageCount(const QString &pdf)
{
    // Two heading lines, then one line an image.
    const QStringList lines = QString::fromUtf8(Run("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
    return std::max(0, int(lines.size()) - 2);
}

QImage PageImage(const QString &pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath("page");
    const QString number = QString::number(page);
    Run("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", pdf, stem});
    return QImage(stem + ".png");
}

std::vector<Word> Words(const QString &pdf)
{
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    int page = -1;
    const QString xhtml = QString::fromUtf8(Run("pdftotext", {"-bbox", pdf, "-"}));
    for (const QRegularExpressionMatch &m : tag.globalMatch(xhtml)) {
        if (m.captured(0) == "<page ") {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({page, Unescaped(m.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return words;
}

Word FindWord(const std::vector<Word> &words, const QString &text)
{
    for (const Word &word : words)
        if (word.text == text)
            return word;
    ADD_FAILURE() << "no word " << text.toStdString() << " in the PDF";
    return {};
}

} // namespace PdfProbe
