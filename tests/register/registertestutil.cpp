#include "registertestutil.h"

#include <sqlite3.h>

RawRegister::RawRegister(const QString &path)
{
    EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_db), SQLITE_OK);
    sqlite3_busy_timeout(m_db, 10000);
}

RawRegister::~RawRegister()
{
    sqlite3_close(m_db);
}

void RawRegister::Exec(const QString &sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql.toStdString() << ": " << (error ? error : "");
    sqlite3_free(error);
}

QString RawRegister::Text(const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    QString result;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(m_db);
    } else if (sqlite3_step(stmt) == SQLITE_ROW) {
        result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    return result;
}

int RawRegister::Int(const QString &sql)
{
    return Text(sql).toInt();
}

std::unique_ptr<CQelDatabase_BDE> RegisterTest::Connect(const QString &path)
{
    auto db = std::make_unique<CQelDatabase_BDE>(QStringLiteral("Qel Database v.3.0"));
    EXPECT_TRUE(db->Open(path.isEmpty() ? RegisterPath() : path)) << db->LastError().toStdString();
    return db;
}

CQelBDataManager &RegisterTest::Manager()
{
    manager.reset();
    manager = std::make_unique<CQelBDataManager>(Connect());
    return *manager;
}

CQelPerson *RegisterTest::AddPerson(const QString &lastName, const QString &groupName)
{
    if (!manager)
        Manager();
    CQelGroup *group = nullptr;
    for (CQelGroup &g : manager->Groups()) {
        if (g.Name == groupName)
            group = &g;
    }
    if (!group) {
        CQelGroup g;
        g.Name = groupName;
        group = manager->AddGroup(g);
    }
    EXPECT_NE(group, nullptr);
    CQelPerson person(group);
    person.LastName = lastName;
    person.FirstName = QStringLiteral("Anna");
    person.Sex = QStringLiteral("F");
    return manager->AddPerson(person);
}
