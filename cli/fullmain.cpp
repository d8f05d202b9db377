// veltra-cli-full: every command of veltra-cli, with those that paint (the
// printed reports as PDF files) and session (the bike over USB). veltra-cli
// starts it for them.
#include "cli/clicommand.h"
#include "cli/cliprogram.h"

#include "ui/printingapplication.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    CliTakeOver();
    // A command that writes a PDF paints its charts, which takes a GUI application.
    const bool paints = std::any_of(argv + 1, argv + argc, [](const char *w) {
        return std::strcmp(w, "--pdf") == 0 || std::strncmp(w, "--pdf=", 6) == 0;
    });
    const std::unique_ptr<QCoreApplication> app =
        paints ? MakePrintingApplication(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Scripts read the figures it prints and paints: "." decimals whatever the system's language.
    QLocale::setDefault(QLocale::c());
    return CliMain(app->arguments(), CliRunCommand);
}
