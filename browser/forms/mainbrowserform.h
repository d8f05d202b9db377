#pragma once

// The database browser: the working area of the main window. The tree of
// groups and persons on the left, the information panel and the contents
// list of what is selected there on the right.
//
// It acts on the commands of a TBrowserCommands that its owner holds (the
// main window puts the same actions in its menus and toolbar): it connects
// the commands on records and the test container, builds its popup menus
// from them and enables them as its level and selection change. A command
// acts on the tree's node or on the list's selected row: the row when the
// list's menu is open, or, with the focus away from the tree, when a record
// row is selected; else the tree's node.
//
// Used by the main window (TVeltraMainForm), which puts things together:
//  - construct it once with the data manager, the settings, the commands and
//    the refresh pause the main window's timer honours, and make it the
//    central widget; connect SelectionChanged;
//  - ShowPerson(p) after a test was run or entered by hand;
//  - Refresh() after the periodic refresh found the register changed;
//  - a chosen compare menu item emits CompareRequested, which the main
//    window turns into a comparison window.

#include "browser/browsercontents.h"
#include "browser/browsernode.h"
#include "browser/testcontainer.h"
#include "browser/comparemenu.h"
#include "base/settings.h"

#include <QIcon>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPoint;
class QSplitter;
class QToolButton;
class CQelBDataManager;
class Settings;
class TBrowserCommands;
class CQelGroup;
class CQelPerson;
class CRefreshPause;
class RegisterTreeWidget;
class QTreeWidgetItem;
class TBrowserContentsModel;
class TContentsDrawTree;
class TElidedField;

class TMainBrowserForm : public QWidget
{
    Q_OBJECT

public:
    TMainBrowserForm(CQelBDataManager &manager, Settings &settings, TBrowserCommands &commands,
                     CRefreshPause &refreshPause, QWidget *parent = nullptr);
    ~TMainBrowserForm() override;

    TBrowserLevel Level() const;
    RegisterTreeWidget *Tree() const { return m_tree; }
    CTestContainer &Container() { return m_container; }
    // What the contents list shows (rows, counts, sorting).
    const CBrowserContents &Contents() const { return *m_contentsData; }

    // Rebuilds the tree from the data manager and selects the group or the
    // person with that id (-1: none). Argument order: group first.
    void BuildTree(int64_t groupId, int64_t personId);
    // The ids to reselect after a reload: the tree's selected person, else
    // its selected group (the other id -1), else both -1.
    void ReselectionIds(int64_t &groupId, int64_t &personId) const;
    // Reloads the register from the open database (another program, a sync
    // or an import changed it) and rebuilds the tree with the same selection
    // and level; the contents list selects again the rows whose record is
    // still shown; the container keeps the entries whose test still exists,
    // and the status bar says how many were dropped.
    void Refresh();
    // Reloads the register from the open database and rebuilds the tree with
    // that selection; the container keeps its entries.
    void ReloadRegister(int64_t groupId, int64_t personId);

    void ShowDatabase();
    void ShowGroup(CQelGroup *group);
    void ShowPerson(CQelPerson *person);
    void ShowContainer();

    // Fill ComparePopupMenu with what the tree's selected person, its
    // selected group or the container offers to compare, and pop it up just
    // below the button.
    void ShowPersonCompareMenu(QWidget *button);
    void ShowGroupCompareMenu(QWidget *button);
    void ShowContainerCompareMenu(QWidget *button);
    QMenu *ComparePopupMenu() const { return m_comparePopupMenu; }
    // A compare menu item's tag: asks for that comparison.
    void PopupClick(int tag);

    // Opens another register file chosen in a file dialog; a file that does
    // not open leaves the previous tree.
    void ChangeDatabase();
    void ClearContainer();
    // Empties the contents list before the register changes under it; the
    // next Show... fills it again.
    void ClearContents();
    // Opens the register file at path in place of the open one; false (and
    // nothing changed) when it does not open. ChangeDatabase's work after
    // the file dialog.
    bool OpenDatabaseFile(const QString &path);

    // The contents list (for the tree's drop handling and for tests).
    TContentsDrawTree *ContentsDrawTree() const { return m_contents; }
    TBrowserContentsModel *ContentsModel() const { return m_model; }
    // The rows currently selected in the contents list, in list order.
    QList<TBrowserNodeData> SelectedRows() const;
    // The filter of the person and container levels (0 all, 1 Astrand,
    // 2 YMCA, 3 manual).
    int TestFilter() const;
    void SetTestFilter(int item);
    // Runs the header click on column c, as a click on that header does.
    void HeaderClick(int column);

    // The title of the information panel and the text of one of its labels
    // by name ("GroupCountLabel", ...).
    QString TypeLabelText() const;
    QString PanelText(const QString &labelName) const;
    QStringList TestFilterItems() const;

    TBrowserCommands &Commands() const { return m_commands; }

    // What the browser keeps between runs: the splitter, the list's column
    // widths and sorting, the open groups, the selected group or person
    // and the container's entries.
    void StoreState(Settings::WindowState &state) const;
    // Puts back what StoreState kept over the register now open; entries of
    // tests that are gone are dropped, and the status bar says how many.
    void RestoreState(const Settings::WindowState &state);

