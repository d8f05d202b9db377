#include "register/registercounts.h"

#include "register/registerconnection.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"

namespace {

QByteArray Table(const char *name)
{
    return QuoteIdentifier(QString::fromLatin1(name));
}

// The single number the query gives; none when it could not run.
std::optional<int> Count(RegisterConnection *db, const QByteArray &sql, const char *table)
{
    SqlStatement count(db, sql);
    if (!PreparedOrReport(count))
        return std::nullopt;
    std::optional<int> rows;
    while (count.StepRow())
        rows = count.ColumnInt(0);
    if (!RowsComplete(count, db, table))
        return std::nullopt;
    return rows;
}

std::optional<int> CountAll(RegisterConnection *db, const char *table)
{
    return Count(db, "SELECT COUNT(*) FROM " + Table(table), table);
}

} // namespace

std::optional<RegisterCounts> CountRegister(RegisterConnection *db)
{
    if (!db || !db->Handle())
        return std::nullopt;
    RegisterCounts counts;
    // A person whose group is gone is not in any group's list.
    const std::optional<int> persons =
        Count(db,
              "SELECT COUNT(*) FROM " + Table(RegisterNames::PersonTable) + " WHERE \"GroupID\" IN (SELECT \"ID\" FROM "
                  + Table(RegisterNames::GroupTable) + ")",
              RegisterNames::PersonTable);
    const std::optional<int> groups = CountAll(db, RegisterNames::GroupTable);
    const std::optional<int> tags = CountAll(db, RegisterNames::TagTable);
    const std::optional<int> factors = CountAll(db, RegisterNames::HrFactorTable);
    if (!groups || !persons || !tags || !factors)
        return std::nullopt;
    counts.groups = *groups;
    counts.persons = *persons;
    counts.tags = *tags;
    counts.hrFactorRows = *factors;
    for (TestKind kind : TestKinds::All) {
        const std::optional<int> tests = CountAll(db, TestKinds::TableName(kind));
        if (!tests)
            return std::nullopt;
        counts.tests.Of(kind) = *tests;
    }
    return counts;
}
