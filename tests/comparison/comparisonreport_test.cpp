#include "comparison/comparisonreportdata.h"

#include <gtest/gtest.h>

namespace {

ComparisonData Row(const char *name, int64_t personId, double vo2, double perKg)
{
    return {QString::fromLatin1(name), QStringLiteral("01.02.2010  10:00:00"), vo2, perKg, personId};
}

std::vector<QString> Names(const std::vector<ComparisonData> &rows)
{
    std::vector<QString> names;
    for (const auto &r : rows)
        names.push_back(r.Name + QLatin1Char('/') + QString::number(r.VO2PerKg));
    return names;
}

} // namespace

TEST(ComparisonReport, ResultTextHasTwoDecimalsAndTheColumnCaptions)
{
    EXPECT_EQ((ReportResult{4.3, 53.754}).Text(), QStringLiteral("4.30 VO2 [l/min]  -  53.75 VO2 [ml/kg/min]"));
}

TEST(ComparisonReport, PersonReportAveragesAllRowsAndTakesTheFirstBestByPerKg)
{
    const std::vector<PersonComparisonData> rows = {
        {QStringLiteral("a"), 3.0, 40}, {QStringLiteral("b"), 4.0, 50}, {QStringLiteral("c"), 4.5, 50},
        {QStringLiteral("d"), 2.5, 30}};
    const PersonReportSummary s = SummarizePersonReport(rows);
    EXPECT_DOUBLE_EQ(s.Average.VO2, 3.5);
    EXPECT_DOUBLE_EQ(s.Average.VO2PerKg, 42.5);
    EXPECT_EQ(s.Best.VO2, 4.0); // first of the two 50s
}

TEST(ComparisonReport, GroupReportReducesToEachPersonsBest)
{
    const std::vector<ComparisonData> rows = {
        Row("Bo Ek", 1, 3.0, 40), Row("Bo Ek", 1, 3.5, 45), Row("Bo Ek", 1, 3.4, 45),
        Row("Al Ny", 2, 2.0, 30), Row("Cy Oz", 3, 4.0, 55), Row("Cy Oz", 3, 1.0, 20),
    };
    const GroupReportSummary s = SummarizeGroupReport(rows, QStringLiteral("Bo Ek"));
    // The person part uses all of the person's tests ...
    EXPECT_DOUBLE_EQ(s.PersonAverage.VO2, 3.3);
    EXPECT_DOUBLE_EQ(s.PersonAverage.VO2PerKg, 130.0 / 3);
    // ... its best breaks the tie on ml/kg/min by l/min.
    EXPECT_EQ(s.PersonBest.VO2, 3.5);
    EXPECT_EQ(s.PersonBest.VO2PerKg, 45);
    // The group part only each person's best: 45, 30 and 55.
    EXPECT_DOUBLE_EQ(s.GroupAverage.VO2PerKg, 130.0 / 3);
    EXPECT_EQ(s.GroupBest.VO2PerKg, 55);
    EXPECT_EQ(s.GroupBest.VO2, 4.0);
    EXPECT_EQ(Names(s.Ranking), (std::vector<QString>{QStringLiteral("Cy Oz/55"), QStringLiteral("Bo Ek/45"),
                                                       QStringLiteral("Al Ny/30")}));
}

TEST(ComparisonReport, GroupReportRanksPersonsNotNames)
{
    // Two persons named alike (the gathering tells them apart by the name's
    // birth date; the ranking must not lean on that).
    const std::vector<ComparisonData> rows = {Row("Bo Ek", 7, 3.0, 40), Row("Bo Ek", 7, 3.2, 42),
                                              Row("Bo Ek", 9, 2.0, 30), Row("Bo Ek", 9, 4.0, 50)};
    const GroupReportSummary s = SummarizeGroupReport(rows, QString());
    EXPECT_EQ(Names(s.Ranking), (std::vector<QString>{QStringLiteral("Bo Ek/50"), QStringLiteral("Bo Ek/42")}));
    EXPECT_EQ(s.Ranking[0].PersonId, 9);
    EXPECT_EQ(s.Ranking[1].PersonId, 7);
    EXPECT_DOUBLE_EQ(s.GroupAverage.VO2PerKg, 46);
}

TEST(ComparisonReport, ContainerReportRanksEveryRow)
{
    const std::vector<ComparisonData> rows = {Row("Bo Ek", 1, 3.0, 40), Row("Bo Ek", 1, 3.5, 45),
                                              Row("Al Ny", 2, 2.0, 30)};
    const ContainerReportSummary s = SummarizeContainerReport(rows);
    EXPECT_DOUBLE_EQ(s.Average.VO2, 8.5 / 3);
    EXPECT_DOUBLE_EQ(s.Average.VO2PerKg, 115.0 / 3);
    EXPECT_EQ(s.Best.VO2PerKg, 45);
    EXPECT_EQ(Names(s.Ranking), (std::vector<QString>{QStringLiteral("Bo Ek/45"), QStringLiteral("Bo Ek/40"),
                                                       QStringLiteral("Al Ny/30")}));
}
