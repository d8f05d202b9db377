#include "browser/forms/registertreewidget.h"

#include "base/settings.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "browser/browseractions.h"
#include "browser/browsercontents.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/editfindgrouppersonctrls.h"
#include "browser/forms/movepersonform.h"
#include "browser/nameorder.h"
#include "browser/refreshpause.h"
#include "browser/testcontainer.h"
#include "register/cqelbdatamanager.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kRecordRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kFilledRole = Qt::UserRole + 2; // a group node whose person nodes are made
const QString kNoSelection = QStringLiteral(" - - - ");

// Nodes sort by their text in the order of names everywhere in the browser.
class TTreeNode : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        return CNameOrder::ForUser()(text(0), other.text(0));
    }
};

bool IsGroupWithId(const QTreeWidgetItem *node, int64_t id)
{
    const CQelGroup *group = RegisterTreeWidget::NodeGroup(node);
    return group && group->ID == id;
}

bool IsPersonWithId(const QTreeWidgetItem *node, int64_t id)
{
    const CQelPerson *person = RegisterTreeWidget::NodePerson(node);
    return person && person->ID == id;
}

} // namespace

RegisterTreeWidget::RegisterTreeWidget(CQelBDataManager &manager, const Settings &settings, CTestContainer &container,
                             CRefreshPause &refreshPause, QWidget *parent)
    : QTreeWidget(parent)
    , m_manager(manager)
    , m_settings(settings)
    , m_container(container)
    , m_refreshPause(refreshPause)
{
    setObjectName(QStringLiteral("RegisterTreeWidget"));
    setHeaderHidden(true);
    setColumnCount(1);
    // Every node is an icon and a name: the first row's height serves for
    // all while the names fit one line (see SetNodeText), which spares
    // measuring each row shown and those at the end for the scroll bar.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    QApplication::setStartDragDistance(10);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current)
            emit Selected(current);
    });
    connect(this, &QTreeWidget::itemExpanded, this, &RegisterTreeWidget::FillGroupNode);
}

int RegisterTreeWidget::NodeLevel(const QTreeWidgetItem *node)
{
    int level = 0;
    for (const QTreeWidgetItem *p = node ? node->parent() : nullptr; p; p = p->parent())
        ++level;
    return level;
}

int RegisterTreeWidget::NodeImage(const QTreeWidgetItem *node)
{
    return node ? node->data(0, kImageRole).toInt() : imSelect;
}

CQelGroup *RegisterTreeWidget::NodeGroup(const QTreeWidgetItem *node)
{
    if (NodeImage(node) != imGroup)
        return nullptr;
    return reinterpret_cast<CQelGroup *>(node->data(0, kRecordRole).value<quintptr>());
}

CQelPerson *RegisterTreeWidget::NodePerson(const QTreeWidgetItem *node)
{
    if (NodeImage(node) != imPerson)
        return nullptr;
    return reinterpret_cast<CQelPerson *>(node->data(0, kRecordRole).value<quintptr>());
}

QTreeWidgetItem *RegisterTreeWidget::NewNode(const QString &text, int image)
{
    auto *node = new TTreeNode;
    SetNodeText(node, text);
    node->setIcon(0, m_icons[image]);
    node->setData(0, kImageRole, image);
    return node;
}

QTreeWidgetItem *RegisterTreeWidget::AddNode(QTreeWidgetItem *parent, const QString &text, int image)
{
    QTreeWidgetItem *node = NewNode(text, image);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

QTreeWidgetItem *RegisterTreeWidget::AddGroupNode(QTreeWidgetItem *parent, CQelGroup &group)
{
    QTreeWidgetItem *node = AddNode(parent, group.Name, imGroup);
    node->setData(0, kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(&group)));
    // Opens as a group with persons before their nodes are made.
    if (!group.PersonList.empty())
        node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

void RegisterTreeWidget::SetNodeText(QTreeWidgetItem *node, const QString &text)
{
    if (uniformRowHeights() && !m_oneLine.Fit(text)) {
        // A name drawn in a fallback font or on two lines makes its row
        // of another height: from now on each row is measured.
        setUniformRowHeights(false);
        scheduleDelayedItemsLayout();
    }
    node->setText(0, text);
}

// The names were looked at in the font the tree had.
void RegisterTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && uniformRowHeights()) {
        setUniformRowHeights(false);
        scheduleDelayedItemsLayout();
    }
    QTreeWidget::changeEvent(event);
}

