// The compare menus, what their items open, and entries whose test went.
#include "support/registertest.h"

#include "base/qeldate.h"

#include "analysis/classification.h"
#include "browser/comparemenu.h"
#include "comparison/comparisondata.h"
#include "comparison/reports/comparisonchart.h"

namespace {

namespace R = TestRegister;

double Day(int year, int month, int day)
{
    return QelDate::Encode(year, month, day, 12, 0, 0);
}

const CompareMenuItem Separator{QString(), std::nullopt, true};

struct Line
{
    QString caption;
    std::optional<int> tag;
};

std::vector<Line> Lines(const std::vector<CompareMenuItem> &items)
{
    std::vector<Line> lines;
    for (const CompareMenuItem &item : items)
        lines.push_back({item.Separator ? QStringLiteral("-") : item.Caption, item.Tag});
    return lines;
}

void ExpectMenu(const std::vector<CompareMenuItem> &items, const std::vector<Line> &expected)
{
    const std::vector<Line> lines = Lines(items);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].caption, expected[i].caption) << i;
        EXPECT_EQ(lines[i].tag, expected[i].tag) << i;
    }
}

class CompareSources : public ResultsRegisterTest
{
protected:
    void SetUp() override
    {
        ResultsRegisterTest::SetUp();
        anna = &R::AddPerson(*manager, *group, QStringLiteral("Berg"), QStringLiteral("Anna"),
                             R::SexAndBirth(QStringLiteral("F"), Day(1980, 3, 1)));
        bo = &R::AddPerson(*manager, *group, QStringLiteral("Ek"), QStringLiteral("Bo"),
                           R::SexAndBirth(QStringLiteral("M"), Day(1975, 5, 5)));
    }

    CQelAstrand &Astrand(CQelPerson &p, double created) { return AddAstrand(p, created, 70, 190, 600, 140); }
    CQelManual &Manual(CQelPerson &p, double created)
    {
        CQelManual test(&p);
        test.Created = created;
        EXPECT_TRUE(manager->AddTest(test, SampleOrder::Stored));
        return manager->Tests<TestKind::Manual>(&p).back();
    }

    CQelPerson *anna = nullptr;
    CQelPerson *bo = nullptr;
};

} // namespace

TEST_F(CompareSources, MenusOfferTheComparableKindsWithTheirCounts)
{
    Astrand(*anna, Day(2020, 1, 1));
    Astrand(*anna, Day(2020, 2, 1));
    const CQelYMCA &ymca = AddYMCA(*anna, Day(2020, 3, 1), 70, 190, {false, 620, 0, 120, 140, 0});
    Manual(*bo, Day(2020, 4, 1));

    ExpectMenu(CompareMenu::ForPerson(*manager, *anna),
               {{QStringLiteral("Select to compare from 'Berg Anna' person's tests:"), std::nullopt},
                {QStringLiteral("-"), std::nullopt},
                {QStringLiteral("Astrand Tests - 2"), 4},
                {QStringLiteral("YMCA Tests - 1"), 6}});
    ExpectMenu(CompareMenu::ForGroup(*manager, *group),
               {{QStringLiteral("Select to compare from 'Runners' group's tests:"), std::nullopt},
                {QStringLiteral("-"), std::nullopt},
                {QStringLiteral("Astrand Tests - 2"), 0},
                {QStringLiteral("YMCA Tests - 1"), 2}});
    // Manual tests are never offered; a person with only those has nothing.
    ExpectMenu(CompareMenu::ForPerson(*manager, *bo), {{QStringLiteral("Person 'Ek Bo' has no tests"), std::nullopt}});

    const TestRef y = TestRef::Of(TestKind::YMCA, ymca);
    const TestRef m = TestRef::Of(TestKind::Manual, manager->Tests<TestKind::Manual>(bo).front());
    const TestRef gone{TestKind::Astrand, anna->ID, 99};
    ExpectMenu(CompareMenu::ForContainer(*manager, {y, m, y, gone}),
               {{QStringLiteral("Select to compare from the test container:"), std::nullopt},
                {QStringLiteral("-"), std::nullopt},
                {QStringLiteral("YMCA Tests - 2"), 10}});
    ExpectMenu(CompareMenu::ForContainer(*manager, {m}),
               {{QStringLiteral("There are no tests in the container that can be compared"), std::nullopt}});
}

TEST_F(CompareSources, GroupWithOnlyManualTestsHasNothingToCompare)
{
    Manual(*anna, Day(2020, 1, 1));
    ExpectMenu(CompareMenu::ForGroup(*manager, *group), {{QStringLiteral("Group 'Runners' has no tests"), std::nullopt}});
}

