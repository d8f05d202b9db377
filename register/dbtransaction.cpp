#include "register/dbtransaction.h"

#include "register/registerconnection.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

namespace {

// Runs sql; on failure, its error text, or the lock's when another program
// held the register past the busy handler's wait.
QString Run(RegisterConnection *db, const char *sql)
{
    QElapsedTimer waited;
    waited.start();
    const int rc = sqlite3_exec(db->Handle(), sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return QString();
    const QString reason = SqliteConnection::IsLock(rc) ? SqliteConnection::LockedReason(waited.elapsed())
                                                        : QString::fromUtf8(sqlite3_errmsg(db->Handle()));
    return QCoreApplication::translate("DbTransaction",
                                       "Cannot change the register '%1': %2").arg(db->FileName(), reason);
}

} // namespace

DBTransaction::DBTransaction(RegisterConnection *db, Kind kind) : m_db(db)
{
    sqlite3 *handle = m_db ? m_db->Handle() : nullptr;
    if (!handle) {
        m_error = QCoreApplication::translate("DbTransaction", "The register is not open.");
        return;
    }
    if (!sqlite3_get_autocommit(handle)) {
        m_open = true; // serve inside the transaction already open
        return;
    }
    m_error = Run(m_db, kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
    m_own = m_open = m_error.isEmpty();
}

DBTransaction::~DBTransaction()
{
    if (m_own && m_db->Handle() && !sqlite3_get_autocommit(m_db->Handle()))
        sqlite3_exec(m_db->Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool DBTransaction::Commit()
{
    if (!m_open)
        return false;
    if (!m_own)
        return true;
    m_error = Run(m_db, "COMMIT");
    if (!m_error.isEmpty())
        return false;
    m_own = false;
    return true;
}
