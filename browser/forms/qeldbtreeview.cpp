#include "browser/forms/qeldbtreeview.h"

#include "app/forms/veltramainform.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "browser/browsercontents.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/editfindgrouppersonctrls.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/refreshpause.h"
#include "register/cqelbdatamanager.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kRecordRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
const QString kNoSelection = QStringLiteral(" - - - ");

// Nodes sort by their text as the desktop lists names: letters case-blind
// first, then by case.
class TTreeNode : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const QString a = text(0), b = other.text(0);
        const int blind = QString::compare(a, b, Qt::CaseInsensitive);
        return blind != 0 ? blind < 0 : a < b;
    }
};

QIcon NodeIcon(int image)
{
    static const char *const names[] = {"select", "database", "group", "person", "container"};
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(names[image])));
}

bool IsGroupWithId(const QTreeWidgetItem *node, int id)
{
    const CQelGroup *group = QELDBTreeView::NodeGroup(node);
    return group && group->ID == id;
}

bool IsPersonWithId(const QTreeWidgetItem *node, int id)
{
    const CQelPerson *person = QELDBTreeView::NodePerson(node);
    return person && person->ID == id;
}

} // namespace

QELDBTreeView::QELDBTreeView(TVeltraMainForm *mainForm, TMainBrowserForm *browser, QWidget *parent)
    : QTreeWidget(parent)
    , m_mainForm(mainForm)
    , m_browser(browser)
    , m_manager(CQelBDataManager::Instance())
{
    setObjectName(QStringLiteral("QELDBTreeView"));
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    QApplication::setStartDragDistance(10);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { TreeChange(current); });
}

int QELDBTreeView::NodeLevel(const QTreeWidgetItem *node)
{
    int level = 0;
    for (const QTreeWidgetItem *p = node ? node->parent() : nullptr; p; p = p->parent())
        ++level;
    return level;
}

int QELDBTreeView::NodeImage(const QTreeWidgetItem *node)
{
    return node ? node->data(0, kImageRole).toInt() : imSelect;
}

CQelGroup *QELDBTreeView::NodeGroup(const QTreeWidgetItem *node)
{
    if (NodeImage(node) != imGroup)
        return nullptr;
    return reinterpret_cast<CQelGroup *>(node->data(0, kRecordRole).value<quintptr>());
}

CQelPerson *QELDBTreeView::NodePerson(const QTreeWidgetItem *node)
{
    if (NodeImage(node) != imPerson)
        return nullptr;
    return reinterpret_cast<CQelPerson *>(node->data(0, kRecordRole).value<quintptr>());
}

QTreeWidgetItem *QELDBTreeView::AddNode(QTreeWidgetItem *parent, const QString &text, int image)
{
    auto *node = parent ? new TTreeNode(parent) : new TTreeNode(this);
    node->setText(0, text);
    node->setIcon(0, NodeIcon(image));
    node->setData(0, kImageRole, image);
    return node;
}

QTreeWidgetItem *QELDBTreeView::AddGroupNode(QTreeWidgetItem *parent, CQelGroup &group)
{
    QTreeWidgetItem *node = AddNode(parent, group.Name, imGroup);
    node->setData(0, kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(&group)));
    return node;
}

QTreeWidgetItem *QELDBTreeView::AddPersonNode(QTreeWidgetItem *parent, CQelPerson &person)
{
    QTreeWidgetItem *node = AddNode(parent, CBrowserContents::DisplayName(person), imPerson);
    node->setData(0, kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(&person)));
    return node;
}

QTreeWidgetItem *QELDBTreeView::DatabaseNode() const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (NodeImage(topLevelItem(i)) == imDatabase)
            return topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem *QELDBTreeView::ContainerNode() const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (NodeImage(topLevelItem(i)) == imContainer)
            return topLevelItem(i);
    }
    return nullptr;
}

QTreeWidgetItem *QELDBTreeView::GroupNode(int groupId) const
{
    QTreeWidgetItem *root = DatabaseNode();
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (IsGroupWithId(root->child(i), groupId))
            return root->child(i);
    }
    return nullptr;
}

