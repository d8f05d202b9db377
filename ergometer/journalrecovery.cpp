#include "ergometer/journalrecovery.h"

#include "base/atomicfile.h"
#include "base/qeldate.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "ergometer/datapacket.h"
#include "ergometer/journalclaim.h"
#include "ergometer/packettrace.h"
#include "ergometer/testsession.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelperson.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>

namespace {

const QString RecoveredNote = QStringLiteral("Recovered from the journal of an interrupted session.");

// The session's link during a replay: no device, no thread; the replay
// sets the status each packet would have come with.
class NoDevice : public ErgometerDevice
{
public:
    Handle OpenDevice(uint32_t) override { return InvalidHandle; }
    void SetDeviceNotify(uint32_t, EventCallback) override {}
    void SetTimeout(uint32_t, uint32_t, uint32_t) override {}
    void SetTimeoutEx(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    std::optional<QByteArray> DeviceName(uint32_t) override { return std::nullopt; }
    Handle OpenFile(const QByteArray &) override { return InvalidHandle; }
    void CloseFile(Handle) override {}
    bool ReadData(Handle, uint8_t *, uint32_t &length) override
    {
        length = 0;
        return false;
    }
    void AbortTransfers(uint32_t) override {}
    void CloseDevice(uint32_t) override {}
    // The link's waits on closing take no time.
    double SpeedFactor() const override { return 1e6; }
};

class ReplayLink : public ErgometerLink
{
public:
    ReplayLink() : ErgometerLink(std::make_unique<NoDevice>()) {}
    void Resume() override {}
    void Set(Str status) { SetStatus(status); }
};

// The replay says what the session would have said, without its beeps.
class QuietInterface : public UserInterface
{
public:
    explicit QuietInterface(UserInterface &outer) : m_outer(outer) {}
    void ShowMessage(const QString &text, Icon icon, const QString &caption) override
    {
        m_outer.ShowMessage(text, icon, caption);
    }
    bool AskYesNo(const QString &text, bool defaultYes, const QString &caption) override
    {
        return m_outer.AskYesNo(text, defaultYes, caption);
    }
    void SetBusy(bool busy) override { m_outer.SetBusy(busy); }
    void Beep() override {}
    void OpenAnalysis(const TestRef &test) override { m_outer.OpenAnalysis(test); }

private:
    UserInterface &m_outer;
};

class RecoveryView : public TestSessionView
{
public:
    explicit RecoveryView(const JournalRecovery::TestInfoAsker &askInfo) : m_askInfo(askInfo) {}

