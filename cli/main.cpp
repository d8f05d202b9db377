// veltra-cli: the register and the program's core for scripts.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "base/settings.h"
#include "register/cqelbdatamanager.h"
#include "ui/printingapplication.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    // A command that writes a PDF paints its charts, which takes a GUI application.
    const bool paints = std::any_of(argv + 1, argv + argc, [](const char *w) {
        return std::strcmp(w, "--pdf") == 0 || std::strncmp(w, "--pdf=", 6) == 0;
    });
    const std::unique_ptr<QCoreApplication> app =
        paints ? MakePrintingApplication(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    // Scripts read the figures it prints and paints: "." decimals whatever the system's language.
    QLocale::setDefault(QLocale::c());
    return CliMain(app->arguments(), [](const CliCommand &command, CliArgs &args) {
        // The settings are read once the options have named their file.
        CliContext context{Settings::Instance(), CQelBDataManager::Instance()};
        const int code = command.run(args, context);
        // What was printed came from a register read only in part.
        if (code == CliOk && CliRegister::ReadFailed(context.manager))
            return CliError(CliFailure, QStringLiteral("the register could not be read completely; the output is not"));
        return code;
    });
}
