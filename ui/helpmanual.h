#pragma once

#include <QString>

// The manual, "Manual/526EManual.pdf" in the program's folder.
QString ManualPath();
// Opens the manual with the desktop's viewer; shows "526EManual.pdf not
// found!" when the file is not there.
void OpenManual();
