#include "ergometertestutil.h"

#include "base/stringtable.h"
#include "ergometer/astrandtest.h"
#include "ergometer/manualtest.h"
#include "ergometer/ymcatest.h"
#include "register/testblobs.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

struct StepResult
{
    QString message;
    bool addRow = false;
    bool finished = false;
};

// Steps a procedure once per second; returns what each second produced.
std::map<int, StepResult> StepThrough(TestProcedure &procedure, int from, int to, const std::function<int(int)> &hr,
                              const std::function<int(int)> &workload, bool stopWhenFinished = true)
{
    std::map<int, StepResult> results;
    for (int t = from; t <= to; ++t) {
        StepResult r;
        r.finished = procedure.Step({t, hr(t), 0, 0, 0}, r.message, r.addRow, workload(t));
        results[t] = r;
        if (r.finished && stopWhenFinished)
            break;
    }
    return results;
}

auto Constant(int value)
{
    return [value](int) { return value; };
}

int FinishedAt(const std::map<int, StepResult> &results)
{
    for (const auto &[t, r] : results)
        if (r.finished)
            return t;
    return -1;
}

QString LimitsMessage(int lower, int upper)
{
    return QStringLiteral("Workload selection over.\r\nFinal Heart Rate Limits: %1 - %2").arg(lower).arg(upper);
}

} // namespace

TEST(AstrandProcedure, LimitTables)
{
    struct Case
    {
        bool female;
        int workload;
        std::optional<std::pair<int, int>> limits;
    } cases[] = {
        {false, 300, {{118, 140}}}, {false, 600, {{118, 170}}}, {false, 1050, {{120, 170}}},
        {false, 1350, {{124, 170}}}, {false, 1500, {{130, 170}}}, {false, 375, std::nullopt},
        {false, 1650, std::nullopt}, {false, 150, std::nullopt}, {true, 300, {{118, 148}}},
        {true, 375, {{118, 158}}}, {true, 600, {{120, 170}}}, {true, 900, {{128, 170}}},
        {true, 400, std::nullopt}, {true, 975, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.female ? "women " : "men ") << c.workload);
        EXPECT_EQ(AstrandTest::LookupLimits(c.female, c.workload), c.limits);
    }
}

TEST(AstrandProcedure, SteadyTestPassesWithTheMessagesAndRowsOfEachPhase)
{
    RecordingUserInterface ui;
    SetUserInterface(&ui);
    AstrandTest test(false, 40);
    const auto results = StepThrough(test, 0, 400, Constant(150), Constant(600));
    SetUserInterface(nullptr);

    EXPECT_EQ(results.at(180).message, LimitsMessage(118, 170));
    EXPECT_TRUE(results.at(180).addRow);
    for (int t : {60, 120, 240, 300})
        EXPECT_TRUE(results.at(t).addRow) << t;
    EXPECT_FALSE(results.at(61).addRow);
    EXPECT_EQ(FinishedAt(results), 360);
    EXPECT_EQ(results.at(360).message, LoadStr(Str::TestSuccessful));
    EXPECT_TRUE(results.at(360).addRow);
    EXPECT_FALSE(test.Failed());
    EXPECT_EQ(test.SteadyHr(), 150);
    EXPECT_EQ(test.SelectedWorkload(), 600);
    EXPECT_EQ(ui.Beeps(), 1);
}

