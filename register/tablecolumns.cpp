#include "register/tablecolumns.h"

#include "register/sqlstatement.h"

#include <QByteArrayList>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

QByteArray Quoted(const char *identifier)
{
    return QuoteIdentifier(QString::fromLatin1(identifier));
}

bool Named(const char *column, const char *name)
{
    return std::strcmp(column, name) == 0;
}

} // namespace

TableColumns::TableColumns(const char *table, std::vector<const char *> columns)
    : m_table(table), m_columns(std::move(columns))
{
}

QByteArray TableColumns::QuotedTable() const
{
    return Quoted(m_table);
}

QByteArray TableColumns::Create(const char *definition) const
{
    return QByteArray("CREATE TABLE ") + m_table + ' ' + definition;
}

QByteArray TableColumns::Select(const char *tail, std::initializer_list<const char *> measured) const
{
    QByteArrayList names;
    for (const char *column : m_columns) {
        const bool measure = std::any_of(measured.begin(), measured.end(),
                                         [column](const char *name) { return Named(column, name); });
        // Another type's length is that of the bytes a blob read would give.
        names << (measure ? "CASE typeof(" + Quoted(column) + ") WHEN 'blob' THEN length(" + Quoted(column)
                                + ") ELSE length(CAST(" + Quoted(column) + " AS BLOB)) END"
                          : Quoted(column));
    }
    return "SELECT " + names.join(", ") + " FROM " + QuotedTable() + ' ' + tail;
}

QByteArray TableColumns::Insert() const
{
    QByteArrayList names, parameters;
    for (const char *column : m_columns) {
        names << Quoted(column);
        parameters << "?";
    }
    return "INSERT INTO " + QuotedTable() + " (" + names.join(", ") + ") VALUES (" + parameters.join(", ") + ')';
}

QByteArray TableColumns::UpdateById(std::initializer_list<const char *> skipped) const
{
    QByteArrayList assignments;
    for (const char *column : m_columns) {
        const bool skip = Named(column, "ID")
                          || std::any_of(skipped.begin(), skipped.end(),
                                         [column](const char *name) { return Named(column, name); });
        if (!skip)
            assignments << Quoted(column) + " = ?";
    }
    return "UPDATE " + QuotedTable() + " SET " + assignments.join(", ") + " WHERE \"ID\" = ?";
}

QByteArray TableColumns::DeleteById() const
{
    return "DELETE FROM " + QuotedTable() + " WHERE \"ID\" = ?";
}

QByteArray TableColumns::Count() const
{
    return "SELECT COUNT(*) FROM " + QuotedTable();
}
