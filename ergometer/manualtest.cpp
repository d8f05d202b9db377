#include "ergometer/manualtest.h"

#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelmanual.h"
#include "register/cqelperson.h"

ManualTest::ManualTest(bool female) : TestProcedure(female) {}

bool ManualTest::Step(const TestParams::TestData &sample, QString &message, bool &addRow, int workload)
{
    addRow = false;
    AddEntry(sample);
    m_workloads.push_back(workload);
    if (Due(m_rowDue, sample.Time, 60)) {
        Queue(TableRow, AverageHr(sample.Time));
        HandleEvents(message, addRow);
    }
    return false;
}

QString ManualTest::HandleEvent(const Event &event, bool &addRow)
{
    if (event.code == TableRow)
        addRow = true;
    return QString();
}

std::optional<TestRef> ManualTest::Save(CQelBDataManager &manager, CQelPerson &person, int maxHr, float calories, const QString &additionalInfo,
                                        const QString &supervisor)
{
    CQelManual test(&person);
    FillRecordedTest(test, person, maxHr, additionalInfo, supervisor);
    test.Misc2 = 0;
    test.KCal = static_cast<int32_t>(calories);
    test.Distance = 0;
    test.Mode = 0;
    test.WorkloadInfo = RecordedWorkloadInfo(m_workloads);
    if (!manager.AddTest(test, SampleOrder::Recorded))
        return std::nullopt;
    const TestRef stored = TestRef::Of(TestKind::Manual, test);
    UI().OpenAnalysis(stored);
    return stored;
}