TEST(AstrandProcedure, FinalCheckAgainstTheLimitsOfTheSelectedWorkload)
{
    struct Case
    {
        bool female;
        int workload;
        int hr;
        bool failed;
        QString reason;
    } cases[] = {
        {false, 600, 171, true, LoadStr(Str::HrTooHigh)},
        {false, 600, 170, false, QString()},
        {false, 600, 118, false, QString()},
        {false, 600, 117, true, LoadStr(Str::HrTooLow)},
        {true, 375, 159, true, LoadStr(Str::HrTooHigh)},
        {true, 400, 140, true, LoadStr(Str::NoHrLimits).arg(400)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.workload << " kpm/min at " << c.hr << " bpm");
        AstrandTest test(c.female, 30);
        const auto results = StepThrough(test, 0, 400, Constant(c.hr), Constant(c.workload));
        ASSERT_EQ(FinishedAt(results), 360);
        EXPECT_EQ(test.Failed(), c.failed);
        const QString expected =
            c.failed ? c.reason + QStringLiteral("\n") + LoadStr(Str::TestFailed) : LoadStr(Str::TestSuccessful);
        EXPECT_EQ(results.at(360).message, expected);
    }
    // The limits message shows zeros for a workload without limits.
    AstrandTest test(true, 30);
    EXPECT_EQ(StepThrough(test, 0, 180, Constant(140), Constant(400)).at(180).message, LimitsMessage(0, 0));
}

TEST(AstrandProcedure, WorkloadChangesAfterTheSelectionAreWarnedOnce)
{
    RecordingUserInterface ui;
    SetUserInterface(&ui);
    AstrandTest test(false, 30);
    const auto results =
        StepThrough(test, 0, 359, Constant(140), [](int t) { return t < 150 ? 450 : t < 200 ? 600 : t < 250 ? 750 : 600; });
    SetUserInterface(nullptr);
    int warnings = 0;
    for (const auto &[t, r] : results)
        warnings += r.message == LoadStr(Str::WorkloadShouldntChange) ? 1 : 0;
    EXPECT_EQ(results.at(200).message, LoadStr(Str::WorkloadShouldntChange));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(ui.Beeps(), 1);
    EXPECT_EQ(test.SelectedWorkload(), 600) << "changes during the selection phase are free";
}

TEST(AstrandProcedure, SteadinessIsCheckedEveryFiveSecondsFromSixMinutes)
{
    // Rising 1 bpm a second until 380 s: the means of the last 15 and of the
    // 15 before the last 5 differ by 5 until the rise has stopped for long enough.
    AstrandTest test(false, 30);
    const auto results = StepThrough(test, 0, 500, [](int t) { return t < 300 ? 130 : 130 + std::min(t - 300, 80); },
                             Constant(600));
    int notSteady = 0;
    for (const auto &[t, r] : results)
        notSteady += r.message == LoadStr(Str::HrNotSteady) ? 1 : 0;
    EXPECT_EQ(results.at(360).message, LoadStr(Str::HrNotSteady));
    EXPECT_EQ(notSteady, 1);
    const int end = FinishedAt(results);
    EXPECT_EQ(end % 5, 0);
    EXPECT_GT(end, 380);
    EXPECT_EQ(test.SteadyHr(), test.AverageHr(end));
}

TEST(AstrandProcedure, FewerThanTwentyEntriesAtSixMinutes)
{
    // From 344 s, 17 entries exist at 360 s: the earlier mean is 0, far from
    // 130, so the test goes on. From 350 s both means are 0 at 360 s, which
    // counts as steady, and the steady heart rate 0 fails. (The selection is
    // taken at the first step, 344 or 350 s: the limits are those of 600 kpm/min.)
    struct Case
    {
        int from, end, steadyHr;
        bool failed;
    } cases[] = {{344, 365, 130, false}, {350, 360, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        AstrandTest test(false, 30);
        const auto results = StepThrough(test, c.from, 400, Constant(130), Constant(600));
        EXPECT_EQ(FinishedAt(results), c.end);
        EXPECT_EQ(test.SteadyHr(), c.steadyHr);
        EXPECT_EQ(test.Failed(), c.failed);
    }
}

TEST(YMCAProcedure, NextWorkloadTables)
{
    struct Case
    {
        bool female;
        int time, h, workload2, expected;
    } cases[] = {
        {false, 0, 0, 0, 300},       {true, 179, 0, 0, 150},      {false, 180, 89, 0, 900},
        {false, 180, 90, 0, 750},    {false, 189, 105, 0, 750},   {false, 180, 106, 0, 600},
        {false, 360, 119, 750, 1200}, {false, 360, 135, 750, 1050}, {false, 360, 136, 750, 900},
        {false, 360, 120, 600, 900}, {false, 360, 140, 900, 1050}, {false, 360, 100, 650, 0},
        {true, 180, 102, 0, 450},    {true, 180, 103, 0, 300},    {true, 360, 122, 300, 600},
        {true, 360, 123, 300, 450},  {true, 360, 137, 450, 750},  {true, 360, 138, 450, 600},
        {true, 360, 100, 600, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.female ? "women " : "men ") << c.time << " s, h " << c.h << ", W2 "
                                        << c.workload2);
        EXPECT_EQ(YMCATest::NextWorkload(c.female, c.time, c.h, c.workload2), c.expected);
    }
}

