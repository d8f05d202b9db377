#include "comparison/comparisondata.h"

#include "analysis/astrandcalc.h"
#include "analysis/classification.h"
#include "analysis/ymcacalc.h"
#include "base/qeldate.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "comparison/comparedtests.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"
#include "register/dbtransaction.h"
#include "register/registerconnection.h"
#include "register/cqelperson.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

const QString RowDateFormat = QStringLiteral("dd.mm.yyyy  hh:nn:ss");

} // namespace

QString ComparisonDateText(double date)
{
    return QelDate::Format(QStringLiteral("d.m.yyyy  h:nn:ss"), date);
}

std::optional<int> LegendClass(ComparisonLegendEntry entry)
{
    if (entry <= leExcellent)
        return int(entry) + 1;
    if (entry == leCantClassify)
        return 0;
    return std::nullopt;
}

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
    return AgeAtDate(QelDate::ToDate(birth), date);
}

int CComparisonData::AgeAtDate(const QDate &birth, double date)
{
    // Each of year(), month() and day() would convert the day number again.
    int birthYear = 0, birthMonth = 0, birthDay = 0, year = 0, month = 0, day = 0;
    birth.getDate(&birthYear, &birthMonth, &birthDay);
    QelDate::ToDate(date).getDate(&year, &month, &day);
    int age = year - birthYear;
    if (month < birthMonth || (month == birthMonth && day < birthDay))
        --age;
    return age;
}

CComparisonData::EntryPerson::EntryPerson(const CQelPerson &person)
    : Person(person)
    , Name(person.FirstName + QLatin1Char(' ') + person.LastName)
    , Birth(QelDate::ToDate(person.DateOfBirth))
{
}

void CComparisonData::Clear()
{
    m_names.clear();
    m_dates.clear();
    m_vo2.clear();
    m_vo2PerKg.clear();
    m_sexes.clear();
    m_ages.clear();
    m_classes.clear();
    m_tests.clear();
    m_births.clear();
    m_groupName.clear();
    m_leftOut.fill(0);
    m_inDateOrder = false;
    // Read once for the whole gathering: a comparison of thousands of tests
    // would otherwise read the files once per entry.
    TTestClassification::LoadTables();
    m_astrandTables.reset();
    m_hrFactors.reset();
    m_gathered.reset();
}

void CComparisonData::ReadAstrandBasis()
{
    if (m_astrandTables)
        return;
    m_astrandTables = AstrandTables::Load();
    m_hrFactors = m_dataManager.ReadHrFactors();
}

void CComparisonData::AddTest(TestKind kind, const EntryPerson &entryPerson, const ComparedTest &test)
{
    const CQelPerson &person = entryPerson.Person;
    const int age = AgeAtDate(entryPerson.Birth, test.Created);
    // Kept as the double it is listed as, so that the per-kg figure and the
    // class match those of the test's analysis.
    double vo2 = 0;
    std::optional<NoEstimateReason> reason;
    if (kind == TestKind::Astrand) {
        ReadAstrandBasis();
        AstrandCalc calc(*m_astrandTables, m_hrFactors);
        calc.SetPerson(age, person.Sex, test.MaxHeartRate);
        calc.SetTest(test.Workload, test.AcceptedHr);
        vo2 = static_cast<double>(calc.Calculate());
        if (!AstrandCalc::InTable(test.AcceptedHr))
            reason = NoEstimateReason::HeartRateOutsideTable;
    } else {
        YMCACalc calc;
        calc.SetPerson(age, person.Sex, test.MaxHeartRate);
        calc.SetTest(test.Passed3, test.Workload2, test.Workload3, test.Rate1, test.Rate2, test.Rate3);
        vo2 = calc.Calculate();
        if (vo2 < 0)
            reason = NoEstimateReason::WorkloadOutsideTable;
    }
    if (!reason && test.PersonWeight == 0)
        reason = NoEstimateReason::WeightMissing;
    // A test without an estimate would rank last and pull the average down:
    // it is counted instead.
    if (reason) {
        ++m_leftOut[std::size_t(*reason)];
        return;
    }
    m_names.push_back(entryPerson.Name);
    m_dates.push_back(test.Created);
    m_ages.push_back(age);
    m_sexes.push_back(person.Sex);
    m_vo2.push_back(vo2);
    m_vo2PerKg.push_back(static_cast<double>(static_cast<long double>(vo2) * 1000 / test.PersonWeight));
    TTestClassification classification;
    classification.SetPerson(age, person.Sex);
    m_classes.push_back(classification.Classify(m_vo2PerKg.back()));
    m_tests.push_back({kind, test.PersonId, test.Id});
    m_births.push_back(person.DateOfBirth);
}