QTreeWidgetItem *RegisterTreeWidget::NewPersonNode(CQelPerson &person)
{
    QTreeWidgetItem *node = NewNode(CBrowserContents::DisplayName(person), imPerson);
    node->setData(0, kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(&person)));
    return node;
}

QTreeWidgetItem *RegisterTreeWidget::AddPersonNode(QTreeWidgetItem *parent, CQelPerson &person)
{
    QTreeWidgetItem *node = NewPersonNode(person);
    parent->addChild(node);
    return node;
}

void RegisterTreeWidget::FillGroupNode(QTreeWidgetItem *groupNode)
{
    CQelGroup *group = NodeGroup(groupNode);
    if (!group || groupNode->data(0, kFilledRole).toBool())
        return;
    groupNode->setData(0, kFilledRole, true);
    QList<QTreeWidgetItem *> nodes;
    nodes.reserve(qsizetype(group->PersonList.size()));
    for (CQelPerson &person : group->PersonList)
        nodes << NewPersonNode(person);
    groupNode->addChildren(nodes);
    groupNode->sortChildren(0, Qt::AscendingOrder);
    groupNode->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    ShowMatchingPersons(groupNode);
}

QTreeWidgetItem *RegisterTreeWidget::ChildPersonNode(QTreeWidgetItem *groupNode, int64_t personId)
{
    FillGroupNode(groupNode);
    for (int j = 0; groupNode && j < groupNode->childCount(); ++j) {
        if (IsPersonWithId(groupNode->child(j), personId))
            return groupNode->child(j);
    }
    return nullptr;
}

QTreeWidgetItem *RegisterTreeWidget::DatabaseNode() const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (NodeImage(topLevelItem(i)) == imDatabase)
            return topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem *RegisterTreeWidget::ContainerNode() const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (NodeImage(topLevelItem(i)) == imContainer)
            return topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem *RegisterTreeWidget::GroupNode(int64_t groupId) const
{
    QTreeWidgetItem *root = DatabaseNode();
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (IsGroupWithId(root->child(i), groupId))
            return root->child(i);
    }
    return nullptr;
}

namespace {

bool HoldsPerson(const CQelGroup *group, int64_t personId)
{
    return group && std::any_of(group->PersonList.begin(), group->PersonList.end(),
                                [personId](const CQelPerson &person) { return person.ID == personId; });
}

} // namespace

QTreeWidgetItem *RegisterTreeWidget::PersonNode(int64_t personId)
{
    QTreeWidgetItem *root = DatabaseNode();
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (HoldsPerson(NodeGroup(root->child(i)), personId))
            return ChildPersonNode(root->child(i), personId);
    }
    return nullptr;
}

void RegisterTreeWidget::LoadTree(int64_t groupId, int64_t personId)
{
    BusyCursor busy;
    clear();
    // The nodes are put together before the tree shows them: each node added
    // to a shown node would tell the view on its own.
    QTreeWidgetItem *root = NewNode(LoadStr(Str::Database), imDatabase);
    QTreeWidgetItem *target = nullptr;
    QTreeWidgetItem *personGroup = nullptr;
    for (CQelGroup *group = m_manager.FirstGroup(); group; group = m_manager.NextGroup()) {
        QTreeWidgetItem *groupNode = AddGroupNode(root, *group);
        if (group->ID == groupId)
            target = groupNode;
        // -1 names no person: the groups' persons need no look.
        if (!personGroup && personId != -1 && HoldsPerson(group, personId))
            personGroup = groupNode;
    }
    addTopLevelItem(root);
    // Only the selected person's group has its person nodes made.
    if (QTreeWidgetItem *personNode = personGroup ? ChildPersonNode(personGroup, personId) : nullptr)
        target = personNode;
    setCurrentItem(target ? target : root);
    AddNode(nullptr, LoadStr(Str::TestContainer), imContainer);
    SortAndRepaint();
    root->setExpanded(true);
}

