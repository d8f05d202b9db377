#include "register/cqeltagdatactrl.h"

#include "register/registernames.h"
#include "register/sqlstatement.h"
#include "register/tablecolumns.h"

#include <algorithm>

namespace {

bool ReadTags(SqlStatement &query, RegisterConnection *db, std::vector<TestTag> &dest)
{
    while (query.StepRow()) {
        TestTag &tag = dest.emplace_back();
        tag.ID = query.ColumnInt64(0);
        tag.TestCreated = query.ColumnDouble(1);
        tag.TableName = query.ColumnText(2, tag.Stored);
        tag.Seconds = query.ColumnInt(3);
        tag.Info = query.ColumnText(4, tag.Stored);
    }
    return RowsComplete(query, db, RegisterNames::TagTable);
}

const TableColumns &TagColumns()
{
    static const TableColumns columns(RegisterNames::TagTable, {"ID", "TestCreated", "TableName", "Seconds", "Info"});
    return columns;
}

} // namespace

CQelTagDataCtrl::CQelTagDataCtrl(RegisterConnection *db) : CaQelDataCtrl(db)
{
    static const QByteArray create = TagColumns().Create(
        "( ID integer primary key not null, TestCreated double, TableName varchar(50), Seconds integer, Info "
        "varchar(250) );");
    CreateTableIfMissing(m_db, RegisterNames::TagTable, create.constData());
}

bool CQelTagDataCtrl::LoadForTest(std::vector<TestTag> &dest, double testCreated)
{
    static const QByteArray select = TagColumns().Select("WHERE TestCreated = ? ORDER BY TableName ASC");
    SqlStatement query(m_db, select);
    return PreparedOrReport(query) && query.Bind(1, testCreated) && ReadTags(query, m_db, dest);
}

bool CQelTagDataCtrl::LoadAll(std::vector<TestTag> &dest)
{
    static const QByteArray select = TagColumns().Select("ORDER BY TableName ASC");
    SqlStatement query(m_db, select);
    return PreparedOrReport(query) && ReadTags(query, m_db, dest);
}

bool CQelTagDataCtrl::Insert(TestTag &tag)
{
    static const QByteArray insert = TagColumns().Insert();
    return InsertRow(m_db, RegisterNames::TagTable, insert.constData(), [&tag](SqlStatement &s, int64_t id) {
        tag.ID = id;
        return s.Bind(1, tag.ID) && s.Bind(2, tag.TestCreated) && s.Bind(3, tag.TableName, tag.Stored, 2)
               && s.Bind(4, tag.Seconds) && s.Bind(5, tag.Info, tag.Stored, 4);
    });
}

bool CQelTagDataCtrl::Remove(TestTag &tag)
{
    static const QByteArray remove = TagColumns().DeleteById();
    return ExecuteChange(m_db, remove.constData(), [&tag](SqlStatement &s) { return s.Bind(1, tag.ID); });
}

// A tag moves in time or changes its text; it stays with its test.
bool CQelTagDataCtrl::Update(TestTag &tag)
{
    static const QByteArray update = TagColumns().UpdateById({"TestCreated", "TableName"});
    return ExecuteChange(m_db, update.constData(), [&tag](SqlStatement &s) {
        return s.Bind(1, tag.Seconds) && s.Bind(2, tag.Info, tag.Stored, 4) && s.Bind(3, tag.ID);
    });
}

bool CQelTagDataCtrl::ExistsLike(const TestTag &tag)
{
    // Texts compared as read, as the tests' ExistsLike does.
    std::vector<TestTag> tags;
    if (!LoadForTest(tags, tag.TestCreated))
        return false;
    return std::any_of(tags.begin(), tags.end(), [&tag](const TestTag &t) {
        return t.TableName == tag.TableName && t.Seconds == tag.Seconds && t.Info == tag.Info;
    });
}
