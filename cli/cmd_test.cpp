// veltra-cli test: every stored field of one test and its samples in time order.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "base/qeldate.h"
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
        {QStringLiteral("Kind"), kind},
        {QStringLiteral("ID"), qint64(t.ID)},
        {QStringLiteral("PersonID"), qint64(t.Person ? t.Person->ID : 0)},
        {QStringLiteral("Created"), QelDate::Format(QStringLiteral("dd.mm.yyyy  hh:nn:ss"), t.Created)},
        {QStringLiteral("CreatedValue"), t.Created},
        {QStringLiteral("Name"), t.Name},
        {QStringLiteral("Supervisor"), t.Supervisor},
        {QStringLiteral("AdditionalInfo"), t.AdditionalInfo},
        {QStringLiteral("PersonWeight"), t.PersonWeight},
        {QStringLiteral("MaxHeartRate"), t.MaxHeartRate},
        {QStringLiteral("BorgOn"), t.BorgOn},
        {QStringLiteral("BorgScale"), Numbers(t.BorgScale)},
    };
}

CliFields Fields(const CQelAstrand &t)
{
    auto f = BaseFields(TestKinds::CliWord(TestKind::Astrand), t);
    f << qMakePair(QStringLiteral("Workload"), QJsonValue(t.Workload))
      << qMakePair(QStringLiteral("AcceptedHr"), QJsonValue(t.AcceptedHr))
      << qMakePair(QStringLiteral("Misc"), QJsonValue(t.Misc))
      << qMakePair(QStringLiteral("WorkloadInfo"), QJsonValue(Numbers(t.WorkloadInfo)));
    return f;
}

CliFields Fields(const CQelYMCA &t)
{
    auto f = BaseFields(TestKinds::CliWord(TestKind::YMCA), t);
    f << qMakePair(QStringLiteral("Passed3"), QJsonValue(t.Passed3))
      << qMakePair(QStringLiteral("Workload2"), QJsonValue(double(t.Workload2)))
      << qMakePair(QStringLiteral("Workload3"), QJsonValue(double(t.Workload3)))
      << qMakePair(QStringLiteral("Rate1"), QJsonValue(t.Rate1))
      << qMakePair(QStringLiteral("Rate2"), QJsonValue(t.Rate2))
      << qMakePair(QStringLiteral("Rate3"), QJsonValue(t.Rate3))
      << qMakePair(QStringLiteral("Misc"), QJsonValue(t.Misc));
    return f;
}

CliFields Fields(const CQelManual &t)
{
    auto f = BaseFields(TestKinds::CliWord(TestKind::Manual), t);
    f << qMakePair(QStringLiteral("Distance"), QJsonValue(t.Distance))
      << qMakePair(QStringLiteral("KCal"), QJsonValue(t.KCal))
      << qMakePair(QStringLiteral("Mode"), QJsonValue(int(t.Mode)))
      << qMakePair(QStringLiteral("Misc"), QJsonValue(t.Misc2))
      << qMakePair(QStringLiteral("WorkloadInfo"), QJsonValue(Numbers(t.WorkloadInfo)));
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
    const QStringList sampleKeys = {QStringLiteral("Time"), QStringLiteral("HeartRate"), QStringLiteral("Power"),
                                    QStringLiteral("Aux"), QStringLiteral("Rpm")};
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
        doc.insert(QStringLiteral("Samples"), array);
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
    if (!args.IntValue(QStringLiteral("id"), id) || !args.Finish())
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
                   RunTest);