QTreeWidgetItem *QELDBTreeView::PersonNode(int personId) const
{
    QTreeWidgetItem *root = DatabaseNode();
    for (int i = 0; root && i < root->childCount(); ++i) {
        QTreeWidgetItem *group = root->child(i);
        for (int j = 0; j < group->childCount(); ++j) {
            if (IsPersonWithId(group->child(j), personId))
                return group->child(j);
        }
    }
    return nullptr;
}

void QELDBTreeView::LoadTree(int groupId, int personId)
{
    BusyCursor busy;
    clear();
    QTreeWidgetItem *root = AddNode(nullptr, LoadStr(9209), imDatabase);
    setCurrentItem(root);

    QTreeWidgetItem *target = nullptr;
    for (CQelGroup *group = m_manager.FirstGroup(); group; group = m_manager.NextGroup()) {
        QTreeWidgetItem *groupNode = AddGroupNode(root, *group);
        if (group->ID == groupId)
            target = groupNode;
        for (CQelPerson *person = group->FirstPerson(); person; person = group->NextPerson()) {
            QTreeWidgetItem *personNode = AddPersonNode(groupNode, *person);
            if (person->ID == personId)
                target = personNode;
        }
    }
    if (target) {
        setCurrentItem(target);
        CQelPerson *person = NodePerson(target);
        UpdateMainForm(person ? person->Group : NodeGroup(target), person);
    }
    AddNode(nullptr, LoadStr(9216), imContainer);
    SortAndRepaint();
    root->setExpanded(true);
}

void QELDBTreeView::SortAndRepaint()
{
    sortItems(0, Qt::AscendingOrder);
    viewport()->update();
}

void QELDBTreeView::UpdateMainForm(CQelGroup *group, CQelPerson *person)
{
    if (!m_mainForm)
        return;
    m_mainForm->SetPersonText(person ? CBrowserContents::DisplayName(*person) : kNoSelection);
    m_mainForm->SetGroupText(group ? group->Name : kNoSelection);
    m_mainForm->CurrentGroup = group;
    m_mainForm->CurrentPerson = person;
}

void QELDBTreeView::TreeChange(QTreeWidgetItem *node)
{
    if (!node)
        return;
    CQelGroup *group = NodeGroup(node);
    CQelPerson *person = NodePerson(node);
    if (person) {
        m_browser->ShowPerson(person);
        UpdateMainForm(person->Group, person);
    } else if (group) {
        m_browser->ShowGroup(group);
        UpdateMainForm(group, nullptr);
    } else {
        if (NodeImage(node) == imContainer)
            m_browser->ShowContainer();
        else
            m_browser->ShowDatabase();
        UpdateMainForm(nullptr, nullptr);
    }
}

CQelPerson *QELDBTreeView::SelectedPerson() const
{
    return NodePerson(currentItem());
}

CQelGroup *QELDBTreeView::SelectedGroup() const
{
    if (CQelPerson *person = SelectedPerson())
        return person->Group;
    return NodeGroup(currentItem());
}

void QELDBTreeView::SelectChild(bool (*matches)(const QTreeWidgetItem *, int), int id)
{
    QTreeWidgetItem *node = currentItem();
    for (int i = 0; node && i < node->childCount(); ++i) {
        if (matches(node->child(i), id)) {
            setCurrentItem(node->child(i));
            return;
        }
    }
}

void QELDBTreeView::SelectChildGroup(const CQelGroup &group)
{
    SelectChild(IsGroupWithId, group.ID);
}

void QELDBTreeView::SelectChildPerson(const CQelPerson &person)
{
    SelectChild(IsPersonWithId, person.ID);
}

namespace {

// The texts the group dialog edits, to restore them when storing fails.
struct GroupTexts
{
    explicit GroupTexts(const CQelGroup &g)
        : name(g.Name), lastName(g.ContactLastName), firstName(g.ContactFirstName),
          phone(g.ContactPhone), email(g.ContactEmail), info(g.AdditionalInfo) {}
    void RestoreTo(CQelGroup &g) const
    {
        g.Name = name;
        g.ContactLastName = lastName;
        g.ContactFirstName = firstName;
        g.ContactPhone = phone;
        g.ContactEmail = email;
        g.AdditionalInfo = info;
    }
    QString name, lastName, firstName, phone, email, info;
};

} // namespace

