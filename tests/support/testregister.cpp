#include "support/testregister.h"

#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

namespace TestRegister {

namespace {

template <class T>
T *Required(T *stored, const char *what)
{
    if (!stored)
        throw std::runtime_error(std::string(what) + " not stored");
    return stored;
}

template <class T>
T &AddTest(CQelBDataManager &m, CQelPerson &person, const Fill<T> &fill)
{
    T test(&person);
    if (fill)
        fill(test);
    if (!m.AddTest(test, SampleOrder::Stored))
        throw std::runtime_error("test not stored");
    return m.Tests<T::Kind>(&person).back();
}

} // namespace

std::unique_ptr<SqliteConnection> Connect(const QString &path)
{
    auto db = std::make_unique<SqliteConnection>(QStringLiteral("Qel Database v.3.0"));
    if (!db->Open(path))
        throw std::runtime_error(db->LastError().toStdString());
    return db;
}

std::unique_ptr<CQelBDataManager> Create(const QString &path)
{
    return std::make_unique<CQelBDataManager>(Connect(path));
}

void OpenInstance(const QString &path)
{
    CQelBDataManager::Instance().SetDatabase(Connect(path));
}

CQelGroup &AddGroup(CQelBDataManager &m, const QString &name, const Fill<CQelGroup> &fill)
{
    CQelGroup group;
    group.Name = name;
    if (fill)
        fill(group);
    return *Required(m.AddGroup(group), "group");
}

CQelPerson &AddPerson(CQelBDataManager &m, CQelGroup &group, const QString &lastName, const QString &firstName,
                      const Fill<CQelPerson> &fill)
{
    CQelPerson person(&group);
    person.LastName = lastName;
    person.FirstName = firstName;
    if (fill)
        fill(person);
    return *Required(m.AddPerson(person), "person");
}

Fill<CQelPerson> SexAndBirth(const QString &sex, double dateOfBirth)
{
    return [sex, dateOfBirth](CQelPerson &p) {
        p.Sex = sex;
        p.DateOfBirth = dateOfBirth;
    };
}

CQelAstrand &AddAstrand(CQelBDataManager &m, CQelPerson &person, const Fill<CQelAstrand> &fill)
{
    return AddTest(m, person, fill);
}

CQelYMCA &AddYMCA(CQelBDataManager &m, CQelPerson &person, const Fill<CQelYMCA> &fill)
{
    return AddTest(m, person, fill);
}

CQelManual &AddManual(CQelBDataManager &m, CQelPerson &person, const Fill<CQelManual> &fill)
{
    return AddTest(m, person, fill);
}

CQelAstrand &AddAstrand(CQelBDataManager &m, CQelPerson &person, const AstrandFigures &f)
{
    return AddAstrand(m, person, [&f](CQelAstrand &t) {
        t.Name = f.name;
        t.Created = f.created;
        t.PersonWeight = f.weight;
        t.MaxHeartRate = f.maxHr;
        t.Workload = f.workload;
        t.AcceptedHr = f.acceptedHr;
        t.Misc = f.misc;
        t.Data = f.data;
    });
}

CQelYMCA &AddYMCA(CQelBDataManager &m, CQelPerson &person, const YmcaFigures &f)
{
    return AddYMCA(m, person, [&f](CQelYMCA &t) {
        t.Name = f.name;
        t.Created = f.created;
        t.PersonWeight = f.weight;
        t.MaxHeartRate = f.maxHr;
        t.Passed3 = f.passed3;
        t.Workload2 = f.workload2;
        t.Workload3 = f.workload3;
        t.Rate1 = f.rate1;
        t.Rate2 = f.rate2;
        t.Rate3 = f.rate3;
        t.Misc = f.misc;
    });
}

} // namespace TestRegister

RawRegister::RawRegister(const QString &path)
{
    if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
        Fail(QStringLiteral("open ") + path);
    sqlite3_busy_timeout(m_db, 10000);
}

RawRegister::~RawRegister()
{
    sqlite3_close(m_db);
}

void RawRegister::Fail(const QString &sql) const
{
    throw std::runtime_error(sql.toStdString() + ": " + sqlite3_errmsg(m_db));
}

void RawRegister::Exec(const QString &sql)
{
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(sql);
}

QString RawRegister::Text(const QString &sql)
{
    return Rows(sql).section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('|'), 0, 0);
}

int RawRegister::Int(const QString &sql)
{
    return Text(sql).toInt();
}

QString RawRegister::Rows(const QString &sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        Fail(sql);
    QStringList rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
        rows << values.join(QLatin1Char('|'));
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        Fail(sql);
    return rows.join(QLatin1Char('\n'));
}

QString RawRegister::Dump()
{
    QString dump;
    const QStringList tables = Rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &table : tables) {
        // quote() shows type and value exactly, blobs as hex.
        const QString columns = Rows(QStringLiteral("SELECT group_concat('quote(\"' || name || '\")', "
                                                    "' || ''|'' || ') FROM pragma_table_info('%1')")
                                         .arg(table));
        dump += QStringLiteral("== %1\n").arg(table)
                + Rows(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columns, table)) + QLatin1Char('\n');
    }
    return dump;
}
