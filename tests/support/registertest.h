#pragma once

#include "support/testenv.h"
#include "support/testregister.h"

#include <QString>

#include <memory>

// A test with a register file in its own folder and a data manager on it.
class RegisterTest : public TestEnvironment
{
protected:
    void TearDown() override;

    QString RegisterPath() const { return TempPath(QStringLiteral("qel.s3db")); }
    // A new connection on the register, or on the file at path.
    std::unique_ptr<SqliteConnection> Connect(const QString &path = QString());
    // Connects the manager (again) on a new connection.
    CQelBDataManager &Manager();
    // Reloads the manager on its own connection, as after an external change.
    void Reload() { manager->Reload(); }

    // The manager, connected first when it is not yet.
    CQelBDataManager &Open();
    // The group of that name in the manager, added when missing.
    CQelGroup &Group(const QString &name = QStringLiteral("Runners"));
    // The sex the persons of these tests are stored with.
    static void Female(CQelPerson &p) { p.Sex = QStringLiteral("F"); }

    std::unique_ptr<CQelBDataManager> manager;
};

// A register of one group (Runners) whose persons and tests the results are
// computed from, with short positional calls.
class ResultsRegisterTest : public RegisterTest
{
protected:
    void SetUp() override;

    CQelAstrand &AddAstrand(CQelPerson &person, double created, double weight, int maxHr, int workload,
                            int acceptedHr, int misc = 1, std::vector<TestParams::TestData> data = {})
    {
        return TestRegister::AddAstrand(*manager, person,
                                        {created, weight, maxHr, workload, acceptedHr, misc, std::move(data)});
    }
    struct YmcaStages
    {
        bool passed3;
        float workload2, workload3;
        int rate1, rate2, rate3;
    };
    CQelYMCA &AddYMCA(CQelPerson &person, double created, double weight, int maxHr, const YmcaStages &s)
    {
        return TestRegister::AddYMCA(*manager, person,
                                     {created, weight, maxHr, s.passed3, s.workload2, s.workload3, s.rate1,
                                      s.rate2, s.rate3});
    }

    CQelGroup *group = nullptr;
};
