#pragma once

#include <qcustomplot.h>

#include <QImage>
#include <QList>

// Draws graphs whose points are only ever appended (a live test's curves)
// from an image kept between replots: a replot paints the segments of the
// points added since the last one onto the image and draws the image, so a
// packet costs the same at the end of an hour's test as at its start. The
// image is painted again in full when the axes' ranges, the axis rect, the
// pens or the points already painted change. The graphs keep the data and
// are hidden; their pens are the curves' pens.
class AppendedCurves : public QCPLayerable
{
public:
    AppendedCurves(QCustomPlot *plot, const QList<QCPGraph *> &graphs);

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

private:
    struct Curve
    {
        QCPGraph *graph;
        int painted = 0;        // points of the graph on the image
        QCPGraphData last;      // the last of them, to notice a change
    };
    // What the image was painted for.
    struct Frame
    {
        QRect rect;
        double ratio = 0;
        QList<QCPRange> ranges;
        QList<QPen> pens;
        bool operator==(const Frame &o) const
        {
            return rect == o.rect && ratio == o.ratio && ranges == o.ranges && pens == o.pens;
        }
    };

    Frame Current() const;
    bool StillPainted(const Curve &curve) const;
    void PaintFrom(QPainter &painter, Curve &curve, int from) const;

    QList<Curve> m_curves;
    QImage m_image;
    Frame m_frame;
};
