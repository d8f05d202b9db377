#include "register/cqeldatabase.h"

#include "register/registernames.h"
#include "register/sqlstatement.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Row changes this process made to the counted tables; shared by all
// connections of the process.
int ownChanges = 0;

constexpr int BusyRetries = 120000;

bool IsCountedTable(const char *table)
{
    static const char *const counted[] = {RegisterNames::GroupTable, RegisterNames::PersonTable,
                                          RegisterNames::AstrandTable, RegisterNames::ManualTable,
                                          RegisterNames::YMCATable};
    for (const char *name : counted) {
        if (sqlite3_stricmp(name, table) == 0)
            return true;
    }
    return false;
}

void CountOwnChange(void *, int, const char *database, const char *table, sqlite3_int64)
{
    if (std::strcmp(database, "main") == 0 && IsCountedTable(table))
        ++ownChanges;
}

// Another instance holds the lock: wait a millisecond and retry, for at
// least two minutes in all.
int WaitForLock(void *, int calls)
{
    if (calls > BusyRetries)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

bool Exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

} // namespace

CQelDatabase_BDE::CQelDatabase_BDE(const QString &name) : CaQelDatabase(name)
{
}

CQelDatabase_BDE::~CQelDatabase_BDE()
{
    DropChangeCounter();
    Close();
}

int CQelDatabase_BDE::OwnChangeCount()
{
    return ownChanges;
}

bool CQelDatabase_BDE::Open(const QString &path)
{
    return Open(path.toUtf8().constData());
}

bool CQelDatabase_BDE::Fail(const QString &reason)
{
    m_lastError = QStringLiteral("Cannot open the database '%1': %2").arg(m_path, reason);
    Close();
    return false;
}

bool CQelDatabase_BDE::Open(const char *path)
{
    ownChanges = 0;
    Close();
    m_path = QString::fromUtf8(path);
    m_lastError.clear();

    if (sqlite3_open_v2(path, &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                    : QStringLiteral("out of memory");
        return Fail(reason);
    }
    sqlite3_update_hook(m_db, CountOwnChange, nullptr);
    sqlite3_busy_handler(m_db, WaitForLock, nullptr);

    // SQLite opens lazily: make sure now that the file is a database this
    // connection can write, before anything relies on it.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        return Fail(QStringLiteral("the file is read-only"));
    {
        SqlStatement check(m_db, QByteArrayLiteral("SELECT COUNT(*) FROM sqlite_master"));
        if (!check.Prepared() || !check.StepRow())
            return Fail(QString::fromUtf8(sqlite3_errmsg(m_db)));
    }

    IsUnchanged();
    return true;
}

void CQelDatabase_BDE::Close()
{
    if (!m_db)
        return;
    for (sqlite3_stmt *stmt : std::as_const(m_reusable))
        sqlite3_finalize(stmt);
    m_reusable.clear();
    sqlite3_close(m_db);
    m_db = nullptr;
}

int CQelDatabase_BDE::TableMissing(const QString &table)
{
    SqlStatement query(m_db, QByteArrayLiteral(
                                 "select * from sqlite_master where type='table' and name=?"));
    if (!query.Prepared() || !query.Bind(1, table))
        return -1;
    return query.StepRow() ? 0 : 1;
}

sqlite3_stmt *CQelDatabase_BDE::ReusableStatement(const QByteArray &sql)
{
    if (!m_db)
        return nullptr;
    sqlite3_stmt *&stmt = m_reusable[sql];
    if (!stmt && sqlite3_prepare_v3(m_db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
        m_reusable.remove(sql);
    }
    return stmt;
}

int CQelDatabase_BDE::NextId(const QString &table)
{
    SqlStatement query(this, "SELECT MAX(ID) AS NEXTID FROM " + QuoteIdentifier(table),
                       SqlStatement::Reuse);
    if (!query.Prepared())
        return 0;
    query.StepRow();
    return query.ColumnInt(0) + 1;
}

int CQelDatabase_BDE::InstallChangeCounter(const QString &table)
{
    if (!m_db)
        return -1;
    if (TableMissing(QStringLiteral("counter_table")) == 1
        && !Exec(m_db, "CREATE TABLE counter_table(n INTEGER);INSERT INTO counter_table VALUES(0);"))
        return -1;
    const QByteArray t = table.toUtf8();
    for (const char *event : {"insert AFTER INSERT", "update AFTER UPDATE", "delete AFTER DELETE"}) {
        const QByteArray sql = "CREATE TEMP TRIGGER " + t + "_counter_trigger_" + event + " ON " + t
                               + " FOR EACH ROW BEGIN UPDATE counter_table SET n = n + 1; END;";
        if (!Exec(m_db, sql.constData()))
            return -1;
    }
    return 0;
}

// Not a valid statement: SQLite rejects it and counter_table stays, which is
// what the change detection of other running instances relies on.
int CQelDatabase_BDE::DropChangeCounter()
{
    return m_db && Exec(m_db, "DROP counter_table;") ? 0 : -1;
}

void CQelDatabase_BDE::ReadChangeCounter(int &n)
{
    SqlStatement query(m_db, QByteArrayLiteral("SELECT * FROM counter_table"));
    if (!query.Prepared())
        return;
    while (query.StepRow())
        n = query.ColumnInt(0);
}

bool CQelDatabase_BDE::IsUnchanged()
{
    int n = 0;
    ReadChangeCounter(n);
    if (n == ownChanges)
        return true;
    ownChanges = n;
    return false;
}

QString CQelDatabase_BDE::EngineVersion() const
{
    return m_db ? QStringLiteral("3.5.6") : QString();
}
