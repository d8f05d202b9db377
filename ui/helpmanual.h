#pragma once

#include "base/paths.h"

#include <QString>

// The manual, "Manual/526EManual.pdf" beside the program or in the install's
// share folder; empty when neither holds it.
QString ManualPath(const QString &programDir = Paths::ProgramDir());
// Opens the manual with the desktop's viewer; shows "526EManual.pdf not
// found!" when there is no manual, and OfferManualFile when no viewer
// takes it. In a language other than English it first says, once a run,
// that the manual is in English.
void OpenManual(const QString &programDir = Paths::ProgramDir());
// Says that no PDF viewer is there and names the manual's file, with
// buttons that copy its path or open its folder.
void OfferManualFile(const QString &path);
