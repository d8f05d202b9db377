// veltra-cli session: runs a live test session headless, with the ergometer
// the option names, and stores the test as the program would.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "base/settings.h"
#include "base/stringtable.h"
#include "ergometer/ergometerdevice.h"
#include "ergometer/testsession.h"
#include "ergometer/ergometerlink.h"
#include "ergometer/testjournal.h"
#include "register/cqelbdatamanager.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int SupervisorLength = 49;
constexpr int AdditionalInfoLength = 239;

// Prints what the window would show, as it happens (or gathers it for --json).
class CliSessionView : public TestSessionView
{
public:
    CliSessionView(TestSession *&session, bool json, QString supervisor, QString notes, bool supervisorGiven)
        : m_session(session), m_json(json), m_supervisor(std::move(supervisor)), m_notes(std::move(notes)),
          m_supervisorGiven(supervisorGiven)
    {
    }

    std::function<void()> Done;
    bool failed = false;
    QJsonArray events;

    void StatusChanged(const QString &status, int) override
    {
        if (status == m_lastStatus)
            return;
        m_lastStatus = status;
        Emit(QStringLiteral("status"), {status});
    }
    void CaptionChanged(const QString &caption) override
    {
        if (caption == m_caption)
            return;
        m_caption = caption;
        Emit(QStringLiteral("caption"), {caption});
    }
    void InfoCleared() override { m_cleared = true; }
    void InfoAdded(const QString &line) override
    {
        // A memo cleared and refilled with the same text shows no change.
        const bool repeat = m_cleared && line == m_lastLine;
        m_cleared = false;
        m_lastLine = line;
        if (!repeat)
            Emit(QStringLiteral("message"), {line});
    }
    void ProgressionRowAdded(int row) override
    {
        Emit(QStringLiteral("row"), m_session->Progression().at(row));
    }
    void TestFailed() override
    {
        failed = true;
        if (Done)
            Done();
    }
    bool AskTestInfo(QString &supervisor, QString &additionalInfo) override
    {
        if (m_supervisorGiven)
            supervisor = m_supervisor;
        if (!m_notes.isEmpty())
            additionalInfo += (additionalInfo.isEmpty() ? QString() : QStringLiteral("\n")) + m_notes;
        return true;
    }
    void CloseRequested() override
    {
        if (Done)
            Done();
    }

private:
    void Emit(const QString &kind, const QStringList &fields)
    {
        if (m_json) {
            QJsonObject event{{QStringLiteral("event"), kind}};
            if (kind == QLatin1String("row")) {
                event.insert(QStringLiteral("time"), fields.value(0));
                event.insert(QStringLiteral("hr"), fields.value(1));
                event.insert(QStringLiteral("change"), fields.value(2));
            } else {
                event.insert(QStringLiteral("text"), fields.value(0));
            }
            events.append(event);
            return;
        }
        QStringList line{kind};
        for (const QString &f : fields)
            line << CliText(f);
        CliPrintRow(line);
        std::fflush(stdout);
    }

    TestSession *&m_session;
    bool m_json;
    QString m_supervisor;
    QString m_notes;
    bool m_supervisorGiven;
    QString m_lastStatus;
    QString m_caption;
    QString m_lastLine;
    bool m_cleared = false;
};

CliFields BaseFields(const QString &kind, const CQelBaseTest &t)
{
    return {
        {QStringLiteral("kind"), kind},
        {QStringLiteral("id"), qint64(t.ID)},
        {QStringLiteral("created"), CliIsoDateTime(t.Created)},
        {QStringLiteral("createdDays"), t.Created},
        {QStringLiteral("supervisor"), t.Supervisor},
        {QStringLiteral("additionalInfo"), t.AdditionalInfo},
        {QStringLiteral("maxHeartRate"), t.MaxHeartRate},
        {QStringLiteral("personWeightKg"), t.PersonWeight},
        {QStringLiteral("samples"), static_cast<int>(t.Data.size())},
    };
}

CliFields StoredFields(TestKind kind, const CQelBaseTest &stored)
{
    CliFields fields = BaseFields(TestKinds::CliWord(kind), stored);
    switch (kind) {
    case TestKind::Astrand: {
        const auto &t = static_cast<const CQelAstrand &>(stored);
        return fields << qMakePair(QStringLiteral("workload"), QJsonValue(t.Workload))
                      << qMakePair(QStringLiteral("acceptedHr"), QJsonValue(t.AcceptedHr));
    }
    case TestKind::YMCA: {
        const auto &t = static_cast<const CQelYMCA &>(stored);
        return fields << qMakePair(QStringLiteral("workload2"), QJsonValue(double(t.Workload2)))
                      << qMakePair(QStringLiteral("workload3"), QJsonValue(double(t.Workload3)))
                      << qMakePair(QStringLiteral("rate1"), QJsonValue(t.Rate1))
                      << qMakePair(QStringLiteral("rate2"), QJsonValue(t.Rate2))
                      << qMakePair(QStringLiteral("rate3"), QJsonValue(t.Rate3))
                      << qMakePair(QStringLiteral("passed3"), QJsonValue(t.Passed3));
    }
    case TestKind::Manual: {
        const auto &t = static_cast<const CQelManual &>(stored);
        return fields << qMakePair(QStringLiteral("kcal"), QJsonValue(t.KCal));
    }
    }
    return fields;
}

