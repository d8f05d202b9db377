#pragma once

#include "register/baseqeldatamanager.h"
#include "register/cqelhrfactordatactrl.h"
#include "register/cqeltestdatactrl.h"
#include "register/testcounts.h"
#include "register/testrecords.h"
#include "register/testref.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class CQelVersionDataCtrl;
class CQelTestRegistrationDataCtrl;
class CQelAstrandDataCtrl;
class CQelManualDataCtrl;
class CQelYMCADataCtrl;
class CQelTagDataCtrl;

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
    explicit CQelBDataManager(std::unique_ptr<RegisterConnection> db);
    ~CQelBDataManager() override;

    bool RemovePersonTests(CQelPerson &person) override;
    QStringList Load() override;
    int CountAllTests() override;

    // The person's cached tests of kind K; loaded on first demand. Valid
    // until the next load or until tests of that person and kind are added
    // or removed.
    template <TestKind K>
    std::vector<RecordOf<K>> &Tests(CQelPerson *person);

    // Loads the tests of kind K of the group's persons not yet cached, in
    // one query rather than one a person; what Tests then gives is the same.
    template <TestKind K>
    void LoadGroupTests(CQelGroup &group);

    // Whether the person's tests of the kind are cached: Tests then reads
    // nothing from the register.
    bool TestsCached(TestKind kind, const CQelPerson *person);

    // The same tests of one kind as base records, in the cache's order.
    std::vector<CQelBaseTest *> TestsOf(TestKind kind, CQelPerson *person);

    // Stores the test and appends a copy to its person's cache. order is
    // the order of the test's samples: as recorded, or as the register
    // stores them (a test copied from a register).
    template <KindRecord T>
    bool AddTest(T &test, SampleOrder order);
    // Stores the test as AddTest does but keeps no copy: a bulk copy of
    // many tests into the register must not hold them all in memory. The
    // person's cached tests of that kind are read again on next demand.
    template <KindRecord T>
    bool StoreTest(T &test, SampleOrder order);

    // The test must be the element held in the cache; its tags go with it.
    template <KindRecord T>
    bool RemoveTest(T &test);

    // The test as the register now holds it, loading its person's tests of
    // that kind if needed; nullptr when the test or its person is gone.
    CQelBaseTest *Resolve(const TestRef &ref);
    CQelPerson *FindPersonById(int64_t personId);
    // The persons by ID, for resolving many references at once: valid until
    // a person is added or removed or the register is loaded again.
    using PersonIndex = std::unordered_map<int64_t, CQelPerson *>;
    PersonIndex PersonsById();
    // As Resolve, with the person found in the index.
    CQelBaseTest *Resolve(const TestRef &ref, const PersonIndex &persons);

    // A stored test of the test's person with the same Created, Supervisor
    // and AdditionalInfo.
    template <KindRecord T>
    bool TestExists(const T &test);

    // Without a group: every row of the kind's table.
    int CountTests(TestKind kind, CQelGroup *group = nullptr);
    // The three counts at once, as above.
    TestCounts CountByKind(CQelGroup *group = nullptr);

    bool LoadTags(std::vector<TestTag> &dest, double created);
    bool LoadAllTags(std::vector<TestTag> &dest);
    bool AddTag(TestTag &tag);
    bool TagExists(const TestTag &tag);

    bool LookupHrFactor(int &maxHr, int &age, double &factor);
    // The whole HR factor table at once; none without a register or when it
    // cannot be read.
    std::optional<HrFactorRows> ReadHrFactors();

protected:
    void ForgetPerson(const CQelPerson &person) override;

private:
    // A kind's controller (nullptr without a register) and its cache.
    template <KindRecord T>
    struct KindState
    {
        CQelTestDataCtrl<T> *ctrl;
        TestCache<T> &cache;
    };
    template <KindRecord T>
    KindState<T> State();
    template <KindRecord T>
    bool RemoveAll(std::vector<T> &tests);
    void ConvertManualTests();
    void DeleteControllers();

    std::unique_ptr<CQelVersionDataCtrl> m_versionCtrl;
    std::unique_ptr<CQelTestRegistrationDataCtrl> m_testRegistrationCtrl;
    std::unique_ptr<CQelAstrandDataCtrl> m_astrandCtrl;
    std::unique_ptr<CQelManualDataCtrl> m_manualCtrl;
    std::unique_ptr<CQelYMCADataCtrl> m_ymcaCtrl;
    std::unique_ptr<CQelTagDataCtrl> m_tagCtrl;
    std::unique_ptr<CQelHrFactorDataCtrl> m_hrFactorCtrl;
    TestCache<CQelAstrand> m_astrandCache;
    TestCache<CQelManual> m_manualCache;
    TestCache<CQelYMCA> m_ymcaCache;
};
