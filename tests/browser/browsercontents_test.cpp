#include "browser/browsercontents.h"

#include "januarytests.h"
#include "support/testregister.h"
#include "support/testenv.h"

#include <QStringList>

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
    EXPECT_FALSE(CBrowserContents::LevelToolButtons(blDatabase).Compare);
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
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Runners"), QStringLiteral("Rowers")}));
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
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("Berg Anna"), QStringLiteral("Aho Mika")}));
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
              (QStringList{QStringLiteral("Created"), QStringLiteral("Owner"),
                           QStringLiteral("Protocol Name"), QStringLiteral("Supervisor")}));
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
    EXPECT_EQ(TopTexts(), (QStringList{QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma")}));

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
