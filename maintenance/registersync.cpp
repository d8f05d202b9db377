#include "maintenance/registersync.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "maintenance/indexedtests.h"
#include "maintenance/knownrecords.h"
#include "maintenance/transactionstate.h"
#include "register/bulkchange.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelversiondatactrl.h"
#include "register/registerconnection.h"
#include "register/dbtransaction.h"
#include "register/registerschema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

const char *const CRegisterSync::TargetConnectionName = "Temp Qel Database";

namespace {

// Whether a register opened only to be read needs nothing made or
// converted before its records can be copied.
bool ReadableAsItIs(RegisterConnection *db)
{
    return RegisterSchema::Complete(db) && !CQelVersionDataCtrl(db).ConversionDue();
}

} // namespace

// One transfer from a source register into a destination register.
class CRegisterSync::Transfer
{
public:
    Transfer(CQelBDataManager &source, CQelBDataManager &destination, Summary &added, const Hooks &hooks)
        : m_source(source), m_destination(destination), m_added(added), m_hooks(hooks), m_known(destination)
    {
    }

    // Run inside the destination's write transaction, so that no other
    // transfer into it adds the same records between this look and the
    // commit.
    void Prepare()
    {
        m_indexed = m_index.Build(m_source.Database()->FileName());
        m_known.Load();
    }

    void Tags()
    {
        Progress(LoadStr(Str::SyncProtocols));
        std::vector<TestTag> tags;
        m_source.LoadAllTags(tags);
        for (TestTag &tag : tags) {
            if (Lost())
                return;
            if (!m_known.Holds(tag) && Stored(m_destination.AddTag(tag)))
                ++m_added.tags;
        }
    }

    // Why a record could not be stored in the destination, naming its file;
    // empty when every record was stored.
    QString WriteError() const { return m_writeError; }

    // The first read error of either register during the transfer; empty
    // when every row was read.
    QString ReadError() const
    {
        for (const RegisterConnection *db : {m_source.Database(), m_destination.Database()}) {
            if (db && !db->ReadError().isEmpty())
                return db->ReadError();
        }
        return m_index.ReadError();
    }

    void Groups()
    {
        const int groupCount = static_cast<int>(m_source.Groups().size());
        int total = groupCount;
        for (const CQelGroup &group : m_source.Groups())
            total += static_cast<int>(group.PersonList.size());
        int done = 0;
        int j = 0;
        for (CQelGroup &sourceGroup : m_source.Groups()) {
            if (Lost())
                return;
            CQelGroup *group = DestinationGroup(sourceGroup);
            const int personCount = static_cast<int>(sourceGroup.PersonList.size());
            int k = 0;
            for (CQelPerson &sourcePerson : sourceGroup.PersonList) {
                Progress(LoadStr(Str::SyncProgress)
                             .arg(j + 1)
                             .arg(groupCount)
                             .arg(k + 1)
                             .arg(personCount));
                ++k;
                if (Lost())
                    return;
                CQelPerson *person = group ? DestinationPerson(sourcePerson, *group) : nullptr;
                if (!person)
                    continue; // a failed write ends the transfer at the next record
                Tests(SourceTests(sourcePerson, &CIndexedTests::Astrand, &CQelBDataManager::Tests<TestKind::Astrand>),
                      m_added.tests.Of(TestKind::Astrand), person);
                Tests(SourceTests(sourcePerson, &CIndexedTests::YMCA, &CQelBDataManager::Tests<TestKind::YMCA>),
                      m_added.tests.Of(TestKind::YMCA), person);
                Tests(SourceTests(sourcePerson, &CIndexedTests::Manual, &CQelBDataManager::Tests<TestKind::Manual>),
                      m_added.tests.Of(TestKind::Manual), person);
                Bar(++done, total);
            }
            Bar(++done, total);
            ++j;
        }
    }

private:
    // Once the destination's transaction is gone nothing more is stored:
    // each row would be committed on its own.
    // A record that could not be stored ends the transfer too: the
    // destination would otherwise be committed without it.
    bool Lost()
    {
        m_lost = m_lost || !m_writeError.isEmpty() || m_hooks.Cancelled()
                 || !TransactionInForce(m_destination.Database());
        return m_lost;
    }

    // Notes the first failed write with the destination's reason; returns
    // whether the record was stored.
    bool Stored(bool stored)
    {
        if (stored || !m_writeError.isEmpty())
            return stored;
        RegisterConnection *db = m_destination.Database();
        sqlite3 *handle = db ? db->Handle() : nullptr;
        const QString reason = handle && sqlite3_errcode(handle) != SQLITE_OK
                                   ? QString::fromUtf8(sqlite3_errmsg(handle))
                                   : QCoreApplication::translate("CRegisterSync", "a record was refused");
        m_writeError = QCoreApplication::translate("CRegisterSync", "The register '%1' could not be written: %2")
                           .arg(db ? db->FileName() : QString(), reason);
        return false;
    }

    void Progress(const QString &text)
    {
        if (m_hooks.progress)
            m_hooks.progress(text);
    }

    void Bar(int done, int total)
    {
        if (m_hooks.bar)
            m_hooks.bar(done, total);
    }

    CQelGroup *DestinationGroup(const CQelGroup &sourceGroup)
    {
        CQelGroup copy = sourceGroup;
        copy.PersonList.clear();
        if (m_destination.FindGroup(copy)) {
            for (CQelGroup &group : m_destination.Groups()) {
                if (group.ID == copy.ID)
                    return &group;
            }
            return nullptr;
        }
        CQelGroup *added = m_destination.AddGroup(copy);
        m_added.groups += Stored(added != nullptr);
        return added;
    }

