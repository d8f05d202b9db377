// veltra-cli groups, persons and tests: the register's records, one per line.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "register/cqelbdatamanager.h"

#include <QJsonObject>

namespace {

int RunGroups(CliArgs &args, CliContext &context)
{
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    QList<QJsonObject> records;
    for (const CQelGroup &g : reg.Manager().Groups()) {
        records << QJsonObject{
            {QStringLiteral("id"), qint64(g.ID)},
            {QStringLiteral("name"), g.Name},
            {QStringLiteral("contactLastName"), g.ContactLastName},
            {QStringLiteral("contactFirstName"), g.ContactFirstName},
            {QStringLiteral("contactPhone"), g.ContactPhone},
            {QStringLiteral("contactEmail"), g.ContactEmail},
            {QStringLiteral("created"), CliIsoDateTime(g.Created)},
            {QStringLiteral("createdDays"), g.Created},
            {QStringLiteral("persons"), int(g.PersonList.size())},
        };
    }
    CliPrintRecords(args.Json(),
                    {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("contactLastName"),
                     QStringLiteral("contactFirstName"), QStringLiteral("contactPhone"), QStringLiteral("contactEmail"),
                     QStringLiteral("created"), QStringLiteral("createdDays"), QStringLiteral("persons")},
                    records);
    return CliOk;
}

int RunPersons(CliArgs &args, CliContext &context)
{
    const bool oneGroup = args.Has(QStringLiteral("group"));
    int64_t groupId = 0;
    if (oneGroup && !args.IntValue(QStringLiteral("group"), groupId))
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
                {QStringLiteral("id"), qint64(p.ID)},
                {QStringLiteral("groupId"), qint64(g.ID)},
                {QStringLiteral("lastName"), p.LastName},
                {QStringLiteral("firstName"), p.FirstName},
                {QStringLiteral("sex"), p.Sex},
                {QStringLiteral("dateOfBirth"), CliIsoDate(p.DateOfBirth)},
                {QStringLiteral("dateOfBirthDays"), p.DateOfBirth},
                {QStringLiteral("heightCm"), p.Height},
                {QStringLiteral("weightGrams"), p.Weight},
                {QStringLiteral("country"), p.Country},
            };
        }
    }
    if (oneGroup && !groupFound)
        return CliError(CliFailure, QStringLiteral("no group with ID %1").arg(groupId));
    CliPrintRecords(args.Json(),
                    {QStringLiteral("id"), QStringLiteral("groupId"), QStringLiteral("lastName"),
                     QStringLiteral("firstName"), QStringLiteral("sex"), QStringLiteral("dateOfBirth"),
                     QStringLiteral("dateOfBirthDays"), QStringLiteral("heightCm"), QStringLiteral("weightGrams"),
                     QStringLiteral("country")},
                    records);
    return CliOk;
}

QJsonObject TestRecord(TestKind kind, const CQelBaseTest &t)
{
    return QJsonObject{
        {QStringLiteral("kind"), TestKinds::CliWord(kind)},
        {QStringLiteral("id"), qint64(t.ID)},
        {QStringLiteral("created"), CliIsoDateTime(t.Created)},
        {QStringLiteral("createdDays"), t.Created},
        {QStringLiteral("name"), t.Name},
        {QStringLiteral("supervisor"), t.Supervisor},
        {QStringLiteral("samples"), int(t.Data.size())},
        {QStringLiteral("workloadInfoCount"), int(t.WorkloadInfo.size())},
        {QStringLiteral("borgCount"), int(t.BorgScale.size())},
    };
}

int RunTests(CliArgs &args, CliContext &context)
{
    int64_t personId = 0;
    if (!args.IntValue(QStringLiteral("person"), personId))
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
                    {QStringLiteral("kind"), QStringLiteral("id"), QStringLiteral("created"),
                     QStringLiteral("createdDays"), QStringLiteral("name"), QStringLiteral("supervisor"),
                     QStringLiteral("samples"), QStringLiteral("workloadInfoCount"), QStringLiteral("borgCount")},
                    records);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(groups, "groups", "groups                    the groups", RunGroups);
VELTRA_CLI_COMMAND(persons, "persons", "persons [--group ID]      the persons, of one group or all", RunPersons,
                   CliOption{"group", "ID", QT_TRANSLATE_NOOP("veltra-cli", "only the group's persons")});
VELTRA_CLI_COMMAND(tests, "tests", "tests --person ID         the person's tests of every kind", RunTests,
                   CliOption{"person", "ID", QT_TRANSLATE_NOOP("veltra-cli", "the person")});
