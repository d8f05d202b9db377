#include "comparison/comparisondata.h"

#include "analysis/astrandcalc.h"
#include "analysis/classification.h"
#include "analysis/ymcacalc.h"
#include "base/qeldate.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"
#include "register/cqelperson.h"

#include <algorithm>

namespace {

const QString RowDateFormat = QStringLiteral("dd.mm.yyyy  hh:nn:ss");

} // namespace

std::optional<TestKind> CompareTestKind(TCompareKind kind)
{
    switch (kind) {
    case cmpAstrand: return TestKind::Astrand;
    case cmpYMCA: return TestKind::YMCA;
    }
    return std::nullopt;
}

std::optional<TCompareKind> CompareKindOf(TestKind kind)
{
    switch (kind) {
    case TestKind::Astrand: return cmpAstrand;
    case TestKind::YMCA: return cmpYMCA;
    case TestKind::Manual: break;
    }
    return std::nullopt;
}

CComparisonData::CComparisonData(CQelBDataManager &dataManager)
    : m_dataManager(dataManager)
{
}

int CComparisonData::AgeAtDate(double birth, double date)
{
    const QDate b = QelDate::ToDate(birth);
    const QDate d = QelDate::ToDate(date);
    int age = d.year() - b.year();
    if (d.month() < b.month() || (d.month() == b.month() && d.day() < b.day()))
        --age;
    return age;
}

void CComparisonData::Clear()
{
    m_names.clear();
    m_dates.clear();
    m_vo2.clear();
    m_vo2PerKg.clear();
    m_sexes.clear();
    m_ages.clear();
    m_groupName.clear();
}

void CComparisonData::AddTest(TestKind kind, const CQelPerson &person, const CQelBaseTest &test)
{
    const int age = AgeAtDate(person.DateOfBirth, test.Created);
    // Kept as the double it is listed as, so that the per-kg figure and the
    // class match those of the test's analysis.
    double vo2 = 0;
    if (kind == TestKind::Astrand) {
        const auto &astrand = static_cast<const CQelAstrand &>(test);
        AstrandCalc calc(m_dataManager);
        calc.SetPerson(age, person.Sex, astrand.MaxHeartRate);
        calc.SetTest(astrand.Workload, astrand.AcceptedHr);
        vo2 = static_cast<double>(calc.Calculate());
    } else {
        const auto &ymca = static_cast<const CQelYMCA &>(test);
        YMCACalc calc;
        calc.SetPerson(age, person.Sex, ymca.MaxHeartRate);
        calc.SetTest(ymca.Passed3, ymca.Workload2, ymca.Workload3, ymca.Rate1, ymca.Rate2, ymca.Rate3);
        vo2 = calc.Calculate();
    }
    // A YMCA test whose maximal workload cannot be predicted has no place here.
    if (vo2 == -1)
        return;
    m_names.push_back(person.FirstName + QLatin1Char(' ') + person.LastName);
    m_dates.push_back(test.Created);
    m_ages.push_back(age);
    m_sexes.push_back(person.Sex);
    m_vo2.push_back(vo2);
    // Without a body weight there is no per-kg figure; 0 ranks it last.
    m_vo2PerKg.push_back(test.PersonWeight == 0
                             ? 0.0
                             : static_cast<double>(static_cast<long double>(vo2) * 1000 / test.PersonWeight));
}

void CComparisonData::AddPersonTests(TCompareKind kind, CQelPerson &person)
{
    if (kind == cmpAstrand) {
        for (const CQelAstrand &test : m_dataManager.AstrandTests(&person))
            AddTest(TestKind::Astrand, person, test);
    } else if (kind == cmpYMCA) {
        for (const CQelYMCA &test : m_dataManager.YMCATests(&person))
            AddTest(TestKind::YMCA, person, test);
    }
}

bool CComparisonData::CollectPerson(TCompareKind kind, CQelPerson &person)
{
    Clear();
    AddPersonTests(kind, person);
    return Count() > 0;
}

bool CComparisonData::CollectGroup(TCompareKind kind, CQelGroup &group)
{
    Clear();
    m_groupName = group.Name;
    for (CQelPerson &person : group.PersonList)
        AddPersonTests(kind, person);
    return Count() > 0;
}

bool CComparisonData::CollectContainer(TCompareKind kind, const QList<TestRef> &container)
{
    Clear();
    const std::optional<TestKind> testKind = CompareTestKind(kind);
    for (const TestRef &entry : container) {
        if (entry.Kind != testKind)
            continue;
        if (const CQelBaseTest *test = m_dataManager.Resolve(entry))
            AddTest(entry.Kind, *test->Person, *test);
    }
    return Count() > 0;
}

