#include "support/windowtest.h"

#include "base/paths.h"
#include "base/settings.h"
#include "base/userinterface.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <deque>

bool WindowTestEnvironment::Start()
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return false;
    ui = RecordingUserInterface();
    Paths::SetSettingsOverride(SettingsPath());
    Paths::SetRegisterOverride(RegisterPath());
    Settings::Open(SettingsPath());
    SetUserInterface(&ui);
    return true;
}

QStringList WindowTestEnvironment::Finish()
{
    SetUserInterface(nullptr);
    Paths::SetRegisterOverride(QString());
    Paths::SetSettingsOverride(QString());
    return ui.Unheeded() + WindowTest::Unheeded();
}

namespace WindowTest {

namespace {

struct Expected
{
    QString formName;
    std::function<bool(QWidget *)> act;
    // Open when the act was queued, so not the dialog it waits for.
    QPointer<QWidget> before;
};

// Polls while acts are queued; the front one waits for a modal dialog other
// than the one open when it was queued.
class ModalWatcher
{
public:
    static ModalWatcher &Instance()
    {
        static ModalWatcher watcher;
        return watcher;
    }

    void Queue(Expected expected)
    {
        m_queue.push_back(std::move(expected));
        if (!m_timer) {
            m_timer = new QTimer(qApp);
            m_timer->setInterval(0);
            QObject::connect(m_timer, &QTimer::timeout, [this] { Poll(); });
        }
        m_timer->start();
    }

    QStringList Unheeded()
    {
        QStringList lines = m_mismatches;
        for (const Expected &e : m_queue)
            lines << QStringLiteral("WhenShown<%1>: the dialog never opened").arg(e.formName);
        m_queue.clear();
        m_mismatches.clear();
        if (m_timer)
            m_timer->stop();
        return lines;
    }

private:
    void Poll()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (m_queue.empty()) {
            m_timer->stop();
            return;
        }
        if (!dialog || dialog == m_queue.front().before)
            return;
        Expected expected = std::move(m_queue.front());
        m_queue.pop_front();
        if (!expected.act(dialog)) {
            m_mismatches << QStringLiteral("WhenShown<%1>: the dialog open was a %2")
                                .arg(expected.formName, QString::fromLatin1(dialog->metaObject()->className()));
            if (auto *box = qobject_cast<QDialog *>(dialog))
                box->reject();
            else
                dialog->close();
        }
    }

    std::deque<Expected> m_queue;
    QStringList m_mismatches;
    QPointer<QTimer> m_timer;
};

} // namespace

void WhenShown(const char *formName, std::function<bool(QWidget *)> act)
{
    ModalWatcher::Instance().Queue({QString::fromLatin1(formName), std::move(act), QApplication::activeModalWidget()});
}

QStringList Unheeded()
{
    return ModalWatcher::Instance().Unheeded();
}

} // namespace WindowTest
