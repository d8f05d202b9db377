#pragma once

#include <QString>
#include <QStringList>

struct TestRef;

// Everything the core has to say to or ask of the user goes through this seam.
// The application implements it with message boxes; the CLI writes to the
// terminal; tests install a recorder that answers scripted replies.
class UserInterface
{
public:
    enum class Icon { None, Information, Warning, Error, Question };

    virtual ~UserInterface() = default;

    // A message box with one OK button, captioned with the application title
    // unless a caption is given.
    virtual void ShowMessage(const QString &text, Icon icon = Icon::None,
                             const QString &caption = QString()) = 0;
    // A Yes/No question; returns true for Yes.
    virtual bool AskYesNo(const QString &text, bool defaultYes = false,
                          const QString &caption = QString()) = 0;
    // A question answered with one of the labelled buttons: returns the
    // index of the button chosen, cancelChoice when the box is closed
    // without one. A seam that cannot ask answers defaultChoice.
    virtual int AskChoice(const QString &text, const QStringList &buttons, int defaultChoice, int cancelChoice,
                          const QString &caption = QString());
    // The busy (hourglass) cursor, nested: every true is matched by a false.
    virtual void SetBusy(bool busy) = 0;
    virtual void Beep() = 0;
    // "Open the analysis window for this test" after a test was stored.
    virtual void OpenAnalysis(const TestRef &test) = 0;
};

// The seam in force on the calling thread: its own while a ThreadUserInterface
// is installed there, else the program's. Before anything is installed, a
// console implementation writes messages to stderr and answers every
// question with its default.
UserInterface &UI();
// Installs ui (not owned) as the program's seam; nullptr restores the console
// implementation.
void SetUserInterface(UserInterface *ui);

// Gives the calling thread a seam of its own for the object's lifetime (a
// worker thread's seam that hands its calls to the thread of a window); the
// other threads keep theirs.
class ThreadUserInterface
{
public:
    explicit ThreadUserInterface(UserInterface &ui);
    ~ThreadUserInterface();
    ThreadUserInterface(const ThreadUserInterface &) = delete;
    ThreadUserInterface &operator=(const ThreadUserInterface &) = delete;

private:
    UserInterface *m_previous;
};

// The application title every message box is captioned with.
QString ApplicationTitle();

// Shows the busy cursor for the lifetime of the object.
class BusyCursor
{
public:
    BusyCursor() { UI().SetBusy(true); }
    ~BusyCursor() { UI().SetBusy(false); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
