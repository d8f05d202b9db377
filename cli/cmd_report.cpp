// veltra-cli report: the printed report of one stored test (and its test
// graph) as a PDF, as the analysis windows print it.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "analysis/reports/testreports.h"
#include "base/settings.h"

namespace {

int RunReport(CliArgs &args, CliContext &context)
{
    const std::optional<TestKind> kind = TestKinds::FromCliWord(args.Value(QStringLiteral("kind")));
    if (!kind)
        return CliError(CliUsage, QStringLiteral("--kind must be astrand, ymca or manual"));
    int id = 0;
    if (!args.IntValue(QStringLiteral("id"), id))
        return CliUsage;
    const QString pdf = args.Value(QStringLiteral("pdf"));
    if (pdf.isEmpty())
        return CliError(CliUsage, QStringLiteral("--pdf FILE is required"));
    const bool graph = args.Has(QStringLiteral("graph"));
    if (!args.Finish())
        return CliUsage;

    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    // The units and the company come from the settings; the graph only from the command line.
    ReportOptions options = ReportOptions::FromSettings(context.settings);
    options.WithGraph = graph;
    const std::optional<TestRef> ref = reg.FindTest(*kind, id);
    const std::unique_ptr<TestReports> reports = ref ? StoredTestReports(reg.Manager(), *ref, options) : nullptr;
    if (!reports)
        return CliError(CliFailure, QStringLiteral("no %1 test with ID %2").arg(TestKinds::CliWord(*kind)).arg(id));
    QString reason;
    if (!TBandReport::SaveToPdf(pdf, reports->All(), &reason))
        return CliError(CliFailure, QStringLiteral("cannot write %1: %2").arg(pdf, reason));
    CliPrintFields(args.Json(), {{QStringLiteral("pdf"), pdf}, {QStringLiteral("graph"), reports->Graph != nullptr}});
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(report, "report",
                   "report --kind astrand|ymca|manual --id ID --pdf FILE [--graph]"
                   "   the test's printed report as a PDF; --graph adds the test graph of a recorded test",
                   RunReport);
