#include "support/registertest.h"

#include "base/qeldate.h"

#include "analysis/astrandanalyze.h"
#include "analysis/astrandcalc.h"
#include "analysis/classification.h"
#include "base/stringtable.h"
#include "comparison/comparisondata.h"
#include "comparison/comparisonreportdata.h"
#include "register/syntheticregister.h"

#include <cmath>

namespace {

namespace R = TestRegister;

double Day(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QelDate::Encode(year, month, day, hour, minute, second);
}

// Maximum heart rate 195 carries the factor 1.00, so the estimates are the
// men's table cells at 150 bpm: 600 -> 2.3, 900 -> 3.2, 1200 -> 4.3 l/min.
constexpr int MaxHr = 195;

class Comparison : public ResultsRegisterTest
{
protected:
    void SetUp() override
    {
        ResultsRegisterTest::SetUp();
        erik = &R::AddPerson(*manager, *group, QStringLiteral("Berg"), QStringLiteral("Erik"),
                             R::SexAndBirth(QStringLiteral("M"), Day(1970, 6, 15)));
    }

    CQelAstrand &Astrand(CQelPerson &p, double created, double weight, int workload, int hr = 150)
    {
        return AddAstrand(p, created, weight, MaxHr, workload, hr);
    }

    CQelPerson &Man(const char *first, const char *last, double birth = Day(1980, 1, 1))
    {
        return R::AddPerson(*manager, *group, QString::fromLatin1(last), QString::fromLatin1(first),
                            R::SexAndBirth(QStringLiteral("M"), birth));
    }

    static std::vector<double> Rounded(const std::vector<double> &values)
    {
        std::vector<double> out;
        for (double v : values)
            out.push_back(std::round(v * 100) / 100);
        return out;
    }

    CQelPerson *erik = nullptr;
};

} // namespace

TEST(ComparisonAge, CompletedYearsByMonthAndDay)
{
    const std::tuple<double, double, int> cases[] = {
        {Day(1970, 6, 15), Day(2010, 6, 15, 8), 40}, {Day(1970, 6, 15), Day(2010, 6, 14, 23), 39},
        {Day(1970, 6, 15), Day(2010, 5, 20), 39},    {Day(1970, 12, 31), Day(2011, 1, 1), 40},
        {Day(2000, 2, 29), Day(2001, 2, 28), 0},     {Day(2000, 2, 29), Day(2001, 3, 1), 1},
        {Day(2000, 2, 29), Day(2004, 2, 29), 4},
    };
    for (const auto &[birth, date, age] : cases)
        EXPECT_EQ(CComparisonData::AgeAtDate(birth, date), age) << QelDate::ToDate(date).toString().toStdString();
}

