#include "support/registertest.h"

void RegisterTest::TearDown()
{
    manager.reset();
    TestEnvironment::TearDown();
}

std::unique_ptr<CQelDatabase_BDE> RegisterTest::Connect(const QString &path)
{
    return TestRegister::Connect(path.isEmpty() ? RegisterPath() : path);
}

CQelBDataManager &RegisterTest::Manager()
{
    manager.reset();
    manager = std::make_unique<CQelBDataManager>(Connect());
    return *manager;
}

CQelPerson *RegisterTest::AddPerson(const QString &lastName, const QString &groupName)
{
    if (!manager)
        Manager();
    CQelGroup *group = nullptr;
    for (CQelGroup &g : manager->Groups()) {
        if (g.Name == groupName)
            group = &g;
    }
    if (!group)
        group = &TestRegister::AddGroup(*manager, groupName);
    return &TestRegister::AddPerson(*manager, *group, lastName, QStringLiteral("Anna"),
                                    [](CQelPerson &p) { p.Sex = QStringLiteral("F"); });
}

void ResultsRegisterTest::SetUp()
{
    RegisterTest::SetUp();
    Manager();
    group = &TestRegister::AddGroup(*manager, QStringLiteral("Runners"));
}
