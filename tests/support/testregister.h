#pragma once

#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"

#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

// Builds the registers of the tests through the program's own data manager.
// Nothing here asserts: what cannot be built throws std::runtime_error, which
// fails the running test in GoogleTest and QtTest alike.
namespace TestRegister {

// A new connection to the register file at path, created when missing.
std::unique_ptr<SqliteConnection> Connect(const QString &path);
// A data manager of its own on the register file at path.
std::unique_ptr<CQelBDataManager> Create(const QString &path);
// Connects the process-wide manager to path, as start-up does.
void OpenInstance(const QString &path);

// Sets the fields a test cares about before the record is stored.
template <class T>
using Fill = std::function<void(T &)>;

CQelGroup &AddGroup(CQelBDataManager &m, const QString &name, const Fill<CQelGroup> &fill = {});
CQelPerson &AddPerson(CQelBDataManager &m, CQelGroup &group, const QString &lastName,
                      const QString &firstName = QStringLiteral("Anna"), const Fill<CQelPerson> &fill = {});
// Sets what the results of a person's tests depend on: the sex and the date
// of birth (0, as in a new record, when not given).
Fill<CQelPerson> SexAndBirth(const QString &sex, double dateOfBirth = 0);
// The stored copy, as the person's cache holds it.
CQelAstrand &AddAstrand(CQelBDataManager &m, CQelPerson &person, const Fill<CQelAstrand> &fill = {});
CQelYMCA &AddYMCA(CQelBDataManager &m, CQelPerson &person, const Fill<CQelYMCA> &fill = {});
CQelManual &AddManual(CQelBDataManager &m, CQelPerson &person, const Fill<CQelManual> &fill = {});

// The figures results are computed from, for the tests of the analysis,
// the comparisons and the CLI (designated initializers read well here).
struct AstrandFigures
{
    double created = 0;
    double weight = 0;
    int maxHr = 0;
    int workload = 0;
    int acceptedHr = 0;
    int misc = 1; // 1: recorded, 0: entered by hand
    std::vector<TestParams::TestData> data = {};
    QString name = {};
};
struct YmcaFigures
{
    double created = 0;
    double weight = 0;
    int maxHr = 0;
    bool passed3 = false;
    float workload2 = 0;
    float workload3 = 0;
    int rate1 = 0;
    int rate2 = 0;
    int rate3 = 0;
    int misc = 1;
    QString name = {};
};
CQelAstrand &AddAstrand(CQelBDataManager &m, CQelPerson &person, const AstrandFigures &f);
CQelYMCA &AddYMCA(CQelBDataManager &m, CQelPerson &person, const YmcaFigures &f);

} // namespace TestRegister

// A raw second connection to a register file, for looking behind the
// program's back and for changing the file as another program would. A
// statement that fails throws std::runtime_error.
class RawRegister
{
public:
    explicit RawRegister(const QString &path);
    ~RawRegister();
    RawRegister(const RawRegister &) = delete;
    RawRegister &operator=(const RawRegister &) = delete;

    // Runs one or more statements.
    void Exec(const QString &sql);
    // The first column of the first row, as text ("" for none).
    QString Text(const QString &sql);
    int Int(const QString &sql);
    // Every row, one line each, its columns separated by '|'.
    QString Rows(const QString &sql);
    // Every row of every table in a fixed order, values quoted with their
    // type: two dumps are equal exactly when the files hold the same data.
    QString Dump();
    // The result of PRAGMA integrity_check ("ok" for a sound file).
    QString IntegrityCheck() { return Rows(QStringLiteral("PRAGMA integrity_check")); }
    sqlite3 *Handle() const { return m_db; }

private:
    [[noreturn]] void Fail(const QString &sql) const;

    sqlite3 *m_db = nullptr;
};
