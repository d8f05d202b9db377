#include "app/forms/guiuserinterface.h"

#include "app/forms/veltramainform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

} // namespace

void TGuiUserInterface::ShowMessage(const QString &text, Icon icon, const QString &caption)
{
    QMessageBox box(BoxIcon(icon), Caption(caption), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool TGuiUserInterface::AskYesNo(const QString &text, bool defaultYes, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, Caption(caption), text,
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int TGuiUserInterface::AskChoice(const QString &text, const QStringList &buttons, int defaultChoice,
                                 int cancelChoice, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, Caption(caption), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QList<QPushButton *> added;
    for (const QString &label : buttons)
        added << box.addButton(label, QMessageBox::ActionRole);
    if (defaultChoice >= 0 && defaultChoice < added.size())
        box.setDefaultButton(added[defaultChoice]);
    if (cancelChoice >= 0 && cancelChoice < added.size())
        box.setEscapeButton(added[cancelChoice]);
    box.exec();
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
}
