// veltra-cli: the register and the program's core for scripts.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "base/paths.h"
#include "base/settings.h"
#include "register/cqelbdatamanager.h"
#include "ui/printingapplication.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void PrintUsage()
{
    std::printf("usage: veltra-cli [--register FILE] [--settings FILE] [--json] COMMAND [options]\n\ncommands:\n");
    std::vector<CliCommand> commands = CliRegistry::All();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand &a, const CliCommand &b) { return a.name < b.name; });
    for (const CliCommand &c : commands)
        std::printf("  %s\n", qPrintable(c.usage));
}

} // namespace

int main(int argc, char **argv)
{
    // A command that writes a PDF paints its charts, which takes a GUI application.
    const bool paints = std::any_of(argv + 1, argv + argc, [](const char *w) { return std::strcmp(w, "--pdf") == 0; });
    const std::unique_ptr<QCoreApplication> app =
        paints ? MakePrintingApplication(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QStringList words = app->arguments().mid(1);
    bool json = false;
    QString command;
    QStringList rest;
    for (int i = 0; i < words.size(); ++i) {
        const QString &w = words[i];
        if (!command.isEmpty()) {
            rest << w;
        } else if (w == QLatin1String("--register") || w == QLatin1String("--settings")) {
            if (i + 1 >= words.size())
                return CliError(CliUsage, w + QStringLiteral(" needs a file"));
            const QString file = words[++i];
            if (w == QLatin1String("--register"))
                Paths::SetRegisterOverride(file);
            else
                Paths::SetSettingsOverride(file);
        } else if (w == QLatin1String("--json")) {
            json = true;
        } else if (w == QLatin1String("--help") || w == QLatin1String("-h")) {
            PrintUsage();
            return CliOk;
        } else if (w.startsWith(QLatin1String("--"))) {
            return CliError(CliUsage, QStringLiteral("unknown option %1").arg(w));
        } else {
            command = w;
        }
    }
    if (command.isEmpty()) {
        PrintUsage();
        return CliUsage;
    }
    // --json may also follow the command.
    if (rest.removeAll(QStringLiteral("--json")) > 0)
        json = true;
    // The settings are read once the options have named their file.
    CliContext context{Settings::Instance(), CQelBDataManager::Instance()};
    for (const CliCommand &c : CliRegistry::All()) {
        if (c.name != command)
            continue;
        CliArgs args(rest, json);
        const int code = c.run(args, context);
        // A command that did not check its words itself.
        if (code == CliOk && !args.Finish())
            return CliUsage;
        // What was printed came from a register read only in part.
        if (code == CliOk && CliRegister::ReadFailed(context.manager))
            return CliError(CliFailure, QStringLiteral("the register could not be read completely; the output is not"));
        return code;
    }
    return CliError(CliUsage, QStringLiteral("unknown command '%1' (see --help)").arg(command));
}
