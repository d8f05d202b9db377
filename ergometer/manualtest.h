#pragma once

#include "ergometer/testprocedure.h"

// Records a test whose workload the user sets freely on the ergometer. It
// never finishes by itself: the session ends it when the data stop.
class ManualTest : public TestProcedure
{
public:
    explicit ManualTest(bool female);

    // The workload is in watts. Always false.
    bool Step(const TestParams::TestData &sample, QString &message, bool &addRow, int workload) override;
    TestRecord Record(CQelPerson &person, int maxHr, float calories, const QString &additionalInfo,
                      const QString &supervisor) const override;

private:
    QString HandleEvent(const Event &event, bool &addRow) override;

    std::vector<int> m_workloads;
    int m_rowDue = 60;
};
