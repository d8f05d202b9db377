#include "ui/chartcolours.h"

#include "ui/palettecolours.h"

#include <QEvent>
#include <qcustomplot.h>

namespace ChartColours {

namespace {

// The colour a series or text was given, remembered beside the one shown
// for it, so that a colour set anew is noticed and a palette change starts
// from the colour asked for.
const char *const AskedColour = "veltraAskedColour";
const char *const ShownColour = "veltraShownColour";

QColor Visible(QObject &owner, const QColor &current, const QColor &background, double minimum)
{
    QColor asked = owner.property(AskedColour).value<QColor>();
    if (!asked.isValid() || current != owner.property(ShownColour).value<QColor>()) {
        asked = current;
        owner.setProperty(AskedColour, asked);
    }
    const QColor shown = PaletteColours::Readable(asked, background, minimum);
    owner.setProperty(ShownColour, shown);
    return shown;
}

// The series' lines and the texts that stand on the plot itself (not those
// with a box of their own) against the chart's background.
void KeepSeriesVisible(QCustomPlot &chart)
{
    const QColor background = chart.palette().color(QPalette::Base);
    for (int i = 0; i < chart.plottableCount(); ++i) {
        QCPAbstractPlottable *series = chart.plottable(i);
        QPen pen = series->pen();
        if (pen.style() == Qt::NoPen)
            continue;
        pen.setColor(Visible(*series, pen.color(), background, PaletteColours::MinimumGraphicContrast));
        if (pen != series->pen())
            series->setPen(pen);
    }
    for (int i = 0; i < chart.itemCount(); ++i) {
        QCPAbstractItem *item = chart.item(i);
        if (auto *text = qobject_cast<QCPItemText *>(item); text && text->brush().style() == Qt::NoBrush) {
            const QColor shown = Visible(*text, text->color(), background, PaletteColours::MinimumTextContrast);
            if (shown != text->color())
                text->setColor(shown);
        } else if (auto *rect = qobject_cast<QCPItemRect *>(item); rect && rect->pen().style() != Qt::NoPen) {
            QPen pen = rect->pen();
            pen.setColor(Visible(*rect, pen.color(), background, PaletteColours::MinimumGraphicContrast));
            if (pen != rect->pen())
                rect->setPen(pen);
        }
    }
}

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
    KeepSeriesVisible(chart);
}

// Applies the palette again when it changes.
class PaletteFollower : public QObject
{
public:
    explicit PaletteFollower(QCustomPlot *chart)
        : QObject(chart)
    {
        chart->installEventFilter(this);
        // Series are added and coloured after the chart is set up.
        connect(chart, &QCustomPlot::beforeReplot, this, [chart] { KeepSeriesVisible(*chart); });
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
