#include "comparison/reports/comparisonchart.h"

#include "analysis/classification.h"
#include "base/qeldate.h"

#include <QCoreApplication>
#include <QLocale>

#include <qcustomplot.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr int ClassCount = 8;

// "##0.##": up to two decimals, no trailing zeros.
QString MarkText(double value)
{
    return QLocale().toString(std::round(value * 100) / 100, 'f', QLocale::FloatingPointShortest);
}

// Squares filled in colour. Their outline is the graph's pen, which a chart
// in a window shades to stand out from its background, so that a dark class
// colour still shows on a dark chart.
QCPGraph *PointGraph(QCustomPlot &plot, const QColor &colour, double size)
{
    QCPGraph *graph = plot.addGraph();
    graph->setLineStyle(QCPGraph::lsNone);
    QCPScatterStyle square(QCPScatterStyle::ssSquare, size);
    square.setBrush(colour);
    graph->setScatterStyle(square);
    graph->setPen(QPen(colour.darker(130)));
    return graph;
}

// Ticks at the entries' numbers with the test date beneath; with many
// entries in view only every so many, so that the dates stay readable.
void SetDateAxis(QCustomPlot &plot, const ComparisonChartView &view)
{
    constexpr int MostTicks = 12;
    const int count = int(view.Dates.size());
    const int inView = std::min(count - view.First, ComparisonChart::PageSize);
    const int step = std::max(1, (inView + MostTicks - 1) / MostTicks);
    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    ticker->setSubTickCount(0);
    for (int i = 0; i < count; i += step)
        ticker->addTick(i + 1, QStringLiteral("%1\n%2").arg(i + 1).arg(
                                   QelDate::Format(QStringLiteral("d.m.yyyy"), view.Dates[std::size_t(i)])));
    plot.xAxis->setTicker(ticker);
    plot.xAxis->setLabel(QCoreApplication::translate("ComparisonChart", "Number and date of the test"));
}

} // namespace

ComparisonChartView ComparisonChartView::Of(const CComparisonData &data, int selected, int first)
{
    ComparisonChartView view;
    view.Values = data.VO2PerKgValues();
    for (int i = 0; i < data.Count(); ++i)
        view.Classes.push_back(data.EntryClass(i));
    view.Selected = std::clamp(selected, 0, std::max(0, data.Count() - 1));
    view.First = ComparisonChart::FirstInView(view.Selected, data.Count(), first);
    view.LeftOut = data.LeftOutText();
    if (data.InDateOrder())
        view.Dates = data.Dates();
    return view;
}

