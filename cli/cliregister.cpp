#include "cli/cliregister.h"

#include "cli/clicommand.h"

#include "app/startup.h"
#include "base/version.h"
#include "register/cqelbdatamanager.h"
#include "register/cqeltestregistrationdatactrl.h"
#include "register/registerconnection.h"
#include "register/registerbackup.h"
#include "register/registernames.h"
#include "register/registerschema.h"
#include "register/sqlstatement.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

QString ReadVersion(RegisterConnection *db)
{
    const QString table = QString::fromLatin1(RegisterNames::VersionTable);
    if (db->TableMissing(table) != 0)
        return QString();
    SqlStatement select(db, "SELECT Version FROM " + QuoteIdentifier(table) + " WHERE Software=?");
    if (!select.Prepared() || !select.Bind(1, QString::fromLatin1(RegisterNames::Software)))
        return QString();
    if (select.StepRow())
        return select.ColumnText(0);
    RowsComplete(select, db, RegisterNames::VersionTable); // shows and notes why the read failed
    return QString();
}

} // namespace

CliRegister::CliRegister(CliContext &context) : m_context(context) {}

CliRegister::~CliRegister() = default;

bool CliRegister::Open()
{
    return Open(false);
}

bool CliRegister::OpenToCount()
{
    return Open(true);
}

RegisterConnection *CliRegister::Counted() const
{
    return m_unloaded ? m_unloaded.get() : m_context.manager.Database();
}

bool CliRegister::Open(bool toCount)
{
    StartupSpine::FixFormats();
    m_path = StartupSpine::ResolveRegisterPath(m_context.settings, false);
    const QString refused = SqliteConnection::RefusedPath(m_path);
    if (!refused.isEmpty()) {
        CliError(CliFailure, refused);
        return false;
    }
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QDir(dir).exists()) {
        CliError(CliFailure,
                 QStringLiteral("the register's folder %1 does not exist (give a register with --register FILE)").arg(dir));
        return false;
    }
    auto db = std::make_unique<SqliteConnection>(QString::fromLatin1(RegisterNames::DatabaseName));
    if (!db->Open(m_path)) {
        // The connection's reason names the path: a lock, a device, a
        // Windows path, a file that is no register.
        CliError(CliFailure, db->LastError());
        return false;
    }
    m_storedVersion = ReadVersion(db.get());
    // Loading clears the note of a read error: a version not read ends here.
    if (!db->ReadError().isEmpty())
        return false;
    // Loading would change nothing in such a register (tables, indexes, the
    // change counter's table, the version and the table references are all
    // there): it is counted as it is.
    if (toCount && m_storedVersion == QLatin1String(ProgramInfo::Version) && RegisterSchema::Complete(db.get())
        && db->TableMissing(QStringLiteral("counter_table")) == 0
        && CQelTestRegistrationDataCtrl(db.get()).OwnTablesRegistered()) {
        m_unloaded = std::move(db);
        return true;
    }
    // The one-time conversion of an older register copies it first.
    for (const QString &backup : Manager().SetDatabase(std::move(db)))
        CliError(CliOk, RegisterBackup::MadeText(backup));
    return true;
}

bool CliRegister::ReadFailed(const CQelBDataManager &manager)
{
    const RegisterConnection *db = manager.Database();
    return db && !db->ReadError().isEmpty();
}

CQelPerson *CliRegister::FindPerson(int64_t id)
{
    return Manager().FindPersonById(id);
}

std::optional<TestRef> CliRegister::FindTest(TestKind kind, int64_t id)
{
    SqlStatement select(Manager().Database(), QByteArray("SELECT PersonID FROM ")
                                                  + QuoteIdentifier(QString::fromLatin1(TestKinds::TableName(kind)))
                                                  + " WHERE ID=?");
    if (!select.Prepared() || !select.Bind(1, id))
        return std::nullopt;
    if (!select.StepRow()) {
        RowsComplete(select, Manager().Database(), TestKinds::TableName(kind));
        return std::nullopt;
    }
    return TestRef{kind, select.ColumnInt64(0), id};
}
