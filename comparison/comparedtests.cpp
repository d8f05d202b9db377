#include "comparison/comparedtests.h"

#include "register/cqelastrand.h"
#include "register/cqelymca.h"
#include "register/sqlstatement.h"

#include <QByteArray>
#include <QString>

namespace {

// The IDs as one JSON array, so that a query names exactly them.
QString JsonArray(const std::vector<int64_t> &ids)
{
    QByteArray json = "[";
    for (const int64_t id : ids) {
        if (json.size() > 1)
            json += ',';
        json += QByteArray::number(qlonglong(id));
    }
    json += ']';
    return QString::fromLatin1(json);
}

QByteArray Table(TestKind kind)
{
    return QuoteIdentifier(QString::fromLatin1(TestKinds::TableName(kind)));
}

// The person's tests come sorted as CQelTestDataCtrl::LoadForPersons sorts
// them, so that the entries keep the order of the data manager's lists.
QByteArray ResultsQuery(TestKind kind)
{
    const QByteArray own = kind == TestKind::Astrand ? "Workload, AcceptedHr"
                                                     : "Passed3, Workload2, Workload3, Rate1, Rate2, Rate3";
    return "SELECT ID, PersonID, Created, PersonWeight, MaxHeartRate, " + own + " FROM " + Table(kind)
           + " WHERE PersonID IN (SELECT value FROM json_each(?)) ORDER BY PersonID, Name ASC";
}

} // namespace

ComparedTest ComparedTest::Of(TestKind kind, const CQelBaseTest &test)
{
    const TestRef ref = TestRef::Of(kind, test);
    ComparedTest values;
    values.Id = ref.TestId;
    values.PersonId = ref.PersonId;
    values.Created = test.Created;
    values.PersonWeight = test.PersonWeight;
    values.MaxHeartRate = test.MaxHeartRate;
    if (kind == TestKind::Astrand) {
        const auto &astrand = static_cast<const CQelAstrand &>(test);
        values.Workload = astrand.Workload;
        values.AcceptedHr = astrand.AcceptedHr;
    } else if (kind == TestKind::YMCA) {
        const auto &ymca = static_cast<const CQelYMCA &>(test);
        values.Passed3 = ymca.Passed3;
        values.Workload2 = ymca.Workload2;
        values.Workload3 = ymca.Workload3;
        values.Rate1 = ymca.Rate1;
        values.Rate2 = ymca.Rate2;
        values.Rate3 = ymca.Rate3;
    }
    return values;
}

namespace ComparedTests {

std::optional<std::vector<ComparedTest>> Read(RegisterConnection &db, TestKind kind,
                                              const std::vector<int64_t> &personIds)
{
    if (kind == TestKind::Manual)
        return std::nullopt;
    static const QByteArray astrand = ResultsQuery(TestKind::Astrand);
    static const QByteArray ymca = ResultsQuery(TestKind::YMCA);
    SqlStatement query(&db, kind == TestKind::Astrand ? astrand : ymca, SqlStatement::Reuse);
    if (!query.Prepared() || !query.Bind(1, JsonArray(personIds)))
        return std::nullopt;
    std::vector<ComparedTest> tests;
    while (query.StepRow()) {
        // Read as the test controllers read the same columns.
        ComparedTest &t = tests.emplace_back();
        t.Id = query.ColumnInt64(0);
        t.PersonId = query.ColumnInt64(1);
        t.Created = query.ColumnDouble(2);
        t.PersonWeight = query.ColumnDouble(3);
        t.MaxHeartRate = query.ColumnInt(4);
        if (kind == TestKind::Astrand) {
            t.Workload = query.ColumnInt(5);
            t.AcceptedHr = query.ColumnInt(6);
        } else {
            t.Passed3 = query.ColumnInt(5) != 0;
            t.Workload2 = float(query.ColumnInt(6));
            t.Workload3 = float(query.ColumnInt(7));
            t.Rate1 = query.ColumnInt(8);
            t.Rate2 = query.ColumnInt(9);
            t.Rate3 = query.ColumnInt(10);
        }
    }
    if (!query.Done())
        return std::nullopt;
    return tests;
}

std::optional<std::vector<StoredIdentity>> ReadIdentities(RegisterConnection &db, TestKind kind,
                                                          const std::vector<int64_t> &testIds)
{
    static const auto identities = [](TestKind k) {
        return "SELECT ID, PersonID, Created FROM " + Table(k) + " WHERE ID IN (SELECT value FROM json_each(?))";
    };
    static const QByteArray queries[] = {identities(TestKind::Astrand), identities(TestKind::YMCA),
                                         identities(TestKind::Manual)};
    SqlStatement query(&db, queries[int(kind)], SqlStatement::Reuse);
    if (!query.Prepared() || !query.Bind(1, JsonArray(testIds)))
        return std::nullopt;
    std::vector<StoredIdentity> rows;
    while (query.StepRow())
        rows.push_back({query.ColumnInt64(0), query.ColumnInt64(1), query.ColumnDouble(2)});
    if (!query.Done())
        return std::nullopt;
    return rows;
}

} // namespace ComparedTests
