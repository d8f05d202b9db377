#include "report/reportitems.h"

#include <QFile>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <QTextLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;

QRectF FitInto(const QSizeF &natural, const QRectF &target)
{
    if (natural.isEmpty())
        return target;
    return QRectF(target.topLeft(), natural.scaled(target.size(), Qt::KeepAspectRatio));
}

QString WithoutTrailingSpace(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

TReportCanvas::TReportCanvas(QPaintDevice &device, const QFont &defaultFont, double bodyWidthMm)
    : m_device(device), m_defaultFont(defaultFont), m_bodyWidthMm(bodyWidthMm),
      m_pxPerMm(device.logicalDpiX() / MmPerInch)
{
}

QRectF TReportCanvas::ToDevice(const QRectF &mm) const
{
    return QRectF(Px(mm.x()), Px(mm.y()), Px(mm.width()), Px(mm.height()));
}

const QFontMetricsF &TReportCanvas::Metrics(const QFont &font) const
{
    for (const auto &[known, metrics] : m_metrics)
        if (known == font)
            return metrics;
    return m_metrics.emplace_back(font, QFontMetricsF(font, &m_device)).second;
}

TReportLabel::Fitted TReportLabel::Fit(const TReportCanvas &canvas, bool measureWidth) const
{
    Fitted fitted{Font(canvas), {PrintedText()}, {}};
    const auto widthMm = [&canvas](const QFont &font, const QString &text) {
        return canvas.Mm(canvas.Metrics(font).horizontalAdvance(text));
    };
    if (!measureWidth && m_fitWidthMm <= 0) {
        fitted.sizeMm = QSizeF(0, canvas.Mm(canvas.Metrics(fitted.font).height()));
        return fitted;
    }
    double width = widthMm(fitted.font, fitted.lines.front());
    if (m_fitWidthMm > 0 && width > m_fitWidthMm) {
        // The size that fits, a little under so that rounding in the device's metrics cannot push it over.
        const double points = fitted.font.pointSizeF();
        fitted.font.setPointSizeF(std::max(MinFitPoints, points * m_fitWidthMm / width * 0.98));
        width = widthMm(fitted.font, fitted.lines.front());
        if (width > m_fitWidthMm) {
            fitted.lines.clear();
            QTextLayout layout(PrintedText(), fitted.font, &canvas.Device());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(canvas.Px(m_fitWidthMm));
                fitted.lines.push_back(WithoutTrailingSpace(PrintedText().mid(line.textStart(), line.textLength())));
            }
            layout.endLayout();
            width = 0;
            for (const QString &line : fitted.lines)
                width = std::max(width, widthMm(fitted.font, line));
        }
    }
    const double lineMm = canvas.Mm(canvas.Metrics(fitted.font).height());
    fitted.sizeMm = QSizeF(width, lineMm * double(fitted.lines.size()));
    return fitted;
}

QRectF TReportLabel::PrintedRect(const TReportCanvas &canvas) const
{
    return AutoSize() ? Placed(Fit(canvas).sizeMm) : Rect();
}

QRectF TReportLabel::Placed(const QSizeF &size) const
{
    const QRectF rect = Rect();
    if (!AutoSize())
        return rect;
    QRectF printed(rect.topLeft(), size);
    if (Alignment() & Qt::AlignRight)
        printed.moveRight(rect.right());
    else if (Alignment() & Qt::AlignHCenter)
        printed.moveLeft(rect.center().x() - size.width() / 2);
    if (printed.right() > m_rightMm)
        printed.moveRight(m_rightMm);
    if (printed.left() < m_leftMm)
        printed.moveLeft(m_leftMm);
    return printed;
}

void TReportLabel::Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const
{
    // A label that is neither fitted nor kept within edges needs no
    // measuring: drawn in a rectangle of its own width, its alignment puts
    // the text where Placed would.
    const bool measured = m_fitWidthMm > 0 || std::isfinite(m_leftMm) || std::isfinite(m_rightMm);
    const Fitted fitted = Fit(canvas, measured);
    const QFont font = fitted.font;
    const QColor color = Color();
    const int flags = int(Alignment()) | Qt::TextSingleLine | Qt::TextDontClip;
    const QRectF printed = !AutoSize() || measured ? Placed(fitted.sizeMm)
                                                  : QRectF(Rect().topLeft(), QSizeF(Rect().width(), fitted.sizeMm.height()));
    const double lineMm = fitted.sizeMm.height() / double(fitted.lines.size());
    // A wrapped label is a piece a line, so that a page may end between them.
    for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
        const QRectF lineRect = fitted.lines.size() == 1
                                    ? printed
                                    : QRectF(printed.x(), printed.y() + double(i) * lineMm, printed.width(), lineMm);
        pieces.push_back({lineRect, [font, text = fitted.lines[i], color, flags](QPainter &painter, const QRectF &rect) {
                              painter.setFont(font);
                              painter.setPen(color);
                              painter.drawText(rect, flags, text);
                          }});
    }
}

TReportDateTimeLabel::TReportDateTimeLabel(const QRectF &rect, const QString &format)
    : TReportLabel(rect), m_format(format)
{
}

QString TReportDateTimeLabel::PrintedText() const
{
    return QDateTime::currentDateTime().toString(m_format);
}

