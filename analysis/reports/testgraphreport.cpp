#include "analysis/reports/testgraphreport.h"

#include "analysis/forms/analysischarts.h"
#include "analysis/reports/analyzereport.h"

#include <QPageLayout>
#include <qcustomplot.h>

TTestGraphReport::TTestGraphReport(TestKind kind, const std::vector<TestParams::TestData> &data)
{
    SetOrientation(QPageLayout::Landscape);
    const QRectF body = PageLayout().paintRect(QPageLayout::Millimeter);
    // The band a little shorter than the page, so that rounding never sends it to a second one.
    TReportBand &band = AddBand(BandKind::Detail, body.height() - 1);
    QCustomPlot &plot = band.AddChart(QRectF(0, 0, body.width(), body.height() - 1)).Plot();
    plot.setBackground(Qt::white);
    plot.axisRect()->setBackground(Qt::white);
    AnalysisCharts::BuildTestChart(&plot, kind);
    AnalysisCharts::FillTestChart(&plot, data);
    // Only the recorded series are printed, and on any printer in black.
    for (const QString &line : {QStringLiteral("Max HR"), QStringLiteral("75% Max HR")})
        plot.removeGraph(AnalysisCharts::FindGraph(&plot, line));
    AnalysisCharts::FindGraph(&plot, QStringLiteral("HeartRate"))->setPen(QPen(Qt::black, 2));
    AnalysisCharts::FindGraph(&plot, QStringLiteral("Rpm"))->setPen(QPen(Qt::black, 1, Qt::DashLine));
    AnalysisCharts::FindGraph(&plot, QStringLiteral("Power"))->setPen(QPen(Qt::black, 1, Qt::DotLine));
    AnalysisCharts::PlaceLegendBelow(&plot);
    UseReportFonts(plot);
}
