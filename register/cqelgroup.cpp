#include "register/cqelgroup.h"

CQelGroup::CQelGroup(const CQelGroup &other)
    : ID(other.ID), Name(other.Name), ContactLastName(other.ContactLastName),
      ContactFirstName(other.ContactFirstName), ContactPhone(other.ContactPhone),
      ContactEmail(other.ContactEmail), AdditionalInfo(other.AdditionalInfo),
      Created(other.Created), OldId(other.OldId), Stored(other.Stored), PersonList(other.PersonList)
{
    AdoptPersons(other);
}

CQelGroup &CQelGroup::operator=(const CQelGroup &other)
{
    if (this == &other)
        return *this;
    ID = other.ID;
    Name = other.Name;
    ContactLastName = other.ContactLastName;
    ContactFirstName = other.ContactFirstName;
    ContactPhone = other.ContactPhone;
    ContactEmail = other.ContactEmail;
    AdditionalInfo = other.AdditionalInfo;
    Created = other.Created;
    OldId = other.OldId;
    Stored = other.Stored;
    PersonList = other.PersonList;
    AdoptPersons(other);
    return *this;
}

// Copied persons must not keep pointing at the source group, which may go
// away before the copy does.
void CQelGroup::AdoptPersons(const CQelGroup &source)
{
    for (CQelPerson &person : PersonList) {
        if (person.Group == &source)
            person.Group = this;
    }
    m_cursor = PersonList.end();
}

CQelPerson &CQelGroup::AddPerson(const CQelPerson &person)
{
    PersonList.push_back(person);
    return PersonList.back();
}

void CQelGroup::RemovePerson(const CQelPerson &person)
{
    const int64_t id = person.ID; // person may be an element of the list
    for (auto it = PersonList.begin(); it != PersonList.end();) {
        if (it->ID == id) {
            if (m_cursor == it)
                ++m_cursor;
            it = PersonList.erase(it);
        } else {
            ++it;
        }
    }
}

CQelPerson *CQelGroup::FirstPerson()
{
    m_cursor = PersonList.begin();
    if (m_cursor == PersonList.end())
        return nullptr;
    return &*m_cursor++;
}

CQelPerson *CQelGroup::NextPerson()
{
    if (m_cursor == PersonList.end())
        return nullptr;
    return &*m_cursor++;
}
