#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>

// The journal of a running test, beside the register: every packet of the
// recording in the packet-trace format, after a first line that names the
// person, the protocol and the start. A crash, a power cut or a pulled
// plug leave it behind; the next start offers the test back
// (JournalRecovery). Its writer holds a lock on it (JournalClaim) while
// the test runs, which tells it from one left behind.
class TestJournal
{
public:
    struct Header
    {
        int64_t personId = 0;
        QString personName;
        QString protocol;
        double started = 0; // day count (QelDate)
        double born = 0;    // the person's birth date; 0 in journals that do not name it
    };

    // Journals are written to the disk at least this often (wall time).
    static constexpr int SyncMsecs = 5000;

    TestJournal() = default;
    ~TestJournal();
    TestJournal(const TestJournal &) = delete;
    TestJournal &operator=(const TestJournal &) = delete;

    // The journal this process writes for the register at registerPath.
    static QString PathFor(const QString &registerPath);
    // Journals of the register that no running program holds: named
    // `<register file name>.<digits>.journal`, so that a journal of another
    // register beside it (reg.s3db.old) is not taken for one of this.
    static QStringList LeftBehind(const QString &registerPath);
    // Makes the creation, renaming or removal of a file in its folder
    // durable; false when the folder could not be synced.
    static bool SyncFolder(const QString &filePath);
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
    QString Path() const { return m_path; }

private:
    void Sync();

    QFile m_file;
    QString m_path;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceSync;
    double m_speed = 1;
    bool m_unsynced = false;
};
