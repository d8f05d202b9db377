#include "register/dbtransaction.h"

#include "register/cqeldatabase.h"
#include "register/registerbackup.h"

#include <sqlite3.h>

DBTransaction::DBTransaction(CaQelDatabase *db, Kind kind) : m_db(db)
{
    sqlite3 *handle = m_db ? m_db->Handle() : nullptr;
    if (!handle) {
        m_error = QStringLiteral("The register is not open.");
        return;
    }
    if (!sqlite3_get_autocommit(handle)) {
        m_open = true; // serve inside the transaction already open
        return;
    }
    m_own = m_open = sqlite3_exec(handle, kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr)
                     == SQLITE_OK;
    if (!m_open)
        m_error = QString::fromUtf8(sqlite3_errmsg(handle));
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
    // A change that a backup guards is committed only once the backup is
    // on the disk.
    m_error = RegisterBackup::FlushPending();
    if (!m_error.isEmpty())
        return false;
    if (sqlite3_exec(m_db->Handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db->Handle()));
        return false;
    }
    m_own = false;
    return true;
}
