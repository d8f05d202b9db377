#include "register/cqeltestregistrationdatactrl.h"

#include "base/qeldate.h"
#include "register/cqelperson.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"
#include "register/tablecolumns.h"

#include <algorithm>

namespace {

const TableColumns &TestRegistrationColumns()
{
    static const TableColumns columns(RegisterNames::TestRegistrationTable, {"ID", "Created", "Software", "TableName"});
    return columns;
}

} // namespace

CQelTestRegistrationDataCtrl::CQelTestRegistrationDataCtrl(RegisterConnection *db) : m_db(db)
{
    static const QByteArray create = TestRegistrationColumns().Create(
        "( ID integer primary key not null, Created double, Software varchar(100), TableName varchar(100));");
    CreateTableIfMissing(m_db, RegisterNames::TestRegistrationTable, create.constData());
}

bool CQelTestRegistrationDataCtrl::Insert(CQelTestRegistration &ref)
{
    static const QByteArray insert = TestRegistrationColumns().Insert();
    return InsertRow(m_db, RegisterNames::TestRegistrationTable, insert.constData(),
                     [&ref](SqlStatement &s, int64_t id) {
                         ref.ID = id;
                         if (ref.Created == 0)
                             ref.Created = QelDate::Now();
                         return s.Bind(1, ref.ID) && s.Bind(2, ref.Created)
                                && s.Bind(3, ref.Software) && s.Bind(4, ref.TableName);
                     });
}

bool CQelTestRegistrationDataCtrl::Remove(CQelTestRegistration &ref)
{
    static const QByteArray remove = TestRegistrationColumns().DeleteById();
    return ExecuteChange(m_db, remove.constData(),
                         [&ref](SqlStatement &s) { return s.Bind(1, ref.ID); });
}

bool CQelTestRegistrationDataCtrl::LoadAll(std::vector<CQelTestRegistration> &dest)
{
    static const QByteArray select = TestRegistrationColumns().Select("");
    SqlStatement query(m_db, select);
    if (!query.Prepared())
        return false;
    while (query.StepRow()) {
        CQelTestRegistration &ref = dest.emplace_back();
        ref.ID = query.ColumnInt64(0);
        ref.Created = query.ColumnDouble(1);
        ref.Software = query.ColumnText(2);
        ref.TableName = query.ColumnText(3);
    }
    return RowsComplete(query, m_db, RegisterNames::TestRegistrationTable);
}

bool CQelTestRegistrationDataCtrl::PersonHasTests(const CQelTestRegistration &ref, const CQelPerson &person)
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

void CQelTestRegistrationDataCtrl::PruneMissing(std::vector<CQelTestRegistration> &refs)
{
    if (!m_db)
        return;
    std::vector<CQelTestRegistration> kept;
    for (CQelTestRegistration &ref : refs) {
        const int missing = m_db->TableMissing(ref.TableName);
        if (missing == 0)
            kept.push_back(ref);
        else if (missing == 1)
            Remove(ref);
    }
    refs = std::move(kept);
}

std::optional<std::vector<const char *>> CQelTestRegistrationDataCtrl::UnregisteredOwnTables()
{
    std::vector<CQelTestRegistration> refs;
    if (!LoadAll(refs))
        return std::nullopt;
    std::vector<const char *> missing;
    for (const char *table : {RegisterNames::AstrandTable, RegisterNames::ManualTable,
                              RegisterNames::YMCATable}) {
        const QString name = QString::fromLatin1(table);
        if (std::none_of(refs.begin(), refs.end(),
                         [&name](const CQelTestRegistration &ref) { return ref.TableName == name; }))
            missing.push_back(table);
    }
    return missing;
}

void CQelTestRegistrationDataCtrl::RegisterOwnTables()
{
    const std::optional<std::vector<const char *>> missing = UnregisteredOwnTables();
    if (!missing)
        return; // the references not read would be registered twice
    for (const char *table : *missing) {
        CQelTestRegistration ref;
        ref.Software = QString::fromLatin1(RegisterNames::Software);
        ref.TableName = QString::fromLatin1(table);
        Insert(ref);
    }
}

bool CQelTestRegistrationDataCtrl::OwnTablesRegistered()
{
    const std::optional<std::vector<const char *>> missing = UnregisteredOwnTables();
    return missing && missing->empty();
}
