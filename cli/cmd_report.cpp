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
    if (!args.Has(QStringLiteral("pdf")))
        return CliError(CliUsage, QStringLiteral("--pdf FILE is required"));
    const QString pdf = args.Value(QStringLiteral("pdf"));
    if (pdf.isEmpty())
        return CliError(CliUsage, QStringLiteral("--pdf needs a file name, or - for standard output"));
    const bool graph = args.Has(QStringLiteral("graph"));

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
    const CliOutput output(pdf, QStringLiteral("report.pdf"));
    if (!TBandReport::SaveToPdf(output.Path(), reports->All(), &reason))
        return CliError(CliFailure, QStringLiteral("cannot write %1: %2").arg(pdf, reason));
    // Standard output carries the PDF alone.
    if (output.ToStdout())
        return output.Deliver() ? CliOk : CliFailure;
    CliPrintFields(args.Json(), {{QStringLiteral("pdf"), pdf}, {QStringLiteral("graph"), reports->Graph != nullptr}});
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(report, "report",
                   "report --kind astrand|ymca|manual --id ID --pdf FILE [--graph]"
                   "   the test's printed report as a PDF; --graph adds the test graph of a recorded test",
                   RunReport,
                   CliOption{"kind", "KIND", QT_TRANSLATE_NOOP("veltra-cli", "astrand, ymca or manual")},
                   CliOption{"id", "ID", QT_TRANSLATE_NOOP("veltra-cli", "the test's ID")},
                   CliOption{"pdf", "FILE", QT_TRANSLATE_NOOP("veltra-cli", "the PDF file to write (- for standard output)")},
                   CliOption{"graph", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "add the test graph of a recorded test")});
