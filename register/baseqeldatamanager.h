#pragma once

#include "register/registerconnection.h"
#include "register/cqelgroup.h"
#include "register/cqelperson.h"

#include <QStringList>

#include <list>
#include <memory>

class CGroupQelDataCtrl;
class CPersonQelDataCtrl;

// The groups and persons of one register in memory. Owns the connection
// and the group and person controllers.
class CBaseQelDataManager
{
public:
    CBaseQelDataManager();
    virtual ~CBaseQelDataManager();
    CBaseQelDataManager(const CBaseQelDataManager &) = delete;
    CBaseQelDataManager &operator=(const CBaseQelDataManager &) = delete;

    // Removes every test of the person; false when it refuses or fails.
    virtual bool RemovePersonTests(CQelPerson &person) = 0;
    // Runs after every SetDatabase and Reload; returns the backups of the
    // register it made (before a one-time conversion), oldest first.
    virtual QStringList Load() = 0;
    virtual int CountAllTests() = 0;

    // Takes the connection (closing the one held before) and loads every
    // group with its persons. Every group, person or test reference held
    // before is invalid afterwards. Returns the backups the load made.
    QStringList SetDatabase(std::unique_ptr<RegisterConnection> db);
    // Loads everything again on the connection held; invalidates and
    // returns as SetDatabase.
    QStringList Reload();
    RegisterConnection *Database() const { return m_db.get(); }

    std::list<CQelGroup> &Groups() { return GroupList; }
    // One iteration at a time; nullptr at the end.
    CQelGroup *FirstGroup();
    CQelGroup *NextGroup();

    // nullptr when the row was not stored (nothing is added then).
    CQelGroup *AddGroup(CQelGroup &group);
    bool UpdateGroup(CQelGroup &group);
    // Removes the persons first; stops at the first that cannot be removed.
    bool RemoveGroup(CQelGroup &group);
    // Adds to person.Group; nullptr when the row was not stored.
    CQelPerson *AddPerson(CQelPerson &person);
    bool UpdatePerson(CQelPerson &person);
    bool RemovePerson(CQelPerson &person);

    int CountPersons();
    // A group with equal texts; copies its ID into group.
    bool FindGroup(CQelGroup &group);
    // A person of the same group with equal texts and measures; copies its ID.
    bool FindPerson(CQelPerson &person);

protected:
    // Forget what is cached about a person about to be erased.
    virtual void ForgetPerson(const CQelPerson &) {}

    std::list<CQelGroup> GroupList;
    std::unique_ptr<RegisterConnection> m_db;
    std::unique_ptr<CGroupQelDataCtrl> m_groupCtrl;
    std::unique_ptr<CPersonQelDataCtrl> m_personCtrl;

private:
    std::list<CQelGroup>::iterator m_groupCursor = GroupList.end();
};