    bool AskTestInfo(QString &supervisor, QString &additionalInfo) override
    {
        // The supervisor of the settings, as the session pre-fills it.
        additionalInfo += (additionalInfo.isEmpty() ? QString() : QStringLiteral("\n")) + RecoveredNote;
        if (m_askInfo)
            m_askInfo(supervisor, additionalInfo);
        return true;
    }
    void TestFailed() override { failed = true; }
    bool failed = false;

private:
    const JournalRecovery::TestInfoAsker &m_askInfo;
};

// A recovered test is stored as at the moment its journal's last packet
// came: with its start, this names the journal exactly.
double EndedAt(const JournalRecovery::Interrupted &journal)
{
    return journal.header.started + journal.elapsedSeconds / 86400.0;
}

// The recovered test of this journal, when a start before stored it and
// was stopped before it removed the journal.
bool AlreadyStored(const JournalRecovery::Interrupted &journal, CQelBDataManager &manager, CQelPerson &person)
{
    const double created = EndedAt(journal);
    for (const TestKind kind : {TestKind::Astrand, TestKind::YMCA, TestKind::Manual})
        for (const CQelBaseTest *test : manager.TestsOf(kind, &person))
            if (test->Created == created && test->AdditionalInfo.endsWith(RecoveredNote))
                return true;
    return false;
}

QString RegisterName(const CQelPerson &person)
{
    return person.LastName + QLatin1Char(' ') + person.FirstName;
}

// The journal's person is the register's person of that ID by name, and by
// birth date where the journal records it.
bool SamePerson(const TestJournal::Header &header, const CQelPerson &person)
{
    return header.personName == RegisterName(person)
           && (header.born == 0 || std::floor(header.born) == std::floor(person.DateOfBirth));
}

QString OtherPerson(const QString &path, const TestJournal::Header &header, const CQelPerson &person)
{
    if (header.born == 0)
        return QCoreApplication::translate("JournalRecovery", "The test journal %1 is of %2, but the person of that "
                                                              "number in this register is %3. The journal was kept.")
            .arg(path, header.personName, RegisterName(person));
    const QString dateFormat = QStringLiteral("d.m.yyyy");
    return QCoreApplication::translate("JournalRecovery", "The test journal %1 is of %2, born %3, but the person of "
                                                          "that number in this register is %4, born %5. The journal "
                                                          "was kept.")
        .arg(path, header.personName, QelDate::Format(dateFormat, header.born), RegisterName(person),
             QelDate::Format(dateFormat, person.DateOfBirth));
}

// A journal's name changed or went: for good, and with the lock file that
// older versions of the program wrote beside it.
void Forgotten(const QString &path)
{
    QFile::remove(path + QStringLiteral(".lock"));
    TestJournal::SyncFolder(path);
}

QString MinutesSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

JournalRecovery::Interrupted JournalRecovery::Read(const QString &path)
{
    Interrupted j;
    j.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        j.problem = file.errorString();
        return j;
    }
    QTextStream in(&file);
    if (!TestJournal::ParseHeader(in.readLine(), j.header)) {
        j.problem = QCoreApplication::translate("JournalRecovery", "not a test journal");
        return j;
    }
    // A test stored with such a date could be neither shown nor found again.
    if (!QelDate::IsValid(j.header.started)) {
        j.problem = QCoreApplication::translate("JournalRecovery", "its start %1 is not a possible date")
                        .arg(j.header.started);
        return j;
    }
    if (j.header.born != 0 && !QelDate::IsValid(j.header.born)) {
        j.problem = QCoreApplication::translate("JournalRecovery", "the birth date %1 it records is not a possible date")
                        .arg(j.header.born);
        return j;
    }
    QString protocol;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        qint64 msecs = 0;
        QByteArray bytes;
        const PacketTrace::LineKind kind = PacketTrace::Parse(line, msecs, bytes);
        if (kind == PacketTrace::LineKind::Skip)
            continue;
        // Only good packets are journalled, so anything else is damage,
        // except a last line that the crash itself cut short.
        dataPacket p;
        const Packet::Check check =
            kind == PacketTrace::LineKind::Bad
                ? Packet::Check::Short
                : Packet::Decode(reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<int>(bytes.size()),
                                 protocol, p);
        if (check != Packet::Check::Good) {
            if (!(in.atEnd() && check == Packet::Check::Short))
                ++j.damagedLines;
            continue;
        }
        protocol = p.protocolName;
        j.elapsedSeconds = Packet::ElapsedSeconds(p);
        j.packets.push_back(bytes);
    }
    if (j.packets.empty())
        j.problem = QCoreApplication::translate("JournalRecovery", "it holds no packets");
    return j;
}

QString JournalRecovery::Question(const Interrupted &journal, bool complete)
{
    const QString interrupted = Interruption(journal);
    if (complete)
        return interrupted;
    return interrupted + QLatin1Char(' ')
           + QCoreApplication::translate("JournalRecovery",
                                         "The test is incomplete and cannot be stored: keep it as a trace file, or "
                                         "discard it?");
}

QString JournalRecovery::Interruption(const Interrupted &journal)
{
    const QString started = QelDate::Format(QStringLiteral("d.m.yyyy hh:nn:ss"), journal.header.started);
    const QString elapsed = MinutesSeconds(journal.elapsedSeconds);
    if (journal.damagedLines == 0)
        return QCoreApplication::translate("JournalRecovery", "A test of %1 started %2 was interrupted after %3.")
            .arg(journal.header.personName, started, elapsed);
    if (journal.damagedLines == 1)
        return QCoreApplication::translate("JournalRecovery", "A test of %1 started %2 was interrupted after %3. "
                                                              "One damaged line of its journal is left out.")
            .arg(journal.header.personName, started, elapsed);
    return QCoreApplication::translate("JournalRecovery", "A test of %1 started %2 was interrupted after %3. "
                                                          "%4 damaged lines of its journal are left out.")
        .arg(journal.header.personName, started, elapsed, QString::number(journal.damagedLines));
}

