#include "ergometertestutil.h"

#include "analysis/astrandcalc.h"
#include "analysis/ymcacalc.h"
#include "base/stringtable.h"
#include "ergometer/astrandtest.h"
#include "ergometer/ymcatest.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Whole sessions against the simulated ergometer, with the link thread and
// the session's timers running, many times faster than real time. The
// person is a woman of 36 with 62 kg; the simulation is told the same.
class SimulatedSessionTest : public ErgometerRegisterTest
{
protected:
    // Runs until the session stores the test or gives up; true when stored.
    bool Run(const QString &options)
    {
        QString error;
        auto device = CreateErgometerDevice(
            QStringLiteral("simulated:sex=F,age=%1,weight=62,vo2max=38,speed=100,").arg(36) + options, error);
        EXPECT_NE(device, nullptr) << error.toStdString();
        if (!device)
            return false;
        TestSession session(*manager, *person, std::make_unique<ErgometerLink>(std::move(device)), view,
                            TestSettings::From(Settings::Instance()));
        EXPECT_EQ(session.AgeYears(), 36);
        QEventLoop loop;
        view.onEnd = [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); };
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        session.Start();
        // The open's own result, although the link thread is already reading.
        EXPECT_EQ(session.SessionStatus(), LoadStr(Str::DeviceReady));
        loop.exec();
        maxHr = session.MaxHr();
        return session.SaveResult() == 1;
    }

    static void ExpectNewestFirst(const std::vector<TestParams::TestData> &data)
    {
        ASSERT_GT(data.size(), 100u);
        for (size_t i = 1; i < data.size(); ++i)
            ASSERT_GT(data[i - 1].Time, data[i].Time);
    }

    RecordingView view;
    int maxHr = 0;
};

} // namespace

TEST_F(SimulatedSessionTest, AstrandTestGivesBackTheVo2Max)
{
    ASSERT_TRUE(Run(QStringLiteral("protocol=astrand")));
    const auto &tests = manager->Tests<TestKind::Astrand>(person);
    ASSERT_EQ(tests.size(), 1u);
    const CQelAstrand &t = tests.front();
    const auto limits = AstrandTest::LookupLimits(true, t.Workload);
    ASSERT_TRUE(limits.has_value()) << t.Workload;
    EXPECT_GE(t.AcceptedHr, limits->first);
    EXPECT_LE(t.AcceptedHr, limits->second);
    ExpectNewestFirst(t.Data);
    EXPECT_GE(t.Data.front().Time, 360);
    // One zero for the second before the recording began, then 300 kpm/min for the first minute.
    const int firstTime = static_cast<int>(t.WorkloadInfo.size() - t.Data.size()) - 1;
    ASSERT_GE(firstTime, 1);
    EXPECT_EQ(t.WorkloadInfo[firstTime - 1], 0);
    EXPECT_EQ(t.WorkloadInfo[firstTime], 300);
    EXPECT_EQ(t.WorkloadInfo.back(), t.Workload);

    AstrandCalc calc(*manager);
    calc.SetPerson(36, person->Sex, t.MaxHeartRate);
    calc.SetTest(t.Workload, t.AcceptedHr);
    const double perKg = static_cast<double>(calc.Calculate()) * 1000 / t.PersonWeight;
    EXPECT_NEAR(perKg, 38, 3.8);
    EXPECT_TRUE(view.statuses.contains(LoadStr(Str::ReadingData)));
}

TEST_F(SimulatedSessionTest, YMCATestGivesBackTheVo2MaxAndDropsDamagedPackets)
{
    ASSERT_TRUE(Run(QStringLiteral("protocol=ymca,badxor=100,short=101")));
    const CQelYMCA &t = manager->Tests<TestKind::YMCA>(person).back();
    EXPECT_TRUE(t.Passed3);
    EXPECT_GT(t.Rate2, t.Rate1);
    EXPECT_GT(t.Rate3, t.Rate2);
    EXPECT_EQ(t.Workload2, YMCATest::NextWorkload(true, 180, t.Rate1, 0));
    EXPECT_EQ(t.Workload3, YMCATest::NextWorkload(true, 360, t.Rate2, static_cast<int>(t.Workload2)));
    ExpectNewestFirst(t.Data);
    for (const auto &s : t.Data)
        EXPECT_TRUE(s.Time != 100 && s.Time != 101) << "damaged packets are dropped";

    YMCACalc calc;
    calc.SetPerson(36, person->Sex, t.MaxHeartRate);
    calc.SetTest(t.Passed3, t.Workload2, t.Workload3, t.Rate1, t.Rate2, t.Rate3);
    EXPECT_NEAR(calc.Calculate() * 1000 / t.PersonWeight, 38, 3.8);
}

TEST_F(SimulatedSessionTest, ManualTestIsStoredWhenTheErgometerFallsSilent)
{
    ASSERT_TRUE(Run(QStringLiteral("protocol=manual,duration=130")));
    EXPECT_TRUE(view.statuses.contains(LoadStr(Str::WaitingData)));
    const CQelManual &t = manager->Tests<TestKind::Manual>(person).back();
    ExpectNewestFirst(t.Data);
    EXPECT_LE(t.Data.front().Time, 129);
    // Watts: 25 W in the first minute, 50 W in the second, 75 W after.
    EXPECT_EQ(t.WorkloadInfo[5], 25);
    EXPECT_EQ(t.WorkloadInfo.back(), 75);
    EXPECT_GT(t.KCal, 0);
}

TEST_F(SimulatedSessionTest, UnpluggingEndsAManualTest)
{
    ASSERT_TRUE(Run(QStringLiteral("protocol=manual,unplug=40:2")));
    EXPECT_TRUE(view.statuses.contains(LoadStr(Str::NotConnected)));
    const CQelManual &t = manager->Tests<TestKind::Manual>(person).back();
    EXPECT_LE(t.Data.front().Time, 39);
}

TEST_F(SimulatedSessionTest, AGapInTheDataLeavesEachWorkloadStepAtItsSecond)
{
    // The cable is out from 30 to 39 s; the workload changes from 300 kpm/min at 60 s.
    ASSERT_TRUE(Run(QStringLiteral("protocol=astrand,unplug=30:10")));
    const CQelAstrand &t = manager->Tests<TestKind::Astrand>(person).back();
    for (const auto &s : t.Data)
        ASSERT_TRUE(s.Time < 30 || s.Time > 39) << s.Time;
    ASSERT_NE(t.Workload, 300);
    ASSERT_EQ(t.WorkloadInfo.size(), size_t(t.Data.front().Time) + 1);
    EXPECT_EQ(t.WorkloadInfo[35], 300) << "the gap keeps the workload then in force";
    EXPECT_EQ(t.WorkloadInfo[59], 300);
    EXPECT_EQ(t.WorkloadInfo[60], t.Workload);
}
