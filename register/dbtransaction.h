#pragma once

#include <QString>

class RegisterConnection;

// A transaction for the lifetime of the object. When the connection already
// has one open this object serves inside it and does nothing; else it begins
// one and rolls it back at destruction unless committed. A write transaction
// begins with BEGIN IMMEDIATE (so another writer waits on the busy handler);
// a read transaction holds one lock for all its reads, so they see one
// moment of the register and do not lock the file each.
class DBTransaction
{
public:
    enum class Kind { Write, Read };
    explicit DBTransaction(RegisterConnection *db, Kind kind = Kind::Write);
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
    RegisterConnection *m_db;
    bool m_own = false;
    bool m_open = false;
    QString m_error;
};
