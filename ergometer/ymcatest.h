#pragma once

#include "ergometer/testprocedure.h"

// Follows a YMCA test of three 3-minute levels. The mean heart rate at the
// end of each level gives the level's rate and the next level's workload;
// a rate above 110 bpm after level 1 ends the test after level 2.
class YMCATest : public TestProcedure
{
public:
    explicit YMCATest(bool female);

    // The workload is not used: the levels follow from the heart rates.
    bool Step(const TestParams::TestData &sample, QString &message, bool &addRow, int workload) override;
    TestRecord Record(CQelPerson &person, int maxHr, float calories, const QString &additionalInfo,
                      const QString &supervisor) const override;

    int Workload2() const { return m_workload2; }
    int Workload3() const { return m_workload3; }
    int Rate1() const { return m_rate1; }
    int Rate2() const { return m_rate2; }
    int Rate3() const { return m_rate3; }

    // The workload (kpm/min) of the level that starts at `time`, from the
    // heart rate h at the end of the level before and the level 2 workload.
    static int NextWorkload(bool female, int time, int h, int workload2);

private:
    bool LevelLogic(int time);
    QString HandleEvent(const Event &event, bool &addRow) override;

    // The levels end at 180, 360 and 540 s; the next one to take, and the
    // next full minute due for a table row.
    int m_levelsTaken = 0;
    int m_rowDue = 60;
    int m_lastLevelHr = 0;
    int m_workload2 = 0;
    int m_workload3 = 0;
    int m_rate1 = 0;
    int m_rate2 = 0;
    int m_rate3 = 0;
    bool m_stopAfterLevel2 = false;
};
