#include "base/atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The system's reason for the call that just failed, else the device's.
QString FailureReason(const QFileDevice &file, int code)
{
    if (code != 0)
        return QString::fromLocal8Bit(std::strerror(code));
    return file.errorString();
}

} // namespace

// Passes writes on to the file and keeps the first failure: a short write is
// one too, and the file (opened unbuffered) reports it at the write that
// made it.
class AtomicFile::Sink : public QIODevice
{
public:
    explicit Sink(QFileDevice &file) : m_file(file) { open(QIODevice::WriteOnly); }

    QString Failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (!m_failure.isEmpty())
            return -1;
        errno = 0;
        if (m_file.write(data, length) == length)
            return length;
        m_failure = FailureReason(m_file, errno);
        setErrorString(m_failure);
        return -1;
    }

private:
    QFileDevice &m_file;
    QString m_failure;
};

AtomicFile::AtomicFile(const QString &path) : m_path(path) {}

AtomicFile::~AtomicFile()
{
    Cancel();
}

bool AtomicFile::Open()
{
    // A device or a pipe cannot be renamed over (nor may it be).
    const QFileInfo target(m_path);
    m_direct = target.exists() && !target.isFile() && !target.isDir();
    if (m_direct)
        m_file = std::make_unique<QFile>(m_path);
    else
        m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        m_error = m_file->errorString();
        m_file.reset();
        return false;
    }
    m_sink = std::make_unique<Sink>(*m_file);
    return true;
}

QIODevice &AtomicFile::Device()
{
    return *m_sink;
}

QString AtomicFile::Error() const
{
    if (m_sink && !m_sink->Failure().isEmpty())
        return m_sink->Failure();
    return m_error;
}

void AtomicFile::Cancel()
{
    if (!m_file)
        return;
    if (auto *save = dynamic_cast<QSaveFile *>(m_file.get())) {
        // A cancelled commit removes the temporary.
        save->cancelWriting();
        save->commit();
    }
    m_file.reset();
}

bool AtomicFile::Commit()
{
    if (!m_file) {
        if (m_error.isEmpty())
            m_error = QCoreApplication::translate("AtomicFile", "the file is not open");
        return false;
    }
    if (!m_sink->Failure().isEmpty()) {
        Cancel();
        return false;
    }
    // QSaveFile syncs too but ignores a failure; a device or a pipe cannot
    // be synced (EINVAL), which is no failure.
    if (::fsync(m_file->handle()) != 0 && errno != EINVAL && errno != EROFS) {
        m_error = FailureReason(*m_file, errno);
        Cancel();
        return false;
    }
    errno = 0;
    const bool done = m_direct ? (m_file->close(), m_file->error() == QFileDevice::NoError)
                               : static_cast<QSaveFile &>(*m_file).commit();
    if (!done)
        m_error = FailureReason(*m_file, errno);
    m_file.reset();
    return done;
}

bool AtomicFile::Write(const QString &path, const QByteArray &bytes, QString &error)
{
    return Write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, error);
}

bool AtomicFile::Write(const QString &path, const std::function<bool(QIODevice &)> &produce, QString &error)
{
    AtomicFile file(path);
    if (!file.Open()) {
        error = file.Error();
        return false;
    }
    if (!produce(file.Device())) {
        // A failed write says why; a writer that gave up on its own does not.
        error = file.Error().isEmpty() ? QCoreApplication::translate("AtomicFile", "the content could not be made")
                                       : file.Error();
        return false;
    }
    if (!file.Commit()) {
        error = file.Error();
        return false;
    }
    return true;
}