TEST_F(Comparison, OnePersonsAstrandTestsInDateOrderWithStatistics)
{
    // Stored in this order, done in another.
    Astrand(*erik, Day(2010, 1, 10, 10, 5, 3), 80, 1200);   // 4.3 l/min, 53.75
    Astrand(*erik, Day(2010, 3, 1), 80, 900, 117);           // below the table: left out
    Astrand(*erik, Day(2009, 12, 1), 60, 900);               // 3.2 l/min, 53.33
    Astrand(*erik, Day(2010, 2, 1), 60, 900);                // 53.33 again: the first stays the worst
    CComparisonData data(*manager);

    ASSERT_TRUE(data.CollectPerson(cmpAstrand, *erik));
    EXPECT_TRUE(data.InDateOrder());
    EXPECT_EQ(data.Names(), std::vector<QString>(3, QStringLiteral("Erik Berg")));
    EXPECT_EQ(data.Dates(), (std::vector<double>{Day(2009, 12, 1), Day(2010, 1, 10, 10, 5, 3), Day(2010, 2, 1)}));
    EXPECT_EQ(Rounded(data.VO2Values()), (std::vector<double>{3.2, 4.3, 3.2}));
    EXPECT_EQ(Rounded(data.VO2PerKgValues()), (std::vector<double>{53.33, 53.75, 53.33}));
    EXPECT_EQ(data.Ages(), (std::vector<int32_t>{39, 39, 39}));
    EXPECT_EQ(data.Sexes(), std::vector<QString>(3, QStringLiteral("M")));
    // The test behind each entry moved with it.
    for (int i = 0; i < data.Count(); ++i)
        EXPECT_EQ(manager->Resolve(data.Tests()[std::size_t(i)])->Created, data.Dates()[std::size_t(i)]);

    const ComparisonStatistics s = data.Statistics();
    EXPECT_EQ(s.Count, 3);
    EXPECT_EQ(s.BestPosition, 2);
    EXPECT_DOUBLE_EQ(s.Best, data.VO2PerKgValues()[1]);
    EXPECT_EQ(s.BestDate, Day(2010, 1, 10, 10, 5, 3));
    EXPECT_EQ(s.WorstPosition, 1);
    EXPECT_NEAR(s.Worst, 3200.0 / 60, 1e-4);
    EXPECT_EQ(s.WorstDate, Day(2009, 12, 1));
    EXPECT_NEAR(s.Average, (4300.0 / 80 + 2 * 3200.0 / 60) / 3, 1e-4);
    EXPECT_EQ(s.FirstDate, Day(2009, 12, 1));
    EXPECT_EQ(s.LastDate, Day(2010, 2, 1));

    ASSERT_EQ(data.PersonReportRows().size(), 3u);
    EXPECT_EQ(data.PersonReportRows()[1].DateText, QStringLiteral("10.01.2010  10:05:03"));
    EXPECT_EQ(data.ReportRows()[2].Name, QStringLiteral("Erik Berg"));
}

