#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>

// A file that replaces its target only when it was written completely. The
// bytes go to a temporary file in the target's folder; every write is checked
// as it is made, and Commit syncs the file to disk before the temporary is
// renamed over the target. On any failure, or when the object goes without
// Commit, the temporary is removed and the old file stays as it was. A target
// that is not a regular file (a device, a pipe) cannot be replaced: it is
// written directly, its writes checked the same way.
class AtomicFile
{
public:
    explicit AtomicFile(const QString &path);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    bool Open();
    // Where the bytes go while the file is open. The first failed write is
    // remembered: every later write fails, and so does Commit.
    QIODevice &Device();
    bool Commit();
    // Drops what was written; the target stays as it was.
    void Cancel();
    // Why Open, a write or Commit failed.
    QString Error() const;

    // The whole file in one piece; false with the reason in error.
    static bool Write(const QString &path, const QByteArray &bytes, QString &error);
    // The same, for content that a writer streams into the open device (a
    // PDF writer); produce returns false when it could not finish.
    static bool Write(const QString &path, const std::function<bool(QIODevice &)> &produce, QString &error);

private:
    class Sink;

    QString m_path;
    std::unique_ptr<QFileDevice> m_file;
    std::unique_ptr<Sink> m_sink;
    bool m_direct = false;
    QString m_error;
};
