#pragma once

#include <QString>

// Every row of every table of a register file, in a fixed order, as text:
// two dumps are equal exactly when the files hold the same data.
QString DumpRegister(const QString &path);
// The result of PRAGMA integrity_check ("ok" for a sound file).
QString IntegrityCheck(const QString &path);
// The rows one statement returns, one line per row.
QString QueryRows(const QString &path, const QString &sql);
