#include "ergometertestutil.h"

#include "base/settings.h"
#include "base/stringtable.h"
#include "base/qeldate.h"
#include "ergometer/journalclaim.h"
#include "ergometer/journalrecovery.h"
#include "ergometer/testjournal.h"
#include "register/cqelastrand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A link whose loop the test runs pass by pass on its own thread.
class SteppedLink : public ErgometerLink
{
public:
    using ErgometerLink::ErgometerLink;
    void Resume() override {}
};

class JournalTest : public ErgometerRegisterTest
{
protected:
    void SetUp() override
    {
        ErgometerRegisterTest::SetUp();
        Settings::Instance().SetSupervisorName(QStringLiteral("Supervisor From Settings"));
        journalPath = TestJournal::PathFor(RegisterPath());
    }

    // A whole session on the given device, its link run pass by pass, until
    // the session closes or the device has nothing more to send.
    std::optional<TestRef> Drive(const QString &choice, TestSessionView &view, bool journal)
    {
        QString error;
        auto device = CreateErgometerDevice(choice, error);
        EXPECT_NE(device, nullptr) << error.toStdString();
        if (!device)
            return std::nullopt;
        auto owned = std::make_unique<SteppedLink>(std::move(device));
        SteppedLink &link = *owned;
        TestSession session(*manager, *person, std::move(owned), view, TestSettings::From(Settings::Instance()));
        if (journal)
            session.SetJournalPath(journalPath);
        session.Start();
        while (!session.Closed()
               && !(link.DeviceExhausted() && session.SessionStatus() == LoadStr(Str::WaitingData))) {
            link.Pass();
            session.TestTimerTimer();
        }
        return session.StoredTest();
    }

    static QString Simulated(const QString &protocol)
    {
        return QStringLiteral("simulated:protocol=%1,sex=F,age=36,weight=62,vo2max=38,speed=200,seed=7").arg(protocol);
    }

    QStringList JournalLines() const
    {
        QFile file(journalPath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The journal the program of process 4242 left behind for the register
    // at registerPath (the test's own by default).
    QString LeftJournal(const QString &registerPath = QString()) const
    {
        return (registerPath.isEmpty() ? RegisterPath() : registerPath) + QStringLiteral(".4242.journal");
    }
    // A journal of the test's person as a session writes it.
    TestJournal::Header Own() const
    {
        return {person->ID, QStringLiteral("Virtanen Aino"), QStringLiteral("Astrand"), 46000.25, person->DateOfBirth};
    }
    // `seconds` packets at 140 beats a minute: from 365 on an Astrand test
    // that finishes.
    static void WriteJournal(const QString &path, const TestJournal::Header &header, int seconds)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray text = (TestJournal::HeaderLine(header) + QLatin1Char('\n')).toUtf8();
        for (int s = 1; s <= seconds; ++s)
            text += QByteArray::number(s * 1000) + ' ' + MakePacket(s, 140).toHex(' ').toUpper() + '\n';
        ASSERT_EQ(file.write(text), text.size());
    }
    // Offers the register's journals as a start does, answering `choice`;
    // the questions asked.
    QStringList Offer(JournalRecovery::Choice choice, CQelBDataManager *on = nullptr,
                      const QString &registerPath = QString())
    {
        QStringList questions;
        JournalRecovery::OfferAll(registerPath.isEmpty() ? RegisterPath() : registerPath, on ? *on : *manager,
                                  TestSettings::From(Settings::Instance()), [&](const QString &question, bool) {
                                      questions << question;
                                      return choice;
                                  });
        return questions;
    }

    QString journalPath;
};

// The session's journal as the test runs, and its end with the session.
class JournalledSession : public JournalTest
{
protected:
    void Open()
    {
        state = std::make_shared<ScriptedDevice::State>();
        auto l = std::make_unique<ScriptedLink>(state);
        link = l.get();
        session = std::make_unique<TestSession>(*manager, *person, std::move(l), view, TestSettings::From(Settings::Instance()));
        session->SetJournalPath(journalPath);
        session->Start();
    }
    void Seconds(int from, int to, int hr, double watts = 100, uint8_t protocol = 0)
    {
        for (int s = from; s <= to; ++s) {
            link->Set(Str::ReadingData);
            const QByteArray bytes = MakePacket(s, hr, watts, protocol);
            const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
            dataPacket p;
            Packet::Decode(data, static_cast<int>(bytes.size()), QString(), p);
            session->OnPacket(Packet::RawText(data, static_cast<int>(bytes.size())), p);
            session->TestTimerTimer();
        }
    }

