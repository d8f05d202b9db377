#pragma once

#include "register/cqelastrand.h"
#include "register/cqelmanual.h"
#include "register/cqelymca.h"
#include "register/qeldatactrls.h"
#include "register/testblobs.h"

#include <map>
#include <vector>

class CQelPerson;
class SqlStatement;

// A person's cached tests of one kind, keyed by the person's address in the
// data manager's group list.
template <class T>
using TestCache = std::map<const CQelPerson *, std::vector<T>>;

// The columns of one test table; specialised for each kind.
template <class T>
struct TestTable;

// What the three test controllers share; they differ only in the columns
// of their table (TestTable<T>).
template <class T>
class CQelTestDataCtrl : public CaQelDataCtrl<T>
{
public:
    // Creates the table when missing, else installs its change counter.
    explicit CQelTestDataCtrl(RegisterConnection *db);

    // Inserts an entry for the person holding its tests by name, unless the
    // person has none. False when the query cannot be prepared or the rows
    // cannot all be read (the tests read are inserted all the same). By
    // default the series are not read here: each test reads them from its
    // row through this connection when they are first used. A reader that
    // will use every series (a transfer) reads them with the rows.
    enum class SeriesReading { OnFirstUse, WithRows };
    bool LoadForPerson(CQelPerson *person, TestCache<T> &dest, SeriesReading reading = SeriesReading::OnFirstUse);
    // The tests of all the persons in one query, as LoadForPerson gives each
    // (the series read on first use); every person gets an entry, empty when
    // it has no test. False, and dest unchanged, when the rows could not all
    // be read.
    bool LoadForPersons(const std::vector<CQelPerson *> &persons, TestCache<T> &dest);
    // Stores a new test. Samples in recording order are first replaced by
    // the stored order (newest first, the first sample dropped); order says
    // which the test holds. Sets ID (highest + 1) and, when it is 0, Created
    // (now).
    bool InsertWithOrder(T &test, SampleOrder order);
    bool Remove(T &test) override;
    // Stored tests are not rewritten, except the workload of manual tests.
    bool Update(T &test) override;
    int Count();
    // The tests of the persons of a group, counted on the indexes without
    // reading a row.
    int CountForGroup(int64_t groupId);
    // A stored test of the person with the same Created, Supervisor and
    // AdditionalInfo.
    bool ExistsLike(const T &test, int64_t personId);

    static const char *TableName();

protected:
    ~CQelTestDataCtrl() = default;

private:
    // The test of the row the query stands on.
    T ReadRow(const SqlStatement &query, CQelPerson *person, bool seriesOnFirstUse, const QString &file);
};

extern template class CQelTestDataCtrl<CQelAstrand>;
extern template class CQelTestDataCtrl<CQelYMCA>;
extern template class CQelTestDataCtrl<CQelManual>;
