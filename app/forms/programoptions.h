#pragma once

#include <QString>
#include <QStringList>

// The program's command line (the words after the program name):
//   --register FILE and --settings FILE, as for veltra-cli;
//   --ergometer DEVICE, the ergometer the test sessions use, as for
//   "veltra-cli session" (usb, simulated:..., replay:...);
//   --portable, settings.ini beside the program (Paths::SetPortable);
//   --paths, print where the program finds its files and end.
// False, with the reason in error, on a bad command line; nothing is
// changed then.
bool ReadProgramOptions(const QStringList &words, QString &error);

// The usage line printed with that reason.
QString ProgramUsage();

// Whether --paths was given.
bool PathsAsked();