TEST(CompareMenuTags, TagsChooseTheSourceAndKind)
{
    const std::tuple<int, std::optional<CompareSource>, int> cases[] = {
        {0, CompareSource::Group, cmpAstrand},      {2, CompareSource::Group, cmpYMCA},
        {4, CompareSource::Person, cmpAstrand},     {6, CompareSource::Person, cmpYMCA},
        {8, CompareSource::Container, cmpAstrand},  {10, CompareSource::Container, cmpYMCA},
        {5, CompareSource::Person, 2},              {-1, std::nullopt, 0},
        {12, std::nullopt, 0},
    };
    for (const auto &[tag, source, kind] : cases) {
        const auto target = CompareMenu::TargetOfTag(tag);
        ASSERT_EQ(target.has_value(), source.has_value()) << tag;
        if (target) {
            EXPECT_EQ(target->Source, *source) << tag;
            EXPECT_EQ(int(target->Kind), kind) << tag;
        }
    }
}

// Another program removes a test, and a later test takes its id: both
// entries of the removed test go, the new test is not taken for it.
TEST_F(CompareSources, EntriesOfRemovedTestsDropOut)
{
    Astrand(*anna, Day(2020, 1, 1));
    Astrand(*bo, Day(2020, 3, 1));
    CQelAstrand &second = Astrand(*anna, Day(2020, 2, 1));
    const TestRef removed = TestRef::Of(TestKind::Astrand, second);
    CComparisonData data(*manager);
    ASSERT_TRUE(data.CollectContainer(cmpAstrand, {TestRef::Of(TestKind::Astrand, manager->Tests<TestKind::Astrand>(anna)[0]),
                                                   removed, TestRef::Of(TestKind::Astrand, manager->Tests<TestKind::Astrand>(bo)[0]),
                                                   removed}));
    ASSERT_EQ(data.Count(), 4);
    EXPECT_EQ(data.DropGone(), 0);

    ASSERT_TRUE(manager->RemoveTest(second));
    CQelAstrand &later = Astrand(*anna, Day(2021, 1, 1));
    ASSERT_EQ(later.ID, removed.TestId); // the id came back
    EXPECT_EQ(data.DropGone(), 2);
    EXPECT_EQ(data.Dates(), (std::vector<double>{Day(2020, 1, 1), Day(2020, 3, 1)}));
    EXPECT_EQ(data.Names(), (std::vector<QString>{QStringLiteral("Anna Berg"), QStringLiteral("Bo Ek")}));
    EXPECT_EQ(data.Statistics().Count, 2);
    EXPECT_EQ(data.Tests().size(), 2u);
}

TEST_F(CompareSources, LegendCarriesTheFirstEntrysClassLimits)
{
    Astrand(*anna, Day(2020, 1, 1)); // 39 years, woman
    CComparisonData data(*manager);
    ASSERT_TRUE(data.CollectPerson(cmpAstrand, *anna));
    const auto &row = TTestClassification::TableRow(false, 7); // women 35-39: 24 27 31 35 40 44
    ASSERT_EQ(row[0], 24);
    const std::vector<QString> texts = data.LegendTexts(true);
    ASSERT_EQ(texts.size(), std::size_t(LegendEntries));
    EXPECT_EQ(texts[leVeryPoor], QStringLiteral("very poor ( - %1)").arg(row[0]));
    EXPECT_EQ(texts[lePoor], QStringLiteral("poor (%1 - %2)").arg(row[0]).arg(row[1]));
    EXPECT_EQ(texts[leExcellent], QStringLiteral("excellent (%1 - )").arg(row[5]));
    EXPECT_EQ(texts[leCantClassify], QStringLiteral("can't classify"));
    EXPECT_EQ(data.LegendTexts(false)[lePoor], QStringLiteral("poor"));

    // An age outside the classification keeps the plain names.
    CQelPerson &kid = R::AddPerson(*manager, *group, QStringLiteral("Ny"), QStringLiteral("Lo"),
                                   R::SexAndBirth(QStringLiteral("M"), Day(2012, 1, 1)));
    Astrand(kid, Day(2020, 1, 1));
    ASSERT_TRUE(data.CollectPerson(cmpAstrand, kid));
    EXPECT_EQ(data.LegendTexts(true)[lePoor], QStringLiteral("poor"));
    EXPECT_EQ(data.EntryClass(0), 0);
}

TEST(ComparisonChartView, AStretchOfTestsAtATimeKeepsTheSelectedInView)
{
    using ComparisonChart::FirstInView;
    using ComparisonChart::PageSize;
    const std::tuple<int, int, int, int> cases[] = {
        // entry, count, first before, first after
        {0, 10, 0, 0},    {9, 10, 5, 0},     {0, 3000, 0, 0},       {99, 3000, 0, 0},
        {100, 3000, 0, 50}, {2999, 3000, 0, 2900}, {120, 3000, 60, 60}, {10, 3000, 2000, 0},
    };
    for (const auto &[entry, count, before, after] : cases)
        EXPECT_EQ(FirstInView(entry, count, before), after) << entry << " of " << count << " from " << before;
    EXPECT_EQ(PageSize, 100);
}
