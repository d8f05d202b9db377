#pragma once

#include "register/cqelbasetest.h"
#include "register/testref.h"
#include "report/bandreport.h"

// The recorded data of a test on an A4 landscape page under a line naming
// the person, the test and its date: heart rate, rpm and the workload over
// the test time, in black, with the legend under the chart. A line with
// nothing recorded (the rpm of a stored test is always 0) is left out.
class TTestGraphReport : public TBandReport
{
public:
    // The test must have its person.
    TTestGraphReport(TestKind kind, const CQelBaseTest &test);
};
