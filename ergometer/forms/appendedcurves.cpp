#include "ergometer/forms/appendedcurves.h"

#include <QPainter>

AppendedCurves::AppendedCurves(QCustomPlot *plot, const QList<QCPGraph *> &graphs)
    : QCPLayerable(plot, graphs.isEmpty() ? QString() : graphs.first()->layer()->name())
{
    for (QCPGraph *graph : graphs) {
        graph->setVisible(false);
        m_curves.append(Curve{graph, 0, {}});
    }
}

void AppendedCurves::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    applyAntialiasingHint(painter, mAntialiased, QCP::aePlottables);
}

AppendedCurves::Frame AppendedCurves::Current() const
{
    Frame frame;
    QCPAxisRect *rect = mParentPlot->axisRect();
    frame.rect = rect ? rect->rect() : QRect();
    frame.ratio = mParentPlot->bufferDevicePixelRatio();
    for (const Curve &curve : m_curves) {
        frame.ranges << curve.graph->keyAxis()->range() << curve.graph->valueAxis()->range();
        frame.pens << curve.graph->pen();
    }
    return frame;
}

bool AppendedCurves::StillPainted(const Curve &curve) const
{
    const QSharedPointer<QCPGraphDataContainer> data = curve.graph->data();
    if (curve.painted == 0)
        return true;
    if (data->size() < curve.painted)
        return false;
    const QCPGraphData &last = *(data->constBegin() + (curve.painted - 1));
    const auto same = [](double a, double b) { return a == b || (qIsNaN(a) && qIsNaN(b)); };
    return same(last.key, curve.last.key) && same(last.value, curve.last.value);
}

// The segments between the points from `from` on and their predecessors;
// a point that is not a number breaks the curve.
void AppendedCurves::PaintFrom(QPainter &painter, Curve &curve, int from) const
{
    const QSharedPointer<QCPGraphDataContainer> data = curve.graph->data();
    const int count = data->size();
    if (count == 0) {
        curve.painted = 0;
        return;
    }
    QCPAxis *keyAxis = curve.graph->keyAxis();
    QCPAxis *valueAxis = curve.graph->valueAxis();
    const QPointF origin = mParentPlot->axisRect()->rect().topLeft();
    const auto pixel = [&](const QCPGraphData &point) {
        return QPointF(keyAxis->coordToPixel(point.key), valueAxis->coordToPixel(point.value)) - origin;
    };
    const auto drawn = [](const QCPGraphData &point) { return qIsFinite(point.key) && qIsFinite(point.value); };
    // Round ends and joins: a curve added to piece by piece then looks as
    // one drawn in a single stroke.
    QPen pen = curve.graph->pen();
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    auto it = data->constBegin() + std::max(0, from - 1);
    QPolygonF line;
    const auto flush = [&] {
        if (line.size() > 1)
            painter.drawPolyline(line);
        line.clear();
    };
    for (; it != data->constEnd(); ++it) {
        if (!drawn(*it)) {
            flush();
            continue;
        }
        line << pixel(*it);
    }
    flush();
    curve.painted = count;
    curve.last = *(data->constEnd() - 1);
}

void AppendedCurves::draw(QCPPainter *painter)
{
    QCPAxisRect *rect = mParentPlot->axisRect();
    if (!rect || rect->rect().isEmpty())
        return;
    const Frame frame = Current();
    bool full = !(frame == m_frame) || m_image.isNull();
    for (const Curve &curve : std::as_const(m_curves))
        full = full || !StillPainted(curve);
    if (full) {
        m_frame = frame;
        m_image = QImage(frame.rect.size() * frame.ratio, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(frame.ratio);
        m_image.fill(Qt::transparent);
        for (Curve &curve : m_curves)
            curve.painted = 0;
    }
    QPainter onImage(&m_image);
    onImage.setRenderHint(QPainter::Antialiasing, painter->testRenderHint(QPainter::Antialiasing));
    for (Curve &curve : m_curves) {
        if (curve.graph->data()->size() > curve.painted || curve.painted == 0)
            PaintFrom(onImage, curve, curve.painted);
    }
    onImage.end();
    painter->drawImage(frame.rect.topLeft(), m_image);
}
