#include "ergometertestutil.h"

#include "analysis/steadystate.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "ergometer/testsession.h"
#include "register/cqelastrand.h"

#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

QString DataLost()
{
    return QStringLiteral("The connection to the ergometer was lost. The test waits for its data to come back.");
}

// A session on a link whose loop never runs: packets, statuses and timer
// ticks are handed to the session by the test.
class SessionTest : public ErgometerRegisterTest
{
protected:
    void SetUp() override
    {
        ErgometerRegisterTest::SetUp();
        Settings::Instance().SetSupervisorName(QStringLiteral("Supervisor From Settings"));
        state = std::make_shared<ScriptedDevice::State>();
    }

    void Open(bool present = true)
    {
        state->present = present;
        auto l = std::make_unique<ScriptedLink>(state);
        link = l.get();
        session = std::make_unique<TestSession>(*manager, *person, std::move(l), view, TestSettings::From(Settings::Instance()));
        session->Start();
    }

    void Packet(int second, int hr, double watts = 100, uint8_t protocol = 0)
    {
        link->Set(Str::ReadingData);
        session->OnPacket(QString(), MakeDataPacket(second, hr, watts, protocol));
    }
    // One second of test time: its packet and the two timer ticks after it.
    void Second(int second, int hr, double watts = 100, uint8_t protocol = 0)
    {
        Packet(second, hr, watts, protocol);
        session->TestTimerTimer();
        session->TestTimerTimer();
    }
    void Seconds(int from, int to, int hr, double watts = 100, uint8_t protocol = 0)
    {
        for (int s = from; s <= to; ++s)
            Second(s, hr, watts, protocol);
    }
    void Status(Str id)
    {
        link->Set(id);
        session->OnStatus();
    }

    std::shared_ptr<ScriptedDevice::State> state;
    ScriptedLink *link = nullptr;
    RecordingView view;
    std::unique_ptr<TestSession> session;
};

} // namespace

