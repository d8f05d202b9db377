#include "support/registertest.h"

#include "base/qeldate.h"

#include "analysis/analysisview.h"
#include "analysis/astrandanalyze.h"
#include "analysis/manualanalyze.h"
#include "analysis/steadystate.h"
#include "analysis/ymcaanalyze.h"

#include <cmath>
#include <limits>

namespace {

using TestParams::TestData;
namespace R = TestRegister;

double Day(int year, int month, int day)
{
    return QelDate::Encode(year, month, day);
}

// A recording, newest sample first, whose second-newest sample is at the given second.
std::vector<TestData> Recording(int secondNewest)
{
    return {{secondNewest + 1, 132, 200, 0, 60}, {secondNewest, 131, 200, 0, 60}, {0, 90, 200, 0, 60}};
}

// A recording from 1 to `last` s, newest sample first as the register keeps
// it, whose heart rate rises `perMinute` bpm a minute from 140; the seconds
// [gapFrom, gapTo] are missing.
std::vector<TestData> Drifting(double perMinute, int last = 370, int gapFrom = 0, int gapTo = -1)
{
    std::vector<TestData> data;
    for (int t = last; t >= 1; --t)
        if (t < gapFrom || t > gapTo)
            data.push_back({t, 140 + static_cast<int>(std::lround(perMinute * t / 60)), 200, 0, 60});
    return data;
}

class Analyze : public ResultsRegisterTest
{
protected:
    void SetUp() override
    {
        ResultsRegisterTest::SetUp();
        man = &R::AddPerson(*manager, *group, QStringLiteral("Berg"), QStringLiteral("Erik"),
                            R::SexAndBirth(QStringLiteral("M"), Day(1970, 6, 15)));
        woman = &R::AddPerson(*manager, *group, QStringLiteral("Lind"), QStringLiteral("Anna"),
                              R::SexAndBirth(QStringLiteral("F"), Day(1980, 1, 10)));
    }

    CQelPerson *man = nullptr;
    CQelPerson *woman = nullptr;
};

} // namespace

TEST_F(Analyze, AstrandTestEndToEnd)
{
    const double created = Day(2010, 6, 16) + 0.5;
    const CQelAstrand &test = AddAstrand(*man, created, 80, 195, 1200, 150, 1, Recording(389));
    TestTag tag{0, created, QStringLiteral("Veltra653AstrandTests"), 120, QStringLiteral("steady")};
    ASSERT_TRUE(manager->AddTag(tag));

    const AstrandAnalyze a(test, *manager);
    EXPECT_EQ(a.Age, 40);
    EXPECT_FLOAT_EQ(a.TestTime, 6.30f);
    EXPECT_FLOAT_EQ(a.HrFactor, 1.0f);
    EXPECT_FLOAT_EQ(a.TableValue, 4.3f);
    EXPECT_NEAR(a.VO2, 4.3, 1e-6);
    EXPECT_NEAR(a.VO2PerKg, 53.75, 1e-5);
    // men 40-44: 26 31 35 41 46 51, so 53.75 lies above L5
    EXPECT_EQ(a.FitnessClass, 7);
    EXPECT_EQ(a.ClassText, QStringLiteral("excellent"));
    EXPECT_EQ(a.ClassColour, 0x000000u);
    EXPECT_EQ(a.Data, test.Data);
    ASSERT_EQ(a.Tags.size(), 1u);
    EXPECT_EQ(a.Tags[0].Info, QStringLiteral("steady"));
}

