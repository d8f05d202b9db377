#include "analysis/manualanalyze.h"

ManualAnalyze::ManualAnalyze(const CQelManual &test, CQelBDataManager &dataManager)
    : BaseAnalyze(test, true, dataManager)
    , Test(&test)
{
    if (!test.Data.empty()) {
        TestLength = MinutesSeconds(test.Data.front().Time);
        FinalHeartRate = test.Data.front().HeartRate;
    }
    Calculate();
    LoadTags(test.Created);
}
