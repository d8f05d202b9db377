#pragma once

#include "register/storedtexts.h"

#include <QString>

#include <cstdint>

class CQelGroup;

class CQelPerson
{
public:
    // Created is now; height 175 cm, weight 70 kg.
    explicit CQelPerson(CQelGroup *group = nullptr);
    CQelPerson(CQelGroup *group, double created) : Group(group), Created(created) {}

    CQelGroup *Group = nullptr; // the owning group, not owned; its ID is the stored GroupID
    int64_t ID = 0;
    QString LastName;
    QString FirstName;
    QString StreetAddress;
    QString PostCode;
    QString Town;
    QString Country;
    QString Phone;
    QString EMail;
    QString Sex; // one letter
    double DateOfBirth = 0;
    int32_t Height = 175;  // cm
    int32_t Weight = 70000; // g
    QString AdditionalInfo;
    double Created = 0;
    QString OldId; // key in the old register during import; never stored
    StoredTexts Stored; // the texts' bytes as read, where they are not UTF-8
};
