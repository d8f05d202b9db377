#include "report/bandreport.h"

#include "base/atomicfile.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Puts laid-out bands one under another and starts pages as they fill.
class PageFlow
{
public:
    PageFlow(QPagedPaintDevice &device, QPainter &painter, const TReportCanvas &canvas, double pageHeightMm)
        : m_device(device), m_painter(painter), m_canvas(canvas), m_pageHeightMm(pageHeightMm)
    {
    }

    // The band under the previous one, on a new page when it does not fit
    // the rest of this one but would fit an empty page; cut between pages
    // when it is taller than that.
    void Place(const TReportBand &band)
    {
        const TReportBand::Laid laid = band.Layout(m_canvas);
        if (m_headerPending) {
            // The column header goes with the table's first band.
            m_headerPending = false;
            const TReportBand::Laid header = m_columnHeader->Layout(m_canvas);
            if (m_yMm + header.heightMm + laid.heightMm > m_pageHeightMm && !PageIsEmpty())
                NewPage();
            else
                Place(header);
        }
        Place(laid);
    }

    // The band printed over the next band and at the top of every page until EndTable.
    void BeginTable(const TReportBand &columnHeader)
    {
        EndTable();
        m_columnHeader = &columnHeader;
        m_headerPending = true;
    }

    void EndTable()
    {
        const TReportBand *header = m_columnHeader;
        m_columnHeader = nullptr;
        // A column header with no table after it is printed once.
        if (m_headerPending) {
            m_headerPending = false;
            Place(*header);
        }
    }

    // The footer at the bottom of the last page.
    void PlaceAtBottom(const TReportBand &band)
    {
        const TReportBand::Laid laid = band.Layout(m_canvas);
        if (m_yMm + laid.heightMm > m_pageHeightMm)
            NewPage();
        for (const TReportPiece &piece : laid.pieces)
            Draw(piece, m_pageHeightMm - laid.heightMm);
    }

private:
    bool PageIsEmpty() const { return m_yMm <= m_freshTopMm; }

    void Place(const TReportBand::Laid &laid)
    {
        if (m_yMm + laid.heightMm > m_pageHeightMm && !PageIsEmpty()
            && m_freshTopMm + laid.heightMm <= m_pageHeightMm)
            NewPage();
        std::vector<bool> printed(laid.pieces.size(), false);
        double offsetMm = 0;  // where this page's part of the band begins
        for (;;) {
            const double limitMm = offsetMm + (m_pageHeightMm - m_yMm);
            double cutMm = laid.heightMm;
            for (std::size_t i = 0; i < laid.pieces.size(); ++i)
                if (!printed[i] && laid.pieces[i].rect.bottom() > limitMm)
                    cutMm = std::min(cutMm, laid.pieces[i].rect.top());
            cutMm = std::min(cutMm, limitMm);
            if (cutMm <= offsetMm && !PageIsEmpty()) {
                NewPage();
                continue;
            }
            // A piece taller than an empty page is printed cut by the page's end.
            if (cutMm <= offsetMm)
                cutMm = limitMm;
            for (std::size_t i = 0; i < laid.pieces.size(); ++i) {
                if (printed[i] || laid.pieces[i].rect.top() >= cutMm)
                    continue;
                Draw(laid.pieces[i], m_yMm - offsetMm);
                printed[i] = true;
            }
            if (cutMm >= laid.heightMm) {
                m_yMm += laid.heightMm - offsetMm;
                return;
            }
            offsetMm = cutMm;
            NewPage();
        }
    }

    void NewPage()
    {
        m_device.newPage();
        m_yMm = 0;
        m_freshTopMm = 0;
        if (m_columnHeader) {
            const TReportBand *header = m_columnHeader;
            m_columnHeader = nullptr;  // a header taller than a page must not recurse
            Place(header->Layout(m_canvas));
            m_columnHeader = header;
            m_freshTopMm = m_yMm;
        }
    }

    void Draw(const TReportPiece &piece, double dyMm)
    {
        m_painter.save();
        piece.draw(m_painter, m_canvas.ToDevice(piece.rect.translated(0, dyMm)));
        m_painter.restore();
    }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    const TReportCanvas &m_canvas;
    double m_pageHeightMm;
    double m_yMm = 0;
    double m_freshTopMm = 0;  // below the repeated column header
    const TReportBand *m_columnHeader = nullptr;
    bool m_headerPending = false;
};

} // namespace

template <class Item, class... Args> Item &TReportBand::Add(Args &&...args)
{
    auto item = std::make_unique<Item>(std::forward<Args>(args)...);
    Item &ref = *item;
    m_items.push_back(std::move(item));
    return ref;
}

TReportLabel &TReportBand::AddLabel(double xMm, double yMm, const QString &text)
{
    TReportLabel &label = Add<TReportLabel>(QRectF(xMm, yMm, 0, 0));
    label.SetText(text);
    return label;
}

TReportDateTimeLabel &TReportBand::AddDateTime(double xMm, double yMm, const QString &format)
{
    return Add<TReportDateTimeLabel>(QRectF(xMm, yMm, 0, 0), format);
}

