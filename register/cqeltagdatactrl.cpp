#include "register/cqeltagdatactrl.h"

#include "register/sqlstatement.h"

namespace {

bool ReadTags(SqlStatement &query, std::vector<TestTag> &dest)
{
    while (query.StepRow()) {
        TestTag &tag = dest.emplace_back();
        tag.ID = query.ColumnInt(0);
        tag.TestCreated = query.ColumnDouble(1);
        tag.TableName = query.ColumnText(2);
        tag.Seconds = query.ColumnInt(3);
        tag.Info = query.ColumnText(4);
    }
    return true;
}

} // namespace

CQelTagDataCtrl::CQelTagDataCtrl(CaQelDatabase *db) : CaQelDataCtrl(db)
{
    CreateTableIfMissing(m_db, "Veltra653TestTags",
                         "CREATE TABLE Veltra653TestTags ( ID integer primary key not null, "
                         "TestCreated double, TableName varchar(50), Seconds integer, Info "
                         "varchar(250) );");
}

bool CQelTagDataCtrl::LoadForTest(std::vector<TestTag> &dest, double testCreated)
{
    SqlStatement query(
        m_db, "Select * FROM Veltra653TestTags WHERE TestCreated = ? ORDER BY TableName ASC");
    return PreparedOrReport(query) && query.Bind(1, testCreated) && ReadTags(query, dest);
}

bool CQelTagDataCtrl::LoadAll(std::vector<TestTag> &dest)
{
    SqlStatement query(m_db, "Select * FROM Veltra653TestTags ORDER BY TableName ASC");
    return PreparedOrReport(query) && ReadTags(query, dest);
}

bool CQelTagDataCtrl::Insert(TestTag &tag)
{
    return InsertRow(m_db, "Veltra653TestTags",
                     "INSERT INTO Veltra653TestTags (ID, TestCreated, TableName, Seconds, Info) "
                     "VALUES (?, ?, ?, ?, ?)",
                     [&tag](SqlStatement &s, int32_t id) {
                         tag.ID = id;
                         return s.Bind(1, tag.ID) && s.Bind(2, tag.TestCreated)
                                && s.Bind(3, tag.TableName) && s.Bind(4, tag.Seconds)
                                && s.Bind(5, tag.Info);
                     });
}

bool CQelTagDataCtrl::Remove(TestTag &tag)
{
    return ExecuteChange(m_db, "DELETE FROM Veltra653TestTags WHERE ID = ?",
                         [&tag](SqlStatement &s) { return s.Bind(1, tag.ID); });
}

bool CQelTagDataCtrl::Update(TestTag &tag)
{
    return ExecuteChange(m_db, "UPDATE Veltra653TestTags SET Seconds = ?, Info = ? WHERE ID = ?",
                         [&tag](SqlStatement &s) {
                             return s.Bind(1, tag.Seconds) && s.Bind(2, tag.Info)
                                    && s.Bind(3, tag.ID);
                         });
}

bool CQelTagDataCtrl::ExistsLike(const TestTag &tag)
{
    SqlStatement query(m_db, "Select * FROM Veltra653TestTags WHERE TestCreated = ? AND TableName "
                             "= ? AND Seconds = ? AND Info = ?");
    return PreparedOrReport(query) && query.Bind(1, tag.TestCreated) && query.Bind(2, tag.TableName)
           && query.Bind(3, tag.Seconds) && query.Bind(4, tag.Info) && query.StepRow();
}
