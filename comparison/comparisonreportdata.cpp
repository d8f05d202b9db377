#include "comparison/comparisonreportdata.h"

#include "base/stringtable.h"

#include <algorithm>

#include <QLocale>

namespace {

template <typename Row>
ReportResult Mean(const std::vector<Row> &rows)
{
    ReportResult mean;
    if (rows.empty())
        return mean;
    for (const Row &row : rows) {
        mean.VO2 += row.VO2;
        mean.VO2PerKg += row.VO2PerKg;
    }
    mean.VO2 /= double(rows.size());
    mean.VO2PerKg /= double(rows.size());
    return mean;
}

template <typename Row>
ReportResult Result(const Row &row)
{
    return {row.VO2, row.VO2PerKg};
}

bool ByPerKg(const ComparisonData &a, const ComparisonData &b)
{
    return a.VO2PerKg < b.VO2PerKg;
}

// Sorted by ml/kg/min ascending: best is the last, the ranking runs backwards.
void Rank(std::vector<ComparisonData> rows, ReportResult &best, std::vector<ComparisonData> &ranking)
{
    std::sort(rows.begin(), rows.end(), ByPerKg);
    if (!rows.empty())
        best = Result(rows.back());
    ranking.assign(rows.rbegin(), rows.rend());
}

} // namespace

QString ReportResult::Text() const
{
    return LoadStr(Str::ComparisonVO2Values).arg(QLocale().toString(VO2, 'f', 2), QLocale().toString(VO2PerKg, 'f', 2));
}

PersonReportSummary SummarizePersonReport(const std::vector<PersonComparisonData> &rows)
{
    PersonReportSummary summary;
    summary.Average = Mean(rows);
    const auto best = std::max_element(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        return a.VO2PerKg < b.VO2PerKg;
    });
    if (best != rows.end())
        summary.Best = Result(*best);
    return summary;
}

GroupReportSummary SummarizeGroupReport(const std::vector<ComparisonData> &rows, const QString &selectedName)
{
    GroupReportSummary summary;

    std::vector<ComparisonData> person;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(person),
                 [&selectedName](const ComparisonData &row) { return row.Name == selectedName; });
    summary.PersonAverage = Mean(person);
    const auto best = std::max_element(person.begin(), person.end(), [](const auto &a, const auto &b) {
        return a.VO2PerKg != b.VO2PerKg ? a.VO2PerKg < b.VO2PerKg : a.VO2 < b.VO2;
    });
    if (best != person.end())
        summary.PersonBest = Result(*best);

    // One row per person: their highest ml/kg/min. Persons, not names:
    // namesakes are ranked apart.
    std::vector<ComparisonData> perName = rows;
    std::stable_sort(perName.begin(), perName.end(), [](const ComparisonData &a, const ComparisonData &b) {
        return a.PersonId != b.PersonId ? a.PersonId < b.PersonId : a.VO2PerKg > b.VO2PerKg;
    });
    perName.erase(std::unique(perName.begin(), perName.end(),
                              [](const ComparisonData &a, const ComparisonData &b) { return a.PersonId == b.PersonId; }),
                  perName.end());
    summary.GroupAverage = Mean(perName);
    Rank(std::move(perName), summary.GroupBest, summary.Ranking);
    return summary;
}

ContainerReportSummary SummarizeContainerReport(const std::vector<ComparisonData> &rows)
{
    ContainerReportSummary summary;
    summary.Average = Mean(rows);
    Rank(rows, summary.Best, summary.Ranking);
    return summary;
}
