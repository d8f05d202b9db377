#include "analysis/forms/analysischarts.h"

#include "analysis/analysisview.h"
#include "analysis/ymcaanalyze.h"
#include "base/stringtable.h"
#include "register/cqelastrand.h"
#include "register/cqelmanual.h"
#include "register/cqelymca.h"

#include "ui/chartkeys.h"

#include <QCoreApplication>

#include <qcustomplot.h>

#include <algorithm>

namespace AnalysisCharts {
namespace {

// Ticks every `step` seconds, labelled in whole minutes.
class MinuteTicker : public QCPAxisTickerFixed
{
protected:
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision) override
    {
        return AnalysisView::MinuteLabel(QCPAxisTickerFixed::getTickLabel(tick, locale, formatChar, precision));
    }
};

void SetFixedStep(QCPAxis *axis, double step, bool minutes = false)
{
    QSharedPointer<QCPAxisTickerFixed> ticker(minutes ? new MinuteTicker : new QCPAxisTickerFixed);
    ticker->setTickStep(step);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    axis->setTicker(ticker);
}

void SetMinuteAxis(QCPAxis *axis, const QString &title)
{
    axis->setLabel(title);
    SetFixedStep(axis, 60, true);
}

QString Tr(const char *text)
{
    return QCoreApplication::translate("AnalysisCharts", text);
}

// The graph is found by its English name (its object name); the legend shows the translation.
QCPGraph *AddGraph(QCustomPlot *chart, const char *name, const QPen &pen, QCPAxis *valueAxis = nullptr)
{
    QCPGraph *graph = chart->addGraph(chart->xAxis, valueAxis ? valueAxis : chart->yAxis);
    graph->setObjectName(QString::fromLatin1(name));
    graph->setName(Tr(name));
    graph->setPen(pen);
    return graph;
}

// Widens the axis downwards to show lowest, and by a margin below that.
void RoomBelow(QCPAxis *axis, double lowest)
{
    const QCPRange range(std::min(axis->range().lower, lowest), axis->range().upper);
    axis->setRange(range.lower - range.size() * 0.04, range.upper);
}

void ShowRightAxis(QCustomPlot *chart, const QString &title, double min, double max)
{
    chart->yAxis2->setVisible(true);
    chart->yAxis2->setLabel(title);
    chart->yAxis2->setRange(min, max);
}

void SetAverage(QCPGraph *average, const QCPGraph *source)
{
    std::vector<std::pair<double, double>> points;
    for (auto it = source->data()->constBegin(); it != source->data()->constEnd(); ++it)
        points.emplace_back(it->key, it->value);
    QVector<double> keys, values;
    for (const auto &[x, y] : AnalysisView::PeriodAverage(points, 10)) {
        keys << x;
        values << y;
    }
    average->setData(keys, values, true);
}

// The series of the samples, oldest first.
void AddSamples(QCPGraph *graph, const std::vector<TestParams::TestData> &data,
                int32_t TestParams::TestData::*field)
{
    QVector<double> keys, values;
    for (auto it = data.rbegin(); it != data.rend(); ++it) {
        keys << it->Time;
        values << (*it).*field;
    }
    graph->setData(keys, values);
}

void AddWorkload(QCPGraph *graph, const std::vector<int32_t> &workloadInfo, double scale = 1)
{
    QVector<double> keys, values;
    for (size_t i = 0; i < workloadInfo.size(); ++i) {
        keys << double(i);
        values << workloadInfo[i] * scale;
    }
    graph->setData(keys, values, true);
}

double LargestKey(const QCustomPlot *chart)
{
    double largest = 0;
    for (int i = 0; i < chart->graphCount(); ++i)
        if (!chart->graph(i)->data()->isEmpty())
            largest = std::max(largest, (chart->graph(i)->data()->constEnd() - 1)->key);
    return largest;
}

void ShowLine(QCustomPlot *chart, const QString &name, Str text, double y, double x0, double xEnd)
{
    QCPGraph *line = FindGraph(chart, name);
    line->setData({0, xEnd}, {y, y}, true);
    for (int i = 0; i < chart->itemCount(); ++i) {
        if (chart->item(i)->objectName() == name) {
            chart->removeItem(i);
            break;
        }
    }
    auto *title = new QCPItemText(chart);
    title->setObjectName(name);
    title->setText(LoadStr(text));
    title->setColor(Qt::red);
    title->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    title->position->setCoords(x0, y);
}

// Keeps the chart's first ranges so that a drag to the upper left can restore them.
class ZoomAndMove : public QObject
{
public:
    explicit ZoomAndMove(QCustomPlot *chart) : QObject(chart), m_chart(chart)
    {
        chart->setSelectionRectMode(QCP::srmCustom);
        chart->axisRect()->setRangeZoomAxes(chart->axisRect()->axes());
        connect(chart->selectionRect(), &QCPSelectionRect::accepted, this,
                [this](const QRect &rect, QMouseEvent *) { Zoom(rect); });
        connect(chart, &QCustomPlot::mousePress, this, [this](QMouseEvent *event) { Press(event); });
        connect(chart, &QCustomPlot::mouseMove, this, [this](QMouseEvent *event) { Move(event); });
        ChartKeys::AddZoomKeys(chart, [this] { Remember(); }, [this] { Restore(); });
    }

private:
    void Remember()
    {
        if (!m_home.isEmpty())
            return;
        for (QCPAxis *axis : m_chart->axisRect()->axes())
            m_home << axis->range();
    }
    void Restore()
    {
        const QList<QCPAxis *> axes = m_chart->axisRect()->axes();
        for (int i = 0; i < m_home.size() && i < axes.size(); ++i)
            axes[i]->setRange(m_home[i]);
    }
    void Zoom(const QRect &rect)
    {
        Remember();
        // The rectangle keeps the direction of the drag.
        if (rect.right() < rect.left() || rect.bottom() < rect.top())
            Restore();
        else if (rect.width() > 2 && rect.height() > 2)
            m_chart->axisRect()->zoom(QRectF(rect));
        m_chart->replot();
    }
    void Press(QMouseEvent *event)
    {
        if (event->button() != Qt::RightButton)
            return;
        Remember();
        m_dragStart = event->position();
        m_dragRanges.clear();
        for (QCPAxis *axis : m_chart->axisRect()->axes())
            m_dragRanges << axis->range();
    }
    void Move(QMouseEvent *event)
    {
        if (!(event->buttons() & Qt::RightButton) || m_dragRanges.isEmpty())
            return;
        const QList<QCPAxis *> axes = m_chart->axisRect()->axes();
        for (int i = 0; i < axes.size() && i < m_dragRanges.size(); ++i) {
            QCPAxis *axis = axes[i];
            axis->setRange(m_dragRanges[i]);
            const bool horizontal = axis->orientation() == Qt::Horizontal;
            const double from = horizontal ? m_dragStart.x() : m_dragStart.y();
            const double to = horizontal ? event->position().x() : event->position().y();
            axis->moveRange(axis->pixelToCoord(from) - axis->pixelToCoord(to));
        }
        m_chart->replot(QCustomPlot::rpQueuedReplot);
    }

