#include "ui/helpmanual.h"

#include "base/paths.h"
#include "base/stringtable.h"
#include "base/userinterface.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString ManualPath()
{
    return QDir(Paths::ProgramDir()).filePath(QStringLiteral("Manual/526EManual.pdf"));
}

void OpenManual()
{
    const QString path = ManualPath();
    if (!QFileInfo::exists(path)) {
        UI().ShowMessage(LoadStr(9034));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