int CComparisonData::EntryClass(int index) const
{
    TTestClassification::LoadTables();
    TTestClassification classification;
    classification.SetPerson(m_ages[index], m_sexes[index]);
    return classification.Classify(m_vo2PerKg[index]);
}

double CComparisonData::ClassLimit(int index, int k) const
{
    TTestClassification::LoadTables();
    TTestClassification classification;
    classification.SetPerson(m_ages[index], m_sexes[index]);
    return classification.GetLimit(k);
}

ComparisonStatistics CComparisonData::Statistics() const
{
    ComparisonStatistics s;
    s.Count = Count();
    if (s.Count == 0)
        return s;
    // max_element/min_element give the first of equal values, as the ranking wants.
    const auto best = std::max_element(m_vo2PerKg.begin(), m_vo2PerKg.end());
    const auto worst = std::min_element(m_vo2PerKg.begin(), m_vo2PerKg.end());
    const auto bestIndex = best - m_vo2PerKg.begin();
    const auto worstIndex = worst - m_vo2PerKg.begin();
    s.Best = *best;
    s.BestPosition = int(bestIndex) + 1;
    s.BestDate = m_dates[bestIndex];
    s.Worst = *worst;
    s.WorstPosition = int(worstIndex) + 1;
    s.WorstDate = m_dates[worstIndex];
    double sum = 0;
    for (double v : m_vo2PerKg)
        sum += v;
    s.Average = sum / s.Count;
    const auto [first, last] = std::minmax_element(m_dates.begin(), m_dates.end());
    s.FirstDate = *first;
    s.LastDate = *last;
    return s;
}

bool CComparisonData::RemoveEntry(int position)
{
    if (Count() == 0) {
        UI().ShowMessage(LoadStr(4303), UserInterface::Icon::Error);
        return false;
    }
    if (Count() == 1) {
        UI().ShowMessage(LoadStr(4304), UserInterface::Icon::Error);
        return false;
    }
    // A position outside the list (no grid row selected) removes nothing.
    if (position < 1 || position > Count())
        return false;
    const auto i = position - 1;
    m_names.erase(m_names.begin() + i);
    m_dates.erase(m_dates.begin() + i);
    m_vo2.erase(m_vo2.begin() + i);
    m_vo2PerKg.erase(m_vo2PerKg.begin() + i);
    m_sexes.erase(m_sexes.begin() + i);
    m_ages.erase(m_ages.begin() + i);
    return true;
}

void CComparisonData::Keep(const std::vector<int> &indices)
{
    auto pick = [&indices](const auto &list) {
        std::remove_cvref_t<decltype(list)> kept;
        kept.reserve(indices.size());
        for (int i : indices)
            kept.push_back(list[i]);
        return kept;
    };
    m_names = pick(m_names);
    m_dates = pick(m_dates);
    m_vo2 = pick(m_vo2);
    m_vo2PerKg = pick(m_vo2PerKg);
    m_sexes = pick(m_sexes);
    m_ages = pick(m_ages);
}

void CComparisonData::KeepPerPerson(bool best)
{
    // A run is a stretch of consecutive entries with equal names; each
    // person's entries follow each other in a group comparison.
    std::vector<int> kept;
    for (int start = 0; start < Count();) {
        int end = start + 1;
        int chosen = start;
        for (; end < Count() && m_names[end] == m_names[start]; ++end) {
            if (best ? m_vo2[end] > m_vo2[chosen] : m_vo2[end] < m_vo2[chosen])
                chosen = end;
        }
        kept.push_back(chosen);
        start = end;
    }
    Keep(kept);
}

void CComparisonData::KeepPersonsBest()
{
    KeepPerPerson(true);
}

void CComparisonData::KeepPersonsWorst()
{
    KeepPerPerson(false);
}

std::vector<PersonComparisonData> CComparisonData::PersonReportRows() const
{
    std::vector<PersonComparisonData> rows;
    for (int i = 0; i < Count(); ++i)
        rows.push_back({QelDate::Format(RowDateFormat, m_dates[i]), m_vo2[i], m_vo2PerKg[i]});
    return rows;
}

std::vector<ComparisonData> CComparisonData::ReportRows() const
{
    std::vector<ComparisonData> rows;
    for (int i = 0; i < Count(); ++i)
        rows.push_back({m_names[i], QelDate::Format(RowDateFormat, m_dates[i]), m_vo2[i], m_vo2PerKg[i]});
    return rows;
}
