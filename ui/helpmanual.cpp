#include "ui/helpmanual.h"

#include "base/stringtable.h"
#include "base/userinterface.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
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

void OfferManualFile(const QString &path)
{
    enum Choice { CopyPath, OpenFolder, Close };
    const QString text = QCoreApplication::translate("OpenManual",
                                                     "No program to show PDF files was found. The manual is the "
                                                     "file\n%1")
                             .arg(QDir::toNativeSeparators(path));
    const QStringList buttons{QCoreApplication::translate("OpenManual", "&Copy Path"),
                              QCoreApplication::translate("OpenManual", "&Open Folder"),
                              QCoreApplication::translate("OpenManual", "Close")};
    switch (UI().AskChoice(text, buttons, Close, Close)) {
    case CopyPath:
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(path));
        break;
    case OpenFolder:
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
        break;
    default:
        break;
    }
}

void OpenManual(const QString &programDir)
{
    const QString path = ManualPath(programDir);
    if (path.isEmpty()) {
        UI().ShowMessage(LoadStr(Str::ManualNotFound));
        return;
    }
    SayTheManualIsInEnglish();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        OfferManualFile(path);
}
