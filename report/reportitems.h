#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QString>

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCustomPlot;
class QPaintDevice;
class QPainter;
class QPicture;
class QSvgRenderer;

// The printed items of a band report (see bandreport.h for how a report is
// described). Positions and sizes are in millimetres from the top left of
// the band; an item is laid out on the paint device it is printed on, so
// text is measured with that device's own metrics.

// Millimetres to device pixels and back, for one paint device.
class TReportCanvas
{
public:
    TReportCanvas(QPaintDevice &device, const QFont &defaultFont, double bodyWidthMm);

    QPaintDevice &Device() const { return m_device; }
    const QFont &DefaultFont() const { return m_defaultFont; }
    double BodyWidthMm() const { return m_bodyWidthMm; }
    double Px(double mm) const { return mm * m_pxPerMm; }
    double Mm(double px) const { return px / m_pxPerMm; }
    QRectF ToDevice(const QRectF &mm) const;
    // The font's metrics on the device, made once a font: a report measures
    // thousands of labels in a handful of fonts.
    const QFontMetricsF &Metrics(const QFont &font) const;

private:
    QPaintDevice &m_device;
    QFont m_defaultFont;
    double m_bodyWidthMm;
    double m_pxPerMm;
    // Searched by comparing fonts, which is cheaper than building a key:
    // a report has only a few fonts.
    mutable std::deque<std::pair<QFont, QFontMetricsF>> m_metrics; // keeps references as it grows
};

// One unbreakable part of a laid-out band: a whole label, picture or chart,
// or one line of a memo. A band that runs over the page's end is cut
// between pieces.
struct TReportPiece
{
    QRectF rect;  // mm from the band's top left
    std::function<void(QPainter &, const QRectF &deviceRect)> draw;
};

class TReportItem
{
public:
    explicit TReportItem(const QRectF &rect) : m_rect(rect) {}
    virtual ~TReportItem() = default;
    TReportItem(const TReportItem &) = delete;
    TReportItem &operator=(const TReportItem &) = delete;

    QRectF Rect() const { return m_rect; }
    void SetRect(const QRectF &rect) { m_rect = rect; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // Appends the item's pieces as printed on the canvas.
    virtual void Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const = 0;

private:
    QRectF m_rect;
    bool m_visible = true;
};

// Text items share a font (the report's when none is set), a colour and an
// alignment in their rectangle.
class TReportTextItem : public TReportItem
{
public:
    using TReportItem::TReportItem;

    QString Text() const { return m_text; }
    void SetText(const QString &text) { m_text = text; }
    QFont Font(const TReportCanvas &canvas) const { return m_font.value_or(canvas.DefaultFont()); }
    void SetFont(const QFont &font) { m_font = font; }
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color) { m_color = color; }
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

private:
    QString m_text;
    std::optional<QFont> m_font;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
};

// One line of text. With auto-size (the default) the rectangle takes the
// text's size and keeps its left edge, right edge or centre as the
// horizontal alignment says, so a label at the band's right edge aligned
// right ends there whatever its text.
// A label given a width to fit never runs past it: a longer text is printed
// in a smaller font, down to MinFitPoints, and wraps at that size onto
// further lines when it still does not fit.
class TReportLabel : public TReportTextItem
{
public:
    using TReportTextItem::TReportTextItem;
    static constexpr double MinFitPoints = 7;

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }
    // 0 (the default) lets the text take the width it needs.
    void SetFitWidthMm(double widthMm) { m_fitWidthMm = widthMm; }
    // Keeps the printed text between leftMm and rightMm, moved as little as
    // needed: a centred label near an end of what it labels stays over it.
    void KeepWithinMm(double leftMm, double rightMm)
    {
        m_leftMm = leftMm;
        m_rightMm = rightMm;
    }
    // The rectangle the text takes when printed on the canvas.
    QRectF PrintedRect(const TReportCanvas &canvas) const;
    void Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const override;

protected:
    virtual QString PrintedText() const { return Text(); }

private:
    struct Fitted
    {
        QFont font;
        std::vector<QString> lines;
        QSizeF sizeMm;
    };
    // Without measureWidth the width of a label that is not fitted is left 0.
    Fitted Fit(const TReportCanvas &canvas, bool measureWidth = true) const;
    // Where text of the fitted size is printed.
    QRectF Placed(const QSizeF &sizeMm) const;

    bool m_autoSize = true;
    double m_fitWidthMm = 0;
    double m_leftMm = -std::numeric_limits<double>::infinity();
    double m_rightMm = std::numeric_limits<double>::infinity();
};

// A label that prints the date and time of printing in the given
// QDateTime format.
class TReportDateTimeLabel : public TReportLabel
{
public:
    TReportDateTimeLabel(const QRectF &rect, const QString &format);

protected:
    QString PrintedText() const override;

private:
    QString m_format;
};

// Text wrapped to the rectangle's width. Its height is the least it takes:
// a longer text stretches the band, and the lines that do not fit the page
// continue on the next.
class TReportMemo : public TReportTextItem
{
public:
    using TReportTextItem::TReportTextItem;
    void Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const override;
};

// A rule across the middle of the rectangle, or a frame around it.
class TReportShape : public TReportItem
{
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };

    TReportShape(Kind kind, const QRectF &rect) : TReportItem(rect), m_kind(kind) {}

    void SetPen(const QColor &color, double widthMm);
    // The rectangle's filling; none by default.
    void SetBrush(const QColor &color) { m_brush = color; }
    void Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const override;

private:
    Kind m_kind;
    QColor m_penColor = Qt::black;
    double m_penWidthMm = 0.25;
    std::optional<QColor> m_brush;
};

// An image or an SVG drawing, as large as fits the rectangle with its
// proportions kept, at the rectangle's top left. An SVG stays vector.
class TReportPicture : public TReportItem
{
public:
    explicit TReportPicture(const QRectF &rect);
    ~TReportPicture() override;

    void SetImage(const QImage &image);
    // False when the data is not an SVG drawing; the picture is then empty.
    bool SetSvg(const QByteArray &svg);
    bool IsEmpty() const;
    void Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const override;

private:
    QImage m_image;
    std::unique_ptr<QSvgRenderer> m_svg;
};

// A chart printed in vector form. The holder owns its plot; the report
// fills it like any QCustomPlot. The plot is laid out for the rectangle's
// size in its own (screen) pixels, so fonts, pens and margins keep their
// proportions on paper.
class TReportChart : public TReportItem
{
public:
    explicit TReportChart(const QRectF &rect);
    ~TReportChart() override;

    QCustomPlot &Plot() const { return *m_plot; }
    void Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const override;

private:
    // The plot drawn at the size, as a picture of its painting.
    QPicture Record(const QSize &size) const;

    std::unique_ptr<QCustomPlot> m_plot;
};