    std::shared_ptr<ScriptedDevice::State> state;
    ScriptedLink *link = nullptr;
    RecordingView view;
    std::unique_ptr<TestSession> session;
};

} // namespace

TEST_F(JournalledSession, EveryRecordedPacketIsJournalledUntilTheTestIsStored)
{
    Open();
    Seconds(5, 8, 100);
    EXPECT_FALSE(QFile::exists(journalPath)) << "no journal before a start";
    Seconds(0, 20, 120);
    QStringList lines = JournalLines();
    ASSERT_EQ(lines.size(), 1 + 20) << "the start at 1 s begins a new journal";
    TestJournal::Header header;
    ASSERT_TRUE(TestJournal::ParseHeader(lines[0], header));
    EXPECT_EQ(header.personId, person->ID);
    EXPECT_EQ(header.personName, QStringLiteral("Virtanen Aino"));
    EXPECT_EQ(header.born, person->DateOfBirth);
    EXPECT_EQ(header.protocol, QStringLiteral("Astrand"));
    EXPECT_TRUE(lines[1].endsWith(MakePacket(1, 120).toHex(' ').toUpper()));
    EXPECT_EQ(TestJournal::LeftBehind(RegisterPath()), QStringList()) << "held by this program while it runs";

    Seconds(21, 400, 140);
    ASSERT_TRUE(session->StoredTest());
    EXPECT_FALSE(QFile::exists(journalPath));
}

TEST_F(JournalledSession, FailingOrClosingEndsTheJournal)
{
    Open();
    Seconds(0, 360, 175);
    ASSERT_EQ(view.failures, 1);
    EXPECT_FALSE(QFile::exists(journalPath)) << "a failed test leaves nothing to recover";

    Seconds(0, 30, 120);
    ASSERT_TRUE(QFile::exists(journalPath));
    ui.Answer(false);
    EXPECT_FALSE(session->CloseQuery());
    EXPECT_EQ(ui.Questions(), QStringList{QStringLiteral("A test is running. Close and discard it?")});
    EXPECT_TRUE(QFile::exists(journalPath));
    ui.Answer(true);
    EXPECT_TRUE(session->CloseQuery());
    EXPECT_FALSE(QFile::exists(journalPath));
    EXPECT_TRUE(manager->Tests<TestKind::Astrand>(person).empty());
}

TEST_F(JournalledSession, ATestThatCouldNotBeStoredKeepsItsJournal)
{
    Open();
    Seconds(0, 359, 140);
    manager->Database()->Close();
    Seconds(360, 365, 140);
    ASSERT_TRUE(session->Closed());
    EXPECT_FALSE(session->StoredTest());
    EXPECT_TRUE(ui.ExpectMessage(LoadStr(Str::CouldntBeSaved)));
    ui.TakeMessages();
    EXPECT_TRUE(QFile::exists(journalPath));
}