    QCustomPlot *m_chart;
    QList<QCPRange> m_home;
    QList<QCPRange> m_dragRanges;
    QPointF m_dragStart;
};

void BuildTestChart(QCustomPlot *chart, double powerMax, const QString &powerTitle)
{
    SetMinuteAxis(chart->xAxis, QCoreApplication::translate("AnalysisCharts", "Time (min)"));
    chart->xAxis->setRange(0, 25);
    chart->yAxis->setLabel(QCoreApplication::translate("AnalysisCharts", "Rpm / Heart Rate (bpm)"));
    chart->yAxis->setRange(1, 220);
    SetFixedStep(chart->yAxis, 10);
    ShowRightAxis(chart, powerTitle, 0, powerMax);
    SetFixedStep(chart->yAxis2, 100);
    AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "HeartRate"), QPen(Qt::red, 2));
    AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Rpm"), QPen(Qt::darkGreen));
    AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Power"), QPen(Qt::blue), chart->yAxis2);
    AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Max HR"), QPen(Qt::red))->removeFromLegend();
    AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "75% Max HR"), QPen(Qt::red, 1, Qt::DotLine))->removeFromLegend();
    chart->legend->setVisible(true);
}

} // namespace

QCPGraph *FindGraph(const QCustomPlot *chart, const QString &name)
{
    for (int i = 0; i < chart->graphCount(); ++i)
        if (chart->graph(i)->objectName() == name || chart->graph(i)->name() == name)
            return chart->graph(i);
    return nullptr;
}