namespace ComparisonChart {

int FirstInView(int entry, int count, int first)
{
    const int lastFirst = std::max(0, count - PageSize);
    first = std::clamp(first, 0, lastFirst);
    if (entry < first || entry >= first + PageSize)
        first = std::clamp(entry - PageSize / 2, 0, lastFirst);
    return first;
}

QColor LegendColour(ComparisonLegendEntry entry)
{
    if (const std::optional<int> cls = LegendClass(entry))
        return QColor::fromRgb(FitnessClassColour(*cls));
    return entry == leSelected ? QColor(Qt::red) : QColor(0x00, 0xff, 0x00); // lime
}

QColor ShownColour(const QCustomPlot &plot, ComparisonLegendEntry entry)
{
    // Graphs 0..7 hold the classes' points, then come the marker and the line.
    constexpr int LineGraph = ClassCount + 1;
    if (entry == leAverageLine && plot.graphCount() > LineGraph)
        return plot.graph(LineGraph)->pen().color();
    return LegendColour(entry);
}

void SetUp(QCustomPlot &plot)
{
    plot.setBackground(Qt::white);
    // The legend is drawn beside the chart, not in it: the graphs are kept
    // out of the chart's own legend, which would lay out an item for each.
    plot.legend->setVisible(false);
    plot.setAutoAddPlottableToLegend(false);
    // Room on the right for the average line's value.
    plot.axisRect()->setAutoMargins(QCP::msLeft | QCP::msTop | QCP::msBottom);
    plot.axisRect()->setMargins(QMargins(0, 0, 44, 0));
    plot.xAxis->setLabel(QCoreApplication::translate("ComparisonChart", "Number of the test"));
    plot.yAxis->setLabel(QCoreApplication::translate("ComparisonChart", "Oxygen uptake [ml/kg/min]"));
    // Whole numbers on both axes ("#,##0"); tests are counted one by one.
    auto tests = QSharedPointer<QCPAxisTickerFixed>::create();
    tests->setTickStep(1);
    tests->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    plot.xAxis->setTicker(tests);
    plot.xAxis->setNumberFormat(QStringLiteral("f"));
    plot.xAxis->setNumberPrecision(0);
    plot.yAxis->setNumberFormat(QStringLiteral("f"));
    plot.yAxis->setNumberPrecision(0);
}

namespace {

void DrawPoints(QCustomPlot &plot, const ComparisonChartView &view, const std::optional<QCPRange> &shown)
{
    plot.clearGraphs();
    plot.clearItems();
    const int count = int(view.Values.size());
    if (!view.Dates.empty())
        SetDateAxis(plot, view);

    // Graphs 0..7 hold the points of each class, then the marker, then the line
    // (as ShownColour reads them).
    const double pointSize = count > PageSize / 2 ? 6 : 9;
    for (int cls = 0; cls < ClassCount; ++cls)
        PointGraph(plot, QColor::fromRgb(FitnessClassColour(cls)), pointSize);
    for (int i = 0; i < count; ++i) {
        if (!shown || shown->contains(i + 1))
            plot.graph(std::clamp(view.Classes[i], 0, ClassCount - 1))->addData(i + 1, view.Values[i]);
    }

    QCPGraph *marker = PointGraph(plot, Qt::red, pointSize / 2);
    QCPGraph *line = plot.addGraph();
    line->setPen(QPen(LegendColour(leAverageLine), 2));
    if (count > 0) {
        marker->addData(view.Selected + 1, view.Values[view.Selected]);
        const double average = std::accumulate(view.Values.begin(), view.Values.end(), 0.0) / count;
        line->addData(0.5, average);
        line->addData(count + 0.5, average);
        // In the margin right of the plotting area, where it hides no point
        // wherever the chart is dragged to.
        auto *mark = new QCPItemText(&plot);
        mark->setClipToAxisRect(false);
        mark->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        mark->position->setCoords(1, average);
        mark->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mark->setText(MarkText(average));
        mark->setColor(Qt::black);
        mark->setBrush(QColor(255, 255, 225));
        mark->setPen(QPen(Qt::gray));
        mark->setPadding(QMargins(2, 0, 2, 0));
    }

    const double top = count > 0 ? *std::max_element(view.Values.begin(), view.Values.end()) + 10 : 10;
    plot.yAxis->setRange(0, top);
    if (shown)
        plot.xAxis->setRange(*shown);
    else
        plot.xAxis->setRange(view.First + 0.5, std::min(count, view.First + PageSize) + 0.5);
}

} // namespace

void Draw(QCustomPlot &plot, const ComparisonChartView &view)
{
    DrawPoints(plot, view, std::nullopt);
    // A chart not shown since it was made or resized is drawn by the replot
    // of its coming resize event.
    if (!plot.testAttribute(Qt::WA_PendingResizeEvent))
        plot.replot();
}

void DrawPrinted(QCustomPlot &plot, const ComparisonChartView &view, const QCPRange &shown)
{
    DrawPoints(plot, view, shown);
}

int EntryOfClick(QCustomPlot &plot, int graphIndex, int dataIndex)
{
    if (graphIndex < 0 || graphIndex >= ClassCount || graphIndex >= plot.graphCount())
        return -1;
    QCPGraph *graph = plot.graph(graphIndex);
    if (dataIndex < 0 || dataIndex >= graph->dataCount())
        return -1;
    return int(std::lround((graph->data()->begin() + dataIndex)->key)) - 1;
}

} // namespace ComparisonChart
