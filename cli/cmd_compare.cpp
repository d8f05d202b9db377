// veltra-cli compare: the comparison of one person's or one group's tests.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "analysis/classification.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "comparison/comparisondata.h"
#include "comparison/comparisonreportdata.h"
#include "comparison/reports/comparisonreports.h"
#include "report/bandreport.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace {

// A report row's date, which the rows keep as the windows show it
// ("d.m.yyyy  h:nn:ss"), in ISO 8601.
QString IsoFromReportText(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("d.M.yyyy  H:mm:ss")).toString(Qt::ISODate);
}

QJsonObject Result(const ReportResult &r)
{
    return {{QStringLiteral("vo2"), r.VO2}, {QStringLiteral("vo2PerKg"), r.VO2PerKg}, {QStringLiteral("text"), r.Text()}};
}

QJsonArray Rows(const std::vector<ComparisonData> &rows)
{
    QJsonArray out;
    for (const ComparisonData &r : rows)
        out.append(QJsonObject{{QStringLiteral("name"), r.Name}, {QStringLiteral("date"), IsoFromReportText(r.DateText)},
                               {QStringLiteral("vo2"), r.VO2}, {QStringLiteral("vo2PerKg"), r.VO2PerKg}});
    return out;
}

QList<QJsonObject> Entries(const CComparisonData &data)
{
    QList<QJsonObject> entries;
    for (int i = 0; i < data.Count(); ++i) {
        const int cls = data.EntryClass(i);
        entries.append({{QStringLiteral("position"), i + 1},
                        {QStringLiteral("name"), data.Names()[i]},
                        {QStringLiteral("date"), CliIsoDateTime(data.Dates()[i])},
                        {QStringLiteral("dateDays"), data.Dates()[i]},
                        {QStringLiteral("age"), data.Ages()[i]},
                        {QStringLiteral("sex"), data.Sexes()[i]},
                        {QStringLiteral("vo2"), data.VO2Values()[i]},
                        {QStringLiteral("vo2PerKg"), data.VO2PerKgValues()[i]},
                        {QStringLiteral("class"), cls},
                        {QStringLiteral("className"), FitnessClassName(cls)}});
    }
    return entries;
}

QJsonObject Statistics(const CComparisonData &data)
{
    const ComparisonStatistics s = data.Statistics();
    auto date = [](double v) { return CliIsoDateTime(v); };
    return {{QStringLiteral("count"), s.Count},
            {QStringLiteral("best"), s.Best},
            {QStringLiteral("bestPosition"), s.BestPosition},
            {QStringLiteral("bestDate"), date(s.BestDate)},
            {QStringLiteral("worst"), s.Worst},
            {QStringLiteral("worstPosition"), s.WorstPosition},
            {QStringLiteral("worstDate"), date(s.WorstDate)},
            {QStringLiteral("average"), s.Average},
            {QStringLiteral("firstDate"), date(s.FirstDate)},
            {QStringLiteral("lastDate"), date(s.LastDate)},
            {QStringLiteral("leftOut"), data.LeftOutCount()},
            {QStringLiteral("leftOutNote"), data.LeftOutText()}};
}

QJsonObject PersonReport(const CComparisonData &data)
{
    const PersonReportSummary s = SummarizePersonReport(data.PersonReportRows());
    return {{QStringLiteral("average"), Result(s.Average)}, {QStringLiteral("best"), Result(s.Best)}};
}

QJsonObject GroupReport(const CComparisonData &data)
{
    const std::vector<ComparisonData> rows = data.ReportRows();
    // The window prints the person part for the selected row; here every person's.
    QJsonArray persons;
    QStringList seen;
    for (const QString &name : data.Names()) {
        if (seen.contains(name))
            continue;
        seen << name;
        const GroupReportSummary s = SummarizeGroupReport(rows, name);
        persons.append(QJsonObject{{QStringLiteral("name"), name},
                                   {QStringLiteral("average"), Result(s.PersonAverage)},
                                   {QStringLiteral("best"), Result(s.PersonBest)}});
    }
    const GroupReportSummary s = SummarizeGroupReport(rows, QString());
    return {{QStringLiteral("group"), data.GroupName()},
            {QStringLiteral("persons"), persons},
            {QStringLiteral("groupAverage"), Result(s.GroupAverage)},
            {QStringLiteral("groupBest"), Result(s.GroupBest)},
            {QStringLiteral("ranking"), Rows(s.Ranking)}};
}

void PrintResults(const QString &prefix, const QJsonObject &object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isObject() && it->toObject().contains(QStringLiteral("text")))
            CliPrintRow({prefix + it.key(), it->toObject().value(QStringLiteral("text")).toString()});
        else if (it->isString() && it.key() != QLatin1String("name"))
            CliPrintRow({prefix + it.key(), it->toString()});
    }
}

const QStringList EntryKeys = {QStringLiteral("position"), QStringLiteral("name"), QStringLiteral("date"),
                               QStringLiteral("dateDays"), QStringLiteral("age"), QStringLiteral("sex"), QStringLiteral("vo2"),
                               QStringLiteral("vo2PerKg"), QStringLiteral("class"), QStringLiteral("className")};

// The comparison's name for a test kind; manual tests are not compared.
std::optional<TCompareKind> CompareKind(std::optional<TestKind> kind)
{
    if (kind == TestKind::Astrand)
        return cmpAstrand;
    if (kind == TestKind::YMCA)
        return cmpYMCA;
    return std::nullopt;
}

