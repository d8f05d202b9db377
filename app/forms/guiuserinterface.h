#pragma once

#include "base/userinterface.h"

#include <QPointer>

class TVeltraMainForm;

// The seam as the program's windows implement it: message boxes over the
// active window and the application's override cursor.
class TGuiUserInterface : public UserInterface
{
public:
    void ShowMessage(const QString &text, Icon icon = Icon::None,
                     const QString &caption = QString()) override;
    bool AskYesNo(const QString &text, bool defaultYes = false,
                  const QString &caption = QString()) override;
    int AskChoice(const QString &text, const QStringList &buttons, int defaultChoice, int cancelChoice,
                  const QString &caption = QString()) override;
    void SetBusy(bool busy) override;
    void Beep() override;
    // Opens the test's analysis window over the main window.
    void OpenAnalysis(const TestRef &test) override;

    void SetMainForm(TVeltraMainForm *mainForm) { m_mainForm = mainForm; }

private:
    QPointer<TVeltraMainForm> m_mainForm;
};