bool QELDBTreeView::EditGroup(bool add)
{
    QTreeWidgetItem *node = currentItem();
    CQelGroup *stored = NodeGroup(node);
    if (!add && !stored)
        return false;
    const TRefreshPause pause(m_mainForm);
    {
        CQelEditGroupCtrl controller;
        if (add) {
            CQelGroup group;
            if (!controller.Edit(group))
                return false;
            stored = m_manager.AddGroup(group);
            if (!stored)
                return false;
            // New groups always go below the database node.
            setCurrentItem(AddGroupNode(DatabaseNode(), *stored));
        } else {
            const GroupTexts before(*stored);
            if (!controller.Edit(*stored)) {
                before.RestoreTo(*stored);
                return false;
            }
            if (!m_manager.UpdateGroup(*stored)) {
                before.RestoreTo(*stored);
                return false;
            }
            node->setText(0, stored->Name);
            m_browser->ShowGroup(stored);
            UpdateMainForm(stored, nullptr);
        }
    }
    SortAndRepaint();
    return true;
}

bool QELDBTreeView::EditPerson(bool add)
{
    QTreeWidgetItem *node = currentItem();
    CQelPerson *stored = NodePerson(node);
    CQelGroup *group = add ? SelectedGroup() : nullptr;
    if (add ? !group : !stored)
        return false;
    const TRefreshPause pause(m_mainForm);
    {
        CQelEditPersonCtrl controller;
        if (add) {
            CQelPerson person(group);
            if (!controller.Edit(person, true))
                return false;
            stored = m_manager.AddPerson(person);
            if (!stored)
                return false;
            QTreeWidgetItem *groupNode = GroupNode(group->ID);
            if (!groupNode)
                return false;
            setCurrentItem(AddPersonNode(groupNode, *stored));
        } else {
            CQelPerson edited = *stored;
            if (!controller.Edit(edited, false) || !m_manager.UpdatePerson(edited))
                return false;
            *stored = edited;
            node->setText(0, CBrowserContents::DisplayName(*stored));
            m_browser->ShowPerson(stored);
            UpdateMainForm(stored->Group, stored);
        }
    }
    SortAndRepaint();
    return true;
}

void QELDBTreeView::RemovePersonNode()
{
    QTreeWidgetItem *node = currentItem();
    CQelPerson *person = NodePerson(node);
    if (!person)
        return;
    const TRefreshPause pause(m_mainForm);
    const QString question = LoadStr(6303) + node->text(0) + LoadStr(6304)
                             + QStringLiteral("\nAll tests will also be deleted.");
    if (!UI().AskYesNo(question, false))
        return;
    QTreeWidgetItem *groupNode = node->parent();
    const bool removed = m_manager.RemovePerson(*person);
    DropRemovedFromContainer();
    if (removed) {
        // The group becomes the selection before the node goes, so that
        // nothing refers to the removed person any more.
        setCurrentItem(groupNode);
        delete node;
    } else {
        // Some of the person's tests may have gone before the refusal.
        m_browser->ShowPerson(person);
    }
}

void QELDBTreeView::RemoveGroupNode()
{
    QTreeWidgetItem *node = currentItem();
    CQelGroup *group = NodeGroup(node);
    if (!group) {
        UI().ShowMessage(LoadStr(6204) + QStringLiteral("\nTo remove a group, first remove all the persons in it."),
                         UserInterface::Icon::Information);
        return;
    }
    const TRefreshPause pause(m_mainForm);
    if (!UI().AskYesNo(LoadStr(6301) + node->text(0) + LoadStr(6302), false)
        || !UI().AskYesNo(LoadStr(9175) + QLatin1Char('\n') + LoadStr(9176), false))
        return;
    bool removed = false;
    {
        std::vector<CQelPerson *> persons;
        for (CQelPerson &person : group->PersonList)
            persons.push_back(&person);
        for (CQelPerson *person : persons)
            m_manager.RemovePerson(*person);
        removed = m_manager.RemoveGroup(*group);
    }
    DropRemovedFromContainer();
    if (removed) {
        QTreeWidgetItem *root = node->parent();
        setCurrentItem(root);
        delete node;
        return;
    }
    // The group stays with the persons that could not be removed.
    qDeleteAll(node->takeChildren());
    for (CQelPerson &person : group->PersonList)
        AddPersonNode(node, person);
    SortAndRepaint();
    m_browser->ShowGroup(group);
}

