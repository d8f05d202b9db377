#include "browser/personsummaries.h"

#include "register/registernames.h"
#include "register/sqlstatement.h"

#include <algorithm>

void CPersonSummaries::Load(RegisterConnection *db, int groupId)
{
    m_summaries.clear();
    if (!db)
        return;
    for (const TestKind kind : TestKinds::All) {
        const QByteArray sql = QByteArray("SELECT t.PersonID, COUNT(*), MAX(t.Created) FROM \"")
                               + TestKinds::TableName(kind) + "\" t JOIN \"" + RegisterNames::PersonTable
                               + "\" p ON p.ID = t.PersonID WHERE p.GroupID = ? GROUP BY t.PersonID";
        SqlStatement statement(db, sql.constData());
        if (!statement.Prepared() || !statement.Bind(1, int32_t(groupId)))
            continue;
        while (statement.StepRow()) {
            Summary &summary = m_summaries[statement.ColumnInt(0)];
            summary.Tests.Of(kind) = statement.ColumnInt(1);
            summary.LastTest = std::max(summary.LastTest, statement.ColumnDouble(2));
        }
    }
}

CPersonSummaries::Summary CPersonSummaries::Of(int personId) const
{
    const auto found = m_summaries.find(personId);
    return found == m_summaries.end() ? Summary() : found->second;
}
