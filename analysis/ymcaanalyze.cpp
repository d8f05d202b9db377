#include "analysis/ymcaanalyze.h"

#include "analysis/ymcacalc.h"
#include "base/qeldate.h"
#include "base/storednumber.h"
#include "register/cqelperson.h"

namespace {

struct Estimate
{
    FitnessFigures figures;
    int maxWorkload = -1;
    int energy = -1;
};

// Also sets the first-stage workload, which depends on the person alone.
int PrepareTest(CQelYMCA &test)
{
    test.Workload1 = test.Person->Sex == QLatin1String("M") ? 300 : 150;
    return QelDate::AgeYears(test.Created, test.Person->DateOfBirth);
}

Estimate Estimated(const CQelYMCA &test, int age)
{
    YMCACalc calc;
    calc.SetPerson(age, test.Person->Sex, test.MaxHeartRate);
    calc.SetTest(test.Passed3, test.Workload2, test.Workload3, test.Rate1, test.Rate2, test.Rate3);
    const float vo2 = calc.Calculate();
    Estimate estimate;
    estimate.figures.VO2 = vo2;
    // A line through stored rates can reach any workload: one beyond an int
    // is shown as none, as one off the table is.
    estimate.maxWorkload = StoredNumber::WholeInt(calc.GetMaxWorkload()).value_or(-1);
    estimate.energy = StoredNumber::WholeInt(calc.GetKcal()).value_or(-1);
    // The calculation gives -1 for a maximal workload off its table.
    std::optional<NoEstimateReason> reason;
    if (vo2 < 0)
        reason = NoEstimateReason::WorkloadOutsideTable;
    estimate.figures.SetEstimate(reason, test.PersonWeight, age, test.Person->Sex);
    return estimate;
}

} // namespace

YmcaAnalyze::YmcaAnalyze(CQelYMCA &test, CQelBDataManager &dataManager)
    : BaseAnalyze(test, false, dataManager)
    , Test(&test)
{
    Age = PrepareTest(test);
    Calculate();
    LoadTags(test.Created);
}

void YmcaAnalyze::Calculate()
{
    const Estimate estimate = Estimated(*Test, Age);
    static_cast<FitnessFigures &>(*this) = estimate.figures;
    MaxWorkload = estimate.maxWorkload;
    Energy = estimate.energy;
}

FitnessFigures YmcaAnalyze::Figures(CQelYMCA &test)
{
    return Estimated(test, PrepareTest(test)).figures;
}
