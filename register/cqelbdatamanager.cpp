#include "register/cqelbdatamanager.h"

#include "base/userinterface.h"
#include "base/version.h"
#include "register/cqelastranddatactrl.h"
#include "register/cqelhrfactordatactrl.h"
#include "register/cqelmanualdatactrl.h"
#include "register/cqeltagdatactrl.h"
#include "register/cqeltestregistrationdatactrl.h"
#include "register/cqelversiondatactrl.h"
#include "register/cqelymcadatactrl.h"
#include "register/dbtransaction.h"
#include "register/registerbackup.h"
#include "register/registernames.h"
#include "register/registerschema.h"
#include "register/testblobs.h"

#include <QCoreApplication>

#include <algorithm>

CQelBDataManager &CQelBDataManager::Instance()
{
    static CQelBDataManager instance;
    return instance;
}

CQelBDataManager::CQelBDataManager() = default;

CQelBDataManager::CQelBDataManager(std::unique_ptr<RegisterConnection> db)
{
    if (db)
        SetDatabase(std::move(db));
}

CQelBDataManager::~CQelBDataManager()
{
    DeleteControllers();
}

namespace {

template <class T>
CQelBaseTest *FindTest(std::vector<T> &tests, int64_t id)
{
    auto it = std::find_if(tests.begin(), tests.end(), [id](const T &test) { return test.ID == id; });
    return it == tests.end() ? nullptr : &*it;
}

} // namespace

CQelPerson *CQelBDataManager::FindPersonById(int64_t personId)
{
    for (CQelGroup &group : GroupList) {
        for (CQelPerson &person : group.PersonList) {
            if (person.ID == personId)
                return &person;
        }
    }
    return nullptr;
}

CQelBDataManager::PersonIndex CQelBDataManager::PersonsById()
{
    PersonIndex persons;
    for (CQelGroup &group : GroupList) {
        for (CQelPerson &person : group.PersonList)
            persons.emplace(person.ID, &person); // the first of a shared ID, as FindPersonById
    }
    return persons;
}

CQelBaseTest *CQelBDataManager::Resolve(const TestRef &ref)
{
    CQelPerson *person = FindPersonById(ref.PersonId);
    if (!person)
        return nullptr;
    return TestKinds::Visit(ref.Kind, [&](auto kind) { return FindTest(Tests<kind>(person), ref.TestId); });
}

CQelBaseTest *CQelBDataManager::Resolve(const TestRef &ref, const PersonIndex &persons)
{
    const auto it = persons.find(ref.PersonId);
    if (it == persons.end())
        return nullptr;
    return TestKinds::Visit(ref.Kind, [&](auto kind) { return FindTest(Tests<kind>(it->second), ref.TestId); });
}

void CQelBDataManager::DeleteControllers()
{
    m_versionCtrl.reset();
    m_testRegistrationCtrl.reset();
    m_astrandCtrl.reset();
    m_manualCtrl.reset();
    m_ymcaCtrl.reset();
    m_tagCtrl.reset();
    m_hrFactorCtrl.reset();
}

QStringList CQelBDataManager::Load()
{
    DeleteControllers();
    TestKinds::ForEach([this](auto kind) { State<RecordOf<kind>>().cache.clear(); });
    RegisterConnection *db = Database();
    if (!db)
        return {};

    m_versionCtrl = std::make_unique<CQelVersionDataCtrl>(db);
    // The conversion rewrites the manual tests: the register is copied
    // first; without a copy and the user's Yes it waits for the next open.
    // A register opened only to be read is read as it is.
    RegisterBackup::Result backup;
    const bool writable = !db->IsReadOnly();
    const bool postponed = writable && m_versionCtrl->ConversionDue()
                           && !RegisterBackup::BeforeBulkChange(db, RegisterBackup::WithoutCopy::Ask, backup);
    const bool convert = writable && !postponed && m_versionCtrl->Bookkeep(QString::fromLatin1(ProgramInfo::Version));
    m_testRegistrationCtrl = std::make_unique<CQelTestRegistrationDataCtrl>(db);
    if (writable)
        m_testRegistrationCtrl->RegisterOwnTables();
    m_astrandCtrl = std::make_unique<CQelAstrandDataCtrl>(db);
    m_manualCtrl = std::make_unique<CQelManualDataCtrl>(db);
    m_ymcaCtrl = std::make_unique<CQelYMCADataCtrl>(db);
    m_tagCtrl = std::make_unique<CQelTagDataCtrl>(db);
    m_hrFactorCtrl = std::make_unique<CQelHrFactorDataCtrl>(db);
    if (writable)
        RegisterSchema::CreateIndexes(db);

    if (convert)
        ConvertManualTests();
    return backup.made ? QStringList{backup.path} : QStringList();
}

