#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>
#include <vector>

// Writes old-format registers (Paradox tables with their blob files) with
// pxlib, from small tables given in the tests.
class OldRegisterWriter
{
public:
    // A text (written in the Windows code page), raw bytes (an alpha field's
    // bytes as they stand, or a blob) or a number (a date or timestamp as a
    // day count since 30.12.1899).
    using Value = std::variant<QString, QByteArray, double>;
    using Row = QMap<QString, Value>;

    // The six tables of an old register with the fields of their old layout.
    static QStringList AllTables();

    void Add(const QString &table, const Row &row) { m_rows[table].push_back(row); }
    // The table is written without this field.
    void DropField(const QString &table, const QString &field) { m_dropped[table] << field; }

    // Writes the tables (all six unless given); false when pxlib fails.
    bool Write(const QString &folder, const QStringList &tables = AllTables()) const;

    // An old DataFile blob: one 20-byte record per sample (Time, HeartRate,
    // Power, Aux, Rpm).
    static QByteArray Samples(const std::vector<std::vector<int32_t>> &records);
    // An old WorkloadInfo blob.
    static QByteArray Ints(const std::vector<int32_t> &values);
    // An old BorgScale blob: the flag byte, then the ratings.
    static QByteArray Borg(char flag, const std::vector<int32_t> &ratings);

private:
    bool WriteTable(const QString &folder, const QString &table) const;

    QMap<QString, std::vector<Row>> m_rows;
    QMap<QString, QStringList> m_dropped;
};
