#include "ui/chartcolours.h"

#include "ui/palettecolours.h"

#include <QEvent>
#include <qcustomplot.h>

namespace ChartColours {

namespace {

void Apply(QCustomPlot &chart)
{
    const QPalette &palette = chart.palette();
    const QColor background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor grid = PaletteColours::Mix(background, text, 0.25);
    chart.setBackground(background);
    for (QCPAxisRect *rect : chart.axisRects()) {
        rect->setBackground(background);
        for (QCPAxis *axis : rect->axes()) {
            axis->setBasePen(QPen(text, 0));
            axis->setTickPen(QPen(text, 0));
            axis->setSubTickPen(QPen(text, 0));
            axis->setLabelColor(text);
            axis->setTickLabelColor(text);
            axis->grid()->setPen(QPen(grid, 0, Qt::DotLine));
            axis->grid()->setSubGridPen(QPen(grid, 0, Qt::DotLine));
            axis->grid()->setZeroLinePen(QPen(grid, 0));
        }
    }
    chart.legend->setBrush(background);
    chart.legend->setBorderPen(QPen(text, 0));
    chart.legend->setTextColor(text);
    chart.legend->setSelectedTextColor(text);
    for (int i = 0; i < chart.legend->itemCount(); ++i)
        chart.legend->item(i)->setTextColor(text);
}

// Applies the palette again when it changes.
class PaletteFollower : public QObject
{
public:
    explicit PaletteFollower(QCustomPlot *chart)
        : QObject(chart)
    {
        chart->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange) {
            auto *chart = static_cast<QCustomPlot *>(watched);
            Apply(*chart);
            chart->replot(QCustomPlot::rpQueuedReplot);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void FollowPalette(QCustomPlot *chart)
{
    Apply(*chart);
    new PaletteFollower(chart);
}

} // namespace ChartColours
