#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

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
    // from any thread.
    void Cancel() { m_cancel = true; }
    bool CancelRequested() const { return m_cancel; }

    // For the engines' callbacks, from the worker thread.
    void ReportLabel(const QString &text) { emit Label(text); }
    void ReportBar(int position, int maximum) { emit Bar(position, maximum); }

signals:
    void Label(const QString &text);
    void Bar(int position, int maximum);
    // On the main thread once the job has returned.
    void Finished(bool ok, bool cancelled);

private:
    bool m_running = false;
    std::atomic<bool> m_executing{false};
    // The jobs' seam: hands every call to ui on this object's thread.
    std::unique_ptr<UserInterface> m_forwarding;
    std::atomic<bool> m_cancel{false};
    bool m_ok = false;
};
