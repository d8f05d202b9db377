#include "ui/helpmanual.h"

#include "base/stringtable.h"
#include "base/userinterface.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace {

const char *const ManualInEnglish = QT_TRANSLATE_NOOP("OpenManual", "The manual is in English for now.");

// Said once a run, and only when the program speaks another language: a
// translator that has this text is one whose language the manual is not in.
void SayTheManualIsInEnglish()
{
    static bool said = false;
    const QString note = QCoreApplication::translate("OpenManual", ManualInEnglish);
    if (said || note == QLatin1String(ManualInEnglish))
        return;
    said = true;
    UI().ShowMessage(note);
}

} // namespace

QString ManualPath(const QString &programDir)
{
    return Paths::ShippedFile(QStringLiteral("Manual/526EManual.pdf"), programDir);
}

void OpenManual(const QString &programDir)
{
    const QString path = ManualPath(programDir);
    if (path.isEmpty()) {
        UI().ShowMessage(LoadStr(Str::ManualNotFound));
        return;
    }
    SayTheManualIsInEnglish();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
