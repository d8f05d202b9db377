#include "register/bulkchange.h"

#include "register/registerconnection.h"

BulkChange::BulkChange(RegisterConnection *db) : m_db(db), m_begun(db && db->BeginBulkChange()) {}

BulkChange::~BulkChange()
{
    if (m_begun)
        m_db->EndBulkChange(false);
}

bool BulkChange::Finish()
{
    if (!m_begun)
        return true; // the triggers counted each row
    m_begun = false;
    return m_db->EndBulkChange(true);
}