TEST_F(JournalTest, AKilledProgramLosesNoFinishedTest)
{
    // The child runs a simulated test and dies while the end-of-test dialog
    // is open, the test's data complete but not yet stored.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        struct DyingView : TestSessionView
        {
            int fd;
            bool AskTestInfo(QString &, QString &) override
            {
                (void)!write(fd, "d", 1);
                for (;;)
                    pause();
            }
        } dying;
        dying.fd = report[1];
        Drive(Simulated(QStringLiteral("astrand")), dying, true);
        _exit(3); // the dialog never came
    }
    close(report[1]);
    char c = 0;
    const bool reachedDialog = read(report[0], &c, 1) == 1;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    ASSERT_TRUE(reachedDialog);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(manager->Tests<TestKind::Astrand>(person).empty());

    const QStringList left = TestJournal::LeftBehind(RegisterPath());
    ASSERT_EQ(left.size(), 1);
    const QString trace = TempPath(QStringLiteral("copy.trace"));
    ASSERT_TRUE(QFile::copy(left[0], trace));

    QStringList questions;
    bool offeredStore = false;
    QString notesShown;
    JournalRecovery::OfferAll(
        RegisterPath(), *manager, TestSettings::From(Settings::Instance()),
        [&](const QString &question, bool canStore) {
            questions << question;
            offeredStore = canStore;
            return JournalRecovery::Choice::Store;
        },
        [&](QString &supervisor, QString &notes) {
            // The end-of-test dialog, as after a test in the window.
            EXPECT_EQ(supervisor, QStringLiteral("Supervisor From Settings"));
            notesShown = notes;
            notes += QStringLiteral("\nchecked");
        });
    EXPECT_TRUE(offeredStore);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("A test of Virtanen Aino started ")));
    EXPECT_TRUE(questions[0].contains(QStringLiteral(" was interrupted after 0"))) << questions[0].toStdString();
    EXPECT_TRUE(TestJournal::LeftBehind(RegisterPath()).isEmpty());
    ASSERT_EQ(manager->Tests<TestKind::Astrand>(person).size(), 1u);
    ASSERT_EQ(ui.Analyses().size(), 1) << "the recovered test is opened";
    EXPECT_EQ(ui.Beeps(), 0) << "a replay does not beep";
    const CQelAstrand recovered = manager->Tests<TestKind::Astrand>(person).front();

    // The same trace, played through a session without interruption.
    RecordingView view;
    view.answerSupervisor = QStringLiteral("Supervisor From Settings");
    ASSERT_TRUE(Drive(QStringLiteral("replay:file=%1,speed=200").arg(trace), view, false));
    ASSERT_EQ(manager->Tests<TestKind::Astrand>(person).size(), 2u);
    const CQelAstrand whole = manager->Tests<TestKind::Astrand>(person).back();
    EXPECT_EQ(recovered.Supervisor, QStringLiteral("Supervisor From Settings"));
    EXPECT_EQ(notesShown, view.askedInfo + QStringLiteral("\nRecovered from the journal of an interrupted session."));
    EXPECT_EQ(recovered.AdditionalInfo, notesShown + QStringLiteral("\nchecked"));
    EXPECT_EQ(recovered.Workload, whole.Workload);
    EXPECT_EQ(recovered.AcceptedHr, whole.AcceptedHr);
    EXPECT_EQ(recovered.MaxHeartRate, whole.MaxHeartRate);
    EXPECT_EQ(recovered.PersonWeight, whole.PersonWeight);
    EXPECT_EQ(recovered.Misc, whole.Misc);
    EXPECT_EQ(recovered.WorkloadInfo, whole.WorkloadInfo);
    ASSERT_EQ(recovered.Data.size(), whole.Data.size());
    for (size_t i = 0; i < whole.Data.size(); ++i) {
        ASSERT_EQ(recovered.Data[i].Time, whole.Data[i].Time) << i;
        ASSERT_EQ(recovered.Data[i].HeartRate, whole.Data[i].HeartRate) << i;
    }
}

