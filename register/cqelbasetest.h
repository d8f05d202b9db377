#pragma once

#include "register/storedtexts.h"
#include "register/testseries.h"

#include <QString>

#include <cstdint>
#include <vector>

class CQelPerson;

namespace TestParams {

// One recorded sample. Stored as five little-endian int32 values, 20 bytes.
struct TestData
{
    int32_t Time = 0;      // seconds since the start of the test
    int32_t HeartRate = 0; // bpm
    int32_t Power = 0;     // watts
    int32_t Aux = 0;       // carried unchanged
    int32_t Rpm = 0;       // pedal speed

    bool operator==(const TestData &) const = default;
};

} // namespace TestParams

// A marker on a stored test at a given second. It refers to its test by the
// test's creation time, never by the test's ID.
struct TestTag
{
    int64_t ID = 0;
    double TestCreated = 0;
    QString TableName;
    int32_t Seconds = 0;
    QString Info;
    // The texts' bytes as read, where they are not UTF-8; "= {}" lets an
    // initializer list leave it out.
    StoredTexts Stored = {};

    bool operator==(const TestTag &) const = default;
};

// The part common to the three test kinds. Never used alone.
class CQelBaseTest
{
public:
    CQelBaseTest() = default;
    explicit CQelBaseTest(CQelPerson *person) : Person(person) {}

    int64_t ID = -1;
    QString OldId = QStringLiteral("0"); // key in the old register during import; never stored
    double Created = 0;                  // the test's identity for tags and references
    CQelPerson *Person = nullptr;        // not owned
    QString Name;
    QString Supervisor;
    QString AdditionalInfo;
    StoredTexts Stored; // the texts' bytes as read, where they are not UTF-8
    double PersonWeight = 0; // kg
    int32_t MaxHeartRate = 0;
    int32_t Misc2 = 0; // stored as Misc of manual tests
    double Reserved1 = 0;
    double Reserved2 = 0;
    QString ReservedText = QStringLiteral("0");
    int32_t ReservedInt = 0;
    // A test listed from the register reads these from its row when they are
    // first used; their sizes are known before.
    TestSeries<TestParams::TestData> Data; // newest first
    TestSeries<int32_t> WorkloadInfo;      // workload per second of test time
    TestSeries<int32_t> BorgScale;         // rating per minute
    std::vector<TestTag> Tags;              // never filled by the data layer
    bool BorgOn = false;
    int32_t Misc = 0; // stored as Misc of Astrand and YMCA tests
};
