#pragma once

#include "base/userinterface.h"
#include "register/testref.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <vector>

class QMessageBox;
class TVeltraMainForm;

// The seam as the program's windows implement it: message boxes over the
// window the user is in, brought to the front, and the application's
// override cursor.
class TGuiUserInterface : public QObject, public UserInterface
{
public:
    TGuiUserInterface();
    ~TGuiUserInterface() override;

    // The window a message box belongs to: the open modal dialog, else the
    // active window, else the window activated last that is still shown
    // (a dialog that just closed hands back to the window it was opened
    // over), else the main window.
    QWidget *DialogOwner() const;

    void ShowMessage(const QString &text, Icon icon = Icon::None,
                     const QString &caption = QString()) override;
    bool AskYesNo(const QString &text, bool defaultYes = false,
                  const QString &caption = QString()) override;
    int AskChoice(const QString &text, const QStringList &buttons, int defaultChoice, int cancelChoice,
                  const QString &caption = QString()) override;
    void SetBusy(bool busy) override;
    void Beep() override;
    // Opens the test's analysis window over the main window; a test stored
    // before the main window is there (a recovered journal at start-up)
    // opens once it is shown.
    void OpenAnalysis(const TestRef &test) override;

    void SetMainForm(TVeltraMainForm *mainForm);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int Exec(QMessageBox &box) const;

    QPointer<TVeltraMainForm> m_mainForm;
    std::vector<TestRef> m_pendingAnalyses;
    // The windows activated most recently, the latest last.
    QList<QPointer<QWidget>> m_activated;
};
