#include "browser/testcontainer.h"

#include "register/cqelbdatamanager.h"

#include <QHash>

namespace {

template <class T>
CQelBaseTest *FindTest(std::vector<T> &tests, int id)
{
    for (T &test : tests) {
        if (test.ID == id)
            return &test;
    }
    return nullptr;
}

} // namespace

CTestContainer::Key CTestContainer::KeyOf(TContainerKind kind, const CQelBaseTest &test)
{
    return {kind, test.Person ? test.Person->ID : -1, test.ID};
}

void CTestContainer::Append(TContainerKind kind, const CQelBaseTest &test)
{
    m_keys.append(KeyOf(kind, test));
}

void CTestContainer::AppendPersonTests(CQelBDataManager &manager, CQelPerson &person)
{
    for (const CQelAstrand &test : manager.AstrandTests(&person))
        Append(ckAstrand, test);
    for (const CQelYMCA &test : manager.YMCATests(&person))
        Append(ckYMCA, test);
    for (const CQelManual &test : manager.ManualTests(&person))
        Append(ckManual, test);
}


QList<CDataReference> CTestContainer::Resolve(CQelBDataManager &manager)
{
    QHash<int, CQelPerson *> persons;
    for (CQelGroup &group : manager.Groups()) {
        for (CQelPerson &person : group.PersonList)
            persons.insert(person.ID, &person);
    }

    QList<CDataReference> entries;
    QList<Key> kept;
    for (const Key &key : std::as_const(m_keys)) {
        CQelPerson *person = persons.value(key.PersonId);
        CQelBaseTest *test = nullptr;
        if (person) {
            switch (key.Kind) {
            case ckAstrand: test = FindTest(manager.AstrandTests(person), key.TestId); break;
            case ckYMCA: test = FindTest(manager.YMCATests(person), key.TestId); break;
            case ckManual: test = FindTest(manager.ManualTests(person), key.TestId); break;
            }
        }
        if (test) {
            entries.append({key.Kind, test});
            kept.append(key);
        }
    }
    m_keys = kept;
    return entries;
}