namespace {

// Plays the journal's packets through a session without a window or a link,
// as they came, then the data's stop that ends a manual test; whether the
// session came to the test's end.
bool Replay(const JournalRecovery::Interrupted &journal, TestSession &session, ReplayLink &replay)
{
    // Stored as at the moment the test ended, not now.
    session.SetCreated(EndedAt(journal));
    QString protocol;
    for (const QByteArray &bytes : journal.packets) {
        dataPacket p;
        const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
        if (Packet::Decode(data, static_cast<int>(bytes.size()), protocol, p) != Packet::Check::Good)
            continue;
        protocol = p.protocolName;
        replay.Set(Str::ReadingData);
        session.OnPacket(Packet::RawText(data, static_cast<int>(bytes.size())), p);
        session.TestTimerTimer();
        if (session.Closed())
            return true;
    }
    replay.Set(Str::WaitingData);
    session.OnStatus();
    return session.Closed();
}

} // namespace

bool JournalRecovery::Completes(const Interrupted &journal, CQelBDataManager &manager, const TestSettings &settings)
{
    CQelPerson *person = manager.FindPersonById(journal.header.personId);
    if (!person)
        return false;
    QuietInterface quiet(UI());
    const ThreadUserInterface replaying(quiet);
    const TestInfoAsker none;
    RecoveryView view(none);
    auto link = std::make_unique<ReplayLink>();
    ReplayLink &replay = *link;
    TestSession session(manager, *person, std::move(link), view, settings);
    session.SetDryRun(true);
    return Replay(journal, session, replay);
}

JournalRecovery::Stored JournalRecovery::Store(const Interrupted &journal, CQelBDataManager &manager,
                                               const TestSettings &settings, const TestInfoAsker &askInfo)
{
    Stored result;
    CQelPerson *person = manager.FindPersonById(journal.header.personId);
    if (!person) {
        result.message = QCoreApplication::translate("JournalRecovery",
                                                     "The person of the interrupted test is not in this register.");
        return result;
    }
    QuietInterface quiet(UI());
    {
        // The replay's beeps and questions stay quiet; whatever happens,
        // the seam in force before comes back at the end of the block.
        const ThreadUserInterface replaying(quiet);
        RecoveryView view(askInfo);
        auto link = std::make_unique<ReplayLink>();
        ReplayLink &replay = *link;
        TestSession session(manager, *person, std::move(link), view, settings);
        const bool ended = Replay(journal, session, replay);
        result.test = session.StoredTest();
        result.incomplete = !ended;
        if (ended && !result.test)
            result.message = LoadStr(Str::CouldntBeSaved);
    }
    // Stopped before this, the next start finds the test stored and only
    // removes the journal.
    if (result.test && QFile::remove(journal.path))
        Forgotten(journal.path);
    return result;
}

QString JournalRecovery::KeepAsTrace(const Interrupted &journal, QString &error)
{
    const QFileInfo info(journal.path);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.fileName().section(QLatin1Char('.'), 0, -3)
                         + QLatin1Char('-')
                         + QelDate::Format(QStringLiteral("yyyymmdd-hhnnss"), journal.header.started);
    QString target = stem + QStringLiteral(".trace");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("-%1.trace").arg(n);
    if (!QFile::rename(journal.path, target)) {
        error = QCoreApplication::translate("JournalRecovery", "cannot rename %1 to %2").arg(journal.path, target);
        return QString();
    }
    Forgotten(journal.path);
    // A line the crash cut short goes and a damaged line is commented out:
    // the trace then plays back as it is.
    QFile trace(target);
    if (!trace.open(QIODevice::ReadOnly))
        return target;
    const QByteArray text = trace.readAll();
    trace.close();
    QByteArray playable;
    bool changed = false;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        const bool cut = end < 0;
        end = cut ? text.size() : end + 1;
        const QByteArray line = text.mid(start, end - start);
        start = end;
        qint64 msecs = 0;
        QByteArray bytes;
        if (PacketTrace::Parse(QString::fromLatin1(line), msecs, bytes) != PacketTrace::LineKind::Bad) {
            playable += line;
            continue;
        }
        changed = true;
        if (!cut)
            playable += "# damaged: " + line;
    }
    // Should the rewrite fail, the kept trace holds the journal's lines as
    // they were: nothing of it is lost.
    QString rewriteError;
    if (changed)
        AtomicFile::Write(target, playable, rewriteError);
    return target;
}