// A test without an estimate would rank last with 0 and pull the average
// down: it is left out of every entry and figure, and counted by reason.
TEST_F(Comparison, TestsWithoutAnEstimateAreCountedNotCompared)
{
    CQelPerson &olle = Man("Olle", "Ek");
    Astrand(*erik, Day(2010, 1, 10), 80, 1200);     // 53.75
    Astrand(*erik, Day(2010, 2, 10), 80, 1200, 175); // beyond the table
    Astrand(olle, Day(2010, 1, 11), 60, 900);       // 53.33
    Astrand(olle, Day(2010, 2, 11), 0, 900);        // no weight
    Astrand(olle, Day(2010, 3, 11), 80, 900, 171);  // beyond the table
    CComparisonData data(*manager);

    ASSERT_TRUE(data.CollectGroup(cmpAstrand, *group));
    EXPECT_EQ(data.Count(), 2);
    EXPECT_EQ(data.Dates(), (std::vector<double>{Day(2010, 1, 10), Day(2010, 1, 11)}));
    EXPECT_EQ(data.LeftOutCount(), 3);
    EXPECT_EQ(data.LeftOutCount(NoEstimateReason::HeartRateOutsideTable), 2);
    EXPECT_EQ(data.LeftOutCount(NoEstimateReason::WeightMissing), 1);
    EXPECT_EQ(data.LeftOutText(),
              QStringLiteral("2 tests without an estimate are left out (heart rate outside the table); "
                             "1 test without an estimate is left out (weight missing)"));
    const ComparisonStatistics s = data.Statistics();
    // With the three as 0 the average would be 21.42.
    EXPECT_NEAR(s.Average, (4300.0 / 80 + 3200.0 / 60) / 2, 1e-4);
    EXPECT_NEAR(s.Worst, 3200.0 / 60, 1e-4);
    EXPECT_EQ(s.LastDate, Day(2010, 1, 11));
    for (int i = 0; i < data.Count(); ++i)
        EXPECT_GT(data.EntryClass(i), 1) << i;

    // Keeping each person's worst keeps to the estimated tests; the count stays.
    data.KeepPersonsWorst();
    EXPECT_EQ(Rounded(data.VO2Values()), (std::vector<double>{4.3, 3.2}));
    EXPECT_EQ(data.LeftOutCount(), 3);

    // 30 years: 900 kpm/min at 125 bpm and 1200 at 140 reach 190 bpm at 2200.
    AddYMCA(*erik, Day(2000, 7, 1), 80, 190, {true, 900, 1200, 110, 125, 140});
    AddYMCA(*erik, Day(2010, 2, 1), 70, 190, {false, 620, 0, 120, 140, 0}); // 3.34 l/min
    ASSERT_TRUE(data.CollectPerson(cmpYMCA, *erik));
    EXPECT_EQ(data.Count(), 1);
    EXPECT_EQ(data.LeftOutText(),
              QStringLiteral("1 test without an estimate is left out (maximal workload outside the table)"));

    // Every gathering counts afresh.
    ASSERT_TRUE(data.CollectPerson(cmpAstrand, olle));
    EXPECT_EQ(data.LeftOutCount(), 2);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(Comparison, YmcaTestsWithoutEstimateAreLeftOutAndOtherKindsGatherNothing)
{
    AddYMCA(*erik, Day(2010, 1, 1), 70, 190, {true, 600, 600, 110, 120, 140}); // equal workloads
    CComparisonData data(*manager);
    EXPECT_FALSE(data.CollectPerson(cmpYMCA, *erik));
    EXPECT_EQ(data.Count(), 0);
    EXPECT_EQ(data.LeftOutCount(NoEstimateReason::WorkloadOutsideTable), 1);

    AddYMCA(*erik, Day(2010, 2, 1), 70, 190, {false, 620, 0, 120, 140, 0}); // 3.34 l/min
    ASSERT_TRUE(data.CollectPerson(cmpYMCA, *erik));
    ASSERT_EQ(data.Count(), 1);
    EXPECT_EQ(QString::number(data.VO2Values()[0], 'f', 7), QStringLiteral("3.3399999"));
    EXPECT_EQ(data.Dates()[0], Day(2010, 2, 1));

    Astrand(*erik, Day(2010, 1, 10), 80, 1200);
    EXPECT_FALSE(data.CollectPerson(static_cast<TCompareKind>(2), *erik));
    EXPECT_FALSE(data.CollectPerson(static_cast<TCompareKind>(4), *erik));
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(Comparison, GroupGathersPersonsInListOrder)
{
    CQelPerson &bo = Man("Bo", "Ek");
    Man("Al", "Ny"); // no tests
    Astrand(bo, Day(2011, 1, 1), 80, 600);
    Astrand(*erik, Day(2012, 1, 1), 80, 1200);
    Astrand(bo, Day(2010, 1, 1), 80, 900);
    CComparisonData data(*manager);

    ASSERT_TRUE(data.CollectGroup(cmpAstrand, *group));
    EXPECT_EQ(data.GroupName(), QStringLiteral("Runners"));
    EXPECT_EQ(data.Names(), (std::vector<QString>{QStringLiteral("Erik Berg"), QStringLiteral("Bo Ek"),
                                                  QStringLiteral("Bo Ek")}));
    EXPECT_EQ(Rounded(data.VO2Values()), (std::vector<double>{4.3, 2.3, 3.2}));
}

TEST_F(Comparison, ContainerEntriesOfTheKindInContainerOrder)
{
    CQelPerson &bo = Man("Bo", "Ek");
    const TestRef mine = TestRef::Of(TestKind::Astrand, Astrand(*erik, Day(2011, 1, 1), 80, 1200));
    const TestRef his = TestRef::Of(TestKind::Astrand, Astrand(bo, Day(2011, 2, 1), 80, 600));
    const TestRef ymca =
        TestRef::Of(TestKind::YMCA, AddYMCA(bo, Day(2010, 2, 1), 70, 190, {false, 620, 0, 120, 140, 0}));
    CQelManual manual(erik);
    manual.ID = 1;
    const TestRef gone{TestKind::Astrand, erik->ID, mine.TestId + 100};
    const QList<TestRef> container = {ymca, his, TestRef::Of(TestKind::Manual, manual), mine, gone, his};
    CComparisonData data(*manager);

    ASSERT_TRUE(data.CollectContainer(cmpAstrand, container));
    EXPECT_EQ(data.Names(), (std::vector<QString>{QStringLiteral("Bo Ek"), QStringLiteral("Erik Berg"),
                                                  QStringLiteral("Bo Ek")}));
    EXPECT_EQ(Rounded(data.VO2Values()), (std::vector<double>{2.3, 4.3, 2.3}));

    ASSERT_TRUE(data.CollectContainer(cmpYMCA, container));
    EXPECT_EQ(data.Count(), 1);
    EXPECT_EQ(data.Names()[0], QStringLiteral("Bo Ek"));
}

// The compare menus' kinds stand for the two kinds with an estimate.
TEST(CompareKinds, ConvertToAndFromTestKinds)
{
    EXPECT_EQ(CompareTestKind(cmpAstrand), TestKind::Astrand);
    EXPECT_EQ(CompareTestKind(cmpYMCA), TestKind::YMCA);
    EXPECT_EQ(CompareTestKind(static_cast<TCompareKind>(2)), std::nullopt);
    for (const TestKind kind : TestKinds::All) {
        const std::optional<TCompareKind> compared = CompareKindOf(kind);
        EXPECT_EQ(compared.has_value(), kind != TestKind::Manual);
        if (compared) {
            EXPECT_EQ(CompareTestKind(*compared), kind);
        }
    }
}

TEST_F(Comparison, RemovalKeepsOrderAndNeverEmptiesTheList)
{
    CComparisonData data(*manager);
    EXPECT_FALSE(data.RemoveEntry(1));
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(ui.Messages()[0].text, QStringLiteral("There is nothing to remove..."));
    EXPECT_EQ(ui.Messages()[0].icon, UserInterface::Icon::Error);

    Astrand(*erik, Day(2010, 1, 1), 80, 600);
    Astrand(*erik, Day(2010, 2, 1), 80, 900);
    Astrand(*erik, Day(2010, 3, 1), 80, 1200);
    ASSERT_TRUE(data.CollectPerson(cmpAstrand, *erik));
    ui.TakeMessages();

    EXPECT_FALSE(data.RemoveEntry(0));
    EXPECT_FALSE(data.RemoveEntry(4));
    EXPECT_EQ(data.Count(), 3);
    EXPECT_TRUE(data.RemoveEntry(2));
    EXPECT_EQ(Rounded(data.VO2Values()), (std::vector<double>{2.3, 4.3}));
    EXPECT_EQ(data.Dates(), (std::vector<double>{Day(2010, 1, 1), Day(2010, 3, 1)}));
    EXPECT_EQ(data.Ages().size(), 2u);
    EXPECT_EQ(data.Sexes().size(), 2u);
    EXPECT_EQ(Rounded(data.VO2PerKgValues()), (std::vector<double>{28.75, 53.75}));
    EXPECT_TRUE(ui.Messages().isEmpty());

    EXPECT_TRUE(data.RemoveEntry(1));
    EXPECT_FALSE(data.RemoveEntry(1));
    EXPECT_EQ(data.Count(), 1);
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("You  can't remove all tests from the list.")});
    EXPECT_EQ(ui.Messages()[0].icon, UserInterface::Icon::Error);
}