TEST(YMCAProcedure, RateOneDecidesBetweenTwoAndThreeLevels)
{
    RecordingUserInterface ui;
    SetUserInterface(&ui);
    const auto levels = [](int rate1) {
        return [rate1](int t) { return t <= 180 ? rate1 : t <= 360 ? 130 : 150; };
    };
    YMCATest three(false);
    const auto full = StepThrough(three, 0, 600, levels(110), Constant(0));
    EXPECT_EQ(FinishedAt(full), 540);
    EXPECT_EQ(three.Rate1(), 110);
    EXPECT_EQ(three.Workload2(), 600);
    EXPECT_EQ(three.Rate2(), 130);
    EXPECT_EQ(three.Workload3(), 900);
    EXPECT_EQ(three.Rate3(), 150);
    EXPECT_TRUE(full.at(180).message.isEmpty());
    EXPECT_TRUE(full.at(180).addRow);
    EXPECT_EQ(full.at(540).message, LoadStr(Str::TestSuccessful));

    YMCATest two(false);
    const auto early = StepThrough(two, 0, 600, levels(111), Constant(0));
    EXPECT_EQ(early.at(180).message, LoadStr(Str::Over110));
    EXPECT_TRUE(early.at(180).addRow);
    EXPECT_EQ(FinishedAt(early), 360);
    EXPECT_EQ(early.at(360).message, LoadStr(Str::TestSuccessful));
    EXPECT_EQ(two.Workload3(), 0);
    SetUserInterface(nullptr);
    EXPECT_EQ(ui.Beeps(), 3);
}

TEST(YMCAProcedure, EventsOnlyAtFullMinutes)
{
    YMCATest test(true);
    const auto results = StepThrough(test, 0, 200, Constant(100), Constant(0));
    for (const auto &[t, r] : results)
        EXPECT_EQ(r.addRow, t > 0 && t % 60 == 0) << t;
}

// What a whole test decided, to compare a run that lost packets with one that did not.
struct Outcome
{
    int finishedAt = -1;
    bool failed = false;
    std::vector<int> values;
    int rows = 0;
    bool operator==(const Outcome &) const = default;
};

void PrintTo(const Outcome &o, std::ostream *os)
{
    *os << "finished " << o.finishedAt << (o.failed ? " failed" : "") << ", rows " << o.rows << ", values";
    for (int v : o.values)
        *os << ' ' << v;
}

Outcome RunLosing(TestProcedure &procedure, const std::set<int> &lost, const std::function<int(int)> &hr,
                  const std::function<int(int)> &workload, const std::function<std::vector<int>()> &values)
{
    Outcome o;
    for (int t = 1; t <= 900 && o.finishedAt < 0; ++t) {
        if (lost.count(t))
            continue;
        QString message;
        bool addRow = false;
        if (procedure.Step({t, hr(t), 0, 0, 0}, message, addRow, workload(t)))
            o.finishedAt = t;
        o.rows += addRow ? 1 : 0;
    }
    o.failed = procedure.Failed();
    o.values = values();
    return o;
}

