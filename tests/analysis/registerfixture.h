#pragma once

#include "support/testenv.h"

#include "base/qeldate.h"
#include "register/cqelbdatamanager.h"
#include "register/cqeldatabase.h"
#include "register/cqelgroup.h"

#include <memory>
#include <vector>

// A fresh register in the test's folder with a data manager on it, and
// short ways to store persons and tests.
class RegisterFixture : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        auto db = std::make_unique<CQelDatabase_BDE>(QStringLiteral("test register"));
        ASSERT_TRUE(db->Open(TempPath(QStringLiteral("qel.s3db"))));
        manager = std::make_unique<CQelBDataManager>(std::move(db));
        CQelGroup group;
        group.Name = QStringLiteral("Runners");
        this->group = manager->AddGroup(group);
        ASSERT_NE(this->group, nullptr);
    }

    void TearDown() override
    {
        manager.reset();
        TestEnvironment::TearDown();
    }

    CQelPerson &AddPerson(const QString &first, const QString &last, const QString &sex, double dateOfBirth)
    {
        CQelPerson person(group);
        person.FirstName = first;
        person.LastName = last;
        person.Sex = sex;
        person.DateOfBirth = dateOfBirth;
        CQelPerson *stored = manager->AddPerson(person);
        EXPECT_NE(stored, nullptr);
        return *stored;
    }

    CQelAstrand &AddAstrand(CQelPerson &person, double created, double weight, int maxHr, int workload,
                            int acceptedHr, int misc = 1, std::vector<TestParams::TestData> data = {})
    {
        CQelAstrand test(&person);
        test.Created = created;
        test.PersonWeight = weight;
        test.MaxHeartRate = maxHr;
        test.Workload = workload;
        test.AcceptedHr = acceptedHr;
        test.Misc = misc;
        test.Data = std::move(data);
        EXPECT_TRUE(manager->AddAstrand(test, false));
        return manager->AstrandTests(&person).back();
    }

    struct YmcaStages
    {
        bool passed3;
        float workload2, workload3;
        int rate1, rate2, rate3;
    };
    CQelYMCA &AddYMCA(CQelPerson &person, double created, double weight, int maxHr, const YmcaStages &s)
    {
        CQelYMCA test(&person);
        test.Created = created;
        test.PersonWeight = weight;
        test.MaxHeartRate = maxHr;
        test.Passed3 = s.passed3;
        test.Workload2 = s.workload2;
        test.Workload3 = s.workload3;
        test.Rate1 = s.rate1;
        test.Rate2 = s.rate2;
        test.Rate3 = s.rate3;
        test.Misc = 1;
        EXPECT_TRUE(manager->AddYMCA(test, false));
        return manager->YMCATests(&person).back();
    }

    std::unique_ptr<CQelBDataManager> manager;
    CQelGroup *group = nullptr;
};
