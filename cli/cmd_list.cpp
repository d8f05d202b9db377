// veltra-cli groups, persons and tests: the register's records, one per line.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "base/qeldate.h"
#include "register/cqelbdatamanager.h"

#include <QJsonObject>

namespace {

const QString DateTimeFormat = QStringLiteral("dd.mm.yyyy  hh:nn:ss");

int RunGroups(CliArgs &args, CliContext &context)
{
    if (!args.Finish())
        return CliUsage;
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    QList<QJsonObject> records;
    for (const CQelGroup &g : reg.Manager().Groups()) {
        records << QJsonObject{
            {QStringLiteral("ID"), qint64(g.ID)},
            {QStringLiteral("Name"), g.Name},
            {QStringLiteral("ContactLastName"), g.ContactLastName},
            {QStringLiteral("ContactFirstName"), g.ContactFirstName},
            {QStringLiteral("ContactPhone"), g.ContactPhone},
            {QStringLiteral("ContactEmail"), g.ContactEmail},
            {QStringLiteral("Created"), QelDate::Format(DateTimeFormat, g.Created)},
            {QStringLiteral("Persons"), int(g.PersonList.size())},
        };
    }
    CliPrintRecords(args.Json(),
                    {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("ContactLastName"),
                     QStringLiteral("ContactFirstName"), QStringLiteral("ContactPhone"),
                     QStringLiteral("ContactEmail"), QStringLiteral("Created"), QStringLiteral("Persons")},
                    records);
    return CliOk;
}

int RunPersons(CliArgs &args, CliContext &context)
{
    const bool oneGroup = args.Has(QStringLiteral("group"));
    int64_t groupId = 0;
    if ((oneGroup && !args.IntValue(QStringLiteral("group"), groupId)) || !args.Finish())
        return CliUsage;
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    bool groupFound = false;
    QList<QJsonObject> records;
    for (const CQelGroup &g : reg.Manager().Groups()) {
        if (oneGroup && g.ID != groupId)
            continue;
        groupFound = true;
        for (const CQelPerson &p : g.PersonList) {
            records << QJsonObject{
                {QStringLiteral("ID"), qint64(p.ID)},
                {QStringLiteral("GroupID"), qint64(g.ID)},
                {QStringLiteral("LastName"), p.LastName},
                {QStringLiteral("FirstName"), p.FirstName},
                {QStringLiteral("Sex"), p.Sex},
                {QStringLiteral("DateOfBirth"), QelDate::Format(QStringLiteral("dd.mm.yyyy"), p.DateOfBirth)},
                {QStringLiteral("Height"), p.Height},
                {QStringLiteral("Weight"), p.Weight},
                {QStringLiteral("Country"), p.Country},
            };
        }
    }
    if (oneGroup && !groupFound)
        return CliError(CliFailure, QStringLiteral("no group with ID %1").arg(groupId));
    CliPrintRecords(args.Json(),
                    {QStringLiteral("ID"), QStringLiteral("GroupID"), QStringLiteral("LastName"),
                     QStringLiteral("FirstName"), QStringLiteral("Sex"), QStringLiteral("DateOfBirth"),
                     QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("Country")},
                    records);
    return CliOk;
}

QJsonObject TestRecord(TestKind kind, const CQelBaseTest &t)
{
    return QJsonObject{
        {QStringLiteral("Kind"), TestKinds::CliWord(kind)},
        {QStringLiteral("ID"), qint64(t.ID)},
        {QStringLiteral("Created"), QelDate::Format(DateTimeFormat, t.Created)},
        {QStringLiteral("CreatedValue"), t.Created},
        {QStringLiteral("Name"), t.Name},
        {QStringLiteral("Supervisor"), t.Supervisor},
        {QStringLiteral("Samples"), int(t.Data.size())},
        {QStringLiteral("WorkloadInfo"), int(t.WorkloadInfo.size())},
        {QStringLiteral("Borg"), int(t.BorgScale.size())},
    };
}

int RunTests(CliArgs &args, CliContext &context)
{
    int64_t personId = 0;
    if (!args.IntValue(QStringLiteral("person"), personId) || !args.Finish())
        return CliUsage;
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    CQelPerson *person = reg.FindPerson(personId);
    if (!person)
        return CliError(CliFailure, QStringLiteral("no person with ID %1").arg(personId));
    CQelBDataManager &m = reg.Manager();
    QList<QJsonObject> records;
    for (TestKind kind : TestKinds::All)
        for (const CQelBaseTest *t : m.TestsOf(kind, person))
            records << TestRecord(kind, *t);
    CliPrintRecords(args.Json(),
                    {QStringLiteral("Kind"), QStringLiteral("ID"), QStringLiteral("Created"),
                     QStringLiteral("CreatedValue"), QStringLiteral("Name"), QStringLiteral("Supervisor"),
                     QStringLiteral("Samples"), QStringLiteral("WorkloadInfo"), QStringLiteral("Borg")},
                    records);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(groups, "groups", "groups                    the groups", RunGroups);
VELTRA_CLI_COMMAND(persons, "persons", "persons [--group ID]      the persons, of one group or all", RunPersons);
VELTRA_CLI_COMMAND(tests, "tests", "tests --person ID         the person's tests of every kind", RunTests);
