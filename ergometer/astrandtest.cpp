#include "ergometer/astrandtest.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "ergometer/ergometerstrings.h"
#include "register/cqelastrand.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelperson.h"

#include <array>
#include <cstdlib>

namespace {

struct LimitTable
{
    int first;
    int step;
    std::array<int, 9> lower;
    std::array<int, 9> upper;
};

const LimitTable Men{300, 150,
                     {118, 118, 118, 118, 118, 120, 120, 124, 130},
                     {140, 160, 170, 170, 170, 170, 170, 170, 170}};
const LimitTable Women{300, 75,
                       {118, 118, 118, 118, 120, 120, 120, 120, 128},
                       {148, 158, 170, 170, 170, 170, 170, 170, 170}};

} // namespace

AstrandTest::AstrandTest(bool female, int age) : TestProcedure(female), m_age(age) {}

std::optional<std::pair<int, int>> AstrandTest::LookupLimits(bool female, int workload)
{
    const LimitTable &t = female ? Women : Men;
    const int last = t.first + t.step * 8;
    if (workload < t.first || workload > last || workload % t.step != 0)
        return std::nullopt;
    const int i = workload / t.step - t.first / t.step;
    return std::make_pair(t.lower[i], t.upper[i]);
}

int AstrandTest::AverageHrEarlier() const
{
    if (EntryCount() < 20)
        return 0;
    return static_cast<int>(SumHr(15, 5) / 15u);
}

bool AstrandTest::Step(const TestParams::TestData &sample, QString &message, bool &addRow, int workload)
{
    addRow = false;
    AddEntry(sample);
    const bool finished = MinuteLogic(sample.Time, workload);
    if (finished)
        FinalCheck();
    HandleEvents(message, addRow);
    return finished;
}

bool AstrandTest::MinuteLogic(int time, int workload)
{
    m_workloads.push_back(workload);
    if (Due(m_selectionDue, time, 0)) {
        Queue(SelectionOver, 0);
        Queue(TableRow, AverageHr(time));
        m_selectedWorkload = workload;
        m_rowDue = time - time % 60 + 60;
        return false;
    }
    if (Due(m_firstAcceptedDue, time, 0))
        m_steadyHr = AverageHr(time);
    else if (m_selectionDue < 0 && workload != m_selectedWorkload)
        Queue(WorkloadChanged, workload);
    if (Due(m_steadyCheckDue, time, 5)) {
        const int e = AverageHr(time);
        const int f = AverageHrEarlier();
        if (std::abs(f - e) <= Tolerance) {
            m_steadyHr = e;
            return true;
        }
        if (!m_notSteadyNoted) {
            m_notSteadyNoted = true;
            Queue(NotSteady, e);
        }
    }
    if (Due(m_rowDue, time, 60))
        Queue(TableRow, AverageHr(time));
    return false;
}

void AstrandTest::FinalCheck()
{
    if (const auto limits = LookupLimits(m_female, m_selectedWorkload))
        m_limits = limits;
    // A workload outside the tables has no limits to check against.
    if (!m_limits)
        Queue(NoLimits, m_selectedWorkload);
    else if (m_steadyHr > m_limits->second)
        Queue(TooHigh, m_steadyHr);
    else if (m_steadyHr < m_limits->first)
        Queue(TooLow, m_steadyHr);
    else
        Queue(Passed, m_steadyHr);
}

QString AstrandTest::HandleEvent(const Event &event, bool &addRow)
{
    switch (event.code) {
    case SelectionOver: {
        const auto found = LookupLimits(m_female, m_selectedWorkload);
        if (found)
            m_limits = found;
        const auto shown = found.value_or(std::make_pair(0, 0));
        return LoadStr(Str::WorkloadSelectionOver) + QStringLiteral("\r\n") + LoadStr(Str::FinalHrLimits)
               + QStringLiteral(": ") + QString::number(shown.first) + QStringLiteral(" - ")
               + QString::number(shown.second);
    }
    case WorkloadChanged:
        if (m_warningGiven)
            return QString();
        m_warningGiven = true;
        UI().Beep();
        return LoadStr(Str::WorkloadShouldntChange);
    case TableRow:
        addRow = true;
        return QString();
    case Passed:
        addRow = true;
        UI().Beep();
        return LoadStr(Str::TestSuccessful);
    case TooHigh:
    case TooLow:
    case NoLimits: {
        addRow = true;
        m_failed = true;
        UI().Beep();
        const QString reason = event.code == TooHigh  ? LoadStr(Str::HrTooHigh)
                               : event.code == TooLow ? LoadStr(Str::HrTooLow)
                                                      : LoadStr(Str::NoHrLimits).arg(event.value);
        return reason + QStringLiteral("\n") + LoadStr(Str::TestFailed);
    }
    case NotSteady:
        return LoadStr(Str::HrNotSteady);
    default:
        return QString();
    }
}

std::optional<TestRef> AstrandTest::Save(CQelBDataManager &manager, CQelPerson &person, int maxHr, float, const QString &additionalInfo,
                                         const QString &supervisor)
{
    CQelAstrand test(&person);
    FillRecordedTest(test, person, maxHr, additionalInfo, supervisor);
    test.Workload = m_selectedWorkload;
    test.AcceptedHr = m_steadyHr;
    test.WorkloadInfo = RecordedWorkloadInfo(m_workloads);
    if (!manager.AddTest(test, SampleOrder::Recorded))
        return std::nullopt;
    const TestRef stored = TestRef::Of(TestKind::Astrand, test);
    UI().OpenAnalysis(stored);
    return stored;
}
