#include "ergometer/testprocedure.h"

#include "base/qeldate.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelperson.h"
#include "register/testblobs.h"

#include <algorithm>

std::optional<TestRef> StoreTestRecord(CQelBDataManager &manager, TestRecord &record)
{
    return std::visit(
        [&manager](auto &test) -> std::optional<TestRef> {
            if (!manager.AddTest(test, SampleOrder::Recorded))
                return std::nullopt;
            return TestRef::Of(std::decay_t<decltype(test)>::Kind, test);
        },
        record);
}

void TestProcedure::AddEntry(const TestParams::TestData &sample)
{
    m_entries.push_back({sample.Time, sample.HeartRate, 0, 0, 0});
}

bool TestProcedure::Due(int &due, int time, int period)
{
    if (due < 0 || time < due)
        return false;
    due = period > 0 ? time - time % period + period : -1;
    return true;
}

unsigned TestProcedure::SumHr(int count, int skip) const
{
    unsigned sum = 0;
    const auto end = m_entries.end() - skip;
    for (auto it = end - count; it != end; ++it)
        sum += static_cast<unsigned>(it->HeartRate);
    return sum;
}

int TestProcedure::AverageHr(int time) const
{
    if (time < 15 || EntryCount() < 15)
        return 0;
    return static_cast<int>(SumHr(15, 0) / 15u);
}

void TestProcedure::HandleEvents(QString &message, bool &addRow)
{
    while (!m_events.empty()) {
        const Event event = m_events.back();
        m_events.pop_back();
        const QString text = HandleEvent(event, addRow);
        if (!text.isEmpty())
            message = text;
    }
}

void TestProcedure::FillRecordedTest(CQelBaseTest &test, const CQelPerson &person, int maxHr,
                                     const QString &additionalInfo, const QString &supervisor) const
{
    test.Created = m_created.value_or(QelDate::Now());
    test.Supervisor = supervisor;
    test.AdditionalInfo = additionalInfo;
    test.MaxHeartRate = maxHr;
    test.BorgOn = false;
    test.Misc = 1;
    test.PersonWeight = person.Weight / 1000;
    test.Data = m_entries;
}

std::vector<int32_t> TestProcedure::RecordedWorkloadInfo(const std::vector<int> &workloads) const
{
    // Element t is the workload of second t, as the entries' times say: the
    // seconds before the first entry are 0, the seconds of a gap in the data
    // keep the workload then in force, and of two entries in one second the
    // later one counts.
    std::vector<int32_t> perSecond;
    const size_t count = std::min(m_entries.size(), workloads.size());
    for (size_t i = 0; i < count; ++i) {
        const auto second = static_cast<size_t>(std::max(m_entries[i].Time, 0));
        if (second < perSecond.size()) {
            perSecond[second] = workloads[i];
            continue;
        }
        perSecond.resize(second, perSecond.empty() ? 0 : perSecond.back());
        perSecond.push_back(workloads[i]);
    }
    return perSecond;
}
