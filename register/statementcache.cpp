#include "register/statementcache.h"

#include <sqlite3.h>

sqlite3_stmt *StatementCache::Get(sqlite3 *db, const QByteArray &sql)
{
    if (!db)
        return nullptr;
    sqlite3_stmt *&stmt = m_statements[sql];
    if (!stmt && sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
                     != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
        m_statements.remove(sql);
    }
    return stmt;
}

void StatementCache::Clear()
{
    for (sqlite3_stmt *stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    m_statements.clear();
}
