#pragma once

#include "ergometer/datapacket.h"
#include "ergometer/ptimer.h"
#include "ergometer/testjournal.h"
#include "ergometer/testprocedure.h"
#include "ergometer/testsettings.h"
#include "ergometer/ergometerlink.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class CQelBDataManager;
class CQelPerson;

// What the test session shows. The window draws it; the command-line tool
// prints it. Every call comes on the session's thread.
class TestSessionView
{
public:
    virtual ~TestSessionView() = default;

    // The status panel: its text and icon (0 not connected, 1 ready, 2 data).
    virtual void StatusChanged(const QString & /*status*/, int /*icon*/) {}
    // Heart rate, workload, calories and time labels changed.
    virtual void ValuesChanged() {}
    virtual void CaptionChanged(const QString & /*caption*/) {}
    virtual void InfoCleared() {}
    virtual void InfoAdded(const QString & /*line*/) {}
    virtual void ProgressionReset() {}
    virtual void ProgressionRowAdded(int /*row*/) {}
    virtual void CurvesCleared() {}
    virtual void CurvePointAdded(int /*seconds*/, int /*heartRate*/, float /*workload*/) {}
    virtual void TimeAxisChanged(int /*maximum*/) {}
    // The steadiness warning of an Astrand test (SteadyState), given once
    // the sixth minute is over and the heart rate changed too much in it.
    virtual void SteadyStateWarningChanged(const QString & /*warning*/) {}
    // The recording had no data from one second to another (the bike was
    // silent or unplugged mid-test).
    virtual void DataGapAdded(int /*fromSeconds*/, int /*toSeconds*/) {}
    // The heart rate band the running test keeps to changed; low and high 0:
    // none to show.
    virtual void HeartRateLimitsChanged(int /*low*/, int /*high*/) {}
    // The procedure failed; nothing is stored until a new start.
    virtual void TestFailed() {}
    // The end-of-test dialog: supervisor (at most 49 characters) and notes
    // come pre-filled (the notes with the calories line); false leaves them as
    // they are. The notes are stored as the view returns them.
    virtual bool AskTestInfo(QString &supervisor, QString &additionalInfo) = 0;
    // The session is over (the test was saved or could not be saved). The
    // session may be inside a handler call here: close later, do not delete it.
    virtual void CloseRequested() {}
};

// The logic of the test session window: follows the ergometer through the
// link, starts a recording when the ergometer's test time is 0 or 1 s,
// creates the procedure of the protocol the ergometer runs, steps it twice a
// second, and at the end asks for supervisor and notes, stores the record the
// procedure made and opens its analysis.
class TestSession : public QObject
{
    Q_OBJECT
public:
    enum class Protocol { None, Astrand, YMCA, Manual, CalcO2 };
    struct CurvePoint
    {
        int seconds;
        int heartRate;
        float workload;
    };

    // The manager and the person are not owned and must outlive the session;
    // the test is stored through the manager. The settings give the maximum
    // heart rate's formula ranges and the supervisor the test info starts with.
    TestSession(CQelBDataManager &manager, CQelPerson &person, std::unique_ptr<ErgometerLink> link,
                TestSessionView &view, const TestSettings &settings, QObject *parent = nullptr);
    ~TestSession() override;

    // Opens the link (retrying every 2 s while the ergometer is absent).
    void Start();

    // Journals each recording to `path` (see TestJournal); empty: none.
    void SetJournalPath(const QString &path) { m_journalPath = path; }
    // The stored test's creation time (a day count) instead of the clock's
    // now: a test recovered from a journal keeps the time it ended at.
    void SetCreated(double created) { m_created = created; }
    // A test that reaches its end is closed without asking or storing
    // anything: tells whether a journal's test would finish.
    void SetDryRun(bool on) { m_dryRun = on; }
    // The user closes the window. A running test is discarded, once the
    // user agreed ("A test is running. Close and discard it?"): false when
    // the window is to stay open.
    bool CloseQuery();

    // Handlers, public so that the window and tests can drive them.
    void StartTimerTimer();
    void TestTimerTimer();
    void OnPacket(const QString &rawText, const dataPacket &packet);
    void OnStatus();
    // The status panel is redrawn; ends a manual test when the data stop.
    void StatusBarDrawPanel();

    bool Connected() const { return m_connected; }
    // The link's status as the session last saw it.
    QString SessionStatus() const { return m_sessionStatus; }
    // What the status panel shows: the reason a test failed until the next
    // test starts, else the link's status.
    QString StatusText() const { return m_failure.isEmpty() ? m_sessionStatus : m_failure; }
    // Why the last test failed; empty once a test starts.
    QString FailureReason() const { return m_failure; }
    // The supervisor the next end-of-test dialog starts with: the settings'
    // at first, then the one last entered.
    QString Supervisor() const { return m_supervisor; }
    QString CurrentProtocol() const { return m_currentProtocol; }
    Protocol CurrentKind() const { return m_kind; }
    const TestProcedure *Procedure() const { return m_procedure.get(); }
    int ElapsedSeconds() const { return m_elapsedSeconds; }
    int AgeYears() const { return m_ageYears; }
    int MaxHr() const { return m_maxHr; }
    bool Running() const { return m_running; }
    bool Closed() const { return m_closed; }
    int SaveResult() const { return m_stored ? 1 : 0; }
    // The test the session stored; nullopt before and after a failed save.
    const std::optional<TestRef> &StoredTest() const { return m_stored; }
    const std::vector<dataPacket> &Samples() const { return m_samples; }

