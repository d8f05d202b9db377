#pragma once

#include "browser/browsercontents.h"
#include "browser/refreshpause.h"
#include "report/reportoutput.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CQelBDataManager;
class CQelGroup;
class CQelPerson;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class Settings;
class TBrowserCommands;
class TMainBrowserForm;
class TSelectionPanel;
struct CompareRequest;
struct TestRef;

// The program's main window over a register that the start-up (RunStartup)
// opened: the browser as its central widget, and the refresh timer.
//
// Its menus, its toolbar and the browser's popup menus hold the actions of
// one TBrowserCommands (commands()); the browser enables them as its view
// changes, and tests trigger them by name.
class TVeltraMainForm : public QMainWindow
{
    Q_OBJECT

public:
    // startupBackups: the backups the start-up made (a conversion, an
    // import), named in the status bar.
    TVeltraMainForm(CQelBDataManager &manager, Settings &settings, const QStringList &startupBackups = {},
                    QWidget *parent = nullptr);
    ~TVeltraMainForm() override;

    TBrowserCommands &commands() const { return *m_commands; }

    // Shows the window where and as large as the user left it, maximised
    // the first time.
    void ShowAsLeft();
    // Keeps the window's and the browser's state in the settings and saves
    // them (the window does so when it closes).
    void KeepState();

    // The browser tree's selection as the browser reports it; records of the
    // data manager, not owned, dropped on every reload.
    CQelPerson *CurrentPerson() const { return m_currentPerson; }
    CQelGroup *CurrentGroup() const { return m_currentGroup; }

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
    // Enables Print (and Close, for the window that prints) and Export.
    void EnablePrintExport(bool print, bool exportOn);

    TMainBrowserForm *Browser() const { return m_browser; }

    // The refresh every 5 seconds; switched off around long operations.
    QTimer *RefreshTimer() const { return m_refreshTimer; }
    // Held by the browser while one of its dialogs, questions or drags is
    // open; the refresh does not run then.
    CRefreshPause &RefreshPause() { return m_refreshPause; }
    // Runs the refresh now, as the timer does.
    void RefreshNow();

    QToolBar *MainToolBar() const { return m_toolBar; }
    // The toolbar's own popup menu: normal or flat buttons.
    QMenu *ToolBarPopupMenu() const { return m_toolBarPopupMenu; }
    // Where the hints of the menus and the toolbar show, beside the panel.
    QLabel *HintLabel() const { return m_hintLabel; }
    TSelectionPanel *SelectionPanel() const { return m_selectionPanel; }

    // The welcome window shown at the first paint, while it is open.
    QWidget *WelcomeScreen() const { return m_welcome.data(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ConnectCommands();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void SetToolBarFlat(bool flat);
    void FormPaint();
    void BrowserSelectionChanged(CQelGroup *group, CQelPerson *person);
    // The selected person, or none after telling the user to select one.
    CQelPerson *TestPerson();
    void OpenComparison(const CompareRequest &request);
    // Remembers the analysis or comparison window that Close closes.
    void SetCloseTarget(QWidget *window);
    // Runs the synchronisation or import window with the refresh stopped;
    // when it changed the register, the browser shows it again with its
    // selection.
    void RunMaintenanceWindow(QDialog &form);
    // Names the backups made since the last call in the status bar.
    void ShowBackupsMade(const QStringList &paths);

    void ShowSettings();
    void ShowPrintSetup();
    void PrintActive();
    void ExportActive();
    void ShowAbout();
    void Synchronize();
    void ImportOldRegister();
    void PerformTest();
    void AddTestByHand();

    CQelBDataManager &m_manager;
    Settings &m_settings;
    TBrowserCommands *m_commands = nullptr;
    CQelPerson *m_currentPerson = nullptr;
    CQelGroup *m_currentGroup = nullptr;
    QTimer *m_refreshTimer = nullptr;
    CRefreshPause m_refreshPause;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_toolBarPopupMenu = nullptr;
    QAction *m_normalButtons = nullptr;
    QAction *m_flatButtons = nullptr;
    TSelectionPanel *m_selectionPanel = nullptr;
    QLabel *m_hintLabel = nullptr;

    bool m_toolBarFlat = true;
    bool m_welcomeShown = false;
    QString m_groupText;
    QString m_personText;
    QStringList m_backupNotes; // the backups named so far, oldest first
    std::function<void(QObject *)> m_print;
    std::function<bool()> m_export;
    TMainBrowserForm *m_browser = nullptr;
    QPointer<QWidget> m_welcome;
    // The comparison window whose Print is in force, only to be told apart
    // when a window goes; never used as a pointer.
    const QObject *m_printTarget = nullptr;
    // The analysis or comparison window activated last.
    QPointer<QWidget> m_closeTarget;
    TReportOutput m_reportOutput; // the session's printer and page settings
};
