#include "browser/browseractions.h"

#include "browser/testcontainer.h"
#include "januarytests.h"
#include "support/testregister.h"
#include "support/testenv.h"


namespace {

namespace R = TestRegister;
using Removal = CBrowserActions::Removal;

const QString RefuseDeletes = QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END;");
const QString RefuseUpdates = QStringLiteral("CREATE TRIGGER keep BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END;");

// Runners: Berg Anna (Astrand on the 3rd and 8th, YMCA on the 5th) and Aho
// Mika; Rowers: Lind Eva (Astrand on the 9th). Every test is in the container.
class BrowserActionsTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        manager = R::Create(Path());
        runners = &R::AddGroup(*manager, QStringLiteral("Runners"));
        rowers = &R::AddGroup(*manager, QStringLiteral("Rowers"));
        berg = &R::AddPerson(*manager, *runners, QStringLiteral("Berg"), QStringLiteral("Anna"));
        R::AddPerson(*manager, *runners, QStringLiteral("Aho"), QStringLiteral("Mika"));
        lind = &R::AddPerson(*manager, *rowers, QStringLiteral("Lind"), QStringLiteral("Eva"));
        R::AddAstrand(*manager, *berg, January(3));
        R::AddAstrand(*manager, *berg, January(8));
        R::AddYMCA(*manager, *berg, January(5));
        R::AddAstrand(*manager, *lind, January(9));
        for (CQelPerson *person : {berg, lind})
            container.AppendPersonTests(*manager, *person);
    }

    CBrowserActions Actions() { return {*manager, container}; }
    QString Path() const { return TempPath(QStringLiteral("qel.s3db")); }

    // Runs a statement on the register through a connection of its own.
    void RunSql(const QString &sql) { RawRegister(Path()).Exec(sql); }

    // The stored groups and persons ("Group", "Group/LastName"), sorted, as
    // a new load finds them.
    QStringList Stored()
    {
        const std::unique_ptr<CQelBDataManager> fresh = R::Create(Path());
        QStringList names;
        for (CQelGroup &group : fresh->Groups()) {
            names << group.Name;
            for (CQelPerson &person : group.PersonList)
                names << group.Name + QLatin1Char('/') + person.LastName;
        }
        names.sort();
        return names;
    }

    TBrowserNodeData TestRow(TBrowserNodeKind kind, CQelBaseTest &test) { return {kind, nullptr, nullptr, &test, {}}; }

    std::unique_ptr<CQelBDataManager> manager;
    CTestContainer container;
    CQelGroup *runners = nullptr;
    CQelGroup *rowers = nullptr;
    CQelPerson *berg = nullptr;
    CQelPerson *lind = nullptr;
};

const QString GroupQuestion =
    QStringLiteral("Remove group 'Runners' from the database?\nThis removes 2 persons and 3 tests.");
const QString SureQuestion =
    QStringLiteral("Are you sure?\nThis deletes all persons included in the group and their tests.");

TEST_F(BrowserActionsTest, RemoveGroupAsksTwiceAndStopsAtTheFirstNo)
{
    const struct
    {
        QList<bool> answers;
        QStringList questions;
    } cases[] = {{{false}, {GroupQuestion}}, {{true, false}, {GroupQuestion, SureQuestion}}};
    for (const auto &c : cases) {
        ui.TakeQuestions();
        ui.Answer(c.answers);
        EXPECT_EQ(Actions().RemoveGroup(runners), Removal::Declined);
        EXPECT_EQ(ui.Questions(), c.questions);
        EXPECT_EQ(container.Count(), 4);
    }
    EXPECT_EQ(Stored().size(), 5);
}

