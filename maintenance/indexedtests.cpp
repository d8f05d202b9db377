#include "maintenance/indexedtests.h"

#include "register/cqelastranddatactrl.h"
#include "register/cqeldatabase.h"
#include "register/cqelmanualdatactrl.h"
#include "register/cqelymcadatactrl.h"
#include "register/sqlstatement.h"

#include <sqlite3.h>

// A private in-memory database; it is not a register, so it counts no
// changes and keeps no change counter.
class CIndexedTests::Database : public CaQelDatabase
{
public:
    Database() : CaQelDatabase(QStringLiteral("Indexed tests")) {}
    ~Database() override { Close(); }

    bool Open(const char *path) override
    {
        Close();
        return sqlite3_open_v2(path, &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
               == SQLITE_OK;
    }
    void Close() override
    {
        sqlite3_close(m_handle);
        m_handle = nullptr;
    }
    sqlite3 *Handle() const override { return m_handle; }
    int TableMissing(const QString &table) override
    {
        SqlStatement query(m_handle, QByteArrayLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"));
        if (!query.Prepared() || !query.Bind(1, table))
            return -1;
        return query.StepRow() ? 0 : 1;
    }

    bool Execute(const QByteArray &sql)
    {
        return sqlite3_exec(m_handle, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3 *m_handle = nullptr;
};

CIndexedTests::CIndexedTests() = default;

CIndexedTests::~CIndexedTests() = default;

bool CIndexedTests::Build(const QString &registerPath)
{
    m_astrand.reset();
    m_ymca.reset();
    m_manual.reset();
    m_db = std::make_unique<Database>();
    if (!m_db->Open(":memory:"))
        return false;
    {
        SqlStatement attach(m_db->Handle(), QByteArrayLiteral("ATTACH DATABASE ? AS source"));
        if (!attach.Prepared() || !attach.Bind(1, registerPath) || attach.Step() != SQLITE_DONE)
            return false;
    }
    // The controllers create their tables here with the register's layout.
    m_astrand = std::make_unique<CQelAstrandDataCtrl>(m_db.get());
    m_ymca = std::make_unique<CQelYMCADataCtrl>(m_db.get());
    m_manual = std::make_unique<CQelManualDataCtrl>(m_db.get());
    bool copied = m_db->Execute("BEGIN");
    for (const char *table : {CQelAstrandDataCtrl::TableName(), CQelYMCADataCtrl::TableName(),
                              CQelManualDataCtrl::TableName()}) {
        const QByteArray name = QuoteIdentifier(QLatin1String(table));
        copied = copied && m_db->Execute("INSERT INTO main." + name + " SELECT * FROM source." + name)
                 && m_db->Execute("CREATE INDEX " + QuoteIdentifier(QLatin1String(table) + QLatin1String("ByPerson"))
                                  + " ON " + name + " (PersonID)");
    }
    copied = m_db->Execute(copied ? "COMMIT" : "ROLLBACK") && copied;
    m_db->Execute("DETACH DATABASE source");
    if (!copied) {
        m_astrand.reset();
        m_ymca.reset();
        m_manual.reset();
        m_db.reset();
    }
    return copied;
}

namespace {

template <class T, class Ctrl>
std::vector<T> Load(Ctrl *ctrl, CQelPerson *person)
{
    TestCache<T> cache;
    if (ctrl)
        ctrl->LoadForPerson(person, cache);
    auto found = cache.find(person);
    return found == cache.end() ? std::vector<T>() : std::move(found->second);
}

} // namespace

std::vector<CQelAstrand> CIndexedTests::Astrand(CQelPerson *person)
{
    return Load<CQelAstrand>(m_astrand.get(), person);
}

std::vector<CQelYMCA> CIndexedTests::YMCA(CQelPerson *person)
{
    return Load<CQelYMCA>(m_ymca.get(), person);
}

std::vector<CQelManual> CIndexedTests::Manual(CQelPerson *person)
{
    return Load<CQelManual>(m_manual.get(), person);
}
