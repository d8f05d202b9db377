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
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        OfferManualFile(path);
}
