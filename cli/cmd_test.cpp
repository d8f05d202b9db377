// veltra-cli test: every stored field of one test and its samples in time order.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "base/qeldate.h"
#include "register/cqelbdatamanager.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"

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
        {QStringLiteral("ID"), t.ID},
        {QStringLiteral("PersonID"), t.Person ? t.Person->ID : 0},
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
    auto f = BaseFields(QStringLiteral("astrand"), t);
    f << qMakePair(QStringLiteral("Workload"), QJsonValue(t.Workload))
      << qMakePair(QStringLiteral("AcceptedHr"), QJsonValue(t.AcceptedHr))
      << qMakePair(QStringLiteral("Misc"), QJsonValue(t.Misc))
      << qMakePair(QStringLiteral("WorkloadInfo"), QJsonValue(Numbers(t.WorkloadInfo)));
    return f;
}

CliFields Fields(const CQelYMCA &t)
{
    auto f = BaseFields(QStringLiteral("ymca"), t);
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
    auto f = BaseFields(QStringLiteral("manual"), t);
    f << qMakePair(QStringLiteral("Distance"), QJsonValue(t.Distance))
      << qMakePair(QStringLiteral("KCal"), QJsonValue(t.KCal))
      << qMakePair(QStringLiteral("Mode"), QJsonValue(int(t.Mode)))
      << qMakePair(QStringLiteral("Misc"), QJsonValue(t.Misc2))
      << qMakePair(QStringLiteral("WorkloadInfo"), QJsonValue(Numbers(t.WorkloadInfo)));
    return f;
}

template <class T>
int PrintTest(const QString &kind, std::vector<T> &tests, int id, bool json)
{
    for (const T &t : tests) {
        if (t.ID != id)
            continue;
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
        const auto fields = Fields(t);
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
        return CliOk;
    }
    return CliError(CliFailure, QStringLiteral("no %1 test with ID %2").arg(kind).arg(id));
}

// The person a test belongs to, from its row; nullopt when there is no such row.
std::optional<int> PersonOfTest(CaQelDatabase *db, const char *table, int id)
{
    SqlStatement select(db, QByteArray("SELECT PersonID FROM ") + QuoteIdentifier(QString::fromLatin1(table)) +
                                " WHERE ID=?");
    if (!select.Prepared() || !select.Bind(1, int32_t(id)) || !select.StepRow())
        return std::nullopt;
    return select.ColumnInt(0);
}

int RunTest(CliArgs &args)
{
    const QString kind = args.Value(QStringLiteral("kind"));
    const char *table = kind == QLatin1String("astrand") ? RegisterNames::AstrandTable
                        : kind == QLatin1String("ymca")  ? RegisterNames::YMCATable
                        : kind == QLatin1String("manual") ? RegisterNames::ManualTable
                                                          : nullptr;
    if (!table)
        return CliError(CliUsage, QStringLiteral("--kind takes astrand, ymca or manual"));
    int id = 0;
    if (!args.IntValue(QStringLiteral("id"), id) || !args.Finish())
        return CliUsage;
    CliRegister reg;
    if (!reg.Open())
        return CliFailure;
    CQelBDataManager &m = reg.Manager();
    const std::optional<int> personId = PersonOfTest(m.Database(), table, id);
    if (!personId)
        return CliError(CliFailure, QStringLiteral("no %1 test with ID %2").arg(kind).arg(id));
    CQelPerson *person = reg.FindPerson(*personId);
    if (!person)
        return CliError(CliFailure, QStringLiteral("%1 test %2 belongs to person %3, who is not in the register")
                                        .arg(kind).arg(id).arg(*personId));
    if (table == RegisterNames::AstrandTable)
        return PrintTest(kind, m.AstrandTests(person), id, args.Json());
    if (table == RegisterNames::YMCATable)
        return PrintTest(kind, m.YMCATests(person), id, args.Json());
    return PrintTest(kind, m.ManualTests(person), id, args.Json());
}

} // namespace

VELTRA_CLI_COMMAND(test, "test",
                   "test --kind astrand|ymca|manual --id ID\n"
                   "                            one test: every stored field and its samples in time order",
                   RunTest);
