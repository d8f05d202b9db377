#pragma once

#include "maintenance/addedrecords.h"

#include "base/stringtable.h"
#include "maintenance/knownrecords.h"
#include "maintenance/paradoxtable.h"
#include "register/cqelastrand.h"
#include "register/cqelbasetest.h"
#include "register/cqelmanual.h"
#include "register/cqelymca.h"
#include "register/testblobs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CQelBDataManager;
class CQelGroup;
class CQelPerson;

// Brings the register of the previous program generation (Paradox tables in
// one folder) into the current register: groups and persons always, tests
// with their samples, workloads, Borg ratings and tags on request.
//
// The whole import runs in one transaction: it is stored completely or, when
// it is refused (the groups or persons table missing or unreadable), not at
// all. A missing or unreadable test or tag table refuses nothing: the rest is
// imported, the table is named in a warning and in SkippedTables().
// Records the register already holds, matched by content as a
// synchronisation matches them, are not added again: importing the same old
// register twice adds nothing the second time. The old files are only read.
class COldRegisterImport
{
public:
    using LabelCallback = std::function<void(const QString &text)>;
    using BarCallback = std::function<void(int position, int maximum)>;
    // Asked between records; true stops the import and stores nothing.
    using CancelCheck = std::function<bool()>;

    using Summary = AddedRecords;

    explicit COldRegisterImport(CQelBDataManager &manager);

    void SetLabelCallback(LabelCallback callback) { m_label = std::move(callback); }
    void SetBarCallback(BarCallback callback) { m_bar = std::move(callback); }
    void SetCancelCheck(CancelCheck check) { m_cancel = std::move(check); }

    // False when the groups or persons table is missing or cannot be read
    // (Error() names the table) or when the import could not be stored; the
    // register is then left as it was. The data manager is reloaded after a
    // refused import, so that it shows the register as stored.
    bool ImportOld(const QString &folder, bool importTests);
    QString Error() const { return m_error; }
    // What was added to the register by the last ImportOld.
    const Summary &Added() const { return m_added; }
    // The old records the last ImportOld found in the register already.
    const Summary &AlreadyPresent() const { return m_present; }
    // The old test and tag tables the last stored ImportOld left out,
    // missing or unreadable.
    const QStringList &SkippedTables() const { return m_skipped; }

    // The stored name of an old tag's table.
    static QString TagTableName(const QString &oldTable);

    // The samples of an old DataFile blob: 20-byte records up to and
    // including the first whose Time is 0, reversed without the first (the
    // insert's reversal then stores them in the old order without the first
    // and the last). count receives the number of records read.
    static std::vector<TestParams::TestData> OldSamples(const QByteArray &blob, int &count);
    // The first count values of an old WorkloadInfo blob.
    static std::vector<int32_t> OldWorkload(const QByteArray &blob, int count);
    // An old BorgScale blob: a flag byte, then, when it is 1, `ratings`
    // values in the given order; ratings in recording order come back in the
    // stored order (reversed without the first). A blob that ends early
    // gives the ratings it holds.
    static std::vector<int32_t> OldBorgScale(const QByteArray &blob, int ratings, SampleOrder order,
                                             bool &borgOn);

private:
    struct OldPerson
    {
        QString oldId;
        CQelPerson *person = nullptr; // the data manager's record
    };
    struct OldGroup
    {
        CQelGroup *group = nullptr; // the data manager's record; nullptr when not stored
        std::vector<OldPerson> persons;
    };

    bool ImportGroups(const QString &folder, std::vector<OldGroup> &groups);
    bool ImportPersons(ParadoxTable &table, const QString &oldGroupId, OldGroup &group, int position,
                       int count);
    void ImportOldTests(const QString &folder, const std::vector<OldGroup> &groups, int personCount);
    bool OpenOptional(ParadoxTable &table, const QString &folder, const QString &name, QStringList &missing);
    void ImportTags(ParadoxTable &table);
    template <class T>
    void ImportFromQuery(ParadoxTable &table, bool &enabled, const OldPerson &person);
    template <class T>
    bool BuildTest(const ParadoxTable::Record &record, T &test, QString &error);
    bool Store(CQelAstrand &test);
    bool Store(CQelYMCA &test);
    bool Store(CQelManual &test);
    void ReportUnreadable(const ParadoxTable &table);
    void ReportPerson(const CQelPerson &person, const QString &table, const QString &detail);
    CQelGroup *StoredGroup(int64_t id);
    bool Lost();
    void Label(Str id);
    void Bar(int position, int maximum);

    CQelBDataManager &m_manager;
    LabelCallback m_label;
    BarCallback m_bar;
    CancelCheck m_cancel;
    QString m_error;
    Summary m_added;
    Summary m_present;
    QStringList m_skipped;
    CKnownRecords m_known{m_manager};
};
