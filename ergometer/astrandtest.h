#pragma once

#include "ergometer/testprocedure.h"

#include <optional>
#include <utility>

// Follows an Astrand test: workload selection for 3 minutes, then a constant
// workload until at least 6 minutes have passed and the heart rate is steady;
// the steady heart rate must lie within the limits of the workload.
class AstrandTest : public TestProcedure
{
public:
    AstrandTest(bool female, int age);

    // The workload is in kpm/min.
    bool Step(const TestParams::TestData &sample, QString &message, bool &addRow, int workload) override;
    TestRecord Record(CQelPerson &person, int maxHr, float calories, const QString &additionalInfo,
                      const QString &supervisor) const override;

    int SteadyHr() const { return m_steadyHr; }
    int SelectedWorkload() const { return m_selectedWorkload; }
    int Age() const { return m_age; }

    // Lower and upper heart rate limits of a workload (kpm/min); none for a
    // workload outside the tables.
    static std::optional<std::pair<int, int>> LookupLimits(bool female, int workload);

private:
    bool MinuteLogic(int time, int workload);
    void FinalCheck();
    int AverageHrEarlier() const;
    QString HandleEvent(const Event &event, bool &addRow) override;

    static constexpr int Duration = 360;
    static constexpr int Tolerance = 4;
    const int m_age;
    int m_steadyHr = 0;
    int m_selectedWorkload = 300;
    std::optional<std::pair<int, int>> m_limits;
    std::vector<int> m_workloads;
    // The next second each decision is due at; -1 once taken for good.
    int m_selectionDue = Duration - 180;
    int m_firstAcceptedDue = Duration - 60;
    int m_steadyCheckDue = Duration;
    int m_rowDue = 60;
    bool m_notSteadyNoted = false;
    bool m_warningGiven = false;
};
