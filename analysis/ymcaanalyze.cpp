#include "analysis/ymcaanalyze.h"

#include "analysis/ymcacalc.h"
#include "base/qeldate.h"
#include "register/cqelperson.h"

YmcaAnalyze::YmcaAnalyze(CQelYMCA &test, CQelBDataManager &dataManager)
    : BaseAnalyze(test, false, dataManager)
    , Test(&test)
{
    test.Workload1 = test.Person->Sex == QLatin1String("M") ? 300 : 150;
    Age = QelDate::AgeYears(test.Created, test.Person->DateOfBirth);
    Calculate();
    // An estimate beyond what the table can give is not shown; the class
    // computed from it stays.
    if (VO2 > 5.1 || VO2 < 0) {
        VO2 = 0;
        VO2PerKg = 0;
    }
    LoadTags(test.Created);
}

void YmcaAnalyze::Calculate()
{
    YMCACalc calc;
    calc.SetPerson(Age, Test->Person->Sex, Test->MaxHeartRate);
    calc.SetTest(Test->Passed3, Test->Workload2, Test->Workload3, Test->Rate1, Test->Rate2, Test->Rate3);
    const float vo2 = calc.Calculate();
    VO2 = vo2;
    MaxWorkload = static_cast<int>(calc.GetMaxWorkload());
    Energy = static_cast<int>(calc.GetKcal());
    VO2PerKg = PerKg(vo2, Test->PersonWeight);
    Classify(Age, Test->Person->Sex);
}
