#pragma once

#include "register/cqelastrand.h"
#include "register/cqelbasetest.h"
#include "register/cqelmanual.h"
#include "register/cqelymca.h"

#include <QString>

#include <cstdint>
#include <set>
#include <tuple>

class CQelBDataManager;

// The tests and tags a register already holds, matched by content, never by
// ID: each file numbers its rows itself. A test is the same test when its
// person, creation time, supervisor and note are; a tag when its test's
// creation time, table, second and text are. Texts are compared as read, so
// that a text the older program stored in its code page matches the same
// text in UTF-8.
//
// Load() reads the register's records once, so that a transfer does not
// scan a table for every record it considers; a table that cannot be read
// in one go is asked record by record instead, as its controller does it.
class CKnownRecords
{
public:
    explicit CKnownRecords(CQelBDataManager &manager) : m_manager(manager) {}

    // Run inside the register's write transaction, so that nothing else
    // adds the same records between this look and the commit.
    void Load();

    // Whether the register holds this test of test.Person (a person of this
    // register); a test not held is noted as held from now on, for the
    // caller is about to store it.
    template <class T>
    bool Holds(const T &test);
    bool Holds(const TestTag &tag);

    // Forgets a test or tag noted by Holds that could not be stored.
    template <class T>
    void Forget(const T &test);

private:
    struct TestKey
    {
        int64_t person;
        double created;
        QString supervisor;
        QString info;

        bool operator<(const TestKey &o) const
        {
            return std::tie(person, created, supervisor, info)
                   < std::tie(o.person, o.created, o.supervisor, o.info);
        }
    };
    using TagKey = std::tuple<double, QString, int32_t, QString>;

    struct KnownTests
    {
        std::set<TestKey> keys;
        bool loaded = false;
    };

    template <class T>
    KnownTests &Of();
    template <class T>
    static TestKey KeyOf(const T &test);
    static TagKey KeyOf(const TestTag &tag);

    CQelBDataManager &m_manager;
    KnownTests m_astrand;
    KnownTests m_ymca;
    KnownTests m_manual;
    std::set<TagKey> m_tags;
    bool m_tagsLoaded = false;
};
