#pragma once

#include "register/cqeldatabase.h"
#include "register/cqeltestref.h"

#include <vector>

class CQelPerson;

// TestReferences: which software keeps its tests in which table.
class CQelTestrefDataCtrl
{
public:
    explicit CQelTestrefDataCtrl(CaQelDatabase *db);

    // Sets ID (highest + 1) and, when it is 0, Created (now).
    bool Insert(CQelTestref &ref);
    bool Remove(CQelTestref &ref);
    bool LoadAll(std::vector<CQelTestref> &dest);
    // True when the reference's table holds a test of the person.
    bool PersonHasTests(const CQelTestref &ref, const CQelPerson &person);
    // Keeps the references whose tables exist; deletes those whose tables
    // are gone.
    void PruneMissing(std::vector<CQelTestref> &refs);
    // Registers this program's three test tables unless some reference
    // already names them.
    void RegisterOwnTables();

private:
    CaQelDatabase *m_db;
};
