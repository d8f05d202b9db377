#include "register/cqeltestdatactrl.h"

#include "base/qeldate.h"
#include "register/cqelperson.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"
#include "register/tablecolumns.h"
#include "register/testref.h"
#include "register/testblobs.h"

#include <memory>
#include <unordered_map>
#include <type_traits>

namespace {

int64_t PersonId(const CQelBaseTest &test)
{
    return test.Person ? test.Person->ID : 0;
}

// Columns 0-7, common to the three tables.
bool BindBase(SqlStatement &s, const CQelBaseTest &t)
{
    return s.Bind(1, t.ID) && s.Bind(2, PersonId(t)) && s.Bind(3, t.Created) && s.Bind(4, t.Name, t.Stored, 3)
           && s.Bind(5, t.Supervisor, t.Stored, 4) && s.Bind(6, t.AdditionalInfo, t.Stored, 5)
           && s.Bind(7, t.PersonWeight) && s.Bind(8, t.MaxHeartRate);
}

void ReadBase(const SqlStatement &s, CQelBaseTest &t)
{
    t.ID = s.ColumnInt64(0);
    t.Created = s.ColumnDouble(2);
    t.Name = s.ColumnText(3, t.Stored);
    t.Supervisor = s.ColumnText(4, t.Stored);
    t.AdditionalInfo = s.ColumnText(5, t.Stored);
    t.PersonWeight = s.ColumnDouble(6);
    t.MaxHeartRate = s.ColumnInt(7);
}

// The series of the row a statement stands on: decoded from its blobs, or,
// when the listing gave the blob columns as their lengths in bytes (see
// ListedBlobs), left to be read from the row when first used.
class RowSeries
{
public:
    RowSeries(const SqlStatement &s, std::shared_ptr<StoredSeriesRow> row) : m_s(s), m_row(std::move(row)) {}

    TestSeries<int32_t> Ints(int column, const char *name) const
    {
        if (!m_row)
            return TestBlobs::DecodeInts(m_s.ColumnBlob(column));
        return TestSeries<int32_t>::Stored(m_row, name, size_t(m_s.ColumnInt64(column)) / sizeof(int32_t));
    }
    TestSeries<TestParams::TestData> Data(int column) const
    {
        if (!m_row)
            return TestBlobs::DecodeData(m_s.ColumnBlob(column));
        return TestSeries<TestParams::TestData>::Stored(
            m_row, "Data", size_t(m_s.ColumnInt64(column)) / sizeof(TestParams::TestData));
    }

private:
    const SqlStatement &m_s;
    std::shared_ptr<StoredSeriesRow> m_row;
};

// Ratings of YMCA and manual rows are read only when BorgOn is exactly 1.
void ReadBorg(const SqlStatement &s, int borgOnColumn, int borgColumn, const RowSeries &series, CQelBaseTest &t)
{
    const int32_t borgOn = s.ColumnInt(borgOnColumn);
    t.BorgOn = borgOn != 0;
    if (borgOn == 1)
        t.BorgScale = series.Ints(borgColumn, "BorgScale");
}

// The blob columns a listing measures instead of reading.
constexpr std::initializer_list<const char *> ListedBlobs = {"WorkloadInfo", "BorgScale", "Data"};

// Columns 0-7 of every test table, then the kind's own.
std::vector<const char *> TestColumns(std::initializer_list<const char *> own)
{
    std::vector<const char *> columns{"ID",           "PersonID",       "Created",      "Name",
                                      "Supervisor",   "AdditionalInfo", "PersonWeight", "MaxHeartRate"};
    columns.insert(columns.end(), own);
    return columns;
}

} // namespace

template <>
struct TestTable<CQelAstrand>
{
    static const TableColumns &Columns()
    {
        static const TableColumns columns(TestKinds::TableName(TestKind::Astrand),
                                          TestColumns({"Workload", "AcceptedHr", "Misc", "BorgOn",
                                           "WorkloadInfo", "BorgScale", "Data"}));
        return columns;
    }
    static constexpr const char *Definition =
        "( ID integer primary key not null, PersonID integer, "
        "Created double, Name varchar(50), Supervisor varchar(50), AdditionalInfo text, "
        "PersonWeight double, MaxHeartRate integer, Workload integer, AcceptedHr integer, Misc "
        "integer, BorgOn boolean, WorkloadInfo blob, BorgScale blob, Data blob );";

