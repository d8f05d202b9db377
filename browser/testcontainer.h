#pragma once

#include "register/testref.h"

#include <QList>

class CQelBDataManager;
class CQelGroup;
class CQelPerson;

// The browser's working list of tests gathered from anywhere in the register.
// It keeps insertion order and allows the same test more than once.
//
// Entries are TestRefs, turned into records through the data manager when
// they are shown or compared: the data manager's test lists move their
// elements when a test is added or removed and are rebuilt by every reload
// or move, so a record pointer kept here would soon point at the wrong
// record or at nothing.
class CTestContainer
{
public:
    bool IsEmpty() const { return m_entries.isEmpty(); }
    qsizetype Count() const { return m_entries.size(); }
    const QList<TestRef> &Entries() const { return m_entries; }

    void Append(const TestRef &test) { m_entries.append(test); }
    // Every Astrand test of the person in stored order, then every YMCA
    // test, then every manual test.
    void AppendPersonTests(CQelBDataManager &manager, CQelPerson &person);
    // The tests of every person of the group, person by person.
    void AppendGroupTests(CQelBDataManager &manager, CQelGroup &group);
    // Removes every entry of this test (duplicates included).
    void Remove(const TestRef &test) { m_entries.removeAll(test); }
    void Clear() { m_entries.clear(); }

    // Drops for good the entries whose test is no longer in the register and
    // returns how many were dropped. The register gives a new record the
    // highest id + 1, so this must run right after a removal or a reload: a
    // person or test added later may take the id of one removed now.
    qsizetype DropGone(CQelBDataManager &manager);

private:
    QList<TestRef> m_entries;
};
