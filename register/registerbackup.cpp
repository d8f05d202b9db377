#include "register/registerbackup.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/registerconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QThreadPool>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss");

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

// Backups whose pages are on their way to the disk but not yet known to be
// there; flushed before the next commit, so a change never reaches the disk
// before the copy that guards it.
QMutex pendingMutex;
QStringList pending;

QString Flush(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || ::fdatasync(file.handle()) != 0)
        return file.errorString();
    return QString();
}

// Has the disk start writing the copy, on a thread of the pool since handing
// the pages over takes a while; the wait for them comes at the commit of the
// change, by when they have mostly been written.
void StartWriting(const QString &path)
{
    QThreadPool::globalInstance()->start([path] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            ::close(fd);
        }
    });
}

// In WAL mode committed pages may stand in the log rather than the file: the
// online backup then copies the register page by page.
QString CopyPages(sqlite3 *source, const QString &path)
{
    sqlite3 *copy = nullptr;
    QString error;
    if (sqlite3_open_v2(path.toUtf8().constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(copy));
    } else if (sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr)
               != SQLITE_OK) {
        // A new file that is removed when the copy fails needs no journal.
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
    return error.isEmpty() ? Flush(path) : error;
}

// Whether the descriptor stands for the file.
bool Names(int fd, const struct stat &file)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

// The descriptors this process holds on the file.
QSet<int> Descriptors(const struct stat &file)
{
    QSet<int> found;
    const QDir open(QStringLiteral("/proc/self/fd"));
    for (const QString &name : open.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        bool number = false;
        const int fd = name.toInt(&number);
        if (number && Names(fd, file))
            found.insert(fd);
    }
    return found;
}

// Lets the kernel copy size bytes of the file behind fd; false when it
// cannot, or when fd no longer stands for the file afterwards.
bool KernelCopy(int fd, const struct stat &file, int copy, sqlite3_int64 size)
{
    loff_t offset = 0;
    while (offset < size) {
        const ssize_t moved = ::copy_file_range(fd, &offset, copy, nullptr, size_t(size - offset), 0);
        if (moved <= 0)
            return false;
    }
    return Names(fd, file);
}

bool InWalMode(sqlite3 *db)
{
    sqlite3_stmt *mode = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK
        && sqlite3_step(mode) == SQLITE_ROW)
        wal = sqlite3_stricmp(reinterpret_cast<const char *>(sqlite3_column_text(mode, 0)), "wal") == 0;
    sqlite3_finalize(mode);
    return wal;
}

// The register's file as it stands at one moment: the reader's transaction
// holds SQLite's shared lock, so no writer changes the file during the copy.
// The file is read through the reader's own descriptor (by the kernel), or
// through its file handle, since closing any other descriptor of that file
// would drop the locks SQLite holds on it.
QString CopyFile(sqlite3 *reader, int readerFd, const struct stat &file, const QString &path)
{
    // The file claimed for the copy, opened without truncating it: a file
    // truncated to nothing is flushed at its close by ext4, which would make
    // the copy wait for the disk.
    QFile copy(path);
    if (!copy.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return copy.errorString();
    if (sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(reader));
    QString error;
    sqlite3_file *handle = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(reader, "main", SQLITE_FCNTL_FILE_POINTER, &handle) != SQLITE_OK || !handle
        || !handle->pMethods || handle->pMethods->xFileSize(handle, &size) != SQLITE_OK) {
        error = QCoreApplication::translate("RegisterBackup", "the register's file cannot be read");
    } else if (readerFd < 0 || !KernelCopy(readerFd, file, copy.handle(), size)) {
        constexpr qint64 Chunk = 1 << 20;
        QByteArray buffer(Chunk, Qt::Uninitialized);
        // Only what a kernel copy left half done is cut away: truncating an
        // empty file would cost the flush at its close too.
        if (copy.size() > 0 && (!copy.resize(0) || !copy.seek(0)))
            error = copy.errorString();
        for (sqlite3_int64 offset = 0; offset < size && error.isEmpty(); offset += Chunk) {
            const int length = int(std::min<sqlite3_int64>(Chunk, size - offset));
            const int rc = handle->pMethods->xRead(handle, buffer.data(), length, offset);
            if (rc != SQLITE_OK)
                error = QString::fromUtf8(sqlite3_errstr(rc));
            else if (copy.write(buffer.constData(), length) != length)
                error = copy.errorString();
        }
    }
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    if (!error.isEmpty())
        return error;
    StartWriting(path);
    const QMutexLocker lock(&pendingMutex);
    pending << path;
    return QString();
}

