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
    estimate.figures.VO2PerKg = FitnessFigures::PerKg(vo2, test.PersonWeight);
    estimate.figures.Classify(age, test.Person->Sex);
    return estimate;
}

// An estimate beyond what the table can give is not shown; the class
// computed from it stays.
void HideOutOfTable(FitnessFigures &figures)
{
    if (figures.VO2 > 5.1 || figures.VO2 < 0) {
        figures.VO2 = 0;
        figures.VO2PerKg = 0;
    }
}

} // namespace

YmcaAnalyze::YmcaAnalyze(CQelYMCA &test, CQelBDataManager &dataManager)
    : BaseAnalyze(test, false, dataManager)
    , Test(&test)
{
    Age = PrepareTest(test);
    Calculate();
    HideOutOfTable(*this);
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
    FitnessFigures figures = Estimated(test, PrepareTest(test)).figures;
    HideOutOfTable(figures);
    return figures;
}
