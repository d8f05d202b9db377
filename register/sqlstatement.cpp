#include "register/sqlstatement.h"

#include "base/qeltext.h"
#include "base/userinterface.h"
#include "register/registerconnection.h"
#include "register/dbtransaction.h"
#include "register/storedtexts.h"
#include "register/textpool.h"

#include <QCoreApplication>

#include <sqlite3.h>

SqlStatement::SqlStatement(RegisterConnection *db, const char *sql)
    : SqlStatement(db ? db->Handle() : nullptr, QByteArray::fromRawData(sql, qstrlen(sql)))
{
}

SqlStatement::SqlStatement(sqlite3 *db, const QByteArray &sql)
{
    Prepare(db, sql);
}

void SqlStatement::Prepare(sqlite3 *db, const QByteArray &sql)
{
    m_db = db;
    if (!m_db)
        return;
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqlStatement::SqlStatement(RegisterConnection *db, const QByteArray &sql, ReuseTag)
{
    if (!db)
        return;
    m_stmt = db->ReusableStatement(sql);
    m_reused = m_stmt != nullptr;
    if (m_reused)
        m_db = db->Handle();
    else
        Prepare(db->Handle(), sql);
}

SqlStatement::~SqlStatement()
{
    if (m_reused) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    } else {
        sqlite3_finalize(m_stmt);
    }
}

QString SqlStatement::ErrorMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QCoreApplication::translate("SqlStatement",
                                                                                        "The register is not open.");
}

bool SqlStatement::Bind(int index, int32_t value)
{
    return sqlite3_bind_int(m_stmt, index, value) == SQLITE_OK;
}

bool SqlStatement::Bind(int index, int64_t value)
{
    return sqlite3_bind_int64(m_stmt, index, value) == SQLITE_OK;
}

bool SqlStatement::Bind(int index, double value)
{
    return sqlite3_bind_double(m_stmt, index, value) == SQLITE_OK;
}

bool SqlStatement::Bind(int index, const QString &value)
{
    return BindText(index, QelText::ToRegister(value));
}

bool SqlStatement::Bind(int index, const QString &value, const StoredTexts &stored, int column)
{
    return BindText(index, stored.Bytes(column, value));
}

bool SqlStatement::BindText(int index, const QByteArray &text)
{
    // constData() of an empty array is "", so an empty text is bound as a
    // zero-length text rather than NULL.
    return sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT)
           == SQLITE_OK;
}

bool SqlStatement::BindBlob(int index, const QByteArray &value)
{
    if (value.isEmpty())
        return sqlite3_bind_zeroblob(m_stmt, index, 0) == SQLITE_OK;
    return sqlite3_bind_blob(m_stmt, index, value.constData(), int(value.size()), SQLITE_TRANSIENT)
           == SQLITE_OK;
}

bool SqlStatement::BindBlob(int index, QByteArray &&value)
{
    if (value.isEmpty())
        return sqlite3_bind_zeroblob(m_stmt, index, 0) == SQLITE_OK;
    const QByteArray &kept = m_blobs.emplace_back(std::move(value));
    return sqlite3_bind_blob(m_stmt, index, kept.constData(), int(kept.size()), SQLITE_STATIC) == SQLITE_OK;
}

int SqlStatement::Step()
{
    m_lastStep = m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
    return m_lastStep;
}

bool SqlStatement::StepRow()
{
    return Step() == SQLITE_ROW;
}

bool SqlStatement::Execute()
{
    const int rc = Step();
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    UI().ShowMessage(ErrorMessage(), UserInterface::Icon::Error);
    return false;
}

int32_t SqlStatement::ColumnInt(int column) const
{
    return sqlite3_column_int(m_stmt, column);
}

