#include "analysis/astrandanalyze.h"

#include "analysis/astrandcalc.h"
#include "analysis/steadystate.h"
#include "base/qeldate.h"
#include "register/cqelperson.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Estimate
{
    FitnessFigures figures;
    float hrFactor = 0;
    float tableValue = 0;
};

int AgeAtTest(const CQelAstrand &test)
{
    return QelDate::AgeYears(test.Created, test.Person->DateOfBirth);
}

Estimate Estimated(const CQelAstrand &test, int age, CQelBDataManager &dataManager)
{
    AstrandCalc calc(dataManager);
    calc.SetPerson(age, test.Person->Sex, test.MaxHeartRate);
    calc.SetTest(test.Workload, test.AcceptedHr);
    Estimate estimate;
    estimate.figures.VO2 = static_cast<double>(calc.Calculate());
    estimate.hrFactor = static_cast<float>(calc.GetHrFactor());
    estimate.tableValue = calc.GetTableValue();
    // From the stored l/min figure, so that the class matches the figure shown.
    std::optional<NoEstimateReason> reason;
    if (!AstrandCalc::InTable(test.AcceptedHr))
        reason = NoEstimateReason::HeartRateOutsideTable;
    estimate.figures.SetEstimate(reason, test.PersonWeight, age, test.Person->Sex);
    return estimate;
}

} // namespace

AstrandAnalyze::AstrandAnalyze(const CQelAstrand &test, CQelBDataManager &dataManager)
    : BaseAnalyze(test, true, dataManager)
    , Test(&test)
{
    Age = AgeAtTest(test);
    // The last sample closes the recording; the one before it holds the
    // last second of the test proper.
    if (test.Misc == 1 && test.Data.size() >= 2)
        TestTime = MinutesSeconds(static_cast<int>(std::min<qint64>(qint64(test.Data[1].Time) + 1, INT32_MAX)));
    HeartRateDrift = SteadyState::FifthToSixthMinuteChange(Data);
    Calculate();
    LoadTags(test.Created);
}

void AstrandAnalyze::Calculate()
{
    const Estimate estimate = Estimated(*Test, Age, m_dataManager);
    static_cast<FitnessFigures &>(*this) = estimate.figures;
    HrFactor = estimate.hrFactor;
    TableValue = estimate.tableValue;
}

QString AstrandAnalyze::SteadyStateWarning() const
{
    return SteadyState::WarningText(HeartRateDrift);
}

FitnessFigures AstrandAnalyze::Figures(const CQelAstrand &test, CQelBDataManager &dataManager)
{
    return Estimated(test, AgeAtTest(test), dataManager).figures;
}
