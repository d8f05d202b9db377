#include "ui/helpmanual.h"

#include "base/stringtable.h"
#include "base/userinterface.h"

#include <QDesktopServices>
#include <QUrl>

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
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