int RunSession(CliArgs &args, CliContext &context)
{
    int64_t personId = 0;
    if (!args.IntValue(QStringLiteral("person"), personId))
        return CliUsage;
    int timeout = 0;
    if (!args.IntValue(QStringLiteral("timeout"), timeout, false))
        return CliUsage;
    const bool supervisorGiven = args.Has(QStringLiteral("supervisor"));
    const QString supervisor = args.Value(QStringLiteral("supervisor"));
    const QString notes = args.Value(QStringLiteral("notes"));
    const QString trace = args.Value(QStringLiteral("trace"));
    const QString choice = args.Has(QStringLiteral("ergometer")) ? args.Value(QStringLiteral("ergometer")) : ErgometerChoice();
    if (supervisor.size() > SupervisorLength)
        return CliError(CliUsage, QStringLiteral("--supervisor takes at most %1 characters").arg(SupervisorLength));
    if (notes.size() > AdditionalInfoLength)
        return CliError(CliUsage, QStringLiteral("--notes takes at most %1 characters").arg(AdditionalInfoLength));

    QString error;
    std::unique_ptr<ErgometerDevice> device = CreateErgometerDevice(choice, error);
    if (!device)
        return CliError(CliUsage, error);
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    CQelPerson *person = reg.FindPerson(personId);
    if (!person)
        return CliError(CliFailure, QStringLiteral("no person with ID %1").arg(personId));

    auto link = std::make_unique<ErgometerLink>(std::move(device));
    if (!trace.isEmpty() && !link->SetTraceFile(trace, error))
        return CliError(CliFailure, error);

    TestSession *session = nullptr;
    CliSessionView view(session, args.Json(), supervisor, notes, supervisorGiven);
    TestSession s(reg.Manager(), *person, std::move(link), view, TestSettings::From(context.settings));
    session = &s;
    // Journalled as in the window: a test the command does not live to
    // store is offered at the next start. The session removes the journal
    // once its test is stored or has failed.
    const QString journal = TestJournal::PathFor(reg.Manager().Database()->FileName());
    s.SetJournalPath(journal);
    QEventLoop loop;
    bool timedOut = false;
    bool exhausted = false;
    view.Done = [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); };
    if (timeout > 0)
        QTimer::singleShot(timeout * 1000, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
    // A simulation or a trace that has run out sends nothing more: once the
    // session has seen the data stop, no test can still come.
    QTimer exhaustion;
    QObject::connect(&exhaustion, &QTimer::timeout, &loop, [&] {
        if (!s.Closed() && s.Link().DeviceExhausted() && s.SessionStatus() == LoadStr(Str::WaitingData)) {
            exhausted = true;
            loop.quit();
        }
    });
    exhaustion.start(100);
    s.Start();
    loop.exec();
    // The trace file is complete once the link has stopped.
    s.Link().Shutdown();
    const QString traceError = s.Link().TraceError();

    const CQelBaseTest *test = s.Closed() && s.StoredTest() ? reg.Manager().Resolve(*s.StoredTest()) : nullptr;
    const bool stored = test != nullptr;
    QJsonObject doc{{QStringLiteral("events"), view.events}};
    if (stored) {
        const CliFields fields = StoredFields(s.StoredTest()->Kind, *test);
        if (args.Json())
            doc.insert(QStringLiteral("test"), CliObject(fields));
        else
            CliPrintFields(false, fields);
    }
    if (args.Json())
        CliPrintJson(doc);
    // A stored test with a lost trace still fails the command.
    if (!traceError.isEmpty())
        CliError(CliFailure, traceError);
    if (stored)
        return traceError.isEmpty() ? CliOk : CliFailure;
    if (timedOut || exhausted) {
        CliError(CliFailure, timedOut ? QStringLiteral("no test was finished within %1 s").arg(timeout)
                                      : QStringLiteral("the ergometer sent no more data and no test was finished"));
        // A test broken off stays journalled, as one a crash broke off.
        if (QFile::exists(journal))
            CliError(CliFailure, QStringLiteral("the unfinished test is kept in %1 for the next start").arg(journal));
        return CliFailure;
    }
    return CliError(CliFailure, view.failed ? QStringLiteral("the test failed; nothing was stored")
                                            : QStringLiteral("the test could not be stored"));
}

} // namespace

VELTRA_CLI_COMMAND(session, "session",
                   "session --person ID --ergometer DEVICE [--supervisor S] [--notes N] [--trace FILE] [--timeout SECONDS]\n"
                   "                            runs a test session headless and stores the test; DEVICE is usb,\n"
                   "                            simulated:protocol=astrand,sex=F,age=35,weight=62,vo2max=38,speed=20\n"
                   "                            or replay:file=TRACE,speed=N",
                   RunSession,
                   CliOption{"person", "ID", QT_TRANSLATE_NOOP("veltra-cli", "the person tested")},
                   CliOption{"ergometer", "DEVICE", QT_TRANSLATE_NOOP("veltra-cli", "usb, simulated:... or replay:... (default $VELTRA_ERGOMETER, else usb)")},
                   CliOption{"supervisor", "S", QT_TRANSLATE_NOOP("veltra-cli", "the test's supervisor")},
                   CliOption{"notes", "N", QT_TRANSLATE_NOOP("veltra-cli", "added to the test's additional information")},
                   CliOption{"trace", "FILE", QT_TRANSLATE_NOOP("veltra-cli", "keep the ergometer's packets in FILE")},
                   CliOption{"timeout", "SECONDS", QT_TRANSLATE_NOOP("veltra-cli", "give up after SECONDS")});