    static bool Bind(SqlStatement &s, const CQelAstrand &t)
    {
        return s.Bind(9, t.Workload) && s.Bind(10, t.AcceptedHr) && s.Bind(11, t.Misc)
               && s.Bind(12, int32_t(t.BorgOn)) && s.BindBlob(13, TestBlobs::EncodeInts(t.WorkloadInfo))
               && s.BindBlob(14, TestBlobs::EncodeInts(t.BorgScale))
               && s.BindBlob(15, TestBlobs::EncodeData(t.Data));
    }
    static void Read(const SqlStatement &s, const RowSeries &series, CQelAstrand &t)
    {
        t.Workload = s.ColumnInt(8);
        t.AcceptedHr = s.ColumnInt(9);
        t.Misc = s.ColumnInt(10);
        t.BorgOn = s.ColumnInt(11) != 0;
        t.WorkloadInfo = series.Ints(12, "WorkloadInfo");
        t.BorgScale = series.Ints(13, "BorgScale");
        t.Data = series.Data(14);
    }
};

template <>
struct TestTable<CQelYMCA>
{
    static const TableColumns &Columns()
    {
        static const TableColumns columns(TestKinds::TableName(TestKind::YMCA),
                                          TestColumns({"Passed3", "Workload2", "Workload3", "Rate1",
                                           "Rate2", "Rate3", "Misc", "BorgOn", "BorgScale", "Data"}));
        return columns;
    }
    static constexpr const char *Definition =
        "( ID integer primary key not null, PersonID integer, "
        "Created double, Name varchar(50), Supervisor varchar(50), AdditionalInfo text, "
        "PersonWeight double, MaxHeartRate integer, Passed3 boolean, Workload2 integer, Workload3 "
        "integer, Rate1 integer, Rate2 integer, Rate3 integer, Misc integer, BorgOn boolean, "
        "BorgScale blob, Data blob );";

    static bool Bind(SqlStatement &s, const CQelYMCA &t)
    {
        return s.Bind(9, int32_t(t.Passed3)) && s.Bind(10, static_cast<int32_t>(t.Workload2))
               && s.Bind(11, static_cast<int32_t>(t.Workload3)) && s.Bind(12, t.Rate1)
               && s.Bind(13, t.Rate2) && s.Bind(14, t.Rate3) && s.Bind(15, t.Misc)
               && s.Bind(16, int32_t(t.BorgOn)) && s.BindBlob(17, TestBlobs::EncodeInts(t.BorgScale))
               && s.BindBlob(18, TestBlobs::EncodeData(t.Data));
    }
    static void Read(const SqlStatement &s, const RowSeries &series, CQelYMCA &t)
    {
        t.Passed3 = s.ColumnInt(8) != 0;
        t.Workload2 = float(s.ColumnInt(9));
        t.Workload3 = float(s.ColumnInt(10));
        t.Rate1 = s.ColumnInt(11);
        t.Rate2 = s.ColumnInt(12);
        t.Rate3 = s.ColumnInt(13);
        t.Misc = s.ColumnInt(14);
        ReadBorg(s, 15, 16, series, t);
        t.Data = series.Data(17);
    }
};

template <>
struct TestTable<CQelManual>
{
    static const TableColumns &Columns()
    {
        static const TableColumns columns(TestKinds::TableName(TestKind::Manual),
                                          TestColumns({"Distance", "KCal", "Mode", "Misc", "BorgOn",
                                           "WorkloadInfo", "BorgScale", "Data"}));
        return columns;
    }
    static constexpr const char *Definition =
        "( ID integer primary key not null, PersonID integer, "
        "Created double, Name varchar(50), Supervisor varchar(50), AdditionalInfo text, "
        "PersonWeight double, MaxHeartRate integer, Distance integer, KCal integer, Mode integer, "
        "Misc integer, BorgOn integer, WorkloadInfo blob, BorgScale blob, Data blob );";