void CQelBDataManager::ConvertManualTests()
{
    BusyCursor busy;
    DBTransaction transaction(Database());
    for (CQelGroup &group : GroupList) {
        for (CQelPerson &person : group.PersonList) {
            for (CQelManual &test : Tests<TestKind::Manual>(&person)) {
                if (!TestBlobs::NeedsManualConversion(test))
                    continue;
                test.WorkloadInfo = TestBlobs::ConvertManualWorkload(test.WorkloadInfo);
                m_manualCtrl->Update(test);
            }
        }
    }
    transaction.Commit();
}

bool CQelBDataManager::RemovePersonTests(CQelPerson &person)
{
    if (!m_testRegistrationCtrl)
        return false;
    std::vector<CQelTestRegistration> refs;
    m_testRegistrationCtrl->LoadAll(refs);
    m_testRegistrationCtrl->PruneMissing(refs);
    for (const CQelTestRegistration &ref : refs) {
        if (ref.Software == QLatin1String(RegisterNames::Software)
            || !m_testRegistrationCtrl->PersonHasTests(ref, person))
            continue;
        UI().ShowMessage(QCoreApplication::translate("CQelBDataManager",
                                                     "Person '%1 %2'\nhas test(s) in the '%3'.\n\nPlease first "
                                                     "remove test(s) from the other software.")
                             .arg(person.FirstName, person.LastName, ref.Software),
                         UserInterface::Icon::Warning);
        return false;
    }
    bool removed = true;
    TestKinds::ForEach([&](auto kind) { removed = removed && RemoveAll(Tests<kind>(&person)); });
    return removed;
}

// Ends at the first removal that fails; the remaining tests stay.
template <KindRecord T>
bool CQelBDataManager::RemoveAll(std::vector<T> &tests)
{
    while (!tests.empty()) {
        const size_t before = tests.size();
        if (!RemoveTest(tests.front()) || tests.size() >= before)
            return false;
    }
    return true;
}

int CQelBDataManager::CountAllTests()
{
    return CountByKind().Total();
}

TestCounts CQelBDataManager::CountByKind(CQelGroup *group)
{
    TestCounts counts;
    for (TestKind kind : TestKinds::All)
        counts.Of(kind) = CountTests(kind, group);
    return counts;
}

template <KindRecord T>
CQelBDataManager::KindState<T> CQelBDataManager::State()
{
    if constexpr (T::Kind == TestKind::Astrand)
        return {m_astrandCtrl.get(), m_astrandCache};
    else if constexpr (T::Kind == TestKind::YMCA)
        return {m_ymcaCtrl.get(), m_ymcaCache};
    else
        return {m_manualCtrl.get(), m_manualCache};
}

template <TestKind K>
std::vector<RecordOf<K>> &CQelBDataManager::Tests(CQelPerson *person)
{
    auto [ctrl, cache] = State<RecordOf<K>>();
    auto it = cache.find(person);
    if (it != cache.end())
        return it->second;
    if (ctrl)
        ctrl->LoadForPerson(person, cache);
    return cache[person]; // an empty entry when the person has none
}

template <TestKind K>
void CQelBDataManager::LoadGroupTests(CQelGroup &group)
{
    auto [ctrl, cache] = State<RecordOf<K>>();
    if (!ctrl)
        return;
    std::vector<CQelPerson *> persons;
    for (CQelPerson &person : group.PersonList) {
        if (!cache.contains(&person))
            persons.push_back(&person);
    }
    // Left to Tests when the query cannot run: it reads them a person at a time.
    if (!persons.empty())
        ctrl->LoadForPersons(persons, cache);
}

namespace {

template <class T>
std::vector<CQelBaseTest *> BaseRecords(std::vector<T> &tests)
{
    std::vector<CQelBaseTest *> records;
    records.reserve(tests.size());
    for (T &test : tests)
        records.push_back(&test);
    return records;
}

} // namespace

bool CQelBDataManager::TestsCached(TestKind kind, const CQelPerson *person)
{
    return TestKinds::Visit(kind, [&](auto k) { return State<RecordOf<k>>().cache.contains(person); });
}

std::vector<CQelBaseTest *> CQelBDataManager::TestsOf(TestKind kind, CQelPerson *person)
{
    return TestKinds::Visit(kind, [&](auto k) { return BaseRecords(Tests<k>(person)); });
}

