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

// Sets a property to the value where it differs; true when it did.
template <typename Value, typename Setter>
bool Change(const Value &current, const Value &wanted, Setter set)
{
    if (current == wanted)
        return false;
    set(wanted);
    return true;
}

// The series' lines and the texts that stand on the plot itself (not those
// with a box of their own) against the chart's background; true when any
// colour changed.
bool KeepSeriesVisible(QCustomPlot &chart)
{
    bool changed = false;
    const QColor background = chart.palette().color(QPalette::Base);
    for (int i = 0; i < chart.plottableCount(); ++i) {
        QCPAbstractPlottable *series = chart.plottable(i);
        QPen pen = series->pen();
        if (pen.style() == Qt::NoPen)
            continue;
        pen.setColor(Visible(*series, pen.color(), background, PaletteColours::MinimumGraphicContrast));
        changed |= Change(series->pen(), pen, [series](const QPen &p) { series->setPen(p); });
    }
    for (int i = 0; i < chart.itemCount(); ++i) {
        QCPAbstractItem *item = chart.item(i);
        if (auto *text = qobject_cast<QCPItemText *>(item); text && text->brush().style() == Qt::NoBrush) {
            const QColor shown = Visible(*text, text->color(), background, PaletteColours::MinimumTextContrast);
            changed |= Change(text->color(), shown, [text](const QColor &c) { text->setColor(c); });
        } else if (auto *rect = qobject_cast<QCPItemRect *>(item); rect && rect->pen().style() != Qt::NoPen) {
            QPen pen = rect->pen();
            pen.setColor(Visible(*rect, pen.color(), background, PaletteColours::MinimumGraphicContrast));
            changed |= Change(rect->pen(), pen, [rect](const QPen &p) { rect->setPen(p); });
        }
    }
    return changed;
}

// The chart's own background has no getter: the colour last set is kept
// beside it.
const char *const ChartBackground = "veltraChartBackground";

// Colours the chart from its palette; true when anything changed, so that
// a palette change that leaves the colours as they were (a window gets one
// as it is shown) does not draw the chart again.
bool Apply(QCustomPlot &chart)
{
    const QPalette &palette = chart.palette();
    const QColor background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QPen textPen(text, 0);
    const QPen gridPen(PaletteColours::Mix(background, text, 0.25), 0, Qt::DotLine);
    const QPen zeroLinePen(gridPen.color(), 0);
    bool changed = Change(chart.property(ChartBackground).value<QColor>(), background, [&chart](const QColor &c) {
        chart.setBackground(c);
        chart.setProperty(ChartBackground, c);
    });
    for (QCPAxisRect *rect : chart.axisRects()) {
        changed |= Change(rect->backgroundBrush(), QBrush(background), [rect](const QBrush &b) { rect->setBackground(b); });
        for (QCPAxis *axis : rect->axes()) {
            changed |= Change(axis->basePen(), textPen, [axis](const QPen &p) { axis->setBasePen(p); });
            changed |= Change(axis->tickPen(), textPen, [axis](const QPen &p) { axis->setTickPen(p); });
            changed |= Change(axis->subTickPen(), textPen, [axis](const QPen &p) { axis->setSubTickPen(p); });
            changed |= Change(axis->labelColor(), text, [axis](const QColor &c) { axis->setLabelColor(c); });
            changed |= Change(axis->tickLabelColor(), text, [axis](const QColor &c) { axis->setTickLabelColor(c); });
            QCPGrid *grid = axis->grid();
            changed |= Change(grid->pen(), gridPen, [grid](const QPen &p) { grid->setPen(p); });
            changed |= Change(grid->subGridPen(), gridPen, [grid](const QPen &p) { grid->setSubGridPen(p); });
            changed |= Change(grid->zeroLinePen(), zeroLinePen, [grid](const QPen &p) { grid->setZeroLinePen(p); });
        }
    }
    QCPLegend *legend = chart.legend;
    changed |= Change(legend->brush(), QBrush(background), [legend](const QBrush &b) { legend->setBrush(b); });
    changed |= Change(legend->borderPen(), textPen, [legend](const QPen &p) { legend->setBorderPen(p); });
    changed |= Change(legend->textColor(), text, [legend](const QColor &c) { legend->setTextColor(c); });
    changed |= Change(legend->selectedTextColor(), text, [legend](const QColor &c) { legend->setSelectedTextColor(c); });
    for (int i = 0; i < legend->itemCount(); ++i) {
        QCPAbstractLegendItem *item = legend->item(i);
        changed |= Change(item->textColor(), text, [item](const QColor &c) { item->setTextColor(c); });
    }
    return KeepSeriesVisible(chart) || changed;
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
            if (Apply(*chart))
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
