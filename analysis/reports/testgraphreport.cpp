#include "analysis/reports/testgraphreport.h"

#include "analysis/analysisview.h"
#include "analysis/forms/analysischarts.h"
#include "analysis/reports/analyzereport.h"
#include "base/qeldate.h"
#include "base/stringtable.h"
#include "register/cqelmanual.h"
#include "register/cqelperson.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <qcustomplot.h>

#include <algorithm>

namespace {

constexpr double TitleMm = 9;

QString Title(TestKind kind, const CQelBaseTest &test)
{
    QString type;
    switch (kind) {
    case TestKind::Astrand: type = QCoreApplication::translate("TAnalyzeReport", "Åstrand"); break;
    case TestKind::YMCA: type = QCoreApplication::translate("TAnalyzeReport", "YMCA"); break;
    case TestKind::Manual: type = LoadStr(Str::ManualKind); break;
    }
    const QString name = test.Person->FirstName + QLatin1Char(' ') + test.Person->LastName;
    return QCoreApplication::translate("TTestGraphReport", "%1 – %2 test, %3")
        .arg(name.trimmed(), type, QelDate::Format(QStringLiteral("d.m.yyyy h:nn:ss"), test.Created));
}

// The workload series in the units of the chart's right axis: kpm/min for
// an Astrand test, the mode's units for a manual one.
void ShowWorkload(QCustomPlot &plot, TestKind kind, const CQelBaseTest &test)
{
    QCPGraph *power = AnalysisCharts::FindGraph(&plot, QStringLiteral("Power"));
    if (test.WorkloadInfo.empty())
        return;
    double scale = 1;
    if (kind == TestKind::Manual) {
        const int mode = static_cast<const CQelManual &>(test).Mode;
        scale = AnalysisView::ManualWorkloadSeries(mode).Scale;
        plot.yAxis2->setLabel(AnalysisView::ManualWorkloadSeries(mode).Title);
        const auto [low, high] = AnalysisView::ManualWorkloadAxis(test.WorkloadInfo, mode);
        if (high > low)
            plot.yAxis2->setRange(low, high);
    }
    QVector<double> keys, values;
    for (std::size_t i = 0; i < test.WorkloadInfo.size(); ++i) {
        keys << double(i);
        values << test.WorkloadInfo[i] * scale;
    }
    power->setData(keys, values, true);
}

bool AllZero(const QCPGraph *graph)
{
    return std::all_of(graph->data()->constBegin(), graph->data()->constEnd(),
                       [](const QCPGraphData &point) { return point.value == 0; });
}

} // namespace

TTestGraphReport::TTestGraphReport(TestKind kind, const CQelBaseTest &test)
{
    SetOrientation(QPageLayout::Landscape);
    SetFont(QFont(QStringLiteral("Arial"), 10));
    const QRectF body = PageLayout().paintRect(QPageLayout::Millimeter);
    // The band a little shorter than the page, so that rounding never sends it to a second one.
    TReportBand &band = AddBand(BandKind::Detail, body.height() - 1);
    QFont titleFont(QStringLiteral("Arial"), 12);
    titleFont.setBold(true);
    band.AddLabel(0, 0, Title(kind, test)).SetFont(titleFont);
    QCustomPlot &plot = band.AddChart(QRectF(0, TitleMm, body.width(), body.height() - 1 - TitleMm)).Plot();
    plot.setBackground(Qt::white);
    plot.axisRect()->setBackground(Qt::white);
    AnalysisCharts::BuildTestChart(&plot, kind);
    AnalysisCharts::FillTestChart(&plot, test.Data);
    ShowWorkload(plot, kind, test);
    // Only the recorded series are printed, and on any printer in black.
    for (const QString &line : {QStringLiteral("Max HR"), QStringLiteral("75% Max HR")})
        plot.removeGraph(AnalysisCharts::FindGraph(&plot, line));
    AnalysisCharts::FindGraph(&plot, QStringLiteral("HeartRate"))->setPen(QPen(Qt::black, 2));
    AnalysisCharts::FindGraph(&plot, QStringLiteral("Rpm"))->setPen(QPen(Qt::black, 1, Qt::DashLine));
    AnalysisCharts::FindGraph(&plot, QStringLiteral("Power"))->setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const QString &line : {QStringLiteral("Rpm"), QStringLiteral("Power")}) {
        QCPGraph *graph = AnalysisCharts::FindGraph(&plot, line);
        if (AllZero(graph))
            plot.removeGraph(graph);
    }
    if (!AnalysisCharts::FindGraph(&plot, QStringLiteral("Rpm")))
        plot.yAxis->setLabel(QCoreApplication::translate("AnalysisCharts", "Heart Rate (bpm)"));
    if (!AnalysisCharts::FindGraph(&plot, QStringLiteral("Power")))
        plot.yAxis2->setVisible(false);
    AnalysisCharts::PlaceLegendBelow(&plot);
    UseReportFonts(plot);
}
