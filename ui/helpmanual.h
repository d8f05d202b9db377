#pragma once

#include "base/paths.h"

#include <QString>
#include <QStringList>

#include <functional>

// The manual, "Manual/526EManual.pdf" beside the program or in the install's
// share folder; empty when neither holds it.
QString ManualPath(const QString &programDir = Paths::ProgramDir());
// Opens the manual with the desktop's viewer; shows "526EManual.pdf not
// found!" when there is no manual, and OfferManualFile when the desktop
// has no program for PDF files or the viewer does not take it. In a language other than English it first says, once a run,
// that the manual is in English.
void OpenManual(const QString &programDir = Paths::ProgramDir());
// Says that no PDF viewer is there and names the manual's file, with
// buttons that copy its path or open its folder.
void OfferManualFile(const QString &path);

// Whether the desktop has a program for PDF files: the default xdg-mime
// names (asked with a short timeout), else one that the desktop's lists of
// programs name. xdg-open reports success even when it finds none.
bool DesktopOpensPdf();
// Whether a mimeinfo.cache or mimeapps.list in one of the folders names a
// program for PDF files (one the user removed does not count).
bool ProgramListsNamePdfViewer(const QStringList &folders);
// The check OpenManual makes before it opens the file; an empty function
// restores DesktopOpensPdf.
void SetPdfViewerCheck(std::function<bool()> check);
