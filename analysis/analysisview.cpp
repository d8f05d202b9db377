#include "analysis/analysisview.h"

#include "analysis/astrandanalyze.h"
#include "analysis/manualanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "base/qeldate.h"
#include "base/stringtable.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace AnalysisView {
namespace {

constexpr double PoundsPerKilogram = 2.2026431718061673297;

} // namespace

QString TestDateTime(TestKind kind, const CQelBaseTest &test)
{
    return QelDate::Format(kind == TestKind::Astrand ? QStringLiteral("d.m.yyyy  h:nn:ss")
                                                     : QStringLiteral("d.m.yyyy h:nn:ss"),
                           test.Created);
}

QString Height(int centimetres, bool metric)
{
    if (metric)
        return QString::number(centimetres);
    const int feet = static_cast<int>(centimetres * (1 / 30.48));
    const int inches = (centimetres * 100 % 3048) / 254;
    return QStringLiteral("%1'%2''").arg(feet).arg(inches);
}

QString Weight(int grams, bool metric)
{
    if (metric)
        return QString::number(grams / 1000);
    return QString::number(static_cast<long long>(grams * PoundsPerKilogram) / 1000);
}

GeneralInformation General(TestKind kind, CQelBaseTest &test, const QString &groupName, bool metric)
{
    const CQelPerson &person = *test.Person;
    GeneralInformation g;
    g.FirstName = person.FirstName;
    g.LastName = person.LastName;
    g.GroupName = groupName;
    g.WeightCaption = metric ? QCoreApplication::translate("AnalysisView", "Weight [kg]:")
                             : QCoreApplication::translate("AnalysisView", "Weight [lbs]:");
    g.TestWeightCaption = metric ? QCoreApplication::translate("AnalysisView", "Weight in the Test [kg]:")
                                 : QCoreApplication::translate("AnalysisView", "Weight in the Test [lbs]:");
    g.Height = Height(person.Height, metric);
    g.Weight = Weight(person.Weight, metric);
    if (!metric)
        test.PersonWeight *= PoundsPerKilogram;
    g.TestWeight = QString::number(static_cast<long long>(test.PersonWeight));
    // Only "M" is male: the register stores one capital letter.
    g.Male = person.Sex == QLatin1String("M");
    const bool twoDigits = kind == TestKind::Astrand;
    g.Day = QelDate::Format(twoDigits ? QStringLiteral("dd") : QStringLiteral("d"), person.DateOfBirth);
    g.Month = QelDate::Format(twoDigits ? QStringLiteral("mm") : QStringLiteral("m"), person.DateOfBirth);
    g.Year = QelDate::Format(QStringLiteral("yyyy"), person.DateOfBirth);
    g.TestType = TestKinds::DisplayName(kind);
    g.TestDateTime = TestDateTime(kind, test);
    g.Supervisor = test.Supervisor;
    g.AdditionalInfo = test.AdditionalInfo;
    g.MaxHeartRate = QString::number(test.MaxHeartRate);
    return g;
}

// In the language's own decimals (the default locale set at start).
QString Figure(double value)
{
    return QLocale().toString(value, 'f', 2);
}

Results EstimateResults(const FitnessFigures &figures)
{
    if (figures.HasEstimate())
        return {Figure(figures.VO2), Figure(figures.VO2PerKg), figures.ClassText, figures.ClassColour, true};
    // Without a weight the l/min figure stands; the message takes the class's place.
    if (*figures.NoEstimate == NoEstimateReason::WeightMissing)
        return {Figure(figures.VO2), QString(), NoEstimateText(*figures.NoEstimate), 0, false};
    return {QString(), QString(), QCoreApplication::translate("AnalysisView", "results out of table"), 0, false};
}

Results AstrandResults(const AstrandAnalyze &analysis)
{
    return EstimateResults(analysis);
}

Results YmcaResults(const YmcaAnalyze &analysis)
{
    return EstimateResults(analysis);
}

QString AstrandTestTime(const CQelAstrand &test, const AstrandAnalyze &analysis)
{
    // The analysis times only recordings made by this program (Misc 1).
    return test.Misc == 1 ? Figure(analysis.TestTime) : QCoreApplication::translate("AnalysisView", "MANUAL");
}

std::optional<int> CoolDownDrop(const CQelBaseTest &test)
{
    if (!test.AdditionalInfo.contains(QLatin1String("Cool Down on.")) || test.Data.empty())
        return std::nullopt;
    const auto &data = test.Data; // newest first
    // A recording shorter than a minute has no sample N mod 60 places back:
    // its oldest sample stands in for it.
    const size_t back = std::min(data.size() % 60, data.size() - 1);
    return data[back].HeartRate - data.front().HeartRate;
}

QString YmcaWorkload(float workload)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, workload);
    return QString::fromLatin1(text, result.ptr - text);
}

std::optional<Line> YmcaHeartRateLine(const CQelYMCA &test, const YmcaAnalyze &analysis)
{
    if (analysis.MaxWorkload > 2099 || analysis.MaxWorkload < 301)
        return std::nullopt;
    const double x1 = test.Passed3 ? test.Workload2 : test.Workload1;
    const double y1 = test.Passed3 ? test.Rate2 : test.Rate1;
    return Line{x1, y1, double(analysis.MaxWorkload), double(test.MaxHeartRate)};
}

ManualWorkload ManualWorkloadSeries(int mode)
{
    switch (mode) {
    case 0: return {LoadStr(Str::WorkloadWatt), 1};
    case 1: return {LoadStr(Str::BrakeForceNewton), 1};
    case 2: return {LoadStr(Str::O2UptakeLitresPerMinute), 0.1};
    case 3: return {LoadStr(Str::O2UptakeMlPerKgPerMinute), 1};
    case 4: return {LoadStr(Str::WorkloadKpmPerMinute), 1};
    case 5: return {LoadStr(Str::TargetHeartRate), 1};
    default: return {QCoreApplication::translate("AnalysisView", "Power / Force"), 1};
    }
}

std::pair<double, double> ManualWorkloadAxis(const std::vector<int32_t> &workloadInfo, int mode)
{
    const int32_t largest = workloadInfo.empty() ? 0 : *std::max_element(workloadInfo.begin(), workloadInfo.end());
    const double m = std::max(largest, 0);
    const double scale = ManualWorkloadSeries(mode).Scale;
    return {-0.2 * m * scale, (m + 0.2 * m) * scale};
}

QString ManualFinalHeartRate(const ManualAnalyze &analysis)
{
    return analysis.Data.empty() ? QString() : QString::number(analysis.FinalHeartRate);
}

QString MinuteLabel(const QString &proposed)
{
    QString digits = proposed;
    digits.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    bool ok = false;
    const int seconds = digits.toInt(&ok);
    return ok ? QString::number(seconds / 60) : QString();
}

std::vector<std::pair<double, double>> PeriodAverage(const std::vector<std::pair<double, double>> &points,
                                                     int period)
{
    std::vector<std::pair<double, double>> out;
    for (size_t first = 0; first < points.size(); first += period) {
        const size_t last = std::min(points.size(), first + period) - 1;
        double sum = 0;
        for (size_t i = first; i <= last; ++i)
            sum += points[i].second;
        out.emplace_back((points[first].first + points[last].first) / 2, sum / double(last - first + 1));
    }
    return out;
}

} // namespace AnalysisView