TEST_F(BrowserActionsTest, RemoveGroupTakesItsPersonsAndTheirContainerEntries)
{
    ui.Answer({true, true});
    EXPECT_EQ(Actions().RemoveGroup(runners), Removal::Removed);
    EXPECT_EQ(Stored(), (QStringList{QStringLiteral("Rowers"), QStringLiteral("Rowers/Lind")}));
    ASSERT_EQ(container.Count(), 1);
    EXPECT_EQ(container.Entries().front().PersonId, lind->ID);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(BrowserActionsTest, RemoveGroupWithoutAGroupRefusesWithoutAsking)
{
    EXPECT_EQ(Actions().RemoveGroup(nullptr), Removal::Declined);
    EXPECT_TRUE(ui.Questions().isEmpty());
    ASSERT_EQ(ui.Messages().size(), 1);
    EXPECT_EQ(ui.Messages()[0].text, QStringLiteral("Removing aborted, because the group contains persons.\n"
                                                  "To remove a group, first remove all the persons in it."));
    EXPECT_EQ(ui.Messages()[0].icon, UserInterface::Icon::Information);
}

// The register refuses to let Berg go: Aho goes, the group stays with her.
TEST_F(BrowserActionsTest, RemoveGroupTheRegisterRefusesKeepsWhatIsStillStored)
{
    RunSql(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Persons WHEN old.LastName = 'Berg' "
                          "BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    ui.Answer({true, true});
    EXPECT_EQ(Actions().RemoveGroup(runners), Removal::Kept);
    const QStringList refused{QStringLiteral("kept"), QStringLiteral("ERROR_UNABLE_TO_REMOVE_PERSON")};
    EXPECT_EQ(ui.MessageTexts(), refused + refused);
    EXPECT_EQ(Stored(), (QStringList{QStringLiteral("Rowers"), QStringLiteral("Rowers/Lind"),
                                     QStringLiteral("Runners"), QStringLiteral("Runners/Berg")}));
    ASSERT_EQ(runners->PersonList.size(), 1u);
    EXPECT_EQ(runners->PersonList.front().LastName, QStringLiteral("Berg"));
}

TEST_F(BrowserActionsTest, RemovePersonAsksWithTheNameAndHonoursTheAnswer)
{
    ui.Answer({false});
    EXPECT_EQ(Actions().RemovePerson(*berg), Removal::Declined);
    EXPECT_EQ(ui.Questions(), QStringList{QStringLiteral("Remove person 'Berg Anna' from the database?\n"
                                                       "All tests will also be deleted (3 tests).")});
    EXPECT_EQ(Stored().size(), 5);

    ui.Answer({true});
    EXPECT_EQ(Actions().RemovePerson(*berg), Removal::Removed);
    EXPECT_FALSE(Stored().contains(QStringLiteral("Runners/Berg")));
    EXPECT_EQ(manager->CountTests(TestKind::Astrand), 1);
}

// New records take the highest id + 1: a person and a test added after a
// removal get the ids of the removed ones, and must not appear in the
// container in their place.
TEST_F(BrowserActionsTest, RemovedPersonLeavesTheContainerAtOnce)
{
    CQelPerson &last = R::AddPerson(*manager, *rowers, QStringLiteral("Ny"), QStringLiteral("Tove"));
    R::AddAstrand(*manager, last, January(10));
    container.Clear();
    container.AppendPersonTests(*manager, last);
    const TestRef entry = container.Entries().front();

    ui.Answer({true});
    ASSERT_EQ(Actions().RemovePerson(last), Removal::Removed);
    EXPECT_TRUE(container.IsEmpty());

    CQelPerson &next = R::AddPerson(*manager, *rowers, QStringLiteral("Ek"), QStringLiteral("Ida"));
    ASSERT_EQ(next.ID, entry.PersonId);
    ASSERT_EQ(R::AddAstrand(*manager, next, January(11)).ID, entry.TestId);
    container.DropGone(*manager);
    EXPECT_TRUE(container.IsEmpty());
}

TEST_F(BrowserActionsTest, RemoveTestAsksOnAnyRowAndRemovesOnlyATest)
{
    CQelAstrand &newest = manager->Tests<TestKind::Astrand>(berg).back();
    const TestRef entry = TestRef::Of(TestKind::Astrand, newest);
    int released = 0;
    const auto release = [&] {
        // Called while the test is still stored.
        EXPECT_NE(manager->Resolve(entry), nullptr);
        ++released;
    };

    ui.Answer({true});
    EXPECT_TRUE(Actions().RemoveTest({nkAstrandHeader, nullptr, nullptr, nullptr, QStringLiteral("Astrand Tests - 2")},
                                   release));
    ui.Answer({false});
    EXPECT_FALSE(Actions().RemoveTest(TestRow(nkAstrandTest, newest), release));
    EXPECT_EQ(ui.Questions(), (QStringList{QStringLiteral("Remove test?"), QStringLiteral("Remove test?")}));
    EXPECT_EQ(released, 0);
    EXPECT_EQ(manager->CountTests(TestKind::Astrand), 3);

    ui.Answer({true});
    EXPECT_TRUE(Actions().RemoveTest(TestRow(nkAstrandTest, newest), release));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(manager->CountTests(TestKind::Astrand), 2);
    EXPECT_EQ(manager->Resolve(entry), nullptr);
    EXPECT_FALSE(container.Entries().contains(entry));
    EXPECT_EQ(container.Count(), 3);
}

// From the container the question says that the test leaves the register.
TEST_F(BrowserActionsTest, RemoveTestFromTheContainerSaysItLeavesTheDatabase)
{
    ui.Answer({false});
    EXPECT_FALSE(Actions().RemoveTest(TestRow(nkAstrandTest, manager->Tests<TestKind::Astrand>(lind).front()), [] {}, true));
    EXPECT_EQ(ui.Questions(), QStringList{QStringLiteral("Remove test?\nThis removes the test from the database, "
                                                       "not only from the container.")});
}

// A person with the name and birth date of one in the group is stored only
// after a question; the same name in another group, or another birth date,
// asks nothing.
TEST_F(BrowserActionsTest, AddingADuplicatePersonAsksFirst)
{
    const auto entering = [](const char *last, double born) {
        return [last, born](CQelPerson &person) {
            person.FirstName = QStringLiteral("anna ");
            person.LastName = QString::fromLatin1(last);
            person.DateOfBirth = born;
            return true;
        };
    };
    const double bergBorn = berg->DateOfBirth;
    ui.Answer({false});
    EXPECT_EQ(Actions().AddPerson(*runners, entering("BERG", bergBorn)), nullptr);
    ASSERT_EQ(ui.Questions().size(), 1);
    EXPECT_TRUE(ui.Questions()[0].startsWith(QStringLiteral("The group 'Runners' already has a person BERG anna , born ")));
    ui.Answer({true});
    EXPECT_NE(Actions().AddPerson(*runners, entering("Berg", bergBorn)), nullptr);
    EXPECT_NE(Actions().AddPerson(*rowers, entering("Berg", bergBorn)), nullptr);
    EXPECT_NE(Actions().AddPerson(*runners, entering("Ek", bergBorn + 400)), nullptr);
    EXPECT_EQ(ui.Questions().size(), 2);
    EXPECT_EQ(Stored().count(QStringLiteral("Runners/Berg")), 2);
}

// A removal the register refuses keeps the test in the container.
TEST_F(BrowserActionsTest, RemoveTestTheRegisterRefusesStaysInTheContainer)
{
    RunSql(RefuseDeletes.arg(QStringLiteral("Veltra653YMCATests")));
    CQelYMCA &ymca = manager->Tests<TestKind::YMCA>(berg).front();
    ui.Answer({true});
    EXPECT_TRUE(Actions().RemoveTest(TestRow(nkYMCATest, ymca), [] {}));
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(manager->CountTests(TestKind::YMCA), 1);
    EXPECT_EQ(container.Count(), 4);
}

TEST_F(BrowserActionsTest, MovePersonAsksAndStoresTheNewGroup)
{
    const QString question = QStringLiteral("Really move person 'Berg Anna' from group 'Runners' to group 'Rowers'");
    ui.Answer({false});
    EXPECT_FALSE(Actions().MovePerson(*berg, *rowers));
    ui.Answer({true});
    EXPECT_TRUE(Actions().MovePerson(*berg, *rowers));
    EXPECT_EQ(ui.Questions(), (QStringList{question, question}));
    EXPECT_EQ(Stored(), (QStringList{QStringLiteral("Rowers"), QStringLiteral("Rowers/Berg"),
                                     QStringLiteral("Rowers/Lind"), QStringLiteral("Runners"),
                                     QStringLiteral("Runners/Aho")}));
}

TEST_F(BrowserActionsTest, MoveTheRegisterRefusesStoresNothing)
{
    RunSql(RefuseUpdates.arg(QStringLiteral("Persons")));
    ui.Answer({true});
    EXPECT_FALSE(Actions().MovePerson(*berg, *rowers));
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(berg->Group, runners);
    EXPECT_TRUE(Stored().contains(QStringLiteral("Runners/Berg")));
}

// Every text of the dialog goes back when the edit is cancelled or the
// register refuses it; a stored edit stays.
TEST_F(BrowserActionsTest, EditGroupPutsTheTextsBackUnlessStored)
{
    const auto edit = [](bool accept) {
        return [accept](CQelGroup &group) {
            group.Name = QStringLiteral("Swimmers");
            group.ContactLastName = QStringLiteral("Ek");
            group.ContactFirstName = QStringLiteral("Ida");
            group.ContactPhone = QStringLiteral("123");
            group.ContactEmail = QStringLiteral("ida@example.org");
            group.AdditionalInfo = QStringLiteral("pool");
            return accept;
        };
    };
    const auto texts = [this] {
        return QStringList{runners->Name, runners->ContactLastName, runners->ContactFirstName,
                           runners->ContactPhone, runners->ContactEmail, runners->AdditionalInfo};
    };
    const QStringList before = texts();

    EXPECT_FALSE(Actions().EditGroup(*runners, edit(false)));
    EXPECT_EQ(texts(), before);

    RunSql(RefuseUpdates.arg(QStringLiteral("Groups")));
    EXPECT_FALSE(Actions().EditGroup(*runners, edit(true)));
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("kept")});
    RunSql(QStringLiteral("DROP TRIGGER keep;"));

    EXPECT_TRUE(Actions().EditGroup(*runners, edit(true)));
    EXPECT_EQ(texts().first(), QStringLiteral("Swimmers"));
    EXPECT_TRUE(Stored().contains(QStringLiteral("Swimmers")));
}

