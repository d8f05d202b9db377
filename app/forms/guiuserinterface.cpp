#include "app/forms/guiuserinterface.h"

#include "app/forms/veltramainform.h"
#include "register/testref.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

QMessageBox::Icon BoxIcon(UserInterface::Icon icon)
{
    switch (icon) {
    case UserInterface::Icon::Information: return QMessageBox::Information;
    case UserInterface::Icon::Warning: return QMessageBox::Warning;
    case UserInterface::Icon::Error: return QMessageBox::Critical;
    case UserInterface::Icon::Question: return QMessageBox::Question;
    case UserInterface::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString Caption(const QString &caption)
{
    return caption.isEmpty() ? ApplicationTitle() : caption;
}

constexpr qsizetype KeptActivations = 8;

} // namespace

TGuiUserInterface::TGuiUserInterface()
{
    qApp->installEventFilter(this);
}

TGuiUserInterface::~TGuiUserInterface()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TGuiUserInterface::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && !qobject_cast<QMessageBox *>(window)) {
            m_activated.removeIf([window](const QPointer<QWidget> &w) { return !w || w == window; });
            m_activated.append(window);
            if (m_activated.size() > KeptActivations)
                m_activated.removeFirst();
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget *TGuiUserInterface::DialogOwner() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (auto it = m_activated.crbegin(); it != m_activated.crend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    return m_mainForm;
}

int TGuiUserInterface::Exec(QMessageBox &box) const
{
    // Shown and raised before its loop runs: a box behind another window
    // would block the program unseen.
    box.show();
    box.raise();
    box.activateWindow();
    return box.exec();
}

void TGuiUserInterface::ShowMessage(const QString &text, Icon icon, const QString &caption)
{
    QMessageBox box(BoxIcon(icon), Caption(caption), text, QMessageBox::Ok, DialogOwner());
    Exec(box);
}

bool TGuiUserInterface::AskYesNo(const QString &text, bool defaultYes, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, Caption(caption), text,
                    QMessageBox::Yes | QMessageBox::No, DialogOwner());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return Exec(box) == QMessageBox::Yes;
}

int TGuiUserInterface::AskChoice(const QString &text, const QStringList &buttons, int defaultChoice,
                                 int cancelChoice, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, Caption(caption), text, QMessageBox::NoButton, DialogOwner());
    QList<QPushButton *> added;
    for (const QString &label : buttons)
        added << box.addButton(label, QMessageBox::ActionRole);
    if (defaultChoice >= 0 && defaultChoice < added.size())
        box.setDefaultButton(added[defaultChoice]);
    if (cancelChoice >= 0 && cancelChoice < added.size())
        box.setEscapeButton(added[cancelChoice]);
    Exec(box);
    const int chosen = added.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return chosen < 0 ? cancelChoice : chosen;
}

void TGuiUserInterface::SetBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TGuiUserInterface::Beep()
{
    QApplication::beep();
}

void TGuiUserInterface::OpenAnalysis(const TestRef &test)
{
    if (m_mainForm)
        m_mainForm->OpenAnalysis(test);
    else
        m_pendingAnalyses.push_back(test);
}

void TGuiUserInterface::SetMainForm(TVeltraMainForm *mainForm)
{
    m_mainForm = mainForm;
    if (!mainForm || m_pendingAnalyses.empty())
        return;
    // After the main window is shown, so that each window is placed over it.
    QTimer::singleShot(0, mainForm, [this] {
        const std::vector<TestRef> pending = std::exchange(m_pendingAnalyses, {});
        for (const TestRef &test : pending)
            m_mainForm->OpenAnalysis(test);
    });
}
