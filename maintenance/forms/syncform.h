#pragma once

#include "base/userinterface.h"
#include "maintenance/maintenanceworker.h"
#include "maintenance/registersync.h"
#include "register/cqelbdatamanager.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class Settings;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// "Synchronize Databases": merges the register with a second register file,
// the target, in either direction or both. The five most recent targets and
// the selected one are kept in the settings.
//
// The transfer runs on a worker thread on a connection of its own to the
// register, so the program's records are not touched while it runs; the
// window closes with Accepted once a transfer ran, and the caller then
// reloads the register. Each file a transfer writes into is backed up first.
class TSyncForm : public QDialog
{
    Q_OBJECT

public:
    enum class Direction { Import, Export, Both };

    // The recent targets and the selection are read from and kept in the settings.
    TSyncForm(const QString &registerPath, Settings &settings, QWidget *parent = nullptr);
    // Writes the recent targets and the selection to the settings.
    ~TSyncForm() override;

    // The Browse dialog's work after OK: the path becomes the newest entry
    // (dropping the oldest of five) and is opened.
    void AddTarget(const QString &path);
    // Starts a transfer on the worker; false when none could start (one is
    // running, or no target is open).
    bool StartTransfer(Direction direction);
    bool Transferring() const { return m_worker.IsRunning(); }

    // Runs the transfers; its signals carry their progress.
    CMaintenanceWorker &Worker() { return m_worker; }
    // The backups the transfers of this window made.
    QStringList BackupsMade() const { return m_backups; }
    // What the last transfer added, or why it stored nothing.
    QString ResultText() const;

    QComboBox *DBComboBox = nullptr;
    QPushButton *BrowseButton = nullptr;
    QTreeWidget *DBTreeWidget = nullptr;
    QWidget *AnimationPanel = nullptr;
    QProgressBar *BusyIndicator = nullptr;
    QLabel *InfoLabel = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *CancelButton = nullptr;
    QLabel *ResultLabel = nullptr;
    QPushButton *SyncButton = nullptr;
    QPushButton *ExportButton = nullptr;
    QPushButton *ImportButton = nullptr;
    QPushButton *CloseButton = nullptr;

signals:
    // A transfer has ended (stored, failed or cancelled) and the window
    // shows its result.
    void TransferEnded(bool stored);

public slots:
    void BrowseButtonClick();
    void CancelButtonClick();
    void CloseButtonClick();
    // Refused while a transfer runs.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *CreateTargetBox();
    QWidget *CreateInstructionsBox();
    void OpenTarget(const QString &path);
    void FillTree();
    bool RunTransfer(Direction direction);
    void TransferFinished(bool ok, bool cancelled);
    void SetButtonsEnabled(bool on);

    QString m_registerPath;
    Settings &m_settings;
    // The register as the worker sees it, on a connection of its own.
    CQelBDataManager m_work;
    CRegisterSync m_sync{m_work};
    // The jobs ask and tell the user through the seam the window was made under.
    CMaintenanceWorker m_worker{UI()};
    Direction m_direction = Direction::Both;
    bool m_transferred = false;
    bool m_backupRefused = false;
    QStringList m_backups;
    QString m_backupError;
};
