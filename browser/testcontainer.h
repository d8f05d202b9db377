#pragma once

#include "comparison/cdatareference.h"

#include <QList>

class CQelBDataManager;
class CQelPerson;

// The browser's working list of tests gathered from anywhere in the register.
// It keeps insertion order and allows the same test more than once.
//
// Entries are kept by identity (kind, person id, test id) and turned into
// record pointers on demand: the data manager's test lists move their
// elements when a test is added or removed and are rebuilt by every reload
// or move, so a pointer kept here would soon point at the wrong record or
// at nothing. An entry whose test has gone drops out when the container is
// next resolved.
class CTestContainer
{
public:
    struct Key
    {
        TContainerKind Kind;
        int PersonId;
        int TestId;
        bool operator==(const Key &) const = default;
    };

    bool IsEmpty() const { return m_keys.isEmpty(); }
    qsizetype Count() const { return m_keys.size(); }
    const QList<Key> &Keys() const { return m_keys; }

    // The test must be one of the data manager's, with its person.
    void Append(TContainerKind kind, const CQelBaseTest &test);
    // Every Astrand test of the person in stored order, then every YMCA
    // test, then every manual test.
    void AppendPersonTests(CQelBDataManager &manager, CQelPerson &person);
    static Key KeyOf(TContainerKind kind, const CQelBaseTest &test);
    // Removes every entry of this kind and test (duplicates included).
    void Remove(TContainerKind kind, const CQelBaseTest &test) { Remove(KeyOf(kind, test)); }
    void Remove(const Key &key) { m_keys.removeAll(key); }
    void Clear() { m_keys.clear(); }

    // The entries as the data manager now holds them, in order. Entries
    // whose test is no longer in the register are dropped for good.
    QList<CDataReference> Resolve(CQelBDataManager &manager);

private:
    QList<Key> m_keys;
};