TEST(TestSessionRules, ProgressionTimes)
{
    const std::pair<int, const char *> cases[] = {
        {0, "00:00"}, {59, "01:00"}, {60, "01:00"}, {119, "02:00"}, {181, "03:02"},
        {3600, "01:00:00"}, {3661 - 1, "01:01:00"}, {3663, "01:01:04"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(TestSession::ProgressionTime(seconds), QString::fromLatin1(text)) << seconds;
}

TEST_F(SessionTest, RetriesUntilTheErgometerIsConnected)
{
    Open(false);
    EXPECT_FALSE(session->Connected());
    EXPECT_EQ(session->SessionStatus(), LoadStr(Str::NotConnected));
    EXPECT_EQ(session->Info(), QStringList{LoadStr(Str::ConnectDevice)});
    EXPECT_FALSE(link->resumed);
    EXPECT_EQ(session->MaxHr(), 220 - session->AgeYears()) << "the default ranges overlap";

    state->present = true;
    session->StartTimerTimer();
    EXPECT_TRUE(session->Connected());
    EXPECT_TRUE(link->resumed);
    EXPECT_TRUE(link->OnPacket && link->OnStatus);
}

TEST_F(SessionTest, AnErrorWhileOpeningIsShown)
{
    state->throwOnOpen = true;
    Open();
    EXPECT_FALSE(session->Connected());
    EXPECT_EQ(session->SessionStatus(), LoadStr(Str::ErrorWhileInitializing));
    ASSERT_EQ(session->Info().size(), 1);
    EXPECT_TRUE(session->Info()[0].contains(QStringLiteral("chip not answering")));
}

TEST_F(SessionTest, PacketsWithoutAStartAskForOne)
{
    Open();
    Packet(5, 90, 125.5);
    EXPECT_FALSE(session->Running());
    EXPECT_EQ(session->Info(), QStringList{LoadStr(Str::StartFromBeginning)});
    EXPECT_EQ(session->HeartRateLabel(), QStringLiteral("90"));
    EXPECT_EQ(session->AdjustedWorkloadLabel(), QStringLiteral("125.5"));
    EXPECT_EQ(session->CaloriesLabel(), QStringLiteral("0.5"));
    EXPECT_EQ(session->TimeLabel(), QStringLiteral("00:05"));
    Packet(65, 90, 125);
    EXPECT_EQ(session->AdjustedWorkloadLabel(), QStringLiteral("125"));
    EXPECT_EQ(session->TimeLabel(), QStringLiteral("01:05"));
}

// The figures read off the window follow the language's decimals.
TEST_F(SessionTest, TheLabelsUseTheLanguagesDecimals)
{
    QLocale::setDefault(QLocale(QStringLiteral("fi")));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    Open();
    Packet(5, 90, 125.5);
    EXPECT_EQ(session->AdjustedWorkloadLabel(), QStringLiteral("125,5"));
    EXPECT_EQ(session->CaloriesLabel(), QStringLiteral("0,5"));
}

TEST_F(SessionTest, AnAstrandTestFromStartToStorage)
{
    Open();
    Seconds(0, 400, 140, 100);
    ASSERT_TRUE(session->Closed());
    EXPECT_EQ(session->Caption(), QStringLiteral("Astrand Protocol - Virtanen Aino"));
    EXPECT_EQ(session->TimeAxisMaximum(), 380);
    EXPECT_TRUE(view.lines.contains(QStringLiteral("Astrand test started.")));
    EXPECT_TRUE(view.lines.contains(QStringLiteral("Workload selection over.\r\nFinal Heart Rate Limits: 120 - 170")));
    EXPECT_EQ(session->Info(), QStringList{LoadStr(Str::TestSuccessful)});
    EXPECT_EQ(ui.Beeps(), 2) << "at 1 s and at the end";

    // Rows each minute, the first measured against the first sample.
    const auto &rows = session->Progression();
    ASSERT_GE(rows.size(), 7);
    EXPECT_EQ(rows[1], QStringList({QStringLiteral("01:00"), QStringLiteral("140"), QStringLiteral("0")}));
    EXPECT_EQ(rows[3][0], QStringLiteral("03:00"));
    EXPECT_EQ(rows[6][0], QStringLiteral("06:00"));

    EXPECT_EQ(view.asks, 1);
    EXPECT_EQ(view.askedSupervisor, QStringLiteral("Supervisor From Settings"));
    EXPECT_EQ(view.askedInfo, QStringLiteral("Calories consumed during test: 36.0 KCal"));
    EXPECT_EQ(view.closes, 1);
    EXPECT_EQ(session->SaveResult(), 1);

    const auto &tests = manager->Tests<TestKind::Astrand>(person);
    ASSERT_EQ(tests.size(), 1u);
    const CQelAstrand &t = tests.front();
    ASSERT_TRUE(session->StoredTest());
    EXPECT_EQ(manager->Resolve(*session->StoredTest()), &t);
    EXPECT_EQ(ui.Analyses(), QList<TestRef>{*session->StoredTest()}) << "the stored test is opened once";
    EXPECT_EQ(t.Supervisor, QStringLiteral("Dr. Test"));
    EXPECT_EQ(session->Supervisor(), QStringLiteral("Dr. Test")) << "the next dialog starts with it";
    EXPECT_EQ(t.Workload, 600);
    EXPECT_EQ(t.AcceptedHr, 140);
    EXPECT_EQ(t.MaxHeartRate, session->MaxHr());
    // The start at 0 s is followed by the one at 1 s, which begins the recording.
    ASSERT_EQ(t.Data.size(), 359u);
    EXPECT_EQ(t.Data.front().Time, 360);
    EXPECT_EQ(t.Data.back().Time, 2);
    ASSERT_EQ(t.WorkloadInfo.size(), 361u);
    EXPECT_EQ(t.WorkloadInfo[0], 0);
    EXPECT_EQ(t.WorkloadInfo[1], 600);

    // The window is closed: nothing more happens.
    Second(401, 150);
    EXPECT_EQ(manager->Tests<TestKind::Astrand>(person).size(), 1u);
}

// The procedure accepts a heart rate that rises a few bpm a minute; the
// session warns once the sixth minute shows more than the method allows.
TEST_F(SessionTest, ARisingHeartRateIsWarnedAboutOnceTheSixthMinuteIsOver)
{
    for (const int perMinute : {7, 3}) {
        SCOPED_TRACE(perMinute);
        view.steadyStateWarnings.clear();
        Open();
        for (int s = 0; s <= 400 && !session->Closed(); ++s) {
            Second(s, 110 + perMinute * s / 60);
            if (s == 359) {
                EXPECT_TRUE(view.steadyStateWarnings.isEmpty()) << "no sixth minute yet";
            }
        }
        ASSERT_TRUE(session->StoredTest()) << "stored by the procedure's own check";
        const QStringList expected = perMinute > 5 ? QStringList{SteadyState::WarningText(perMinute)} : QStringList{};
        EXPECT_EQ(view.steadyStateWarnings, expected);
        EXPECT_EQ(session->SteadyStateWarning(), expected.value(0));
    }
}

// The timer may fall behind the packets (a busy machine, a fast test clock):
// a tick every few seconds stores the same test as two ticks a second.
TEST_F(SessionTest, ATimerThatFallsBehindStoresTheSameTest)
{
    struct Stored
    {
        std::vector<TestParams::TestData> data;
        std::vector<int32_t> workloads;
        QList<QStringList> rows;
        QStringList lines;
    };
    const auto run = [&](int packetsPerTick) {
        view.lines.clear();
        Open();
        for (int s = 0; s <= 400 && !session->Closed(); ++s) {
            // A heart rate that changes each second, steady on the whole.
            Packet(s, 138 + s % 5, s < 60 ? 50 : 100);
            if (s % packetsPerTick == 0)
                session->TestTimerTimer();
        }
        EXPECT_TRUE(session->Closed()) << packetsPerTick;
        const auto *test = session->StoredTest() ? manager->Resolve(*session->StoredTest()) : nullptr;
        if (!test)
            return Stored{};
        const auto &astrand = static_cast<const CQelAstrand &>(*test);
        return Stored{astrand.Data, astrand.WorkloadInfo, session->Progression(), view.lines};
    };
    const Stored atPace = run(1);
    ASSERT_EQ(atPace.data.size(), 359u);
    for (const int packetsPerTick : {2, 3, 7}) {
        const Stored late = run(packetsPerTick);
        EXPECT_EQ(late.data, atPace.data) << packetsPerTick;
        EXPECT_EQ(late.workloads, atPace.workloads) << packetsPerTick;
        EXPECT_EQ(late.rows, atPace.rows) << packetsPerTick;
        EXPECT_EQ(late.lines, atPace.lines) << packetsPerTick;
    }
}

TEST_F(SessionTest, AFailedTestStoresNothingAndWaitsForANewStart)
{
    Open();
    Seconds(0, 360, 175, 100);
    EXPECT_EQ(view.failures, 1);
    EXPECT_TRUE(view.lines.contains(LoadStr(Str::HrTooHigh) + QStringLiteral("\n") + LoadStr(Str::TestFailed)));
    EXPECT_EQ(view.lines.back(), LoadStr(Str::TestFailedStartAgain));
    EXPECT_TRUE(manager->Tests<TestKind::Astrand>(person).empty());

    // The reason stays in the instructions and the status panel, through
    // packets and a silence of the bike, until the next test starts.
    const QString reason = LoadStr(Str::HrTooHigh) + QLatin1Char(' ') + LoadStr(Str::TestFailed);
    const QStringList failedInfo = session->Info();
    Second(361, 175);
    Status(Str::WaitingData);
    EXPECT_EQ(session->Info(), failedInfo);
    EXPECT_EQ(session->FailureReason(), reason);
    EXPECT_EQ(session->StatusText(), reason);
    EXPECT_EQ(view.statuses.back(), reason);
    Status(Str::ReadingData);
    Second(0, 100);
    EXPECT_TRUE(session->FailureReason().isEmpty());
    EXPECT_EQ(view.statuses.back(), LoadStr(Str::ReadingData));
    EXPECT_TRUE(session->Running());
    EXPECT_FALSE(session->Procedure()->Failed());
    EXPECT_EQ(session->Procedure()->EntryCount(), 1);
}

// A silence mid-test says that the test waits, once, and the recording
// keeps the span without data as a gap; before a test the bike's silence
// asks for a start.
TEST_F(SessionTest, ASilenceMidTestWaitsAndLeavesAGap)
{
    Open();
    EXPECT_EQ(session->Caption(), QStringLiteral("Test Session - Virtanen Aino"));
    Status(Str::WaitingData);
    EXPECT_EQ(session->Info(), QStringList{LoadStr(Str::StartInstruction)});
    Seconds(0, 40, 120);
    Status(Str::WaitingData);
    Status(Str::NotConnected);
    EXPECT_EQ(session->Info(), (QStringList{QStringLiteral("Astrand test started."), DataLost()}));
    EXPECT_TRUE(session->Running());
    Seconds(52, 60, 121);
    EXPECT_EQ(session->Info().back(), QStringLiteral("The ergometer's data came back. The test goes on."));
    ASSERT_EQ(session->Gaps().size(), 1u);
    EXPECT_EQ(session->Gaps()[0].fromSeconds, 40);
    EXPECT_EQ(session->Gaps()[0].toSeconds, 52);
}

// The band on the chart: 120-170 bpm, the workload's limits once the
// Astrand workload is chosen, none for a manual test; a heart rate at 95% of
// the maximum warns once.
TEST_F(SessionTest, HeartRateLimitsAndTheWarningNearTheMaximum)
{
    Open();
    Seconds(0, 100, 130, 62.5);
    ASSERT_TRUE(session->HeartRateLimits());
    EXPECT_EQ(*session->HeartRateLimits(), std::make_pair(120, 170));
    Seconds(101, 200, 130, 62.5);
    EXPECT_EQ(*session->HeartRateLimits(), std::make_pair(118, 158)); // a woman at 375 kpm/min
    const int beeps = ui.Beeps();
    const int nearMax = session->NearMaxHr();
    ASSERT_EQ(nearMax, (session->MaxHr() * 95 + 99) / 100);
    Seconds(201, 203, nearMax - 1, 62.5);
    EXPECT_EQ(view.lines.filter(QStringLiteral("near the maximum")).size(), 0);
    Seconds(204, 210, nearMax, 62.5);
    EXPECT_EQ(view.lines.filter(QStringLiteral("near the maximum")),
              QStringList{QStringLiteral("Heart rate %1 bpm is near the maximum heart rate of %2 bpm.")
                              .arg(nearMax)
                              .arg(session->MaxHr())});
    EXPECT_EQ(ui.Beeps(), beeps + 1);
    Second(211, 110, 75, 2);
    EXPECT_FALSE(session->HeartRateLimits());
}

TEST_F(SessionTest, ANewStartDuringATestStartsOver)
{
    Open();
    Seconds(0, 70, 130);
    ASSERT_EQ(session->Progression()[1][0], QStringLiteral("01:00"));
    Second(1, 95);
    EXPECT_EQ(session->Procedure()->EntryCount(), 1);
    EXPECT_EQ(session->Curves().size(), 1u);
    EXPECT_EQ(session->Samples().size(), 1u);
    EXPECT_TRUE(session->Progression()[1][0].isEmpty());
    // The new recording gets its own first-minute row, although the one
    // before had a row at the same time.
    Seconds(2, 61, 96);
    EXPECT_EQ(session->Progression()[1][0], QStringLiteral("01:00"));
}

TEST_F(SessionTest, SwitchingTheProtocolReplacesTheProcedure)
{
    Open();
    Seconds(0, 30, 120, 100, 0);
    ASSERT_EQ(session->CurrentKind(), TestSession::Protocol::Astrand);
    Second(31, 121, 25, 1);
    EXPECT_EQ(session->CurrentKind(), TestSession::Protocol::YMCA);
    EXPECT_EQ(session->CurrentProtocol(), QStringLiteral("YMCA"));
    EXPECT_EQ(session->Caption(), QStringLiteral("YMCA Protocol - Virtanen Aino"));
    EXPECT_EQ(session->Info(), QStringList{QStringLiteral("YMCA test started.")});
    EXPECT_EQ(session->Curves().size(), 1u);
    EXPECT_EQ(session->Procedure()->EntryCount(), 1);
    EXPECT_EQ(session->TimeAxisMaximum(), 600);
}

TEST_F(SessionTest, OneStepPerChangeOfTimeOrHeartRate)
{
    Open();
    Seconds(0, 3, 100);
    const int entries = session->Procedure()->EntryCount();
    Packet(4, 100);
    Packet(4, 100); // the same snapshot twice
    session->TestTimerTimer();
    session->TestTimerTimer();
    EXPECT_EQ(session->Procedure()->EntryCount(), entries + 1);
    Packet(4, 104);
    session->TestTimerTimer();
    EXPECT_EQ(session->Procedure()->EntryCount(), entries + 2);
}

TEST_F(SessionTest, AManualTestEndsWhenTheDataStop)
{
    struct Case
    {
        int lastSecond;
        Str status;
        bool saved;
    } cases[] = {
        {9, Str::WaitingData, false}, // nine steps
        {10, Str::WaitingData, true},
        {12, Str::NotConnected, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lastSecond);
        view = RecordingView();
        Open();
        const size_t before = manager->Tests<TestKind::Manual>(person).size();
        Seconds(0, c.lastSecond, 110, 75, 2);
        ASSERT_EQ(session->CurrentKind(), TestSession::Protocol::Manual);
        Status(Str::ReadingData);
        EXPECT_FALSE(session->Closed());
        Status(c.status);
        EXPECT_EQ(session->Closed(), c.saved);
        EXPECT_EQ(manager->Tests<TestKind::Manual>(person).size(), before + (c.saved ? 1 : 0));
        if (c.saved) {
            const CQelManual &t = manager->Tests<TestKind::Manual>(person).back();
            EXPECT_EQ(view.askedInfo, QString()) << "no calories line for a manual test";
            EXPECT_EQ(t.KCal, c.lastSecond / 10);
            EXPECT_EQ(t.WorkloadInfo.back(), 75);
            EXPECT_EQ(static_cast<int>(t.Data.size()), c.lastSecond - 1);
        } else {
            EXPECT_EQ(session->Info(), (QStringList{QStringLiteral("Manual test started."), DataLost()}))
                << "no start instruction while a manual test is under way";
        }
        session.reset();
    }
}

TEST_F(SessionTest, WaitingDataWithoutAManualTestShowsHowToStart)
{
    Open();
    Status(Str::WaitingData);
    ASSERT_EQ(session->Info().size(), 1);
    EXPECT_EQ(session->Info()[0], QStringLiteral("Start the test by selecting the test protocol and settings from the "
                                                 "bike. Finally push the \"Start\"-button from the bike to start the test."));
    EXPECT_EQ(view.statuses.back(), LoadStr(Str::WaitingData));
}

TEST_F(SessionTest, CalcO2IsShownAndRecordedButNotStepped)
{
    Open();
    Seconds(0, 70, 100, 50, 3);
    EXPECT_EQ(session->CurrentKind(), TestSession::Protocol::CalcO2);
    EXPECT_EQ(session->Procedure(), nullptr);
    EXPECT_EQ(session->Caption(), QStringLiteral("CALC O2 Protocol - Virtanen Aino"));
    EXPECT_EQ(session->Samples().size(), 70u);
    EXPECT_TRUE(session->Progression()[1][0].isEmpty());
}

TEST_F(SessionTest, ATestThatCannotBeStoredSaysSo)
{
    Open();
    Seconds(0, 359, 140);
    manager->Database()->Close();
    Seconds(360, 365, 140);
    ASSERT_TRUE(session->Closed());
    EXPECT_EQ(session->SaveResult(), 0);
    EXPECT_EQ(ui.MessageTexts(), (QStringList{QStringLiteral("The register is not open."), LoadStr(Str::CouldntBeSaved)}));
    EXPECT_TRUE(ui.Analyses().isEmpty());
}