void CComparisonData::AddPersonTests(TCompareKind kind, CQelPerson &person)
{
    const EntryPerson entryPerson(person);
    if (kind == cmpAstrand) {
        for (const CQelAstrand &test : m_dataManager.Tests<TestKind::Astrand>(&person))
            AddTest(TestKind::Astrand, entryPerson, ComparedTest::Of(TestKind::Astrand, test));
    } else if (kind == cmpYMCA) {
        for (const CQelYMCA &test : m_dataManager.Tests<TestKind::YMCA>(&person))
            AddTest(TestKind::YMCA, entryPerson, ComparedTest::Of(TestKind::YMCA, test));
    }
}

bool CComparisonData::CollectPerson(TCompareKind kind, CQelPerson &person)
{
    Clear();
    // One read transaction: the reads see one moment of the register and
    // do not lock the file each.
    DBTransaction reading(m_dataManager.Database(), DBTransaction::Kind::Read);
    m_gathered = ReadRegisterState();
    AddPersonTests(kind, person);
    std::vector<int> byDate(m_dates.size());
    std::iota(byDate.begin(), byDate.end(), 0);
    std::stable_sort(byDate.begin(), byDate.end(), [this](int a, int b) { return m_dates[a] < m_dates[b]; });
    Keep(byDate);
    m_inDateOrder = true;
    return Count() > 0;
}

bool CComparisonData::CollectGroup(TCompareKind kind, CQelGroup &group)
{
    Clear();
    DBTransaction reading(m_dataManager.Database(), DBTransaction::Kind::Read);
    m_gathered = ReadRegisterState();
    m_groupName = group.Name;
    if (!AddGroupResults(kind, group)) {
        if (kind == cmpAstrand)
            m_dataManager.LoadGroupTests<TestKind::Astrand>(group);
        else if (kind == cmpYMCA)
            m_dataManager.LoadGroupTests<TestKind::YMCA>(group);
        for (CQelPerson &person : group.PersonList)
            AddPersonTests(kind, person);
    }
    NameNamesakes();
    return Count() > 0;
}

bool CComparisonData::AddGroupResults(TCompareKind kind, CQelGroup &group)
{
    const std::optional<TestKind> testKind = CompareTestKind(kind);
    RegisterConnection *db = m_dataManager.Database();
    if (!testKind || !db)
        return false;
    // The tests the data manager holds already are taken as it holds them;
    // the others are read without their texts and series, which a
    // comparison does not show.
    std::vector<int64_t> unread;
    for (const CQelPerson &person : group.PersonList)
        if (!m_dataManager.TestsCached(*testKind, &person))
            unread.push_back(person.ID);
    if (unread.empty())
        return false;
    const std::optional<std::vector<ComparedTest>> read = ComparedTests::Read(*db, *testKind, unread);
    if (!read)
        return false;
    // Each person's tests follow each other.
    std::unordered_map<int64_t, std::pair<std::size_t, std::size_t>> ranges;
    for (std::size_t i = 0; i < read->size();) {
        std::size_t end = i + 1;
        while (end < read->size() && (*read)[end].PersonId == (*read)[i].PersonId)
            ++end;
        ranges.emplace((*read)[i].PersonId, std::pair{i, end});
        i = end;
    }
    for (CQelPerson &person : group.PersonList) {
        if (m_dataManager.TestsCached(*testKind, &person)) {
            AddPersonTests(kind, person);
            continue;
        }
        const auto range = ranges.find(person.ID);
        if (range == ranges.end())
            continue;
        const EntryPerson entryPerson(person);
        for (std::size_t i = range->second.first; i < range->second.second; ++i)
            AddTest(*testKind, entryPerson, (*read)[i]);
    }
    return true;
}

