#pragma once

#include "browser/browsercontents.h"
#include "browser/refreshpause.h"
#include "report/reportoutput.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CQelGroup;
class CQelPerson;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class TMainBrowserForm;
class TSelectionPanel;
struct CompareRequest;
struct TestRef;

// The program's main window. Its construction is the start-up: it opens the
// register, shows the settings dialog on a first run and ends by starting the
// refresh timer and placing the browser as the central widget.
//
// The toolbar buttons are QAction pointers (each shown as a tool button on
// MainToolBar); the browser enables and disables them with setEnabled() as
// its view changes, and tests press them with trigger().
class TVeltraMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TVeltraMainForm(QWidget *parent = nullptr);
    ~TVeltraMainForm() override;

    // False when the start-up ended the program (the register folder was not
    // to be created, or the register could not be opened); the window must
    // then not be shown and the program ends.
    bool StartedUp() const { return m_startedUp; }

    // The browser tree's selection as the browser reports it; records of the
    // data manager, not owned, dropped on every reload.
    CQelPerson *CurrentPerson = nullptr;
    CQelGroup *CurrentGroup = nullptr;

    // Texts of the database selection panel; both repaint the status bar.
    void SetGroupText(const QString &text);
    void SetPersonText(const QString &text);
    QString GroupText() const { return m_groupText; }
    QString PersonText() const { return m_personText; }

    // The window that is active (an analysis or comparison window) hands in
    // what "Print" and "Export" do; an empty export handler means none.
    void SetPrintExportHandlers(std::function<void(QObject *sender)> print,
                                std::function<bool()> exportFn);
    // Opens the analysis window of a stored test; the most recently
    // activated analysis window owns Print and Export.
    void OpenAnalysis(const TestRef &test);
    // Enables the "Print" menu item with PrintToolButton and the "Export"
    // menu item with ExportToolButton.
    void EnablePrintExport(bool print, bool exportOn);

    // Null until the end of start-up.
    TMainBrowserForm *Browser() const { return m_browser; }

    // Refresh every 5 seconds; switched off around long operations.
    QTimer *TriggerTimer = nullptr;
    // Held by the browser while one of its dialogs, questions or drags is
    // open; the refresh does not run then.
    CRefreshPause TriggerTimerPause;

    QToolBar *MainToolBar = nullptr;
    QAction *AddGroupToolButton = nullptr;
    QAction *EditGroupToolButton = nullptr;
    QAction *AddPersonToolButton = nullptr;
    QAction *EditPersonToolButton = nullptr;
    QAction *RemoveToolButton = nullptr;
    QAction *PrintToolButton = nullptr;
    QAction *ExportToolButton = nullptr;
    QAction *AnalyseToolButton = nullptr;
    QAction *CompareToolButton = nullptr;
    QAction *TestToolButton = nullptr;
    QMenu *ToolBarPopupMenu = nullptr;
    QAction *NormalButtonsItem = nullptr;
    QAction *FlatButtonsItem = nullptr;

    // Main menu.
    QAction *ChangeDatabase1 = nullptr;
    QAction *Sychronize1 = nullptr;
    QAction *ImportOldParadoxDatabase1 = nullptr;
    QAction *FilePrintSetupItem = nullptr;
    QAction *FileSettingsItem = nullptr;
    QAction *PrintItem = nullptr;
    QAction *ExportItem = nullptr;
    QAction *FileExitItem = nullptr;
    QAction *TestItem = nullptr;
    QAction *TestAddManualylItem = nullptr;
    QAction *HelpContentsItem = nullptr;
    QAction *HelpAboutItem = nullptr;

    QStatusBar *MainStatusBar = nullptr;
    TSelectionPanel *SelectionPanel = nullptr;
    // Where the hints of the menus and the toolbar show, beside the panel.
    QLabel *HintLabel = nullptr;

    // The welcome window shown at the first paint, while it is open.
    QWidget *WelcomeScreen() const { return m_welcome.data(); }

public slots:
    void TriggerTimerTimer();

    void FileSettingsItemClick();
    void FilePrintSetupItemClick();
    void PrintItemClick();
    void ExportItemClick();
    void FileExitItemClick();
    void HelpContentsItemClick();
    void HelpAboutItemClick();
    void ChangeDatabase1Click();
    void Sychronize1Click();
    void ImportOldParadoxDatabase1Click();
    void AddGroupToolButtonClick();
    void EditGroupToolButtonClick();
    void AddPersonToolButtonClick();
    void EditPersonToolButtonClick();
    void RemoveToolButtonClick();
    void CompareToolButtonClick();
    void TestItemClick();
    void TestAddManualylItemClick();
    void ToolBarPopupMenuPopup();
    void NormalButtonsItemClick();
    void FlatButtonsItemClick();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    bool RunStartup();
    void SetToolBarFlat(bool flat);
    void FormPaint();
    void BrowserSelectionChanged(CQelGroup *group, CQelPerson *person);
    void ApplyBrowserToolButtons(const CBrowserContents::ToolButtons &on);
    // The selected person, or none after telling the user to select one.
    CQelPerson *TestPerson();
    void OfferInterruptedTests(const QString &registerPath);
    void OpenComparison(const CompareRequest &request);
    // Runs the synchronisation or import window with the refresh stopped;
    // when it changed the register, the browser shows it again with its
    // selection.
    void RunMaintenanceWindow(QDialog &form);
    // Names the backups made since the last call in the status bar.
    void ShowBackupsMade(const QStringList &paths);

    bool m_startedUp = false;
    bool m_toolBarFlat = true;
    bool m_welcomeShown = false;
    QString m_groupText;
    QString m_personText;
    std::function<void(QObject *)> m_print;
    std::function<bool()> m_export;
    TMainBrowserForm *m_browser = nullptr;
    QPointer<QWidget> m_welcome;
    // The comparison window whose Print is in force, only to be told apart
    // when a window goes; never used as a pointer.
    const QObject *m_printTarget = nullptr;
    TReportOutput m_reportOutput; // the session's printer and page settings
};
