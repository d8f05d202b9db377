// veltra-cli analyze: everything the analysis of one stored test computes.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "analysis/astrandanalyze.h"
#include "analysis/manualanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "base/paths.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <charconv>
#include <optional>

namespace {

// A single-precision figure as the shortest text that reads back the same
// float (0.93 rather than 0.9300000071525574).
double FloatValue(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QByteArray(text, int(result.ptr - text)).toDouble();
}

void AddCommon(QJsonObject &out, const CQelBaseTest &test, const BaseAnalyze &analysis)
{
    out.insert(QStringLiteral("id"), qint64(test.ID));
    out.insert(QStringLiteral("person"), test.Person->FirstName + QLatin1Char(' ') + test.Person->LastName);
    out.insert(QStringLiteral("sex"), test.Person->Sex);
    QJsonArray tags;
    for (const TestTag &tag : analysis.Tags)
        tags.append(QJsonObject{{QStringLiteral("seconds"), tag.Seconds}, {QStringLiteral("info"), tag.Info}});
    out.insert(QStringLiteral("tags"), tags);
}

void AddEstimate(QJsonObject &out, int age, const BaseAnalyze &analysis)
{
    out.insert(QStringLiteral("age"), age);
    // A figure that cannot be estimated is null (an empty field in the text
    // output), never a 0 that reads as a result; the l/min figure of a test
    // without a weight stands.
    const std::optional<NoEstimateReason> missing = analysis.NoEstimate;
    const bool hasVO2 = !missing || *missing == NoEstimateReason::WeightMissing;
    out.insert(QStringLiteral("vo2"), hasVO2 ? QJsonValue(analysis.VO2) : QJsonValue());
    out.insert(QStringLiteral("vo2PerKg"), missing ? QJsonValue() : QJsonValue(analysis.VO2PerKg));
    out.insert(QStringLiteral("class"), missing ? QJsonValue() : QJsonValue(analysis.FitnessClass));
    out.insert(QStringLiteral("className"), missing ? QJsonValue() : QJsonValue(analysis.ClassText));
    if (missing)
        out.insert(QStringLiteral("noEstimate"), NoEstimateReasonText(*missing));
}

QJsonObject AnalyzeAstrand(const CQelAstrand &test, CQelBDataManager &manager)
{
    const AstrandAnalyze a(test, manager);
    QJsonObject out{{QStringLiteral("kind"), TestKinds::CliWord(TestKind::Astrand)}};
    AddEstimate(out, a.Age, a);
    out.insert(QStringLiteral("hrFactor"), FloatValue(a.HrFactor));
    out.insert(QStringLiteral("tableValue"), FloatValue(a.TableValue));
    out.insert(QStringLiteral("workload"), test.Workload);
    out.insert(QStringLiteral("acceptedHr"), test.AcceptedHr);
    out.insert(QStringLiteral("maxHeartRate"), test.MaxHeartRate);
    // A test entered by hand has no recording to time.
    out.insert(QStringLiteral("testTime"), test.Misc == 1 ? QJsonValue(FloatValue(a.TestTime))
                                                          : QJsonValue(QStringLiteral("MANUAL")));
    // The fifth-to-sixth-minute change of the recording, null without a sixth minute.
    out.insert(QStringLiteral("heartRateDriftBpm"), a.HeartRateDrift ? QJsonValue(*a.HeartRateDrift) : QJsonValue());
    const QString warning = a.SteadyStateWarning();
    out.insert(QStringLiteral("steadyStateWarning"), !warning.isEmpty());
    if (!warning.isEmpty())
        out.insert(QStringLiteral("steadyStateMessage"), warning);
    AddCommon(out, test, a);
    return out;
}

QJsonObject AnalyzeYmca(CQelYMCA &test, CQelBDataManager &manager)
{
    const YmcaAnalyze a(test, manager);
    QJsonObject out{{QStringLiteral("kind"), TestKinds::CliWord(TestKind::YMCA)}};
    AddEstimate(out, a.Age, a);
    out.insert(QStringLiteral("maxWorkload"), a.MaxWorkload);
    out.insert(QStringLiteral("energy"), a.Energy);
    out.insert(QStringLiteral("workloads"), QJsonArray{FloatValue(test.Workload1), FloatValue(test.Workload2),
                                                       FloatValue(test.Workload3)});
    out.insert(QStringLiteral("rates"), QJsonArray{test.Rate1, test.Rate2, test.Rate3});
    out.insert(QStringLiteral("passed3"), test.Passed3);
    out.insert(QStringLiteral("maxHeartRate"), test.MaxHeartRate);
    AddCommon(out, test, a);
    return out;
}

QJsonObject AnalyzeManual(const CQelManual &test, CQelBDataManager &manager)
{
    const ManualAnalyze a(test, manager);
    QJsonObject out{{QStringLiteral("kind"), TestKinds::CliWord(TestKind::Manual)}};
    out.insert(QStringLiteral("testLength"), FloatValue(a.TestLength));
    out.insert(QStringLiteral("finalHeartRate"), a.FinalHeartRate);
    out.insert(QStringLiteral("samples"), int(a.Data.size()));
    AddCommon(out, test, a);
    return out;
}

// Key/value lines in a fixed order for the text output.
const QStringList TextOrder = {
    QStringLiteral("kind"), QStringLiteral("id"), QStringLiteral("person"), QStringLiteral("sex"),
    QStringLiteral("age"), QStringLiteral("vo2"), QStringLiteral("vo2PerKg"), QStringLiteral("class"),
    QStringLiteral("className"), QStringLiteral("noEstimate"), QStringLiteral("hrFactor"), QStringLiteral("tableValue"),
    QStringLiteral("workload"), QStringLiteral("acceptedHr"), QStringLiteral("testTime"),
    QStringLiteral("heartRateDriftBpm"), QStringLiteral("steadyStateWarning"), QStringLiteral("steadyStateMessage"),
    QStringLiteral("maxWorkload"), QStringLiteral("energy"), QStringLiteral("workloads"),
    QStringLiteral("rates"), QStringLiteral("passed3"), QStringLiteral("maxHeartRate"),
    QStringLiteral("testLength"), QStringLiteral("finalHeartRate"), QStringLiteral("samples")};

// The shipped tables the kind's figures come from. Without them the
// estimate would read as 0 and the class as the lowest, as if measured.
QStringList DataFilesFor(TestKind kind)
{
    const QStringList classes{QStringLiteral("Male_class.num"), QStringLiteral("Female_class.num")};
    switch (kind) {
    case TestKind::Astrand: return QStringList{QStringLiteral("menAstrand.bin"), QStringLiteral("womenAstrand.bin")} + classes;
    case TestKind::YMCA: return classes;
    case TestKind::Manual: break;
    }
    return {};
}

// Names each data file the kind needs that cannot be read; false if any.
bool DataFilesReadable(TestKind kind)
{
    bool readable = true;
    for (const QString &name : DataFilesFor(kind)) {
        QFile file(Paths::DataFile(name));
        if (!file.open(QIODevice::ReadOnly)) {
            CliError(CliFailure, QStringLiteral("cannot read the data file %1").arg(file.fileName()));
            readable = false;
        }
    }
    return readable;
}

QJsonObject Analyze(TestKind kind, CQelBaseTest &test, CQelBDataManager &manager)
{
    switch (kind) {
    case TestKind::Astrand: return AnalyzeAstrand(static_cast<CQelAstrand &>(test), manager);
    case TestKind::YMCA: return AnalyzeYmca(static_cast<CQelYMCA &>(test), manager);
    case TestKind::Manual: return AnalyzeManual(static_cast<CQelManual &>(test), manager);
    }
    return {};
}

int RunAnalyze(CliArgs &args, CliContext &context)
{
    const QString word = args.Value(QStringLiteral("kind"));
    const std::optional<TestKind> kind = TestKinds::FromCliWord(word);
    int64_t id = 0;
    if (!kind)
        return CliError(CliUsage, QStringLiteral("--kind must be astrand, ymca or manual"));
    if (!args.IntValue(QStringLiteral("id"), id))
        return CliUsage;
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    const std::optional<TestRef> ref = reg.FindTest(*kind, id);
    CQelBaseTest *test = ref ? reg.Manager().Resolve(*ref) : nullptr;
    if (!test)
        return CliError(CliFailure, QStringLiteral("no %1 test with ID %2").arg(word).arg(id));
    if (!DataFilesReadable(*kind))
        return CliFailure;
    const QJsonObject out = Analyze(*kind, *test, reg.Manager());

    if (args.Json()) {
        CliPrintJson(out);
        return CliOk;
    }
    for (const QString &key : TextOrder)
        if (out.contains(key))
            CliPrintRow({key, CliText(out.value(key))});
    for (const QJsonValue &tag : out.value(QStringLiteral("tags")).toArray())
        CliPrintRow({QStringLiteral("tag"), CliText(tag.toObject().value(QStringLiteral("seconds"))),
                     CliText(tag.toObject().value(QStringLiteral("info")))});
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(analyze, "analyze",
                   "analyze --kind astrand|ymca|manual --id ID   VO2 max, class and the other figures of one test",
                   RunAnalyze,
                   CliOption{"kind", "KIND", QT_TRANSLATE_NOOP("veltra-cli", "astrand, ymca or manual")},
                   CliOption{"id", "ID", QT_TRANSLATE_NOOP("veltra-cli", "the test's ID")});