TEST(SteadyStateCheck, ChangeFromTheFifthToTheSixthMinute)
{
    const QString rose7 = QStringLiteral(
        "Heart rate rose 7 bpm between the fifth and sixth minute (more than 5): the test should have been prolonged.");
    const QString fell6 = QStringLiteral(
        "Heart rate fell 6 bpm between the fifth and sixth minute (more than 5): the test should have been prolonged.");
    const struct
    {
        const char *what;
        std::vector<TestData> data;
        std::optional<int> change;
        QString warning;
    } cases[] = {
        {"steady", Drifting(0), 0, {}},
        {"3 bpm a minute", Drifting(3), 3, {}},
        {"5 bpm a minute is still within", Drifting(5), 5, {}},
        {"7 bpm a minute", Drifting(7), 7, rose7},
        {"falling 6 bpm a minute", Drifting(-6), -6, fell6},
        {"a gap inside the sixth minute's last seconds", Drifting(7, 370, 350, 355), 7, rose7},
        {"ends before the sixth minute is over", Drifting(7, 359), std::nullopt, {}},
        {"no sample in the sixth minute's last 15 s", Drifting(7, 370, 346, 360), std::nullopt, {}},
        {"no recording", {}, std::nullopt, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<int> change = SteadyState::FifthToSixthMinuteChange(c.data);
        EXPECT_EQ(change, c.change);
        EXPECT_EQ(SteadyState::WarningText(change), c.warning);
    }
}

TEST_F(Analyze, AstrandAnalysisCarriesTheSteadyStateWarning)
{
    const AstrandAnalyze drifting(AddAstrand(*man, Day(2010, 7, 1), 80, 195, 900, 140, 1, Drifting(7)), *manager);
    EXPECT_EQ(drifting.HeartRateDrift, 7);
    EXPECT_EQ(drifting.SteadyStateWarning(), SteadyState::WarningText(7));
    const AstrandAnalyze byHand(AddAstrand(*man, Day(2010, 7, 2), 80, 195, 900, 140, 0, {}), *manager);
    EXPECT_FALSE(byHand.HeartRateDrift);
    EXPECT_TRUE(byHand.SteadyStateWarning().isEmpty());
}

TEST_F(Analyze, AstrandTestTimeOnlyForRecordingsOfTwoSamples)
{
    const struct
    {
        int misc;
        std::vector<TestData> data;
        float time;
    } cases[] = {
        {1, Recording(389), 6.30f},
        {1, Recording(59), 1.00f},  // 60 s
        {1, Recording(0), 0.01f},
        {0, Recording(389), 0},     // entered by hand
        {1, {{400, 130, 200, 0, 60}}, 0},
        {1, {}, 0},
    };
    for (const auto &c : cases) {
        const AstrandAnalyze a(AddAstrand(*man, Day(2010, 7, 1), 80, 195, 900, 140, c.misc, c.data), *manager);
        EXPECT_FLOAT_EQ(a.TestTime, c.time) << c.misc << " " << c.data.size();
    }
}

TEST_F(Analyze, AstrandAgeOutsideTheBandsCannotBeClassified)
{
    // A test on the day of birth gives the age 99, which cannot be classified.
    const AstrandAnalyze unborn(AddAstrand(*man, man->DateOfBirth + 0.5, 80, 195, 1200, 150), *manager);
    EXPECT_EQ(unborn.Age, 99);
    EXPECT_TRUE(unborn.HasEstimate());
    EXPECT_EQ(unborn.FitnessClass, 0);
    EXPECT_EQ(unborn.ClassText, QStringLiteral("can't classify"));
    EXPECT_EQ(unborn.ClassColour, 0x800080u);
}

// Figures off the tables, or no weight to divide by, are no estimate: no
// class (neither "very poor" nor "can't classify") and the reason instead.
TEST_F(Analyze, TestsWithoutAnEstimateGetNoClass)
{
    const auto astrand = [this](double weight, int rate) -> FitnessFigures {
        return AstrandAnalyze(AddAstrand(*man, Day(2010, 7, 1), weight, 195, 1200, rate), *manager);
    };
    const auto ymca = [this](double created, double weight, const YmcaStages &stages) -> FitnessFigures {
        return YmcaAnalyze(AddYMCA(*man, created, weight, 190, stages), *manager);
    };
    const QString outOfTable = QStringLiteral("results out of table");
    const struct
    {
        const char *what;
        FitnessFigures figures;
        NoEstimateReason reason;
        QString vo2, className; // as the analysis window shows them
    } cases[] = {
        {"Astrand 175 bpm", astrand(80, 175), NoEstimateReason::HeartRateOutsideTable, QString(), outOfTable},
        {"Astrand 117 bpm", astrand(80, 117), NoEstimateReason::HeartRateOutsideTable, QString(), outOfTable},
        {"Astrand weight 0", astrand(0, 150), NoEstimateReason::WeightMissing, QStringLiteral("4.30"),
         QStringLiteral("weight missing")},
        // 30 years: 900 kpm/min at 125 bpm and 1200 at 140 reach 190 bpm at 2200.
        {"YMCA beyond the table", ymca(Day(2000, 7, 1), 80, {true, 900, 1200, 110, 125, 140}),
         NoEstimateReason::WorkloadOutsideTable, QString(), outOfTable},
        {"YMCA without a line", ymca(Day(2010, 6, 16), 70, {true, 600, 600, 110, 120, 140}),
         NoEstimateReason::WorkloadOutsideTable, QString(), outOfTable},
        {"YMCA weight 0", ymca(Day(2010, 6, 16), 0, {false, 620, 0, 120, 140, 0}), NoEstimateReason::WeightMissing,
         QStringLiteral("3.34"), QStringLiteral("weight missing")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.figures.NoEstimate.has_value());
        EXPECT_EQ(*c.figures.NoEstimate, c.reason);
        EXPECT_EQ(c.figures.VO2PerKg, 0);
        EXPECT_EQ(c.figures.FitnessClass, NoFitnessClass);
        EXPECT_TRUE(c.figures.ClassText.isEmpty());
        const AnalysisView::Results shown = AnalysisView::EstimateResults(c.figures);
        EXPECT_EQ(shown.VO2, c.vo2);
        EXPECT_TRUE(shown.VO2PerKg.isEmpty());
        EXPECT_EQ(shown.ClassName, c.className);
        EXPECT_FALSE(shown.HasColour);
    }

    // The list figures come the same way as the analysis's.
    CQelAstrand &high = AddAstrand(*man, Day(2010, 7, 3), 80, 195, 1200, 175);
    EXPECT_EQ(AstrandAnalyze::Figures(high, *manager).NoEstimate, NoEstimateReason::HeartRateOutsideTable);
    CQelYMCA &beyond = AddYMCA(*man, Day(2000, 7, 2), 80, 190, {true, 900, 1200, 110, 125, 140});
    EXPECT_EQ(YmcaAnalyze::Figures(beyond).NoEstimate, NoEstimateReason::WorkloadOutsideTable);
}

TEST_F(Analyze, PerKgFigureComesFromTheStoredLitresPerMinute)
{
    // 0.58 x 1.5 l/min is stored as the double just below 0.87, so 1000 / 43.5
    // of it lies just below 20, the lowest limit of men 65-69: "very poor".
    // Taken from the unrounded product it would be 20 exactly, "poor".
    CQelPerson &senior = R::AddPerson(*manager, *group, QStringLiteral("Ek"), QStringLiteral("Olle"),
                                      R::SexAndBirth(QStringLiteral("M"), Day(1940, 1, 1)));
    const AstrandAnalyze a(AddAstrand(senior, Day(2006, 6, 1), 43.5, 141, 300, 145), *manager);
    ASSERT_EQ(a.Age, 66);
    ASSERT_EQ(a.HrFactor, 0.58f);
    ASSERT_EQ(a.TableValue, 1.5f);
    EXPECT_LT(a.VO2PerKg, 20.0);
    EXPECT_EQ(a.FitnessClass, 1);
    EXPECT_EQ(a.ClassText, QStringLiteral("very poor"));
}

TEST_F(Analyze, YmcaWorkedExampleAndFirstStage)
{
    CQelYMCA &test = AddYMCA(*man, Day(2010, 6, 16), 70, 190, {false, 620, 0, 120, 140, 0});
    const YmcaAnalyze a(test, *manager);
    EXPECT_EQ(test.Workload1, 300);
    EXPECT_EQ(a.Age, 40);
    EXPECT_EQ(QString::number(a.VO2, 'f', 7), QStringLiteral("3.3399999"));
    EXPECT_EQ(a.MaxWorkload, 1420);
    EXPECT_EQ(a.Energy, 16);
    EXPECT_NEAR(a.VO2PerKg, 3.3399999 * 1000 / 70, 1e-4);

    CQelYMCA &second = AddYMCA(*man, Day(2010, 6, 17), 70, 190, {false, 600, 0, 120, 140, 0});
    const YmcaAnalyze b(second, *manager);
    EXPECT_EQ(QString::number(b.VO2, 'f', 7), QStringLiteral("3.1999998"));
    EXPECT_EQ(b.MaxWorkload, 1349);
    EXPECT_EQ(b.Energy, 15);

    CQelYMCA &hers = AddYMCA(*woman, Day(2010, 6, 17), 60, 175, {false, 470, 0, 100, 140, 0});
    const YmcaAnalyze c(hers, *manager);
    EXPECT_EQ(hers.Workload1, 150);
    EXPECT_EQ(c.MaxWorkload, 750);
}

TEST_F(Analyze, YmcaWithoutLineHasNoWorkloadOrEnergy)
{
    CQelYMCA &test = AddYMCA(*man, Day(2010, 6, 16), 70, 190, {true, 600, 600, 110, 120, 140});
    const YmcaAnalyze a(test, *manager);
    EXPECT_EQ(a.VO2, 0);
    EXPECT_EQ(a.MaxWorkload, -1);
    EXPECT_EQ(a.Energy, -1);
}

// A register written by something else can hold any numbers: the analyses
// give no age for a date that names no day and no figure that an int cannot
// hold, rather than a wrapped one.
TEST_F(Analyze, ImpossibleStoredNumbersGiveNoFigure)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double created = Day(2010, 6, 16);
    const struct
    {
        double created, born;
    } dates[] = {
        {std::nan(""), man->DateOfBirth}, {inf, man->DateOfBirth}, {-1e308, man->DateOfBirth},
        {created, 1e308},                 {created, -inf},
    };
    for (const auto &d : dates) {
        SCOPED_TRACE(d.created);
        SCOPED_TRACE(d.born);
        CQelPerson person = *man;
        person.DateOfBirth = d.born;
        CQelAstrand astrand(&person);
        astrand.Created = d.created;
        astrand.PersonWeight = 80;
        astrand.MaxHeartRate = 195;
        astrand.Workload = 1200;
        astrand.AcceptedHr = 150;
        astrand.Misc = 1;
        // The second-newest sample at the last second an int can hold.
        astrand.Data = std::vector<TestData>{{0, 132, 200, 0, 60}, {std::numeric_limits<int32_t>::max(), 131, 200, 0, 60}};
        const AstrandAnalyze a(astrand, *manager);
        EXPECT_EQ(a.Age, 0);
        EXPECT_NEAR(a.VO2, 4.3, 1e-6);
        EXPECT_GT(a.TestTime, 0);

        CQelYMCA ymca(&person);
        ymca.Created = d.created;
        ymca.PersonWeight = 70;
        ymca.MaxHeartRate = 190;
        // One beat over an immense stage: the line meets the maximum far beyond an int.
        ymca.Workload2 = 1e30f;
        ymca.Rate1 = 120;
        ymca.Rate2 = 121;
        const YmcaAnalyze y(ymca, *manager);
        EXPECT_EQ(y.Age, 0);
        EXPECT_EQ(y.MaxWorkload, -1);
        EXPECT_EQ(y.Energy, -1);
        EXPECT_EQ(y.VO2, 0);
    }
}

TEST_F(Analyze, ManualTestLengthAndFinalHeartRate)
{
    const struct
    {
        std::vector<TestData> data;
        float length;
        int finalHr;
    } cases[] = {
        {{}, 0, 0},
        {{{725, 151, 100, 0, 70}, {724, 150, 100, 0, 70}}, 12.05f, 151},
        {{{59, 99, 100, 0, 70}}, 0.59f, 99},
    };
    for (const auto &c : cases) {
        CQelManual test(man);
        test.Created = Day(2011, 1, 1) + c.data.size();
        test.Data = c.data;
        test.WorkloadInfo = {100, 100, 150};
        ASSERT_TRUE(manager->AddTest(test, SampleOrder::Stored));
        const ManualAnalyze a(manager->Tests<TestKind::Manual>(man).back(), *manager);
        EXPECT_FLOAT_EQ(a.TestLength, c.length);
        EXPECT_EQ(a.FinalHeartRate, c.finalHr);
        EXPECT_EQ(a.WorkloadInfo, test.WorkloadInfo);
    }
}
