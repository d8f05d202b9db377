#include "registerdump.h"

#include <QStringList>

#include <sqlite3.h>

QString QueryRows(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    QStringList rows;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                QStringList values;
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
                rows << values.join(QLatin1Char('|'));
            }
        } else {
            rows << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows.join(QLatin1Char('\n'));
}

QString DumpRegister(const QString &path)
{
    QString dump;
    const QStringList tables =
        QueryRows(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &table : tables) {
        // quote() shows type and value exactly, blobs as hex.
        const QString columns = QueryRows(path, QStringLiteral("SELECT group_concat('quote(\"' || name || '\")', "
                                                               "' || ''|'' || ') FROM pragma_table_info('%1')")
                                                    .arg(table));
        dump += QStringLiteral("== %1\n").arg(table)
                + QueryRows(path, QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columns, table))
                + QLatin1Char('\n');
    }
    return dump;
}

QString IntegrityCheck(const QString &path)
{
    return QueryRows(path, QStringLiteral("PRAGMA integrity_check"));
}
