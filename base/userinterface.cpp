#include "base/userinterface.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

class ConsoleUserInterface : public UserInterface
{
public:
    void ShowMessage(const QString &text, Icon, const QString &) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool AskYesNo(const QString &text, bool defaultYes, const QString &) override
    {
        std::fprintf(stderr, "%s [%s]\n", qPrintable(text), defaultYes ? "Yes" : "No");
        return defaultYes;
    }
    int AskChoice(const QString &text, const QStringList &buttons, int defaultChoice, int, const QString &) override
    {
        std::fprintf(stderr, "%s [%s]\n", qPrintable(text), qPrintable(buttons.value(defaultChoice)));
        return defaultChoice;
    }
    void SetBusy(bool) override {}
    void Beep() override {}
    void OpenAnalysis(const TestRef &) override {}
};

ConsoleUserInterface consoleUi;
UserInterface *current = &consoleUi;
thread_local UserInterface *threadUi = nullptr;

} // namespace

int UserInterface::AskChoice(const QString &, const QStringList &, int defaultChoice, int, const QString &)
{
    return defaultChoice;
}

UserInterface &UI()
{
    return threadUi ? *threadUi : *current;
}

ThreadUserInterface::ThreadUserInterface(UserInterface &ui) : m_previous(std::exchange(threadUi, &ui)) {}

ThreadUserInterface::~ThreadUserInterface()
{
    threadUi = m_previous;
}

void SetUserInterface(UserInterface *ui)
{
    current = ui ? ui : &consoleUi;
}

QString ApplicationTitle()
{
    return QCoreApplication::translate("UserInterface", "Veltra 526E Analysis Software");
}
