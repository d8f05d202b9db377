#pragma once

#include "register/cqelbasetest.h"
#include "register/testref.h"
#include "report/bandreport.h"

// The recorded data of a test on an A4 landscape page: heart rate, rpm and
// power over the test time, in black, with the legend under the chart.
class TTestGraphReport : public TBandReport
{
public:
    TTestGraphReport(TestKind kind, const std::vector<TestParams::TestData> &data);
};
