#include "ergometer/testjournal.h"

#include "base/qeldate.h"
#include "ergometer/packettrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace {

const QString HeaderPrefix = QStringLiteral("# veltra test journal ");
const QString Suffix = QStringLiteral(".journal");

QString LockPath(const QString &journal)
{
    return journal + QStringLiteral(".lock");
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
    QDir dir = reg.absoluteDir();
    const QStringList names =
        dir.entryList({reg.fileName() + QStringLiteral(".*") + Suffix}, QDir::Files, QDir::Name);
    QStringList left;
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        QLockFile lock(LockPath(path));
        // Only a writer that is not running any more counts as gone, however
        // long it has been writing.
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            left << path;
    }
    return left;
}

QString TestJournal::HeaderLine(const Header &header)
{
    QJsonObject o;
    // As text: a JSON number would not keep every 64-bit id.
    o[QStringLiteral("person")] = QString::number(header.personId);
    o[QStringLiteral("name")] = header.personName;
    o[QStringLiteral("protocol")] = header.protocol;
    o[QStringLiteral("started")] = header.started;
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
    return header.personId > 0;
}

bool TestJournal::Begin(const QString &path, const Header &header, double speed, QString &error)
{
    Remove();
    m_lock = std::make_unique<QLockFile>(LockPath(path));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        error = QStringLiteral("cannot lock %1").arg(LockPath(path));
        m_lock.reset();
        return false;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        || m_file.write((HeaderLine(header) + QLatin1Char('\n')).toUtf8()) < 0 || !m_file.flush()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, m_file.errorString());
        m_file.close();
        m_file.remove();
        m_lock.reset();
        return false;
    }
    Sync();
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
        m_file.close();
        m_file.remove();
    }
    m_lock.reset();
}