// The report the comparison window prints as it opens: the first entry
// selected, its person's results in the group report, every name shown.
bool WritePdf(const CComparisonData &data, bool byPerson, TCompareKind kind, const QString &path,
              const ReportCompany &company, QString &error)
{
    const ComparisonReportView view = ComparisonReportView::Of(data, byPerson && kind == cmpAstrand, company);
    const std::unique_ptr<TBandReport> report =
        byPerson ? ComparisonReports::Person(data.PersonReportRows(), data.Names().front(), view)
                 : ComparisonReports::Group(data.ReportRows(), data.GroupName(), data.Names().front(), true, view);
    return report->SaveToPdf(path, &error);
}

int RunCompare(CliArgs &args, CliContext &context)
{
    const std::optional<TCompareKind> kind = CompareKind(TestKinds::FromCliWord(args.Value(QStringLiteral("kind"))));
    if (!kind)
        return CliError(CliUsage, QStringLiteral("--kind must be astrand or ymca"));
    const bool byPerson = args.Has(QStringLiteral("person"));
    const bool byGroup = args.Has(QStringLiteral("group"));
    if (byPerson == byGroup)
        return CliError(CliUsage, QStringLiteral("give either --person ID or --group ID"));
    int64_t id = 0;
    if (!args.IntValue(byPerson ? QStringLiteral("person") : QStringLiteral("group"), id))
        return CliUsage;
    const bool best = args.Has(QStringLiteral("best"));
    const bool worst = args.Has(QStringLiteral("worst"));
    if (best && worst)
        return CliError(CliUsage, QStringLiteral("--best and --worst exclude each other"));
    const bool pdf = args.Has(QStringLiteral("pdf"));
    const QString pdfPath = args.Value(QStringLiteral("pdf"));
    if (pdf && pdfPath.isEmpty())
        return CliError(CliUsage, QStringLiteral("--pdf needs a file name, or - for standard output"));

    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    CComparisonData data(reg.Manager());
    bool gathered = false;
    if (byPerson) {
        CQelPerson *person = reg.FindPerson(id);
        if (!person)
            return CliError(CliFailure, QStringLiteral("no person with ID %1").arg(id));
        gathered = data.CollectPerson(*kind, *person);
    } else {
        CQelGroup *group = nullptr;
        for (CQelGroup &g : reg.Manager().Groups())
            if (g.ID == id)
                group = &g;
        if (!group)
            return CliError(CliFailure, QStringLiteral("no group with ID %1").arg(id));
        gathered = data.CollectGroup(*kind, *group);
    }
    if (!gathered)
        return CliError(CliFailure, LoadStr(Str::NoTestsToCompare));
    if (best)
        data.KeepPersonsBest();
    else if (worst)
        data.KeepPersonsWorst();

    const ReportCompany company{context.settings.UserName(), context.settings.UserPhone()};
    QString reason;
    const CliOutput output(pdfPath, QStringLiteral("comparison.pdf"));
    if (pdf && !WritePdf(data, byPerson, *kind, output.Path(), company, reason))
        return CliError(CliFailure, QStringLiteral("the report could not be written to %1: %2").arg(pdfPath, reason));
    // Standard output carries the PDF alone.
    if (pdf && output.ToStdout())
        return output.Deliver() ? CliOk : CliFailure;

    const QList<QJsonObject> entries = Entries(data);
    const QJsonObject statistics = Statistics(data);
    const QJsonObject report = byPerson ? PersonReport(data) : GroupReport(data);
    if (args.Json()) {
        QJsonArray list;
        for (const QJsonObject &e : entries)
            list.append(e);
        CliPrintJson(QJsonObject{{QStringLiteral("entries"), list},
                                 {QStringLiteral("statistics"), statistics},
                                 {QStringLiteral("report"), report}});
        return CliOk;
    }
    CliPrintRecords(false, EntryKeys, entries);
    for (auto it = statistics.begin(); it != statistics.end(); ++it)
        CliPrintRow({it.key(), CliText(*it)});
    PrintResults(QString(), report);
    for (const QJsonValue &p : report.value(QStringLiteral("persons")).toArray())
        PrintResults(p.toObject().value(QStringLiteral("name")).toString() + QStringLiteral(": "), p.toObject());
    for (const QJsonValue &r : report.value(QStringLiteral("ranking")).toArray()) {
        const QJsonObject row = r.toObject();
        CliPrintRow({QStringLiteral("ranking"), row.value(QStringLiteral("name")).toString(),
                     row.value(QStringLiteral("date")).toString(), CliText(row.value(QStringLiteral("vo2"))),
                     CliText(row.value(QStringLiteral("vo2PerKg")))});
    }
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(compare, "compare",
                   "compare --kind astrand|ymca (--person ID | --group ID) [--best|--worst] [--pdf FILE]   entries, statistics, report figures; the printed report",
                   RunCompare,
                   CliOption{"kind", "KIND", QT_TRANSLATE_NOOP("veltra-cli", "astrand or ymca")},
                   CliOption{"person", "ID", QT_TRANSLATE_NOOP("veltra-cli", "compare the person's tests")},
                   CliOption{"group", "ID", QT_TRANSLATE_NOOP("veltra-cli", "compare the group's tests")},
                   CliOption{"best", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "keep each person's best test")},
                   CliOption{"worst", nullptr, QT_TRANSLATE_NOOP("veltra-cli", "keep each person's worst test")},
                   CliOption{"pdf", "FILE", QT_TRANSLATE_NOOP("veltra-cli", "write the printed report to FILE (- for standard output)")});
