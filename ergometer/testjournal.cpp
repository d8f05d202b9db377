#include "ergometer/testjournal.h"

#include "base/qeldate.h"
#include "ergometer/journalclaim.h"
#include "ergometer/packettrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString HeaderPrefix = QStringLiteral("# veltra test journal ");
const QString Suffix = QStringLiteral(".journal");

// Gives the file at `from` the name `to` unless a file has that name.
bool RenameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: only this program names journals after
    // its own process, so the check cannot be overtaken.
    struct stat existing = {};
    if (::stat(to.constData(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

QString LastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

TestJournal::~TestJournal()
{
    // Destroyed without Remove (the program is going down some other way):
    // the journal stays for the next start.
    if (m_file.isOpen()) {
        m_file.flush();
        Sync();
        m_file.close();
    }
}

QString TestJournal::PathFor(const QString &registerPath)
{
    return registerPath + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid()) + Suffix;
}

QStringList TestJournal::LeftBehind(const QString &registerPath)
{
    const QFileInfo reg(registerPath);
    const QDir dir = reg.absoluteDir();
    const QRegularExpression own(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(reg.fileName() + QLatin1Char('.')) + QStringLiteral("[0-9]+")
        + QRegularExpression::escape(Suffix)));
    QStringList left;
    // Also what is no ordinary file under a journal's name: it is reported
    // rather than passed over.
    for (const QString &name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name)) {
        if (!own.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        // Held: its test is still running, or another program is offering it.
        // One that cannot even be claimed is left behind too, to be named.
        const JournalClaim claim(path);
        if (claim.Result() == JournalClaim::State::Claimed || claim.Result() == JournalClaim::State::Failed)
            left << path;
    }
    return left;
}

bool TestJournal::SyncFolder(const QString &filePath)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString TestJournal::HeaderLine(const Header &header)
{
    QJsonObject o;
    // As text: a JSON number would not keep every 64-bit id.
    o[QStringLiteral("person")] = QString::number(header.personId);
    o[QStringLiteral("name")] = header.personName;
    o[QStringLiteral("protocol")] = header.protocol;
    o[QStringLiteral("started")] = header.started;
    if (header.born != 0)
        o[QStringLiteral("born")] = header.born;
    return HeaderPrefix + QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool TestJournal::ParseHeader(const QString &line, Header &header)
{
    if (!line.startsWith(HeaderPrefix))
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.mid(HeaderPrefix.size()).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    bool ok = false;
    header.personId = o.value(QStringLiteral("person")).toString().toLongLong(&ok);
    if (!ok || !o.value(QStringLiteral("started")).isDouble())
        return false;
    header.personName = o.value(QStringLiteral("name")).toString();
    header.protocol = o.value(QStringLiteral("protocol")).toString();
    header.started = o.value(QStringLiteral("started")).toDouble();
    header.born = o.value(QStringLiteral("born")).toDouble(0);
    return header.personId > 0;
}

bool TestJournal::Begin(const QString &path, const Header &header, double speed, QString &error)
{
    Remove();
    // Written and locked under a name no start looks for, then given its
    // own: a start never finds the journal of a running test unclaimed.
    const QString draft = path + QStringLiteral(".new");
    m_file.setFileName(draft);
    const auto fail = [&](const QString &why) {
        error = why;
        m_file.close();
        QFile::remove(draft);
        return false;
    };
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return fail(QStringLiteral("cannot write %1: %2").arg(draft, m_file.errorString()));
    if (!JournalClaim::Lock(m_file.handle()))
        return fail(QStringLiteral("cannot lock %1: %2").arg(draft, LastError()));
    if (m_file.write((HeaderLine(header) + QLatin1Char('\n')).toUtf8()) < 0 || !m_file.flush())
        return fail(QStringLiteral("cannot write %1: %2").arg(draft, m_file.errorString()));
    Sync();
    if (!RenameNoReplace(QFile::encodeName(draft), QFile::encodeName(path)))
        return fail(QStringLiteral("cannot rename %1 to %2: %3").arg(draft, path, LastError()));
    SyncFolder(path);
    m_path = path;
    m_speed = speed;
    m_clock.start();
    return true;
}

bool TestJournal::Append(const QString &rawText)
{
    if (!m_file.isOpen())
        return false;
    const auto msecs = static_cast<qint64>(static_cast<double>(m_clock.elapsed()) * m_speed);
    QByteArray line = QByteArray::number(msecs) + ' ' + rawText.trimmed().toLatin1() + '\n';
    // Each packet reaches the system at once; the disk at least every few seconds.
    const bool written = m_file.write(line) == line.size() && m_file.flush();
    m_unsynced = true;
    Tick();
    return written;
}

void TestJournal::Tick()
{
    if (m_unsynced && m_file.isOpen() && m_sinceSync.elapsed() >= SyncMsecs)
        Sync();
}

void TestJournal::Sync()
{
    ::fdatasync(m_file.handle());
    m_unsynced = false;
    m_sinceSync.start();
}

void TestJournal::Remove()
{
    if (m_file.isOpen()) {
        // Removed while still locked, so no start can claim the journal of a
        // test that ended; and for good, before anything else happens.
        QFile::remove(m_path);
        SyncFolder(m_path);
        m_file.close();
    }
    m_path.clear();
}
