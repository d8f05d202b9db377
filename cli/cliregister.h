#pragma once

#include "cli/clicommand.h"
#include "register/testref.h"

#include <QString>

#include <memory>
#include <optional>

class CQelBDataManager;
class RegisterConnection;
class CQelPerson;

// Opens the register for one veltra-cli command, as the program finds it
// (--register, else the "Optional Path" setting of the settings in use, else
// the default path), but asks nothing: a missing folder is a failure.
// Messages of the core go to stderr through the console user interface.
class CliRegister
{
public:
    explicit CliRegister(CliContext &context);
    ~CliRegister();

    // False after printing why on stderr; the command then exits with CliFailure.
    bool Open();
    // For a command that only counts: a complete register of this program's
    // version is left unloaded, and Counted() names its connection; any
    // other is opened as Open does (made, converted, recorded) and loaded.
    bool OpenToCount();
    // The connection the counts are read on, loaded or not.
    RegisterConnection *Counted() const;

    CQelBDataManager &Manager() { return m_context.manager; }
    // Whether a read of the manager's register ended on an error since it
    // was last loaded (the error has been shown).
    static bool ReadFailed(const CQelBDataManager &manager);
    QString Path() const { return m_path; }
    // The version the register recorded before this program opened it
    // (opening records the program's own); empty when none was recorded.
    QString StoredVersion() const { return m_storedVersion; }

    // The person with the ID, nullptr when there is none.
    CQelPerson *FindPerson(int64_t id);
    // The stored test of the kind with the ID, found by its row: the person
    // it names may be missing from the register. Nullopt when there is no row.
    std::optional<TestRef> FindTest(TestKind kind, int64_t id);

private:
    bool Open(bool toCount);

    CliContext &m_context;
    QString m_path;
    QString m_storedVersion;
    std::unique_ptr<RegisterConnection> m_unloaded;
};
