#pragma once

#include "register/cqelastrand.h"
#include "register/cqelgroup.h"
#include "register/cqelmanual.h"
#include "register/cqelperson.h"
#include "register/cqelymca.h"
#include "register/testref.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class AstrandAnalyze;
class BaseAnalyze;
struct FitnessFigures;
class ManualAnalyze;
class YmcaAnalyze;

// A test copied together with its person, so that a reload of the register,
// which frees every record, cannot free what an analysis points at.
template <class Test>
class OwnedTest
{
public:
    explicit OwnedTest(const Test &source)
        : Person(*source.Person)
        , Record(source)
        , GroupName(source.Person->Group ? source.Person->Group->Name : QString())
    {
        Person.Group = nullptr;
        Record.Person = &Person;
    }
    OwnedTest(const OwnedTest &) = delete;
    OwnedTest &operator=(const OwnedTest &) = delete;

    CQelPerson Person;
    Test Record;
    QString GroupName;
};

// What the fields of the analysis windows show, decided without a screen so
// that the windows, the export and the command-line tool agree.
namespace AnalysisView {

// The "General Information" page.
struct GeneralInformation
{
    QString FirstName, LastName, GroupName;
    bool Male = false;
    QString Day, Month, Year;
    QString Height, Weight;
    QString WeightCaption;     // "Weight [kg]:" or "Weight [lbs]:"
    QString TestWeightCaption; // "Weight in the Test [kg]:" or its pounds variant
    QString TestType, TestDateTime, Supervisor, AdditionalInfo;
    QString TestWeight, MaxHeartRate;
};

// The test's weight is shown in the chosen units; the window's copy keeps the
// converted weight (call after the analysis, which works in kilograms).
GeneralInformation General(TestKind kind, CQelBaseTest &test, const QString &groupName, bool metric);
// "5.3.2024  9:07:02" for an Astrand test (two spaces), one space for the others.
QString TestDateTime(TestKind kind, const CQelBaseTest &test);
// 180 cm: "180" in metric units, "5'10''" in imperial units.
QString Height(int centimetres, bool metric);
// Whole kilograms, or whole pounds in imperial units.
QString Weight(int grams, bool metric);

// Fixed-point with two decimals, as every figure of the results is shown.
QString Figure(double value);

// The "Test Results" box: VO2 in both units, the class name and colour.
struct Results
{
    QString VO2, VO2PerKg, ClassName;
    unsigned ClassColour = 0; // 0xRRGGBB
    bool HasColour = false;
};
// A test without an estimate shows "results out of table" (or that the
// weight is missing, beside its l/min figure) in place of the class.
Results EstimateResults(const FitnessFigures &figures);
Results AstrandResults(const AstrandAnalyze &analysis);
Results YmcaResults(const YmcaAnalyze &analysis);

// The test time of a recorded Astrand test as minutes.seconds (6.30), or
// "MANUAL" for one entered by hand. Tests of the older program generation
// with other origins carry no recording time either and show "MANUAL" too.
QString AstrandTestTime(const CQelAstrand &test, const AstrandAnalyze &analysis);

// The heart-rate drop after a cool-down: the heart rate (samples mod 60)
// samples before the newest one minus the newest one's. Nothing when the
// test ran without a cool-down or has no samples.
std::optional<int> CoolDownDrop(const CQelBaseTest &test);

// A YMCA stage workload in the general floating-point format (300 shows "300").
QString YmcaWorkload(float workload);
// The extrapolation from the first stage used by the calculation to
// (maximal workload, maximum heart rate); nothing when the maximal workload
// lies outside the chart.
struct Line
{
    double X1, Y1, X2, Y2;
};
std::optional<Line> YmcaHeartRateLine(const CQelYMCA &test, const YmcaAnalyze &analysis);

// What the workload series of a manual test shows for its mode.
struct ManualWorkload
{
    QString Title;
    double Scale = 1;
};
ManualWorkload ManualWorkloadSeries(int mode);
// The right axis of the manual chart: 20 % room above and below the largest
// workload (0 when none is positive), scaled as the series.
std::pair<double, double> ManualWorkloadAxis(const std::vector<int32_t> &workloadInfo, int mode);
// The heart rate of the newest sample; empty for a test without samples.
QString ManualFinalHeartRate(const ManualAnalyze &analysis);

// A time-axis label: the chart's proposed text for a second count, without
// its separators, shown as whole minutes; empty when it is no number.
QString MinuteLabel(const QString &proposed);

// The average of each run of `period` points (the last run may be shorter),
// placed at the middle of the run's x values.
std::vector<std::pair<double, double>> PeriodAverage(const std::vector<std::pair<double, double>> &points,
                                                     int period);

} // namespace AnalysisView
