#pragma once

#include "register/baseqeldatamanager.h"
#include "register/cqelastrand.h"
#include "register/cqelmanual.h"
#include "register/cqeltestdatactrl.h"
#include "register/cqelymca.h"
#include "register/testcounts.h"
#include "register/testref.h"

#include <memory>
#include <vector>

class CQelVersionDataCtrl;
class CQelTestrefDataCtrl;
class CQelAstrandDataCtrl;
class CQelManualDataCtrl;
class CQelYMCADataCtrl;
class CQelTagDataCtrl;
class CQelHrFactorDataCtrl;

// The one model of a register: groups and persons, tests cached per person
// and kind on first demand, tags, references, versions and HR factors.
class CQelBDataManager : public CBaseQelDataManager
{
public:
    // The process-wide instance, created empty on first use.
    static CQelBDataManager &Instance();

    // Without a connection the manager is empty until SetDatabase.
    CQelBDataManager();
    // Takes the connection; as SetDatabase, whose backups are not kept.
    explicit CQelBDataManager(std::unique_ptr<CaQelDatabase> db);
    ~CQelBDataManager() override;

    bool RemovePersonTests(CQelPerson &person) override;
    QStringList Load() override;
    int CountAllTests() override;

    // The person's cached tests; loaded on first demand. Valid until the next
    // load or until tests of that person and kind are added or removed.
    std::vector<CQelAstrand> &AstrandTests(CQelPerson *person);
    std::vector<CQelManual> &ManualTests(CQelPerson *person);
    std::vector<CQelYMCA> &YMCATests(CQelPerson *person);

    // The same tests of one kind as base records, in the cache's order.
    std::vector<CQelBaseTest *> TestsOf(TestKind kind, CQelPerson *person);

    // Stores the test and appends a copy to its person's cache.
    bool AddAstrand(CQelAstrand &test, bool reverse);
    bool AddManual(CQelManual &test, bool reverse);
    bool AddYMCA(CQelYMCA &test, bool reverse);

    // The test must be the element held in the cache; its tags go with it.
    bool RemoveAstrand(CQelAstrand &test);
    bool RemoveManual(CQelManual &test);
    bool RemoveYMCA(CQelYMCA &test);

    // The test as the register now holds it, loading its person's tests of
    // that kind if needed; nullptr when the test or its person is gone.
    CQelBaseTest *Resolve(const TestRef &ref);
    CQelPerson *FindPersonById(int64_t personId);

    bool AstrandExists(const CQelAstrand &test);
    bool ManualExists(const CQelManual &test);
    bool YMCAExists(const CQelYMCA &test);

    // Without a group: every row of the table.
    int CountAstrand(CQelGroup *group = nullptr);
    int CountManual(CQelGroup *group = nullptr);
    int CountYMCA(CQelGroup *group = nullptr);
    // The three counts at once, as above.
    TestCounts CountByKind(CQelGroup *group = nullptr);

    bool LoadTags(std::vector<TestTag> &dest, double created);
    bool LoadAllTags(std::vector<TestTag> &dest);
    bool AddTag(TestTag &tag);
    bool RemoveTag(TestTag &tag);
    bool TagExists(const TestTag &tag);

    bool LookupHrFactor(int &maxHr, int &age, double &factor);

protected:
    void ForgetPerson(const CQelPerson &person) override;

private:
    template <class T, class Ctrl>
    std::vector<T> &Tests(TestCache<T> &cache, Ctrl *ctrl, CQelPerson *person);
    template <class T, class Ctrl>
    bool AddTest(TestCache<T> &cache, Ctrl *ctrl, T &test, bool reverse);
    template <class T, class Ctrl>
    bool RemoveTest(TestCache<T> &cache, Ctrl *ctrl, T &test);
    template <class Ctrl>
    int CountTests(Ctrl *ctrl, CQelGroup *group);
    template <class T>
    bool RemoveAll(std::vector<T> &tests, bool (CQelBDataManager::*remove)(T &));
    void ConvertManualTests();
    void DeleteControllers();

    std::unique_ptr<CQelVersionDataCtrl> m_versionCtrl;
    std::unique_ptr<CQelTestrefDataCtrl> m_testrefCtrl;
    std::unique_ptr<CQelAstrandDataCtrl> m_astrandCtrl;
    std::unique_ptr<CQelManualDataCtrl> m_manualCtrl;
    std::unique_ptr<CQelYMCADataCtrl> m_ymcaCtrl;
    std::unique_ptr<CQelTagDataCtrl> m_tagCtrl;
    std::unique_ptr<CQelHrFactorDataCtrl> m_hrFactorCtrl;
    TestCache<CQelAstrand> m_astrandCache;
    TestCache<CQelManual> m_manualCache;
    TestCache<CQelYMCA> m_ymcaCache;
};
