#pragma once

#include "register/cqelastrand.h"
#include "register/cqelbasetest.h"
#include "register/cqelmanual.h"
#include "register/cqelymca.h"
#include "register/testref.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class CQelBDataManager;
class CQelPerson;

// The test a finished procedure made, for the session to store.
using TestRecord = std::variant<CQelAstrand, CQelYMCA, CQelManual>;

// Stores the record through the manager; the stored test, or nullopt when
// the register refused it.
std::optional<TestRef> StoreTestRecord(CQelBDataManager &manager, TestRecord &record);

// The step machinery shared by the test procedures. The session hands the
// newest (elapsed seconds, heart rate) to Step twice a second; a step
// records an entry, queues events, and handles them into a message for the
// supervisor and a request to add a row to the progression table.
class TestProcedure
{
public:
    virtual ~TestProcedure() = default;

    // Returns true when the test has finished. `sample` carries time and heart
    // rate (its other values are 0); the workload is in the procedure's unit.
    virtual bool Step(const TestParams::TestData &sample, QString &message, bool &addRow, int workload) = 0;
    // The test of the person as it is to be stored. The calories are kept by
    // the manual test only.
    virtual TestRecord Record(CQelPerson &person, int maxHr, float calories, const QString &additionalInfo,
                              const QString &supervisor) const = 0;

    // The stored test's creation time; the clock's now unless set.
    void SetCreated(double created) { m_created = created; }

    bool Failed() const { return m_failed; }
    int EntryCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<TestParams::TestData> &Entries() const { return m_entries; }

    // Mean heart rate of the last 15 entries; 0 below 15 s or with fewer entries.
    int AverageHr(int time) const;

protected:
    struct Event
    {
        uint8_t code;
        int value;
    };
    enum EventCode : uint8_t {
        SelectionOver = 1,
        WorkloadChanged = 2,
        TableRow = 4,
        Passed = 5,
        TooHigh = 6,
        TooLow = 7,
        NoLimits = 8,
        Over110 = 10,
        NotSteady = 11,
    };

    explicit TestProcedure(bool female) : m_female(female) {}

    void AddEntry(const TestParams::TestData &sample);
    void Queue(uint8_t code, int value) { m_events.push_back({code, value}); }
    // Handles the queue newest first. A handled message replaces the one
    // before, so the message of the earliest event remains.
    void HandleEvents(QString &message, bool &addRow);
    // Returns the event's message (empty for none); may set addRow.
    virtual QString HandleEvent(const Event &event, bool &addRow) = 0;
    // A decision due at second `due` is taken at the first step at or after
    // it, so that a lost packet cannot skip it. True once per due time; `due`
    // then moves to the next multiple of `period` after `time` (0: never again).
    static bool Due(int &due, int time, int period);
    // Heart rates of the entries [end - count - skip, end - skip), summed.
    unsigned SumHr(int count, int skip) const;
    // The fields every recorded test shares: created now, supervisor, notes,
    // maximum heart rate, body weight in whole kilograms, no Borg ratings,
    // Misc 1 and the recorded entries.
    void FillRecordedTest(CQelBaseTest &test, const CQelPerson &person, int maxHr,
                          const QString &additionalInfo, const QString &supervisor) const;
    // The workloads stored with a recorded test, one per second of test time
    // (element t is second t), from the workload given with each entry.
    std::vector<int32_t> RecordedWorkloadInfo(const std::vector<int> &workloads) const;

    const bool m_female;
    bool m_failed = false;
    std::vector<TestParams::TestData> m_entries;

private:
    std::vector<Event> m_events;
    std::optional<double> m_created;
};
