#pragma once

#include "register/cqelastrand.h"
#include "register/cqelmanual.h"
#include "register/cqelymca.h"

#include <QString>

#include <memory>
#include <vector>

class CQelPerson;
class CQelAstrandDataCtrl;
class CQelYMCADataCtrl;
class CQelManualDataCtrl;

// The tests of a register file, indexed by person. In a file whose test
// tables have no index, loading one person's tests scans the whole table;
// through this index, built in one pass over the file, the controllers load
// them with a look-up, row for row as they would from the file itself. A
// table the file indexes by PersonID is read through the file's own index.
class CIndexedTests
{
public:
    CIndexedTests();
    ~CIndexedTests();
    CIndexedTests(const CIndexedTests &) = delete;
    CIndexedTests &operator=(const CIndexedTests &) = delete;

    // Indexes the three test tables of the register file. False when that
    // is not possible (a table without PersonID); the tests are then to be
    // read from the file itself.
    bool Build(const QString &registerPath);

    // The person's tests, by name, as the register's test controller loads
    // them, their series read with the rows (a transfer copies them all);
    // the person's ID is the key.
    std::vector<CQelAstrand> Astrand(CQelPerson *person);
    std::vector<CQelYMCA> YMCA(CQelPerson *person);
    std::vector<CQelManual> Manual(CQelPerson *person);
    // The first read error of the indexed tables; empty when none.
    QString ReadError() const;

private:
    class Database;

    std::unique_ptr<Database> m_db; // declared first: the controllers borrow it
    std::unique_ptr<CQelAstrandDataCtrl> m_astrand;
    std::unique_ptr<CQelYMCADataCtrl> m_ymca;
    std::unique_ptr<CQelManualDataCtrl> m_manual;
};
