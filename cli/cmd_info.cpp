// veltra-cli info: what the register holds.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "register/registercounts.h"

#include <QJsonObject>

namespace {

int RunInfo(CliArgs &args, CliContext &context)
{
    CliRegister reg(context);
    if (!reg.OpenToCount())
        return CliFailure;
    const std::optional<RegisterCounts> counts = CountRegister(reg.Counted());
    if (!counts)
        return CliError(CliFailure, QStringLiteral("the register could not be read completely; the output is not"));

    // In the order they are printed.
    CliFields fields = {
        {QStringLiteral("path"), reg.Path()},
        {QStringLiteral("groups"), counts->groups},
        {QStringLiteral("persons"), counts->persons},
    };
    for (TestKind kind : TestKinds::All)
        fields << qMakePair(TestKinds::CliWord(kind), QJsonValue(counts->tests.Of(kind)));
    fields << qMakePair(QStringLiteral("tags"), QJsonValue(counts->tags))
           << qMakePair(QStringLiteral("hrFactorRows"), QJsonValue(counts->hrFactorRows))
           << qMakePair(QStringLiteral("version"), QJsonValue(reg.StoredVersion()));
    CliPrintFields(args.Json(), fields);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(info, "info", "info                      counts of what the register holds", RunInfo);
