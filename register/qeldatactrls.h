#pragma once

#include "register/registerconnection.h"
#include "register/cqelgroup.h"
#include "register/cqelperson.h"

#include <cstdint>
#include <list>

// The shape of every table controller: it holds the connection, makes sure
// its table exists when constructed, and removes and rewrites rows; each
// stores new rows in its own way. Controllers are deleted through their
// concrete type.
template <class T, class Key = T>
class CaQelDataCtrl
{
public:
    explicit CaQelDataCtrl(RegisterConnection *db) : m_db(db) {}
    CaQelDataCtrl(const CaQelDataCtrl &) = delete;
    CaQelDataCtrl &operator=(const CaQelDataCtrl &) = delete;

    virtual bool Remove(Key &key) = 0;
    // Rewrites the row of the record's ID.
    virtual bool Update(T &record) = 0;

    RegisterConnection *Database() const { return m_db; }

protected:
    ~CaQelDataCtrl() = default;

    RegisterConnection *m_db;
};

class CGroupQelDataCtrl : public CaQelDataCtrl<CQelGroup, int64_t>
{
public:
    explicit CGroupQelDataCtrl(RegisterConnection *db);

    // All groups by name (byte-wise). False when the query cannot be prepared
    // or the rows cannot all be read (the groups read stay in dest).
    bool LoadAll(std::list<CQelGroup> &dest);
    // Sets ID (highest + 1) and Created (now) before storing.
    bool Insert(CQelGroup &group);
    bool Remove(int64_t &id) override;
    bool Update(CQelGroup &group) override;
};

class CPersonQelDataCtrl : public CaQelDataCtrl<CQelPerson>
{
public:
    explicit CPersonQelDataCtrl(RegisterConnection *db);

    // Appends the group's persons by last name (byte-wise); false as LoadAll.
    bool LoadForGroup(CQelGroup &group);
    // Appends each group's persons as LoadForGroup does, read in one pass
    // over the table; false as LoadAll.
    bool LoadForGroups(std::list<CQelGroup> &groups);
    // Sets Created (now) and ID (highest + 1) before storing.
    bool Insert(CQelPerson &person);
    bool Remove(CQelPerson &person) override;
    // Created is not written; GroupID follows the person's Group.
    bool Update(CQelPerson &person) override;
};
