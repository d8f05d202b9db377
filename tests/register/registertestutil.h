#pragma once

#include "register/cqelbdatamanager.h"
#include "register/cqeldatabase.h"
#include "support/testenv.h"

#include <QString>

#include <memory>

struct sqlite3;

// A raw second connection to a register file, for looking behind the
// program's back and for changing the file as another program would.
class RawRegister
{
public:
    explicit RawRegister(const QString &path);
    ~RawRegister();
    RawRegister(const RawRegister &) = delete;
    RawRegister &operator=(const RawRegister &) = delete;

    // Runs one or more statements; fails the test on an error.
    void Exec(const QString &sql);
    // The first column of the first row, as text ("" for none).
    QString Text(const QString &sql);
    int Int(const QString &sql);
    sqlite3 *Handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// A test with a register file in its own folder and a data manager on it.
class RegisterTest : public TestEnvironment
{
protected:
    QString RegisterPath() const { return TempPath(QStringLiteral("qel.s3db")); }
    // A new connection on the register (fails the test when it does not open).
    std::unique_ptr<CQelDatabase_BDE> Connect(const QString &path = QString());
    // Connects the manager (again) on a new connection.
    CQelBDataManager &Manager();
    // Reloads the manager on its own connection, as after an external change.
    void Reload() { manager->Reload(); }

    // A stored group with one stored person; returns the person.
    CQelPerson *AddPerson(const QString &lastName = QStringLiteral("Virtanen"),
                          const QString &groupName = QStringLiteral("Runners"));

    std::unique_ptr<CQelBDataManager> manager;
};
