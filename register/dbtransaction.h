#pragma once

#include <QString>

class CaQelDatabase;

// A write transaction for the lifetime of the object. When the connection
// already has one open this object serves inside it and does nothing; else
// it begins one with BEGIN IMMEDIATE (so another writer waits on the busy
// handler) and rolls it back at destruction unless committed.
class DBTransaction
{
public:
    explicit DBTransaction(CaQelDatabase *db);
    ~DBTransaction();
    DBTransaction(const DBTransaction &) = delete;
    DBTransaction &operator=(const DBTransaction &) = delete;

    // True when a transaction is in force (own or outer).
    bool IsOpen() const { return m_open; }
    // Commits the own transaction, once the backups made before it are on
    // the disk; true inside an outer one. False when the commit failed (the
    // transaction is then rolled back at destruction).
    bool Commit();
    // The error text of a failed begin or commit.
    QString Error() const { return m_error; }

private:
    CaQelDatabase *m_db;
    bool m_own = false;
    bool m_open = false;
    QString m_error;
};
