#pragma once

#include "register/testcounts.h"

#include <unordered_map>

class RegisterConnection;

// What the group level shows of each person's tests: the number of each kind
// and when the newest was made. Read with one grouped query per test table,
// so that a group of many persons is listed without loading a single
// recording.
class CPersonSummaries
{
public:
    struct Summary
    {
        TestCounts Tests;
        double LastTest = 0; // Created of the newest test; 0 without tests
    };

    // Forgets what was read and reads the persons of the group.
    void Load(RegisterConnection *db, int groupId);
    // A person the register holds no test of has an empty summary.
    Summary Of(int personId) const;
    void Clear() { m_summaries.clear(); }

private:
    std::unordered_map<int, Summary> m_summaries;
};
