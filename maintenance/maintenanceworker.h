#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class UserInterface;

// Runs a synchronisation or an import off the main thread, so that the
// window that started it stays responsive. Jobs run one after another on one
// thread kept for the whole run: a new thread per job would start each
// transfer on a cold heap of its own, a tenth slower. The engines' progress reaches the
// window as queued signals; what the engines say to or ask of the user goes
// to the seam the worker was given, on the worker object's thread, and the
// job waits for the answer. The job must use only registers (connections and
// data managers) that nothing on the main thread touches while it runs.
class CMaintenanceWorker : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<bool()>;

    // ui answers the jobs; it is called on this object's thread only.
    explicit CMaintenanceWorker(UserInterface &ui, QObject *parent = nullptr);
    // Waits for a running job.
    ~CMaintenanceWorker() override;

    // False (and nothing started) while a job runs.
    bool Start(Job job);
    bool IsRunning() const { return m_running; }

    // Asks the running job to stop; the engines then store nothing. Safe
    // from any thread; ends a Hold.
    void Cancel();
    // Holds the running job at its next check (between records and before
    // it stores anything) until Resume or Cancel: a window asking whether to
    // cancel keeps the transfer from being stored while the question is open.
    void Hold();
    void Resume();
    // For the engines, from the worker thread: waits while the job is held,
    // then says whether it is to stop.
    bool CancelRequested();
    // The Cancel button's question, asked on this object's thread while the
    // job is held: Yes cancels it, No lets it go on. A job that was past its
    // last check (storing) when asked cannot be cancelled any more: the user
    // is told that it was stored.
    void AskToCancel(const QString &question);

    // For the engines' callbacks, from the worker thread.
    void ReportLabel(const QString &text) { emit Label(text); }
    void ReportBar(int position, int maximum) { emit Bar(position, maximum); }

signals:
    void Label(const QString &text);
    void Bar(int position, int maximum);
    // The job has stopped at a check and waits for Resume or Cancel.
    void Held();
    // On the main thread once the job has returned.
    void Finished(bool ok, bool cancelled);

private:
    // Tells the user that a job asked to cancel was stored all the same.
    void SayStoredDespiteCancel();

    UserInterface &m_ui;
    bool m_running = false;
    std::atomic<bool> m_executing{false};
    // The jobs' seam: hands every call to ui on this object's thread.
    std::unique_ptr<UserInterface> m_forwarding;
    std::mutex m_holdMutex;
    std::condition_variable m_holdChanged;
    bool m_hold = false;
    std::atomic<bool> m_cancel{false};
    bool m_ok = false;
};
