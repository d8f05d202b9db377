// veltra-cli export: the data export of one stored test, as the analysis
// windows write it, to a text file or a workbook.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "analysis/testexport.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"

#include <optional>

namespace {

std::optional<TestRef> FindTest(CQelBDataManager &manager, TestKind kind, int id)
{
    for (CQelGroup &group : manager.Groups())
        for (CQelPerson &person : group.PersonList)
            if (manager.Resolve({kind, person.ID, id}))
                return TestRef{kind, person.ID, id};
    return std::nullopt;
}

// "whole" or "FROM:TO" in whole seconds, FROM not after TO.
std::optional<ExportRange> ParseRange(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("whole"))
        return ExportRange::Whole();
    const QStringList ends = text.split(QLatin1Char(':'));
    bool fromOk = false, toOk = false;
    const int from = ends.size() == 2 ? ends[0].toInt(&fromOk) : 0;
    const int to = ends.size() == 2 ? ends[1].toInt(&toOk) : 0;
    if (!fromOk || !toOk || from > to)
        return std::nullopt;
    return ExportRange::Between(from, to);
}

int RunExport(CliArgs &args, CliContext &context)
{
    const std::optional<TestKind> kind = TestKinds::FromCliWord(args.Value(QStringLiteral("kind")));
    if (!kind)
        return CliError(CliUsage, QStringLiteral("--kind must be astrand, ymca or manual"));
    int id = 0;
    if (!args.IntValue(QStringLiteral("id"), id))
        return CliUsage;
    const std::optional<ExportRange> range = ParseRange(args.Value(QStringLiteral("range")));
    if (!range)
        return CliError(CliUsage, QStringLiteral("--range must be whole or FROM:TO in seconds, FROM not after TO, not '%1'")
                                      .arg(args.Value(QStringLiteral("range"))));
    const QString format = args.Value(QStringLiteral("format"));
    if (!format.isEmpty() && format != QLatin1String("txt") && format != QLatin1String("xlsx"))
        return CliError(CliUsage, QStringLiteral("--format must be txt or xlsx"));
    if (!args.Has(QStringLiteral("out")))
        return CliError(CliUsage, QStringLiteral("--out FILE is required"));
    const QString out = args.Value(QStringLiteral("out"));
    if (out.isEmpty())
        return CliError(CliUsage, QStringLiteral("--out needs a file name, or - for standard output"));

    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    CQelBDataManager &manager = reg.Manager();
    const std::optional<TestRef> ref = FindTest(manager, *kind, id);
    const std::optional<ExportSheet> sheet = ref ? StoredTestExport(manager, *ref, *range) : std::nullopt;
    if (!sheet)
        return CliError(CliFailure, QStringLiteral("no %1 test with ID %2").arg(TestKinds::CliWord(*kind)).arg(id));
    const bool xlsx = format == QLatin1String("xlsx");
    const CliOutput output(out, xlsx ? QStringLiteral("export.xlsx") : QStringLiteral("export.txt"));
    // The core has told why on stderr.
    if (!WriteExport(*sheet, output.Path(), xlsx ? ExportFormat::Xlsx : ExportFormat::Text))
        return CliFailure;
    // Standard output carries the file alone.
    if (output.ToStdout())
        return output.Deliver() ? CliOk : CliFailure;
    CliPrintFields(args.Json(), {{QStringLiteral("out"), out}, {QStringLiteral("samples"), sheet->sampleRows}});
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(exportdata, "export",
                   "export --kind astrand|ymca|manual --id ID [--range whole|FROM:TO] [--format txt|xlsx] --out FILE"
                   "   the test's data export as a text file or a workbook",
                   RunExport,
                   CliOption{"kind", "KIND", QT_TRANSLATE_NOOP("veltra-cli", "astrand, ymca or manual")},
                   CliOption{"id", "ID", QT_TRANSLATE_NOOP("veltra-cli", "the test's ID")},
                   CliOption{"range", "RANGE", QT_TRANSLATE_NOOP("veltra-cli", "whole (the default) or FROM:TO in seconds")},
                   CliOption{"format", "FORMAT", QT_TRANSLATE_NOOP("veltra-cli", "txt (the default) or xlsx")},
                   CliOption{"out", "FILE", QT_TRANSLATE_NOOP("veltra-cli", "the file to write (- for standard output)")});
