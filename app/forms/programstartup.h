#pragma once

#include "app/startup.h"

#include <memory>

class CQelBDataManager;
class Settings;
class TVeltraMainForm;

// The program's start-up before its main window exists: the register
// (StartupSpine), the settings dialog on a first run, the offer to import
// the older register and the offer of the tests that interrupted sessions
// left behind. The main window is built only when the register is open.
StartupSpine::Result RunStartup(CQelBDataManager &manager, Settings &settings);

// RunStartup, then the main window over the register it opened, showing the
// backups the start-up made; nullptr when the program is to end.
std::unique_ptr<TVeltraMainForm> StartProgram(CQelBDataManager &manager, Settings &settings);