TEST_F(Comparison, NamesakesStayApartAndCarryTheirBirthDate)
{
    // Group order: Erik Berg, Bo Ek, Bo Ek (a namesake right after), Al Ny,
    // Bo Ek (apart, born the same day as the first).
    CQelPerson &bo1 = Man("Bo", "Ek");
    CQelPerson &bo2 = Man("Bo", "Ek", Day(1985, 3, 12));
    CQelPerson &al = Man("Al", "Ny");
    CQelPerson &bo3 = Man("Bo", "Ek");
    Astrand(*erik, Day(2010, 1, 1), 80, 900);
    Astrand(bo1, Day(2010, 1, 1), 60, 900);  // 3.2 l/min, 53.3 ml/kg/min
    Astrand(bo1, Day(2010, 2, 1), 100, 1200); // 4.3 l/min, 43.0 ml/kg/min
    Astrand(bo2, Day(2010, 3, 1), 80, 600);   // 2.3
    Astrand(al, Day(2010, 1, 1), 80, 600);    // 2.3, tie: the first stays
    Astrand(al, Day(2010, 2, 1), 70, 600);    // 2.3
    Astrand(bo3, Day(2010, 1, 1), 80, 900);   // 3.2
    CComparisonData data(*manager);

    ASSERT_TRUE(data.CollectGroup(cmpAstrand, *group));
    const QString bo1Name = QStringLiteral("Bo Ek (1.1.1980, ID %1)").arg(bo1.ID);
    const QString bo2Name = QStringLiteral("Bo Ek (12.3.1985)");
    const QString bo3Name = QStringLiteral("Bo Ek (1.1.1980, ID %1)").arg(bo3.ID);
    EXPECT_EQ(data.Names(), (std::vector<QString>{QStringLiteral("Erik Berg"), bo1Name, bo1Name, bo2Name,
                                                  QStringLiteral("Al Ny"), QStringLiteral("Al Ny"), bo3Name}));

    // Every person ranked, with their own best test.
    const GroupReportSummary summary = SummarizeGroupReport(data.ReportRows(), bo2Name);
    EXPECT_EQ(summary.Ranking.size(), 5u);
    EXPECT_EQ(std::round(summary.PersonBest.VO2 * 100) / 100, 2.3);
    EXPECT_EQ(summary.Ranking.front().Name, bo1Name);

    data.KeepPersonsBest();
    EXPECT_EQ(data.Names(), (std::vector<QString>{QStringLiteral("Erik Berg"), bo1Name, bo2Name,
                                                  QStringLiteral("Al Ny"), bo3Name}));
    // by l/min: bo1's 4.3 although its ml/kg/min is the lower one
    EXPECT_EQ(Rounded(data.VO2Values()), (std::vector<double>{3.2, 4.3, 2.3, 2.3, 3.2}));
    EXPECT_EQ(data.Dates()[3], Day(2010, 1, 1));
    EXPECT_EQ(Rounded(data.VO2PerKgValues())[1], 43.0);
    EXPECT_EQ(data.Ages().size(), 5u);

    const std::vector<double> kept = data.VO2Values();
    data.KeepPersonsWorst();
    EXPECT_EQ(data.VO2Values(), kept);

    ASSERT_TRUE(data.CollectGroup(cmpAstrand, *group));
    data.KeepPersonsWorst();
    EXPECT_EQ(Rounded(data.VO2Values()), (std::vector<double>{3.2, 3.2, 2.3, 2.3, 3.2}));
    EXPECT_EQ(data.Dates()[1], Day(2010, 1, 1));
    EXPECT_EQ(data.Dates()[2], Day(2010, 3, 1));
    EXPECT_EQ(data.Dates()[3], Day(2010, 1, 1));
}

