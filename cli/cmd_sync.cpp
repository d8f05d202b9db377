// veltra-cli sync: merges the register with another register file.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "base/stringtable.h"
#include "maintenance/registersync.h"
#include "maintenance/textprogress.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/registerbackup.h"

namespace {

void AddSummary(CliFields &fields, const QString &side, const CRegisterSync::Summary &added)
{
    // "currentGroups", "targetAstrand", ...
    const auto key = [&side](const QString &what) { return side + what.left(1).toUpper() + what.mid(1); };
    fields << qMakePair(key(QStringLiteral("groups")), QJsonValue(added.groups))
           << qMakePair(key(QStringLiteral("persons")), QJsonValue(added.persons));
    for (TestKind kind : TestKinds::All)
        fields << qMakePair(key(TestKinds::CliWord(kind)), QJsonValue(added.tests.Of(kind)));
    fields << qMakePair(key(QStringLiteral("tags")), QJsonValue(added.tags));
}

int RunSync(CliArgs &args, CliContext &context)
{
    const QString target = args.Value(QStringLiteral("target"));
    const bool toCurrent = args.Has(QStringLiteral("import"));
    const bool toTarget = args.Has(QStringLiteral("export"));
    const bool both = args.Has(QStringLiteral("both"));
    const bool noBackup = args.Has(QStringLiteral("no-backup"));
    if (target.isEmpty())
        return CliError(CliUsage, QStringLiteral("sync needs --target FILE"));
    if (int(toCurrent) + int(toTarget) + int(both) != 1)
        return CliError(CliUsage, QStringLiteral("sync needs one of --import, --export and --both"));
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;

    CRegisterSync sync(reg.Manager());
    if (!sync.OpenTarget(target))
        return CliFailure; // the message is on stderr
    // The window shows a target that did not open as an empty register; here
    // an import from it would report "nothing added" as a success.
    if (!sync.Target()->Database()->Handle())
        return CliError(CliFailure, sync.Target()->Database()->LastError());
    // Each file the transfer writes into is copied first.
    CliFields backups;
    const std::pair<const char *, RegisterConnection *> written[] = {{"currentBackup", toTarget ? nullptr : reg.Manager().Database()},
                                                                {"targetBackup", toCurrent ? nullptr : sync.Target()->Database()}};
    for (const auto &[field, db] : written) {
        RegisterBackup::Result backup;
        if (!db || noBackup)
            continue;
        if (!RegisterBackup::BeforeBulkChange(db, RegisterBackup::WithoutCopy::Refuse, backup))
            return CliError(CliFailure, backup.error + QStringLiteral(" (--no-backup goes on without one)"));
        backups << qMakePair(QLatin1String(field), QJsonValue(backup.path));
    }
    bool stored = false;
    Str failure = Str::SyncErrorSynchronizing;
    {
        CTextProgress progress;
        sync.SetProgressCallback([&progress](const QString &text) { progress.Text(text); });
        if (toCurrent) {
            stored = sync.Import();
            failure = Str::SyncErrorImporting;
        } else if (toTarget) {
            stored = sync.Export();
            failure = Str::SyncErrorExporting;
        } else {
            stored = sync.Synchronize();
            failure = Str::SyncErrorSynchronizing;
        }
    }
    if (!stored)
        return CliError(CliFailure, LoadStr(failure) + QLatin1Char(' ') + sync.Error());

    CliFields fields = {{QStringLiteral("register"), reg.Path()}, {QStringLiteral("target"), target}};
    fields << backups;
    if (!toTarget)
        AddSummary(fields, QStringLiteral("current"), sync.AddedToCurrent());
    if (!toCurrent)
        AddSummary(fields, QStringLiteral("target"), sync.AddedToTarget());
    CliPrintFields(args.Json(), fields);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(sync, "sync",
                   "sync --target FILE (--import|--export|--both) [--no-backup]\n"
                   "                            merge the register with FILE (a new file becomes an\n"
                   "                            empty register); print what was added to each side.\n"
                   "                            Each file written into is backed up beside it first",
                   RunSync,
                   CliOption{"target", "FILE", QT_TRANSLATE_NOOP("veltra-cli", "the other register")},
                   CliOption{"import", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "add what FILE holds to the register")},
                   CliOption{"export", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "add what the register holds to FILE")},
                   CliOption{"both", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "add each side's to the other")},
                   CliOption{"no-backup", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "go on without backups")});
