#include "browser/browsercontents.h"

#include "analysis/astrandanalyze.h"
#include "analysis/ymcaanalyze.h"

#include "base/qeldate.h"
#include "januarytests.h"
#include "support/testregister.h"
#include "support/testenv.h"

#include <QDate>
#include <QStringList>

#include <tuple>

namespace {

namespace R = TestRegister;

class BrowserContentsTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        manager = R::Create(TempPath(QStringLiteral("qel.s3db")));
        contents = std::make_unique<CBrowserContents>(*manager);
    }

    QStringList TopTexts(int column = 0) const
    {
        QStringList texts;
        for (const TBrowserRow &row : contents->Rows())
            texts << contents->CellText(row.Data, column);
        return texts;
    }

    QStringList ChildTexts(int header, int column) const
    {
        QStringList texts;
        for (const TBrowserRow &row : contents->Rows().at(header).Children)
            texts << contents->CellText(row.Data, column);
        return texts;
    }

    std::unique_ptr<CQelBDataManager> manager;
    std::unique_ptr<CBrowserContents> contents;
};

TEST_F(BrowserContentsTest, EmptyRegisterShowsNoRowsAndZeroCounts)
{
    contents->ShowDatabase();
    EXPECT_TRUE(contents->Rows().empty());
    const auto &c = contents->LevelCounts();
    EXPECT_EQ(c.Groups + c.Persons + c.Tests.Total(), 0);
    EXPECT_EQ(contents->Title(), QStringLiteral("Database"));
    EXPECT_FALSE(CBrowserContents::LevelCommands(blDatabase, 0).Compare);
}

// The commands follow the tree's level and the list's selected row; Analyze
// and Remove Test want a test row, not its header.
TEST_F(BrowserContentsTest, SelectedRowsEnableTheirCommands)
{
    using B = CBrowserContents;
    CQelGroup &runners = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelPerson &anna = R::AddPerson(*manager, runners, QStringLiteral("Berg"), QStringLiteral("Anna"));
    R::AddAstrand(*manager, anna, January(1));

    contents->ShowPerson(anna, 0);
    const TBrowserNodeData header = contents->Rows().at(0).Data;
    const TBrowserNodeData test = contents->Rows().at(0).Children.at(0).Data;
    for (const TBrowserNodeData *row : {static_cast<const TBrowserNodeData *>(nullptr), &header}) {
        const B::EnabledCommands on = B::SelectionCommands(blPerson, row, 1);
        EXPECT_FALSE(on.Analyze || on.RemoveTest || on.AddTestToContainer);
        EXPECT_TRUE(on.EditPerson && on.RemovePerson && on.AddAllTests);
    }
    const B::EnabledCommands person = B::SelectionCommands(blPerson, &test, 1);
    EXPECT_TRUE(person.Analyze && person.RemoveTest && person.AddTestToContainer && person.Remove);
    EXPECT_FALSE(person.RemoveFromContainer);
    const B::EnabledCommands container = B::SelectionCommands(blContainer, &test, 1);
    EXPECT_TRUE(container.Analyze && container.RemoveTest && container.RemoveFromContainer);
    // Del at the container level removes nothing from the register.
    EXPECT_FALSE(container.Remove || container.Add || container.AddTestToContainer);

    contents->ShowDatabase();
    const TBrowserNodeData group = contents->Rows().at(0).Data;
    EXPECT_FALSE(B::LevelCommands(blDatabase, 1).RemoveGroup || B::LevelCommands(blDatabase, 1).Remove);
    const B::EnabledCommands database = B::SelectionCommands(blDatabase, &group, 1);
    EXPECT_TRUE(database.RemoveGroup && database.AddGroupTests && database.Remove && database.Edit);
    EXPECT_FALSE(database.EditGroup || database.AddPerson || database.Compare);
}