TEST_F(Comparison, EntryClassAndLimitsFollowAgeAndSex)
{
    CQelPerson &kid = R::AddPerson(*manager, *group, QStringLiteral("Ek"), QStringLiteral("Lo"),
                                   R::SexAndBirth(QStringLiteral("M"), Day(2000, 1, 1)));
    Astrand(*erik, Day(2010, 7, 1), 80, 1200); // 40 years, 53.75
    Astrand(kid, Day(2011, 6, 1), 40, 600);    // 11 years
    CComparisonData data(*manager);
    ASSERT_TRUE(data.CollectGroup(cmpAstrand, *group));
    ASSERT_EQ(data.Count(), 2);

    ASSERT_TRUE(TTestClassification::LoadTables());
    // men 40-44: 26 31 35 41 46 51
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(data.ClassLimit(0, k), TTestClassification::TableRow(true, 8)[k]);
    EXPECT_EQ(data.ClassLimit(0, 5), 51);
    EXPECT_EQ(data.EntryClass(0), 7);
    EXPECT_EQ(data.EntryClass(1), 0);
    EXPECT_EQ(data.ClassLimit(1, 0), 0);
}

TEST_F(Comparison, EntryAgreesWithTheAnalysisAtAClassLimit)
{
    // 0.58 x 1.5 l/min over 43.5 kg lies just below 20, the lowest limit of
    // men 65-69, once the l/min figure is stored as a double; the unrounded
    // product gives 20 exactly and the next class.
    CQelPerson &senior = R::AddPerson(*manager, *group, QStringLiteral("Ek"), QStringLiteral("Olle"),
                                      R::SexAndBirth(QStringLiteral("M"), Day(1940, 1, 1)));
    const CQelAstrand &test = AddAstrand(senior, Day(2006, 6, 1), 43.5, 141, 300, 145);
    CComparisonData data(*manager);
    ASSERT_TRUE(data.CollectPerson(cmpAstrand, senior));

    EXPECT_LT(data.VO2PerKgValues()[0], 20.0);
    EXPECT_EQ(data.EntryClass(0), 1);
    const AstrandAnalyze analysis(test, *manager);
    EXPECT_EQ(data.VO2Values()[0], analysis.VO2);
    EXPECT_EQ(data.VO2PerKgValues()[0], analysis.VO2PerKg);
}

