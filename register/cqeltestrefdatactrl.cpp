#include "register/cqeltestrefdatactrl.h"

#include "base/qeldate.h"
#include "register/cqelperson.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"
#include "register/tablecolumns.h"

#include <algorithm>

namespace {

const TableColumns &TestrefColumns()
{
    static const TableColumns columns(RegisterNames::TestrefTable, {"ID", "Created", "Software", "TableName"});
    return columns;
}

} // namespace

CQelTestrefDataCtrl::CQelTestrefDataCtrl(CaQelDatabase *db) : m_db(db)
{
    static const QByteArray create = TestrefColumns().Create(
        "( ID integer primary key not null, Created double, Software varchar(100), TableName varchar(100));");
    CreateTableIfMissing(m_db, RegisterNames::TestrefTable, create.constData());
}

bool CQelTestrefDataCtrl::Insert(CQelTestref &ref)
{
    static const QByteArray insert = TestrefColumns().Insert();
    return InsertRow(m_db, RegisterNames::TestrefTable, insert.constData(),
                     [&ref](SqlStatement &s, int64_t id) {
                         ref.ID = id;
                         if (ref.Created == 0)
                             ref.Created = QelDate::Now();
                         return s.Bind(1, ref.ID) && s.Bind(2, ref.Created)
                                && s.Bind(3, ref.Software) && s.Bind(4, ref.TableName);
                     });
}

bool CQelTestrefDataCtrl::Remove(CQelTestref &ref)
{
    static const QByteArray remove = TestrefColumns().DeleteById();
    return ExecuteChange(m_db, remove.constData(),
                         [&ref](SqlStatement &s) { return s.Bind(1, ref.ID); });
}

bool CQelTestrefDataCtrl::LoadAll(std::vector<CQelTestref> &dest)
{
    static const QByteArray select = TestrefColumns().Select("");
    SqlStatement query(m_db, select);
    if (!query.Prepared())
        return false;
    while (query.StepRow()) {
        CQelTestref &ref = dest.emplace_back();
        ref.ID = query.ColumnInt64(0);
        ref.Created = query.ColumnDouble(1);
        ref.Software = query.ColumnText(2);
        ref.TableName = query.ColumnText(3);
    }
    return RowsComplete(query, m_db, RegisterNames::TestrefTable);
}

bool CQelTestrefDataCtrl::PersonHasTests(const CQelTestref &ref, const CQelPerson &person)
{
    // The table name comes from the register: quoted, never spliced as is.
    SqlStatement query(m_db ? m_db->Handle() : nullptr,
                       "SELECT * FROM " + QuoteIdentifier(ref.TableName) + " WHERE PersonID = ?");
    if (!query.Prepared() || !query.Bind(1, person.ID))
        return false;
    if (query.StepRow())
        return true;
    // A table that cannot be read may hold the person's tests.
    return !RowsComplete(query, m_db, ref.TableName.toUtf8().constData());
}

void CQelTestrefDataCtrl::PruneMissing(std::vector<CQelTestref> &refs)
{
    if (!m_db)
        return;
    std::vector<CQelTestref> kept;
    for (CQelTestref &ref : refs) {
        const int missing = m_db->TableMissing(ref.TableName);
        if (missing == 0)
            kept.push_back(ref);
        else if (missing == 1)
            Remove(ref);
    }
    refs = std::move(kept);
}

void CQelTestrefDataCtrl::RegisterOwnTables()
{
    std::vector<CQelTestref> refs;
    if (!LoadAll(refs))
        return; // the references not read would be registered twice
    for (const char *table : {RegisterNames::AstrandTable, RegisterNames::ManualTable,
                              RegisterNames::YMCATable}) {
        const QString name = QString::fromLatin1(table);
        if (std::any_of(refs.begin(), refs.end(),
                        [&name](const CQelTestref &ref) { return ref.TableName == name; }))
            continue;
        CQelTestref ref;
        ref.Software = QString::fromLatin1(RegisterNames::Software);
        ref.TableName = name;
        Insert(ref);
    }
}
