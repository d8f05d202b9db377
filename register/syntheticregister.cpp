#include "register/syntheticregister.h"

#include "base/qeldate.h"
#include "register/cqelbdatamanager.h"
#include "register/dbtransaction.h"
#include "register/testblobs.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

const std::array<const char *, 20> MaleNames = {
    "Matti", "Juha", "Mikko", "Jari", "Timo", "Antti", "Pekka", "Markus", "Lars", "Erik",
    "Johan", "Thomas", "Michael", "David", "James", "Peter", "Daniel", "Anders", "Oskar", "Paul"};
const std::array<const char *, 20> FemaleNames = {
    "Anna", "Maria", "Liisa", "Sanna", "Kaisa", "Emma", "Laura", "Sofia", "Elina", "Hanna",
    "Ingrid", "Karin", "Sarah", "Julia", "Eva", "Helena", "Ida", "Linda", "Nora", "Tiina"};
const std::array<const char *, 24> LastNames = {
    "Virtanen", "Korhonen", "Nieminen", "Makinen", "Hamalainen", "Laine", "Heikkinen", "Koskinen",
    "Jarvinen", "Lehtonen", "Andersson", "Johansson", "Karlsson", "Nilsson", "Eriksson", "Larsson",
    "Smith", "Brown", "Wilson", "Taylor", "Schmidt", "Weber", "Fischer", "O'Neill"};
const std::array<const char *, 8> GroupKinds = {
    "Running Club", "Fire Brigade", "Office", "School", "Cycling Team", "Rowing Club",
    "Health Centre", "Ski Team"};
const std::array<const char *, 6> Towns = {"Helsinki", "Turku", "Tampere", "Oulu", "Stockholm",
                                           "Espoo"};
const std::array<const char *, 4> Supervisors = {"J. Laine", "M. Koski", "A. Berg", "S. Holm"};

// Integers from the generator's raw output, so a seed gives the same
// register whatever the standard library's distributions do.
class Dice
{
public:
    explicit Dice(uint32_t seed) : m_engine(seed) {}
    int Between(int low, int high) { return low + int(m_engine() % uint32_t(high - low + 1)); }
    template <class List>
    const char *Pick(const List &list) { return list[m_engine() % list.size()]; }

private:
    std::mt19937 m_engine;
};

// A recording that rises from rest toward a steady state for each stage;
// workloads (per sample) in the unit of the kind.
struct Recording
{
    std::vector<TestParams::TestData> samples;
    std::vector<int32_t> workloads;
};

Recording Record(Dice &dice, int samples, const std::vector<int> &stageLoads, int stageSeconds,
                 int restHr, int hrPerLoad)
{
    Recording r;
    const int firstTime = dice.Between(1, 3);
    double hr = restHr;
    for (int i = 0; i < samples; ++i) {
        const size_t stage = std::min(size_t(i / std::max(stageSeconds, 1)), stageLoads.size() - 1);
        const int load = stageLoads[stage];
        const double target = restHr + double(load) / hrPerLoad;
        hr += (target - hr) / 30.0;
        TestParams::TestData sample;
        sample.Time = firstTime + i;
        sample.HeartRate = std::clamp(int(hr) + dice.Between(-2, 2), 40, 220);
        r.samples.push_back(sample);
        r.workloads.push_back(load);
    }
    return r;
}

void FillBase(CQelBaseTest &test, const CQelPerson &person, Dice &dice, double created,
              const Recording &r)
{
    test.Created = created;
    test.Supervisor = QString::fromLatin1(dice.Pick(Supervisors));
    test.PersonWeight = person.Weight / 1000;
    const int age = QelDate::ToDate(created).year() - QelDate::ToDate(person.DateOfBirth).year();
    test.MaxHeartRate = 220 - age;
    test.Misc = 1;
    test.Data = r.samples;
    test.WorkloadInfo =
        TestBlobs::RecordedWorkloadInfo(r.samples.empty() ? 0 : r.samples.front().Time, r.workloads);
}