bool JournalRecovery::Discard(const Interrupted &journal)
{
    if (!QFile::remove(journal.path))
        return false;
    Forgotten(journal.path);
    return true;
}

QString JournalRecovery::SetAside(const Interrupted &journal)
{
    QString target = journal.path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = journal.path + QStringLiteral(".damaged-%1").arg(n);
    if (!QFile::rename(journal.path, target))
        return journal.path;
    Forgotten(journal.path);
    return target;
}

void JournalRecovery::OfferAll(const QString &registerPath, CQelBDataManager &manager, const TestSettings &settings,
                               const Asker &ask, const TestInfoAsker &askInfo)
{
    for (const QString &path : TestJournal::LeftBehind(registerPath)) {
        // Held while it is offered and dealt with: a second copy of the
        // program on this register passes it over.
        const JournalClaim claim(path);
        if (claim.Result() == JournalClaim::State::Held || claim.Result() == JournalClaim::State::Gone)
            continue;
        const auto cannotOffer = [&](const QString &why) {
            UI().ShowMessage(
                QCoreApplication::translate("JournalRecovery", "The test journal %1 cannot be offered: %2.").arg(path, why),
                UserInterface::Icon::Warning);
        };
        if (claim.Result() == JournalClaim::State::Failed) {
            cannotOffer(claim.Error());
            continue;
        }
        // Whatever is chosen, the journal must go or be renamed afterwards.
        if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable()) {
            cannotOffer(QCoreApplication::translate("JournalRecovery", "its folder cannot be written"));
            continue;
        }
        Interrupted journal = Read(path);
        if (journal.problem.isEmpty() && !manager.FindPersonById(journal.header.personId))
            journal.problem = QCoreApplication::translate("JournalRecovery", "its person is not in this register");
        if (!journal.problem.isEmpty()) {
            const QString kept = SetAside(journal);
            UI().ShowMessage(QCoreApplication::translate("JournalRecovery",
                                                         "The test journal %1 cannot be used: %2. It was kept as %3.")
                                 .arg(path, journal.problem, kept),
                             UserInterface::Icon::Warning);
            continue;
        }
        CQelPerson *person = manager.FindPersonById(journal.header.personId);
        if (!SamePerson(journal.header, *person)) {
            UI().ShowMessage(OtherPerson(path, journal.header, *person), UserInterface::Icon::Warning);
            continue;
        }
        if (AlreadyStored(journal, manager, *person)) {
            Discard(journal);
            continue;
        }
        QString error;
        const bool complete = Completes(journal, manager, settings);
        Choice choice = ask(Question(journal, complete), complete);
        // Store was not offered: nothing of the test is lost.
        if (!complete && choice == Choice::Store)
            choice = Choice::KeepTrace;
        switch (choice) {
        case Choice::Store: {
            const Stored stored = Store(journal, manager, settings, askInfo);
            if (stored.test)
                break;
            if (!stored.incomplete) {
                // The register refused it: the journal stays for the next start.
                UI().ShowMessage(stored.message, UserInterface::Icon::Error);
                break;
            }
            [[fallthrough]];
        }
        case Choice::KeepTrace: {
            const QString trace = KeepAsTrace(journal, error);
            UI().ShowMessage(trace.isEmpty() ? error
                                             : QCoreApplication::translate("JournalRecovery",
                                                                           "The test was kept as the trace file %1.")
                                                   .arg(trace),
                             trace.isEmpty() ? UserInterface::Icon::Error : UserInterface::Icon::Information);
            break;
        }
        case Choice::Discard:
            Discard(journal);
            break;
        }
    }
}
