#pragma once

#include "maintenance/addedrecords.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CQelBDataManager;

// Merges the current register with a second register file (the target):
// Import copies what the target has and the current register lacks, Export
// the reverse, Synchronize both. Records are matched by content, never by
// ID, because each file numbers its rows itself.
//
// Everything copied into one register is stored in one transaction: a
// transfer that fails or is cut off leaves that register as it was.
class CRegisterSync
{
public:
    using ProgressCallback = std::function<void(const QString &text)>;
    // Groups and persons of the source done, of all of them.
    using BarCallback = std::function<void(int done, int total)>;
    // Asked between records; true stops the transfer and stores nothing.
    using CancelCheck = std::function<bool()>;

    using Summary = AddedRecords;

    // The display name of the target's connection.
    static const char *const TargetConnectionName;

    explicit CRegisterSync(CQelBDataManager &current);
    ~CRegisterSync();
    CRegisterSync(const CRegisterSync &) = delete;
    CRegisterSync &operator=(const CRegisterSync &) = delete;

    void SetProgressCallback(ProgressCallback callback) { m_hooks.progress = std::move(callback); }
    void SetBarCallback(BarCallback callback) { m_hooks.bar = std::move(callback); }
    void SetCancelCheck(CancelCheck check) { m_hooks.cancel = std::move(check); }

    // Opens the target on a private connection and data manager; a file that
    // does not exist becomes an empty register. When the folder does not
    // exist the message is shown, the previous target stays open and the
    // result is false.
    bool OpenTarget(const QString &path);
    // nullptr until a target is open.
    CQelBDataManager *Target() const { return m_target.get(); }
    // The backups opening the target made (before its one-time conversion).
    QStringList TargetBackups() const { return m_targetBackups; }

    // False when the copy could not be stored (Error() says why); the
    // destination is then as it was before.
    bool Import();
    bool Export();
    // Import, then Export with both registers reloaded in between; all or
    // nothing: when the Export is not stored, the Import is rolled back too.
    bool Synchronize();

    QString Error() const { return m_error; }
    // What the last operation added to the current register and to the target.
    const Summary &AddedToCurrent() const { return m_toCurrent; }
    const Summary &AddedToTarget() const { return m_toTarget; }

private:
    class Transfer;
    struct Hooks
    {
        ProgressCallback progress;
        BarCallback bar;
        CancelCheck cancel;
        bool Cancelled() const { return cancel && cancel(); }
    };

    bool HasTarget();
    bool Run(CQelBDataManager &source, CQelBDataManager &destination, Summary &added);

    CQelBDataManager &m_current;
    std::unique_ptr<CQelBDataManager> m_target;
    QStringList m_targetBackups;
    Hooks m_hooks;
    QString m_error;
    Summary m_toCurrent;
    Summary m_toTarget;
};