void TReportMemo::Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const
{
    const QRectF rect = Rect();
    const QFont font = Font(canvas);
    const QColor color = Color();
    const Qt::Alignment horizontal = Alignment() & Qt::AlignHorizontal_Mask;
    QString text = Text();
    // QTextLayout breaks lines only at the Unicode line separator.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);

    QTextLayout layout(text, font, &canvas.Device());
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(canvas.Px(rect.width()));
        line.setPosition(QPointF(0, y));
        y += line.height();
        const QString lineText = WithoutTrailingSpace(text.mid(line.textStart(), line.textLength()));
        const QRectF lineRect(rect.x(), rect.y() + canvas.Mm(line.y()), rect.width(), canvas.Mm(line.height()));
        pieces.push_back({lineRect, [font, color, horizontal, lineText](QPainter &painter, const QRectF &r) {
                              painter.setFont(font);
                              painter.setPen(color);
                              painter.drawText(r, int(horizontal) | Qt::AlignTop | Qt::TextSingleLine
                                                      | Qt::TextDontClip, lineText);
                          }});
    }
    layout.endLayout();
}

void TReportShape::SetPen(const QColor &color, double widthMm)
{
    m_penColor = color;
    m_penWidthMm = widthMm;
}

void TReportShape::Layout(const TReportCanvas &canvas, std::vector<TReportPiece> &pieces) const
{
    QPen pen(m_penColor, canvas.Px(m_penWidthMm));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const QBrush brush = m_brush ? QBrush(*m_brush) : QBrush(Qt::NoBrush);
    const Kind kind = m_kind;
    pieces.push_back({Rect(), [pen, brush, kind](QPainter &painter, const QRectF &r) {
                          painter.setPen(pen);
                          painter.setBrush(brush);
                          switch (kind) {
                          case Kind::HorizontalLine:
                              painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
                              break;
                          case Kind::VerticalLine:
                              painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
                              break;
                          case Kind::Rectangle: {
                              // The frame's outer edge is the rectangle's.
                              const double inset = pen.widthF() / 2;
                              painter.drawRect(r.adjusted(inset, inset, -inset, -inset));
                              break;
                          }
                          }
                      }});
}

TReportPicture::TReportPicture(const QRectF &rect) : TReportItem(rect) {}

TReportPicture::~TReportPicture() = default;

void TReportPicture::SetImage(const QImage &image)
{
    m_svg.reset();
    m_image = image;
}

bool TReportPicture::SetSvg(const QByteArray &svg)
{
    m_image = QImage();
    m_svg = std::make_unique<QSvgRenderer>(svg);
    if (!m_svg->isValid())
        m_svg.reset();
    return m_svg != nullptr;
}

bool TReportPicture::IsEmpty() const
{
    return !m_svg && m_image.isNull();
}

void TReportPicture::Layout(const TReportCanvas &, std::vector<TReportPiece> &pieces) const
{
    if (IsEmpty())
        return;
    pieces.push_back({Rect(), [this](QPainter &painter, const QRectF &r) {
                          if (m_svg)
                              m_svg->render(&painter, FitInto(m_svg->viewBoxF().size(), r));
                          else
                              painter.drawImage(FitInto(m_image.size(), r), m_image);
                      }});
}

TReportChart::TReportChart(const QRectF &rect) : TReportItem(rect), m_plot(std::make_unique<QCustomPlot>()) {}

TReportChart::~TReportChart() = default;

void TReportChart::Layout(const TReportCanvas &, std::vector<TReportPiece> &pieces) const
{
    pieces.push_back({Rect(), [this](QPainter &painter, const QRectF &r) {
                          // Drawn straight onto a printer, the plot's point-sized
                          // fonts would be sized for the printer's resolution and then
                          // scaled again with the rest of the plot. Recorded as a
                          // picture at the plot's own resolution, every part keeps its
                          // proportions, the drawing stays vector, the clipping of the
                          // series to their axes comes along, and the texts stay texts.
                          const double dpi = m_plot->logicalDpiX();
                          const QSize size(qRound(Rect().width() / MmPerInch * dpi),
                                           qRound(Rect().height() / MmPerInch * dpi));
                          const QPicture picture = Record(size);
                          // Playing scales the picture from its resolution to the
                          // device's; the rest maps it onto r.
                          const QPaintDevice &device = *painter.device();
                          const double playX = device.logicalDpiX() / double(picture.logicalDpiX());
                          const double playY = device.logicalDpiY() / double(picture.logicalDpiY());
                          painter.save();
                          painter.translate(r.topLeft());
                          painter.scale(r.width() / (size.width() * playX), r.height() / (size.height() * playY));
                          painter.drawPicture(0, 0, picture);
                          painter.restore();
                      }});
}

QPicture TReportChart::Record(const QSize &size) const
{
    QPicture picture;
    QCPPainter plotPainter(&picture);
    plotPainter.setMode(QCPPainter::pmVectorized);
    plotPainter.setMode(QCPPainter::pmNonCosmetic);
    // The plot clips each part to the rows above its last one, which would
    // cut the line closing a legend at the plot's foot: the layout keeps two
    // pixels free there.
    QCPLayoutGrid *layout = m_plot->plotLayout();
    const QMargins margins = layout->margins();
    layout->setMargins(margins + QMargins(0, 0, 0, 2));
    m_plot->toPainter(&plotPainter, size.width(), size.height());
    layout->setMargins(margins);
    plotPainter.end();
    return picture;
}