    QString Caption() const { return m_caption; }
    QString HeartRateLabel() const { return m_heartRateLabel; }
    QString AdjustedWorkloadLabel() const { return m_workloadLabel; }
    QString CaloriesLabel() const { return m_caloriesLabel; }
    QString TimeLabel() const { return m_timeLabel; }
    const QStringList &Info() const { return m_info; }
    // The steadiness warning of the running Astrand test; empty when none.
    QString SteadyStateWarning() const { return m_steadyStateWarning; }
    // Row 0 is the header; rows from 1 on, three columns each.
    const QList<QStringList> &Progression() const { return m_rows; }
    const std::vector<CurvePoint> &Curves() const { return m_curves; }
    struct Gap
    {
        int fromSeconds;
        int toSeconds;
    };
    // The heart rate band of the running test: the Astrand workload's limits
    // once the workload is chosen, else 120-170 bpm, where a test's steady
    // heart rate belongs; none for a manual or CALC O2 test.
    std::optional<std::pair<int, int>> HeartRateLimits() const { return m_limits; }
    // The heart rate this test warns at: 95% of the person's maximum.
    int NearMaxHr() const { return (m_maxHr * 95 + 99) / 100; }
    // The spans of the recording without data, in time order.
    const std::vector<Gap> &Gaps() const { return m_gaps; }
    int TimeAxisMaximum() const { return m_timeAxisMaximum; }
    ErgometerLink &Link() { return *m_link; }

    // "mm:ss", with hours in front when there are any; odd seconds round up.
    static QString ProgressionTime(int seconds);
    static int StatusIcon(const QString &status);

private:
    void Connect();
    void ClearHandlers();
    void ShowMessage(const QString &text);
    void ClearInfo();
    void AddInfo(const QString &line);
    void ResetProgression();
    void AddRow(int time, int heartRate);
    void NewProcedure(const QString &protocolName);
    void EndOfTest();
    // The timer's work: steps the procedure with the newest packet.
    void StepProcedure();
    // Once an Astrand recording has its sixth minute: warns when the heart
    // rate changed more than the method allows between the fifth and sixth.
    void CheckSixthMinute();
    void SetSteadyStateWarning(const QString &warning);
    void BeginJournal();
    // The data stopped while a test runs: said once, and the test waits.
    void NoteDataLost();
    void UpdateHeartRateLimits();
    // Warns once a test when the heart rate reaches NearMaxHr().
    void CheckNearMaximum(int heartRate);
    const dataPacket *LastSample() const;

    CQelBDataManager &m_manager;
    CQelPerson &m_person;
    std::unique_ptr<ErgometerLink> m_link;
    TestSessionView &m_view;
    QString m_supervisor;
    QTimer m_startTimer;
    TPTimer m_testTimer;

    bool m_connected = false;
    QString m_sessionStatus;
    QString m_currentProtocol;
    Protocol m_kind = Protocol::None;
    std::unique_ptr<TestProcedure> m_procedure;
    int m_elapsedSeconds = 0;
    int m_lastMessageTime = 0;
    int m_ageYears = 0;
    int m_maxHr = 0;
    int m_nextGridRow = 1;
    int m_lastGridTime = -1;
    bool m_running = false;
    bool m_finishing = false;
    bool m_stepping = false;
    bool m_closed = false;
    TestParams::TestData m_snapshot;
    TestParams::TestData m_lastSnapshot;
    bool m_unstepped = false; // a packet came since the last step
    std::vector<dataPacket> m_samples;
    dataPacket m_lastPacket;
    std::optional<TestRef> m_stored;
    int m_lastRecordedSeconds = -1;
    QString m_journalPath;
    TestJournal m_journal;
    std::optional<double> m_created;

    QString m_caption;
    QString m_heartRateLabel;
    QString m_workloadLabel;
    QString m_caloriesLabel;
    QString m_timeLabel = QStringLiteral("00:00");
    QStringList m_info;
    QString m_steadyStateWarning;
    bool m_sixthMinuteChecked = false;
    QList<QStringList> m_rows;
    std::vector<CurvePoint> m_curves;
    int m_timeAxisMaximum = 720;
    QString m_failure;
    bool m_dataLost = false;
    bool m_packetArriving = false;
    bool m_dryRun = false;
    bool m_nearMaxWarned = false;
    std::optional<std::pair<int, int>> m_limits;
    std::vector<Gap> m_gaps;
};
