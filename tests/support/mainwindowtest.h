#pragma once

// The program's main window as the window tests start and drive it.

#include "app/forms/programstartup.h"
#include "app/forms/veltramainform.h"
#include "base/settings.h"
#include "browser/forms/browsercommands.h"
#include "register/cqelbdatamanager.h"

#include <QAction>

#include <memory>

namespace MainWindowTest {

// The start-up, then the main window, as the program runs them; none when
// the start-up ended the program.
inline std::unique_ptr<TVeltraMainForm> StartProgram()
{
    return ::StartProgram(CQelBDataManager::Instance(), Settings::Instance());
}

// A command of the main window by its name; a name no command has ends the test.
inline QAction *Command(const TVeltraMainForm &window, const char *name)
{
    QAction *action = window.commands().Command(QString::fromLatin1(name));
    if (!action)
        qFatal("no command named %s", name);
    return action;
}

} // namespace MainWindowTest
