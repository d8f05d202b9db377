#pragma once

#include "analysis/baseanalyze.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelmanual.h"

// What the manual analysis shows: a manual test has no VO2 estimate.
class ManualAnalyze : public BaseAnalyze
{
public:
    ManualAnalyze(const CQelManual &test, CQelBDataManager &dataManager);

    // Nothing to compute for a free protocol.
    void Calculate() override {}

    int FinalHeartRate = 0; // of the newest sample; 0 without samples
    float TestLength = 0;   // minutes + seconds/100; 0 without samples
    const CQelManual *Test;
};
