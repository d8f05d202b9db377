// veltra-cli info: what the register holds.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "register/cqelbdatamanager.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"

#include <QJsonObject>

namespace {

int CountRows(RegisterConnection *db, const char *table)
{
    SqlStatement count(db, QByteArray("SELECT COUNT(*) FROM ") + QuoteIdentifier(QString::fromLatin1(table)));
    if (!PreparedOrReport(count))
        return 0;
    int rows = 0;
    while (count.StepRow())
        rows = count.ColumnInt(0);
    RowsComplete(count, db, table); // a failed count fails the command
    return rows;
}

int RunInfo(CliArgs &args, CliContext &context)
{
    CliRegister reg(context);
    if (!reg.Open())
        return CliFailure;
    CQelBDataManager &m = reg.Manager();
    std::vector<TestTag> tags;
    m.LoadAllTags(tags);

    // In the order they are printed.
    CliFields fields = {
        {QStringLiteral("path"), reg.Path()},
        {QStringLiteral("groups"), int(m.Groups().size())},
        {QStringLiteral("persons"), m.CountPersons()},
    };
    const TestCounts tests = m.CountByKind();
    for (TestKind kind : TestKinds::All)
        fields << qMakePair(TestKinds::CliWord(kind), QJsonValue(tests.Of(kind)));
    fields << qMakePair(QStringLiteral("tags"), QJsonValue(int(tags.size())))
           << qMakePair(QStringLiteral("hrFactorRows"), QJsonValue(CountRows(m.Database(), RegisterNames::HrFactorTable)))
           << qMakePair(QStringLiteral("version"), QJsonValue(reg.StoredVersion()));
    CliPrintFields(args.Json(), fields);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(info, "info", "info                      counts of what the register holds", RunInfo);