TEST(Procedures, ADecisionDueAtALostSecondIsTakenAtTheNextStep)
{
    RecordingUserInterface ui;
    SetUserInterface(&ui);
    // The workload is chosen at 60 s; a man rides 600 kpm/min, a woman 525.
    const auto astrand = [](bool female, const std::set<int> &lost) {
        AstrandTest test(female, 35);
        return RunLosing(test, lost, Constant(140), [female](int t) { return t < 60 ? 300 : female ? 525 : 600; },
                         [&test] { return std::vector<int>{test.SelectedWorkload(), test.SteadyHr()}; });
    };
    const auto ymca = [](bool female, int rate1, const std::set<int> &lost) {
        YMCATest test(female);
        return RunLosing(test, lost, [rate1](int t) { return t <= 190 ? rate1 : t <= 370 ? 120 : 140; }, Constant(0),
                         [&test] {
                             return std::vector<int>{test.Rate1(), test.Workload2(), test.Rate2(), test.Workload3(),
                                                     test.Rate3()};
                         });
    };
    for (const bool female : {false, true}) {
        const Outcome whole = astrand(female, {});
        ASSERT_FALSE(whole.failed);
        ASSERT_EQ(whole.values[0], female ? 525 : 600);
        for (const std::set<int> &lost : {std::set<int>{180}, {300}, {360}, {180, 181, 182}, {120}}) {
            SCOPED_TRACE(testing::Message() << "Astrand " << (female ? "F" : "M") << " losing " << *lost.begin());
            Outcome o = astrand(female, lost);
            // The steadiness is then checked one second later.
            if (lost.count(360))
                o.finishedAt -= 1;
            EXPECT_EQ(o, whole);
        }
        for (const int rate1 : {100, 115}) {
            const Outcome wholeY = ymca(female, rate1, {});
            ASSERT_GT(wholeY.finishedAt, 0);
            for (const int second : {180, 360, 540}) {
                SCOPED_TRACE(testing::Message() << "YMCA " << (female ? "F" : "M") << " rate1 " << rate1
                                                << " losing " << second);
                Outcome o = ymca(female, rate1, {second});
                if (o.finishedAt == second + 1)
                    o.finishedAt = second;
                EXPECT_EQ(o, wholeY);
            }
        }
    }
    SetUserInterface(nullptr);
}

TEST(ManualProcedure, NeverFinishesAndAddsARowEachMinute)
{
    ManualTest test(false);
    const auto results = StepThrough(test, 0, 3599, Constant(120), [](int t) { return 50 + t / 60; }, false);
    EXPECT_EQ(FinishedAt(results), -1);
    int rows = 0;
    for (const auto &[t, r] : results)
        rows += r.addRow ? 1 : 0;
    EXPECT_EQ(rows, 59);
    EXPECT_EQ(test.EntryCount(), 3600);
}

class ProcedureSaveTest : public ErgometerRegisterTest
{
};

TEST_F(ProcedureSaveTest, AstrandStoresNewestFirstWithLeadingZeros)
{
    AstrandTest test(true, 36);
    StepThrough(test, 3, 400, [](int t) { return 130 + (t % 2); }, [](int t) { return t < 100 ? 300 : 450; });
    TestRecord record = test.Record(*person, 184, 0, QStringLiteral("notes"), QStringLiteral("Dr. A"));
    const std::optional<TestRef> ref = StoreTestRecord(*manager, record);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Kind, TestKind::Astrand);
    EXPECT_TRUE(ui.Analyses().isEmpty()) << "the session opens the analysis, not the procedure";

    const std::vector<CQelAstrand> &stored = manager->Tests<TestKind::Astrand>(person);
    ASSERT_EQ(stored.size(), 1u);
    const CQelAstrand &t = stored.front();
    EXPECT_EQ(ref->TestId, t.ID);
    EXPECT_EQ(t.Workload, 450);
    EXPECT_EQ(t.AcceptedHr, test.SteadyHr());
    EXPECT_EQ(t.MaxHeartRate, 184);
    EXPECT_EQ(t.Misc, 1);
    EXPECT_DOUBLE_EQ(t.PersonWeight, 62);
    EXPECT_EQ(t.Supervisor, QStringLiteral("Dr. A"));
    ASSERT_EQ(t.Data.size(), test.Entries().size() - 1);
    EXPECT_EQ(t.Data.front(), test.Entries().back());
    EXPECT_EQ(t.Data.back().Time, 4) << "the first recorded sample is not stored";
    ASSERT_EQ(t.WorkloadInfo.size(), 3 + test.Entries().size());
    EXPECT_EQ(std::vector<int32_t>(t.WorkloadInfo.begin(), t.WorkloadInfo.begin() + 4),
              std::vector<int32_t>({0, 0, 0, 300}));
    EXPECT_EQ(t.WorkloadInfo.back(), 450);
}

