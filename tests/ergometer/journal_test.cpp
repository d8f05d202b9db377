#include "ergometertestutil.h"

#include "base/settings.h"
#include "base/stringtable.h"
#include "ergometer/journalrecovery.h"
#include "ergometer/testjournal.h"
#include "register/cqelastrand.h"

#include <QFile>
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
    JournalRecovery::OfferAll(RegisterPath(), *manager, TestSettings::From(Settings::Instance()), [&](const QString &question) {
        questions << question;
        return JournalRecovery::Choice::Store;
    });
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
    EXPECT_EQ(recovered.AdditionalInfo,
              view.askedInfo + QStringLiteral("\nRecovered from the journal of an interrupted session."));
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
    const TestJournal::Header header{person->ID, QStringLiteral("Old Name"), QStringLiteral("Astrand"), 46000.25};
    QString content = TestJournal::HeaderLine(header) + QLatin1Char('\n');
    for (int s = 1; s <= 95; ++s)
        content += QStringLiteral("%1 %2\n").arg(s * 1000).arg(QString::fromLatin1(MakePacket(s, 120).toHex(' ').toUpper()));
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
              QStringLiteral("A test of Old Name started 9.12.2025 06:00:00 was interrupted after 01:35."));

    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        write();
        ui.TakeMessages();
        ui.TakeQuestions();
        ui.Answer(keep);
        QStringList questions;
        JournalRecovery::OfferAll(RegisterPath(), *manager, TestSettings::From(Settings::Instance()), [&](const QString &q) {
            questions << q;
            return JournalRecovery::Choice::Store;
        });
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].startsWith(QStringLiteral("A test of Virtanen Aino started")))
            << "the name as the register has it";
        EXPECT_EQ(ui.Questions(),
                  QStringList{QStringLiteral("The test was incomplete and cannot be stored. Keep it as a trace file?")});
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
    struct Case
    {
        QString name;
        QString text;
    } cases[] = {
        {QStringLiteral("not a journal"), QStringLiteral("hello\n") + packet},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("bad line inside"), good + QStringLiteral("\nzz zz\n") + packet},
        {QStringLiteral("no packets"), good},
        {QStringLiteral("foreign person"),
         TestJournal::HeaderLine({person->ID + 100, QStringLiteral("x"), QStringLiteral("Astrand"), 46000}) +
             QStringLiteral("\n") + packet},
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
        JournalRecovery::OfferAll(RegisterPath(), *manager, TestSettings::From(Settings::Instance()), [&](const QString &) {
            ++asked;
            return JournalRecovery::Choice::Store;
        });
        EXPECT_EQ(asked, 0);
        const auto messages = ui.TakeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].icon, UserInterface::Icon::Warning);
        EXPECT_FALSE(QFile::exists(journalPath));
        EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral("It was kept as %1.damaged.").arg(journalPath)));
        EXPECT_TRUE(QFile::remove(journalPath + QStringLiteral(".damaged")));
    }
}
