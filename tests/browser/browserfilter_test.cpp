#include "browser/browserfilter.h"

#include "support/registertest.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

namespace R = TestRegister;

class BrowserFilterTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        CQelBDataManager &m = Manager();
        for (const char *name : {"Runners", "Kuntokeskus Åbo", "Rowers"})
            R::AddGroup(m, QString::fromUtf8(name));
        std::list<CQelGroup> &groups = m.Groups();
        R::AddPerson(m, groups.front(), QStringLiteral("Berg"), QStringLiteral("Anna"));
        R::AddPerson(m, groups.front(), QStringLiteral("Åhman"), QStringLiteral("Mika"));
        R::AddPerson(m, *std::next(groups.begin()), QStringLiteral("Lind"), QStringLiteral("Eva"));
        R::AddPerson(m, groups.back(), QStringLiteral("Ström"), QStringLiteral("Björn"));
        filter.Rebuild(groups);
    }
    QStringList Names(const std::vector<const CQelPerson *> &persons) const
    {
        QStringList names;
        for (const CQelPerson *p : persons)
            names << p->LastName;
        return names;
    }
    QStringList Names(const std::vector<const CQelGroup *> &found) const
    {
        QStringList names;
        for (const CQelGroup *g : found)
            names << g->Name;
        return names;
    }

    CBrowserFilter filter;
};

} // namespace

TEST_F(BrowserFilterTest, FindsPersonsAndGroupsBlindToCaseAndAccents)
{
    const struct
    {
        const char *text;
        QStringList persons, groups;
        size_t shownGroups, shownPersons;
    } cases[] = {
        {"ahm", {QStringLiteral("Åhman")}, {}, 1, 1},
        {"STROM b", {QStringLiteral("Ström")}, {}, 1, 1},
        {"anna berg", {QStringLiteral("Berg")}, {}, 1, 1},
        {"abo", {}, {QStringLiteral("Kuntokeskus Åbo")}, 1, 1},           // the group with its person
        {"ro", {QStringLiteral("Ström")}, {QStringLiteral("Rowers")}, 1, 1}, // Ström is one of the Rowers
        {"r", {QStringLiteral("Berg"), QStringLiteral("Ström")}, {QStringLiteral("Runners"), QStringLiteral("Rowers")}, 2, 3},
        {"  ", {QStringLiteral("Berg"), QStringLiteral("Åhman"), QStringLiteral("Lind"), QStringLiteral("Ström")},
         {QStringLiteral("Runners"), QStringLiteral("Kuntokeskus Åbo"), QStringLiteral("Rowers")}, 3, 4},
        {"nobody", {}, {}, 0, 0},
    };
    for (const auto &c : cases) {
        const CBrowserFilter::Matches m = filter.Find(QString::fromUtf8(c.text));
        EXPECT_EQ(Names(m.MatchingPersons), c.persons) << c.text;
        EXPECT_EQ(Names(m.MatchingGroups), c.groups) << c.text;
        EXPECT_EQ(m.ShownGroups.size(), c.shownGroups) << c.text;
        EXPECT_EQ(m.ShownPersons.size(), c.shownPersons) << c.text;
    }
}
