#include "analysis/astrandanalyze.h"

#include "analysis/astrandcalc.h"
#include "base/qeldate.h"
#include "register/cqelperson.h"

AstrandAnalyze::AstrandAnalyze(const CQelAstrand &test, CQelBDataManager &dataManager)
    : BaseAnalyze(test, true, dataManager)
    , Test(&test)
{
    Age = QelDate::AgeYears(test.Created, test.Person->DateOfBirth);
    // The last sample closes the recording; the one before it holds the
    // last second of the test proper.
    if (test.Misc == 1 && test.Data.size() >= 2)
        TestTime = MinutesSeconds(test.Data[1].Time + 1);
    Calculate();
    LoadTags(test.Created);
}

void AstrandAnalyze::Calculate()
{
    AstrandCalc calc(m_dataManager);
    calc.SetPerson(Age, Test->Person->Sex, Test->MaxHeartRate);
    calc.SetTest(Test->Workload, Test->AcceptedHr);
    const long double vo2 = calc.Calculate();
    VO2 = static_cast<double>(vo2);
    HrFactor = static_cast<float>(calc.GetHrFactor());
    TableValue = calc.GetTableValue();
    // From the stored l/min figure, so that the class matches the figure shown.
    VO2PerKg = PerKg(VO2, Test->PersonWeight);
    Classify(Age, Test->Person->Sex);
}
