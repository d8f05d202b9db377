// veltra-cli import-paradox: brings the older Paradox register into the register.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "maintenance/oldregisterimport.h"
#include "maintenance/textprogress.h"
#include "register/cqelbdatamanager.h"
#include "register/registerbackup.h"

#include <QDir>

namespace {

int RunImportParadox(CliArgs &args, CliContext &context)
{
    const QString folder = args.Value(QStringLiteral("folder"));
    const bool groupsOnly = args.Has(QStringLiteral("groups-only"));
    const bool noBackup = args.Has(QStringLiteral("no-backup"));
    if (folder.isEmpty())
        return CliError(CliUsage, QStringLiteral("import-paradox needs --folder DIR"));
    if (!QDir(folder).exists())
        return CliError(CliFailure, QStringLiteral("the folder %1 does not exist").arg(folder));
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;

    RegisterBackup::Result backup;
    if (!noBackup && !RegisterBackup::BeforeBulkChange(reg.Manager().Database(), RegisterBackup::WithoutCopy::Refuse, backup))
        return CliError(CliFailure, backup.error + QStringLiteral(" (--no-backup goes on without one)"));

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
                        {QStringLiteral("backup"), backup.path},
                        {QStringLiteral("groups"), added.groups},
                        {QStringLiteral("persons"), added.persons}};
    for (TestKind kind : TestKinds::All)
        fields << qMakePair(TestKinds::CliWord(kind), QJsonValue(added.tests.Of(kind)));
    fields << qMakePair(QStringLiteral("tags"), QJsonValue(added.tags));
    // What the register held already: a second import of the same folder
    // adds nothing and says so here.
    const COldRegisterImport::Summary &present = import.AlreadyPresent();
    fields << qMakePair(QStringLiteral("presentGroups"), QJsonValue(present.groups))
           << qMakePair(QStringLiteral("presentPersons"), QJsonValue(present.persons));
    for (TestKind kind : TestKinds::All)
    {
        QString word = TestKinds::CliWord(kind);
        word[0] = word[0].toUpper();
        fields << qMakePair(QStringLiteral("present") + word, QJsonValue(present.tests.Of(kind)));
    }
    fields << qMakePair(QStringLiteral("presentTags"), QJsonValue(present.tags));
    // The import was stored, so it exits 0 even when a test or tag table was
    // missing or unreadable: the warning went to stderr, and this field lets
    // a script see what was left out without reading it.
    fields << qMakePair(QStringLiteral("skippedTables"), QJsonValue(import.SkippedTables().join(QLatin1Char(','))));
    CliPrintFields(args.Json(), fields);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(importparadox, "import-paradox",
                   "import-paradox --folder DIR [--groups-only] [--no-backup]\n"
                   "                            import the older Paradox register in DIR (groups and\n"
                   "                            persons, and unless --groups-only its tests and tags),\n"
                   "                            after a backup of the register beside it",
                   RunImportParadox,
                   CliOption{"folder", "DIR", QT_TRANSLATE_NOOP("veltra-cli", "the older register's folder")},
                   CliOption{"groups-only", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "import the groups and persons only")},
                   CliOption{"no-backup", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "go on without a backup of the register")});