QList<int64_t> RegisterTreeWidget::ExpandedGroupIds() const
{
    QList<int64_t> ids;
    const QTreeWidgetItem *root = DatabaseNode();
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (root->child(i)->isExpanded())
            if (const CQelGroup *group = NodeGroup(root->child(i)))
                ids << group->ID;
    }
    return ids;
}

void RegisterTreeWidget::ExpandGroups(const QList<int64_t> &groupIds)
{
    for (const int64_t id : groupIds) {
        if (QTreeWidgetItem *node = GroupNode(id)) {
            FillGroupNode(node);
            node->setExpanded(true);
        }
    }
}

// Every change of the nodes comes here: the filter folds the names again
// and hides what does not match.
void RegisterTreeWidget::SortAndRepaint()
{
    sortItems(0, Qt::AscendingOrder);
    Refilter();
    viewport()->update();
}

void RegisterTreeWidget::Refilter()
{
    m_filterStale = true;
    ApplyFilter(m_filterText);
}

bool RegisterTreeWidget::IsShown(const CQelGroup *group) const
{
    return !m_filtering || m_matches.ShownGroups.count(group);
}

bool RegisterTreeWidget::IsShown(const CQelPerson *person) const
{
    return !m_filtering || m_matches.ShownPersons.count(person);
}

void RegisterTreeWidget::ShowMatchingPersons(QTreeWidgetItem *groupNode)
{
    for (int j = 0; j < groupNode->childCount(); ++j) {
        QTreeWidgetItem *personNode = groupNode->child(j);
        personNode->setHidden(!IsShown(NodePerson(personNode)));
    }
}

void RegisterTreeWidget::ApplyFilter(const QString &text)
{
    m_filterText = text;
    m_filtering = !text.trimmed().isEmpty();
    if (m_filtering && m_filterStale) {
        m_filter.Rebuild(m_manager.Groups());
        m_filterStale = false;
    }
    m_matches = m_filtering ? m_filter.Find(text) : CBrowserFilter::Matches();
    QTreeWidgetItem *root = DatabaseNode();
    setUpdatesEnabled(false);
    for (int i = 0; root && i < root->childCount(); ++i) {
        QTreeWidgetItem *groupNode = root->child(i);
        groupNode->setHidden(!IsShown(NodeGroup(groupNode)));
        // The persons found are in sight.
        if (m_filtering && !groupNode->isHidden()) {
            FillGroupNode(groupNode);
            groupNode->setExpanded(true);
        }
        ShowMatchingPersons(groupNode);
    }
    setUpdatesEnabled(true);
}

bool RegisterTreeWidget::OpenFirstMatch()
{
    const std::unordered_set<const CQelGroup *> groups(m_matches.MatchingGroups.begin(),
                                                      m_matches.MatchingGroups.end());
    const std::unordered_set<const CQelPerson *> persons(m_matches.MatchingPersons.begin(),
                                                        m_matches.MatchingPersons.end());
    QTreeWidgetItem *root = DatabaseNode();
    for (int i = 0; root && i < root->childCount(); ++i) {
        QTreeWidgetItem *groupNode = root->child(i);
        const CQelGroup *group = NodeGroup(groupNode);
        // Without a text to find every name matches.
        if (!m_filtering || groups.count(group)) {
            setCurrentItem(groupNode);
            return true;
        }
        if (group && std::any_of(group->PersonList.begin(), group->PersonList.end(),
                                 [&persons](const CQelPerson &person) { return persons.count(&person); }))
            FillGroupNode(groupNode);
        for (int j = 0; j < groupNode->childCount(); ++j) {
            if (persons.count(NodePerson(groupNode->child(j)))) {
                setCurrentItem(groupNode->child(j));
                return true;
            }
        }
    }
    return false;
}

CQelPerson *RegisterTreeWidget::SelectedPerson() const
{
    return NodePerson(currentItem());
}

CQelGroup *RegisterTreeWidget::SelectedGroup() const
{
    if (CQelPerson *person = SelectedPerson())
        return person->Group;
    return NodeGroup(currentItem());
}

