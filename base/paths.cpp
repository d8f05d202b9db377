#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VELTRA_SHARE_DIR
#define VELTRA_SHARE_DIR "/usr/local/share/veltra417en"
#endif

namespace Paths {
namespace {
QString settingsOverride;
QString registerOverride;
}

QString ProgramDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString SettingsFile()
{
    if (!settingsOverride.isEmpty())
        return settingsOverride;
    const QString beside = QDir(ProgramDir()).filePath(QStringLiteral("settings.ini"));
    if (QFileInfo::exists(beside) || QFileInfo(ProgramDir()).isWritable())
        return beside;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Veltra417En/settings.ini");
}

void SetSettingsOverride(const QString &file)
{
    settingsOverride = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
}

QString DataDir()
{
    const QDir beside(ProgramDir());
    if (beside.exists(QStringLiteral("menAstrand.bin")))
        return beside.path();
    const QString relative = beside.filePath(QStringLiteral("../share/veltra417en"));
    if (QDir(relative).exists(QStringLiteral("menAstrand.bin")))
        return QDir::cleanPath(relative);
    return QStringLiteral(VELTRA_SHARE_DIR);
}

QString DataFile(const QString &name)
{
    return QDir(DataDir()).filePath(name);
}

QString ShippedFile(const QString &relative, const QString &programDir)
{
    const QDir beside(programDir);
    for (const QString &dir : {beside.path(), beside.filePath(QStringLiteral("../share/veltra417en")),
                               QStringLiteral(VELTRA_SHARE_DIR)}) {
        const QString path = QDir(dir).filePath(relative);
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return QString();
}

QString ProgramFilesDir()
{
    QString dir = qEnvironmentVariable("PROGRAMFILES");
    if (dir.isEmpty())
        dir = qEnvironmentVariable("XDG_DATA_HOME");
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dir);
}

QString DefaultRegisterPath()
{
    return ProgramFilesDir() + QStringLiteral("/Common Files/QelDB30/qel.s3db");
}

QString OldRegisterDir()
{
    return ProgramFilesDir() + QStringLiteral("/Common Files/QelDB20");
}

QString RegisterOverride()
{
    return registerOverride;
}

void SetRegisterOverride(const QString &file)
{
    registerOverride = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
}

} // namespace Paths
