#include "register/cqelhrfactordatactrl.h"

#include "base/userinterface.h"
#include "register/dbtransaction.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"
#include "register/tablecolumns.h"

#include <QCoreApplication>

#include <iterator>
#include <tuple>

namespace {

// Factors for MaxHR 141 to 221, one per bpm.
const double DefaultFactors[] = {
    0.58, 0.59, 0.59, 0.60, 0.60, 0.61, 0.61, 0.62, 0.62, 0.63, // 141-150
    0.63, 0.64, 0.64, 0.65, 0.65, 0.66, 0.66, 0.67, 0.67, 0.68, // 151-160
    0.68, 0.69, 0.69, 0.70, 0.71, 0.71, 0.72, 0.73, 0.74, 0.75, // 161-170
    0.76, 0.77, 0.78, 0.79, 0.79, 0.80, 0.81, 0.82, 0.83, 0.84, // 171-180
    0.85, 0.85, 0.86, 0.87, 0.88, 0.89, 0.90, 0.91, 0.92, 0.93, // 181-190
    0.94, 0.94, 0.95, 0.96, 1.00, 1.00, 1.01, 1.02, 1.02, 1.03, // 191-200
    1.03, 1.04, 1.04, 1.05, 1.05, 1.06, 1.06, 1.07, 1.07, 1.08, // 201-210
    1.08, 1.09, 1.09, 1.10, 1.10, 1.11, 1.11, 1.12, 1.12, 1.13, 1.13}; // 211-221

constexpr int FirstMaxHr = 141;
static_assert(std::size(DefaultFactors) == 81);

const TableColumns &HrFactorColumns()
{
    static const TableColumns columns(RegisterNames::HrFactorTable, {"MaxHR", "Age", "Factor"});
    return columns;
}

} // namespace

CQelHrFactorDataCtrl::CQelHrFactorDataCtrl(RegisterConnection *db) : m_db(db)
{
    static const QByteArray create = HrFactorColumns().Create("( MaxHR integer, Age integer, Factor double);");
    // The table and its rows are made together; a table left empty (by a
    // register cut off between the two) is filled at the next open.
    DBTransaction transaction(m_db);
    if (!CreateTableIfMissing(m_db, RegisterNames::HrFactorTable, create.constData()) && RowCount() != 0)
        return;
    for (int i = 0; i < int(std::size(DefaultFactors)); ++i) {
        const int maxHr = FirstMaxHr + i;
        Insert(maxHr, maxHr <= 205 ? 220 - maxHr : 1, DefaultFactors[i]);
    }
    transaction.Commit();
}

int CQelHrFactorDataCtrl::RowCount()
{
    static const QByteArray count = HrFactorColumns().Count();
    SqlStatement query(m_db, count);
    // -1 when unknown: a table that cannot be read is not refilled.
    if (!query.Prepared())
        return -1;
    if (query.StepRow())
        return query.ColumnInt(0);
    RowsComplete(query, m_db, RegisterNames::HrFactorTable);
    return -1;
}

bool CQelHrFactorDataCtrl::Insert(int maxHr, int age, double factor)
{
    static const QByteArray insert = HrFactorColumns().Insert();
    return ExecuteChange(m_db, insert.constData(),
                         [=](SqlStatement &s) {
                             return s.Bind(1, int32_t(maxHr)) && s.Bind(2, int32_t(age))
                                    && s.Bind(3, factor);
                         });
}

bool CQelHrFactorDataCtrl::Lookup(int &maxHr, int &age, double &factor)
{
    age = -1;
    factor = -1.0;
    static const QByteArray select = HrFactorColumns().Select("WHERE MaxHR = ?");
    SqlStatement query(m_db, select);
    if (!query.Prepared() || !query.Bind(1, int32_t(maxHr)))
        return false;
    while (query.StepRow()) {
        maxHr = query.ColumnInt(0);
        age = query.ColumnInt(1);
        factor = query.ColumnDouble(2);
    }
    if (!RowsComplete(query, m_db, RegisterNames::HrFactorTable))
        return false;
    // An empty table must not pass for a missing row (factor 1 unnoticed).
    if (age == -1 && RowCount() == 0) {
        ReportEmpty();
        return false;
    }
    return true;
}

void CQelHrFactorDataCtrl::ReportEmpty()
{
    if (!m_emptyReported)
        UI().ShowMessage(QCoreApplication::translate("CQelHrFactorDataCtrl",
                                                     "The HR factor table of the register '%1' is empty.")
                             .arg(m_db ? m_db->FileName() : QString()),
                         UserInterface::Icon::Error);
    m_emptyReported = true;
}

std::optional<HrFactorRows> CQelHrFactorDataCtrl::ReadAll()
{
    static const QByteArray select = HrFactorColumns().Select("");
    SqlStatement query(m_db, select);
    if (!query.Prepared())
        return std::nullopt;
    HrFactorRows rows;
    // Of rows sharing a MaxHR the last read counts, as in Lookup.
    while (query.StepRow())
        rows.m_rows[query.ColumnInt(0)] = {query.ColumnInt(1), query.ColumnDouble(2)};
    if (!RowsComplete(query, m_db, RegisterNames::HrFactorTable))
        return std::nullopt;
    if (rows.m_rows.empty())
        ReportEmpty();
    return rows;
}

bool HrFactorRows::Lookup(int &maxHr, int &age, double &factor) const
{
    age = -1;
    factor = -1.0;
    if (m_rows.empty())
        return false;
    const auto it = m_rows.find(maxHr);
    if (it != m_rows.end())
        std::tie(age, factor) = it->second;
    return true;
}
