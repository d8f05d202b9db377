#pragma once

#include "base/userinterface.h"
#include "maintenance/maintenanceworker.h"
#include "maintenance/oldregisterimport.h"
#include "register/cqelbdatamanager.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Database Conversion": imports the register of the previous program
// generation from a folder of old tables, groups and persons always and the
// tests with their tags on request.
//
// The import runs on a worker thread on a connection of its own to the
// register, after a backup of it. A stored import ends with a summary of
// what was added and what the register held already; Close then ends the
// window with Accepted, and the caller reloads the register. When it was
// refused or cancelled, the window says why and stays open.
class TDBConvertForm : public QDialog
{
    Q_OBJECT

public:
    TDBConvertForm(const QString &registerPath, const QString &folder, QWidget *parent = nullptr);

    // Runs the transfers; its signals carry their progress.
    CMaintenanceWorker &Worker() { return m_worker; }
    QStringList BackupsMade() const { return m_backups; }
    // What the import added and found present, or why it stored nothing.
    QString ResultText() const { return m_result; }

    QLineEdit *DirEdit = nullptr;
    QPushButton *DirButton = nullptr;
    QCheckBox *GroupsCheckBox = nullptr;
    QCheckBox *OtherCheckBox = nullptr;
    QPushButton *ConvertButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QLabel *ResultLabel = nullptr;
    QLabel *ProgressLabel = nullptr;
    QProgressBar *ProgressBar = nullptr;

signals:
    void ImportEnded(bool stored);

public slots:
    void DirButtonClick();
    void ConvertButtonClick();
    void CancelButtonClick();
    void CloseButtonClick();
    void SetProgressLabel(const QString &text);
    void SetProgressBar(int position, int maximum);
    // Refused while a transfer runs.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool RunImport(const QString &folder, bool importTests);
    void ImportFinished(bool ok, bool cancelled);
    void SetControlsEnabled(bool on);

    QString m_registerPath;
    // The register as the worker sees it, on a connection of its own.
    CQelBDataManager m_work;
    COldRegisterImport m_import{m_work};
    // The jobs ask and tell the user through the seam the window was made under.
    CMaintenanceWorker m_worker{UI()};
    QStringList m_backups;
    QString m_backupError;
    QString m_result;
    bool m_imported = false;
};
