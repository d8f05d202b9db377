// veltra-cli info: what the register holds.
#include "cli/clicommand.h"
#include "cli/cliregister.h"

#include "register/cqelbdatamanager.h"
#include "register/sqlstatement.h"

#include <QJsonObject>

namespace {

int CountRows(CaQelDatabase *db, const char *sql)
{
    SqlStatement count(db, sql);
    return count.Prepared() && count.StepRow() ? count.ColumnInt(0) : 0;
}

int RunInfo(CliArgs &args)
{
    if (!args.Finish())
        return CliUsage;
    CliRegister reg;
    if (!reg.Open())
        return CliFailure;
    CQelBDataManager &m = reg.Manager();
    std::vector<TestTag> tags;
    m.LoadAllTags(tags);

    // In the order they are printed.
    const CliFields fields = {
        {QStringLiteral("path"), reg.Path()},
        {QStringLiteral("groups"), int(m.Groups().size())},
        {QStringLiteral("persons"), m.CountPersons()},
        {QStringLiteral("astrand"), m.CountAstrand()},
        {QStringLiteral("ymca"), m.CountYMCA()},
        {QStringLiteral("manual"), m.CountManual()},
        {QStringLiteral("tags"), int(tags.size())},
        {QStringLiteral("hrFactorRows"), CountRows(m.Database(), "SELECT COUNT(*) FROM Veltra653HrFactor")},
        {QStringLiteral("version"), reg.StoredVersion()},
    };
    CliPrintFields(args.Json(), fields);
    return CliOk;
}

} // namespace

VELTRA_CLI_COMMAND(info, "info", "info                      counts of what the register holds", RunInfo);
