#include "register/registerbackup.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/registerconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss");

// A backup is <file>-backup-<number>-<stamp>.s3db, <file> being the
// register's whole file name (so that qel.db and qel.s3db in one folder keep
// apart), <number> counting the register's backups in the order they were
// made (a clock set back does not reorder them) and <stamp> the time of
// making for people to read. It is written as <file>-backup-<number>.partial
// and takes its name only once it is complete and on the disk.
QString Prefix(const QString &registerPath)
{
    return QFileInfo(registerPath).fileName() + QStringLiteral("-backup-");
}

QRegularExpression NumberedPattern(const QString &registerPath)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(Prefix(registerPath))
                              + QStringLiteral("(\\d+)-(\\d{8}-\\d{6})\\.s3db$"));
}

QRegularExpression PartialPattern(const QString &registerPath)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(Prefix(registerPath))
                              + QStringLiteral("(\\d+)\\.partial$"));
}

// Earlier versions named a backup <name>-backup-<stamp>[-<n>].s3db after the
// register's name without its extension.
QRegularExpression EarlierPattern(const QString &registerPath)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QFileInfo(registerPath).completeBaseName())
                              + QStringLiteral("-backup-(\\d{8}-\\d{6})(?:-(\\d+))?\\.s3db$"));
}

QString NumberText(int number)
{
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

QString PartialName(const QString &registerPath, int number)
{
    return Prefix(registerPath) + NumberText(number) + QStringLiteral(".partial");
}

QString BackupName(const QString &registerPath, int number, const QString &stamp)
{
    return Prefix(registerPath) + NumberText(number) + QLatin1Char('-') + stamp + QStringLiteral(".s3db");
}

// Backups named the earlier way belong to the register only when no other
// register in its folder has the same name with another extension; SQLite's
// own files beside it (-journal, -wal, -shm) are not registers.
bool OwnsEarlierBackups(const QFileInfo &info, const QStringList &names)
{
    const QString base = info.completeBaseName();
    for (const QString &name : names) {
        const QFileInfo other(name);
        if (name != info.fileName() && other.completeBaseName() == base && !other.suffix().contains(QLatin1Char('-')))
            return false;
    }
    return true;
}

struct Listing
{
    QStringList backups; // oldest first
    QStringList partials;
    int highestNumber = 0; // of the backups and the copies being written
};

Listing List(const QString &registerPath)
{
    const QFileInfo info(registerPath);
    const QDir dir = info.absoluteDir();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    const QRegularExpression numbered = NumberedPattern(registerPath);
    const QRegularExpression partial = PartialPattern(registerPath);
    const QRegularExpression earlier = EarlierPattern(registerPath);
    const bool ownsEarlier = OwnsEarlierBackups(info, names);
    // Earlier backups come first (number 0), older than every numbered one.
    struct Found
    {
        int number;
        QString stamp;
        int n;
        QString path;
    };
    std::vector<Found> found;
    Listing listing;
    for (const QString &name : names) {
        if (const QRegularExpressionMatch m = numbered.match(name); m.hasMatch()) {
            const int number = m.captured(1).toInt();
            found.push_back({number, m.captured(2), 0, dir.filePath(name)});
            listing.highestNumber = std::max(listing.highestNumber, number);
        } else if (const QRegularExpressionMatch m = partial.match(name); m.hasMatch()) {
            listing.partials << dir.filePath(name);
            listing.highestNumber = std::max(listing.highestNumber, m.captured(1).toInt());
        } else if (const QRegularExpressionMatch m = earlier.match(name); ownsEarlier && m.hasMatch()) {
            found.push_back({0, m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt(), dir.filePath(name)});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return std::tie(a.number, a.stamp, a.n, a.path) < std::tie(b.number, b.stamp, b.n, b.path);
    });
    for (const Found &f : found)
        listing.backups << f.path;
    return listing;
}

// Whether the descriptor stands for the file.
bool Names(int fd, const struct stat &file)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

// Whether the descriptor stands for the file at path.
bool Names(int fd, const QString &path)
{
    struct stat file;
    return ::stat(QFile::encodeName(path).constData(), &file) == 0 && Names(fd, file);
}

// A copy being written is locked by its writer for as long as it writes;
// one that can be locked was left by a backup that was stopped half way.
void RemoveLeftovers(const QStringList &partials)
{
    for (const QString &path : partials) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && Names(fd, path)) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-journal"));
        }
        ::close(fd);
    }
}

