#pragma once

#include <QString>

// An exclusive claim on a test journal, held as a lock on the journal file
// itself: by the session that writes it while the test runs, and by the one
// program that offers it back at a start. Only a live process holds a lock,
// so a crash never leaves one behind. The lock belongs to the open file, so
// two claims in one process exclude each other as two programs do.
class JournalClaim
{
public:
    enum class State {
        Claimed, // this object holds it
        Held,    // another claim holds it
        Gone,    // removed or renamed meanwhile
        Failed,  // cannot be opened or is no journal file (Error() says why)
    };

    // Tries once, without waiting.
    explicit JournalClaim(const QString &path);
    ~JournalClaim();
    JournalClaim(const JournalClaim &) = delete;
    JournalClaim &operator=(const JournalClaim &) = delete;

    State Result() const { return m_state; }
    QString Error() const { return m_error; }

    // Locks an open file of a journal without waiting; false when another
    // claim holds it.
    static bool Lock(int fd);

private:
    int m_fd = -1;
    State m_state = State::Failed;
    QString m_error;
};
