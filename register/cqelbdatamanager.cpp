#include "register/cqelbdatamanager.h"

#include "base/userinterface.h"
#include "register/cqelastranddatactrl.h"
#include "register/cqelhrfactordatactrl.h"
#include "register/cqelmanualdatactrl.h"
#include "register/cqeltagdatactrl.h"
#include "register/cqeltestrefdatactrl.h"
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

CQelBDataManager::CQelBDataManager(std::unique_ptr<CaQelDatabase> db)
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

CQelBaseTest *CQelBDataManager::Resolve(const TestRef &ref)
{
    CQelPerson *person = FindPersonById(ref.PersonId);
    if (!person)
        return nullptr;
    switch (ref.Kind) {
    case TestKind::Astrand: return FindTest(AstrandTests(person), ref.TestId);
    case TestKind::YMCA: return FindTest(YMCATests(person), ref.TestId);
    case TestKind::Manual: return FindTest(ManualTests(person), ref.TestId);
    }
    return nullptr;
}

void CQelBDataManager::DeleteControllers()
{
    m_versionCtrl.reset();
    m_testrefCtrl.reset();
    m_astrandCtrl.reset();
    m_manualCtrl.reset();
    m_ymcaCtrl.reset();
    m_tagCtrl.reset();
    m_hrFactorCtrl.reset();
}

