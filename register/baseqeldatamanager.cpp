#include "register/baseqeldatamanager.h"

#include "base/userinterface.h"
#include "register/dbtransaction.h"
#include "register/qeldatactrls.h"
#include "register/registerschema.h"

CBaseQelDataManager::CBaseQelDataManager() = default;

CBaseQelDataManager::~CBaseQelDataManager() = default;

QStringList CBaseQelDataManager::SetDatabase(std::unique_ptr<RegisterConnection> db)
{
    // The controllers hold the old connection: they go before it does.
    m_groupCtrl.reset();
    m_personCtrl.reset();
    m_db = std::move(db);
    return Reload();
}

QStringList CBaseQelDataManager::Reload()
{
    m_groupCtrl.reset();
    m_personCtrl.reset();
    GroupList.clear();
    m_groupCursor = GroupList.end();
    if (m_db)
        m_db->ClearReadError();
    // A register's tables, fixed rows and indexes are made in one
    // transaction, so that a register cut off while being made is made again
    // at the next open. A complete one is read without a write lock.
    const bool makeNothing = !m_db || m_db->IsReadOnly() || RegisterSchema::Complete(m_db.get());
    DBTransaction making(makeNothing ? nullptr : m_db.get());
    if (m_db) {
        m_groupCtrl = std::make_unique<CGroupQelDataCtrl>(m_db.get());
        m_personCtrl = std::make_unique<CPersonQelDataCtrl>(m_db.get());
        // A group list read only in part still loads the persons of the
        // groups read: what can be read can be saved.
        const DBTransaction reading(m_db.get(), DBTransaction::Kind::Read);
        m_groupCtrl->LoadAll(GroupList);
        m_personCtrl->LoadForGroups(GroupList);
    }
    const QStringList backups = Load();
    making.Commit();
    return backups;
}

CQelGroup *CBaseQelDataManager::FirstGroup()
{
    m_groupCursor = GroupList.begin();
    return NextGroup();
}

CQelGroup *CBaseQelDataManager::NextGroup()
{
    if (m_groupCursor == GroupList.end())
        return nullptr;
    return &*m_groupCursor++;
}

CQelGroup *CBaseQelDataManager::AddGroup(CQelGroup &group)
{
    if (!m_groupCtrl || !m_groupCtrl->Insert(group))
        return nullptr;
    GroupList.push_back(group);
    return &GroupList.back();
}

bool CBaseQelDataManager::UpdateGroup(CQelGroup &group)
{
    return m_groupCtrl && m_groupCtrl->Update(group);
}

bool CBaseQelDataManager::RemoveGroup(CQelGroup &group)
{
    if (!m_groupCtrl)
        return false;
    // RemovePerson erases the person from its group's list, so the front
    // moves on; a person whose group pointer names another group would stay
    // in front forever, so the list must shrink on every turn.
    while (!group.PersonList.empty()) {
        const size_t before = group.PersonList.size();
        if (!RemovePerson(group.PersonList.front()) || group.PersonList.size() >= before)
            return false;
    }
    int64_t id = group.ID; // group may be an element of the list
    if (!m_groupCtrl->Remove(id))
        return false;
    for (auto it = GroupList.begin(); it != GroupList.end();) {
        if (it->ID == id) {
            if (m_groupCursor == it)
                ++m_groupCursor;
            it = GroupList.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

CQelPerson *CBaseQelDataManager::AddPerson(CQelPerson &person)
{
    if (!m_personCtrl || !person.Group || !m_personCtrl->Insert(person))
        return nullptr;
    return &person.Group->AddPerson(person);
}

bool CBaseQelDataManager::UpdatePerson(CQelPerson &person)
{
    return m_personCtrl && m_personCtrl->Update(person);
}

bool CBaseQelDataManager::RemovePerson(CQelPerson &person)
{
    if (!m_personCtrl)
        return false;
    if (!RemovePersonTests(person)) {
        UI().ShowMessage(QStringLiteral("ERROR_REMOVING_PERSON_ABORTED"), UserInterface::Icon::Error);
        return false;
    }
    if (!m_personCtrl->Remove(person)) {
        UI().ShowMessage(QStringLiteral("ERROR_UNABLE_TO_REMOVE_PERSON"), UserInterface::Icon::Error);
        return false;
    }
    ForgetPerson(person);
    if (person.Group)
        person.Group->RemovePerson(person);
    return true;
}

int CBaseQelDataManager::CountPersons()
{
    int count = 0;
    for (const CQelGroup &group : GroupList)
        count += int(group.PersonList.size());
    return count;
}

bool CBaseQelDataManager::FindGroup(CQelGroup &group)
{
    for (const CQelGroup &g : GroupList) {
        if (g.Name == group.Name && g.ContactLastName == group.ContactLastName
            && g.ContactFirstName == group.ContactFirstName && g.ContactPhone == group.ContactPhone
            && g.ContactEmail == group.ContactEmail && g.AdditionalInfo == group.AdditionalInfo) {
            group.ID = g.ID;
            return true;
        }
    }
    return false;
}

bool CBaseQelDataManager::FindPerson(CQelPerson &person)
{
    if (!person.Group)
        return false;
    const int64_t groupId = person.Group->ID;
    for (const CQelGroup &g : GroupList) {
        if (g.ID != groupId)
            continue;
        for (const CQelPerson &p : g.PersonList) {
            if (p.LastName == person.LastName && p.FirstName == person.FirstName
                && p.StreetAddress == person.StreetAddress && p.PostCode == person.PostCode
                && p.Town == person.Town && p.Country == person.Country && p.Phone == person.Phone
                && p.EMail == person.EMail && p.Sex == person.Sex
                && p.AdditionalInfo == person.AdditionalInfo && p.DateOfBirth == person.DateOfBirth
                && p.Height == person.Height && p.Weight == person.Weight) {
                person.ID = p.ID;
                return true;
            }
        }
    }
    return false;
}
