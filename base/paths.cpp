#include "base/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Paths {
namespace {
QString settingsOverride;
QString registerOverride;
bool portable = false;
QString programDir;

// Where the shipped files may be, in the order they are looked for.
QStringList ShippedDirs(const QString &programDir)
{
    const QDir beside(programDir);
    return {beside.path(), QDir::cleanPath(beside.filePath(QStringLiteral(VELTRA_SHARE_FROM_BIN))),
            QStringLiteral(VELTRA_SHARE_DIR)};
}
} // namespace

QString ProgramDir()
{
    if (!programDir.isEmpty())
        return programDir;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void SetProgramDir(const QString &dir)
{
    programDir = dir.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
}

QString SettingsFile()
{
    if (!settingsOverride.isEmpty())
        return settingsOverride;
    return SettingsFileFor(ProgramDir());
}

QString SettingsFileFor(const QString &programDir)
{
    if (IsPortable(programDir))
        return SettingsBesideProgram(programDir);
    // GenericConfigLocation is $XDG_CONFIG_HOME, else ~/.config; the folder
    // is the program's name for the program and veltra-cli alike.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Veltra417En/settings.ini");
}

void SetPortable(bool on)
{
    portable = on;
}

bool IsPortable(const QString &programDir)
{
    return portable || QFileInfo::exists(QDir(programDir).filePath(QStringLiteral(VELTRA_PORTABLE_MARKER)));
}

QString SettingsBesideProgram(const QString &programDir)
{
    return QDir(programDir).filePath(QStringLiteral("settings.ini"));
}

void SetSettingsOverride(const QString &file)
{
    settingsOverride = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
}

bool AdoptSettingsBesideProgram(const QString &programDir, QString &error)
{
    if (!settingsOverride.isEmpty())
        return true;
    const QString target = SettingsFileFor(programDir);
    const QString old = SettingsBesideProgram(programDir);
    if (target == old || QFileInfo::exists(target) || !QFileInfo(old).isFile())
        return true;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(old, target)) {
        error = QCoreApplication::translate("Paths", "Cannot copy the settings %1 to %2.").arg(old, target);
        return false;
    }
    return true;
}

QString DataDir()
{
    return DataDirFor(ProgramDir());
}

QString DataDirFor(const QString &programDir)
{
    const QStringList dirs = ShippedDirs(programDir);
    for (const QString &dir : dirs) {
        if (QDir(dir).exists(QStringLiteral("menAstrand.bin")))
            return dir;
    }
    // Not found anywhere: the built-for folder names the file a reader misses.
    return dirs.last();
}

QString DataFile(const QString &name)
{
    return QDir(DataDir()).filePath(name);
}

QString ShippedFile(const QString &relative, const QString &programDir)
{
    for (const QString &dir : ShippedDirs(programDir)) {
        const QString path = QDir(dir).filePath(relative);
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    return QString();
}

QString FullCliName()
{
    return QStringLiteral(VELTRA_FULL_CLI);
}

QStringList FullCliCandidates(const QString &programDir)
{
    const QDir beside(programDir);
    return {beside.filePath(FullCliName()),
            QDir::cleanPath(beside.filePath(QStringLiteral(VELTRA_LIBEXEC_FROM_BIN "/") + FullCliName())),
            QStringLiteral(VELTRA_LIBEXEC_DIR "/") + FullCliName()};
}

QString FullCliProgram(const QString &programDir)
{
    for (const QString &path : FullCliCandidates(programDir)) {
        const QFileInfo file(path);
        if (file.isFile() && file.isExecutable())
            return path;
    }
    return QString();
}

QStringList Locations(const QString &programDir)
{
    const QString settings = settingsOverride.isEmpty() ? SettingsFileFor(programDir) : settingsOverride;
    return {QStringLiteral("settings\t") + settings, QStringLiteral("data\t") + DataDirFor(programDir),
            QStringLiteral("manual\t") + ShippedFile(QStringLiteral("Manual/526EManual.pdf"), programDir),
            FullCliName() + QLatin1Char('\t') + FullCliProgram(programDir)};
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