TEST_F(JournalTest, AnUnfinishedTestIsKeptAsATraceOrDiscarded)
{
    // A journal cut in the middle of a line, as a power cut leaves it.
    const TestJournal::Header header{person->ID, QStringLiteral("Virtanen Aino"), QStringLiteral("Astrand"), 46000.25};
    QString content = TestJournal::HeaderLine(header) + QLatin1Char('\n');
    for (int s = 1; s <= 95; ++s)
        content += QStringLiteral("%1 %2\n").arg(s * 1000).arg(QString::fromLatin1(MakePacket(s, 120).toHex(' ').toUpper()));
    // A damaged line among them, which a kept trace must not stumble over.
    content.replace(QStringLiteral("\n50000 "), QStringLiteral("\n5p000 "));
    content += QStringLiteral("96000 00 1");
    const auto write = [&] {
        QFile file(journalPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
    };
    write();

    const JournalRecovery::Interrupted journal = JournalRecovery::Read(journalPath);
    ASSERT_EQ(journal.problem, QString());
    EXPECT_EQ(journal.elapsedSeconds, 95);
    EXPECT_EQ(JournalRecovery::Question(journal),
              QStringLiteral("A test of Virtanen Aino started 9.12.2025 06:00:00 was interrupted after 01:35. "
                             "One damaged line of its journal is left out."));

    // Said in the first question, which offers no Store; a Store all the
    // same keeps the trace.
    const std::pair<JournalRecovery::Choice, bool> answers[] = {
        {JournalRecovery::Choice::KeepTrace, true},
        {JournalRecovery::Choice::Discard, false},
        {JournalRecovery::Choice::Store, true},
    };
    for (const auto &[answer, keep] : answers) {
        SCOPED_TRACE(int(answer));
        write();
        ui.TakeMessages();
        QStringList questions;
        bool offeredStore = true;
        JournalRecovery::OfferAll(RegisterPath(), *manager, TestSettings::From(Settings::Instance()),
                                  [&](const QString &q, bool canStore) {
                                      questions << q;
                                      offeredStore = canStore;
                                      return answer;
                                  });
        ASSERT_EQ(questions.size(), 1);
        EXPECT_FALSE(offeredStore);
        EXPECT_EQ(questions[0], JournalRecovery::Question(journal)
                                    + QStringLiteral(" The test is incomplete and cannot be stored: keep it as a "
                                                     "trace file, or discard it?"));
        EXPECT_TRUE(ui.Questions().isEmpty());
        EXPECT_TRUE(manager->Tests<TestKind::Astrand>(person).empty());
        EXPECT_FALSE(QFile::exists(journalPath));
        const QString trace = TempPath(QStringLiteral("qel.s3db-20251209-060000.trace"));
        EXPECT_EQ(QFile::exists(trace), keep);
        if (keep) {
            EXPECT_TRUE(ui.MessageTexts().contains(QStringLiteral("The test was kept as the trace file %1.").arg(trace)));
            // A kept trace plays back as it was recorded.
            QString error;
            EXPECT_NE(CreateErgometerDevice(QStringLiteral("replay:") + trace, error), nullptr) << error.toStdString();
            QFile::remove(trace);
        }
    }
}

TEST_F(JournalTest, DamagedOrForeignJournalsAreReportedAndKeptAside)
{
    const QString good = TestJournal::HeaderLine({person->ID, QStringLiteral("x"), QStringLiteral("Astrand"), 46000});
    const QString packet = QStringLiteral("1000 ") + QString::fromLatin1(MakePacket(1, 120).toHex(' ').toUpper());
    const auto startingAt = [&](double started, double born = 0) {
        return TestJournal::HeaderLine({person->ID, QStringLiteral("x"), QStringLiteral("Astrand"), started, born})
               + QStringLiteral("\n") + packet;
    };
    struct Case
    {
        QString name;
        QString text;
        QString reason;
    } cases[] = {
        {QStringLiteral("not a journal"), QStringLiteral("hello\n") + packet, QStringLiteral(": not a test journal.")},
        {QStringLiteral("empty"), QString(), QStringLiteral(": not a test journal.")},
        {QStringLiteral("damaged lines only"), good + QStringLiteral("\nzz zz\n\n"),
         QStringLiteral(": it holds no packets.")},
        {QStringLiteral("no packets"), good, QStringLiteral(": it holds no packets.")},
        {QStringLiteral("foreign person"),
         TestJournal::HeaderLine({person->ID + 100, QStringLiteral("x"), QStringLiteral("Astrand"), 46000}) +
             QStringLiteral("\n") + packet,
         QStringLiteral(": its person is not in this register.")},
        {QStringLiteral("start beyond the calendar"), startingAt(1e308),
         QStringLiteral(": its start 1e+308 is not a possible date.")},
        {QStringLiteral("start before the calendar"), startingAt(-1e308),
         QStringLiteral(": its start -1e+308 is not a possible date.")},
        {QStringLiteral("start in the year 27000"), startingAt(9e6),
         QStringLiteral(": its start 9e+06 is not a possible date.")},
        {QStringLiteral("impossible birth date"), startingAt(46000, 1e19),
         QStringLiteral(": the birth date 1e+19 it records is not a possible date.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ui.TakeMessages();
        ui.TakeQuestions();
        QFile file(journalPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text.toUtf8());
        file.close();
        int asked = 0;
        JournalRecovery::OfferAll(RegisterPath(), *manager, TestSettings::From(Settings::Instance()), [&](const QString &, bool) {
            ++asked;
            return JournalRecovery::Choice::Store;
        });
        EXPECT_EQ(asked, 0);
        const auto messages = ui.TakeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].icon, UserInterface::Icon::Warning);
        EXPECT_FALSE(QFile::exists(journalPath));
        EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("It was kept as %1.damaged.").arg(journalPath)));
        EXPECT_TRUE(messages[0].text.contains(c.reason)) << messages[0].text.toStdString();
        EXPECT_TRUE(QFile::remove(journalPath + QStringLiteral(".damaged")));
    }
}