// The file a backup is written into, claimed by creating it exclusively and
// locked until the backup has its name, so that another program's backup
// of the same register at the same moment takes the next number.
class PartialCopy
{
public:
    PartialCopy() = default;
    PartialCopy(const PartialCopy &) = delete;
    PartialCopy &operator=(const PartialCopy &) = delete;
    ~PartialCopy()
    {
        if (m_fd >= 0) {
            if (!m_named) {
                QFile::remove(m_path);
                QFile::remove(m_path + QStringLiteral("-journal"));
            }
            ::close(m_fd);
        }
    }

    // Claims the first free number from number on; the error when none can
    // be claimed.
    QString Claim(const QString &registerPath, int number)
    {
        const QDir dir = QFileInfo(registerPath).absoluteDir();
        for (;; ++number) {
            const QString path = dir.filePath(PartialName(registerPath, number));
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                return QString::fromLocal8Bit(std::strerror(errno));
            }
            // Locked by a removal of leftovers meanwhile, or already removed
            // by one: that file is not ours.
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !Names(fd, path)) {
                ::close(fd);
                continue;
            }
            // A finished backup may carry the number already: its writer
            // renamed its copy before this one was created.
            if (NumberTaken(registerPath, number)) {
                QFile::remove(path);
                ::close(fd);
                continue;
            }
            m_fd = fd;
            m_path = path;
            m_number = number;
            return QString();
        }
    }

    const QString &Path() const { return m_path; }
    int Number() const { return m_number; }

    // Puts the copy on the disk and gives it its name; the error, or empty.
    QString Name(const QString &target)
    {
        if (::fdatasync(m_fd) != 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0)
            return QString::fromLocal8Bit(std::strerror(errno));
        m_path = target; // removed still if its name does not reach the disk
        // The new name itself reaches the disk with the folder (a file system
        // that cannot flush a folder says EINVAL).
        const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool synced = folder >= 0 && (::fsync(folder) == 0 || errno == EINVAL);
        const QString error = synced ? QString() : QString::fromLocal8Bit(std::strerror(errno));
        if (folder >= 0)
            ::close(folder);
        m_named = synced;
        return error;
    }

private:
    static bool NumberTaken(const QString &registerPath, int number)
    {
        const QRegularExpression numbered = NumberedPattern(registerPath);
        for (const QString &name : QFileInfo(registerPath).absoluteDir().entryList(QDir::Files | QDir::Hidden)) {
            const QRegularExpressionMatch m = numbered.match(name);
            if (m.hasMatch() && m.captured(1).toInt() == number)
                return true;
        }
        return false;
    }

    int m_fd = -1;
    QString m_path;
    int m_number = 0;
    bool m_named = false;
};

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
    return error;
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
    return error;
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

// Keeps the newest KeptBackups, and always the one just made.
void RemoveOldest(const QString &registerPath, const QString &made)
{
    const QStringList backups = List(registerPath).backups;
    for (qsizetype i = 0; i + RegisterBackup::KeptBackups < backups.size(); ++i) {
        if (backups.at(i) != made)
            QFile::remove(backups.at(i));
    }
}

} // namespace

namespace RegisterBackup {

QStringList Backups(const QString &registerPath)
{
    return List(registerPath).backups;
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
    const Listing before = List(registerPath);
    RemoveLeftovers(before.partials);
    PartialCopy copy;
    result.error = copy.Claim(registerPath, before.highestNumber + 1);
    if (result.error.isEmpty())
        result.error = Copy(sqlite3_db_filename(source, "main"), copy.Path());
    if (!result.error.isEmpty())
        return result;
    const QString path = dir.filePath(BackupName(registerPath, copy.Number(), now.toString(StampFormat)));
    result.error = copy.Name(path);
    if (!result.error.isEmpty())
        return result;
    result.made = true;
    result.path = path;
    RemoveOldest(registerPath, path);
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

QString MadeText(const QString &backupPath)
{
    return LoadStr(Str::BackupMade).arg(QDir::toNativeSeparators(backupPath));
}

QString RegisterOf(const QString &backupPath)
{
    const QFileInfo info(backupPath);
    const qsizetype at = info.fileName().lastIndexOf(QStringLiteral("-backup-"));
    if (at <= 0)
        return QString();
    return QDir::cleanPath(info.absoluteDir().filePath(info.fileName().left(at)));
}

QString MadeText(const QString &backupPath, const QString &openRegisterPath)
{
    const QString backedUp = RegisterOf(backupPath);
    if (backedUp.isEmpty() || backedUp == QDir::cleanPath(QFileInfo(openRegisterPath).absoluteFilePath()))
        return MadeText(backupPath);
    return LoadStr(Str::BackupOfMade).arg(QFileInfo(backedUp).fileName(), QDir::toNativeSeparators(backupPath));
}

} // namespace RegisterBackup