// Moving wants a person, from the tree or a person row, and another group.
TEST_F(BrowserContentsTest, MovePersonWantsAPersonAndAnotherGroup)
{
    using B = CBrowserContents;
    CQelGroup &runners = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelPerson &anna = R::AddPerson(*manager, runners, QStringLiteral("Berg"), QStringLiteral("Anna"));
    R::AddAstrand(*manager, anna, January(1));
    contents->ShowGroup(runners);
    const TBrowserNodeData personRow = contents->Rows().at(0).Data;
    contents->ShowPerson(anna, 0);
    const TBrowserNodeData testRow = contents->Rows().at(0).Children.at(0).Data;
    contents->ShowDatabase();
    const TBrowserNodeData groupRow = contents->Rows().at(0).Data;

    const struct
    {
        TBrowserLevel level;
        const TBrowserNodeData *row;
        int groups;
        bool enabled;
    } cases[] = {
        {blPerson, nullptr, 2, true},     {blPerson, &testRow, 2, true},  {blGroup, &personRow, 2, true},
        {blPerson, nullptr, 1, false},    {blGroup, &personRow, 1, false}, {blGroup, nullptr, 2, false},
        {blDatabase, &groupRow, 2, false}, {blContainer, &testRow, 2, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(B::SelectionCommands(c.level, c.row, c.groups).MovePerson, c.enabled)
            << "level " << c.level << ", groups " << c.groups << ", row " << (c.row ? int(c.row->Kind) : -1);
}

TEST_F(BrowserContentsTest, DatabaseAndGroupLevelsCountTheirOwnRecords)
{
    CQelGroup &runners = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelGroup &rowers = R::AddGroup(*manager, QStringLiteral("Rowers"));
    CQelPerson &anna = R::AddPerson(*manager, runners, QStringLiteral("Berg"), QStringLiteral("Anna"));
    R::AddPerson(*manager, runners, QStringLiteral("Aho"), QStringLiteral("Mika"));
    CQelPerson &eva = R::AddPerson(*manager, rowers, QStringLiteral("Lind"), QStringLiteral("Eva"));
    R::AddAstrand(*manager, anna, January(1));
    R::AddAstrand(*manager, anna, January(2));
    R::AddYMCA(*manager, anna, January(3));
    R::AddManual(*manager, eva, January(4));

    contents->ShowDatabase();
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Rowers"), QStringLiteral("Runners")}));
    EXPECT_EQ(TopTexts(1).first(), QStringLiteral("Database"));
    EXPECT_EQ(TopTexts(2).first(), QStringLiteral("Group"));
    auto c = contents->LevelCounts();
    EXPECT_EQ(c.Groups, 2);
    EXPECT_EQ(c.Persons, 3);
    EXPECT_EQ(c.Tests.Of(TestKind::Astrand), 2);
    EXPECT_EQ(c.Tests.Of(TestKind::YMCA), 1);
    EXPECT_EQ(c.Tests.Of(TestKind::Manual), 1);
    EXPECT_EQ(c.Tests.Total(), 4);

    contents->ShowGroup(runners);
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Aho Mika"), QStringLiteral("Berg Anna")}));
    EXPECT_EQ(TopTexts(1), (QStringList{QStringLiteral("Runners"), QStringLiteral("Runners")}));
    EXPECT_EQ(TopTexts(2).first(), QStringLiteral("Person"));
    c = contents->LevelCounts();
    EXPECT_EQ(c.Persons, 2);
    EXPECT_EQ(c.Tests.Of(TestKind::Astrand), 2);
    EXPECT_EQ(c.Tests.Of(TestKind::YMCA), 1);
    EXPECT_EQ(c.Tests.Of(TestKind::Manual), 0);
    EXPECT_EQ(contents->Title(), QStringLiteral("Runners"));
}

TEST_F(BrowserContentsTest, PersonWithoutTestsHasNoHeadersAndZeroFilterCounts)
{
    CQelGroup &group = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelPerson &person = R::AddPerson(*manager, group, QStringLiteral("Berg"));
    contents->ShowPerson(person, 0);
    EXPECT_TRUE(contents->Rows().empty());
    EXPECT_EQ(contents->FilterItems(),
              (QStringList{QStringLiteral("All Tests - 0"), QStringLiteral("Astrand Tests - 0"),
                           QStringLiteral("YMCA Tests - 0"), QStringLiteral("Manual Tests - 0")}));
    EXPECT_EQ(contents->ColumnCaptions(),
              (QStringList{QStringLiteral("Created"), QStringLiteral("Owner"), QStringLiteral("Protocol Name"),
                           QStringLiteral("Supervisor"), QStringLiteral("VO2 max [ml/kg/min]"),
                           QStringLiteral("Class")}));
}

// Each person's age, sex, number of tests and last test at group level, and
// each test's VO2 max and class at person level; both sort by value.
TEST_F(BrowserContentsTest, AddedColumnsShowAndSortByValue)
{
    CQelGroup &group = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelPerson &anna = R::AddPerson(*manager, group, QStringLiteral("Berg"), QStringLiteral("Anna"));
    CQelPerson &mika = R::AddPerson(*manager, group, QStringLiteral("Aho"), QStringLiteral("Mika"));
    CQelPerson &erik = R::AddPerson(*manager, group, QStringLiteral("Ek"), QStringLiteral("Erik"));
    for (auto [person, sex, born] : {std::tuple{&anna, "F", QDate(1980, 1, 10)}, std::tuple{&mika, "M", QDate()},
                                     std::tuple{&erik, "M", QDate(1970, 6, 15)}}) {
        person->Sex = QString::fromLatin1(sex);
        person->DateOfBirth = born.isValid() ? QelDate::FromDate(born) : 0;
        ASSERT_TRUE(manager->UpdatePerson(*person));
    }
    R::AddYMCA(*manager, anna, January(3));
    R::AddManual(*manager, anna, January(9));
    R::AddAstrand(*manager, erik,
                  R::AstrandFigures{.created = QelDate::Encode(2010, 6, 16, 12), .weight = 80, .maxHr = 195,
                                    .workload = 1200, .acceptedHr = 150});
    R::AddManual(*manager, erik, January(2));

    contents->ShowGroup(group);
    EXPECT_EQ(contents->ColumnCount(), 8);
    EXPECT_EQ(contents->ColumnCaptions().mid(4), (QStringList{QStringLiteral("Age"), QStringLiteral("Sex"),
                                                             QStringLiteral("Tests"), QStringLiteral("Last Test")}));
    const QDate today = QDate::currentDate();
    const auto age = [&today](const QDate &born) {
        return QString::number(today.year() - born.year() - (today < QDate(today.year(), born.month(), born.day())));
    };
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Aho Mika"), QStringLiteral("Berg Anna"), QStringLiteral("Ek Erik")}));
    EXPECT_EQ(TopTexts(4), (QStringList{QString(), age(QDate(1980, 1, 10)), age(QDate(1970, 6, 15))}));
    EXPECT_EQ(TopTexts(5), (QStringList{QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Male")}));
    EXPECT_EQ(TopTexts(6), (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(TopTexts(7), (QStringList{QString(), QStringLiteral("09.01.2024"), QStringLiteral("02.01.2024")}));
    EXPECT_EQ(contents->LevelCounts().Tests.Total(), 4);
    contents->HeaderClick(4);
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Aho Mika"), QStringLiteral("Berg Anna"), QStringLiteral("Ek Erik")}));
    contents->HeaderClick(7);
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Aho Mika"), QStringLiteral("Ek Erik"), QStringLiteral("Berg Anna")}));
    contents->HeaderClick(7);
    EXPECT_EQ(TopTexts().first(), QStringLiteral("Berg Anna"));

    contents->ShowPerson(erik, 0);
    // Headers: Astrand, then manual.
    EXPECT_EQ(ChildTexts(0, 4), QStringList{QStringLiteral("53.8")});
    EXPECT_EQ(ChildTexts(0, 5), QStringList{QStringLiteral("excellent")});
    EXPECT_EQ(ChildTexts(1, 4), QStringList{QString()});
}

// A test without an estimate says why in the VO2 column, has no class and
// sorts as the lowest figure, as a manual test does.
TEST_F(BrowserContentsTest, TestWithoutAnEstimateShowsWhyAndNoClass)
{
    CQelGroup &group = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelPerson &erik = R::AddPerson(*manager, group, QStringLiteral("Ek"), QStringLiteral("Erik"), [](CQelPerson &p) {
        p.Sex = QStringLiteral("M");
        p.DateOfBirth = QelDate::FromDate(QDate(1970, 6, 15));
    });
    const auto astrand = [&](int day, double weight, int rate) {
        R::AddAstrand(*manager, erik,
                      R::AstrandFigures{.created = QelDate::Encode(2010, 6, day, 12), .weight = weight, .maxHr = 195,
                                        .workload = 1200, .acceptedHr = rate});
    };
    astrand(16, 80, 175); // beyond the table
    astrand(17, 80, 150); // 53.75
    astrand(18, 0, 150);  // no weight
    // 30 years: 900 kpm/min at 125 bpm and 1200 at 140 reach 190 bpm at 2200.
    R::AddYMCA(*manager, erik,
               R::YmcaFigures{.created = QelDate::Encode(2000, 7, 1), .weight = 80, .maxHr = 190, .passed3 = true,
                .workload2 = 900, .workload3 = 1200, .rate1 = 110, .rate2 = 125, .rate3 = 140});

    contents->ShowPerson(erik, 0);
    const QString outOfTable = QStringLiteral("out of table");
    contents->HeaderClick(4); // highest first
    EXPECT_EQ(ChildTexts(0, 4), (QStringList{QStringLiteral("53.8"), QStringLiteral("weight missing"), outOfTable}));
    EXPECT_EQ(ChildTexts(0, 5), (QStringList{QStringLiteral("excellent"), QString(), QString()}));
    EXPECT_EQ(ChildTexts(1, 4), QStringList{outOfTable});
    EXPECT_EQ(ChildTexts(1, 5), QStringList{QString()});
}

// The person level lists the tests and their VO2 max and class from the
// stored columns: no recording is read, and the figures are the analyses'.
TEST_F(BrowserContentsTest, PersonLevelReadsNoRecording)
{
    CQelGroup &group = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelPerson &erik = R::AddPerson(*manager, group, QStringLiteral("Ek"), QStringLiteral("Erik"), [](CQelPerson &p) {
        p.Sex = QStringLiteral("M");
        p.DateOfBirth = QelDate::FromDate(QDate(1970, 6, 15));
    });
    const std::vector<TestParams::TestData> samples{{2, 120, 150, 0, 60}, {1, 110, 150, 0, 60}, {0, 100, 150, 0, 60}};
    const auto recorded = [&samples](CQelBaseTest &t) {
        t.Created = QelDate::Encode(2010, 6, 16, 12);
        t.PersonWeight = 80;
        t.MaxHeartRate = 195;
        t.Misc = 1;
        t.BorgOn = true;
        t.Data = samples;
        t.WorkloadInfo = {600, 600, 600};
        t.BorgScale = {11, 13};
    };
    R::AddAstrand(*manager, erik, [&recorded](CQelAstrand &t) {
        recorded(t);
        t.Workload = 1200;
        t.AcceptedHr = 150;
    });
    R::AddYMCA(*manager, erik, [&recorded](CQelYMCA &t) {
        recorded(t);
        t.Passed3 = true;
        t.Workload2 = 450;
        t.Workload3 = 600;
        t.Rate1 = 100;
        t.Rate2 = 120;
        t.Rate3 = 135;
    });
    R::AddManual(*manager, erik, recorded);
    // The reload frees the records: erik is read for the last time here.
    const int64_t erikId = erik.ID;
    manager->Reload();
    CQelPerson &listed = *manager->FindPersonById(erikId);

    contents->ShowPerson(listed, 0);
    // Headers: Astrand, YMCA, manual.
    QStringList shown;
    for (int header : {0, 1, 2})
        shown << ChildTexts(header, 4) << ChildTexts(header, 5);
    contents->HeaderClick(4);
    contents->HeaderClick(5);
    const auto unread = [](const auto &series) { return series.empty() || !series.IsRead(); };
    int tests = 0;
    for (TestKind kind : TestKinds::All) {
        for (const CQelBaseTest *t : manager->TestsOf(kind, &listed)) {
            EXPECT_TRUE(unread(t->Data) && unread(t->WorkloadInfo) && unread(t->BorgScale));
            EXPECT_EQ(t->Data.size(), samples.size());
            ++tests;
        }
    }
    EXPECT_EQ(tests, 3);

    CQelAstrand &astrand = manager->Tests<TestKind::Astrand>(&listed).front();
    CQelYMCA &ymca = manager->Tests<TestKind::YMCA>(&listed).front();
    const AstrandAnalyze a(astrand, *manager);
    const YmcaAnalyze y(ymca, *manager);
    const auto perKg = [](const BaseAnalyze &analysis) { return QString::number(analysis.VO2PerKg, 'f', 1); };
    EXPECT_EQ(shown, (QStringList{perKg(a), a.ClassText, perKg(y), y.ClassText, QString(), QString()}));
    EXPECT_EQ(a.Data, samples);
    EXPECT_EQ(ymca.BorgScale.Values(), (std::vector<int32_t>{11, 13}));
    EXPECT_EQ(manager->Tests<TestKind::Manual>(&listed).front().WorkloadInfo.Values(), (std::vector<int32_t>{600, 600, 600}));
}

TEST_F(BrowserContentsTest, FilterHidesTestRowsButKeepsEveryHeader)
{
    CQelGroup &group = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelPerson &person = R::AddPerson(*manager, group, QStringLiteral("Berg"), QStringLiteral("Anna"));
    R::AddAstrand(*manager, person, January(1, QStringLiteral("Kim")));
    R::AddAstrand(*manager, person, January(2));
    R::AddYMCA(*manager, person, January(3));

    contents->ShowPerson(person, 2);
    ASSERT_EQ(contents->Rows().size(), 2u);
    EXPECT_EQ(contents->Rows()[0].Data.Kind, nkAstrandHeader);
    EXPECT_EQ(contents->Rows()[0].Data.Text, QStringLiteral("Astrand Tests - 2"));
    EXPECT_TRUE(contents->Rows()[0].Children.empty());
    EXPECT_EQ(contents->Rows()[1].Data.Text, QStringLiteral("YMCA Tests - 1"));
    ASSERT_EQ(contents->Rows()[1].Children.size(), 1u);
    EXPECT_EQ(contents->FilterItems().first(), QStringLiteral("All Tests - 3"));

    contents->ShowPerson(person, 0);
    const TBrowserNodeData &test = contents->Rows()[0].Children.back().Data;
    EXPECT_EQ(contents->CellText(test, 0), QStringLiteral("01.01.2024  12:00:00"));
    EXPECT_EQ(contents->CellText(test, 1), QStringLiteral("Berg Anna"));
    EXPECT_EQ(contents->CellText(test, 2), QStringLiteral("Astrand"));
    EXPECT_EQ(contents->CellText(test, 3), QStringLiteral("Kim"));
    EXPECT_EQ(CBrowserContents::ImageIndex(nkYMCAHeader), CBrowserContents::ImageIndex(nkYMCATest));
}

TEST_F(BrowserContentsTest, PersonLevelDateSortingAndItsDirectionQuirk)
{
    CQelGroup &group = R::AddGroup(*manager, QStringLiteral("Runners"));
    CQelPerson &person = R::AddPerson(*manager, group, QStringLiteral("Berg"));
    R::AddAstrand(*manager, person, January(5, QStringLiteral("bo")));
    R::AddAstrand(*manager, person, January(9, QStringLiteral("Al")));
    R::AddAstrand(*manager, person, January(7, QStringLiteral("Cy")));
    const QStringList newestFirst{QStringLiteral("09.01.2024  12:00:00"), QStringLiteral("07.01.2024  12:00:00"),
                                  QStringLiteral("05.01.2024  12:00:00")};
    QStringList oldestFirst = newestFirst;
    std::reverse(oldestFirst.begin(), oldestFirst.end());

    contents->ShowPerson(person, 0);
    EXPECT_EQ(ChildTexts(0, 0), newestFirst);
    contents->HeaderClick(0);
    EXPECT_EQ(ChildTexts(0, 0), oldestFirst);
    contents->HeaderClick(0);
    EXPECT_EQ(ChildTexts(0, 0), newestFirst);

    // Another column keeps the direction at this level (here descending).
    contents->HeaderClick(3);
    EXPECT_EQ(ChildTexts(0, 3), (QStringList{QStringLiteral("Cy"), QStringLiteral("bo"), QStringLiteral("Al")}));
    contents->HeaderClick(3);
    EXPECT_EQ(ChildTexts(0, 3), (QStringList{QStringLiteral("Al"), QStringLiteral("bo"), QStringLiteral("Cy")}));

    // Coming back from another column, the person shows oldest first.
    contents->ShowPerson(person, 0);
    EXPECT_EQ(ChildTexts(0, 0), oldestFirst);
    contents->ShowPerson(person, 0);
    EXPECT_EQ(ChildTexts(0, 0), newestFirst);
}

TEST_F(BrowserContentsTest, DatabaseLevelSortsByNameCaseBlindAndByCreated)
{
    CQelGroup &b = R::AddGroup(*manager, QStringLiteral("beta"));
    CQelGroup &a = R::AddGroup(*manager, QStringLiteral("Alpha"));
    CQelGroup &c = R::AddGroup(*manager, QStringLiteral("Gamma"));
    b.Created = 3;
    a.Created = 1;
    c.Created = 2;
    contents->ShowDatabase();
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")}));
    contents->HeaderClick(0);
    contents->HeaderClick(0);

    // Column 0 is already the sort column: the first click turns it.
    contents->HeaderClick(0);
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Gamma"), QStringLiteral("beta"), QStringLiteral("Alpha")}));
    contents->HeaderClick(0);
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")}));
    contents->HeaderClick(0);
    // Another column starts ascending at this level.
    contents->HeaderClick(3);
    EXPECT_FALSE(contents->SortDescending());
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Gamma"), QStringLiteral("beta")}));
    // Columns without a key of their own fall back to the names.
    contents->HeaderClick(2);
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma")}));
}

// The groups of a register written in another program's byte order show in
// the order of names.
TEST_F(BrowserContentsTest, DatabaseLevelShowsTheGroupsInTheOrderOfNames)
{
    for (const char *name : {"Alpha", "Kuntokeskus Åbo", "alpha", "beta", "Cycling Team 101", "Cycling Team 16"})
        R::AddGroup(*manager, QString::fromUtf8(name));
    contents->ShowDatabase();
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("beta"),
                                       QStringLiteral("Cycling Team 16"), QStringLiteral("Cycling Team 101"),
                                       QStringLiteral("Kuntokeskus Åbo")}));
}

TEST(BrowserContentsTitle, FontSizeFollowsTheTextLength)
{
    const std::pair<int, int> cases[] = {{0, 12}, {16, 12}, {17, 11}, {19, 11}, {20, 10}, {21, 10}, {22, 9}, {60, 9}};
    for (const auto &[length, size] : cases)
        EXPECT_EQ(CBrowserContents::TitleFontSize(length), size) << "length " << length;
}

// A test row's kind and its test's kind go both ways; the container and the
// analysis get the test a row shows.
TEST(BrowserNodeKinds, TestRowsConvertToAndFromTestKinds)
{
    const std::pair<TestKind, TBrowserNodeKind> cases[] = {
        {TestKind::Astrand, nkAstrandTest}, {TestKind::YMCA, nkYMCATest}, {TestKind::Manual, nkManualTest}};
    for (const auto &[kind, node] : cases) {
        EXPECT_EQ(TestNodeKind(kind), node);
        EXPECT_EQ(NodeTestKind(node), kind);
    }
    CQelPerson person;
    person.ID = 7;
    CQelYMCA test(&person);
    test.ID = 3;
    EXPECT_EQ(RowTestRef({nkYMCATest, nullptr, nullptr, &test, QString()}), (TestRef{TestKind::YMCA, 7, 3}));
}

} // namespace