TEST_F(JournalTest, DamagedLinesAreLeftOutOfAStoredTest)
{
    // Bit flips in the packet lines of a finished test, as a disk gives
    // them. A negative column counts from the line's end: -1 is its newline.
    const auto flip = [](QByteArray &text, int line, int column, int bit) {
        qsizetype at = 0;
        for (int n = 0; n < line; ++n)
            at = text.indexOf('\n', at) + 1;
        if (column < 0)
            at = text.indexOf('\n', at) + 1;
        text[at + column] = static_cast<char>(text[at + column] ^ (1 << bit));
    };
    struct Flip
    {
        int line, column, bit;
    };
    struct Case
    {
        const char *name;
        std::vector<Flip> flips;
        int packetsLost;
        QString leftOut;
    } cases[] = {
        {"intact", {}, 0, QString()},
        // The last hex digit of the check byte stays a digit: the check fails.
        {"check fails", {{150, -2, 0}}, 1, QStringLiteral(" One damaged line of its journal is left out.")},
        // A digit of the time becomes a letter: no packet line at all.
        {"not a packet", {{40, 0, 6}}, 1, QStringLiteral(" One damaged line of its journal is left out.")},
        // The end of a line goes: two packets run into one damaged line.
        {"lines run together", {{200, -1, 0}}, 2, QStringLiteral(" One damaged line of its journal is left out.")},
        {"two lines", {{40, 0, 6}, {300, -2, 0}}, 2, QStringLiteral(" 2 damaged lines of its journal are left out.")},
    };
    size_t intactSamples = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        TestJournal::Header header = Own();
        header.started += static_cast<double>(i); // each its own test
        WriteJournal(LeftJournal(), header, 370);
        QFile file(LeftJournal());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        for (const Flip &f : c.flips)
            flip(text, f.line, f.column, f.bit);
        file.resize(0);
        file.write(text);
        file.close();

        const QStringList questions = Offer(JournalRecovery::Choice::Store);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].endsWith(QStringLiteral("was interrupted after 06:10.") + c.leftOut))
            << questions[0].toStdString();
        EXPECT_FALSE(QFile::exists(LeftJournal()));
        const auto stored = manager->Tests<TestKind::Astrand>(person);
        ASSERT_EQ(stored.size(), i + 1) << "stored from the good packets";
        if (i == 0)
            intactSamples = stored.back().Data.size();
        else
            EXPECT_EQ(stored.back().Data.size() + c.packetsLost, intactSamples);
    }
}