// The tables and HR factors read once for a whole gathering give every
// entry the figures of its test's own calculation, which reads them anew.
TEST_F(Comparison, GatheredEntriesMatchEachTestsOwnCalculation)
{
    ASSERT_TRUE(GenerateRegister(*manager, 3, 12, 4, 30, 11));
    RawRegister raw(RegisterPath());
    raw.Exec(QStringLiteral("UPDATE Veltra653HrFactor SET Factor = Factor + 0.013 WHERE MaxHR % 3 = 0"));
    raw.Exec(QStringLiteral("INSERT INTO Veltra653HrFactor VALUES (180, 40, 0.71)"));

    struct Entry
    {
        TestRef test;
        double vo2, perKg;
        int entryClass;
        bool operator==(const Entry &) const = default;
    };
    std::vector<Entry> allExpected;
    QList<TestRef> container;
    int leftOut = 0;
    for (CQelGroup &g : manager->Groups()) {
        std::vector<Entry> expected;
        int groupLeftOut = 0;
        for (CQelPerson &person : g.PersonList) {
            for (const CQelAstrand &test : manager->Tests<TestKind::Astrand>(&person)) {
                container.append(TestRef::Of(TestKind::Astrand, test));
                const int age = CComparisonData::AgeAtDate(person.DateOfBirth, test.Created);
                AstrandCalc calc(*manager);
                calc.SetPerson(age, person.Sex, test.MaxHeartRate);
                calc.SetTest(test.Workload, test.AcceptedHr);
                const double vo2 = double(calc.Calculate());
                if (!AstrandCalc::InTable(test.AcceptedHr) || test.PersonWeight == 0) {
                    ++groupLeftOut;
                    continue;
                }
                const double perKg = double(static_cast<long double>(vo2) * 1000 / test.PersonWeight);
                TTestClassification classification;
                classification.SetPerson(age, person.Sex);
                expected.push_back({TestRef::Of(TestKind::Astrand, test), vo2, perKg, classification.Classify(perKg)});
            }
        }
        CComparisonData data(*manager);
        data.CollectGroup(cmpAstrand, g);
        std::vector<Entry> gathered;
        for (int i = 0; i < data.Count(); ++i)
            gathered.push_back({data.Tests()[i], data.VO2Values()[i], data.VO2PerKgValues()[i], data.EntryClass(i)});
        EXPECT_EQ(gathered, expected) << g.Name.toStdString();
        EXPECT_EQ(data.LeftOutCount(), groupLeftOut);
        allExpected.insert(allExpected.end(), expected.begin(), expected.end());
        leftOut += groupLeftOut;
    }
    ASSERT_GT(allExpected.size(), 10u);

    // A test that is gone is passed over.
    container.insert(3, TestRef{TestKind::Astrand, container.front().PersonId, 999999});
    CComparisonData data(*manager);
    data.CollectContainer(cmpAstrand, container);
    std::vector<Entry> gathered;
    for (int i = 0; i < data.Count(); ++i)
        gathered.push_back({data.Tests()[i], data.VO2Values()[i], data.VO2PerKgValues()[i], data.EntryClass(i)});
    EXPECT_EQ(gathered, allExpected);
    EXPECT_EQ(data.LeftOutCount(), leftOut);
}

