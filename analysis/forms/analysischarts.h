#pragma once

#include "register/cqelbasetest.h"
#include "register/testref.h"

#include <QString>

#include <vector>

class CQelAstrand;
class CQelManual;
class CQelYMCA;
class QCPGraph;
class QCustomPlot;
class YmcaAnalyze;

// The charts of the analysis windows, built here so that the printed reports
// can draw the same charts. Series are found again by their names.
namespace AnalysisCharts {

// The recorded-data chart: heart rate, rpm and power over the test time.
// The power axis is the test kind's; until FillTestChart sets it, the time
// axis ends at 25 s.
void BuildTestChart(QCustomPlot *chart, TestKind kind);
// One point per sample, oldest first; the time axis ends at the sample count.
void FillTestChart(QCustomPlot *chart, const std::vector<TestParams::TestData> &data);
// The "Max HR" and "75% Max HR" lines across the test chart, with their labels.
void ShowMaxHrLines(QCustomPlot *chart, int maxHr);

// Heart rate, its running average and the workload over the test time.
void BuildAstrandChart(QCustomPlot *chart, const CQelAstrand &test);
// The stage heart rates against workload and the extrapolation to the
// maximum heart rate.
void BuildYmcaChart(QCustomPlot *chart, const CQelYMCA &test, const YmcaAnalyze &analysis);
// The protocol's workload (as the test's mode shows it) and the heart rate
// taken from the filled test chart.
void BuildManualChart(QCustomPlot *chart, const CQelManual &test, const QCustomPlot *testChart);

// The legend in rows under the plot.
void PlaceLegendBelow(QCustomPlot *chart);

// Left drag zooms into a rectangle, a left drag towards the upper left
// restores the whole chart, a right drag moves it.
void EnableZoomAndMove(QCustomPlot *chart);

// The series with the name; nullptr when the chart has none.
QCPGraph *FindGraph(const QCustomPlot *chart, const QString &name);

} // namespace AnalysisCharts