// The register gives a new record the highest id + 1, so a person or test
// added later may take the id of one removed now; entries of removed tests
// must go at once, not when the container is next shown.
void QELDBTreeView::DropRemovedFromContainer()
{
    m_browser->Container().Resolve(m_manager);
}

void QELDBTreeView::AddPersonTestsToContainer(CQelPerson &person)
{
    m_browser->Container().AppendPersonTests(m_manager, person);
}

bool QELDBTreeView::DragOver(QObject *source, QTreeWidgetItem *node) const
{
    if (!node || !source)
        return false;
    if (source == static_cast<QObject *>(m_browser->ContentsDrawTree()))
        return NodeImage(node) == imContainer && NodeLevel(node) == 0;
    const auto *sourceTree = qobject_cast<const QELDBTreeView *>(source);
    return sourceTree && NodeImage(node) == imGroup
           && NodeImage(sourceTree->currentItem()) == imPerson;
}

void QELDBTreeView::DragDrop(QObject *source, QTreeWidgetItem *node)
{
    if (!m_mainForm || !DragOver(source, node))
        return;
    if (NodeImage(node) == imContainer) {
        DropOnContainer();
        return;
    }
    const auto *sourceTree = qobject_cast<const QELDBTreeView *>(source);
    QTreeWidgetItem *personNode = sourceTree->currentItem();
    CQelPerson *person = NodePerson(personNode);
    CQelGroup *target = NodeGroup(node);
    const TRefreshPause pause(m_mainForm);
    const QString question = LoadStr(6305) + personNode->text(0) + LoadStr(6306)
                             + personNode->parent()->text(0) + LoadStr(6307) + node->text(0)
                             + QLatin1Char('\'');
    if (UI().AskYesNo(question, false))
        MovePerson(*person, *target);
}

void QELDBTreeView::DropOnContainer()
{
    const QList<TBrowserNodeData> rows = m_browser->SelectedRows();
    if (rows.isEmpty())
        return;
    const TBrowserNodeData &row = rows.first();
    CTestContainer &container = m_browser->Container();
    if (row.Kind == nkGroup) {
        for (CQelPerson &person : row.Group->PersonList)
            AddPersonTestsToContainer(person);
    } else if (row.Kind == nkPerson) {
        AddPersonTestsToContainer(*row.Person);
    } else if (IsTestKind(row.Kind)) {
        container.Append(static_cast<TContainerKind>(row.Kind - 2), *row.Test);
    }
}

// The person is stored with its new group and the register reloaded: the
// data manager keeps a person's tests by the person's record, so the moved
// record and its tests are rebuilt together. The tree comes back with the
// person selected under its new group and the container's entries intact.
void QELDBTreeView::MovePerson(CQelPerson &person, CQelGroup &target)
{
    CQelPerson moved = person;
    moved.Group = &target;
    if (!m_manager.UpdatePerson(moved))
        return;
    m_browser->ReloadRegister(-1, moved.ID);
}

void QELDBTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void QELDBTreeView::dragMoveEvent(QDragMoveEvent *event)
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
void QELDBTreeView::startDrag(Qt::DropActions supportedActions)
{
    const TRefreshPause pause(m_mainForm);
    QTreeWidget::startDrag(supportedActions);
}

// The drop is acted on once the drag has ended: it may ask a question and
// rebuild the tree, which must not happen inside the drag's own event loop.
void QELDBTreeView::dropEvent(QDropEvent *event)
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
    const int groupId = group ? group->ID : -1;
    QPointer<QObject> source = event->source();
    QTimer::singleShot(0, this, [this, source, onContainer, groupId] {
        if (source)
            DragDrop(source, onContainer ? ContainerNode() : GroupNode(groupId));
    });
}
