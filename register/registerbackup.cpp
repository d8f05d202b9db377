#include "register/registerbackup.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/cqeldatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStorageInfo>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include <unistd.h>

namespace {

enum : int {
    BackupMade = 7301,
    BackupImpossible = 7302,
    GoOnWithout = 7303,
    NoRoom = 7304,
    NotWritable = 7305,
};

const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss");

QMutex madeMutex;
QStringList made;

// <name>-backup-<stamp>.s3db, or <name>-backup-<stamp>-<n>.s3db for the
// second and later copy made within one second.
QRegularExpression BackupPattern(const QString &registerPath)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QFileInfo(registerPath).completeBaseName())
                              + QStringLiteral("-backup-(\\d{8}-\\d{6})(?:-(\\d+))?\\.s3db$"));
}

QString BackupName(const QString &registerPath, const QString &stamp, int n)
{
    QString name = QFileInfo(registerPath).completeBaseName() + QStringLiteral("-backup-") + stamp;
    if (n > 1)
        name += QLatin1Char('-') + QString::number(n);
    return name + QStringLiteral(".s3db");
}

QString Flush(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
        return file.errorString();
    return QString();
}

QString CopyPages(sqlite3 *source, const QString &path)
{
    sqlite3 *copy = nullptr;
    QString error;
    if (sqlite3_open_v2(path.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(copy));
    } else if (sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr)
               != SQLITE_OK) {
        // A new file that is removed when the copy fails needs no journal;
        // it is flushed to the disk once, at the end.
        error = QString::fromUtf8(sqlite3_errmsg(copy));
    } else if (sqlite3_backup *backup = sqlite3_backup_init(copy, "main", source, "main")) {
        // One step: the source is read under one lock, so the copy is of one
        // moment of the register.
        const int rc = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            error = QString::fromUtf8(sqlite3_errstr(rc));
        else if (sqlite3_errcode(copy) != SQLITE_OK)
            error = QString::fromUtf8(sqlite3_errmsg(copy));
    } else {
        error = QString::fromUtf8(sqlite3_errmsg(copy));
    }
    sqlite3_close(copy);
    if (error.isEmpty())
        error = Flush(path);
    return error;
}

void RemoveOldest(const QString &registerPath)
{
    const QStringList backups = RegisterBackup::Backups(registerPath);
    for (qsizetype i = 0; i + RegisterBackup::KeptBackups < backups.size(); ++i)
        QFile::remove(backups.at(i));
}

} // namespace

namespace RegisterBackup {

QStringList Backups(const QString &registerPath)
{
    const QFileInfo info(registerPath);
    const QRegularExpression pattern = BackupPattern(registerPath);
    struct Found
    {
        QString stamp;
        int n;
        QString path;
    };
    std::vector<Found> found;
    for (const QString &name : info.absoluteDir().entryList(QDir::Files)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            found.push_back({match.captured(1), match.captured(2).isEmpty() ? 1 : match.captured(2).toInt(),
                             info.absoluteDir().filePath(name)});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.n < b.n;
    });
    QStringList paths;
    for (const Found &f : found)
        paths << f.path;
    return paths;
}

Result Make(sqlite3 *source, const QString &registerPath, const QDateTime &now)
{
    Result result;
    const QFileInfo info(registerPath);
    const QDir dir = info.absoluteDir();
    if (!source) {
        result.error = QStringLiteral("the register is not open");
        return result;
    }
    if (!QFileInfo(dir.absolutePath()).isWritable()) {
        result.error = LoadStr(NotWritable);
        return result;
    }
    const QStorageInfo storage(dir);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < info.size()) {
        result.error = LoadStr(NoRoom);
        return result;
    }
    const QString stamp = now.toString(StampFormat);
    int n = 1;
    while (QFile::exists(dir.filePath(BackupName(registerPath, stamp, n))))
        ++n;
    const QString path = dir.filePath(BackupName(registerPath, stamp, n));
    result.error = CopyPages(source, path);
    if (!result.error.isEmpty()) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        return result;
    }
    result.made = true;
    result.path = path;
    {
        const QMutexLocker lock(&madeMutex);
        made << path;
    }
    RemoveOldest(registerPath);
    return result;
}

bool BeforeBulkChange(CaQelDatabase *db, WithoutCopy without, Result &result)
{
    const QString path = db ? db->FileName() : QString();
    result = Make(db ? db->Handle() : nullptr, path);
    if (result.made)
        return true;
    result.error = LoadStr(BackupImpossible).arg(QDir::toNativeSeparators(path), result.error);
    return without == WithoutCopy::Ask && UI().AskYesNo(result.error + QStringLiteral("\n\n") + LoadStr(GoOnWithout));
}

QStringList TakeMade()
{
    const QMutexLocker lock(&madeMutex);
    return std::exchange(made, QStringList());
}

QString MadeText(const QString &backupPath)
{
    return LoadStr(BackupMade).arg(QDir::toNativeSeparators(backupPath));
}

} // namespace RegisterBackup