TEST_F(JournalTest, AKilledCliSessionLeavesItsJournalForTheNextStart)
{
    QProcess cli;
    cli.start(QStringLiteral(VELTRA_CLI),
              {QStringLiteral("--register"), RegisterPath(), QStringLiteral("--settings"),
               TempPath(QStringLiteral("cli.ini")), QStringLiteral("session"), QStringLiteral("--person"),
               QString::number(person->ID), QStringLiteral("--ergometer"),
               QStringLiteral("simulated:protocol=astrand,sex=F,age=36,weight=62,vo2max=38,speed=10"),
               QStringLiteral("--timeout"), QStringLiteral("300")});
    ASSERT_TRUE(cli.waitForStarted());
    const QString journal = RegisterPath() + QStringLiteral(".%1.journal").arg(cli.processId());
    const auto packetLines = [&] {
        QFile file(journal);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') - 1 : 0;
    };
    // Killed once the journal holds a few packets of the running test.
    while (packetLines() < 3)
        ASSERT_FALSE(cli.waitForFinished(20)) << "the session ended first: " << cli.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(cli.processId()), SIGKILL);
    ASSERT_TRUE(cli.waitForFinished());
    ASSERT_EQ(cli.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(TestJournal::LeftBehind(RegisterPath()), QStringList{journal});
    const JournalRecovery::Interrupted left = JournalRecovery::Read(journal);
    EXPECT_EQ(left.problem, QString());
    EXPECT_EQ(left.header.personId, person->ID);
    EXPECT_GE(left.packets.size(), 3u);
    const QStringList questions = Offer(JournalRecovery::Choice::Discard);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith(QStringLiteral("A test of Virtanen Aino started "))) << questions[0].toStdString();
    EXPECT_FALSE(QFile::exists(journal));
}

