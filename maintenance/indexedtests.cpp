#include "maintenance/indexedtests.h"

#include "register/cqelastranddatactrl.h"
#include "register/registerconnection.h"
#include "register/cqelmanualdatactrl.h"
#include "register/cqelymcadatactrl.h"
#include "register/sqlstatement.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

// A private in-memory database that attaches the register file read-only
// and shows each test table as a view over it. It is not a register: it
// counts no changes and keeps no change counter.
class CIndexedTests::Database : public RegisterConnection
{
public:
    Database() : RegisterConnection(QStringLiteral("Indexed tests")) {}
    ~Database() override { Close(); }

    bool Open(const char *path) override
    {
        Close();
        return sqlite3_open_v2(path, &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                               nullptr)
               == SQLITE_OK;
    }
    void Close() override
    {
        m_reusable.Clear();
        sqlite3_close(m_handle);
        m_handle = nullptr;
    }
    sqlite3 *Handle() const override { return m_handle; }
    sqlite3_stmt *ReusableStatement(const QByteArray &sql) override { return m_reusable.Get(m_handle, sql); }
    // Read errors name the register file whose rows are read.
    QString FileName() const override { return m_source; }
    void SetSource(const QString &path) { m_source = path; }
    // The controllers find their tables here as views.
    int TableMissing(const QString &table) override
    {
        SqlStatement query(m_handle, QByteArrayLiteral("SELECT 1 FROM sqlite_temp_master WHERE type='view' AND name=?"));
        if (!query.Prepared() || !query.Bind(1, table))
            return -1;
        return query.StepRow() ? 0 : 1;
    }

