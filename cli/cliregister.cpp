#include "cli/cliregister.h"

#include "cli/clicommand.h"

#include "base/settings.h"
#include "app/startup.h"
#include "register/cqelbdatamanager.h"
#include "register/cqeldatabase.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

QString ReadVersion(CaQelDatabase *db)
{
    const QString table = QString::fromLatin1(RegisterNames::VersionTable);
    if (db->TableMissing(table) != 0)
        return QString();
    SqlStatement select(db, "SELECT Version FROM " + QuoteIdentifier(table) + " WHERE Software=?");
    if (!select.Prepared() || !select.Bind(1, QString::fromLatin1(RegisterNames::Software)) || !select.StepRow())
        return QString();
    return select.ColumnText(0);
}

} // namespace

bool CliRegister::Open()
{
    StartupSpine::FixFormats();
    m_path = StartupSpine::ResolveRegisterPath(Settings::Instance(), false);
    const QString dir = QFileInfo(m_path).absolutePath();
    if (!QDir(dir).exists()) {
        CliError(CliFailure,
                 QStringLiteral("the register's folder %1 does not exist (give a register with --register FILE)").arg(dir));
        return false;
    }
    auto db = std::make_unique<CQelDatabase_BDE>(QString::fromLatin1(RegisterNames::DatabaseName));
    if (!db->Open(m_path)) {
        const QString why = db->LastError();
        CliError(CliFailure, QStringLiteral("Directory: ") + m_path + QStringLiteral(" is not valid!") +
                                 (why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')')));
        return false;
    }
    m_storedVersion = ReadVersion(db.get());
    Manager().SetDatabase(std::move(db));
    return true;
}

CQelBDataManager &CliRegister::Manager()
{
    return CQelBDataManager::Instance();
}

CQelPerson *CliRegister::FindPerson(int id)
{
    return Manager().FindPersonById(id);
}

std::optional<TestRef> CliRegister::FindTest(TestKind kind, int id)
{
    SqlStatement select(Manager().Database(), QByteArray("SELECT PersonID FROM ")
                                                  + QuoteIdentifier(QString::fromLatin1(TestKinds::TableName(kind)))
                                                  + " WHERE ID=?");
    if (!select.Prepared() || !select.Bind(1, int32_t(id)) || !select.StepRow())
        return std::nullopt;
    return TestRef{kind, select.ColumnInt(0), id};
}
