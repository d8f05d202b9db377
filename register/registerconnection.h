#pragma once

#include "register/statementcache.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class SeriesSource;

struct sqlite3;
struct sqlite3_stmt;

// The services the table controllers need from a register connection.
class RegisterConnection
{
public:
    explicit RegisterConnection(const QString &name);
    virtual ~RegisterConnection();
    RegisterConnection(const RegisterConnection &) = delete;
    RegisterConnection &operator=(const RegisterConnection &) = delete;

    virtual bool Open(const char *path) = 0;
    virtual void Close() = 0;
    virtual QString FileName() const { return QString(); }
    virtual bool Open(const QString &path) { return Open(path.toUtf8().constData()); }
    // 0 when the table exists, 1 when it does not, -1 when the check failed.
    virtual int TableMissing(const QString &) { return 0; }
    virtual sqlite3 *Handle() const { return nullptr; }
    // Highest ID + 1; 0 when the statement could not run or the IDs are
    // used up.
    virtual int64_t NextId(const QString &) { return 0; }
    virtual int InstallChangeCounter(const QString &) { return 0; }
    virtual int DropChangeCounter() { return 0; }
    // Inside a write transaction that changes many rows (see BulkChange):
    // from Begin to End the change counter is not moved by a trigger for
    // each row; the rows the triggers would have counted are counted here
    // and added in one update at End, so that the counter ends where the
    // triggers would have left it, and new IDs follow on from the last one
    // given without a query. End(false) only puts the triggers back (the
    // transaction is then rolled back); End(true) returns false when the
    // counter could not be moved, and the changes must not be committed.
    virtual bool BeginBulkChange() { return false; }
    virtual bool EndBulkChange(bool) { return true; }
    // Called once a row was inserted with an ID NextId gave.
    virtual void IdTaken(const QString &, int64_t) {}
    virtual void ReadChangeCounter(int &) {}
    // False once after another connection changed the counted tables.
    virtual bool IsUnchanged() { return false; }
    virtual QString EngineVersion() const { return QString(); }
    // Whether the connection was opened only to be read: nothing is made,
    // converted or recorded in the register then.
    virtual bool IsReadOnly() const { return false; }
    // A statement kept prepared for reuse on this connection (bulk reads and
    // transfers run thousands of rows); nullptr when the connection keeps
    // none, and the caller then prepares its own.
    virtual sqlite3_stmt *ReusableStatement(const QByteArray &) { return nullptr; }

    QString DisplayName() const { return m_name; }
    // Why the last Open failed, naming the path; empty after a good Open.
    QString LastError() const { return m_lastError; }
    // Whether that failure has a reason of its own (a refused path, a lock,
    // a read-only file) rather than the file not opening as a register.
    bool LastErrorHasReason() const { return m_lastErrorHasReason; }

    // The first read that ended on an error instead of the end of the rows
    // since the last ClearReadError: a register read only in part must not
    // pass for the whole register. True when it is the first one.
    bool NoteReadError(const QString &message);
    QString ReadError() const { return m_readError; }
    void ClearReadError() { m_readError.clear(); }

    // What the tests listed from this connection read their series through;
    // cut off when the connection object goes.
    const std::shared_ptr<SeriesSource> &Series() const { return m_series; }

protected:
    QString m_lastError;
    bool m_lastErrorHasReason = false;
    QString m_readError;

private:
    QString m_name;
    std::shared_ptr<SeriesSource> m_series;
};

// A connection to one SQLite register file.
class SqliteConnection : public RegisterConnection
{
public:
    explicit SqliteConnection(const QString &name);
    ~SqliteConnection() override;

    // Creates the file when it does not exist. False (and closed) when the
    // file cannot be opened, is not an SQLite database or is read-only.
    bool Open(const char *path) override;
    bool Open(const QString &path) override;
    // Opens an existing register only to read it: a read-only file or a
    // file in a read-only folder opens; nothing is created.
    bool OpenForReading(const QString &path);
    void Close() override;
    QString FileName() const override { return m_path; }
    int TableMissing(const QString &table) override;
    sqlite3 *Handle() const override { return m_db; }
    int64_t NextId(const QString &table) override;
    int InstallChangeCounter(const QString &table) override;
    int DropChangeCounter() override;
    bool BeginBulkChange() override;
    bool EndBulkChange(bool count) override;
    void IdTaken(const QString &table, int64_t id) override;
    void ReadChangeCounter(int &n) override;
    bool IsUnchanged() override;
    QString EngineVersion() const override;
    bool IsReadOnly() const override { return m_readOnly; }
    sqlite3_stmt *ReusableStatement(const QByteArray &sql) override;

    // Why a path is not one a register may be opened at (a device, a
    // folder, ":memory:", a URI, a Windows path); empty when it is.
    static QString RefusedPath(const QString &path);
    // Whether a statement's result code is another program's lock, and what
    // it then says after the busy handler waited waitedMs for it.
    static bool IsLock(int rc);
    static QString LockedReason(qint64 waitedMs);

private:
    bool Open(const char *path, bool readOnly);
    bool Fail(const QString &reason, bool ownReason);
    static void CountOwnChange(void *self, int, const char *database, const char *table, long long);

    // What a bulk change between BeginBulkChange and EndBulkChange keeps.
    struct Bulk
    {
        struct SetAside
        {
            QByteArray table;
            int event; // of the counter's events, in order
        };
        std::vector<SetAside> triggers; // dropped until the end
        int64_t rows = 0;               // the changes those would have counted
        QHash<QString, int64_t> nextIds;
    };

    sqlite3 *m_db = nullptr;
    // Changes made through this connection to the counted tables since the
    // last Open or the last IsUnchanged that saw other connections' changes.
    // Kept per connection: a second connection (another file, or a check
    // that fails to open) must not move the main one's count.
    int64_t m_ownChanges = 0;
    std::unique_ptr<Bulk> m_bulk;
    QString m_path;
    bool m_readOnly = false;
    StatementCache m_reusable; // cleared at Close
};
