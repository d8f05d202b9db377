#include "base/qeldate.h"
#include "register/cqelastrand.h"
#include "register/cqelconversions.h"
#include "register/cqelgroup.h"
#include "register/cqelmanual.h"
#include "register/cqelymca.h"

#include <gtest/gtest.h>

TEST(Records, NewRecordsHaveTheirDefaults)
{
    const double before = QelDate::Now();
    const CQelPerson person;
    EXPECT_EQ(person.Height, 175);
    EXPECT_EQ(person.Weight, 70000);
    EXPECT_GE(person.Created, before);
    EXPECT_LE(person.Created, QelDate::Now());

    const CQelYMCA test(const_cast<CQelPerson *>(&person));
    EXPECT_EQ(test.ID, -1);
    EXPECT_EQ(test.OldId, QStringLiteral("0"));
    EXPECT_EQ(test.Person, &person);
    EXPECT_EQ(test.Created, 0);
    EXPECT_FALSE(test.Passed3);
    EXPECT_EQ(test.Workload1, 0.0f);
}

TEST(Records, CopiedTestOwnsItsVectors)
{
    CQelAstrand source;
    source.Data = {{1, 80, 0, 0, 0}, {2, 82, 0, 0, 0}};
    source.WorkloadInfo = {0, 600};
    source.Tags = {TestTag{1, 2.5, QStringLiteral("Veltra653AstrandTests"), 3, QStringLiteral("x")}};

    CQelAstrand copy = source;
    copy.Data[0].HeartRate = 99;
    copy.WorkloadInfo.push_back(750);
    copy.Tags.clear();
    EXPECT_EQ(source.Data[0].HeartRate, 80);
    EXPECT_EQ(source.WorkloadInfo.size(), 2u);
    EXPECT_EQ(source.Tags.size(), 1u);

    const CQelManual empty;
    const CQelManual emptyCopy = empty;
    EXPECT_TRUE(emptyCopy.Data.empty() && emptyCopy.Tags.empty() && emptyCopy.BorgScale.empty());
}

TEST(Records, GroupRemovesEveryPersonWithTheID)
{
    CQelGroup group;
    for (int id : {1, 2, 1, 3}) {
        CQelPerson person(&group);
        person.ID = id;
        group.AddPerson(person);
    }
    // The argument may be an element of the list itself.
    group.RemovePerson(group.PersonList.front());
    ASSERT_EQ(group.PersonList.size(), 2u);
    EXPECT_EQ(group.PersonList.front().ID, 2);
    EXPECT_EQ(group.PersonList.back().ID, 3);
}

TEST(Records, GroupIteratesItsPersonsOnce)
{
    CQelGroup group;
    EXPECT_EQ(group.FirstPerson(), nullptr);
    for (int id : {4, 5, 6}) {
        CQelPerson person(&group);
        person.ID = id;
        group.AddPerson(person);
    }
    std::vector<int> seen;
    for (CQelPerson *p = group.FirstPerson(); p; p = group.NextPerson())
        seen.push_back(p->ID);
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(group.NextPerson(), nullptr);
}

TEST(Records, CopiedGroupsPersonsPointAtTheCopy)
{
    auto source = std::make_unique<CQelGroup>();
    source->ID = 7;
    source->AddPerson(CQelPerson(source.get())).LastName = QStringLiteral("Laine");

    const CQelGroup copy = *source;
    source.reset();
    ASSERT_EQ(copy.PersonList.size(), 1u);
    EXPECT_EQ(copy.PersonList.front().Group, &copy);
    EXPECT_EQ(copy.PersonList.front().Group->ID, 7);
}

TEST(Conversions, FeetInchesAndCentimetres)
{
    const CQelConversions conv;
    struct Case
    {
        int cm, feet, inches;
    };
    // 182 cm comes out as 5 ft 12 in before the carry.
    // 30 cm: 0 ft 12 in carries into 1 ft 0 in as well.
    for (const Case c : {Case{182, 6, 0}, Case{175, 5, 9}, Case{150, 4, 11}, Case{0, 0, 0},
                         Case{30, 1, 0}}) {
        int feet = -1, inches = -1;
        conv.CmToFeetInches(c.cm, feet, inches);
        EXPECT_EQ(std::make_pair(feet, inches), std::make_pair(c.feet, c.inches)) << c.cm;
    }
    // The factor is 2.545, not 2.54.
    EXPECT_EQ(conv.FeetInchesToCm(6, 0), 183);
    EXPECT_EQ(conv.FeetInchesToCm(5, 9), 175); // 69 * 2.545 = 175.6
    EXPECT_EQ(conv.FeetInchesToCm(0, 0), 0);
}