// A group's tests read for the comparison alone, or taken from the data
// manager's lists where it holds them, give the entries of the lists.
TEST_F(Comparison, GroupGatheredFromTheRegisterMatchesTheDataManagersLists)
{
    ASSERT_TRUE(GenerateRegister(*manager, 2, 14, 5, 30, 5));
    struct Gathered
    {
        std::vector<QString> names;
        std::vector<double> dates, vo2, perKg;
        std::vector<TestRef> tests;
        std::vector<int> classes;
        int leftOut;
        bool operator==(const Gathered &) const = default;
    };
    auto gather = [this](TCompareKind kind, int groupIndex) {
        CComparisonData data(*manager);
        data.CollectGroup(kind, *std::next(manager->Groups().begin(), groupIndex));
        Gathered g{data.Names(), data.Dates(), data.VO2Values(), data.VO2PerKgValues(), data.Tests(), {},
                   data.LeftOutCount()};
        for (int i = 0; i < data.Count(); ++i)
            g.classes.push_back(data.EntryClass(i));
        return g;
    };
    // Reading every list first, none or every other one.
    enum class Lists { All, None, Half };
    std::size_t compared = 0;
    for (const TCompareKind kind : {cmpAstrand, cmpYMCA}) {
        const TestKind testKind = *CompareTestKind(kind);
        for (int g = 0; g < int(manager->Groups().size()); ++g) {
            std::optional<Gathered> expected;
            for (const Lists lists : {Lists::All, Lists::None, Lists::Half}) {
                manager->Load();
                CQelGroup &group = *std::next(manager->Groups().begin(), g);
                int index = 0;
                for (CQelPerson &person : group.PersonList) {
                    if (lists == Lists::All || (lists == Lists::Half && index++ % 2 == 0))
                        manager->TestsOf(testKind, &person);
                }
                const Gathered gathered = gather(kind, g);
                if (!expected) {
                    expected = gathered;
                    compared += gathered.tests.size();
                    continue;
                }
                EXPECT_EQ(gathered, *expected) << int(kind) << " group " << g << " lists " << int(lists);
            }
        }
    }
    EXPECT_GT(compared, 20u);
}

// The tests read for the comparison alone come in the order of the data
// manager's lists: a person's by name as SQLite orders names (none first,
// then texts by their bytes, then blobs), equal names in the order stored.
TEST_F(Comparison, GroupReadAloneOrdersAPersonsTestsByNameAsTheListsDo)
{
    CQelPerson &anna = Man("Anna", "Aho");
    const QString names[] = {QStringLiteral("b"), QStringLiteral("a"), QString(), QStringLiteral("ab"),
                             QStringLiteral("b"), QStringLiteral("\u00c4"), QStringLiteral("a"),
                             QStringLiteral("z"), QStringLiteral("A")};
    std::vector<int64_t> stored;
    for (int i = 0; i < int(std::size(names)); ++i) {
        const CQelAstrand &test = TestRegister::AddAstrand(
            *manager, anna, {.created = Day(2020, 1, 1 + i), .weight = 70, .maxHr = MaxHr, .workload = 900,
                             .acceptedHr = 150, .name = names[i]});
        stored.push_back(TestRef::Of(TestKind::Astrand, test).TestId);
    }
    // Names another program may leave: none, and bytes stored as a blob.
    RawRegister(RegisterPath())
        .Exec(QStringLiteral("UPDATE Veltra653AstrandTests SET Name = NULL WHERE Name = 'z';"
                             "UPDATE Veltra653AstrandTests SET Name = X'41' WHERE Name = 'A';"));
    const auto gather = [this](bool lists) {
        manager->Load();
        CQelGroup &runners = manager->Groups().front();
        if (lists)
            for (CQelPerson &person : runners.PersonList)
                manager->TestsOf(TestKind::Astrand, &person);
        CComparisonData data(*manager);
        data.CollectGroup(cmpAstrand, runners);
        std::vector<int64_t> ids;
        for (const TestRef &test : data.Tests())
            ids.push_back(test.TestId);
        return ids;
    };
    const std::vector<int64_t> fromLists = gather(true);
    const std::vector<int64_t> expected = {stored[7], stored[2], stored[1], stored[6], stored[3],
                                           stored[0], stored[4], stored[5], stored[8]};
    EXPECT_EQ(fromLists, expected);
    EXPECT_EQ(gather(false), fromLists);
}
