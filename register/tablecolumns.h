#pragma once

#include <QByteArray>

#include <initializer_list>
#include <vector>

// One table's name and its columns in table order. A controller builds its
// statements from it, so that a table's columns are listed once; the
// statements bind every value and quote the identifiers.
class TableColumns
{
public:
    TableColumns(const char *table, std::vector<const char *> columns);

    const char *Table() const { return m_table; }
    // "CREATE TABLE <table> <definition>": the definition is kept as written,
    // since SQLite stores the text in the register.
    QByteArray Create(const char *definition) const;
    // Every column, in table order, followed by the tail ("WHERE ..."). The
    // columns named in measured give their value's length in bytes instead,
    // which SQLite answers for a blob from the row's header without reading
    // the blob's pages.
    QByteArray Select(const char *tail, std::initializer_list<const char *> measured = {}) const;
    // Every column, in table order, one parameter each.
    QByteArray Insert() const;
    // Every column but ID and those skipped, in table order, then the ID.
    QByteArray UpdateById(std::initializer_list<const char *> skipped = {}) const;
    QByteArray DeleteById() const;
    QByteArray Count() const;

private:
    QByteArray QuotedTable() const;

    const char *m_table;
    std::vector<const char *> m_columns;
};
