#include "analysis/reports/testreports.h"

#include "analysis/analysisview.h"
#include "analysis/astrandanalyze.h"
#include "analysis/earlierresult.h"
#include "analysis/manualanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "register/cqelbdatamanager.h"

namespace {

// The copy, its analysis and the report, in the order the window makes them.
template <class Test, class Analysis, class Report, class... Extra>
std::unique_ptr<TAnalyzeReport> Make(TestKind kind, const CQelBaseTest &stored, CQelBDataManager &manager,
                                          const ReportOptions &options, const Extra &...extra)
{
    OwnedTest<Test> copy(static_cast<const Test &>(stored));
    const Analysis analysis(copy.Record, manager);
    AnalysisView::General(kind, copy.Record, copy.GroupName, options.Metric);
    return std::make_unique<Report>(copy.Record, analysis, options, extra...);
}

QString ChangeText(CQelBDataManager &manager, const TestRef &ref)
{
    const std::optional<ChangeSinceEarlier> change = ChangeSinceEarlierTest(manager, ref);
    return change ? change->Text() : QString();
}

} // namespace

std::vector<const TBandReport *> TestReports::All() const
{
    std::vector<const TBandReport *> all{Report.get()};
    if (Graph)
        all.push_back(Graph.get());
    return all;
}

std::unique_ptr<TestReports> StoredTestReports(CQelBDataManager &manager, const TestRef &ref,
                                             const ReportOptions &options)
{
    const QString change = ChangeText(manager, ref);
    // Looking up the earlier tests may load the person's tests again.
    const CQelBaseTest *stored = manager.Resolve(ref);
    if (!stored)
        return nullptr;
    auto reports = std::make_unique<TestReports>();
    switch (ref.Kind) {
    case TestKind::Astrand:
        reports->Report = Make<CQelAstrand, AstrandAnalyze, TAstrandAnalyzeReport>(ref.Kind, *stored, manager, options, change);
        break;
    case TestKind::YMCA:
        reports->Report = Make<CQelYMCA, YmcaAnalyze, TYmcaAnalyzeReport>(ref.Kind, *stored, manager, options, change);
        break;
    case TestKind::Manual:
        reports->Report = Make<CQelManual, ManualAnalyze, TManualAnalyzeReport>(ref.Kind, *stored, manager, options);
        break;
    }
    if (options.WithGraph && RecordedFromErgometer(ref.Kind, *stored))
        reports->Graph = std::make_unique<TTestGraphReport>(ref.Kind, *stored);
    return reports;
}
