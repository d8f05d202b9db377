#pragma once

#include "register/testref.h"

#include <cstdint>
#include <optional>
#include <vector>

class CQelBaseTest;
class RegisterConnection;

// The stored values a comparison estimates one test from: a few columns of
// its row, without its texts and series.
struct ComparedTest
{
    int64_t Id = -1;
    int64_t PersonId = -1;
    double Created = 0;
    double PersonWeight = 0;
    int32_t MaxHeartRate = 0;
    // Astrand
    int32_t Workload = 0;
    int32_t AcceptedHr = 0;
    // YMCA
    bool Passed3 = false;
    float Workload2 = 0;
    float Workload3 = 0;
    int32_t Rate1 = 0;
    int32_t Rate2 = 0;
    int32_t Rate3 = 0;

    // The values of a record of the kind; the record must have its person.
    static ComparedTest Of(TestKind kind, const CQelBaseTest &test);
};

namespace ComparedTests {

// The compared values of the persons' Astrand or YMCA tests in one query,
// ordered by person ID and, within a person, as the data manager lists the
// person's tests. None when the query cannot run or its rows cannot all be
// read: the caller then reads the tests through the data manager, which
// reports the fault.
std::optional<std::vector<ComparedTest>> Read(RegisterConnection &db, TestKind kind,
                                              const std::vector<int64_t> &personIds);

// Of the given test IDs, each stored test's person and created time; none
// when the query cannot run or its rows cannot all be read.
struct StoredIdentity
{
    int64_t Id;
    int64_t PersonId;
    double Created;
};
std::optional<std::vector<StoredIdentity>> ReadIdentities(RegisterConnection &db, TestKind kind,
                                                          const std::vector<int64_t> &testIds);

} // namespace ComparedTests
