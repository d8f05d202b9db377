#pragma once

#include "browser/browserfilter.h"
#include "ui/onelinetexts.h"
#include "ui/veltraicons.h"

#include <QIcon>
#include <QTreeWidget>

#include <cstdint>

class CQelBDataManager;
class CQelGroup;
class CQelPerson;
class CRefreshPause;
class CTestContainer;
class Settings;

// The navigation tree on the left of the browser: the database with its
// groups and their persons, and the test container. A group's person nodes
// are made when they are first needed (the group is opened, one of its
// persons is looked for or matches the find field), so that a register of
// many persons starts without a node for each of them. The node to show is
// announced with Selected (the browser shows it and tells the main window).
// The tree also adds, edits and removes groups and persons, moves a person
// to another group (by drag and drop, or by choosing the group in a dialog),
// and takes rows of the contents list dropped on the container node.
class RegisterTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    // The node images; the image also tells the kind of a node.
    enum ImageIndex { imSelect = 0, imDatabase = 1, imGroup = 2, imPerson = 3, imContainer = 4 };

    // The settings give a new person's country and the person dialog's units.
    RegisterTreeWidget(CQelBDataManager &manager, const Settings &settings, CTestContainer &container,
                  CRefreshPause &refreshPause, QWidget *parent = nullptr);

    // Rebuilds every node from the data manager and selects the group or the
    // person with that id (-1: none).
    void LoadTree(int64_t groupId, int64_t personId);

    // The ids of the group nodes that are expanded, and expanding those of
    // them that the tree still has (a reload keeps what the user opened).
    QList<int64_t> ExpandedGroupIds() const;
    void ExpandGroups(const QList<int64_t> &groupIds);

    // The person of the selected node, or none.
    CQelPerson *SelectedPerson() const;
    // The selected group, or the group of the selected person, or none.
    CQelGroup *SelectedGroup() const;
    // Selects the first child of the selected node that shows this group or person.
    void SelectChildGroup(const CQelGroup &group);
    void SelectChildPerson(const CQelPerson &person);

    // Adds a new group, or edits the selected one, through the group dialog.
    // True when something was stored.
    bool EditGroup(bool add);
    // Adds a new person to the selected group (or to the group of the
    // selected person), or edits the selected person. True when stored.
    bool EditPerson(bool add);
    // Removes the selected group with its persons and their tests, after two
    // questions; refuses when no group is selected.
    void RemoveGroupNode();
    // Removes the selected person with all tests, after a question.
    void RemovePersonNode();
    // Asks for another group, in the tree's order, for the selected person
    // and moves the person there, as a drop on that group does.
    void MovePersonNode();
    void AddPersonTestsToContainer(CQelPerson &person);

    // Shows only the groups and persons that match the find field's text
    // (all of them for an empty text); kept through adding, editing and
    // removing until the next call.
    void ApplyFilter(const QString &text);
    // Selects the first group or person, in the tree's order, whose own
    // name matches; false when none does.
    bool OpenFirstMatch();

    // Whether a drag from source may be dropped on the node, and the drop
    // itself; the drag events of the widget use these.
    bool DragOver(QObject *source, QTreeWidgetItem *node) const;
    void DragDrop(QObject *source, QTreeWidgetItem *node);

    QTreeWidgetItem *DatabaseNode() const;
    QTreeWidgetItem *ContainerNode() const;
    QTreeWidgetItem *GroupNode(int64_t groupId) const;
    // Makes the person nodes of the person's group when they are not made yet.
    QTreeWidgetItem *PersonNode(int64_t personId);

    static int NodeLevel(const QTreeWidgetItem *node);
    static int NodeImage(const QTreeWidgetItem *node);
    static CQelGroup *NodeGroup(const QTreeWidgetItem *node);
    static CQelPerson *NodePerson(const QTreeWidgetItem *node);

signals:
    // The node to show: the new current node, or the current one after its
    // record changed.
    void Selected(QTreeWidgetItem *node);
    // A person was stored under another group; the register must be
    // reloaded with that person selected.
    void PersonMoved(int64_t personId);

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // A node not yet in the tree.
    QTreeWidgetItem *NewNode(const QString &text, int image);
    QTreeWidgetItem *AddNode(QTreeWidgetItem *parent, const QString &text, int image);
    QTreeWidgetItem *AddGroupNode(QTreeWidgetItem *parent, CQelGroup &group);
    QTreeWidgetItem *NewPersonNode(CQelPerson &person);
    // Sets a node's text; the rows keep one height while every text fits
    // one line in the tree's font.
    void SetNodeText(QTreeWidgetItem *node, const QString &text);
    QTreeWidgetItem *AddPersonNode(QTreeWidgetItem *parent, CQelPerson &person);
    // Makes the group node's person nodes unless it has them.
    void FillGroupNode(QTreeWidgetItem *groupNode);
    // The group node's person node of that id, its nodes made if need be.
    QTreeWidgetItem *ChildPersonNode(QTreeWidgetItem *groupNode, int64_t personId);
    // Hides the group node's person nodes that the find field leaves out.
    void ShowMatchingPersons(QTreeWidgetItem *groupNode);
    bool IsShown(const CQelGroup *group) const;
    bool IsShown(const CQelPerson *person) const;
    void SortAndRepaint();
    // The register's names changed: the filter folds them again.
    void Refilter();
    void SelectChild(bool (*matches)(const QTreeWidgetItem *, int64_t), int64_t id);
    void DropOnContainer(const QObject *contentsList);
    // After MovePerson's question; announces the move with PersonMoved.
    void MovePerson(const CQelPerson &person, CQelGroup &target);

    // Made once: thousands of nodes share each image.
    const QIcon m_icons[5] = {VeltraIcons::Icon(QStringLiteral("select")), VeltraIcons::Icon(QStringLiteral("database")),
                              VeltraIcons::Icon(QStringLiteral("group")), VeltraIcons::Icon(QStringLiteral("person")),
                              VeltraIcons::Icon(QStringLiteral("container"))};
    OneLineTexts m_oneLine{font()};
    CQelBDataManager &m_manager;
    const Settings &m_settings;
    CTestContainer &m_container;
    CRefreshPause &m_refreshPause;
    CBrowserFilter m_filter;
    QString m_filterText;
    // Without a text to find everything is shown and the names need no
    // folding; they are folded again at the first search after a change.
    bool m_filtering = false;
    bool m_filterStale = true;
    CBrowserFilter::Matches m_matches;
};
