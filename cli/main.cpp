// veltra-cli: the register and the program's core for scripts. The commands
// that paint, and session, which reads the bike over USB, are
// veltra-cli-full's, to which this program hands them over, so that the
// others start without loading the GUI libraries or libusb.
#include "cli/clicommand.h"
#include "cli/cliprogram.h"

#include <QCoreApplication>
#include <QLocale>

#include <vector>

int main(int argc, char **argv)
{
    // The arguments to hand over, before the application takes any of its own.
    std::vector<char *> given(argv, argv + argc + 1);
    QCoreApplication app(argc, argv);
    // Scripts read the figures it prints: "." decimals whatever the system's language.
    QLocale::setDefault(QLocale::c());
    return CliMain(app.arguments(), CliRunCommand, [&given] { return CliHandOver(given.data()); });
}