int64_t SqlStatement::ColumnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double SqlStatement::ColumnDouble(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString SqlStatement::ColumnText(int column) const
{
    return Text(column, nullptr);
}

QString SqlStatement::ColumnText(int column, StoredTexts &stored) const
{
    return Text(column, &stored);
}

QString SqlStatement::ColumnText(int column, StoredTexts &stored, TextPool &pool) const
{
    return Text(column, &stored, &pool);
}

QString SqlStatement::Text(int column, StoredTexts *stored, TextPool *pool) const
{
    // The length first: an empty or NULL text (many a person's phone, e-mail
    // and notes) then needs no second call. Both give the UTF-8 form.
    const int length = sqlite3_column_bytes(m_stmt, column);
    if (length <= 0)
        return QString();
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    if (!text)
        return QString();
    // Most texts are plain ASCII, which needs no validation.
    for (int i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            bool windows1252 = false;
            QString decoded = QelText::FromRegister(text, length, &windows1252);
            if (windows1252 && stored)
                stored->Keep(column, QByteArrayView(text, length));
            return decoded;
        }
    }
    if (pool) {
        if (const QString *shared = pool->Shared(QByteArrayView(text, length)))
            return *shared;
    }
    return QString::fromLatin1(text, length);
}

QByteArrayView SqlStatement::ColumnBlob(int column) const
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    const int length = sqlite3_column_bytes(m_stmt, column);
    if (!data || length <= 0)
        return QByteArrayView();
    return QByteArrayView(data, length);
}

int SqlStatement::ColumnType(int column) const
{
    return sqlite3_column_type(m_stmt, column);
}

bool PreparedOrReport(const SqlStatement &statement)
{
    if (statement.Prepared())
        return true;
    UI().ShowMessage(statement.ErrorMessage(), UserInterface::Icon::Error);
    return false;
}

bool RowsComplete(const SqlStatement &statement, RegisterConnection *db, const char *table)
{
    static_assert(SQLITE_DONE == 101);
    if (statement.Done())
        return true;
    const QString file = db ? db->FileName() : QString();
    const QString message = QCoreApplication::translate("SqlStatement",
                                                        "Cannot read the table %1 of the register '%2': %3")
                                .arg(QString::fromLatin1(table), file, statement.ErrorMessage());
    if (!db || db->NoteReadError(message))
        UI().ShowMessage(message, UserInterface::Icon::Error);
    return false;
}

bool CreateTableIfMissing(RegisterConnection *db, const char *table, const char *createSql)
{
    if (!db || !db->Handle() || db->TableMissing(QString::fromLatin1(table)) != 1)
        return false;
    char *error = nullptr;
    const int rc = sqlite3_exec(db->Handle(), createSql, nullptr, nullptr, &error);
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

void PrepareCountedTable(RegisterConnection *db, const char *table, const char *createSql)
{
    if (!db || !db->Handle())
        return;
    if (!CreateTableIfMissing(db, table, createSql))
        db->InstallChangeCounter(QString::fromLatin1(table));
}

QByteArray QuoteIdentifier(const QString &name)
{
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

bool InsertRow(RegisterConnection *db, const char *idTable, const char *sql,
               const std::function<bool(SqlStatement &, int64_t)> &bind)
{
    DBTransaction transaction(db);
    if (!transaction.IsOpen()) {
        UI().ShowMessage(transaction.Error(), UserInterface::Icon::Error);
        return false;
    }
    {
        SqlStatement insert(db, QByteArray::fromRawData(sql, qstrlen(sql)), SqlStatement::Reuse);
        if (!PreparedOrReport(insert))
            return false;
        const int64_t id = db->NextId(QString::fromLatin1(idTable));
        if (id <= 0) {
            UI().ShowMessage(QCoreApplication::translate("SqlStatement", "No new ID can be given in the table %1: %2")
                                 .arg(QString::fromLatin1(idTable), insert.ErrorMessage()),
                             UserInterface::Icon::Error);
            return false;
        }
        if (!bind(insert, id))
            return false;
        if (!insert.Execute())
            return false;
        db->IdTaken(QString::fromLatin1(idTable), id);
    }
    if (transaction.Commit())
        return true;
    UI().ShowMessage(transaction.Error(), UserInterface::Icon::Error);
    return false;
}

bool ExecuteChange(RegisterConnection *db, const char *sql,
                   const std::function<bool(SqlStatement &)> &bind)
{
    SqlStatement change(db, sql);
    return PreparedOrReport(change) && bind(change) && change.Execute();
}
