// veltra-cli analyze: everything the analysis of one stored test computes.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "analysis/astrandanalyze.h"
#include "analysis/manualanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"

#include <QJsonArray>
#include <QJsonObject>

#include <charconv>

namespace {

// A single-precision figure as the shortest text that reads back the same
// float (0.93 rather than 0.9300000071525574).
double FloatValue(float value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QByteArray(text, int(result.ptr - text)).toDouble();
}

template <typename Test>
Test *FindTest(CQelBDataManager &manager, int id,
               std::vector<Test> &(CQelBDataManager::*tests)(CQelPerson *))
{
    for (CQelGroup &group : manager.Groups())
        for (CQelPerson &person : group.PersonList)
            for (Test &test : (manager.*tests)(&person))
                if (test.ID == id)
                    return &test;
    return nullptr;
}

void AddCommon(QJsonObject &out, const CQelBaseTest &test, const BaseAnalyze &analysis)
{
    out.insert(QStringLiteral("id"), test.ID);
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
    out.insert(QStringLiteral("vo2"), analysis.VO2);
    out.insert(QStringLiteral("vo2PerKg"), analysis.VO2PerKg);
    out.insert(QStringLiteral("class"), analysis.FitnessClass);
    out.insert(QStringLiteral("className"), analysis.ClassText);
}

QJsonObject AnalyzeAstrand(const CQelAstrand &test)
{
    const AstrandAnalyze a(test);
    QJsonObject out{{QStringLiteral("kind"), QStringLiteral("astrand")}};
    AddEstimate(out, a.Age, a);
    out.insert(QStringLiteral("hrFactor"), FloatValue(a.HrFactor));
    out.insert(QStringLiteral("tableValue"), FloatValue(a.TableValue));
    out.insert(QStringLiteral("workload"), test.Workload);
    out.insert(QStringLiteral("acceptedHr"), test.AcceptedHr);
    out.insert(QStringLiteral("maxHeartRate"), test.MaxHeartRate);
    // A test entered by hand has no recording to time.
    out.insert(QStringLiteral("testTime"), test.Misc == 1 ? QJsonValue(FloatValue(a.TestTime))
                                                          : QJsonValue(QStringLiteral("MANUAL")));
    AddCommon(out, test, a);
    return out;
}

QJsonObject AnalyzeYmca(CQelYMCA &test)
{
    const YmcaAnalyze a(test);
    QJsonObject out{{QStringLiteral("kind"), QStringLiteral("ymca")}};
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

QJsonObject AnalyzeManual(const CQelManual &test)
{
    const ManualAnalyze a(test);
    QJsonObject out{{QStringLiteral("kind"), QStringLiteral("manual")}};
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
    QStringLiteral("className"), QStringLiteral("hrFactor"), QStringLiteral("tableValue"),
    QStringLiteral("workload"), QStringLiteral("acceptedHr"), QStringLiteral("testTime"),
    QStringLiteral("maxWorkload"), QStringLiteral("energy"), QStringLiteral("workloads"),
    QStringLiteral("rates"), QStringLiteral("passed3"), QStringLiteral("maxHeartRate"),
    QStringLiteral("testLength"), QStringLiteral("finalHeartRate"), QStringLiteral("samples")};

int RunAnalyze(CliArgs &args)
{
    const QString kind = args.Value(QStringLiteral("kind"));
    int id = 0;
    if (kind != QLatin1String("astrand") && kind != QLatin1String("ymca") && kind != QLatin1String("manual"))
        return CliError(CliUsage, QStringLiteral("--kind must be astrand, ymca or manual"));
    if (!args.IntValue(QStringLiteral("id"), id) || !args.Finish())
        return CliUsage;
    CliRegister reg;
    if (!reg.Open())
        return CliFailure;
    CQelBDataManager &m = reg.Manager();
    QJsonObject out;
    if (kind == QLatin1String("astrand")) {
        if (CQelAstrand *test = FindTest(m, id, &CQelBDataManager::AstrandTests))
            out = AnalyzeAstrand(*test);
    } else if (kind == QLatin1String("ymca")) {
        if (CQelYMCA *test = FindTest(m, id, &CQelBDataManager::YMCATests))
            out = AnalyzeYmca(*test);
    } else if (CQelManual *test = FindTest(m, id, &CQelBDataManager::ManualTests)) {
        out = AnalyzeManual(*test);
    }
    if (out.isEmpty())
        return CliError(CliFailure, QStringLiteral("no %1 test with ID %2").arg(kind).arg(id));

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
                   RunAnalyze);
