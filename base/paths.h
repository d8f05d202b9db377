#pragma once

#include <QString>

// Where the program finds its files on Linux.
//  - The settings file: --settings FILE; else settings.ini beside the program
//    when it is there or the program folder is writable (a portable install
//    or the build folder); else $XDG_CONFIG_HOME/Veltra417En/settings.ini.
//  - The data files: beside the program when they are there, else the
//    install's share folder.
//  - The "program files" folder below which the default register lives:
//    $PROGRAMFILES when set, else $XDG_DATA_HOME, else ~/.local/share.
namespace Paths {

QString ProgramDir();
QString SettingsFile();
void SetSettingsOverride(const QString &file);

QString DataDir();
// Full path of a shipped data file ("menAstrand.bin", "Male_class.num", ...).
QString DataFile(const QString &name);
// A file shipped with the program at a path relative to its folder
// ("Manual/526EManual.pdf"): beside the program in programDir, else in the
// install's share folder; empty when neither holds it.
QString ShippedFile(const QString &relative, const QString &programDir);

QString ProgramFilesDir();
// <program files>/Common Files/QelDB30/qel.s3db
QString DefaultRegisterPath();
// <program files>/Common Files/QelDB20, the older register's folder.
QString OldRegisterDir();

// --register FILE: used instead of the "Optional Path" setting.
QString RegisterOverride();
void SetRegisterOverride(const QString &file);

} // namespace Paths