template <KindRecord T>
bool CQelBDataManager::AddTest(T &test, SampleOrder order)
{
    auto [ctrl, cache] = State<T>();
    if (!ctrl || !ctrl->InsertWithOrder(test, order))
        return false;
    cache[test.Person].push_back(test);
    return true;
}

template <KindRecord T>
bool CQelBDataManager::StoreTest(T &test, SampleOrder order)
{
    auto [ctrl, cache] = State<T>();
    if (!ctrl || !ctrl->InsertWithOrder(test, order))
        return false;
    cache.erase(test.Person);
    return true;
}

template <KindRecord T>
bool CQelBDataManager::RemoveTest(T &test)
{
    auto [ctrl, cache] = State<T>();
    if (!ctrl || !m_tagCtrl)
        return false;
    std::vector<TestTag> tags;
    m_tagCtrl->LoadForTest(tags, test.Created);
    for (TestTag &tag : tags) {
        if (!m_tagCtrl->Remove(tag))
            return false;
    }
    if (!ctrl->Remove(test))
        return false;
    auto it = cache.find(test.Person);
    if (it == cache.end())
        return false;
    std::vector<T> &tests = it->second;
    // Normally test is an element of the cache; a copy is found by its ID.
    const int64_t id = test.ID;
    auto pos = tests.end();
    if (!tests.empty() && &test >= tests.data() && &test < tests.data() + tests.size())
        pos = tests.begin() + (&test - tests.data());
    else
        pos = std::find_if(tests.begin(), tests.end(), [id](const T &t) { return t.ID == id; });
    if (pos != tests.end())
        tests.erase(pos);
    return true;
}

template <KindRecord T>
bool CQelBDataManager::TestExists(const T &test)
{
    CQelTestDataCtrl<T> *ctrl = State<T>().ctrl;
    return ctrl && ctrl->ExistsLike(test, test.Person ? test.Person->ID : 0);
}

// A group's count comes from the register, not from its persons' tests:
// counting a large group must not load every test with its recording.
int CQelBDataManager::CountTests(TestKind kind, CQelGroup *group)
{
    return TestKinds::Visit(kind, [this, group](auto k) {
        CQelTestDataCtrl<RecordOf<k>> *ctrl = State<RecordOf<k>>().ctrl;
        if (!ctrl)
            return 0;
        return group ? ctrl->CountForGroup(group->ID) : ctrl->Count();
    });
}

// The member templates, for each kind of test.
#define INSTANTIATE_FOR_RECORD(T)                                                                   \
    template std::vector<T> &CQelBDataManager::Tests<T::Kind>(CQelPerson *);                       \
    template void CQelBDataManager::LoadGroupTests<T::Kind>(CQelGroup &);                          \
    template bool CQelBDataManager::AddTest(T &, SampleOrder);                                      \
    template bool CQelBDataManager::StoreTest(T &, SampleOrder);                                    \
    template bool CQelBDataManager::RemoveTest(T &);                                                \
    template bool CQelBDataManager::TestExists(const T &);
INSTANTIATE_FOR_RECORD(CQelAstrand)
INSTANTIATE_FOR_RECORD(CQelYMCA)
INSTANTIATE_FOR_RECORD(CQelManual)
#undef INSTANTIATE_FOR_RECORD

bool CQelBDataManager::LoadTags(std::vector<TestTag> &dest, double created)
{
    return m_tagCtrl && m_tagCtrl->LoadForTest(dest, created);
}

bool CQelBDataManager::LoadAllTags(std::vector<TestTag> &dest)
{
    return m_tagCtrl && m_tagCtrl->LoadAll(dest);
}

bool CQelBDataManager::AddTag(TestTag &tag)
{
    return m_tagCtrl && m_tagCtrl->Insert(tag);
}

bool CQelBDataManager::TagExists(const TestTag &tag)
{
    return m_tagCtrl && m_tagCtrl->ExistsLike(tag);
}

bool CQelBDataManager::LookupHrFactor(int &maxHr, int &age, double &factor)
{
    return m_hrFactorCtrl && m_hrFactorCtrl->Lookup(maxHr, age, factor);
}

std::optional<HrFactorRows> CQelBDataManager::ReadHrFactors()
{
    if (!m_hrFactorCtrl)
        return std::nullopt;
    return m_hrFactorCtrl->ReadAll();
}

void CQelBDataManager::ForgetPerson(const CQelPerson &person)
{
    TestKinds::ForEach([this, &person](auto kind) { State<RecordOf<kind>>().cache.erase(&person); });
}