void BuildTestChart(QCustomPlot *chart, TestKind kind)
{
    switch (kind) {
    case TestKind::Astrand: BuildTestChart(chart, 1600, QCoreApplication::translate("AnalysisCharts", "Power (kpm/min)")); break;
    case TestKind::YMCA: BuildTestChart(chart, 1400, QCoreApplication::translate("AnalysisCharts", "Power (watt)")); break;
    case TestKind::Manual: BuildTestChart(chart, 800, QCoreApplication::translate("AnalysisCharts", "Power (watt)")); break;
    }
}

void FillTestChart(QCustomPlot *chart, const std::vector<TestParams::TestData> &data)
{
    chart->xAxis->setRange(0, double(data.size()));
    AddSamples(FindGraph(chart, QStringLiteral("Rpm")), data, &TestParams::TestData::Rpm);
    AddSamples(FindGraph(chart, QStringLiteral("HeartRate")), data, &TestParams::TestData::HeartRate);
    AddSamples(FindGraph(chart, QStringLiteral("Power")), data, &TestParams::TestData::Power);
}

void ShowMaxHrLines(QCustomPlot *chart, int maxHr)
{
    const QCPRange range = chart->xAxis->range();
    const double x0 = (range.upper - range.lower) / 7;
    ShowLine(chart, QStringLiteral("Max HR"), Str::MaxHrLine, maxHr, x0, range.upper - 1);
    ShowLine(chart, QStringLiteral("75% Max HR"), Str::SeventyFivePercentHrLine, 0.75 * maxHr, x0, range.upper - 1);
}