bool AddTest(CQelBDataManager &manager, CQelPerson &person, Dice &dice, int kind, int index,
             int samples, double created)
{
    const int restHr = dice.Between(55, 85);
    switch (kind) {
    case 0: {
        CQelAstrand test(&person);
        const int kpm = 150 * dice.Between(3, 6);
        const Recording r = Record(dice, samples, {kpm}, samples, restHr, 8);
        FillBase(test, person, dice, created, r);
        test.Name = QStringLiteral("Astrand %1").arg(index + 1);
        test.Workload = kpm;
        test.AcceptedHr = r.samples.empty() ? 0 : r.samples.back().HeartRate;
        return manager.StoreTest(test, SampleOrder::Recorded);
    }
    case 1: {
        CQelYMCA test(&person);
        const int first = 150;
        const int second = first + 150 * dice.Between(1, 3);
        const int third = second + 150;
        const Recording r = Record(dice, samples, {first, second, third}, 180, restHr, 7);
        FillBase(test, person, dice, created, r);
        test.WorkloadInfo.clear(); // the YMCA table keeps none
        test.Name = QStringLiteral("YMCA %1").arg(index + 1);
        auto rateAt = [&r](size_t i) { return i < r.samples.size() ? r.samples[i].HeartRate : 0; };
        test.Rate1 = rateAt(179);
        test.Rate2 = rateAt(359);
        test.Rate3 = rateAt(539);
        test.Passed3 = test.Rate3 != 0;
        test.Workload2 = float(second);
        test.Workload3 = float(third);
        return manager.StoreTest(test, SampleOrder::Recorded);
    }
    default: {
        CQelManual test(&person);
        std::vector<int> steps;
        for (int w = 50; w <= 250; w += 25 * dice.Between(1, 2))
            steps.push_back(w);
        const Recording r = Record(dice, samples, steps, 120, restHr, 1);
        FillBase(test, person, dice, created, r);
        test.Name = QStringLiteral("Manual %1").arg(index + 1);
        test.KCal = samples / 6;
        test.Distance = samples * 7;
        test.Mode = uint8_t(dice.Between(0, 2));
        return manager.StoreTest(test, SampleOrder::Recorded);
    }
    }
}

} // namespace

bool GenerateRegister(CQelBDataManager &manager, int groups, int personsPerGroup,
                      int testsPerPerson, int samplesPerTest, uint32_t seed)
{
    RegisterConnection *db = manager.Database();
    if (!db)
        return false;
    Dice dice(seed);
    const double firstDay = QelDate::Encode(2018, 1, 1);
    bool ok = true;
    {
        DBTransaction transaction(db);
        ok = transaction.IsOpen();
        for (int g = 0; ok && g < groups; ++g) {
            CQelGroup group;
            group.Name = QStringLiteral("%1 %2").arg(QLatin1String(dice.Pick(GroupKinds))).arg(g + 1);
            group.ContactLastName = QString::fromLatin1(dice.Pick(LastNames));
            group.ContactFirstName = QString::fromLatin1(dice.Pick(FemaleNames));
            group.ContactPhone = QStringLiteral("+358 40 %1").arg(dice.Between(1000000, 9999999));
            group.ContactEmail = QStringLiteral("contact%1@example.org").arg(g + 1);
            CQelGroup *stored = manager.AddGroup(group);
            ok = stored != nullptr;
            for (int p = 0; ok && p < personsPerGroup; ++p) {
                CQelPerson person(stored);
                const bool male = dice.Between(0, 1) == 1;
                person.Sex = QLatin1String(male ? "M" : "F");
                person.FirstName = QString::fromLatin1(dice.Pick(male ? MaleNames : FemaleNames));
                person.LastName = QString::fromLatin1(dice.Pick(LastNames));
                person.StreetAddress = QStringLiteral("Street %1").arg(dice.Between(1, 120));
                person.PostCode = QString::number(dice.Between(10000, 99999));
                person.Town = QString::fromLatin1(dice.Pick(Towns));
                person.Country = QStringLiteral("Finland");
                person.DateOfBirth = QelDate::Encode(dice.Between(1950, 2004), dice.Between(1, 12),
                                                     dice.Between(1, 28));
                person.Height = male ? dice.Between(165, 200) : dice.Between(152, 185);
                person.Weight = (male ? dice.Between(62, 110) : dice.Between(48, 90)) * 1000
                                + dice.Between(0, 999);
                CQelPerson *added = manager.AddPerson(person);
                ok = added != nullptr;
                for (int t = 0; ok && t < testsPerPerson; ++t) {
                    const double created = firstDay + dice.Between(0, 2500)
                                           + double(dice.Between(8 * 3600, 17 * 3600)) / 86400.0;
                    ok = AddTest(manager, *added, dice, (p + t) % 3, t, samplesPerTest, created);
                }
            }
        }
        ok = ok && transaction.Commit();
    }
    if (!ok)
        manager.Reload(); // memory must show what the file holds after the rollback
    return ok;
}
