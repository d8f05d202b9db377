#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

// Reads a PDF back with the poppler tools. A tool that fails is a test
// failure; the result is then empty.
namespace PdfProbe {

// The text of each page as `pdftotext -layout` gives it.
QStringList Pages(const QString &pdf);

// The first page's size in points.
QSizeF PageSize(const QString &pdf);

// How many images the document holds (`pdfimages -list`).
int ImageCount(const QString &pdf);

// One page rendered by `pdftoppm -png`.
QImage PageImage(const QString &pdf, int page, int dpi);

struct Word
{
    int page = 0;  // 0-based
    QString text;
    QRectF box;    // points from the page's top left
};
// Every word with its box (`pdftotext -bbox`).
std::vector<Word> Words(const QString &pdf);
// The first word with the text; fails the test when there is none.
Word FindWord(const std::vector<Word> &words, const QString &text);

} // namespace PdfProbe
