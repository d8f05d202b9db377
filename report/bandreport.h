#pragma once

#include "report/reportitems.h"

#include <QFont>
#include <QMarginsF>
#include <QPageLayout>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A band report: a page described in code as a column of bands, printed
// onto a printer (also the print preview's) or into a PDF file.
//
//     TBandReport report;                        // A4 portrait, 12.7 mm margins, Arial 10 pt
//     TReportBand &header = report.AddBand(BandKind::PageHeader, 30);
//     header.AddLabel(0, 0, "Title").SetFont(QFont("Arial", 20));
//     header.AddDateTime(report.BodyWidthMm(), 0, "d.M.yyyy").SetAlignment(Qt::AlignRight);
//     header.SetBottomLine(Qt::black, 0.3);
//     TReportBand &rows = report.AddBand(BandKind::Detail, 6);
//     TReportLabel &name = rows.AddLabel(0, 0, {});
//     rows.SetRows(names.size(), [&](int row) { name.SetText(names[row]); });
//     report.AddBand(BandKind::PageFooter, 8).AddLabel(0, 0, "End");
//     report.SaveToPdf(path);               // or report.Render(*printer) in paintRequested
//
// Positions and sizes are in millimetres from the band's top left; a band is
// as wide as the page between the margins. The page header is printed at
// the top of the first page and the page footer at the bottom of the last
// (a report has at most one of each).
// The other bands follow one another in the order they were added:
// - a Child band belongs to the band before it and is printed after each of
//   its rows;
// - a ColumnHeader band goes with its table (the band after it, with that
//   band's rows and children): it moves to the next page with the table's
//   first band and is printed again at the top of every page the table
//   continues on;
// - Title, Detail and SubDetail bands are printed once, or once a row when
//   given rows.
// A band that does not fit the rest of the page goes to the next one; a band
// taller than a page is cut between its pieces (a memo between its lines).
enum class BandKind { PageHeader, Title, ColumnHeader, Detail, Child, SubDetail, PageFooter };

class TReportBand
{
public:
    TReportBand(BandKind kind, double heightMm) : m_kind(kind), m_heightMm(heightMm) {}
    TReportBand(const TReportBand &) = delete;
    TReportBand &operator=(const TReportBand &) = delete;

    BandKind Kind() const { return m_kind; }
    // The least height; memos taller than the band stretch it.
    void SetHeightMm(double heightMm) { m_heightMm = heightMm; }

    TReportLabel &AddLabel(double xMm, double yMm, const QString &text);
    TReportDateTimeLabel &AddDateTime(double xMm, double yMm, const QString &format);
    TReportMemo &AddMemo(const QRectF &rectMm, const QString &text);
    TReportShape &AddShape(TReportShape::Kind kind, const QRectF &rectMm);
    TReportPicture &AddPicture(const QRectF &rectMm);
    TReportChart &AddChart(const QRectF &rectMm);

    // A rule along the band's bottom edge, wherever a memo stretched it to.
    void SetBottomLine(const QColor &color, double widthMm);

    // Prints the band (and its children) once a row; fill(row) sets the
    // items' texts before each.
    void SetRows(int count, std::function<void(int row)> fill);
    int RowCount() const { return m_rowCount; }
    void FillRow(int row) const;

    struct Laid
    {
        std::vector<TReportPiece> pieces;
        double heightMm = 0;
    };
    Laid Layout(const TReportCanvas &canvas) const;

private:
    template <class Item, class... Args> Item &Add(Args &&...args);

    BandKind m_kind;
    double m_heightMm;
    std::vector<std::unique_ptr<TReportItem>> m_items;
    std::optional<QColor> m_bottomLineColor;
    double m_bottomLineWidthMm = 0;
    int m_rowCount = 1;
    std::function<void(int)> m_fill;
};

class TBandReport
{
public:
    TBandReport();
    TBandReport(const TBandReport &) = delete;
    TBandReport &operator=(const TBandReport &) = delete;

    void SetOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    void SetMarginsMm(const QMarginsF &margins) { m_margins = margins; }
    // The font of every text item that has none of its own.
    void SetFont(const QFont &font) { m_font = font; }

    QPageLayout PageLayout() const;
    // The width between the margins, for items at the right edge.
    double BodyWidthMm() const;

    // Bands are printed in the order they are added (page header and
    // footer aside); the report keeps them.
    TReportBand &AddBand(BandKind kind, double heightMm);

    // Sets the device's page layout and paints every page on it. Suits a
    // QPrintPreviewDialog's paintRequested handler as it is. False when the
    // device cannot be painted on.
    bool Render(QPagedPaintDevice &device) const;
    // Writes the report to a PDF file, replacing an old one only when the
    // new one is complete; false when the file cannot be written, with the
    // reason in error when it is given.
    bool SaveToPdf(const QString &path, QString *error = nullptr) const;

    // Several reports as one document, each from a new page in its own
    // orientation and margins (a portrait report and a landscape graph in
    // one print job).
    static bool Render(QPagedPaintDevice &device, const std::vector<const TBandReport *> &reports);
    static bool SaveToPdf(const QString &path, const std::vector<const TBandReport *> &reports,
                          QString *error = nullptr);

private:
    void Paint(QPagedPaintDevice &device, QPainter &painter) const;

    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins;
    QFont m_font;
    std::vector<std::unique_ptr<TReportBand>> m_bands;
};
