#pragma once

#include <QByteArray>
#include <QHash>

struct sqlite3;
struct sqlite3_stmt;

// Statements a connection keeps prepared for reuse, by their SQL text: bulk
// reads and transfers run the same few statements thousands of times. The
// owner clears the cache before it closes its connection.
class StatementCache
{
public:
    StatementCache() = default;
    StatementCache(const StatementCache &) = delete;
    StatementCache &operator=(const StatementCache &) = delete;
    ~StatementCache() { Clear(); }

    // The statement prepared on db; nullptr when it does not prepare.
    sqlite3_stmt *Get(sqlite3 *db, const QByteArray &sql);
    void Clear();

private:
    QHash<QByteArray, sqlite3_stmt *> m_statements;
};
