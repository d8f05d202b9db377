#include "comparison/comparedtests.h"

#include "register/cqelastrand.h"
#include "register/cqelymca.h"
#include "register/sqlstatement.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <numeric>
#include <string>

namespace {

// The IDs as one JSON array, so that a query names exactly them.
QString JsonArray(const std::vector<int64_t> &ids)
{
    // Written into one buffer: a group of thousands of persons
    // would otherwise make a string for each ID.
    std::string json(1, '[');
    json.reserve(ids.size() * 8 + 2);
    char digits[24];
    for (const int64_t id : ids) {
        if (json.size() > 1)
            json += ',';
        char *end = std::to_chars(std::begin(digits), std::end(digits), id).ptr;
        json.append(digits, std::size_t(end - digits));
    }
    json += ']';
    return QString::fromLatin1(json.data(), qsizetype(json.size()));
}

QByteArray Table(TestKind kind)
{
    return QuoteIdentifier(QString::fromLatin1(TestKinds::TableName(kind)));
}

// The entries keep the order of the data manager's lists, which
// CQelTestDataCtrl reads "ORDER BY PersonID, Name": SQLite's sort keeps rows
// of equal keys in the order it reads them, a person's by ID from the
// person index. Sorting the rows in SQL would cost more than reading them,
// so they come by person and ID, the order that index gives without a sort,
// and each person's are then put in name order here (see SortByName). The
// two columns before the last give the name's place under SQLite's BINARY
// collation: a Name column holds only NULL, text or blob, sorted in that
// order, each kind by its bytes; Name < X'' is true for any text and false
// for any blob.
QByteArray ResultsQuery(TestKind kind)
{
    const QByteArray own = kind == TestKind::Astrand ? "Workload, AcceptedHr"
                                                     : "Passed3, Workload2, Workload3, Rate1, Rate2, Rate3";
    return "SELECT ID, PersonID, Created, PersonWeight, MaxHeartRate, " + own
           + ", coalesce(2 - (Name < X''), 0), Name FROM " + Table(kind)
           + " WHERE PersonID IN (SELECT value FROM json_each(?)) ORDER BY PersonID, ID";
}

// A test's name as SQLite orders names: by kind (none, text, blob), then by
// bytes, a shorter name before a longer one it begins.
struct SortName
{
    int Kind = 0;
    std::string Bytes;
    bool operator<(const SortName &other) const
    {
        return Kind != other.Kind ? Kind < other.Kind : Bytes < other.Bytes;
    }
};

// Orders the tests from first on (one person's, read by ID) by name,
// keeping tests of equal names in the order read.
void SortByName(std::vector<ComparedTest> &tests, std::size_t first, const std::vector<SortName> &names)
{
    if (std::is_sorted(names.begin(), names.end()))
        return;
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&names](std::size_t a, std::size_t b) { return names[a] < names[b]; });
    std::vector<ComparedTest> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order)
        sorted.push_back(tests[first + i]);
    std::copy(sorted.begin(), sorted.end(), tests.begin() + std::ptrdiff_t(first));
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
    const int nameKindColumn = kind == TestKind::Astrand ? 7 : 11;
    std::vector<ComparedTest> tests;
    // The names of the person whose tests are being read, from personStart on.
    std::vector<SortName> names;
    std::size_t personStart = 0;
    while (query.StepRow()) {
        const int64_t personId = query.ColumnInt64(1);
        if (!tests.empty() && tests.back().PersonId != personId) {
            SortByName(tests, personStart, names);
            personStart = tests.size();
            names.clear();
        }
        const QByteArrayView name = query.ColumnBlob(nameKindColumn + 1);
        names.push_back({query.ColumnInt(nameKindColumn),
                         name.isEmpty() ? std::string() : std::string(name.data(), std::size_t(name.size()))});
        // Read as the test controllers read the same columns.
        ComparedTest &t = tests.emplace_back();
        t.Id = query.ColumnInt64(0);
        t.PersonId = personId;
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
    SortByName(tests, personStart, names);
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