    bool Execute(const QByteArray &sql)
    {
        return sqlite3_exec(m_handle, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3 *m_handle = nullptr;
    QString m_source;
    StatementCache m_reusable; // cleared at Close
};

CIndexedTests::CIndexedTests() = default;

CIndexedTests::~CIndexedTests() = default;

namespace {

QStringList Columns(sqlite3 *db, const char *table)
{
    QStringList columns;
    SqlStatement query(db, QByteArrayLiteral("SELECT name FROM pragma_table_info(?, 'source')"));
    if (query.Prepared() && query.Bind(1, QString::fromLatin1(table))) {
        while (query.StepRow())
            columns << query.ColumnText(0);
    }
    return columns;
}

// Whether the file indexes the table by PersonID, so that a person's rows
// are found without a scan.
bool IndexedByPerson(sqlite3 *db, const char *table)
{
    SqlStatement query(db, QByteArrayLiteral("SELECT 1 FROM pragma_index_list(?, 'source') AS l, "
                                             "pragma_index_info(l.name, 'source') AS i "
                                             "WHERE l.partial = 0 AND i.seqno = 0 AND i.name = 'PersonID' COLLATE NOCASE"));
    return query.Prepared() && query.Bind(1, QString::fromLatin1(table)) && query.StepRow();
}

} // namespace

// A table the file indexes by PersonID is shown as it is: a controller's
// "WHERE PersonID = ? ORDER BY Name" reads the person's rows through the
// file's own index, exactly as it would from the file.
//
// For each other test table: a small temporary table of (row, PersonID, Name)
// with an index, and a view of the file's rows through it that has the
// table's name and columns. A controller's "WHERE PersonID = ?" then reads
// only the person's rows from the file, already in the order of their names
// (rows of equal names in row order, as a scan of the file gives them).
bool CIndexedTests::Build(const QString &registerPath)
{
    m_astrand.reset();
    m_ymca.reset();
    m_manual.reset();
    m_db = std::make_unique<Database>();
    if (!m_db->Open(":memory:"))
        return false;
    m_db->SetSource(registerPath);
    {
        // Read-only, so that a file that is not there is not created.
        const QByteArray path = QUrl::toPercentEncoding(QFileInfo(registerPath).absoluteFilePath(), "/");
        const QString uri = QStringLiteral("file:") + QString::fromLatin1(path) + QStringLiteral("?mode=ro");
        SqlStatement attach(m_db->Handle(), QByteArrayLiteral("ATTACH DATABASE ? AS source"));
        if (!attach.Prepared() || !attach.Bind(1, uri) || attach.Step() != SQLITE_DONE)
            return false;
    }
    bool built = true;
    for (const char *table : {CQelAstrandDataCtrl::TableName(), CQelYMCADataCtrl::TableName(),
                              CQelManualDataCtrl::TableName()}) {
        const QStringList columns = Columns(m_db->Handle(), table);
        if (!columns.contains(QLatin1String("PersonID"), Qt::CaseInsensitive)
            || !columns.contains(QLatin1String("Name"), Qt::CaseInsensitive)) {
            built = false;
            break;
        }
        // PersonID and Name come from the index, so that "WHERE PersonID = ?
        // ORDER BY Name" is one index range and needs no sorting.
        QByteArrayList select;
        for (const QString &column : columns) {
            if (column.compare(QLatin1String("PersonID"), Qt::CaseInsensitive) == 0)
                select << "k.PersonID AS PersonID";
            else if (column.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
                select << "k.Name AS Name";
            else
                select << "t." + QuoteIdentifier(column);
        }
        const QByteArray name = QuoteIdentifier(QLatin1String(table));
        if (IndexedByPerson(m_db->Handle(), table)) {
            built = m_db->Execute("CREATE TEMP VIEW " + name + " AS SELECT * FROM source." + name);
            if (!built)
                break;
            continue;
        }
        const QByteArray keys = QuoteIdentifier(QLatin1String(table) + QLatin1String("ByPerson"));
        built = m_db->Execute("CREATE TEMP TABLE " + keys
                              + " AS SELECT rowid AS RowNumber, PersonID, Name FROM source." + name)
                && m_db->Execute("CREATE INDEX temp." + QuoteIdentifier(QLatin1String(table) + QLatin1String("Index"))
                                 + " ON " + keys + " (PersonID, Name, RowNumber)")
                && m_db->Execute("CREATE TEMP VIEW " + name + " AS SELECT " + select.join(", ") + " FROM " + keys
                                 + " AS k JOIN source." + name + " AS t ON t.rowid = k.RowNumber");
        if (!built)
            break;
    }
    // One read transaction for the whole transfer: the file is then locked
    // and checked once, not again for each person's three look-ups.
    if (!built || !m_db->Execute("BEGIN; SELECT 1 FROM source.sqlite_master LIMIT 1")) {
        m_db.reset();
        return false;
    }
    m_astrand = std::make_unique<CQelAstrandDataCtrl>(m_db.get());
    m_ymca = std::make_unique<CQelYMCADataCtrl>(m_db.get());
    m_manual = std::make_unique<CQelManualDataCtrl>(m_db.get());
    return true;
}

namespace {

template <class T, class Ctrl>
std::vector<T> Load(Ctrl *ctrl, CQelPerson *person)
{
    TestCache<T> cache;
    if (ctrl)
        ctrl->LoadForPerson(person, cache, Ctrl::SeriesReading::WithRows);
    auto found = cache.find(person);
    return found == cache.end() ? std::vector<T>() : std::move(found->second);
}

} // namespace

QString CIndexedTests::ReadError() const
{
    return m_db ? m_db->ReadError() : QString();
}

std::vector<CQelAstrand> CIndexedTests::Astrand(CQelPerson *person)
{
    return Load<CQelAstrand>(m_astrand.get(), person);
}

std::vector<CQelYMCA> CIndexedTests::YMCA(CQelPerson *person)
{
    return Load<CQelYMCA>(m_ymca.get(), person);
}

std::vector<CQelManual> CIndexedTests::Manual(CQelPerson *person)
{
    return Load<CQelManual>(m_manual.get(), person);
}