void RegisterTreeWidget::SelectChild(bool (*matches)(const QTreeWidgetItem *, int64_t), int64_t id)
{
    QTreeWidgetItem *node = currentItem();
    if (node)
        FillGroupNode(node);
    for (int i = 0; node && i < node->childCount(); ++i) {
        if (matches(node->child(i), id)) {
            setCurrentItem(node->child(i));
            return;
        }
    }
}

void RegisterTreeWidget::SelectChildGroup(const CQelGroup &group)
{
    SelectChild(IsGroupWithId, group.ID);
}

void RegisterTreeWidget::SelectChildPerson(const CQelPerson &person)
{
    SelectChild(IsPersonWithId, person.ID);
}

bool RegisterTreeWidget::EditGroup(bool add)
{
    QTreeWidgetItem *node = currentItem();
    CQelGroup *stored = NodeGroup(node);
    if (!add && !stored)
        return false;
    const CRefreshPause::Hold pause(m_refreshPause);
    CBrowserActions actions(m_manager, m_container);
    CQelEditGroupCtrl controller(window());
    const auto edit = [&controller](CQelGroup &group) { return controller.Edit(group); };
    if (add) {
        stored = actions.AddGroup(edit);
        if (!stored)
            return false;
        // New groups always go below the database node.
        setCurrentItem(AddGroupNode(DatabaseNode(), *stored));
    } else {
        if (!actions.EditGroup(*stored, edit))
            return false;
        SetNodeText(node, stored->Name);
        emit Selected(node);
    }
    SortAndRepaint();
    return true;
}

bool RegisterTreeWidget::EditPerson(bool add)
{
    QTreeWidgetItem *node = currentItem();
    CQelPerson *stored = NodePerson(node);
    CQelGroup *group = add ? SelectedGroup() : nullptr;
    if (add ? !group : !stored)
        return false;
    const CRefreshPause::Hold pause(m_refreshPause);
    CBrowserActions actions(m_manager, m_container);
    CQelEditPersonCtrl controller(m_settings.Country(), m_settings.MetricUnits(), window());
    const auto edit = [&controller, add](CQelPerson &person) { return controller.Edit(person, add); };
    if (add) {
        stored = actions.AddPerson(*group, edit);
        if (!stored)
            return false;
        QTreeWidgetItem *groupNode = GroupNode(group->ID);
        if (!groupNode)
            return false;
        // A group whose nodes are not made yet makes the new one with them.
        setCurrentItem(groupNode->data(0, kFilledRole).toBool() ? AddPersonNode(groupNode, *stored)
                                                                : ChildPersonNode(groupNode, stored->ID));
    } else {
        if (!actions.EditPerson(*stored, edit))
            return false;
        SetNodeText(node, CBrowserContents::DisplayName(*stored));
        emit Selected(node);
    }
    SortAndRepaint();
    return true;
}

void RegisterTreeWidget::RemovePersonNode()
{
    QTreeWidgetItem *node = currentItem();
    CQelPerson *person = NodePerson(node);
    if (!person)
        return;
    const CRefreshPause::Hold pause(m_refreshPause);
    switch (CBrowserActions(m_manager, m_container).RemovePerson(*person)) {
    case CBrowserActions::Removal::Declined: break;
    case CBrowserActions::Removal::Removed:
        // The group becomes the selection before the node goes, so that
        // nothing refers to the removed person any more.
        setCurrentItem(node->parent());
        delete node;
        Refilter();
        break;
    case CBrowserActions::Removal::Kept: emit Selected(node); break;
    }
}

void RegisterTreeWidget::RemoveGroupNode()
{
    QTreeWidgetItem *node = currentItem();
    CQelGroup *group = NodeGroup(node);
    const CRefreshPause::Hold pause(m_refreshPause);
    switch (CBrowserActions(m_manager, m_container).RemoveGroup(group)) {
    case CBrowserActions::Removal::Declined: break;
    case CBrowserActions::Removal::Removed:
        setCurrentItem(node->parent());
        delete node;
        Refilter();
        break;
    case CBrowserActions::Removal::Kept:
        // The group stays with the persons that could not be removed.
        qDeleteAll(node->takeChildren());
        node->setData(0, kFilledRole, false);
        FillGroupNode(node);
        SortAndRepaint();
        emit Selected(node);
        break;
    }
}

