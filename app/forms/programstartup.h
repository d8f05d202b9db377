#pragma once

#include "app/startup.h"

class CQelBDataManager;
class Settings;

// The program's start-up before its main window exists: the register
// (StartupSpine), the settings dialog on a first run, the offer to import
// the older register and the offer of the tests that interrupted sessions
// left behind. The main window is built only when the register is open.
StartupSpine::Result RunStartup(CQelBDataManager &manager, Settings &settings);