TReportMemo &TReportBand::AddMemo(const QRectF &rectMm, const QString &text)
{
    TReportMemo &memo = Add<TReportMemo>(rectMm);
    memo.SetText(text);
    return memo;
}

TReportShape &TReportBand::AddShape(TReportShape::Kind kind, const QRectF &rectMm)
{
    return Add<TReportShape>(kind, rectMm);
}

TReportPicture &TReportBand::AddPicture(const QRectF &rectMm)
{
    return Add<TReportPicture>(rectMm);
}

TReportChart &TReportBand::AddChart(const QRectF &rectMm)
{
    return Add<TReportChart>(rectMm);
}

void TReportBand::SetBottomLine(const QColor &color, double widthMm)
{
    m_bottomLineColor = color;
    m_bottomLineWidthMm = widthMm;
}

void TReportBand::SetRows(int count, std::function<void(int row)> fill)
{
    m_rowCount = std::max(count, 0);
    m_fill = std::move(fill);
}

void TReportBand::FillRow(int row) const
{
    if (m_fill)
        m_fill(row);
}

TReportBand::Laid TReportBand::Layout(const TReportCanvas &canvas) const
{
    Laid laid;
    for (const auto &item : m_items)
        if (item->Visible())
            item->Layout(canvas, laid.pieces);
    double contentMm = 0;
    for (const TReportPiece &piece : laid.pieces)
        contentMm = std::max(contentMm, piece.rect.bottom());
    // A stretched band keeps its bottom line under the text.
    laid.heightMm = std::max(m_heightMm, contentMm + (m_bottomLineColor ? m_bottomLineWidthMm : 0));
    if (m_bottomLineColor) {
        const QColor color = *m_bottomLineColor;
        laid.pieces.push_back({QRectF(0, laid.heightMm - m_bottomLineWidthMm, canvas.BodyWidthMm(), m_bottomLineWidthMm),
                               [color](QPainter &painter, const QRectF &r) { painter.fillRect(r, color); }});
    }
    return laid;
}

TBandReport::TBandReport() : m_margins(12.7, 12.7, 12.7, 12.7), m_font(QStringLiteral("Arial"), 10) {}

QPageLayout TBandReport::PageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), m_orientation, m_margins, QPageLayout::Millimeter);
}

double TBandReport::BodyWidthMm() const
{
    return PageLayout().paintRect(QPageLayout::Millimeter).width();
}

TReportBand &TBandReport::AddBand(BandKind kind, double heightMm)
{
    m_bands.push_back(std::make_unique<TReportBand>(kind, heightMm));
    return *m_bands.back();
}

bool TBandReport::Render(QPagedPaintDevice &device) const
{
    return Render(device, {this});
}

bool TBandReport::Render(QPagedPaintDevice &device, const std::vector<const TBandReport *> &reports)
{
    if (reports.empty())
        return false;
    device.setPageLayout(reports.front()->PageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (i > 0) {
            // A layout set while painting holds from the next page on.
            device.setPageLayout(reports[i]->PageLayout());
            device.newPage();
        }
        reports[i]->Paint(device, painter);
    }
    return painter.end();
}

void TBandReport::Paint(QPagedPaintDevice &device, QPainter &painter) const
{
    // A printer may keep margins of its own; the bands fill what it gives.
    const QRectF body = device.pageLayout().paintRect(QPageLayout::Millimeter);
    const TReportCanvas canvas(device, m_font, body.width());
    PageFlow flow(device, painter, canvas, body.height());

    auto bandsOf = [this](BandKind kind) {
        std::vector<const TReportBand *> found;
        for (const auto &band : m_bands)
            if (band->Kind() == kind)
                found.push_back(band.get());
        return found;
    };
    for (const TReportBand *header : bandsOf(BandKind::PageHeader))
        flow.Place(*header);

    // The body in sections: a band and the children that follow it.
    std::vector<std::vector<const TReportBand *>> sections;
    for (const auto &band : m_bands) {
        if (band->Kind() == BandKind::PageHeader || band->Kind() == BandKind::PageFooter)
            continue;
        if (band->Kind() == BandKind::Child && !sections.empty())
            sections.back().push_back(band.get());
        else
            sections.push_back({band.get()});
    }
    for (const auto &section : sections) {
        const TReportBand &lead = *section.front();
        // A column header stays with the table in the section after it.
        if (lead.Kind() == BandKind::ColumnHeader) {
            flow.BeginTable(lead);
            continue;
        }
        for (int row = 0; row < lead.RowCount(); ++row) {
            lead.FillRow(row);
            for (const TReportBand *band : section)
                flow.Place(*band);
        }
        flow.EndTable();
    }
    flow.EndTable();

    for (const TReportBand *footer : bandsOf(BandKind::PageFooter))
        flow.PlaceAtBottom(*footer);
}

bool TBandReport::SaveToPdf(const QString &path, QString *error) const
{
    return SaveToPdf(path, {this}, error);
}

bool TBandReport::SaveToPdf(const QString &path, const std::vector<const TBandReport *> &reports, QString *error)
{
    QString reason;
    const bool written = AtomicFile::Write(path, [&reports](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setCreator(QStringLiteral("Veltra417En"));
        return Render(writer, reports);
    }, reason);
    if (!written && error)
        *error = reason;
    return written;
}
