#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class RegisterConnection;
struct sqlite3;

// Copies of a register made before a bulk change (the one-time conversion, a
// synchronisation, an import of the old register), so that the user can go
// back to the register as it was. A copy is
// <file>-backup-<number>-<yyyymmdd-hhmmss>.s3db beside the register, <file>
// being the register's file name and <number> counting its backups in the
// order they were made. It is a copy of the register's file made under
// SQLite's lock (or with SQLite's online backup where the file alone does not
// hold the register), written under a name of its own and given its name
// once it is on the disk; only the newest KeptBackups of a register are kept.
namespace RegisterBackup {

constexpr int KeptBackups = 5;

struct Result
{
    bool made = false;
    QString path;  // the copy, when made
    QString error; // why no copy could be made
};

// Copies the register open on source (whose file is registerPath); now is
// the time in the copy's name. A copy that fails half way is removed, and so
// are those that an earlier backup stopped half way (killed) left behind.
Result Make(sqlite3 *source, const QString &registerPath, const QDateTime &now = QDateTime::currentDateTime());

// The register's backups, oldest first: in the order they were made, those
// named by earlier versions (<name>-backup-<stamp>[-<n>].s3db) first where no
// other register in the folder has that name with another extension.
QStringList Backups(const QString &registerPath);

// What to do when no copy can be made.
enum class WithoutCopy {
    Ask,    // ask the user whether to go on without one
    Refuse, // do not go on
};

// Makes the backup before a bulk change of the register open on db. False
// when the change must not go on (no copy, and the user said No or the
// caller refuses); result tells what was made or why not.
bool BeforeBulkChange(RegisterConnection *db, WithoutCopy without, Result &result);

// "Backup of the register: <path>", for the status bar and the CLI.
QString MadeText(const QString &backupPath);
// As MadeText where the backup is of the register at openRegisterPath;
// a backup of another register (a synchronisation's target) is called by
// that register's file name: "Backup of <name>: <path>".
QString MadeText(const QString &backupPath, const QString &openRegisterPath);
// The register a backup is of, by the backup's name; empty for a name that
// is not a backup's.
QString RegisterOf(const QString &backupPath);

} // namespace RegisterBackup
