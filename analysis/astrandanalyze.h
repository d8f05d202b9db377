#pragma once

#include "analysis/baseanalyze.h"
#include "register/cqelastrand.h"
#include "register/cqelbdatamanager.h"

// The analysis of one Astrand test, done on construction. The test must
// outlive the analysis.
class AstrandAnalyze : public BaseAnalyze
{
public:
    AstrandAnalyze(const CQelAstrand &test, CQelBDataManager &dataManager);

    void Calculate() override;
    // The estimate and the class as the analysis gives them, without
    // copying or reading the test's series.
    static FitnessFigures Figures(const CQelAstrand &test, CQelBDataManager &dataManager);

    int Age = 0;
    // Length of a recorded test as minutes + seconds/100; 0 for a test
    // entered by hand or a recording of fewer than two samples.
    float TestTime = 0;
    float HrFactor = 0;
    float TableValue = 0; // l/min, before the factor
    // The heart rate's change from the fifth to the sixth minute of the
    // recording (SteadyState); nothing without a sixth minute.
    std::optional<int> HeartRateDrift;
    // The steadiness warning for the drift, empty when there is none.
    QString SteadyStateWarning() const;
    const CQelAstrand *Test;
};
