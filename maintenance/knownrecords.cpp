#include "maintenance/knownrecords.h"

#include "register/cqelbdatamanager.h"
#include "register/cqelperson.h"
#include "register/registerconnection.h"
#include "register/sqlstatement.h"

#include <vector>

namespace {

// The keys of one test table in one statement.
template <class T, class Key>
bool LoadKeys(RegisterConnection *db, std::set<Key> &keys)
{
    const QByteArray sql = "SELECT PersonID, Created, Supervisor, AdditionalInfo FROM "
                           + QuoteIdentifier(QLatin1String(CQelTestDataCtrl<T>::TableName()))
                           + " WHERE PersonID IS NOT NULL AND Created IS NOT NULL"
                             " AND Supervisor IS NOT NULL AND AdditionalInfo IS NOT NULL";
    SqlStatement statement(db ? db->Handle() : nullptr, sql);
    if (!PreparedOrReport(statement))
        return false;
    while (statement.StepRow())
        keys.insert(Key{statement.ColumnInt64(0), statement.ColumnDouble(1), statement.ColumnText(2),
                        statement.ColumnText(3)});
    return RowsComplete(statement, db, CQelTestDataCtrl<T>::TableName());
}

} // namespace

template <>
CKnownRecords::KnownTests &CKnownRecords::Of<CQelAstrand>()
{
    return m_astrand;
}
template <>
CKnownRecords::KnownTests &CKnownRecords::Of<CQelYMCA>()
{
    return m_ymca;
}
template <>
CKnownRecords::KnownTests &CKnownRecords::Of<CQelManual>()
{
    return m_manual;
}

template <class T>
CKnownRecords::TestKey CKnownRecords::KeyOf(const T &test)
{
    return {test.Person ? test.Person->ID : 0, test.Created, test.Supervisor, test.AdditionalInfo};
}

CKnownRecords::TagKey CKnownRecords::KeyOf(const TestTag &tag)
{
    return {tag.TestCreated, tag.TableName, tag.Seconds, tag.Info};
}

void CKnownRecords::Load()
{
    RegisterConnection *db = m_manager.Database();
    m_astrand = {};
    m_ymca = {};
    m_manual = {};
    m_astrand.loaded = LoadKeys<CQelAstrand>(db, m_astrand.keys);
    m_ymca.loaded = LoadKeys<CQelYMCA>(db, m_ymca.keys);
    m_manual.loaded = LoadKeys<CQelManual>(db, m_manual.keys);
    std::vector<TestTag> tags;
    m_tags.clear();
    m_tagsLoaded = m_manager.LoadAllTags(tags);
    for (const TestTag &tag : tags)
        m_tags.insert(KeyOf(tag));
}

template <class T>
bool CKnownRecords::Holds(const T &test)
{
    KnownTests &known = Of<T>();
    if (!known.loaded)
        return m_manager.TestExists(test);
    return !known.keys.insert(KeyOf(test)).second;
}

bool CKnownRecords::Holds(const TestTag &tag)
{
    if (!m_tagsLoaded)
        return m_manager.TagExists(tag);
    return !m_tags.insert(KeyOf(tag)).second;
}

template <class T>
void CKnownRecords::Forget(const T &test)
{
    Of<T>().keys.erase(KeyOf(test));
}

template bool CKnownRecords::Holds(const CQelAstrand &);
template bool CKnownRecords::Holds(const CQelYMCA &);
template bool CKnownRecords::Holds(const CQelManual &);
template void CKnownRecords::Forget(const CQelAstrand &);
template void CKnownRecords::Forget(const CQelYMCA &);
template void CKnownRecords::Forget(const CQelManual &);
