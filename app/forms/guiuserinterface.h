#pragma once

#include "base/userinterface.h"

// The seam as the program's windows implement it: message boxes over the
// active window and the application's override cursor.
class TGuiUserInterface : public UserInterface
{
public:
    void ShowMessage(const QString &text, Icon icon = Icon::None,
                     const QString &caption = QString()) override;
    bool AskYesNo(const QString &text, bool defaultYes = false,
                  const QString &caption = QString()) override;
    void SetBusy(bool busy) override;
    void Beep() override;
    // Until the analysis windows come, the stored test's figures in a message.
    void OpenAnalysis(const TestRef &test) override;
};