void BuildAstrandChart(QCustomPlot *chart, const CQelAstrand &test)
{
    SetMinuteAxis(chart->xAxis, QCoreApplication::translate("AnalysisCharts", "Time (min)"));
    chart->yAxis->setLabel(QCoreApplication::translate("AnalysisCharts", "Heart Rate (bpm)"));
    chart->yAxis->setRange(80, 180);
    ShowRightAxis(chart, QCoreApplication::translate("AnalysisCharts", "Workload [kpm/min]"), 0, 2000);
    QCPGraph *heartRate = AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Heart Rate"), QPen(Qt::red, 1, Qt::DotLine));
    QCPGraph *average = AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Average Heart Rate"), QPen(Qt::red, 3));
    AddSamples(heartRate, test.Data, &TestParams::TestData::HeartRate);
    if (!test.WorkloadInfo.empty())
        AddWorkload(AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Workload"), QPen(Qt::blue), chart->yAxis2), test.WorkloadInfo);
    // A test without any point still gets a minute to show.
    const double largest = static_cast<long long>(LargestKey(chart));
    chart->xAxis->setRange(0, largest > 0 ? largest : 60);
    SetAverage(average, heartRate);
    PlaceLegendBelow(chart);
}

void BuildYmcaChart(QCustomPlot *chart, const CQelYMCA &test, const YmcaAnalyze &analysis)
{
    chart->xAxis->setLabel(QCoreApplication::translate("AnalysisCharts", "Workload (kpm/min)"));
    chart->xAxis->setRange(300, 2100);
    chart->yAxis->setLabel(QCoreApplication::translate("AnalysisCharts", "Heart Rate (bpm)"));
    chart->yAxis->setRange(60, 220);
    QCPGraph *points = AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Measurement Points"), QPen(Qt::darkGreen));
    points->setLineStyle(QCPGraph::lsNone);
    // Outlined in the series' pen, which a chart in a window keeps visible.
    QCPScatterStyle square(QCPScatterStyle::ssSquare, 8);
    square.setBrush(Qt::green);
    points->setScatterStyle(square);
    QCPGraph *line = AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Heart Rate Line"), QPen(QColor(0, 255, 0), 2));
    QCPGraph *vertical = AddGraph(chart, "Vertical Line", QPen(Qt::red, 1, Qt::DotLine));
    vertical->setName(QString());
    vertical->removeFromLegend();

    QVector<double> workloads{test.Workload1, test.Workload2}, rates{double(test.Rate1), double(test.Rate2)};
    if (test.Passed3) {
        workloads << test.Workload3;
        rates << test.Rate3;
    }
    points->setData(workloads, rates);
    // Room below and left of the lowest stage, whose point would sit on the axes.
    RoomBelow(chart->xAxis, *std::min_element(workloads.cbegin(), workloads.cend()));
    RoomBelow(chart->yAxis, *std::min_element(rates.cbegin(), rates.cend()));
    if (const auto hrLine = AnalysisView::YmcaHeartRateLine(test, analysis)) {
        line->setData({hrLine->X1, hrLine->X2}, {hrLine->Y1, hrLine->Y2});
        // Two points at one workload: kept in order rather than sorted.
        vertical->data()->set({{hrLine->X2, hrLine->Y2}, {hrLine->X2, chart->yAxis->range().lower}}, true);
    }
    PlaceLegendBelow(chart);
}

void BuildManualChart(QCustomPlot *chart, const CQelManual &test, const QCustomPlot *testChart)
{
    const AnalysisView::ManualWorkload workload = AnalysisView::ManualWorkloadSeries(test.Mode);
    const auto [low, high] = AnalysisView::ManualWorkloadAxis(test.WorkloadInfo, test.Mode);
    chart->xAxis->setLabel(QCoreApplication::translate("AnalysisCharts", "Time (sec)"));
    chart->yAxis->setLabel(QCoreApplication::translate("AnalysisCharts", "Heart Rate (bpm)"));
    chart->yAxis->setRange(0, 220);
    ShowRightAxis(chart, workload.Title, low, high);
    QCPGraph *power = AddGraph(chart, "Power / Force", QPen(Qt::blue, 2), chart->yAxis2);
    power->setName(workload.Title);
    power->setLineStyle(QCPGraph::lsStepLeft);
    AddWorkload(power, test.WorkloadInfo, workload.Scale);
    QCPGraph *heartRate = AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Heart Rate"), QPen(Qt::red, 1, Qt::DotLine));
    heartRate->data()->set(*FindGraph(testChart, QStringLiteral("HeartRate"))->data());
    SetAverage(AddGraph(chart, QT_TRANSLATE_NOOP("AnalysisCharts", "Average Heart Rate"), QPen(Qt::red, 2)), heartRate);
    const double largest = LargestKey(chart);
    chart->xAxis->setRange(0, largest > 0 ? largest : 60);
    PlaceLegendBelow(chart);
}

void PlaceLegendBelow(QCustomPlot *chart)
{
    chart->legend->setVisible(true);
    chart->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    chart->legend->setWrap(4);
    chart->axisRect()->insetLayout()->take(chart->legend);
    chart->plotLayout()->addElement(1, 0, chart->legend);
    chart->plotLayout()->setRowStretchFactor(1, 0.001);
    chart->legend->setMargins(QMargins(4, 2, 4, 2));
}

void EnableZoomAndMove(QCustomPlot *chart)
{
    new ZoomAndMove(chart);
}

} // namespace AnalysisCharts
