#pragma once

#include "analysis/baseanalyze.h"
#include "register/cqelhrfactordatactrl.h"
#include "register/testref.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AstrandTables;
struct ComparedTest;
class CQelBaseTest;
class CQelBDataManager;
class CQelGroup;
class CQelPerson;

// The test kind a comparison is over, as the compare menus choose it.
// Other values gather nothing.
enum TCompareKind : int32_t { cmpAstrand = 1, cmpYMCA = 3 };

// The test kind compared; none for a value that gathers nothing.
std::optional<TestKind> CompareTestKind(TCompareKind kind);
// The comparison over tests of the kind; none for manual tests, which
// have no estimate to compare.
std::optional<TCompareKind> CompareKindOf(TestKind kind);

// A date as the comparison windows show it: "d.m.yyyy  h:nn:ss".
QString ComparisonDateText(double date);

// The legend beside a comparison chart, in this order.
enum ComparisonLegendEntry {
    leVeryPoor, lePoor, leFair, leAverage, leGood, leVeryGood, leExcellent, leCantClassify, leSelected,
    leAverageLine, LegendEntries
};
// The legend's fitness class (none for the marker and the average line).
std::optional<int> LegendClass(ComparisonLegendEntry entry);

// One row of the one-person report.
struct PersonComparisonData
{
    QString DateText;
    double VO2;
    double VO2PerKg;
};

// One row of the group and container reports. The person's ID tells
// persons of the same name apart.
struct ComparisonData
{
    QString Name;
    QString DateText;
    double VO2;
    double VO2PerKg;
    int64_t PersonId = -1;
};

// The statistics a comparison window shows. Positions are 1-based; with no
// entry every figure is 0.
struct ComparisonStatistics
{
    int Count = 0;
    double Best = 0;
    int BestPosition = 0;
    double BestDate = 0;
    double Worst = 0;
    int WorstPosition = 0;
    double WorstDate = 0;
    double Average = 0;
    double FirstDate = 0;
    double LastDate = 0;
};

// The tests of one kind side by side, each re-estimated from its stored
// values and ranked by ml/kg/min. Filled once from one person, one group or
// the test container; afterwards changed only by removing entries or by
// keeping one entry per person. The windows only display it.
class CComparisonData
{
public:
    explicit CComparisonData(CQelBDataManager &dataManager);

    // Each fills the entries afresh; true when at least one was gathered.
    // A person's tests come in the order they were done, oldest first.
    bool CollectPerson(TCompareKind kind, CQelPerson &person);
    bool CollectGroup(TCompareKind kind, CQelGroup &group);
    // The container's entries of the kind, in container order; entries whose
    // test is gone are left out.
    bool CollectContainer(TCompareKind kind, const QList<TestRef> &container);

    int Count() const { return int(m_names.size()); }
    // "First Last"; where persons of the same name are compared, followed by
    // the birth date ("Anna Virtanen (12.3.1980)"), and by the ID as well
    // when that is shared too.
    const std::vector<QString> &Names() const { return m_names; }
    const std::vector<double> &Dates() const { return m_dates; }
    const std::vector<double> &VO2Values() const { return m_vo2; }
    const std::vector<double> &VO2PerKgValues() const { return m_vo2PerKg; }
    const std::vector<QString> &Sexes() const { return m_sexes; }
    const std::vector<int32_t> &Ages() const { return m_ages; }
    // Which test each entry was made from.
    const std::vector<TestRef> &Tests() const { return m_tests; }
    const QString &GroupName() const { return m_groupName; }
    // One person's tests, oldest first: a trend over time, shown against
    // the test dates.
    bool InDateOrder() const { return m_inDateOrder; }

    // Completed years from birth to date.
    static int AgeAtDate(double birth, double date);
    static int AgeAtDate(const QDate &birth, double date);

    // The entry's fitness class, found when it was gathered.
    int EntryClass(int index) const { return m_classes[index]; }
    // Class limit k (0..5) for the entry's age and sex; 0 when the age cannot be classified.
    double ClassLimit(int index, int k) const;

    // The tests of the kind that were gathered but have no estimate to
    // rank (out of table, no weight): left out of every entry and figure.
    int LeftOutCount() const;
    int LeftOutCount(NoEstimateReason reason) const { return m_leftOut[std::size_t(reason)]; }
    // "2 tests without an estimate are left out (heart rate outside the
    // table)", one such sentence a reason, joined by "; "; empty when none was.
    QString LeftOutText() const;

    // Removes the entries whose test the register no longer holds (another
    // program removed it, or a new test took its id); the number removed.
    int DropGone();

    ComparisonStatistics Statistics() const;

    // Refuses (with a message) to empty the list; false when nothing was removed.
    bool RemoveEntry(int position);
    // Keeps one entry per run of one person's entries: the highest (lowest) l/min.
    void KeepPersonsBest();
    void KeepPersonsWorst();

    // The legend's texts. With class limits (a person's Astrand comparison)
    // the classes carry the limits of the first entry's age and sex, unless
    // that age cannot be classified.
    std::vector<QString> LegendTexts(bool classLimits) const;

    std::vector<PersonComparisonData> PersonReportRows() const;
    std::vector<ComparisonData> ReportRows() const;

private:
    void Clear();
    // The Astrand tables and HR factors, read on the gathering's first
    // Astrand test and kept for the rest of it.
    void ReadAstrandBasis();
    // What each entry of a person takes from the person, found once for all
    // of the person's tests.
    struct EntryPerson
    {
        explicit EntryPerson(const CQelPerson &person);
        const CQelPerson &Person;
        QString Name; // "First Last"
        QDate Birth;
    };
    void AddTest(TestKind kind, const EntryPerson &person, const ComparedTest &test);
    void AddPersonTests(TCompareKind kind, CQelPerson &person);
    // The group's tests in one narrow query; false, adding nothing, when
    // they are to be read through the data manager instead.
    bool AddGroupResults(TCompareKind kind, CQelGroup &group);
    // Adds the birth date to the names that more than one person carries.
    void NameNamesakes();
    // Rebuilds the lists from the given entries, in that order.
    void Keep(const std::vector<int> &indices);
    void KeepPerPerson(bool best);
    // The register file and its count of changed rows; none when the
    // register keeps no count.
    struct RegisterState
    {
        QString File;
        int Changes = 0;
        bool operator==(const RegisterState &) const = default;
    };
    std::optional<RegisterState> ReadRegisterState() const;

    CQelBDataManager &m_dataManager;
    std::vector<QString> m_names;
    std::vector<double> m_dates;
    std::vector<double> m_vo2;
    std::vector<double> m_vo2PerKg;
    std::vector<QString> m_sexes;
    std::vector<int32_t> m_ages;
    std::vector<int> m_classes;
    std::vector<TestRef> m_tests;
    std::vector<double> m_births; // the persons' birth dates
    QString m_groupName;
    std::array<int, 3> m_leftOut{}; // by NoEstimateReason
    bool m_inDateOrder = false;
    std::shared_ptr<const AstrandTables> m_astrandTables;
    std::optional<HrFactorRows> m_hrFactors;
    std::optional<RegisterState> m_gathered; // when the entries were gathered
};