void RegisterTreeWidget::MovePersonNode()
{
    const CQelPerson *person = SelectedPerson();
    if (!person)
        return;
    // The records must outlive the dialog and the question.
    const CRefreshPause::Hold pause(m_refreshPause);
    std::vector<CQelGroup *> targets;
    QStringList names;
    QTreeWidgetItem *root = DatabaseNode();
    for (int i = 0; root && i < root->childCount(); ++i) {
        CQelGroup *group = NodeGroup(root->child(i));
        if (group && group != person->Group) {
            targets.push_back(group);
            names << group->Name;
        }
    }
    if (targets.empty())
        return;
    const std::optional<int> chosen = TMovePersonForm::Choose(CBrowserContents::DisplayName(*person), names, window());
    if (chosen)
        MovePerson(*person, *targets.at(size_t(*chosen)));
}

void RegisterTreeWidget::MovePerson(const CQelPerson &person, CQelGroup &target)
{
    const int64_t personId = person.ID;
    const CRefreshPause::Hold pause(m_refreshPause);
    if (CBrowserActions(m_manager, m_container).MovePerson(person, target))
        emit PersonMoved(personId);
}

void RegisterTreeWidget::AddPersonTestsToContainer(CQelPerson &person)
{
    m_container.AppendPersonTests(m_manager, person);
}

bool RegisterTreeWidget::DragOver(QObject *source, QTreeWidgetItem *node) const
{
    if (!node || !source)
        return false;
    if (qobject_cast<const TContentsDrawTree *>(source))
        return NodeImage(node) == imContainer && NodeLevel(node) == 0;
    const auto *sourceTree = qobject_cast<const RegisterTreeWidget *>(source);
    return sourceTree && NodeImage(node) == imGroup
           && NodeImage(sourceTree->currentItem()) == imPerson;
}

void RegisterTreeWidget::DragDrop(QObject *source, QTreeWidgetItem *node)
{
    if (!DragOver(source, node))
        return;
    if (NodeImage(node) == imContainer) {
        DropOnContainer(source);
        return;
    }
    const auto *sourceTree = qobject_cast<const RegisterTreeWidget *>(source);
    MovePerson(*NodePerson(sourceTree->currentItem()), *NodeGroup(node));
}

void RegisterTreeWidget::DropOnContainer(const QObject *contentsList)
{
    const QList<TBrowserNodeData> rows = qobject_cast<const TContentsDrawTree *>(contentsList)->SelectedRows();
    if (rows.isEmpty())
        return;
    const TBrowserNodeData &row = rows.first();
    if (row.Kind == nkGroup) {
        m_container.AppendGroupTests(m_manager, *row.Group);
    } else if (row.Kind == nkPerson) {
        AddPersonTestsToContainer(*row.Person);
    } else if (IsTestKind(row.Kind)) {
        m_container.Append(RowTestRef(row));
    }
}

void RegisterTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void RegisterTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidgetItem *node = itemAt(event->position().toPoint());
    if (DragOver(event->source(), node)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// The refresh rebuilds the tree, which must not happen while one of its
// nodes is being dragged: the drag runs in a loop of its own, and the tree
// would be deleted under it.
void RegisterTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    const CRefreshPause::Hold pause(m_refreshPause);
    QTreeWidget::startDrag(supportedActions);
}

// The drop is acted on once the drag has ended: it may ask a question and
// rebuild the tree, which must not happen inside the drag's own event loop.
void RegisterTreeWidget::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *node = itemAt(event->position().toPoint());
    if (!DragOver(event->source(), node)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const bool onContainer = NodeImage(node) == imContainer;
    const CQelGroup *group = NodeGroup(node);
    const int64_t groupId = group ? group->ID : -1;
    QPointer<QObject> source = event->source();
    QTimer::singleShot(0, this, [this, source, onContainer, groupId] {
        if (source)
            DragDrop(source, onContainer ? ContainerNode() : GroupNode(groupId));
    });
}
