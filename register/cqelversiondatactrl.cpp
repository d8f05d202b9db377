#include "register/cqelversiondatactrl.h"

#include "base/qeldate.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"

CQelVersionDataCtrl::CQelVersionDataCtrl(CaQelDatabase *db) : m_db(db)
{
    CreateTableIfMissing(m_db, "SoftwareVersion",
                         "CREATE TABLE SoftwareVersion ( Software varchar(100), Version "
                         "varchar(50), Created double, LastChange double);");
}

bool CQelVersionDataCtrl::GetVersion(const QString &software, QString &version)
{
    SqlStatement query(m_db, "SELECT * FROM SoftwareVersion WHERE Software = ?");
    if (!query.Prepared() || !query.Bind(1, software))
        return false;
    while (query.StepRow())
        version = query.ColumnText(1);
    return true;
}

bool CQelVersionDataCtrl::InsertVersion(const QString &software, const QString &version)
{
    const double now = QelDate::Now();
    return ExecuteChange(m_db,
                         "INSERT INTO SoftwareVersion (Software, Version, Created, LastChange) "
                         "values (?, ?, ?, ?)",
                         [&](SqlStatement &s) {
                             return s.Bind(1, software) && s.Bind(2, version) && s.Bind(3, now)
                                    && s.Bind(4, now);
                         });
}

bool CQelVersionDataCtrl::UpdateVersion(const QString &software, const QString &version)
{
    return ExecuteChange(m_db, "UPDATE SoftwareVersion SET Version = ?, LastChange = ? WHERE Software = ?",
                         [&](SqlStatement &s) {
                             return s.Bind(1, version) && s.Bind(2, QelDate::Now())
                                    && s.Bind(3, software);
                         });
}

bool CQelVersionDataCtrl::Bookkeep(const QString &current)
{
    const QString software = QString::fromLatin1(RegisterNames::Software);
    QString stored;
    GetVersion(software, stored);
    if (stored.isEmpty()) {
        InsertVersion(software, current);
        stored = current;
    }
    if (stored == current)
        return false;
    const bool early = stored == QLatin1String("1.0.1.0") || stored == QLatin1String("1.0.0.0")
                       || stored == QLatin1String("1.0.2.0");
    UpdateVersion(software, current);
    return early;
}
