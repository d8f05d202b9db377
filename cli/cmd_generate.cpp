// veltra-cli generate: fills the register with synthetic groups, persons and tests.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "register/syntheticregister.h"

#include <QJsonObject>

namespace {

int RunGenerate(CliArgs &args, CliContext &context)
{
    int groups = 0, persons = 0, tests = 0, samples = 600;
    if (!args.IntValue(QStringLiteral("groups"), groups) || !args.IntValue(QStringLiteral("persons"), persons) ||
        !args.IntValue(QStringLiteral("tests"), tests) || !args.IntValue(QStringLiteral("samples"), samples, false))
        return CliUsage;
    if (groups < 0 || persons < 0 || tests < 0 || samples < 1)
        return CliError(CliUsage, QStringLiteral("counts cannot be negative and a test needs a sample"));
    uint32_t seed = 1;
    if (args.Has(QStringLiteral("seed"))) {
        bool ok = false;
        const QString text = args.Value(QStringLiteral("seed"));
        seed = text.toUInt(&ok);
        if (!ok)
            return CliError(CliUsage, QStringLiteral("--seed takes a number from 0 to 4294967295, not '%1'").arg(text));
    }
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    if (!GenerateRegister(reg.Manager(), groups, persons, tests, samples, seed))
        return CliError(CliFailure, QStringLiteral("the register was not changed: a row could not be stored"));

    const CliFields fields = {
        {QStringLiteral("path"), reg.Path()},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("persons"), qint64(groups) * persons},
        {QStringLiteral("tests"), qint64(groups) * persons * tests},
        {QStringLiteral("samples"), samples},
        {QStringLiteral("seed"), qint64(seed)},
    };
    CliPrintFields(args.Json(), fields);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(generate, "generate",
                   "generate --groups N --persons M --tests K [--samples S] [--seed X]\n"
                   "                            add N synthetic groups of M persons with K tests each\n"
                   "                            (S samples a test, default 600; seed default 1)",
                   RunGenerate,
                   CliOption{"groups", "N", QT_TRANSLATE_NOOP("veltra-cli", "the number of groups to add")},
                   CliOption{"persons", "M", QT_TRANSLATE_NOOP("veltra-cli", "persons in each group")},
                   CliOption{"tests", "K", QT_TRANSLATE_NOOP("veltra-cli", "tests of each person")},
                   CliOption{"samples", "S", QT_TRANSLATE_NOOP("veltra-cli", "samples of each test (default 600)")},
                   CliOption{"seed", "X", QT_TRANSLATE_NOOP("veltra-cli", "the random seed (default 1)")});
