#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// The journal of a running test, beside the register: every packet of the
// recording in the packet-trace format, after a first line that names the
// person, the protocol and the start. A crash, a power cut or a pulled
// plug leave it behind; the next start offers the test back
// (JournalRecovery). A lock file beside it tells a journal that a running
// program is still writing from one left behind.
class TestJournal
{
public:
    struct Header
    {
        int64_t personId = 0;
        QString personName;
        QString protocol;
        double started = 0; // day count (QelDate)
    };

    // Journals are written to the disk at least this often (wall time).
    static constexpr int SyncMsecs = 5000;

    TestJournal() = default;
    ~TestJournal();
    TestJournal(const TestJournal &) = delete;
    TestJournal &operator=(const TestJournal &) = delete;

    // The journal this process writes for the register at registerPath.
    static QString PathFor(const QString &registerPath);
    // Journals of the register that no running program holds.
    static QStringList LeftBehind(const QString &registerPath);
    static QString HeaderLine(const Header &header);
    // False when the line is not a journal's first line.
    static bool ParseHeader(const QString &line, Header &header);

    // Starts a journal at path, replacing the one this object wrote before;
    // `speed` scales the packet times to test time. False (and why) when it
    // cannot be written: the test then runs without one.
    bool Begin(const QString &path, const Header &header, double speed, QString &error);
    // Appends one packet (its raw text). False once writing failed.
    bool Append(const QString &rawText);
    // Called often (the session's timer): writes what is pending to the
    // disk once it is due, also when no packet comes to do it.
    void Tick();
    // The session ended normally: the journal is no longer needed.
    void Remove();
    QString Path() const { return m_file.fileName(); }

private:
    void Sync();

    QFile m_file;
    std::unique_ptr<QLockFile> m_lock;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceSync;
    double m_speed = 1;
    bool m_unsynced = false;
};
