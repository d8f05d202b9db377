#pragma once

#include "comparison/comparisondata.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class QCPRange;
class QCustomPlot;

// What a comparison chart shows: VO2 max per kilogram of each entry as a
// point in its fitness class's colour, a red marker on the selected entry
// and a line at the average. The window draws it and the reports print the
// same view, so paper shows what the screen showed.
struct ComparisonChartView
{
    std::vector<double> Values; // ml/kg/min, in entry order
    std::vector<int> Classes;   // fitness class of each entry
    int Selected = 0;           // 0-based entry with the marker
    int First = 0;              // 0-based first entry in view
    QString LeftOut;            // the tests without an estimate that are not drawn; empty when none
    // For one person's tests in date order, each entry's test date: the
    // axis then shows the dates under the entries' numbers.
    std::vector<double> Dates;

    static ComparisonChartView Of(const CComparisonData &data, int selected, int first);
};

namespace ComparisonChart {

// Points a reader can still tell apart across the chart; a longer
// comparison is shown a stretch at a time and scrolled.
constexpr int PageSize = 100;
// The first entry of the stretch that shows the entry, keeping a view that
// already shows it.
int FirstInView(int entry, int count, int first);

// The colour a legend entry stands for: the class's fill, the marker's
// red, the average line's lime.
QColor LegendColour(ComparisonLegendEntry entry);
// The colour the plot shows for the entry: the average line's as drawn,
// which a chart in a window shades to stand out from its background; the
// others as LegendColour.
QColor ShownColour(const QCustomPlot &plot, ComparisonLegendEntry entry);

// Axis titles and number formats; once for each plot.
void SetUp(QCustomPlot &plot);
// Clears the plot and draws the view on it, on screen.
void Draw(QCustomPlot &plot, const ComparisonChartView &view);
// As Draw for printing a stretch of the view: only the points whose entry
// number lies within shown, the axis's range, are added, and the plot is
// left to be painted by the report.
void DrawPrinted(QCustomPlot &plot, const ComparisonChartView &view, const QCPRange &shown);
// The entry (0-based) of a clicked point, or -1 for the marker and the line.
int EntryOfClick(QCustomPlot &plot, int graphIndex, int dataIndex);

} // namespace ComparisonChart