    // The icon the information panel shows above its title for a level.
    static QIcon LevelIcon(TBrowserLevel level);
    // The image above the information panel's title.
    QLabel *LevelImage() const { return m_levelImage; }

    QMenu *DBOptionsPopupMenu() const { return m_dbOptionsPopupMenu; }
    // The popup menu for a row of the contents list (none for no row).
    QMenu *PopupMenuFor(const TBrowserNodeData *row) const;
    QMenu *DatabasePopupMenu() const { return m_databasePopupMenu; }
    QMenu *GroupPopupMenu() const { return m_groupPopupMenu; }
    QMenu *PersonPopupMenu() const { return m_personPopupMenu; }
    QMenu *ContainerPopupMenu() const { return m_containerPopupMenu; }
    // Double-click on a row of the contents list.
    void ContentsDblClick(const QModelIndex &index);
    // The right-click menu of a tree node: the commands on that node's
    // record.
    std::unique_ptr<QMenu> TreePopupMenu(QTreeWidgetItem *node);
    // The find field above the tree (Ctrl+F).
    QLineEdit *FindEdit() const { return m_findEdit; }
    void OpenAnalysis(const TBrowserNodeData &row);

signals:
    // The tree's selection: a group (person none), a person with its group,
    // or none of them (the database, the container, or the records are about
    // to be reloaded). The records are the data manager's, valid until the
    // next reload.
    void SelectionChanged(CQelGroup *group, CQelPerson *person);
    // A passing note for the status bar.
    void StatusMessage(const QString &text);
    // Opening another register made these backups (its conversion's).
    void BackupsMade(const QStringList &paths);
    // A compare menu item was chosen.
    void CompareRequested(const CompareRequest &request);

private:
    // What a command acts on; see the class comment.
    enum class Target { Tree, List };

    void CreateControls();
    QWidget *CreateInfoPanel();
    void CreatePopupMenus();
    void ConnectCommands();
    Target CommandTarget() const;
    // The list's selected row when the command acts on it, else none.
    const TBrowserNodeData *TargetRow() const;
    // Runs a popup menu whose commands act on the target.
    void ExecMenu(QMenu &menu, const QPoint &globalPos, Target target);
    void ShowLevel();
    void ShowSortIndicator();
    // Whether every cell of the rows shown fits one line in the list's font.
    bool RowTextsFitOneLine() const;
    void SetEnabledCommands(const CBrowserContents::EnabledCommands &buttons);
    int GroupCount() const;
    void ResetTree(int64_t groupId, int64_t personId);
    void TreeSelected(QTreeWidgetItem *node);

    void ContentsSelectionChanged();
    void ContentsContextMenu(const QPoint &pos);
    void TestRadioGroupClick();
    const TBrowserNodeData *FirstSelectedRow() const;
    // The list's rows when a command acts on several of them, else none.
    QList<TBrowserNodeData> SeveralTargetRows() const;
    // Remove and Move on several selected persons or tests at once, with
    // one question; false when fewer than two rows are the target.
    bool RemoveSeveral();
    bool MoveSeveral();

    void RemoveGroup();
    void RemovePerson();
    void MovePerson();
    void RemoveTest();
    void RemoveTarget();
    // The list's selected row by its level.
    void RemoveSelected();
    // The analysis window of the first selected test row.
    void AnalyzeSelected();
    void PreselectRowInTree(const TBrowserNodeData &row);
    void AddTestToContainer();
    void AddGroupTestsToContainer();
    void AddPersonTestsToContainer();
    void AddAllTestsToContainer();
    void RemoveTestFromContainer();
    void RemoveAllTestsFromContainer();
    void InsertRecord();
    void EditTarget();
    void EditSelectedRow();
    void CompareSelected();
    void ShowCompareMenu(const std::vector<CompareMenuItem> &items, QWidget *button);

    CQelBDataManager &m_manager;
    Settings &m_settings;
    TBrowserCommands &m_commands;
    CRefreshPause &m_refreshPause;
    std::optional<Target> m_menuTarget;
    std::unique_ptr<CBrowserContents> m_contentsData;
    CTestContainer m_container;

    QSplitter *m_splitter = nullptr;
    QWidget *m_leftPanel = nullptr;
    QToolButton *m_moreButton = nullptr;
    QLineEdit *m_findEdit = nullptr;
    RegisterTreeWidget *m_tree = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_levelImage = nullptr;
    // Groups to open at the next tree reset (those open before a reload).
    QList<int64_t> m_pendingExpanded;
    QWidget *m_databasePanel = nullptr;
    QWidget *m_groupPanel = nullptr;
    QWidget *m_personPanel = nullptr;
    TElidedField *m_databaseEdit = nullptr;
    QButtonGroup *m_testButtons = nullptr;
    TContentsDrawTree *m_contents = nullptr;
    TBrowserContentsModel *m_model = nullptr;

    QMenu *m_dbOptionsPopupMenu = nullptr;
    QMenu *m_databasePopupMenu = nullptr;
    QMenu *m_groupPopupMenu = nullptr;
    QMenu *m_personPopupMenu = nullptr;
    QMenu *m_containerPopupMenu = nullptr;
    QMenu *m_comparePopupMenu = nullptr;
};