QStringList CQelBDataManager::Load()
{
    DeleteControllers();
    m_astrandCache.clear();
    m_manualCache.clear();
    m_ymcaCache.clear();
    CaQelDatabase *db = Database();
    if (!db)
        return {};

    m_versionCtrl = std::make_unique<CQelVersionDataCtrl>(db);
    // The conversion rewrites the manual tests: the register is copied
    // first; without a copy and the user's Yes it waits for the next open.
    RegisterBackup::Result backup;
    const bool postponed = m_versionCtrl->ConversionDue()
                           && !RegisterBackup::BeforeBulkChange(db, RegisterBackup::WithoutCopy::Ask, backup);
    const bool convert = !postponed && m_versionCtrl->Bookkeep(QString::fromLatin1(RegisterNames::ProgramVersion));
    m_testrefCtrl = std::make_unique<CQelTestrefDataCtrl>(db);
    m_testrefCtrl->RegisterOwnTables();
    m_astrandCtrl = std::make_unique<CQelAstrandDataCtrl>(db);
    m_manualCtrl = std::make_unique<CQelManualDataCtrl>(db);
    m_ymcaCtrl = std::make_unique<CQelYMCADataCtrl>(db);
    m_tagCtrl = std::make_unique<CQelTagDataCtrl>(db);
    m_hrFactorCtrl = std::make_unique<CQelHrFactorDataCtrl>(db);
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
            for (CQelManual &test : ManualTests(&person)) {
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
    if (!m_testrefCtrl)
        return false;
    std::vector<CQelTestref> refs;
    m_testrefCtrl->LoadAll(refs);
    m_testrefCtrl->PruneMissing(refs);
    for (const CQelTestref &ref : refs) {
        if (ref.Software == QLatin1String(RegisterNames::Software)
            || !m_testrefCtrl->PersonHasTests(ref, person))
            continue;
        UI().ShowMessage(QCoreApplication::translate("CQelBDataManager",
                                                     "Person '%1 %2'\nhas test(s) in the '%3'.\n\nPlease first "
                                                     "remove test(s) from the other software.")
                             .arg(person.FirstName, person.LastName, ref.Software),
                         UserInterface::Icon::Warning);
        return false;
    }
    return RemoveAll(AstrandTests(&person), &CQelBDataManager::RemoveAstrand)
           && RemoveAll(ManualTests(&person), &CQelBDataManager::RemoveManual)
           && RemoveAll(YMCATests(&person), &CQelBDataManager::RemoveYMCA);
}

// Ends at the first removal that fails; the remaining tests stay.
template <class T>
bool CQelBDataManager::RemoveAll(std::vector<T> &tests, bool (CQelBDataManager::*remove)(T &))
{
    while (!tests.empty()) {
        const size_t before = tests.size();
        if (!(this->*remove)(tests.front()) || tests.size() >= before)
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
    counts.Of(TestKind::Astrand) = CountAstrand(group);
    counts.Of(TestKind::YMCA) = CountYMCA(group);
    counts.Of(TestKind::Manual) = CountManual(group);
    return counts;
}

template <class T, class Ctrl>
std::vector<T> &CQelBDataManager::Tests(TestCache<T> &cache, Ctrl *ctrl, CQelPerson *person)
{
    auto it = cache.find(person);
    if (it != cache.end())
        return it->second;
    if (ctrl)
        ctrl->LoadForPerson(person, cache);
    return cache[person]; // an empty entry when the person has none
}

std::vector<CQelAstrand> &CQelBDataManager::AstrandTests(CQelPerson *person)
{
    return Tests(m_astrandCache, m_astrandCtrl.get(), person);
}

std::vector<CQelManual> &CQelBDataManager::ManualTests(CQelPerson *person)
{
    return Tests(m_manualCache, m_manualCtrl.get(), person);
}

std::vector<CQelYMCA> &CQelBDataManager::YMCATests(CQelPerson *person)
{
    return Tests(m_ymcaCache, m_ymcaCtrl.get(), person);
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

std::vector<CQelBaseTest *> CQelBDataManager::TestsOf(TestKind kind, CQelPerson *person)
{
    switch (kind) {
    case TestKind::Astrand: return BaseRecords(AstrandTests(person));
    case TestKind::YMCA: return BaseRecords(YMCATests(person));
    case TestKind::Manual: return BaseRecords(ManualTests(person));
    }
    return {};
}

template <class T, class Ctrl>
bool CQelBDataManager::AddTest(TestCache<T> &cache, Ctrl *ctrl, T &test, bool reverse)
{
    if (!ctrl || !ctrl->InsertWithOrder(test, reverse))
        return false;
    cache[test.Person].push_back(test);
    return true;
}

bool CQelBDataManager::AddAstrand(CQelAstrand &test, bool reverse)
{
    return AddTest(m_astrandCache, m_astrandCtrl.get(), test, reverse);
}

bool CQelBDataManager::AddManual(CQelManual &test, bool reverse)
{
    return AddTest(m_manualCache, m_manualCtrl.get(), test, reverse);
}

bool CQelBDataManager::AddYMCA(CQelYMCA &test, bool reverse)
{
    return AddTest(m_ymcaCache, m_ymcaCtrl.get(), test, reverse);
}

template <class T, class Ctrl>
bool CQelBDataManager::RemoveTest(TestCache<T> &cache, Ctrl *ctrl, T &test)
{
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

bool CQelBDataManager::RemoveAstrand(CQelAstrand &test)
{
    return RemoveTest(m_astrandCache, m_astrandCtrl.get(), test);
}

bool CQelBDataManager::RemoveManual(CQelManual &test)
{
    return RemoveTest(m_manualCache, m_manualCtrl.get(), test);
}

bool CQelBDataManager::RemoveYMCA(CQelYMCA &test)
{
    return RemoveTest(m_ymcaCache, m_ymcaCtrl.get(), test);
}

bool CQelBDataManager::AstrandExists(const CQelAstrand &test)
{
    return m_astrandCtrl && m_astrandCtrl->ExistsLike(test, test.Person ? test.Person->ID : 0);
}

bool CQelBDataManager::ManualExists(const CQelManual &test)
{
    return m_manualCtrl && m_manualCtrl->ExistsLike(test, test.Person ? test.Person->ID : 0);
}

bool CQelBDataManager::YMCAExists(const CQelYMCA &test)
{
    return m_ymcaCtrl && m_ymcaCtrl->ExistsLike(test, test.Person ? test.Person->ID : 0);
}

// A group's count comes from the register, not from its persons' tests:
// counting a large group must not load every test with its recording.
template <class Ctrl>
int CQelBDataManager::CountTests(Ctrl *ctrl, CQelGroup *group)
{
    if (!ctrl)
        return 0;
    return group ? ctrl->CountForGroup(group->ID) : ctrl->Count();
}

int CQelBDataManager::CountAstrand(CQelGroup *group)
{
    return CountTests(m_astrandCtrl.get(), group);
}

int CQelBDataManager::CountManual(CQelGroup *group)
{
    return CountTests(m_manualCtrl.get(), group);
}

int CQelBDataManager::CountYMCA(CQelGroup *group)
{
    return CountTests(m_ymcaCtrl.get(), group);
}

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

bool CQelBDataManager::RemoveTag(TestTag &tag)
{
    return m_tagCtrl && m_tagCtrl->Remove(tag);
}

bool CQelBDataManager::TagExists(const TestTag &tag)
{
    return m_tagCtrl && m_tagCtrl->ExistsLike(tag);
}

bool CQelBDataManager::LookupHrFactor(int &maxHr, int &age, double &factor)
{
    return m_hrFactorCtrl && m_hrFactorCtrl->Lookup(maxHr, age, factor);
}

void CQelBDataManager::ForgetPerson(const CQelPerson &person)
{
    m_astrandCache.erase(&person);
    m_manualCache.erase(&person);
    m_ymcaCache.erase(&person);
}