    static bool Bind(SqlStatement &s, const CQelManual &t)
    {
        return s.Bind(9, t.Distance) && s.Bind(10, t.KCal) && s.Bind(11, int32_t(t.Mode))
               && s.Bind(12, t.Misc2) && s.Bind(13, int32_t(t.BorgOn))
               && s.BindBlob(14, TestBlobs::EncodeInts(t.WorkloadInfo))
               && s.BindBlob(15, TestBlobs::EncodeInts(t.BorgScale))
               && s.BindBlob(16, TestBlobs::EncodeData(t.Data));
    }
    static void Read(const SqlStatement &s, const RowSeries &series, CQelManual &t)
    {
        t.Distance = s.ColumnInt(8);
        t.KCal = s.ColumnInt(9);
        t.Mode = uint8_t(s.ColumnInt(10));
        t.Misc2 = s.ColumnInt(11);
        ReadBorg(s, 12, 14, series, t);
        t.WorkloadInfo = series.Ints(13, "WorkloadInfo");
        t.Data = series.Data(15);
    }
};

template <class T>
CQelTestDataCtrl<T>::CQelTestDataCtrl(RegisterConnection *db) : CaQelDataCtrl<T>(db)
{
    static const QByteArray create = TestTable<T>::Columns().Create(TestTable<T>::Definition);
    PrepareCountedTable(this->m_db, TableName(), create.constData());
}

template <class T>
const char *CQelTestDataCtrl<T>::TableName()
{
    return TestTable<T>::Columns().Table();
}

template <class T>
T CQelTestDataCtrl<T>::ReadRow(const SqlStatement &query, CQelPerson *person, bool seriesOnFirstUse,
                               const QString &file)
{
    T test(person);
    ReadBase(query, test);
    std::shared_ptr<StoredSeriesRow> row;
    if (seriesOnFirstUse)
        row = std::make_shared<StoredSeriesRow>(StoredSeriesRow{this->m_db->Series(), TableName(), test.ID, file, false});
    TestTable<T>::Read(query, RowSeries(query, std::move(row)), test);
    return test;
}

template <class T>
bool CQelTestDataCtrl<T>::LoadForPerson(CQelPerson *person, TestCache<T> &dest, SeriesReading reading)
{
    static constexpr const char *tail = "WHERE PersonID = ? ORDER BY Name ASC";
    static const QByteArray listing = TestTable<T>::Columns().Select(tail, ListedBlobs);
    static const QByteArray whole = TestTable<T>::Columns().Select(tail);
    const bool onFirstUse = reading == SeriesReading::OnFirstUse;
    SqlStatement query(this->m_db, onFirstUse ? listing : whole, SqlStatement::Reuse);
    if (!PreparedOrReport(query) || !query.Bind(1, person ? person->ID : 0))
        return false;
    const QString file = this->m_db->FileName();
    std::vector<T> tests;
    while (query.StepRow())
        tests.push_back(ReadRow(query, person, onFirstUse, file));
    const bool complete = RowsComplete(query, this->m_db, TableName());
    if (!tests.empty())
        dest[person] = std::move(tests);
    return complete;
}

template <class T>
bool CQelTestDataCtrl<T>::LoadForPersons(const std::vector<CQelPerson *> &persons, TestCache<T> &dest)
{
    // The persons' IDs as one JSON array, so that the query names exactly
    // them; each person's tests come in the order LoadForPerson gives.
    static const QByteArray listing = TestTable<T>::Columns().Select(
        "WHERE PersonID IN (SELECT value FROM json_each(?)) ORDER BY PersonID, Name ASC", ListedBlobs);
    std::unordered_map<int64_t, CQelPerson *> byId;
    QByteArray ids = "[";
    for (CQelPerson *person : persons) {
        if (!byId.emplace(person->ID, person).second)
            continue;
        if (ids.size() > 1)
            ids += ',';
        ids += QByteArray::number(qlonglong(person->ID));
    }
    ids += ']';
    SqlStatement query(this->m_db, listing, SqlStatement::Reuse);
    // An engine without JSON functions leaves the loading to LoadForPerson.
    if (!query.Prepared() || !query.Bind(1, QString::fromLatin1(ids)))
        return false;
    const QString file = this->m_db->FileName();
    std::unordered_map<int64_t, std::vector<T>> tests;
    while (query.StepRow()) {
        const int64_t personId = query.ColumnInt64(1); // PersonID
        CQelPerson *person = byId.at(personId);
        tests[personId].push_back(ReadRow(query, person, true, file));
    }
    if (!RowsComplete(query, this->m_db, TableName()))
        return false;
    for (const auto &[id, person] : byId) {
        auto found = tests.find(id);
        dest[person] = found == tests.end() ? std::vector<T>() : std::move(found->second);
    }
    return true;
}

