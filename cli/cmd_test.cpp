// veltra-cli test: every stored field of one test and its samples in time order.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "register/cqelbdatamanager.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace {

QJsonArray Numbers(const std::vector<int32_t> &values)
{
    QJsonArray array;
    for (int32_t v : values)
        array.append(v);
    return array;
}

// The fields every kind stores, in the order they are printed.
CliFields BaseFields(const QString &kind, const CQelBaseTest &t)
{
    return {
        {QStringLiteral("kind"), kind},
        {QStringLiteral("id"), qint64(t.ID)},
        {QStringLiteral("personId"), qint64(t.Person ? t.Person->ID : 0)},
        {QStringLiteral("created"), CliIsoDateTime(t.Created)},
        {QStringLiteral("createdDays"), t.Created},
        {QStringLiteral("name"), t.Name},
        {QStringLiteral("supervisor"), t.Supervisor},
        {QStringLiteral("additionalInfo"), t.AdditionalInfo},
        {QStringLiteral("personWeightKg"), t.PersonWeight},
        {QStringLiteral("maxHeartRate"), t.MaxHeartRate},
        {QStringLiteral("borgOn"), t.BorgOn},
        {QStringLiteral("borgScale"), Numbers(t.BorgScale)},
    };
}

CliFields Fields(const CQelAstrand &t)
{
    auto f = BaseFields(TestKinds::CliWord(TestKind::Astrand), t);
    f << qMakePair(QStringLiteral("workload"), QJsonValue(t.Workload))
      << qMakePair(QStringLiteral("acceptedHr"), QJsonValue(t.AcceptedHr))
      << qMakePair(QStringLiteral("misc"), QJsonValue(t.Misc))
      << qMakePair(QStringLiteral("workloadInfo"), QJsonValue(Numbers(t.WorkloadInfo)));
    return f;
}

CliFields Fields(const CQelYMCA &t)
{
    auto f = BaseFields(TestKinds::CliWord(TestKind::YMCA), t);
    f << qMakePair(QStringLiteral("passed3"), QJsonValue(t.Passed3))
      << qMakePair(QStringLiteral("workload2"), QJsonValue(double(t.Workload2)))
      << qMakePair(QStringLiteral("workload3"), QJsonValue(double(t.Workload3)))
      << qMakePair(QStringLiteral("rate1"), QJsonValue(t.Rate1))
      << qMakePair(QStringLiteral("rate2"), QJsonValue(t.Rate2))
      << qMakePair(QStringLiteral("rate3"), QJsonValue(t.Rate3))
      << qMakePair(QStringLiteral("misc"), QJsonValue(t.Misc));
    return f;
}

CliFields Fields(const CQelManual &t)
{
    auto f = BaseFields(TestKinds::CliWord(TestKind::Manual), t);
    f << qMakePair(QStringLiteral("distance"), QJsonValue(t.Distance))
      << qMakePair(QStringLiteral("kcal"), QJsonValue(t.KCal))
      << qMakePair(QStringLiteral("mode"), QJsonValue(int(t.Mode)))
      << qMakePair(QStringLiteral("misc"), QJsonValue(t.Misc2))
      << qMakePair(QStringLiteral("workloadInfo"), QJsonValue(Numbers(t.WorkloadInfo)));
    return f;
}

CliFields Fields(TestKind kind, const CQelBaseTest &t)
{
    switch (kind) {
    case TestKind::Astrand: return Fields(static_cast<const CQelAstrand &>(t));
    case TestKind::YMCA: return Fields(static_cast<const CQelYMCA &>(t));
    case TestKind::Manual: return Fields(static_cast<const CQelManual &>(t));
    }
    return {};
}

void PrintTest(const CliFields &fields, const CQelBaseTest &t, bool json)
{
    const QStringList sampleKeys = {QStringLiteral("timeSeconds"), QStringLiteral("heartRateBpm"),
                                    QStringLiteral("powerWatts"), QStringLiteral("aux"), QStringLiteral("rpm")};
    // Stored newest first.
    QList<QJsonObject> samples;
    for (auto s = t.Data.rbegin(); s != t.Data.rend(); ++s)
        samples << QJsonObject{{sampleKeys[0], s->Time},
                               {sampleKeys[1], s->HeartRate},
                               {sampleKeys[2], s->Power},
                               {sampleKeys[3], s->Aux},
                               {sampleKeys[4], s->Rpm}};
    if (json) {
        QJsonObject doc = CliObject(fields);
        QJsonArray array;
        for (const QJsonObject &s : samples)
            array.append(s);
        doc.insert(QStringLiteral("samples"), array);
        CliPrintJson(doc);
    } else {
        CliPrintFields(false, fields);
        CliPrintRecords(false, sampleKeys, samples);
    }
}

int RunTest(CliArgs &args, CliContext &context)
{
    const QString word = args.Value(QStringLiteral("kind"));
    const std::optional<TestKind> kind = TestKinds::FromCliWord(word);
    if (!kind)
        return CliError(CliUsage, QStringLiteral("--kind takes astrand, ymca or manual"));
    int64_t id = 0;
    if (!args.IntValue(QStringLiteral("id"), id))
        return CliUsage;
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    const QString missing = QStringLiteral("no %1 test with ID %2").arg(word).arg(id);
    const std::optional<TestRef> ref = reg.FindTest(*kind, id);
    if (!ref)
        return CliError(CliFailure, missing);
    if (!reg.FindPerson(ref->PersonId))
        return CliError(CliFailure, QStringLiteral("%1 test %2 belongs to person %3, who is not in the register")
                                        .arg(word).arg(id).arg(ref->PersonId));
    const CQelBaseTest *test = reg.Manager().Resolve(*ref);
    if (!test)
        return CliError(CliFailure, missing);
    PrintTest(Fields(*kind, *test), *test, args.Json());
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(test, "test",
                   "test --kind astrand|ymca|manual --id ID\n"
                   "                            one test: every stored field and its samples in time order",
                   RunTest,
                   CliOption{"kind", "KIND", QT_TRANSLATE_NOOP("veltra-cli", "astrand, ymca or manual")},
                   CliOption{"id", "ID", QT_TRANSLATE_NOOP("veltra-cli", "the test's ID")});
