#include "browser/testcontainer.h"

#include "register/cqelbdatamanager.h"

namespace {

template <class T>
void AppendAll(QList<TestRef> &entries, TestKind kind, const std::vector<T> &tests)
{
    for (const T &test : tests)
        entries.append(TestRef::Of(kind, test));
}

} // namespace

void CTestContainer::AppendPersonTests(CQelBDataManager &manager, CQelPerson &person)
{
    AppendAll(m_entries, TestKind::Astrand, manager.Tests<TestKind::Astrand>(&person));
    AppendAll(m_entries, TestKind::YMCA, manager.Tests<TestKind::YMCA>(&person));
    AppendAll(m_entries, TestKind::Manual, manager.Tests<TestKind::Manual>(&person));
}

void CTestContainer::AppendGroupTests(CQelBDataManager &manager, CQelGroup &group)
{
    for (CQelPerson &person : group.PersonList)
        AppendPersonTests(manager, person);
}

qsizetype CTestContainer::DropGone(CQelBDataManager &manager)
{
    return m_entries.removeIf([&manager](const TestRef &test) { return !manager.Resolve(test); });
}
