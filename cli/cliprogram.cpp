#include "cli/cliprogram.h"

#include "cli/cliregister.h"

#include "base/paths.h"
#include "base/settings.h"
#include "register/cqelbdatamanager.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Set by veltra-cli for the veltra-cli-full it starts.
constexpr char HandingDirVariable[] = "VELTRA_CLI_DIR";

} // namespace

int CliRunCommand(const CliCommand &command, CliArgs &args)
{
    // The settings are read once the options have named their file.
    CliContext context{Settings::Instance(), CQelBDataManager::Instance()};
    const int code = command.run(args, context);
    // What was printed came from a register read only in part.
    if (code == CliOk && CliRegister::ReadFailed(context.manager))
        return CliError(CliFailure, QStringLiteral("the register could not be read completely; the output is not"));
    return code;
}

int CliHandOver(char **argv)
{
    const QString dir = Paths::ProgramDir();
    const QString program = Paths::FullCliProgram(dir);
    if (program.isEmpty())
        return CliError(CliFailure, QCoreApplication::translate("veltra-cli", "cannot find %1, which runs this call; looked for %2")
                                        .arg(Paths::FullCliName(), Paths::FullCliCandidates(dir).join(QStringLiteral(", "))));
    qputenv(HandingDirVariable, QFile::encodeName(dir));
    std::fflush(stdout);
    std::fflush(stderr);
    execv(QFile::encodeName(program).constData(), argv);
    const int error = errno;
    qunsetenv(HandingDirVariable);
    return CliError(CliFailure, QCoreApplication::translate("veltra-cli", "cannot run %1: %2")
                                    .arg(program, QString::fromLocal8Bit(std::strerror(error))));
}

void CliTakeOver()
{
    if (!qEnvironmentVariableIsSet(HandingDirVariable))
        return;
    Paths::SetProgramDir(qEnvironmentVariable(HandingDirVariable));
    // Nothing this program starts is to take it for a handed-over call.
    qunsetenv(HandingDirVariable);
}
