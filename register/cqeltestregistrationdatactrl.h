#pragma once

#include "register/registerconnection.h"
#include "register/cqeltestregistration.h"

#include <optional>
#include <vector>

class CQelPerson;

// TestReferences: which software keeps its tests in which table.
class CQelTestRegistrationDataCtrl
{
public:
    explicit CQelTestRegistrationDataCtrl(RegisterConnection *db);

    // Sets ID (highest + 1) and, when it is 0, Created (now).
    bool Insert(CQelTestRegistration &ref);
    bool Remove(CQelTestRegistration &ref);
    bool LoadAll(std::vector<CQelTestRegistration> &dest);
    // True when the reference's table holds a test of the person.
    bool PersonHasTests(const CQelTestRegistration &ref, const CQelPerson &person);
    // Keeps the references whose tables exist; deletes those whose tables
    // are gone.
    void PruneMissing(std::vector<CQelTestRegistration> &refs);
    // Registers this program's three test tables unless some reference
    // already names them.
    void RegisterOwnTables();
    // Whether RegisterOwnTables would find each named already; false when
    // the references cannot be read.
    bool OwnTablesRegistered();

private:
    // This program's tables that no reference names yet; none read when the
    // references cannot be read.
    std::optional<std::vector<const char *>> UnregisteredOwnTables();

    RegisterConnection *m_db;
};