// Copies the register as committed, through a reader of its own: the
// register's connection may be inside a transaction of its own whose changes
// are not to be in the copy.
QString Copy(const char *registerFile, const QString &path)
{
    struct stat file {};
    const bool known = ::stat(registerFile, &file) == 0;
    const QSet<int> before = known ? Descriptors(file) : QSet<int>();
    sqlite3 *reader = nullptr;
    QString error;
    if (sqlite3_open_v2(registerFile, &reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(reader));
    else {
        sqlite3_busy_timeout(reader, 5000);
        // The one descriptor the open added is the reader's, held until it
        // closes. With none (SQLite handed it one kept open for a lock) or
        // several (another thread opening the file) the file is read through
        // the reader's handle.
        const QSet<int> added = known ? Descriptors(file) - before : QSet<int>();
        const int readerFd = added.size() == 1 ? *added.begin() : -1;
        error = InWalMode(reader) ? CopyPages(reader, path) : CopyFile(reader, readerFd, file, path);
    }
    sqlite3_close(reader);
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
        result.error = QCoreApplication::translate("RegisterBackup", "the register is not open");
        return result;
    }
    if (!QFileInfo(dir.absolutePath()).isWritable()) {
        result.error = LoadStr(Str::FolderNotWritable);
        return result;
    }
    const QStorageInfo storage(dir);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < info.size()) {
        result.error = LoadStr(Str::NoRoomInFolder);
        return result;
    }
    // The name is claimed by creating the file, so that another program's
    // backup of the same register in the same second takes the next one.
    const QString stamp = now.toString(StampFormat);
    QString path;
    for (int n = 1; path.isEmpty(); ++n) {
        QFile claim(dir.filePath(BackupName(registerPath, stamp, n)));
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            path = claim.fileName();
        else if (!claim.exists()) {
            result.error = claim.errorString();
            return result;
        }
    }
    result.error = Copy(sqlite3_db_filename(source, "main"), path);
    if (!result.error.isEmpty()) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        return result;
    }
    result.made = true;
    result.path = path;
    RemoveOldest(registerPath);
    return result;
}

bool BeforeBulkChange(RegisterConnection *db, WithoutCopy without, Result &result)
{
    const QString path = db ? db->FileName() : QString();
    result = Make(db ? db->Handle() : nullptr, path);
    if (result.made)
        return true;
    result.error = LoadStr(Str::BackupImpossible).arg(QDir::toNativeSeparators(path), result.error);
    return without == WithoutCopy::Ask && UI().AskYesNo(result.error + QStringLiteral("\n\n") + LoadStr(Str::GoOnWithoutBackup));
}

QString FlushPending()
{
    const QMutexLocker lock(&pendingMutex);
    QString error;
    for (const QString &path : std::exchange(pending, QStringList())) {
        if (!QFile::exists(path))
            continue; // removed meanwhile: nothing to wait for
        const QString failed = Flush(path);
        if (error.isEmpty() && !failed.isEmpty())
            error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + failed;
    }
    return error;
}

QString MadeText(const QString &backupPath)
{
    return LoadStr(Str::BackupMade).arg(QDir::toNativeSeparators(backupPath));
}

} // namespace RegisterBackup
