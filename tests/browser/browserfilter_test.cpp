#include "browser/browserfilter.h"

#include "register/cqelgroup.h"
#include "register/cqelperson.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class BrowserFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"Runners", "Kuntokeskus Åbo", "Rowers"})
            groups.emplace_back().Name = QString::fromUtf8(name);
        AddPerson(groups.front(), "Berg", "Anna");
        AddPerson(groups.front(), "Åhman", "Mika");
        AddPerson(*std::next(groups.begin()), "Lind", "Eva");
        AddPerson(groups.back(), "Ström", "Björn");
        filter.Rebuild(groups);
    }
    void AddPerson(CQelGroup &group, const char *last, const char *first)
    {
        CQelPerson person(&group);
        person.LastName = QString::fromUtf8(last);
        person.FirstName = QString::fromUtf8(first);
        group.PersonList.push_back(person);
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

    std::list<CQelGroup> groups;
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