bool CComparisonData::CollectContainer(TCompareKind kind, const QList<TestRef> &container)
{
    Clear();
    DBTransaction reading(m_dataManager.Database(), DBTransaction::Kind::Read);
    m_gathered = ReadRegisterState();
    const std::optional<TestKind> testKind = CompareTestKind(kind);
    const CQelBDataManager::PersonIndex persons = m_dataManager.PersonsById();
    for (const TestRef &entry : container) {
        if (entry.Kind != testKind)
            continue;
        if (const CQelBaseTest *test = m_dataManager.Resolve(entry, persons))
            AddTest(entry.Kind, EntryPerson(*test->Person), ComparedTest::Of(entry.Kind, *test));
    }
    NameNamesakes();
    return Count() > 0;
}

void CComparisonData::NameNamesakes()
{
    // Most comparisons have no namesakes: a hash finds that out without
    // ordering thousands of names.
    QHash<QString, int64_t> personOfName;
    bool namesakes = false;
    for (int i = 0; i < Count() && !namesakes; ++i) {
        if (i > 0 && m_tests[i].PersonId == m_tests[i - 1].PersonId)
            continue; // the same person's next test
        const auto it = personOfName.constFind(m_names[i]);
        if (it == personOfName.cend())
            personOfName.insert(m_names[i], m_tests[i].PersonId);
        else
            namesakes = *it != m_tests[i].PersonId;
    }
    if (!namesakes)
        return;
    std::map<QString, std::set<int64_t>> personsByName;
    for (int i = 0; i < Count(); ++i)
        personsByName[m_names[i]].insert(m_tests[i].PersonId);
    // Among namesakes, how many share each birth date.
    std::map<std::pair<QString, double>, std::set<int64_t>> personsByBirth;
    for (int i = 0; i < Count(); ++i) {
        if (personsByName[m_names[i]].size() < 2)
            continue;
        personsByBirth[{m_names[i], m_births[i]}].insert(m_tests[i].PersonId);
    }
    for (int i = 0; i < Count(); ++i) {
        if (personsByName[m_names[i]].size() < 2)
            continue;
        const QString birth = QelDate::Format(QStringLiteral("d.m.yyyy"), m_births[i]);
        m_names[i] = personsByBirth[{m_names[i], m_births[i]}].size() < 2
                         ? QCoreApplication::translate("CComparisonData", "%1 (%2)").arg(m_names[i], birth)
                         : QCoreApplication::translate("CComparisonData", "%1 (%2, ID %3)")
                               .arg(m_names[i], birth)
                               .arg(m_tests[i].PersonId);
    }
}

double CComparisonData::ClassLimit(int index, int k) const
{
    TTestClassification classification;
    classification.SetPerson(m_ages[index], m_sexes[index]);
    return classification.GetLimit(k);
}

int CComparisonData::LeftOutCount() const
{
    int count = 0;
    for (int n : m_leftOut)
        count += n;
    return count;
}

QString CComparisonData::LeftOutText() const
{
    QStringList sentences;
    for (const NoEstimateReason reason : {NoEstimateReason::HeartRateOutsideTable,
                                          NoEstimateReason::WorkloadOutsideTable, NoEstimateReason::WeightMissing}) {
        const int count = LeftOutCount(reason);
        if (count == 1)
            sentences << QCoreApplication::translate("CComparisonData", "1 test without an estimate is left out (%1)")
                             .arg(NoEstimateReasonText(reason));
        else if (count > 1)
            sentences << QCoreApplication::translate("CComparisonData", "%1 tests without an estimate are left out (%2)")
                             .arg(count)
                             .arg(NoEstimateReasonText(reason));
    }
    return sentences.join(QStringLiteral("; "));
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
        UI().ShowMessage(LoadStr(Str::NothingToRemove), UserInterface::Icon::Error);
        return false;
    }
    if (Count() == 1) {
        UI().ShowMessage(LoadStr(Str::CannotRemoveAllTests), UserInterface::Icon::Error);
        return false;
    }
    // A position outside the list (no grid row selected) removes nothing.
    if (position < 1 || position > Count())
        return false;
    std::vector<int> kept;
    for (int i = 0; i < Count(); ++i)
        if (i != position - 1)
            kept.push_back(i);
    Keep(kept);
    return true;
}

