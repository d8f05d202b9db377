#pragma once

#include "analysis/reports/analyzereport.h"
#include "analysis/reports/testgraphreport.h"
#include "register/testref.h"

#include <memory>
#include <vector>

class CQelBDataManager;

// The printed report of a stored test and, for a test recorded from the
// ergometer when the options ask for it, its test graph: what an analysis
// window prints and what veltra-cli writes.
struct TestReports
{
    std::unique_ptr<TAnalyzeReport> Report;
    std::unique_ptr<TTestGraphReport> Graph; // none for a test without a recording

    // The reports in printing order.
    std::vector<const TBandReport *> All() const;
};

// Analyses a copy of the stored test as its analysis window does (the
// weight converted to pounds in imperial units) and fills the reports;
// nullptr when the register no longer holds the test.
std::unique_ptr<TestReports> StoredTestReports(CQelBDataManager &manager, const TestRef &ref,
                                             const ReportOptions &options);
