#include "ergometer/ymcatest.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "ergometer/ergometerstrings.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelperson.h"
#include "register/cqelymca.h"

#include <array>

namespace {

// Men's level 3 workloads by level 2 workload for h < 120, 120..135, > 135.
int MenLevel3(int workload2, int h)
{
    const int column = h < 120 ? 0 : h <= 135 ? 1 : 2;
    switch (workload2) {
    case 600: return std::array{1050, 900, 750}[column];
    case 750: return std::array{1200, 1050, 900}[column];
    case 900: return std::array{1350, 1200, 1050}[column];
    default: return 0;
    }
}

int WomenLevel3(int workload2, int h)
{
    switch (workload2) {
    case 300: return h < 123 ? 600 : 450;
    case 450: return h < 138 ? 750 : 600;
    default: return 0;
    }
}

} // namespace

YMCATest::YMCATest(bool female) : TestProcedure(female) {}

int YMCATest::NextWorkload(bool female, int time, int h, int workload2)
{
    if (time < 180)
        return female ? 150 : 300;
    if (time < 190) {
        if (female)
            return h < 103 ? 450 : 300;
        return h < 90 ? 900 : h <= 105 ? 750 : 600;
    }
    return female ? WomenLevel3(workload2, h) : MenLevel3(workload2, h);
}

bool YMCATest::Step(const TestParams::TestData &sample, QString &message, bool &addRow, int)
{
    addRow = false;
    AddEntry(sample);
    const bool finished = LevelLogic(sample.Time);
    if (finished)
        Queue(Passed, m_lastLevelHr);
    // Events are queued only at the steps that end a level or a minute.
    HandleEvents(message, addRow);
    return finished;
}

bool YMCATest::LevelLogic(int time)
{
    // Each level's end is taken at the first step at or after it, once: a
    // packet lost at 180, 360 or 540 s neither loses a rate nor the end.
    const int levelEnd = (m_levelsTaken + 1) * 180;
    if (m_levelsTaken < 3 && time >= levelEnd) {
        ++m_levelsTaken;
        m_lastLevelHr = AverageHr(time);
        if (m_levelsTaken == 1) {
            m_rate1 = m_lastLevelHr;
            if (m_rate1 > 110) {
                Queue(Over110, m_rate1);
                m_stopAfterLevel2 = true;
            }
            m_workload2 = NextWorkload(m_female, 180, m_lastLevelHr, m_workload2);
        } else if (m_levelsTaken == 2) {
            m_rate2 = m_lastLevelHr;
            if (m_stopAfterLevel2)
                return true;
            m_workload3 = NextWorkload(m_female, 360, m_lastLevelHr, m_workload2);
        } else {
            m_rate3 = m_lastLevelHr;
            return true;
        }
    }
    if (Due(m_rowDue, time, 60))
        Queue(TableRow, AverageHr(time));
    return false;
}

QString YMCATest::HandleEvent(const Event &event, bool &addRow)
{
    switch (event.code) {
    case TableRow:
        addRow = true;
        return QString();
    case Passed:
        addRow = true;
        UI().Beep();
        return LoadStr(Str::TestSuccessful);
    case Over110:
        addRow = true;
        UI().Beep();
        return LoadStr(Str::Over110);
    default:
        return QString();
    }
}

std::optional<TestRef> YMCATest::Save(CQelBDataManager &manager, CQelPerson &person, int maxHr, float, const QString &additionalInfo,
                                      const QString &supervisor)
{
    CQelYMCA test(&person);
    FillRecordedTest(test, person, maxHr, additionalInfo, supervisor);
    test.Passed3 = !m_entries.empty() && m_entries.back().Time > 538;
    test.Workload2 = static_cast<float>(m_workload2);
    test.Workload3 = static_cast<float>(m_workload3);
    test.Rate1 = m_rate1;
    test.Rate2 = m_rate2;
    test.Rate3 = m_rate3;
    if (!manager.AddTest(test, SampleOrder::Recorded))
        return std::nullopt;
    const TestRef stored = TestRef::Of(TestKind::YMCA, test);
    UI().OpenAnalysis(stored);
    return stored;
}
