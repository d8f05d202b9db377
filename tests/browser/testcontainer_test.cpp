#include "browser/testcontainer.h"

#include "browser/browsercontents.h"
#include "base/qeldate.h"
#include "januarytests.h"
#include "support/testregister.h"
#include "support/testenv.h"

namespace {

namespace R = TestRegister;

class TestContainerTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        manager = R::Create(TempPath(QStringLiteral("qel.s3db")));
        CQelGroup &group = R::AddGroup(*manager, QStringLiteral("Runners"));
        person = &R::AddPerson(*manager, group, QStringLiteral("Berg"));
        R::AddManual(*manager, *person, January(1));
        R::AddYMCA(*manager, *person, January(2));
        R::AddAstrand(*manager, *person, January(3));
        R::AddAstrand(*manager, *person, January(4));
    }

    // The creation days of the entries still in the register, in container
    // order.
    QList<int> Days()
    {
        container.DropGone(*manager);
        QList<int> days;
        for (const TestRef &entry : container.Entries())
            days << QelDate::ToDate(manager->Resolve(entry)->Created).day();
        return days;
    }

    std::unique_ptr<CQelBDataManager> manager;
    CQelPerson *person = nullptr;
    CTestContainer container;
};

TEST_F(TestContainerTest, PersonTestsGoInAstrandYmcaManualOrder)
{
    container.AppendPersonTests(*manager, *person);
    EXPECT_EQ(Days(), (QList<int>{3, 4, 2, 1}));
    const QList<TestRef> &entries = container.Entries();
    EXPECT_EQ(entries.at(0).Kind, TestKind::Astrand);
    EXPECT_EQ(entries.at(2).Kind, TestKind::YMCA);
    EXPECT_EQ(entries.at(3).Kind, TestKind::Manual);
}

TEST_F(TestContainerTest, DuplicatesCountTwiceAndGoTogether)
{
    CQelAstrand &test = manager->Tests<TestKind::Astrand>(person).front();
    const TestRef astrand = TestRef::Of(TestKind::Astrand, test);
    container.Append(astrand);
    container.Append(astrand);
    container.Append(TestRef::Of(TestKind::YMCA, manager->Tests<TestKind::YMCA>(person).front()));

    CBrowserContents contents(*manager);
    contents.ShowContainer(container.Entries(), 0);
    ASSERT_EQ(contents.Rows().size(), 3u);
    EXPECT_EQ(contents.Rows()[0].Data.Text, QStringLiteral("Astrand Tests - 2"));
    EXPECT_EQ(contents.Rows()[0].Children.size(), 2u);
    EXPECT_EQ(contents.Rows()[2].Data.Text, QStringLiteral("Manual Tests - 0"));

    container.Remove(astrand);
    EXPECT_EQ(Days(), (QList<int>{2}));
}

TEST_F(TestContainerTest, EmptyContainerShowsAllThreeHeaders)
{
    CBrowserContents contents(*manager);
    contents.ShowContainer(container.Entries(), 0);
    ASSERT_EQ(contents.Rows().size(), 3u);
    EXPECT_EQ(contents.Rows()[1].Data.Text, QStringLiteral("YMCA Tests - 0"));
    EXPECT_EQ(contents.Title(), QStringLiteral("Test Container"));
}

// Removing a test moves the later tests of its list; the entries must still
// name the tests they were made for, and the removed test's entry goes.
TEST_F(TestContainerTest, EntriesFollowTheirTestsWhenTheRegisterChanges)
{
    container.AppendPersonTests(*manager, *person);
    ASSERT_TRUE(manager->RemoveTest(manager->Tests<TestKind::Astrand>(person).front()));
    EXPECT_EQ(Days(), (QList<int>{4, 2, 1}));
    EXPECT_EQ(container.Count(), 3);

    manager->Reload();
    EXPECT_EQ(Days(), (QList<int>{4, 2, 1}));

    CQelPerson *reloaded = &manager->Groups().front().PersonList.front();
    ASSERT_TRUE(manager->RemovePerson(*reloaded));
    EXPECT_TRUE(Days().isEmpty());
    EXPECT_TRUE(container.IsEmpty());
}

} // namespace
