#pragma once

#include "comparison/comparisondata.h"
#include "comparison/reports/comparisonchart.h"

#include <QString>

#include <memory>
#include <vector>

class TBandReport;

// The user's company and phone at the head of every comparison report.
struct ReportCompany
{
    QString Name, Phone;
};

// What a comparison report takes over from its window: the chart as it is
// in view and the legend's texts.
struct ComparisonReportView
{
    ComparisonChartView Chart;
    std::vector<QString> Legend; // ComparisonLegendEntry order
    ReportCompany Company;

    // The view of a comparison as a window opens it: the first entry
    // selected, the legend with class limits when asked.
    static ComparisonReportView Of(const CComparisonData &data, bool classLimits, const ReportCompany &company);
};

// The comparison reports on A4: a header with the user's company and phone,
// the results, the chart with its legend, and the table of compared tests
// over as many pages as it needs. Print them with TBandReport::Render or
// SaveToPdf.
namespace ComparisonReports {

// One person's tests in entry order, numbered as on the chart.
std::unique_ptr<TBandReport> Person(const std::vector<PersonComparisonData> &rows, const QString &name,
                                    const ComparisonReportView &view);
// A group: the selected person's results over all their tests, the group's
// over each person's best, and the persons' best tests ranked. Without
// names the table leaves the name column out.
std::unique_ptr<TBandReport> Group(const std::vector<ComparisonData> &rows, const QString &groupName,
                                   const QString &selectedName, bool showNames, const ComparisonReportView &view);
// The test container: every test ranked.
std::unique_ptr<TBandReport> Container(const std::vector<ComparisonData> &rows, const ComparisonReportView &view);

} // namespace ComparisonReports