template <class T>
bool CQelTestDataCtrl<T>::InsertWithOrder(T &test, SampleOrder order)
{
    static const QByteArray insert = TestTable<T>::Columns().Insert();
    return InsertRow(this->m_db, TableName(), insert.constData(),
                     [&test, order](SqlStatement &s, int64_t id) {
                         if (order == SampleOrder::Recorded)
                             test.Data = TestBlobs::StoredOrder(test.Data);
                         test.ID = id;
                         if (test.Created == 0)
                             test.Created = QelDate::Now();
                         return BindBase(s, test) && TestTable<T>::Bind(s, test);
                     });
}

template <class T>
bool CQelTestDataCtrl<T>::Remove(T &test)
{
    static const QByteArray remove = TestTable<T>::Columns().DeleteById();
    return ExecuteChange(this->m_db, remove.constData(),
                         [&test](SqlStatement &s) { return s.Bind(1, test.ID); });
}

template <class T>
bool CQelTestDataCtrl<T>::Update(T &test)
{
    if constexpr (std::is_same_v<T, CQelManual>) {
        static const QByteArray update = "UPDATE " + QuoteIdentifier(QString::fromLatin1(TableName()))
                                         + " SET WorkloadInfo = ? WHERE ID = ?";
        return ExecuteChange(this->m_db, update.constData(),
                             [&test](SqlStatement &s) {
                                 return s.BindBlob(1, TestBlobs::EncodeInts(test.WorkloadInfo))
                                        && s.Bind(2, test.ID);
                             });
    } else {
        (void)test;
        return true;
    }
}

template <class T>
int CQelTestDataCtrl<T>::Count()
{
    static const QByteArray sql = TestTable<T>::Columns().Count();
    SqlStatement query(this->m_db, sql);
    if (!PreparedOrReport(query))
        return 0;
    int count = 0;
    while (query.StepRow())
        count = query.ColumnInt(0);
    RowsComplete(query, this->m_db, TableName());
    return count;
}

template <class T>
int CQelTestDataCtrl<T>::CountForGroup(int64_t groupId)
{
    static const QByteArray sql = TestTable<T>::Columns().Count() + " WHERE \"PersonID\" IN (SELECT \"ID\" FROM "
                                  + QuoteIdentifier(QString::fromLatin1(RegisterNames::PersonTable))
                                  + " WHERE \"GroupID\" = ?)";
    SqlStatement query(this->m_db, sql);
    if (!PreparedOrReport(query) || !query.Bind(1, groupId))
        return 0;
    int count = 0;
    while (query.StepRow())
        count = query.ColumnInt(0);
    RowsComplete(query, this->m_db, TableName());
    return count;
}

template <class T>
bool CQelTestDataCtrl<T>::ExistsLike(const T &test, int64_t personId)
{
    // The texts are compared as read, so that a text stored by the older
    // program in its code page matches the same text in UTF-8.
    static const QByteArray exists = "SELECT \"Supervisor\", \"AdditionalInfo\" FROM "
                                     + QuoteIdentifier(QString::fromLatin1(TableName()))
                                     + " WHERE \"PersonID\" = ? AND \"Created\" = ?";
    SqlStatement query(this->m_db, exists);
    if (!PreparedOrReport(query) || !query.Bind(1, personId) || !query.Bind(2, test.Created))
        return false;
    while (query.StepRow()) {
        if (query.ColumnText(0) == test.Supervisor && query.ColumnText(1) == test.AdditionalInfo)
            return true;
    }
    RowsComplete(query, this->m_db, TableName());
    return false;
}

template class CQelTestDataCtrl<CQelAstrand>;
template class CQelTestDataCtrl<CQelYMCA>;
template class CQelTestDataCtrl<CQelManual>;