TEST_F(BrowserActionsTest, EditPersonChangesThePersonOnlyOnceStored)
{
    const auto rename = [](bool accept) {
        return [accept](CQelPerson &person) {
            person.LastName = QStringLiteral("Ström");
            return accept;
        };
    };
    EXPECT_FALSE(Actions().EditPerson(*berg, rename(false)));
    RunSql(RefuseUpdates.arg(QStringLiteral("Persons")));
    EXPECT_FALSE(Actions().EditPerson(*berg, rename(true)));
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(berg->LastName, QStringLiteral("Berg"));
    RunSql(QStringLiteral("DROP TRIGGER keep;"));

    EXPECT_TRUE(Actions().EditPerson(*berg, rename(true)));
    EXPECT_EQ(berg->LastName, QStringLiteral("Ström"));
    EXPECT_TRUE(Stored().contains(QStringLiteral("Runners/Ström")));
}

TEST_F(BrowserActionsTest, AddStoresOnlyWhatTheDialogAccepted)
{
    EXPECT_EQ(Actions().AddGroup([](CQelGroup &) { return false; }), nullptr);
    EXPECT_EQ(Actions().AddPerson(*rowers, [](CQelPerson &) { return false; }), nullptr);
    EXPECT_EQ(Stored().size(), 5);

    CQelGroup *group = Actions().AddGroup([](CQelGroup &g) {
        g.Name = QStringLiteral("Cyclists");
        return true;
    });
    ASSERT_NE(group, nullptr);
    CQelPerson *person = Actions().AddPerson(*group, [](CQelPerson &p) {
        EXPECT_EQ(p.Group->Name, QStringLiteral("Cyclists"));
        p.LastName = QStringLiteral("Nyman");
        return true;
    });
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->Group, group);
    EXPECT_TRUE(Stored().contains(QStringLiteral("Cyclists/Nyman")));
}

} // namespace
