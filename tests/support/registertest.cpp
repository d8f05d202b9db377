#include "support/registertest.h"

void RegisterTest::TearDown()
{
    manager.reset();
    TestEnvironment::TearDown();
}

std::unique_ptr<SqliteConnection> RegisterTest::Connect(const QString &path)
{
    return TestRegister::Connect(path.isEmpty() ? RegisterPath() : path);
}

CQelBDataManager &RegisterTest::Manager()
{
    manager.reset();
    manager = std::make_unique<CQelBDataManager>(Connect());
    return *manager;
}

CQelBDataManager &RegisterTest::Open()
{
    return manager ? *manager : Manager();
}

CQelGroup &RegisterTest::Group(const QString &name)
{
    for (CQelGroup &g : Open().Groups()) {
        if (g.Name == name)
            return g;
    }
    return TestRegister::AddGroup(*manager, name);
}

void ResultsRegisterTest::SetUp()
{
    RegisterTest::SetUp();
    Manager();
    group = &TestRegister::AddGroup(*manager, QStringLiteral("Runners"));
}