TEST_F(JournalTest, OnlyOneProgramOffersAJournal)
{
    WriteJournal(LeftJournal(), Own(), 95);
    {
        // Claims are held per open file: two in one process exclude each other too.
        const JournalClaim first(LeftJournal());
        ASSERT_EQ(first.Result(), JournalClaim::State::Claimed);
        EXPECT_EQ(JournalClaim(LeftJournal()).Result(), JournalClaim::State::Held);
        EXPECT_TRUE(TestJournal::LeftBehind(RegisterPath()).isEmpty());
    }
    EXPECT_EQ(JournalClaim(LeftJournal()).Result(), JournalClaim::State::Claimed) << "released with its claim";

    // A second program starts on the register while the first has the
    // journal's question open.
    int asked[2];
    int answered[2];
    ASSERT_EQ(pipe(asked), 0);
    ASSERT_EQ(pipe(answered), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(asked[0]);
        close(answered[1]);
        CQelBDataManager own(Connect());
        int questions = 0;
        JournalRecovery::OfferAll(RegisterPath(), own, TestSettings::From(Settings::Instance()), [&](const QString &, bool) {
            ++questions;
            char c = 0;
            (void)!write(asked[1], "q", 1);
            (void)!read(answered[0], &c, 1);
            return JournalRecovery::Choice::Discard;
        });
        _exit(questions == 1 && !QFile::exists(LeftJournal()) ? 0 : 1);
    }
    close(asked[1]);
    close(answered[0]);
    char c = 0;
    const bool childAsked = read(asked[0], &c, 1) == 1;
    const QStringList second = childAsked ? Offer(JournalRecovery::Choice::Store) : QStringList();
    (void)!write(answered[1], "d", 1);
    close(answered[1]);
    close(asked[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(childAsked);
    EXPECT_EQ(second, QStringList()) << "the first program has it";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first program asked once and discarded it";
    EXPECT_FALSE(QFile::exists(LeftJournal()));
    EXPECT_TRUE(manager->Tests<TestKind::Astrand>(person).empty());
}

TEST_F(JournalTest, NoLockFileHidesAJournal)
{
    // Lock files beside a journal as older versions wrote them, and as a
    // power cut or a writer that died leave them: none holds the journal.
    struct Case
    {
        const char *name;
        QByteArray content;
        bool readable;
    } cases[] = {
        {"empty", QByteArray(), true},
        {"zeros", QByteArray(16, '\0'), true},
        {"of a process that is gone", QByteArray("999999\nVeltra417En\nsomehost\n"), true},
        {"unreadable", QByteArray("999999\nVeltra417En\nsomehost\n"), false},
    };
    const QString lock = LeftJournal() + QStringLiteral(".lock");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteJournal(LeftJournal(), Own(), 95);
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        if (!c.readable)
            file.setPermissions({});
        EXPECT_EQ(Offer(JournalRecovery::Choice::Discard).size(), 1);
        EXPECT_FALSE(QFile::exists(LeftJournal()));
        EXPECT_FALSE(QFile::exists(lock)) << "it goes with its journal";
    }
}

TEST_F(JournalTest, AJournalThatCannotBeOfferedIsNamed)
{
    // What stands under a journal's name and cannot even be opened.
    const QString loop = LeftJournal();
    ASSERT_TRUE(QFile::link(loop, loop));
    Offer(JournalRecovery::Choice::Store);
    const auto messages = ui.TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("The test journal %1 cannot be offered: ").arg(loop)))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].icon, UserInterface::Icon::Warning);
    ASSERT_TRUE(QFile::remove(loop));
}

TEST_F(JournalTest, AJournalOrFolderWithoutPermissionsIsNamed)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold back the superuser";
    const QString loop = LeftJournal();
    WriteJournal(loop, Own(), 95);
    QFile(loop).setPermissions({});
    Offer(JournalRecovery::Choice::Store);
    EXPECT_EQ(ui.TakeMessages().size(), 1) << "an unreadable journal";
    ASSERT_TRUE(QFile::remove(loop));

    // A register in a folder that cannot be written.
    const QString folder = TempPath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString registerPath = folder + QStringLiteral("/qel.s3db");
    WriteJournal(LeftJournal(registerPath), Own(), 95);
    QFile(folder).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(Offer(JournalRecovery::Choice::Store, nullptr, registerPath).isEmpty());
    QFile(folder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ui.MessageTexts(),
              QStringList{QStringLiteral("The test journal %1 cannot be offered: its folder cannot be written.")
                              .arg(LeftJournal(registerPath))});
    ui.TakeMessages();
}