TEST_F(ProcedureSaveTest, YMCAStoresRatesAndWhetherLevelThreeWasDone)
{
    YMCATest test(true);
    StepThrough(test, 0, 600, [](int t) { return t <= 180 ? 111 : 125; }, Constant(0));
    TestRecord record = test.Record(*person, 184, 0, QString(), QString());
    ASSERT_TRUE(StoreTestRecord(*manager, record));
    const CQelYMCA &t = manager->Tests<TestKind::YMCA>(person).back();
    EXPECT_FALSE(t.Passed3);
    EXPECT_EQ(t.Rate1, 111);
    EXPECT_EQ(t.Rate2, 125);
    EXPECT_FLOAT_EQ(t.Workload2, 300);
    EXPECT_TRUE(t.WorkloadInfo.empty());

    YMCATest full(true);
    StepThrough(full, 0, 539, Constant(100), Constant(0));
    TestRecord fullRecord = full.Record(*person, 184, 0, QString(), QString());
    ASSERT_TRUE(StoreTestRecord(*manager, fullRecord));
    EXPECT_TRUE(manager->Tests<TestKind::YMCA>(person).back().Passed3);
}

TEST_F(ProcedureSaveTest, ManualStoresWattsAndWholeKilocalories)
{
    ManualTest test(true);
    StepThrough(test, 3, 70, Constant(110), [](int t) { return t < 30 ? 75 : 100; }, false);
    TestRecord record = test.Record(*person, 184, 57.9f, QString(), QString());
    ASSERT_TRUE(StoreTestRecord(*manager, record));
    const CQelManual &t = manager->Tests<TestKind::Manual>(person).back();
    EXPECT_EQ(t.KCal, 57);
    EXPECT_EQ(t.Misc2, 0);
    EXPECT_EQ(std::vector<int32_t>(t.WorkloadInfo.begin(), t.WorkloadInfo.begin() + 5),
              std::vector<int32_t>({0, 0, 0, 75, 75}));
    EXPECT_EQ(t.WorkloadInfo.back(), 100);
    EXPECT_EQ(t.Data.size(), 67u);
}

TEST_F(ProcedureSaveTest, TheWorkloadOfEachSecondStandsAtThatSecondAcrossAGap)
{
    // No entries for 31..39 s; the workload changes in the gap and at 60 s.
    ManualTest test(true);
    const auto workload = [](int t) { return t < 35 ? 75 : t < 60 ? 100 : 125; };
    StepThrough(test, 3, 30, Constant(110), workload, false);
    StepThrough(test, 40, 70, Constant(110), workload, false);
    TestRecord record = test.Record(*person, 184, 0, QString(), QString());
    ASSERT_TRUE(StoreTestRecord(*manager, record));
    const std::vector<int32_t> info = manager->Tests<TestKind::Manual>(person).back().WorkloadInfo.Values();
    ASSERT_EQ(info.size(), 71u);
    std::vector<int32_t> expected(71);
    for (int t = 3; t <= 70; ++t)
        expected[size_t(t)] = t <= 39 ? 75 : workload(t); // the gap keeps the workload of 30 s
    EXPECT_EQ(info, expected);
}
