#include "maintenance/maintenanceworker.h"

#include "base/userinterface.h"
#include "register/testref.h"

#include <QThread>


namespace {

// The user interface while a job runs: calls from the worker thread are
// made on the main thread, and the worker waits for them to return (a
// message box must be shown, and answered, by the main thread).
class MainThreadUserInterface : public UserInterface
{
public:
    MainThreadUserInterface(UserInterface &inner, QObject *mainThreadObject)
        : m_inner(inner), m_main(mainThreadObject)
    {
    }

    void ShowMessage(const QString &text, Icon icon, const QString &caption) override
    {
        OnMain([&] { m_inner.ShowMessage(text, icon, caption); });
    }
    bool AskYesNo(const QString &text, bool defaultYes, const QString &caption) override
    {
        bool yes = false;
        OnMain([&] { yes = m_inner.AskYesNo(text, defaultYes, caption); });
        return yes;
    }
    void SetBusy(bool busy) override
    {
        OnMain([&] { m_inner.SetBusy(busy); });
    }
    void Beep() override
    {
        OnMain([&] { m_inner.Beep(); });
    }
    void OpenAnalysis(const TestRef &test) override
    {
        OnMain([&] { m_inner.OpenAnalysis(test); });
    }

private:
    template <class F>
    void OnMain(F call)
    {
        if (QThread::currentThread() == m_main->thread())
            call();
        else
            QMetaObject::invokeMethod(m_main, call, Qt::BlockingQueuedConnection);
    }

    UserInterface &m_inner;
    QObject *m_main;
};

} // namespace

CMaintenanceWorker::CMaintenanceWorker(QObject *parent) : QObject(parent) {}

CMaintenanceWorker::~CMaintenanceWorker()
{
    if (!m_thread)
        return;
    // The job's calls to the main thread cannot be answered any more once
    // this waits; the window refuses to close while a job runs.
    m_thread->wait();
    JobEnded();
}

bool CMaintenanceWorker::Start(Job job)
{
    if (m_thread)
        return false;
    m_cancel = false;
    m_ok = false;
    m_previousUi = &UI();
    m_forwarding = std::make_unique<MainThreadUserInterface>(*m_previousUi, this);
    SetUserInterface(m_forwarding.get());
    m_thread = QThread::create([this, job = std::move(job)] { m_ok = job(); });
    connect(m_thread, &QThread::finished, this, [this] {
        JobEnded();
        emit Finished(m_ok, m_cancel);
    });
    m_thread->start();
    return true;
}

void CMaintenanceWorker::JobEnded()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    if (&UI() == m_forwarding.get())
        SetUserInterface(m_previousUi);
    m_forwarding.reset();
}
