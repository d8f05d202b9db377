#include "register/cqelversiondatactrl.h"

#include "base/qeldate.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"
#include "register/tablecolumns.h"

namespace {

const TableColumns &VersionColumns()
{
    static const TableColumns columns(RegisterNames::VersionTable, {"Software", "Version", "Created", "LastChange"});
    return columns;
}

// Versions whose manual tests stored their workloads in the old form.
bool IsEarlyVersion(const QString &version)
{
    return version == QLatin1String("1.0.1.0") || version == QLatin1String("1.0.0.0")
           || version == QLatin1String("1.0.2.0");
}

} // namespace

CQelVersionDataCtrl::CQelVersionDataCtrl(RegisterConnection *db) : m_db(db)
{
    static const QByteArray create =
        VersionColumns().Create("( Software varchar(100), Version varchar(50), Created double, LastChange double);");
    CreateTableIfMissing(m_db, RegisterNames::VersionTable, create.constData());
}

bool CQelVersionDataCtrl::GetVersion(const QString &software, QString &version)
{
    static const QByteArray select = VersionColumns().Select("WHERE Software = ?");
    SqlStatement query(m_db, select);
    if (!query.Prepared() || !query.Bind(1, software))
        return false;
    while (query.StepRow())
        version = query.ColumnText(1);
    return RowsComplete(query, m_db, RegisterNames::VersionTable);
}

bool CQelVersionDataCtrl::InsertVersion(const QString &software, const QString &version)
{
    const double now = QelDate::Now();
    static const QByteArray insert = VersionColumns().Insert();
    return ExecuteChange(m_db, insert.constData(),
                         [&](SqlStatement &s) {
                             return s.Bind(1, software) && s.Bind(2, version) && s.Bind(3, now)
                                    && s.Bind(4, now);
                         });
}

bool CQelVersionDataCtrl::UpdateVersion(const QString &software, const QString &version)
{
    static const QByteArray update = "UPDATE " + QuoteIdentifier(QString::fromLatin1(RegisterNames::VersionTable))
                                     + " SET Version = ?, LastChange = ? WHERE Software = ?";
    return ExecuteChange(m_db, update.constData(),
                         [&](SqlStatement &s) {
                             return s.Bind(1, version) && s.Bind(2, QelDate::Now())
                                    && s.Bind(3, software);
                         });
}

bool CQelVersionDataCtrl::Bookkeep(const QString &current)
{
    const QString software = QString::fromLatin1(RegisterNames::Software);
    QString stored;
    if (!GetVersion(software, stored))
        return false; // a version not read is not recorded again
    if (stored.isEmpty()) {
        InsertVersion(software, current);
        stored = current;
    }
    if (stored == current)
        return false;
    UpdateVersion(software, current);
    return IsEarlyVersion(stored);
}

bool CQelVersionDataCtrl::ConversionDue()
{
    QString stored;
    GetVersion(QString::fromLatin1(RegisterNames::Software), stored);
    return IsEarlyVersion(stored);
}
