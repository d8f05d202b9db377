#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class CQelBaseTest;

// The three kinds of stored test.
enum class TestKind { Astrand, YMCA, Manual };

namespace TestKinds {

inline constexpr std::array<TestKind, 3> All{TestKind::Astrand, TestKind::YMCA, TestKind::Manual};

// "astrand", "ymca", "manual": the word the command-line tool reads and prints.
QString CliWord(TestKind kind);
std::optional<TestKind> FromCliWord(QStringView word);
// The register table that stores tests of the kind.
const char *TableName(TestKind kind);
// The kind's name as the browser and the reports show it ("Astrand", "YMCA", "Manual").
QString DisplayName(TestKind kind);

} // namespace TestKinds

// Which test: held by windows, the test container and the command-line tool
// instead of a record pointer, and turned into the record by
// CQelBDataManager::Resolve when it is needed. A reload frees every record;
// a TestRef stays valid and resolves to nothing once its test is gone.
struct TestRef
{
    TestKind Kind = TestKind::Astrand;
    int64_t PersonId = -1;
    int64_t TestId = -1;

    // The test must have its person.
    static TestRef Of(TestKind kind, const CQelBaseTest &test);
    bool operator==(const TestRef &) const = default;
};
