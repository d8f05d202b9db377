#pragma once

#include "register/cqelperson.h"
#include "register/storedtexts.h"

#include <QString>

#include <cstdint>
#include <list>

class CQelGroup
{
public:
    CQelGroup() = default;
    // A copy owns copies of the persons; those that pointed at the source
    // group point at the copy.
    CQelGroup(const CQelGroup &other);
    CQelGroup &operator=(const CQelGroup &other);

    int64_t ID = 0;
    QString Name;
    QString ContactLastName;
    QString ContactFirstName;
    QString ContactPhone;
    QString ContactEmail;
    QString AdditionalInfo;
    double Created = 0;
    QString OldId; // key in the old register during import; never stored
    StoredTexts Stored; // the texts' bytes as read, where they are not UTF-8
    // Node-based, so a person's address stays valid until it is erased.
    std::list<CQelPerson> PersonList;

    // Appends a copy and returns the stored copy.
    CQelPerson &AddPerson(const CQelPerson &person);
    // Erases every person with the given person's ID.
    void RemovePerson(const CQelPerson &person);

    // One iteration per group at a time; nullptr at the end.
    CQelPerson *FirstPerson();
    CQelPerson *NextPerson();

private:
    void AdoptPersons(const CQelGroup &source);

    std::list<CQelPerson>::iterator m_cursor = PersonList.end();
};
