#pragma once

#include "analysis/baseanalyze.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelymca.h"

// The analysis of one YMCA test, done on construction. It sets the test's
// first-stage workload (300 kpm/min for men, else 150), which the window and
// the report show. The test must outlive the analysis.
class YmcaAnalyze : public BaseAnalyze
{
public:
    YmcaAnalyze(CQelYMCA &test, CQelBDataManager &dataManager);

    void Calculate() override;
    // The estimate and the class as the analysis gives them (setting the
    // first-stage workload as it does), without copying or reading the
    // test's series.
    static FitnessFigures Figures(CQelYMCA &test);

    int Age = 0;
    int MaxWorkload = -1; // kpm/min, truncated; -1 when the stages give no line
    int Energy = -1;      // kcal/min, truncated; -1 outside the table
    CQelYMCA *Test;
};
