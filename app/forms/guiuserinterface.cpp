#include "app/forms/guiuserinterface.h"

#include "app/forms/veltramainform.h"

#include <QApplication>
#include <QMessageBox>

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