    CQelPerson *DestinationPerson(const CQelPerson &sourcePerson, CQelGroup &group)
    {
        CQelPerson copy = sourcePerson;
        copy.Group = &group;
        if (m_destination.FindPerson(copy)) {
            for (CQelPerson &person : group.PersonList) {
                if (person.ID == copy.ID)
                    return &person;
            }
            return nullptr;
        }
        CQelPerson *added = m_destination.AddPerson(copy);
        m_added.persons += Stored(added != nullptr);
        return added;
    }

    // The source person's tests of one kind, read from the source's own ID.
    template <class T, class Person>
    std::vector<T> SourceTests(CQelPerson &person, std::vector<T> (CIndexedTests::*indexed)(CQelPerson *),
                               std::vector<T> &(CQelBDataManager::*cached)(Person *))
    {
        return m_indexed ? (m_index.*indexed)(&person) : (m_source.*cached)(&person);
    }

    template <class T>
    void Tests(std::vector<T> tests, int &added, CQelPerson *person)
    {
        for (T &test : tests) {
            if (Lost())
                return;
            test.Person = person; // the copy is looked up and stored for the destination's person
            if (!m_known.Holds(test) && Stored(m_destination.StoreTest(test, SampleOrder::Stored)))
                ++added;
        }
    }

    CQelBDataManager &m_source;
    CQelBDataManager &m_destination;
    Summary &m_added;
    const Hooks &m_hooks;
    CIndexedTests m_index;
    bool m_indexed = false;
    bool m_lost = false;
    QString m_writeError;
    CKnownRecords m_known;
};

CRegisterSync::CRegisterSync(CQelBDataManager &current) : m_current(current) {}

CRegisterSync::~CRegisterSync() = default;

bool CRegisterSync::OpenTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) {
        UI().ShowMessage(LoadStr(Str::SyncCannotLoadFolder).arg(path),
                         UserInterface::Icon::Error);
        return false;
    }
    m_target.reset();
    BusyCursor busy;
    auto connection = std::make_unique<SqliteConnection>(QLatin1String(TargetConnectionName));
    // A file that cannot be opened shows as an empty register; one that
    // cannot be written can still be imported from.
    if (!connection->Open(path) && info.exists()) {
        auto reading = std::make_unique<SqliteConnection>(QLatin1String(TargetConnectionName));
        if (reading->OpenForReading(path) && ReadableAsItIs(reading.get()))
            connection = std::move(reading);
    }
    m_target = std::make_unique<CQelBDataManager>();
    m_targetBackups = m_target->SetDatabase(std::move(connection));
    return true;
}

bool CRegisterSync::Run(CQelBDataManager &source, CQelBDataManager &destination, Summary &added)
{
    added = Summary();
    bool stored = false;
    QString readError = source.Database() ? source.Database()->ReadError() : QString();
    QString writeError;
    if (readError.isEmpty()) {
        DBTransaction transaction(destination.Database());
        if (transaction.IsOpen()) {
            // The destination's groups and persons as they are now, under the
            // write lock: a picture read before it may miss what another
            // transfer has just stored.
            destination.Reload();
            BulkChange bulk(destination.Database());
            Transfer transfer(source, destination, added, m_hooks);
            transfer.Prepare();
            transfer.Tags();
            transfer.Groups();
            readError = transfer.ReadError();
            writeError = transfer.WriteError();
            stored = !m_hooks.Cancelled() && readError.isEmpty() && writeError.isEmpty() && bulk.Finish()
                     && transaction.Commit();
            if (!stored && writeError.isEmpty() && !transaction.Error().isEmpty())
                writeError = transaction.Error();
        } else {
            writeError = transaction.Error();
        }
    }
    if (!stored) {
        // The rows were rolled back; the records added in memory go too.
        const QString reason = !readError.isEmpty() ? readError : writeError;
        m_error = m_hooks.Cancelled() ? LoadStr(Str::TransferCancelled)
                  : reason.isEmpty()  ? LoadStr(Str::TransferNotStored)
                                      : LoadStr(Str::TransferNotStored) + QLatin1Char(' ') + reason;
        destination.Reload();
        added = Summary();
    }
    return stored;
}

bool CRegisterSync::HasTarget()
{
    if (!m_target)
        m_error = LoadStr(Str::SyncCannotLoad);
    return m_target != nullptr;
}

bool CRegisterSync::Import()
{
    m_error.clear();
    m_toCurrent = m_toTarget = Summary();
    return HasTarget() && Run(*m_target, m_current, m_toCurrent);
}

bool CRegisterSync::Export()
{
    m_error.clear();
    m_toCurrent = m_toTarget = Summary();
    return HasTarget() && Run(m_current, *m_target, m_toTarget);
}

bool CRegisterSync::Synchronize()
{
    m_error.clear();
    m_toCurrent = m_toTarget = Summary();
    if (!HasTarget())
        return false;
    bool stored = false;
    {
        // The Import is committed with the Export, or rolled back with it.
        DBTransaction both(m_current.Database());
        if (both.IsOpen() && Run(*m_target, m_current, m_toCurrent)) {
            // Each side's records must carry their own file's IDs before Export.
            m_current.Reload();
            m_target->Reload();
            stored = Run(m_current, *m_target, m_toTarget) && both.Commit();
        }
    }
    if (!stored) {
        if (m_error.isEmpty())
            m_error = LoadStr(Str::TransferNotStored);
        m_current.Reload();
        m_toCurrent = m_toTarget = Summary();
    }
    return stored;
}
