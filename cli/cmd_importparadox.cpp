// veltra-cli import-paradox: brings the older Paradox register into the register.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "maintenance/oldregisterimport.h"
#include "maintenance/textprogress.h"

#include <QDir>

namespace {

int RunImportParadox(CliArgs &args)
{
    const QString folder = args.Value(QStringLiteral("folder"));
    const bool groupsOnly = args.Has(QStringLiteral("groups-only"));
    if (folder.isEmpty())
        return CliError(CliUsage, QStringLiteral("import-paradox needs --folder DIR"));
    if (!args.Finish())
        return CliUsage;
    if (!QDir(folder).exists())
        return CliError(CliFailure, QStringLiteral("the folder %1 does not exist").arg(folder));
    CliRegister reg;
    if (!reg.Open())
        return CliFailure;

    COldRegisterImport import(reg.Manager());
    bool imported = false;
    {
        CTextProgress progress;
        import.SetLabelCallback([&progress](const QString &text) { progress.Text(text); });
        import.SetBarCallback([&progress](int position, int maximum) { progress.Bar(position, maximum); });
        imported = import.ImportOld(QDir(folder).absolutePath() + QLatin1Char('/'), !groupsOnly);
    }
    if (!imported)
        return CliError(CliFailure, import.Error());

    const COldRegisterImport::Summary &added = import.Added();
    CliFields fields = {{QStringLiteral("register"), reg.Path()},
                        {QStringLiteral("folder"), folder},
                        {QStringLiteral("groups"), added.groups},
                        {QStringLiteral("persons"), added.persons}};
    for (TestKind kind : TestKinds::All)
        fields << qMakePair(TestKinds::CliWord(kind), QJsonValue(added.tests.Of(kind)));
    fields << qMakePair(QStringLiteral("tags"), QJsonValue(added.tags));
    CliPrintFields(args.Json(), fields);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(importparadox, "import-paradox",
                   "import-paradox --folder DIR [--groups-only]\n"
                   "                            import the older Paradox register in DIR (groups and\n"
                   "                            persons, and unless --groups-only its tests and tags)",
                   RunImportParadox);