TEST_F(JournalTest, AStartStoppedAfterStoringDoesNotStoreTheTestTwice)
{
    WriteJournal(LeftJournal(), Own(), 365);
    const int64_t personId = person->ID;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed the moment the stored test is opened, before its journal goes.
        struct Dying : UserInterface
        {
            void ShowMessage(const QString &, Icon, const QString &) override {}
            bool AskYesNo(const QString &, bool, const QString &) override { return false; }
            void SetBusy(bool) override {}
            void Beep() override {}
            void OpenAnalysis(const TestRef &) override { raise(SIGKILL); }
        } dying;
        const ThreadUserInterface seam(dying);
        CQelBDataManager own(Connect());
        Offer(JournalRecovery::Choice::Store, &own);
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child stored nothing";
    ASSERT_TRUE(QFile::exists(LeftJournal()));
    Manager();
    person = manager->FindPersonById(personId);
    ASSERT_EQ(manager->Tests<TestKind::Astrand>(person).size(), 1u);

    EXPECT_EQ(Offer(JournalRecovery::Choice::Store), QStringList()) << "its test is stored already";
    EXPECT_FALSE(QFile::exists(LeftJournal()));
    Manager();
    person = manager->FindPersonById(personId);
    EXPECT_EQ(manager->Tests<TestKind::Astrand>(person).size(), 1u);
    EXPECT_TRUE(ui.Analyses().isEmpty());

    // Another test of the person that ended at another moment is offered.
    TestJournal::Header later = Own();
    later.started += 1;
    WriteJournal(LeftJournal(), later, 365);
    EXPECT_EQ(Offer(JournalRecovery::Choice::Store).size(), 1);
    EXPECT_EQ(manager->Tests<TestKind::Astrand>(person).size(), 2u);
    EXPECT_EQ(ui.Analyses().size(), 1);
}

TEST_F(JournalTest, OnlyTheRegistersOwnJournalsAreTaken)
{
    const QString old = TempPath(QStringLiteral("qel.s3db.old"));
    const QString others[] = {
        LeftJournal(old),
        TempPath(QStringLiteral("qel.s3db.old.journal")),
        TempPath(QStringLiteral("qel.s3db.42a.journal")),
        TempPath(QStringLiteral("qel.s3db..journal")),
        LeftJournal() + QStringLiteral(".new"),
    };
    WriteJournal(LeftJournal(), Own(), 95);
    for (const QString &other : others)
        WriteJournal(other, Own(), 95);
    EXPECT_EQ(TestJournal::LeftBehind(RegisterPath()), QStringList{LeftJournal()});
    EXPECT_EQ(TestJournal::LeftBehind(old), QStringList{LeftJournal(old)});

    EXPECT_EQ(Offer(JournalRecovery::Choice::Discard).size(), 1);
    EXPECT_FALSE(QFile::exists(LeftJournal()));
    for (const QString &other : others)
        EXPECT_TRUE(QFile::exists(other)) << other.toStdString();
}

TEST_F(JournalTest, AJournalOfAnotherPersonIsRefusedAndKept)
{
    const double born = person->DateOfBirth;
    const QString bornText = QelDate::ToDate(born).toString(QStringLiteral("d.M.yyyy"));
    const QString path = LeftJournal();
    struct Case
    {
        const char *name;
        QString personName;
        double born;
        QString message;
    } cases[] = {
        {"another name, no birth date", QStringLiteral("Korhonen Eino"), 0,
         QStringLiteral("The test journal %1 is of Korhonen Eino, but the person of that number in this register is "
                        "Virtanen Aino. The journal was kept.")
             .arg(path)},
        {"another name, the same birth date", QStringLiteral("Korhonen Eino"), born,
         QStringLiteral("The test journal %1 is of Korhonen Eino, born %2, but the person of that number in this "
                        "register is Virtanen Aino, born %2. The journal was kept.")
             .arg(path, bornText)},
        {"the same name, another birth date", QStringLiteral("Virtanen Aino"), 40000,
         QStringLiteral("The test journal %1 is of Virtanen Aino, born 6.7.2009, but the person of that number in "
                        "this register is Virtanen Aino, born %2. The journal was kept.")
             .arg(path, bornText)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestJournal::Header header = Own();
        header.personName = c.personName;
        header.born = c.born;
        WriteJournal(path, header, 365);
        EXPECT_EQ(Offer(JournalRecovery::Choice::Store), QStringList());
        const auto messages = ui.TakeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, c.message);
        EXPECT_EQ(messages[0].icon, UserInterface::Icon::Warning);
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(manager->Tests<TestKind::Astrand>(person).empty());
    }
}
