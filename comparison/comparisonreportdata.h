#pragma once

#include "comparison/comparisondata.h"

#include <QString>

#include <vector>

// A result as the comparison reports print it.
struct ReportResult
{
    double VO2 = 0;      // l/min
    double VO2PerKg = 0; // ml/kg/min

    // "<l/min> VO2 [l/min]  -  <ml/kg/min> VO2 [ml/kg/min]", two decimals.
    QString Text() const;
};

// The one-person report: the mean of all rows and the row with the highest
// ml/kg/min (the first on ties).
struct PersonReportSummary
{
    ReportResult Average;
    ReportResult Best;
};
PersonReportSummary SummarizePersonReport(const std::vector<PersonComparisonData> &rows);

// The group report. The person part covers every row of the selected person;
// the group part only each person's best row, so the group average is the
// mean of the persons' best results.
struct GroupReportSummary
{
    ReportResult PersonAverage;
    ReportResult PersonBest; // highest ml/kg/min, then highest l/min
    ReportResult GroupAverage;
    ReportResult GroupBest;
    std::vector<ComparisonData> Ranking; // one row per person, highest ml/kg/min first
};
GroupReportSummary SummarizeGroupReport(const std::vector<ComparisonData> &rows, const QString &selectedName);

// The container report: every row, no reduction.
struct ContainerReportSummary
{
    ReportResult Average;
    ReportResult Best;
    std::vector<ComparisonData> Ranking; // highest ml/kg/min first
};
ContainerReportSummary SummarizeContainerReport(const std::vector<ComparisonData> &rows);
