#pragma once

#include <QRectF>
#include <QString>

#include <vector>

// Adds an outline (bookmarks) and links inside the document to a PDF that
// QPdfWriter wrote, which can write neither: the new objects are appended
// as an incremental update, so the pages as written stay untouched.
// Positions are in points from the top left of a page; pages count from 0.
namespace PdfNavigation {

struct Target
{
    int page = 0;
    qreal y = 0;
};

// A bookmark; an entry of level 2 goes below the level 1 entry before it.
struct OutlineEntry
{
    int level = 1;
    QString title;
    Target target;
};

// A clickable area of one page that leads to a place in the document.
struct Link
{
    int page = 0;
    QRectF rect;
    Target target;
};

// False with the reason when the file is not as QPdfWriter writes it or
// cannot be written.
bool Add(const QString &pdf, const std::vector<OutlineEntry> &outline, const std::vector<Link> &links, QString &error);

} // namespace PdfNavigation
