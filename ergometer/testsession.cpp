#include "ergometer/testsession.h"

#include "analysis/steadystate.h"
#include "base/qeldate.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "ergometer/astrandtest.h"
#include "ergometer/manualtest.h"
#include "ergometer/testinfo.h"
#include "ergometer/ymcatest.h"
#include "register/cqelperson.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcSession, "veltra.session")

namespace {

constexpr int FirstRows = 6;

QString Two(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The session's timers run faster with a faster test clock.
int Scaled(int msecs, double speed)
{
    return std::max(1, static_cast<int>(std::lround(msecs / speed)));
}

} // namespace

TestSession::TestSession(CQelBDataManager &manager, CQelPerson &person, std::unique_ptr<ErgometerLink> link,
                         TestSessionView &view, const TestSettings &settings, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_person(person)
    , m_link(std::move(link))
    , m_view(view)
    , m_supervisor(settings.supervisor)
{
    const double speed = m_link->SpeedFactor();
    m_startTimer.setInterval(Scaled(2000, speed));
    connect(&m_startTimer, &QTimer::timeout, this, &TestSession::StartTimerTimer);
    m_testTimer.SetInterval(static_cast<unsigned>(Scaled(500, speed)));
    connect(&m_testTimer, &TPTimer::OnTimer, this, &TestSession::TestTimerTimer);

    m_ageYears = QelDate::AgeYears(QelDate::Now(), person.DateOfBirth);
    m_maxHr = MaxHrFor(settings.ranges, m_ageYears);
    ResetProgression();
}

TestSession::~TestSession()
{
    m_startTimer.stop();
    m_testTimer.SetEnabled(false);
    m_link->Shutdown();
}

int TestSession::StatusIcon(const QString &status)
{
    if (status == LoadStr(Str::NotConnected) || status == LoadStr(Str::Closed))
        return 0;
    if (status == LoadStr(Str::DeviceReady) || status == LoadStr(Str::Reinitializing))
        return 1;
    return 2;
}

QString TestSession::ProgressionTime(int seconds)
{
    if (seconds % 2 != 0)
        ++seconds;
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const QString text = Two(minutes) + QLatin1Char(':') + Two(seconds % 60);
    return hours != 0 ? Two(hours) + QLatin1Char(':') + text : text;
}

void TestSession::Start()
{
    // The person under test is named before the bike says which protocol runs.
    m_caption = QCoreApplication::translate("TestSession", "Test Session - %1 %2").arg(m_person.LastName, m_person.FirstName);
    m_view.CaptionChanged(m_caption);
    try {
        const bool opened = m_link->OpenDevice(0);
        // Taken before the loop runs: from then on only the link thread
        // writes the status, and it is read inside the link's calls alone.
        m_sessionStatus = m_link->Status();
        if (opened) {
            Connect();
        } else {
            ClearHandlers();
            m_startTimer.start();
            m_connected = false;
            ShowMessage(LoadStr(Str::ConnectDevice));
        }
    } catch (const ErgometerLink::InitError &e) {
        m_startTimer.start();
        m_connected = false;
        ShowMessage(QString::fromStdString(e.what()));
        m_sessionStatus = LoadStr(Str::ErrorWhileInitializing);
    }
    StatusBarDrawPanel();
}

void TestSession::Connect()
{
    m_startTimer.stop();
    m_connected = true;
    m_link->OnPacket = [this](const QString &raw, const dataPacket &p) { OnPacket(raw, p); };
    m_link->OnStatus = [this] { OnStatus(); };
    m_link->Resume();
    m_testTimer.SetEnabled(true);
}

void TestSession::ClearHandlers()
{
    m_link->OnPacket = nullptr;
    m_link->OnStatus = nullptr;
}

void TestSession::StartTimerTimer()
{
    m_sessionStatus = m_link->Status();
    StatusBarDrawPanel();
    if (m_connected) {
        m_startTimer.stop();
        return;
    }
    try {
        if (m_link->OpenDevice(0))
            Connect();
        else
            ClearHandlers();
    } catch (const ErgometerLink::InitError &) {
        m_connected = false;
        m_sessionStatus = LoadStr(Str::ErrorWhileInitializing);
        StatusBarDrawPanel();
    }
}

void TestSession::OnStatus()
{
    if (m_closed || m_link->Status() == m_sessionStatus)
        return;
    m_sessionStatus = m_link->Status();
    StatusBarDrawPanel();
}

void TestSession::StatusBarDrawPanel()
{
    if (m_closed)
        return;
    m_view.StatusChanged(StatusText(), StatusIcon(m_sessionStatus));
    const bool dataStopped = m_sessionStatus == LoadStr(Str::NotConnected) || m_sessionStatus == LoadStr(Str::Closed)
                             || m_sessionStatus == LoadStr(Str::DeviceReady)
                             || m_sessionStatus == LoadStr(Str::Reinitializing)
                             || m_sessionStatus == LoadStr(Str::WaitingData);
    if (!dataStopped)
        return;
    if (m_kind == Protocol::Manual && m_procedure && m_procedure->EntryCount() > 9) {
        if (!m_finishing)
            EndOfTest();
    } else if (m_running) {
        if (!m_packetArriving)
            NoteDataLost();
    } else if (m_sessionStatus == LoadStr(Str::WaitingData) && m_failure.isEmpty()) {
        ClearInfo();
        AddInfo(LoadStr(Str::StartInstruction));
    }
}

void TestSession::NoteDataLost()
{
    if (m_dataLost || m_finishing)
        return;
    m_dataLost = true;
    AddInfo(QCoreApplication::translate("TestSession",
                                        "The connection to the ergometer was lost. The test waits for its data to "
                                        "come back."));
}

void TestSession::OnPacket(const QString &rawText, const dataPacket &packet)
{
    if (m_closed)
        return;
    // The timer has not stepped the previous packet yet (this thread was
    // held up, or the test clock runs fast): it is stepped now, as the tick
    // before this packet would have, so that the procedure sees every second.
    if (m_unstepped && !m_stepping) {
        StepProcedure();
        if (m_closed)
            return;
    }
    m_sessionStatus = m_link->Status();
    // A packet is data: whatever status the link shows, the data did not stop.
    m_packetArriving = true;
    StatusBarDrawPanel();
    m_packetArriving = false;

    const int seconds = Packet::ElapsedSeconds(packet);
    const bool started = !m_stepping && (seconds == 0 || seconds == 1);
    // The recording stays in time order: a time that goes back without a
    // new start is a damaged packet, not a sample.
    if (m_running && !started && !m_stepping && seconds < m_lastRecordedSeconds) {
        qCWarning(lcSession, "packet at %d s after %d s left out of the recording", seconds, m_lastRecordedSeconds);
        return;
    }

    m_lastPacket = packet;
    m_heartRateLabel = QString::number(packet.heartRate);
    const bool tenths = static_cast<int>(packet.workload * 10) % 10 != 0;
    m_workloadLabel = QLocale().toString(packet.workload, 'f', tenths ? 1 : 0);
    m_caloriesLabel = QLocale().toString(packet.calories, 'f', 1);
    m_elapsedSeconds = seconds;
    m_timeLabel = QelDate::Format(QStringLiteral("nn:ss"), packet.elapsedTime);
    m_view.ValuesChanged();

    if (m_stepping) {
        m_lastMessageTime = m_elapsedSeconds;
        return;
    }
    if (started) {
        m_running = true;
        m_lastMessageTime = m_elapsedSeconds;
        m_samples.clear();
        m_gaps.clear();
        m_lastRecordedSeconds = -1;
        m_dataLost = false;
        m_nearMaxWarned = false;
        if (!m_failure.isEmpty()) {
            m_failure.clear();
            StatusBarDrawPanel();
        }
    }
    if (!m_running) {
        // The reason a test failed stays in view until the next one starts.
        if (m_failure.isEmpty()) {
            ClearInfo();
            AddInfo(LoadStr(Str::StartFromBeginning));
        }
        m_lastMessageTime = m_elapsedSeconds;
        return;
    }
    if (m_dataLost) {
        m_dataLost = false;
        AddInfo(QCoreApplication::translate("TestSession", "The ergometer's data came back. The test goes on."));
    }
    if (packet.protocolName != m_currentProtocol || started)
        NewProcedure(packet.protocolName);
    if (started)
        BeginJournal();
    if (m_elapsedSeconds == 1)
        UI().Beep();
    m_snapshot = {m_elapsedSeconds, packet.heartRate, 0, 0, 0};
    m_unstepped = true;
    if (!m_finishing && !m_stepping) {
        m_journal.Append(rawText);
        // A second missing in between is the bike's own pace; more is a gap.
        if (m_lastRecordedSeconds >= 0 && m_elapsedSeconds > m_lastRecordedSeconds + 2) {
            m_gaps.push_back({m_lastRecordedSeconds, m_elapsedSeconds});
            m_view.DataGapAdded(m_lastRecordedSeconds, m_elapsedSeconds);
        }
        m_samples.push_back(packet);
        m_lastRecordedSeconds = m_elapsedSeconds;
        UpdateHeartRateLimits();
        CheckNearMaximum(packet.heartRate);
        m_curves.push_back({m_elapsedSeconds, packet.heartRate, packet.workload});
        m_view.CurvePointAdded(m_elapsedSeconds, packet.heartRate, packet.workload);
    }
}

void TestSession::UpdateHeartRateLimits()
{
    std::optional<std::pair<int, int>> limits;
    if (m_kind == Protocol::Astrand || m_kind == Protocol::YMCA)
        limits = std::make_pair(120, 170);
    if (const auto *astrand = dynamic_cast<const AstrandTest *>(m_procedure.get()); astrand && m_elapsedSeconds >= 180) {
        const bool female = m_person.Sex != QLatin1String("M");
        if (const auto chosen = AstrandTest::LookupLimits(female, astrand->SelectedWorkload()))
            limits = chosen;
    }
    if (limits == m_limits)
        return;
    m_limits = limits;
    m_view.HeartRateLimitsChanged(limits ? limits->first : 0, limits ? limits->second : 0);
}

void TestSession::CheckNearMaximum(int heartRate)
{
    if (m_nearMaxWarned || m_maxHr <= 0 || heartRate < NearMaxHr())
        return;
    m_nearMaxWarned = true;
    UI().Beep();
    AddInfo(QCoreApplication::translate("TestSession",
                                        "Heart rate %1 bpm is near the maximum heart rate of %2 bpm.")
                .arg(heartRate)
                .arg(m_maxHr));
}

void TestSession::BeginJournal()
{
    if (m_journalPath.isEmpty())
        return;
    TestJournal::Header header;
    header.personId = m_person.ID;
    header.personName = m_person.LastName + QLatin1Char(' ') + m_person.FirstName;
    header.born = m_person.DateOfBirth;
    header.protocol = m_currentProtocol;
    header.started = QelDate::Now();
    QString error;
    // Without a journal the test still runs; only its safety net is missing.
    if (!m_journal.Begin(m_journalPath, header, m_link->SpeedFactor(), error))
        qCWarning(lcSession, "no journal for this test: %s", qPrintable(error));
}

bool TestSession::CloseQuery()
{
    if (m_running && !m_closed
        && !UI().AskYesNo(QCoreApplication::translate("TestSession", "A test is running. Close and discard it?"), false))
        return false;
    m_journal.Remove();
    return true;
}

void TestSession::NewProcedure(const QString &protocolName)
{
    m_currentProtocol = protocolName;
    m_caption = LoadStr(Str::ProtocolCaption).arg(protocolName, m_person.LastName, m_person.FirstName);
    m_view.CaptionChanged(m_caption);
    m_procedure.reset();
    SetSteadyStateWarning(QString());
    m_sixthMinuteChecked = false;
    m_curves.clear();
    m_view.CurvesCleared();
    ResetProgression();
    m_limits.reset();
    m_view.HeartRateLimitsChanged(0, 0);

    const bool female = m_person.Sex != QLatin1String("M");
    QString name;
    if (protocolName == QLatin1String("Astrand")) {
        m_kind = Protocol::Astrand;
        m_procedure = std::make_unique<AstrandTest>(female, m_ageYears);
        name = QStringLiteral("Astrand");
        m_timeAxisMaximum = 380;
    } else if (protocolName == QLatin1String("YMCA")) {
        m_kind = Protocol::YMCA;
        m_procedure = std::make_unique<YMCATest>(female);
        name = QStringLiteral("YMCA");
        m_timeAxisMaximum = 600;
    } else if (protocolName == QLatin1String("Manual")) {
        m_kind = Protocol::Manual;
        m_procedure = std::make_unique<ManualTest>(female);
        name = LoadStr(Str::ManualName);
        m_timeAxisMaximum = 720;
    } else {
        // CALC O2: shown and recorded, but nothing is stepped or saved.
        m_kind = Protocol::CalcO2;
        return;
    }
    ClearInfo();
    AddInfo(LoadStr(Str::TestStarted).arg(name));
    m_view.TimeAxisChanged(m_timeAxisMaximum);
}

const dataPacket *TestSession::LastSample() const
{
    // At 0 s the timer has just emptied the samples; the packet of that
    // second is then the one in force.
    return m_samples.empty() ? &m_lastPacket : &m_samples.back();
}

void TestSession::TestTimerTimer()
{
    if (m_closed)
        return;
    m_journal.Tick();
    StepProcedure();
}

void TestSession::StepProcedure()
{
    m_unstepped = false;
    if (m_procedure && (!m_running || m_procedure->Failed()))
        return;
    if (m_elapsedSeconds == 0) {
        m_samples.clear();
        ResetProgression();
        m_lastMessageTime = 0;
    }
    if (m_snapshot == m_lastSnapshot || !m_procedure)
        return;
    const float watts = LastSample()->workload;
    const int workload = m_kind == Protocol::Manual ? static_cast<int>(watts) : static_cast<int>(watts * 6);
    QString message;
    bool addRow = false;
    const bool finished = m_procedure->Step(m_snapshot, message, addRow, workload);
    CheckSixthMinute();
    const bool failed = m_procedure->Failed();
    if (finished || failed) {
        m_stepping = true;
        m_running = false;
        m_lastSnapshot = m_snapshot;
        ShowMessage(message);
        if (addRow)
            AddRow(m_elapsedSeconds, m_snapshot.HeartRate);
        if (failed) {
            // A failed test is not stored; there is nothing to recover.
            m_journal.Remove();
            m_failure = message.isEmpty() ? LoadStr(Str::TestFailed) : message.simplified();
            ShowMessage(LoadStr(Str::TestFailedStartAgain));
            StatusBarDrawPanel();
            m_view.TestFailed();
        } else if (m_kind == Protocol::Astrand || m_kind == Protocol::YMCA) {
            EndOfTest();
        }
        m_stepping = false;
        return;
    }
    m_lastSnapshot = m_snapshot;
    ShowMessage(message);
    if (addRow)
        AddRow(m_elapsedSeconds, m_snapshot.HeartRate);
}

void TestSession::CheckSixthMinute()
{
    constexpr int SixthMinuteEnd = 6 * 60;
    if (m_kind != Protocol::Astrand || m_sixthMinuteChecked || m_snapshot.Time < SixthMinuteEnd)
        return;
    m_sixthMinuteChecked = true;
    SetSteadyStateWarning(SteadyState::WarningText(SteadyState::FifthToSixthMinuteChange(m_procedure->Entries())));
}

void TestSession::SetSteadyStateWarning(const QString &warning)
{
    if (warning == m_steadyStateWarning)
        return;
    m_steadyStateWarning = warning;
    m_view.SteadyStateWarningChanged(warning);
}

void TestSession::EndOfTest()
{
    m_running = false;
    m_finishing = true;
    if (m_dryRun) {
        m_closed = true;
        m_startTimer.stop();
        m_testTimer.SetEnabled(false);
        m_finishing = false;
        return;
    }
    ClearInfo();
    AddInfo(LoadStr(Str::TestSuccessful));

    const float calories = LastSample()->calories;
    QString supervisor = TestInfo::CutToCharacters(m_supervisor, TestInfo::SupervisorLength);
    QString info;
    if (m_kind != Protocol::Manual)
        info = LoadStr(Str::CaloriesConsumed).arg(calories, 0, 'f', 1);
    m_view.AskTestInfo(supervisor, info);
    m_supervisor = TestInfo::CutToCharacters(supervisor, TestInfo::SupervisorLength);

    // The notes are stored whole: the dialog counts the calories line in its
    // limit and shows the room left, so nothing typed is cut here.
    if (m_created)
        m_procedure->SetCreated(*m_created);
    TestRecord record = m_procedure->Record(m_person, m_maxHr, calories, info,
                                            TestInfo::CutToCharacters(supervisor, TestInfo::SupervisorLength));
    m_stored = StoreTestRecord(m_manager, record);
    if (m_stored) {
        UI().OpenAnalysis(*m_stored);
        m_journal.Remove();
    } else
        UI().ShowMessage(LoadStr(Str::CouldntBeSaved), UserInterface::Icon::Error, ApplicationTitle());

    // The window closes: nothing more reaches this session.
    m_closed = true;
    m_startTimer.stop();
    m_testTimer.SetEnabled(false);
    m_view.CloseRequested();
    m_finishing = false;
}

void TestSession::ShowMessage(const QString &text)
{
    if (text.isEmpty())
        return;
    AddInfo(text);
    m_lastMessageTime = m_elapsedSeconds;
}

void TestSession::ClearInfo()
{
    m_info.clear();
    m_view.InfoCleared();
}

void TestSession::AddInfo(const QString &line)
{
    m_info << line;
    m_view.InfoAdded(line);
}

void TestSession::ResetProgression()
{
    m_rows.clear();
    m_rows << QStringList{LoadStr(Str::GridTime), LoadStr(Str::GridHr), LoadStr(Str::GridChange)};
    for (int i = 1; i < FirstRows; ++i)
        m_rows << QStringList{QString(), QString(), QString()};
    m_nextGridRow = 1;
    // An empty table has no row to repeat: a recording restarted at 1 s
    // must not lose its first row to the time of the old table's last.
    m_lastGridTime = -1;
    m_view.ProgressionReset();
}

void TestSession::AddRow(int time, int heartRate)
{
    if (time == m_lastGridTime)
        return;
    m_lastGridTime = time;
    if (m_nextGridRow >= m_rows.size())
        m_rows << QStringList{QString(), QString(), QString()};
    int change = 0;
    if (m_nextGridRow == 1) {
        change = m_samples.empty() ? 0 : heartRate - m_samples.front().heartRate;
    } else {
        bool ok = false;
        const int above = m_rows[m_nextGridRow - 1][1].toInt(&ok);
        change = heartRate - (ok ? above : 0);
    }
    m_rows[m_nextGridRow] = QStringList{ProgressionTime(time % 10 == 1 ? time - 1 : time),
                                        QString::number(heartRate),
                                        (change > 0 ? QStringLiteral("+") : QString()) + QString::number(change)};
    m_view.ProgressionRowAdded(m_nextGridRow);
    ++m_nextGridRow;
}