std::optional<CComparisonData::RegisterState> CComparisonData::ReadRegisterState() const
{
    RegisterConnection *db = m_dataManager.Database();
    if (!db)
        return std::nullopt;
    int changes = -1;
    db->ReadChangeCounter(changes);
    if (changes < 0)
        return std::nullopt;
    return RegisterState{db->FileName(), changes};
}

int CComparisonData::DropGone()
{
    // The register counts every change of its groups, persons and tests:
    // with the count as it was when the entries were gathered, each of
    // them is still there.
    if (m_gathered && m_gathered == ReadRegisterState())
        return 0;
    const CQelBDataManager::PersonIndex persons = m_dataManager.PersonsById();
    // The created time tells a test from a later one given the same id.
    std::vector<char> present(Count(), 0);
    auto resolve = [&](int i) {
        const CQelBaseTest *test = m_dataManager.Resolve(m_tests[i], persons);
        present[i] = test && test->Created == m_dates[i];
    };
    // Tests the data manager holds are found there; the others are looked
    // up in the register by ID, kind by kind, rather than read whole.
    std::map<TestKind, std::vector<int>> unread;
    for (int i = 0; i < Count(); ++i) {
        const auto person = persons.find(m_tests[i].PersonId);
        if (person == persons.end())
            continue;
        if (m_dataManager.TestsCached(m_tests[i].Kind, person->second))
            resolve(i);
        else
            unread[m_tests[i].Kind].push_back(i);
    }
    RegisterConnection *db = m_dataManager.Database();
    for (const auto &[kind, entries] : unread) {
        std::vector<int64_t> ids;
        for (int i : entries)
            ids.push_back(m_tests[i].TestId);
        const auto stored = db ? ComparedTests::ReadIdentities(*db, kind, ids) : std::nullopt;
        if (!stored) {
            for (int i : entries)
                resolve(i);
            continue;
        }
        std::unordered_map<int64_t, const ComparedTests::StoredIdentity *> byId;
        for (const ComparedTests::StoredIdentity &row : *stored)
            byId.emplace(row.Id, &row);
        for (int i : entries) {
            const auto row = byId.find(m_tests[i].TestId);
            present[i] = row != byId.end() && row->second->PersonId == m_tests[i].PersonId
                         && row->second->Created == m_dates[i];
        }
    }
    std::vector<int> kept;
    for (int i = 0; i < Count(); ++i)
        if (present[i])
            kept.push_back(i);
    const int dropped = Count() - int(kept.size());
    if (dropped > 0)
        Keep(kept);
    return dropped;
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
    m_classes = pick(m_classes);
    m_tests = pick(m_tests);
    m_births = pick(m_births);
}

void CComparisonData::KeepPerPerson(bool best)
{
    // A run is a stretch of consecutive entries of one person; each
    // person's entries follow each other in a group comparison.
    std::vector<int> kept;
    for (int start = 0; start < Count();) {
        int end = start + 1;
        int chosen = start;
        for (; end < Count() && m_tests[end].PersonId == m_tests[start].PersonId; ++end) {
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

std::vector<QString> CComparisonData::LegendTexts(bool classLimits) const
{
    std::vector<QString> texts;
    for (int e = leVeryPoor; e <= leCantClassify; ++e)
        texts.push_back(LoadStr(StrList::FitnessClassNames, *LegendClass(ComparisonLegendEntry(e))));
    texts.push_back(QCoreApplication::translate("CComparisonData", "selected test"));
    texts.push_back(QCoreApplication::translate("CComparisonData", "average line"));
    if (!classLimits || Count() == 0 || ClassLimit(0, 0) == 0)
        return texts;
    auto limit = [this](int k) { return QString::number(ClassLimit(0, k)); };
    texts[leVeryPoor] = QCoreApplication::translate("CComparisonData", "%1 ( - %2)").arg(texts[leVeryPoor], limit(0));
    for (int e = lePoor; e <= leVeryGood; ++e)
        texts[e] = QCoreApplication::translate("CComparisonData", "%1 (%2 - %3)").arg(texts[e], limit(e - 1), limit(e));
    texts[leExcellent] = QCoreApplication::translate("CComparisonData", "%1 (%2 - )").arg(texts[leExcellent], limit(5));
    return texts;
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
        rows.push_back(
            {m_names[i], QelDate::Format(RowDateFormat, m_dates[i]), m_vo2[i], m_vo2PerKg[i], m_tests[i].PersonId});
    return rows;
}
