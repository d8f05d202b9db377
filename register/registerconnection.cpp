#include "register/registerconnection.h"

#include "register/registernames.h"
#include "register/sqlstatement.h"
#include "register/testseries.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

#include <sys/stat.h>

namespace {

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

// Another instance holds the lock: wait a millisecond and retry, for at
// least two minutes in all.
int WaitForLock(void *, int calls)
{
    if (calls > BusyRetries)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

// The change counter's triggers, one an event of a table.
struct CounterEvent
{
    const char *name;
    const char *when;
    int op; // as the update hook names it
};
constexpr CounterEvent CounterEvents[] = {
    {"insert", "AFTER INSERT", SQLITE_INSERT}, {"update", "AFTER UPDATE", SQLITE_UPDATE},
    {"delete", "AFTER DELETE", SQLITE_DELETE}};

QByteArray CounterTriggerName(const QByteArray &table, const CounterEvent &event)
{
    return table + "_counter_trigger_" + event.name;
}

QByteArray CounterTrigger(const QByteArray &table, const CounterEvent &event, bool ifNotExists)
{
    return QByteArray("CREATE TEMP TRIGGER ") + (ifNotExists ? "IF NOT EXISTS " : "") + CounterTriggerName(table, event)
           + ' ' + event.when + " ON " + table + " FOR EACH ROW BEGIN UPDATE counter_table SET n = n + 1; END;";
}

bool Exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

} // namespace

RegisterConnection::RegisterConnection(const QString &name) : m_name(name), m_series(std::make_shared<SeriesSource>(this)) {}

RegisterConnection::~RegisterConnection()
{
    m_series->CutOff();
}

SqliteConnection::SqliteConnection(const QString &name) : RegisterConnection(name)
{
}

SqliteConnection::~SqliteConnection()
{
    DropChangeCounter();
    Close();
}

void SqliteConnection::CountOwnChange(void *self, int op, const char *database, const char *table, long long)
{
    if (std::strcmp(database, "main") != 0)
        return;
    auto *connection = static_cast<SqliteConnection *>(self);
    if (IsCountedTable(table))
        ++connection->m_ownChanges;
    if (Bulk *bulk = connection->m_bulk.get()) {
        for (const Bulk::SetAside &trigger : bulk->triggers) {
            if (CounterEvents[trigger.event].op == op && sqlite3_stricmp(trigger.table.constData(), table) == 0)
                ++bulk->rows;
        }
    }
}

bool RegisterConnection::NoteReadError(const QString &message)
{
    if (!m_readError.isEmpty())
        return false;
    m_readError = message;
    return true;
}

QString SqliteConnection::RefusedPath(const QString &path)
{
    const QString quoted = QLatin1Char('\'') + path + QLatin1Char('\'');
    if (path.isEmpty())
        return QCoreApplication::translate("CQelDatabase", "no register path is given");
    // A path of the older Windows program's settings: on this system it would
    // name a file of that odd name in the working folder.
    static const QRegularExpression drive(QStringLiteral("(^|/)[A-Za-z]:($|/)"));
    if (path.contains(QLatin1Char('\\')) || drive.match(path).hasMatch())
        return QCoreApplication::translate("CQelDatabase",
                                           "%1 is a Windows path; give the register's path on this system").arg(quoted);
    // SQLite reads these as an in-memory or temporary database or as a URI; a
    // register is always a file. The command line makes a given path
    // absolute, so every part of the path is looked at.
    for (const QString &part : path.split(QLatin1Char('/'))) {
        if (part.startsWith(QLatin1Char(':')) || part.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            return QCoreApplication::translate("CQelDatabase", "%1 is not a register file path").arg(quoted);
    }
    struct stat status;
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return QCoreApplication::translate("CQelDatabase", "%1 is not a regular file").arg(quoted);
        return QString();
    }
    return QString();
}

bool SqliteConnection::Open(const QString &path)
{
    return Open(path.toUtf8().constData());
}

bool SqliteConnection::Fail(const QString &reason, bool ownReason)
{
    m_lastError = QCoreApplication::translate("CQelDatabase", "Cannot open the database '%1': %2").arg(m_path, reason);
    m_lastErrorHasReason = ownReason;
    Close();
    return false;
}

bool SqliteConnection::IsLock(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

QString SqliteConnection::LockedReason(qint64 waitedMs)
{
    return QCoreApplication::translate("CQelDatabase",
                                       "the register is locked by another program (waited %1 s)")
        .arg(QLocale().toString(waitedMs / 1000.0, 'f', 1));
}

bool SqliteConnection::OpenForReading(const QString &path)
{
    return Open(path.toUtf8().constData(), true);
}

bool SqliteConnection::Open(const char *path)
{
    return Open(path, false);
}

bool SqliteConnection::Open(const char *path, bool readOnly)
{
    Close();
    m_readOnly = readOnly;
    m_ownChanges = 0;
    m_path = QString::fromUtf8(path);
    m_lastError.clear();
    m_lastErrorHasReason = false;
    m_readError.clear();

    const QString refused = RefusedPath(m_path);
    if (!refused.isEmpty())
        return Fail(refused, true);
    if (sqlite3_open_v2(path, &m_db, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        const QString reason = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db))
                                    : QCoreApplication::translate("CQelDatabase", "out of memory");
        return Fail(reason, false);
    }
    sqlite3_update_hook(m_db, CountOwnChange, this);
    sqlite3_busy_handler(m_db, WaitForLock, nullptr);

    // SQLite opens lazily: make sure now that the file is a database this
    // connection can write, before anything relies on it.
    if (!readOnly && sqlite3_db_readonly(m_db, "main") == 1)
        return Fail(QCoreApplication::translate("CQelDatabase", "the file is read-only"), true);
    {
        QElapsedTimer waited;
        waited.start();
        SqlStatement check(m_db, QByteArrayLiteral("SELECT COUNT(*) FROM sqlite_master"));
        const int rc = check.Prepared() ? check.Step() : sqlite3_errcode(m_db);
        if (IsLock(rc))
            return Fail(LockedReason(waited.elapsed()), true);
        if (rc != SQLITE_ROW)
            return Fail(QString::fromUtf8(sqlite3_errmsg(m_db)), false);
    }

    IsUnchanged();
    return true;
}

void SqliteConnection::Close()
{
    m_bulk.reset();
    if (!m_db)
        return;
    m_reusable.Clear();
    sqlite3_close(m_db);
    m_db = nullptr;
}

int SqliteConnection::TableMissing(const QString &table)
{
    SqlStatement query(m_db, QByteArrayLiteral(
                                 "select * from sqlite_master where type='table' and name=?"));
    if (!query.Prepared() || !query.Bind(1, table))
        return -1;
    if (query.StepRow())
        return 0;
    return query.Done() ? 1 : -1;
}

sqlite3_stmt *SqliteConnection::ReusableStatement(const QByteArray &sql)
{
    return m_reusable.Get(m_db, sql);
}

int64_t SqliteConnection::NextId(const QString &table)
{
    if (m_bulk) {
        // Only this connection writes inside its transaction, each insert
        // through IdTaken: the next free ID is the one after the last given.
        const auto known = m_bulk->nextIds.constFind(table);
        if (known != m_bulk->nextIds.cend())
            return *known;
    }
    SqlStatement query(this, "SELECT MAX(ID) AS NEXTID FROM " + QuoteIdentifier(table),
                       SqlStatement::Reuse);
    if (!query.Prepared() || !query.StepRow())
        return 0;
    const int64_t highest = query.ColumnInt64(0);
    // The highest possible ID taken: no ID is free above it, and wrapping
    // round would give a negative one.
    return highest == std::numeric_limits<int64_t>::max() ? 0 : highest + 1;
}

int SqliteConnection::InstallChangeCounter(const QString &table)
{
    if (!m_db)
        return -1;
    if (TableMissing(QStringLiteral("counter_table")) == 1
        && !Exec(m_db, "CREATE TABLE counter_table(n INTEGER);INSERT INTO counter_table VALUES(0);"))
        return -1;
    const QByteArray t = table.toUtf8();
    for (const CounterEvent &event : CounterEvents) {
        if (!Exec(m_db, CounterTrigger(t, event, false).constData()))
            return -1;
    }
    return 0;
}

bool SqliteConnection::BeginBulkChange()
{
    if (!m_db || m_bulk || sqlite3_get_autocommit(m_db))
        return false;
    auto bulk = std::make_unique<Bulk>();
    {
        SqlStatement triggers(m_db, QByteArrayLiteral("SELECT name, tbl_name FROM sqlite_temp_master WHERE type = 'trigger'"));
        if (!triggers.Prepared())
            return false;
        while (triggers.StepRow()) {
            const QByteArray name = triggers.ColumnText(0).toUtf8(), table = triggers.ColumnText(1).toUtf8();
            for (int event = 0; event < int(std::size(CounterEvents)); ++event) {
                if (name == CounterTriggerName(table, CounterEvents[event]))
                    bulk->triggers.push_back({table, event});
            }
        }
        if (!triggers.Done())
            return false;
    }
    // Dropped inside the transaction: a rollback brings them back.
    for (const Bulk::SetAside &trigger : bulk->triggers) {
        const QByteArray drop = "DROP TRIGGER temp." + CounterTriggerName(trigger.table, CounterEvents[trigger.event]);
        if (!Exec(m_db, drop.constData())) {
            m_bulk = std::move(bulk);
            EndBulkChange(false);
            return false;
        }
    }
    m_bulk = std::move(bulk);
    return true;
}

bool SqliteConnection::EndBulkChange(bool count)
{
    if (!m_bulk)
        return true; // nothing was set aside
    const std::unique_ptr<Bulk> bulk = std::move(m_bulk);
    bool counted = !count;
    if (count && m_db && !sqlite3_get_autocommit(m_db)) {
        SqlStatement update(m_db, QByteArrayLiteral("UPDATE counter_table SET n = n + ?"));
        counted = bulk->rows == 0
                  || (update.Prepared() && update.Bind(1, bulk->rows) && update.Step() == SQLITE_DONE);
    }
    bool restored = true;
    for (const Bulk::SetAside &trigger : bulk->triggers) {
        const QByteArray create = CounterTrigger(trigger.table, CounterEvents[trigger.event], true);
        restored = m_db && Exec(m_db, create.constData()) && restored;
    }
    return counted && restored;
}

void SqliteConnection::IdTaken(const QString &table, int64_t id)
{
    if (m_bulk)
        m_bulk->nextIds.insert(table, id == std::numeric_limits<int64_t>::max() ? 0 : id + 1);
}

// Not a valid statement: SQLite rejects it and counter_table stays, which is
// what the change detection of other running instances relies on.
int SqliteConnection::DropChangeCounter()
{
    return m_db && Exec(m_db, "DROP counter_table;") ? 0 : -1;
}

void SqliteConnection::ReadChangeCounter(int &n)
{
    SqlStatement query(m_db, QByteArrayLiteral("SELECT * FROM counter_table"));
    if (!query.Prepared())
        return;
    while (query.StepRow())
        n = query.ColumnInt(0);
}

bool SqliteConnection::IsUnchanged()
{
    int n = 0;
    ReadChangeCounter(n);
    if (n == m_ownChanges)
        return true;
    m_ownChanges = n;
    return false;
}

QString SqliteConnection::EngineVersion() const
{
    return m_db ? QStringLiteral("3.5.6") : QString();
}
