#include "maintenance/maintenanceworker.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/testref.h"

#include <QCoreApplication>
#include <QThread>


namespace {

// The user interface of the jobs: calls from the worker thread are made on
// the thread of the window's object, and the worker waits for them to return
// (a message box must be shown, and answered, by that thread).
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
    int AskChoice(const QString &text, const QStringList &buttons, int defaultChoice, int cancelChoice,
                  const QString &caption) override
    {
        int choice = defaultChoice;
        OnMain([&] { choice = m_inner.AskChoice(text, buttons, defaultChoice, cancelChoice, caption); });
        return choice;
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

// The thread the jobs run on and an object living there to run them.
QObject *JobContext()
{
    static QThread *thread = nullptr;
    static QObject *context = nullptr;
    if (!context) {
        thread = new QThread;
        thread->setObjectName(QStringLiteral("maintenance"));
        thread->start();
        context = new QObject;
        context->moveToThread(thread);
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
            delete context;
            delete thread;
        });
    }
    return context;
}

} // namespace

CMaintenanceWorker::CMaintenanceWorker(UserInterface &ui, QObject *parent)
    : QObject(parent), m_ui(ui), m_forwarding(std::make_unique<MainThreadUserInterface>(ui, this))
{
}

CMaintenanceWorker::~CMaintenanceWorker()
{
    // The job's calls to the main thread cannot be answered any more once
    // this waits; the windows refuse to close while a job runs.
    while (m_executing)
        QThread::msleep(1);
}

bool CMaintenanceWorker::Start(Job job)
{
    if (m_running)
        return false;
    m_running = true;
    m_executing = true;
    m_cancel = false;
    m_hold = false;
    m_ok = false;
    QMetaObject::invokeMethod(JobContext(), [this, job = std::move(job)] {
        bool ok = false;
        {
            const ThreadUserInterface seam(*m_forwarding);
            ok = job();
        }
        // Dropped when this object is gone by then.
        QMetaObject::invokeMethod(this, [this, ok] {
            m_ok = ok;
            m_running = false;
            if (m_ok && m_cancel)
                SayStoredDespiteCancel();
            emit Finished(m_ok, m_cancel);
        }, Qt::QueuedConnection);
        m_executing = false;
    }, Qt::QueuedConnection);
    return true;
}

void CMaintenanceWorker::Cancel()
{
    const std::lock_guard lock(m_holdMutex);
    m_cancel = true;
    m_hold = false;
    m_holdChanged.notify_all();
}

void CMaintenanceWorker::Hold()
{
    const std::lock_guard lock(m_holdMutex);
    m_hold = true;
}

void CMaintenanceWorker::Resume()
{
    const std::lock_guard lock(m_holdMutex);
    m_hold = false;
    m_holdChanged.notify_all();
}

bool CMaintenanceWorker::CancelRequested()
{
    std::unique_lock lock(m_holdMutex);
    if (m_hold) {
        emit Held();
        m_holdChanged.wait(lock, [this] { return !m_hold; });
    }
    return m_cancel;
}

void CMaintenanceWorker::AskToCancel(const QString &question)
{
    if (!m_running)
        return;
    Hold();
    const bool yes = m_ui.AskYesNo(question, false, QString());
    if (m_running) {
        if (yes)
            Cancel();
        else
            Resume();
        return;
    }
    // The job ended while the question was open: it had passed its last
    // check before it was held.
    if (yes && m_ok)
        SayStoredDespiteCancel();
}

void CMaintenanceWorker::SayStoredDespiteCancel()
{
    m_ui.ShowMessage(LoadStr(Str::TransferStoredBeforeCancel), UserInterface::Icon::Information, QString());
}
