#pragma once

#include <QDateTime>
#include <QString>

// A register file that SQLite refuses to open as a database, and putting a
// backup in its place without losing the damaged file.
namespace DamagedRegister {

// Whether a register that did not open is a file that is there and holds
// something (a damaged register), rather than a path where no register can
// be made.
bool IsDamagedFile(const QString &registerPath);

// <file>.damaged-<yyyymmdd-hhmmss> beside the register, with -2, -3, … added
// when that name is taken.
QString AsidePath(const QString &registerPath, const QDateTime &now = QDateTime::currentDateTime());

// Renames the damaged register (and the journal, WAL and shared-memory files
// SQLite keeps beside it, which belong to the damaged file and would be
// replayed into the copy) to asidePath, then puts a copy of backupPath in
// its place. The backup itself stays as it is. False with error set when
// that cannot be done; the damaged file is then back where it was.
bool RestoreBackup(const QString &registerPath, const QString &backupPath, const QString &asidePath,
                   QString &error);

} // namespace DamagedRegister
