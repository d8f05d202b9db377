#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class RegisterConnection;
class StoredTexts;
class TextPool;

// One prepared statement, finalized on every path.
class SqlStatement
{
public:
    SqlStatement(RegisterConnection *db, const char *sql);
    SqlStatement(sqlite3 *db, const QByteArray &sql);
    // Uses the connection's reusable statement for sql when it keeps one;
    // it is reset and its bindings cleared at destruction instead of being
    // finalized.
    enum ReuseTag { Reuse };
    SqlStatement(RegisterConnection *db, const QByteArray &sql, ReuseTag);
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    bool Prepared() const { return m_stmt != nullptr; }
    // The connection's current error text.
    QString ErrorMessage() const;

    // Parameters count from 1. Texts go in as UTF-8; an empty text is a
    // zero-length text, never NULL.
    bool Bind(int index, int32_t value);
    bool Bind(int index, int64_t value);
    bool Bind(int index, double value);
    bool Bind(int index, const QString &value);
    // A record's text of the given column, in the bytes stored keeps for it.
    bool Bind(int index, const QString &value, const StoredTexts &stored, int column);
    bool BindBlob(int index, const QByteArray &value);
    // A blob made for this statement is kept with it and bound without a
    // copy; it goes when the statement is reset.
    bool BindBlob(int index, QByteArray &&value);

    // sqlite3_step's result.
    int Step();
    bool StepRow();
    // True once a step ended on the end of the rows; false after a step
    // that failed (a damaged page, an I/O error) or before the end.
    bool Done() const { return m_lastStep == 101; }
    int LastStep() const { return m_lastStep; }
    // Steps a statement that changes rows; on failure shows the connection's
    // error text and returns false.
    bool Execute();

    // Columns count from 0. NULL reads as 0 or empty.
    int32_t ColumnInt(int column) const;
    int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    QString ColumnText(int column) const;
    // A record's text: one read as Windows-1252 has its bytes kept in stored.
    QString ColumnText(int column, StoredTexts &stored) const;
    // The same, an ASCII text shared through the pool.
    QString ColumnText(int column, StoredTexts &stored, TextPool &pool) const;
    // Valid until the next step.
    QByteArrayView ColumnBlob(int column) const;
    // The value's storage class, as sqlite3_column_type gives it (SQLITE_INTEGER,
    // SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL); read it before the
    // value is read as another type, which may convert it.
    int ColumnType(int column) const;

private:
    void Prepare(sqlite3 *db, const QByteArray &sql);
    bool BindText(int index, const QByteArray &text);
    QString Text(int column, StoredTexts *stored, TextPool *pool = nullptr) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_reused = false;
    int m_lastStep = 0;
    std::vector<QByteArray> m_blobs; // bound without a copy; freed after the destructor reset the statement
};

// Call after a row loop: true when the rows ended at their end. Otherwise the
// read error, naming the table and the register's file, is noted on the
// connection and shown (once until the connection's read error is cleared),
// and the result is false.
bool RowsComplete(const SqlStatement &statement, RegisterConnection *db, const char *table);

// True when the statement is prepared; otherwise shows the connection's
// error text and returns false.
bool PreparedOrReport(const SqlStatement &statement);

// Creates a table with its statement when TableMissing answers 1. True when
// it was created just now; a failed creation is ignored.
bool CreateTableIfMissing(RegisterConnection *db, const char *table, const char *createSql);

// Creates the table when missing and, unless it was just created, installs
// the change counter triggers for it on this connection.
void PrepareCountedTable(RegisterConnection *db, const char *table, const char *createSql);

// Runs NextId of idTable and the insert in one write transaction (or inside
// the one already open), so that two writers cannot pick the same ID. bind
// gets the statement and the new ID; it assigns the ID to the record and
// binds the values. Failures are shown with the error text.
bool InsertRow(RegisterConnection *db, const char *idTable, const char *sql,
               const std::function<bool(SqlStatement &, int64_t)> &bind);

// Prepares, binds and steps a statement that changes rows; false (with the
// error text shown) when it cannot be prepared or fails.
bool ExecuteChange(RegisterConnection *db, const char *sql,
                   const std::function<bool(SqlStatement &)> &bind);

// The identifier quoted for SQL ("a""b").
QByteArray QuoteIdentifier(const QString &name);
