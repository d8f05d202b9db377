#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its files on Linux.
//  - The settings file: --settings FILE; else settings.ini beside the program
//    in a portable layout (--portable, or the marker file Veltra417En.portable
//    beside the program, which the build folder has); else
//    $XDG_CONFIG_HOME/Veltra417En/settings.ini.
//  - The data files: beside the program when they are there, else
//    ../share/veltra417en from the program's folder (an install, wherever
//    its prefix was copied to), else the share folder of the prefix the
//    program was built for.
//  - The "program files" folder below which the default register lives:
//    $PROGRAMFILES when set, else $XDG_DATA_HOME, else ~/.local/share.
//  - veltra-cli-full, which carries every command (veltra-cli only those
//    needing neither the GUI libraries nor libusb): beside
//    veltra-cli, else ../libexec/veltra417en from its folder, else the
//    libexec folder of the prefix it was built for.
namespace Paths {

// The running program's folder, or the one SetProgramDir named.
QString ProgramDir();
// veltra-cli-full, started by veltra-cli, finds the files as that veltra-cli
// does, from its folder.
void SetProgramDir(const QString &dir);
QString SettingsFile();
// The settings file of a program in programDir, when not overridden.
QString SettingsFileFor(const QString &programDir);
void SetSettingsOverride(const QString &file);

// --portable: the settings beside the program, as the marker file asks.
void SetPortable(bool portable);
bool IsPortable(const QString &programDir);
// settings.ini beside an installed program, written there by earlier
// versions whenever the program's folder was writable.
QString SettingsBesideProgram(const QString &programDir);
// Copies such a file to SettingsFile() when that does not exist yet, so
// that an upgrade keeps the user's settings; the file beside the program
// stays for the other users. False, with the reason, when the copy failed.
bool AdoptSettingsBesideProgram(const QString &programDir, QString &error);

QString DataDir();
// The data folder of a program in programDir.
QString DataDirFor(const QString &programDir);
// Full path of a shipped data file ("menAstrand.bin", "Male_class.num", ...).
QString DataFile(const QString &name);
// The file name of the program that carries every veltra-cli command.
QString FullCliName();
// Where veltra-cli in programDir looks for that program, in that order.
QStringList FullCliCandidates(const QString &programDir);
// The first of them that is there; empty when none is.
QString FullCliProgram(const QString &programDir);
// Where the program in programDir finds its files, one "what<TAB>path" a
// line: settings, data, manual, veltra-cli-full (empty when not found). For
// --paths.
QStringList Locations(const QString &programDir);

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
