#pragma once

#include "ergometer/testjournal.h"
#include "ergometer/testsettings.h"
#include "register/testref.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CQelBDataManager;

// A test that a journal left behind holds, and what can be done with it:
// stored as the session would have stored it, kept as a trace file, or
// discarded. Used at start-up, before any window opens.
class JournalRecovery
{
public:
    enum class Choice { Store, KeepTrace, Discard };

    struct Interrupted
    {
        QString path;
        TestJournal::Header header;
        std::vector<QByteArray> packets; // the good reads, in order
        int elapsedSeconds = 0;          // of the last good packet
        int damagedLines = 0;            // passed over: not a packet, or one whose check fails
        QString problem;                 // why the journal cannot be used; empty when it can
    };

    // Reads a journal; `problem` says what is wrong with a damaged or foreign
    // one. A damaged line among the packets (a flipped bit, say) is passed
    // over and counted: the good packets may still make the whole test. The
    // header is the journal's identity, so a damaged header is a problem.
    static Interrupted Read(const QString &path);
    // "A test of <person> started <date time> was interrupted after mm:ss.",
    // saying how many damaged lines are left out when there are any, and
    // that the test cannot be stored when it is incomplete.
    static QString Question(const Interrupted &journal, bool complete = true);
    // Whether the journal's test runs to its end when replayed, so that it
    // can be stored; nothing is asked or stored.
    static bool Completes(const Interrupted &journal, CQelBDataManager &manager, const TestSettings &settings);

    // The end-of-test dialog for a recovered test: supervisor and notes come
    // pre-filled and are stored as it leaves them.
    using TestInfoAsker = std::function<void(QString &supervisor, QString &notes)>;
    // What to do with an interrupted test; Store is offered only when canStore.
    using Asker = std::function<Choice(const QString &question, bool canStore)>;

    struct Stored
    {
        std::optional<TestRef> test; // set when the test was stored (and opened)
        bool incomplete = false;     // the procedure had not finished
        QString message;             // for the user when nothing was stored
    };
    // Replays the journal through the session logic without a window or a
    // link. A finished procedure stores the test exactly as the session
    // would have (the supervisor of the settings, notes saying it was
    // recovered, both through askInfo when given) and opens it; the journal
    // is then removed.
    static Stored Store(const Interrupted &journal, CQelBDataManager &manager, const TestSettings &settings,
                        const TestInfoAsker &askInfo = {});
    // Renames the journal to a trace file beside it ("replay:" plays it);
    // the new path, or empty with `error` set.
    static QString KeepAsTrace(const Interrupted &journal, QString &error);
    static bool Discard(const Interrupted &journal);
    // A damaged or foreign journal is renamed out of the way; the new path.
    static QString SetAside(const Interrupted &journal);

    // Offers every journal of the register left behind, one by one, asking
    // through `ask` (an incomplete test is not offered for storing) and
    // askInfo; reports through UI(). Each is claimed first, so that of
    // two copies of the program only one offers it. A journal whose person
    // is not the register's person of that ID is kept and reported; one
    // whose recovered test is already stored is removed unasked. Nothing
    // here throws.
    static void OfferAll(const QString &registerPath, CQelBDataManager &manager, const TestSettings &settings,
                         const Asker &ask, const TestInfoAsker &askInfo = {});

private:
    // The sentence saying which test was interrupted, and when.
    static QString Interruption(const Interrupted &journal);
};
