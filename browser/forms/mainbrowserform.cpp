#include "browser/forms/mainbrowserform.h"

#include "base/settings.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "browser/browseractions.h"
#include "browser/browsercontents.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/qeldbtreeview.h"
#include "browser/refreshpause.h"
#include "register/cqelbdatamanager.h"
#include "register/registernames.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

QLabel *CountLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QWidget *CountsPanel(const char *name, const QList<QPair<QString, QLabel *>> &rows, QWidget *parent)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto *form = new QFormLayout(panel);
    form->setContentsMargins(4, 4, 4, 4);
    form->setLabelAlignment(Qt::AlignLeft);
    for (const auto &row : rows) {
        row.second->setParent(panel);
        form->addRow(row.first, row.second);
    }
    return panel;
}

// Keys that act on one widget (or, with WidgetWithChildrenShortcut, on it
// and what lies inside it).
void AddKeys(QWidget *widget, const QList<QKeySequence> &keys, const std::function<void()> &act,
             Qt::ShortcutContext context = Qt::WidgetShortcut)
{
    auto *action = new QAction(widget);
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    QObject::connect(action, &QAction::triggered, widget, act);
    widget->addAction(action);
}

} // namespace

TMainBrowserForm::TMainBrowserForm(CQelBDataManager &manager, CRefreshPause &refreshPause, QWidget *parent)
    : QWidget(parent)
    , m_manager(manager)
    , m_refreshPause(refreshPause)
    , m_contentsData(std::make_unique<CBrowserContents>(manager))
    , m_toolButtons(CBrowserContents::LevelToolButtons(blDatabase))
{
    setObjectName(QStringLiteral("MainBrowserForm"));
    CreateControls();
    CreatePopupMenus();
    ShowDatabase();
    BuildTree(-1, -1);
}

TMainBrowserForm::~TMainBrowserForm()
{
    ClearContainer();
}

void TMainBrowserForm::CreateControls()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    m_leftPanel = new QWidget(splitter);
    m_leftPanel->setObjectName(QStringLiteral("LeftPanel"));
    auto *left = new QVBoxLayout(m_leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    auto *dbPanel = new QWidget(m_leftPanel);
    dbPanel->setObjectName(QStringLiteral("DBPanel"));
    dbPanel->setFixedHeight(22);
    auto *moreSpeedButton = m_moreSpeedButton = new QToolButton(dbPanel);
    moreSpeedButton->setObjectName(QStringLiteral("MoreSpeedButton"));
    moreSpeedButton->setText(LoadStr(Str::Database));
    moreSpeedButton->setToolTip(QStringLiteral("Click here for database options"));
    moreSpeedButton->setAutoRaise(true);
    moreSpeedButton->setCursor(Qt::PointingHandCursor);
    moreSpeedButton->setStyleSheet(QStringLiteral("QToolButton { color: palette(link); text-decoration: underline; }"));
    auto *dbRow = new QHBoxLayout(dbPanel);
    dbRow->setContentsMargins(2, 0, 2, 0);
    dbRow->addWidget(moreSpeedButton);
    dbRow->addStretch();
    connect(moreSpeedButton, &QToolButton::clicked, this, [this, moreSpeedButton] {
        m_dbOptionsPopupMenu->exec(moreSpeedButton->mapToGlobal(QPoint(0, moreSpeedButton->height())));
    });
    left->addWidget(dbPanel);

    m_findEdit = new QLineEdit(m_leftPanel);
    m_findEdit->setObjectName(QStringLiteral("FindEdit"));
    m_findEdit->setPlaceholderText(QStringLiteral("Find group or person (Ctrl+F)"));
    m_findEdit->setClearButtonEnabled(true);
    connect(m_findEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        const BusyCursor busy;
        m_tree->ApplyFilter(text);
    });
    connect(m_findEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_tree->OpenFirstMatch())
            m_tree->setFocus();
    });
    left->addWidget(m_findEdit);
    AddKeys(this, {QKeySequence::Find}, [this] {
        m_findEdit->setFocus();
        m_findEdit->selectAll();
    }, Qt::WidgetWithChildrenShortcut);
    AddKeys(this, {QKeySequence(Qt::Key_F5)}, [this] { Refresh(); }, Qt::WidgetWithChildrenShortcut);

    auto *rightPanel = new QWidget(splitter);
    rightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto *right = new QHBoxLayout(rightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    auto *scrollBox = new QScrollArea(rightPanel);
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox->setFixedWidth(161);
    scrollBox->setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls inside, not to the panel holding them.
    scrollBox->setFocusPolicy(Qt::NoFocus);
    scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox->setWidgetResizable(true);
    QPalette white = scrollBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    scrollBox->setPalette(white);
    scrollBox->setWidget(CreateInfoPanel());
    right->addWidget(scrollBox);

    m_contents = new TContentsDrawTree(m_refreshPause, rightPanel);
    m_model = new TBrowserContentsModel(*m_contentsData, this);
    m_contents->setModel(m_model);
    const int widths[] = {190, 130, 130, 130};
    for (int i = 0; i < 4; ++i)
        m_contents->setColumnWidth(i, widths[i]);
    right->addWidget(m_contents, 1);
    connect(m_contents->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainBrowserForm::ContentsSelectionChanged);
    connect(m_contents, &QTreeView::doubleClicked, this, &TMainBrowserForm::ContentsDblClick);
    connect(m_contents, &QWidget::customContextMenuRequested, this, &TMainBrowserForm::ContentsContextMenu);
    connect(m_contents->header(), &QHeaderView::sectionClicked, this, &TMainBrowserForm::HeaderClick);
    AddKeys(m_contents, {QKeySequence(Qt::Key_Delete)}, [this] { RemoveSelected(); });
    AddKeys(m_contents, {QKeySequence(Qt::Key_Insert)}, [this] { InsertRecord(); });
    AddKeys(m_contents, {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
            [this] { EditSelectedRow(); });

    splitter->addWidget(m_leftPanel);
    splitter->addWidget(rightPanel);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({201, 600});
    m_leftPanel->setMinimumWidth(120);
}

QWidget *TMainBrowserForm::CreateInfoPanel()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("InfoPanel"));
    auto *column = new QVBoxLayout(box);

    auto *image = new QLabel(box);
    image->setObjectName(QStringLiteral("DatabaseImage"));
    image->setPixmap(QIcon(QStringLiteral(":/icons/database.svg")).pixmap(48, 48));
    image->setAlignment(Qt::AlignCenter);
    column->addWidget(image);

    m_typeLabel = new QLabel(box);
    m_typeLabel->setObjectName(QStringLiteral("TypeLabel"));
    m_typeLabel->setAlignment(Qt::AlignCenter);
    m_typeLabel->setWordWrap(true);
    QFont title(QStringLiteral("Tahoma"));
    title.setBold(true);
    title.setPointSize(12);
    m_typeLabel->setFont(title);
    column->addWidget(m_typeLabel);

    m_databasePanel = new QWidget(box);
    m_databasePanel->setObjectName(QStringLiteral("DatabasePanel"));
    auto *dbColumn = new QVBoxLayout(m_databasePanel);
    dbColumn->setContentsMargins(0, 0, 0, 0);
    dbColumn->addWidget(new QLabel(QStringLiteral("Location:"), m_databasePanel));
    m_databaseEdit = new QLineEdit(m_databasePanel);
    m_databaseEdit->setObjectName(QStringLiteral("DatabaseEdit"));
    m_databaseEdit->setReadOnly(true);
    dbColumn->addWidget(m_databaseEdit);
    dbColumn->addWidget(CountsPanel("DatabaseCounts",
                                    {{QStringLiteral("Groups:"), CountLabel("GroupCountLabel", box)},
                                     {QStringLiteral("Persons:"), CountLabel("PersonCountLabel", box)},
                                     {QStringLiteral("Tests:"), CountLabel("TestCountLabel", box)},
                                     {QStringLiteral("Astrand Tests:"), CountLabel("AstrandTestsLabel", box)},
                                     {QStringLiteral("YMCA Tests:"), CountLabel("YMCATestsLabel", box)},
                                     {QStringLiteral("Manual Tests:"), CountLabel("ManualTestsLabel", box)}},
                                    m_databasePanel));
    column->addWidget(m_databasePanel);

    m_groupPanel = CountsPanel("GroupPanel",
                               {{QStringLiteral("Persons:"), CountLabel("GPersonsCountLabel", box)},
                                {QStringLiteral("Tests:"), CountLabel("GTestsCountLabel", box)},
                                {QStringLiteral("Astrand Tests:"), CountLabel("GAstrandTestsLabel", box)},
                                {QStringLiteral("YMCA Tests:"), CountLabel("GYMCATestsLabel", box)},
                                {QStringLiteral("Manual Tests:"), CountLabel("GManualTestsLabel", box)}},
                               box);
    column->addWidget(m_groupPanel);

    m_personPanel = new QWidget(box);
    m_personPanel->setObjectName(QStringLiteral("PersonPanel"));
    auto *personColumn = new QVBoxLayout(m_personPanel);
    personColumn->setContentsMargins(0, 0, 0, 0);
    auto *radioGroup = new QGroupBox(QStringLiteral("Show"), m_personPanel);
    radioGroup->setObjectName(QStringLiteral("TestRadioGroup"));
    auto *radios = new QVBoxLayout(radioGroup);
    m_testButtons = new QButtonGroup(this);
    const QStringList items = {QStringLiteral("All Tests"), QStringLiteral("Åstrand Tests"),
                               QStringLiteral("YMCA Tests"), QStringLiteral("Manual Tests")};
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items.at(i), radioGroup);
        m_testButtons->addButton(radio, i);
        radios->addWidget(radio);
    }
    m_testButtons->button(0)->setChecked(true);
    connect(m_testButtons, &QButtonGroup::idClicked, this, [this] { TestRadioGroupClick(); });
    personColumn->addWidget(radioGroup);
    column->addWidget(m_personPanel);
    column->addStretch();
    return box;
}

void TMainBrowserForm::CreatePopupMenus()
{
    m_dbOptionsPopupMenu = new QMenu(this);
    m_dbOptionsPopupMenu->setObjectName(QStringLiteral("DBOptionsPopupMenu"));
    m_dbOptionsPopupMenu->setToolTipsVisible(true);
    m_dbOptionsPopupMenu->addAction(QStringLiteral("Change Database"), this, &TMainBrowserForm::ChangeDatabase);
    m_dbOptionsPopupMenu->addAction(QStringLiteral("Synchronize"), this, &TMainBrowserForm::SynchronizeRequested);
    m_dbOptionsPopupMenu->addAction(QStringLiteral("Refresh"), this, &TMainBrowserForm::Refresh);
    m_dbOptionsPopupMenu->addAction(QStringLiteral("Import Paradox Database"), this,
                                    &TMainBrowserForm::ImportRequested);

    m_databasePopupMenu = new QMenu(this);
    m_databasePopupMenu->setObjectName(QStringLiteral("DatabasePopupMenu"));
    m_databasePopupMenu->addAction(QStringLiteral("Add Group"), this, [this] { m_tree->EditGroup(true); });
    m_databasePopupMenu->addAction(QStringLiteral("Remove Group"), this, &TMainBrowserForm::RemoveGroup);
    m_databasePopupMenu->addAction(QStringLiteral("Add Group's Tests to Container"), this,
                                   &TMainBrowserForm::AddGroupTestsToContainer);

    m_groupPopupMenu = new QMenu(this);
    m_groupPopupMenu->setObjectName(QStringLiteral("GroupPopupMenu"));
    m_groupPopupMenu->addAction(QStringLiteral("Edit Group"), this, [this] { m_tree->EditGroup(false); });
    m_groupPopupMenu->addAction(QStringLiteral("Remove Group"), this, &TMainBrowserForm::RemoveGroup);
    m_groupPopupMenu->addAction(QStringLiteral("Add Person"), this, &TMainBrowserForm::AddPersonFromGroupMenu);
    m_groupPopupMenu->addAction(QStringLiteral("Remove Person"), this, &TMainBrowserForm::RemovePerson);
    m_groupPopupMenu->addAction(QStringLiteral("Add Person's Tests to Container"), this,
                                &TMainBrowserForm::AddPersonTestsToContainer);

    m_personPopupMenu = new QMenu(this);
    m_personPopupMenu->setObjectName(QStringLiteral("PersonPopupMenu"));
    m_personPopupMenu->setToolTipsVisible(true);
    m_personPopupMenu->addAction(QStringLiteral("Analyze Test"), this, &TMainBrowserForm::AnalyzeSelected);
    m_personPopupMenu->addAction(QStringLiteral("Remove Test"), this, &TMainBrowserForm::RemoveTest);
    m_personPopupMenu->addAction(QStringLiteral("Edit Person"), this, [this] { m_tree->EditPerson(false); });
    m_personPopupMenu->addAction(QStringLiteral("Remove Person"), this, &TMainBrowserForm::RemovePerson);
    m_personPopupMenu->addAction(QStringLiteral("Add Test to Container"), this, &TMainBrowserForm::AddTestToContainer);
    m_personPopupMenu->addAction(QStringLiteral("Add All Tests to Container"), this,
                                 &TMainBrowserForm::AddAllTestsToContainer);

    m_containerPopupMenu = new QMenu(this);
    m_containerPopupMenu->setObjectName(QStringLiteral("ContainerPopupMenu"));
    m_containerPopupMenu->setToolTipsVisible(true);
    m_containerPopupMenu->addAction(QStringLiteral("Analyze Test"), this, &TMainBrowserForm::AnalyzeSelected);
    m_containerPopupMenu->addAction(QStringLiteral("Remove Test"), this, &TMainBrowserForm::RemoveTest);
    m_containerPopupMenu->addAction(QStringLiteral("Remove Test from Container"), this,
                                    &TMainBrowserForm::RemoveTestFromContainer);
    m_containerPopupMenu->addAction(QStringLiteral("Remove All Tests from Container"), this,
                                    &TMainBrowserForm::RemoveAllTestsFromContainer);
}

TBrowserLevel TMainBrowserForm::Level() const
{
    return m_contentsData->Level();
}

// ---- levels ----------------------------------------------------------------

void TMainBrowserForm::ShowDatabase()
{
    m_model->BeginChange();
    m_contentsData->ShowDatabase();
    m_model->EndChange();
    ShowLevel();
}

void TMainBrowserForm::ShowGroup(CQelGroup *group)
{
    const BusyCursor busy;
    m_model->BeginChange();
    m_contentsData->ShowGroup(*group);
    m_model->EndChange();
    ShowLevel();
}

void TMainBrowserForm::ShowPerson(CQelPerson *person)
{
    if (!person)
        return;
    const BusyCursor busy;
    m_model->BeginChange();
    m_contentsData->ShowPerson(*person, TestFilter());
    m_model->EndChange();
    ShowLevel();
}

void TMainBrowserForm::ShowContainer()
{
    m_container.DropGone(m_manager);
    m_model->BeginChange();
    m_contentsData->ShowContainer(m_container.Entries(), TestFilter());
    m_model->EndChange();
    ShowLevel();
}

void TMainBrowserForm::ClearContents()
{
    m_model->BeginChange();
    m_contentsData->Clear();
    m_model->EndChange();
}

void TMainBrowserForm::ShowLevel()
{
    const TBrowserLevel level = Level();
    SetToolButtons(CBrowserContents::LevelToolButtons(level));
    m_databasePanel->setVisible(level == blDatabase);
    m_groupPanel->setVisible(level == blGroup);
    m_personPanel->setVisible(level == blPerson || level == blContainer);

    const CBrowserContents::Counts &counts = m_contentsData->LevelCounts();
    const auto setCount = [this](const char *name, int value) {
        findChild<QLabel *>(QString::fromLatin1(name))->setText(QString::number(value));
    };
    if (level == blDatabase) {
        setCount("GroupCountLabel", counts.Groups);
        setCount("PersonCountLabel", counts.Persons);
        setCount("TestCountLabel", counts.Tests.Total());
        setCount("AstrandTestsLabel", counts.Tests.Of(TestKind::Astrand));
        setCount("YMCATestsLabel", counts.Tests.Of(TestKind::YMCA));
        setCount("ManualTestsLabel", counts.Tests.Of(TestKind::Manual));
    } else if (level == blGroup) {
        setCount("GPersonsCountLabel", counts.Persons);
        setCount("GTestsCountLabel", counts.Tests.Total());
        setCount("GAstrandTestsLabel", counts.Tests.Of(TestKind::Astrand));
        setCount("GYMCATestsLabel", counts.Tests.Of(TestKind::YMCA));
        setCount("GManualTestsLabel", counts.Tests.Of(TestKind::Manual));
    } else {
        const QStringList items = m_contentsData->FilterItems();
        for (int i = 0; i < items.size(); ++i)
            m_testButtons->button(i)->setText(items.at(i));
    }

    const QString title = m_contentsData->Title();
    if (level != blContainer) {
        QFont font = m_typeLabel->font();
        font.setPointSize(level == blDatabase ? 12 : CBrowserContents::TitleFontSize(int(title.size())));
        m_typeLabel->setFont(font);
    }
    m_typeLabel->setText(title);

    m_contents->header()->setSortIndicator(m_contentsData->SortColumn(), m_contentsData->SortDescending()
                                                                             ? Qt::DescendingOrder
                                                                             : Qt::AscendingOrder);
    m_contents->expandAll();
    // The designed width of the first column, or more where the dates with
    // the indent of test rows need it. Names keep the designed width (a long
    // one is cut), so that a wide name does not push the other columns away.
    int width = 190;
    if (level == blPerson || level == blContainer) {
        m_contents->resizeColumnToContents(0);
        width = std::max(width, m_contents->columnWidth(0));
    }
    m_contents->setColumnWidth(0, width);
    // The dates of groups and persons whole, whatever the font.
    if (level == blDatabase || level == blGroup) {
        const int date = m_contents->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000  00:00:00")) + 16;
        m_contents->setColumnWidth(3, std::max(130, date));
    }
    // The added columns are as wide as their captions (measuring the rows
    // would read every row of a large group).
    for (int column = 4; column < m_contentsData->ColumnCount(); ++column)
        m_contents->setColumnWidth(column, std::max(70, m_contents->header()->sectionSizeHint(column)));
}

void TMainBrowserForm::SetToolButtons(const CBrowserContents::ToolButtons &buttons)
{
    m_toolButtons = buttons;
    emit ToolButtonsChanged(m_toolButtons);
}

void TMainBrowserForm::HeaderClick(int column)
{
    m_model->BeginChange();
    m_contentsData->HeaderClick(column);
    m_model->EndChange();
    m_contents->header()->setSortIndicator(m_contentsData->SortColumn(), m_contentsData->SortDescending()
                                                                             ? Qt::DescendingOrder
                                                                             : Qt::AscendingOrder);
    m_contents->expandAll();
}

int TMainBrowserForm::TestFilter() const
{
    return m_testButtons->checkedId();
}

void TMainBrowserForm::SetTestFilter(int item)
{
    m_testButtons->button(item)->setChecked(true);
    TestRadioGroupClick();
}

void TMainBrowserForm::TestRadioGroupClick()
{
    if (Level() == blContainer)
        ShowContainer();
    else
        ShowPerson(m_tree->SelectedPerson());
}

QString TMainBrowserForm::TypeLabelText() const
{
    return m_typeLabel->text();
}

QString TMainBrowserForm::PanelText(const QString &labelName) const
{
    const QLabel *label = findChild<QLabel *>(labelName);
    return label ? label->text() : QString();
}

QStringList TMainBrowserForm::TestFilterItems() const
{
    QStringList items;
    for (QAbstractButton *button : m_testButtons->buttons())
        items.append(button->text());
    return items;
}

// ---- the contents list -----------------------------------------------------

QList<TBrowserNodeData> TMainBrowserForm::SelectedRows() const
{
    return m_contents->SelectedRows();
}

const TBrowserNodeData *TMainBrowserForm::FirstSelectedRow() const
{
    const QModelIndexList selected = m_contents->selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : m_model->RowData(selected.first());
}

void TMainBrowserForm::ContentsSelectionChanged()
{
    const TBrowserNodeData *row = FirstSelectedRow();
    if (!row)
        return;
    CBrowserContents::ToolButtons buttons = m_toolButtons;
    buttons.Remove = CBrowserContents::CanRemoveRow(*row, Level());
    SetToolButtons(buttons);
}

void TMainBrowserForm::ContentsDblClick(const QModelIndex &index)
{
    const TBrowserNodeData *data = m_model->RowData(index);
    if (!data)
        return;
    const TBrowserNodeData row = *data;
    if (row.Kind == nkGroup) {
        m_tree->SelectChildGroup(*row.Group);
    } else if (row.Kind == nkPerson) {
        m_tree->SelectChildPerson(*row.Person);
    } else {
        OpenAnalysis(row);
    }
    m_contents->clearSelection();
}

void TMainBrowserForm::OpenAnalysis(const TBrowserNodeData &row)
{
    if (!IsTestKind(row.Kind))
        return;
    UI().OpenAnalysis(RowTestRef(row));
    CBrowserContents::ToolButtons buttons = m_toolButtons;
    buttons.Analyse = false;
    SetToolButtons(buttons);
}

QMenu *TMainBrowserForm::PopupMenuFor(const TBrowserNodeData *row) const
{
    if (!row)
        return nullptr;
    if (row->Kind == nkGroup)
        return m_databasePopupMenu;
    if (row->Kind == nkPerson)
        return m_groupPopupMenu;
    return Level() == blContainer ? m_containerPopupMenu : m_personPopupMenu;
}

void TMainBrowserForm::ContentsContextMenu(const QPoint &pos)
{
    const QModelIndex index = m_contents->indexAt(pos);
    if (QMenu *menu = PopupMenuFor(m_model->RowData(index)))
        menu->exec(m_contents->viewport()->mapToGlobal(pos));
}

// ---- removing --------------------------------------------------------------

void TMainBrowserForm::PreselectRowInTree(const TBrowserNodeData &row)
{
    if (Level() == blGroup && row.Person)
        m_tree->SelectChildPerson(*row.Person);
    else if (Level() == blDatabase && row.Group)
        m_tree->SelectChildGroup(*row.Group);
}

void TMainBrowserForm::RemoveGroup()
{
    const TBrowserNodeData *row = FirstSelectedRow();
    if (!row)
        return;
    PreselectRowInTree(*row);
    m_tree->RemoveGroupNode();
}

void TMainBrowserForm::RemovePerson()
{
    const TBrowserNodeData *row = FirstSelectedRow();
    if (!row)
        return;
    PreselectRowInTree(*row);
    m_tree->RemovePersonNode();
}

void TMainBrowserForm::RemoveTest()
{
    const TBrowserNodeData *selected = FirstSelectedRow();
    if (!selected)
        return;
    const TBrowserNodeData row = *selected;
    const CRefreshPause::Hold pause(m_refreshPause);
    if (!CBrowserActions(m_manager, m_container).RemoveTest(row, [this] { ClearContents(); }, Level() == blContainer))
        return;
    // At the container level the tree has no person selected; the
    // container is shown again without the removed test.
    if (CQelPerson *person = m_tree->SelectedPerson())
        ShowPerson(person);
    else
        ShowContainer();
}

void TMainBrowserForm::RemoveSelected()
{
    switch (Level()) {
    case blDatabase: RemoveGroup(); break;
    case blGroup: RemovePerson(); break;
    case blPerson: RemoveTest(); break;
    case blContainer: break;
    }
}

void TMainBrowserForm::AnalyzeSelected()
{
    if (const TBrowserNodeData *row = FirstSelectedRow())
        OpenAnalysis(*row);
}

// ---- the compare menus -------------------------------------------------------

void TMainBrowserForm::ShowPersonCompareMenu(QWidget *button)
{
    if (CQelPerson *person = m_tree->SelectedPerson())
        ShowCompareMenu(CompareMenu::ForPerson(m_manager, *person), button);
}

void TMainBrowserForm::ShowGroupCompareMenu(QWidget *button)
{
    if (CQelGroup *group = m_tree->SelectedGroup())
        ShowCompareMenu(CompareMenu::ForGroup(m_manager, *group), button);
}

void TMainBrowserForm::ShowContainerCompareMenu(QWidget *button)
{
    ShowCompareMenu(CompareMenu::ForContainer(m_manager, m_container.Entries()), button);
}

void TMainBrowserForm::ShowCompareMenu(const std::vector<CompareMenuItem> &items, QWidget *button)
{
    if (!m_comparePopupMenu) {
        m_comparePopupMenu = new QMenu(this);
        m_comparePopupMenu->setObjectName(QStringLiteral("ComparePopupMenu"));
    }
    m_comparePopupMenu->clear();
    for (const CompareMenuItem &item : items) {
        if (item.Separator) {
            m_comparePopupMenu->addSeparator();
            continue;
        }
        QAction *action = m_comparePopupMenu->addAction(item.Caption);
        if (const std::optional<int> tag = item.Tag)
            connect(action, &QAction::triggered, this, [this, tag] { PopupClick(*tag); });
    }
    const QPoint below = button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos();
    m_comparePopupMenu->popup(below);
}

void TMainBrowserForm::PopupClick(int tag)
{
    const std::optional<CompareMenu::Target> target = CompareMenu::TargetOfTag(tag);
    if (!target)
        return;
    CompareRequest request;
    request.Source = target->Source;
    request.Kind = target->Kind;
    switch (target->Source) {
    case CompareSource::Group:
        if (CQelGroup *group = m_tree->SelectedGroup())
            request.GroupId = group->ID;
        break;
    case CompareSource::Person:
        if (CQelPerson *person = m_tree->SelectedPerson())
            request.PersonId = person->ID;
        break;
    case CompareSource::Container: request.Container = m_container.Entries(); break;
    }
    emit CompareRequested(request);
}

void TMainBrowserForm::SynchronizeDatabases()
{
}

// ---- the test container ----------------------------------------------------

void TMainBrowserForm::ClearContainer()
{
    m_container.Clear();
}

void TMainBrowserForm::AddTestToContainer()
{
    const TBrowserNodeData *row = FirstSelectedRow();
    if (row && IsTestKind(row->Kind))
        m_container.Append(RowTestRef(*row));
}

void TMainBrowserForm::AddGroupTestsToContainer()
{
    const TBrowserNodeData *row = FirstSelectedRow();
    if (!row || row->Kind != nkGroup)
        return;
    for (CQelPerson &person : row->Group->PersonList)
        m_tree->AddPersonTestsToContainer(person);
}

void TMainBrowserForm::AddPersonTestsToContainer()
{
    const TBrowserNodeData *row = FirstSelectedRow();
    if (row && row->Kind == nkPerson)
        m_tree->AddPersonTestsToContainer(*row->Person);
}

void TMainBrowserForm::AddAllTestsToContainer()
{
    if (CQelPerson *person = m_tree->SelectedPerson())
        m_tree->AddPersonTestsToContainer(*person);
}

void TMainBrowserForm::RemoveTestFromContainer()
{
    const TBrowserNodeData *row = FirstSelectedRow();
    if (row && IsTestKind(row->Kind))
        m_container.Remove(RowTestRef(*row));
    ShowContainer();
}

void TMainBrowserForm::RemoveAllTestsFromContainer()
{
    ClearContainer();
    ShowContainer();
}

// Offered on a person row of a group: a new person for that person's group.
void TMainBrowserForm::AddPersonFromGroupMenu()
{
    const TBrowserNodeData *row = FirstSelectedRow();
    if (!row || !row->Person)
        return;
    m_tree->SelectChildPerson(*row->Person);
    m_tree->EditPerson(true);
}

// ---- the tree and the register ---------------------------------------------

void TMainBrowserForm::BuildTree(int64_t groupId, int64_t personId)
{
    ClearContainer();
    ResetTree(groupId, personId);
}

void TMainBrowserForm::ResetTree(int64_t groupId, int64_t personId)
{
    const CaQelDatabase *db = m_manager.Database();
    const QString path = db && !db->FileName().isEmpty() ? db->FileName()
                                                         : Settings::Instance().OptionalPath();
    m_databaseEdit->setText(path);

    if (m_tree) {
        // The old tree may be the one whose event is being handled.
        m_tree->blockSignals(true);
        m_tree->hide();
        m_tree->deleteLater();
    }
    m_tree = new QELDBTreeView(m_manager, Settings::Instance(), m_container, m_refreshPause, m_leftPanel);
    connect(m_tree, &QELDBTreeView::Selected, this, &TMainBrowserForm::TreeSelected);
    connect(m_tree, &QELDBTreeView::PersonMoved, this,
            [this](int64_t personId) { ReloadRegister(-1, personId); });
    m_leftPanel->layout()->addWidget(m_tree);
    // Tab goes through the left side before the right, also with a new tree.
    QWidget::setTabOrder(m_moreSpeedButton, m_findEdit);
    QWidget::setTabOrder(m_findEdit, m_tree);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *node = m_tree->itemAt(pos);
        if (!node)
            return;
        m_tree->setCurrentItem(node);
        const std::unique_ptr<QMenu> menu = TreePopupMenu(node);
        if (!menu->isEmpty())
            menu->exec(m_tree->viewport()->mapToGlobal(pos));
    });
    AddKeys(m_tree, {QKeySequence(Qt::Key_Delete)}, [this] {
        if (m_tree->SelectedPerson())
            m_tree->RemovePersonNode();
        else if (QELDBTreeView::NodeGroup(m_tree->currentItem()))
            m_tree->RemoveGroupNode();
    });
    AddKeys(m_tree, {QKeySequence(Qt::Key_Insert)}, [this] { InsertRecord(); });
    AddKeys(m_tree, {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
            [this] {
                if (m_tree->SelectedPerson())
                    m_tree->EditPerson(false);
                else if (QELDBTreeView::NodeGroup(m_tree->currentItem()))
                    m_tree->EditGroup(false);
            });
    // The new tree shows what the find field asks for from its first load.
    m_tree->ApplyFilter(m_findEdit->text());
    m_tree->LoadTree(groupId, personId);
}

std::unique_ptr<QMenu> TMainBrowserForm::TreePopupMenu(QTreeWidgetItem *node)
{
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("TreePopupMenu"));
    if (CQelPerson *person = QELDBTreeView::NodePerson(node)) {
        menu->addAction(QStringLiteral("Edit Person"), this, [this] { m_tree->EditPerson(false); });
        menu->addAction(QStringLiteral("Remove Person"), this, [this] { m_tree->RemovePersonNode(); });
        menu->addAction(QStringLiteral("Add Person"), this, [this] { m_tree->EditPerson(true); });
        const int64_t personId = person->ID;
        menu->addAction(QStringLiteral("Add Person's Tests to Container"), this, [this, personId] {
            if (CQelPerson *p = m_tree->SelectedPerson(); p && p->ID == personId)
                m_tree->AddPersonTestsToContainer(*p);
        });
    } else if (QELDBTreeView::NodeGroup(node)) {
        menu->addAction(QStringLiteral("Add Group"), this, [this] { m_tree->EditGroup(true); });
        menu->addAction(QStringLiteral("Edit Group"), this, [this] { m_tree->EditGroup(false); });
        menu->addAction(QStringLiteral("Remove Group"), this, [this] { m_tree->RemoveGroupNode(); });
        menu->addAction(QStringLiteral("Add Person"), this, [this] { m_tree->EditPerson(true); });
        menu->addAction(QStringLiteral("Add Group's Tests to Container"), this, [this] {
            if (CQelGroup *group = QELDBTreeView::NodeGroup(m_tree->currentItem())) {
                for (CQelPerson &person : group->PersonList)
                    m_tree->AddPersonTestsToContainer(person);
            }
        });
    } else if (QELDBTreeView::NodeImage(node) == QELDBTreeView::imDatabase) {
        menu->addAction(QStringLiteral("Add Group"), this, [this] { m_tree->EditGroup(true); });
    } else {
        menu->addAction(QStringLiteral("Remove All Tests from Container"), this,
                        &TMainBrowserForm::RemoveAllTestsFromContainer);
    }
    return menu;
}

// Insert: a group at database level, a person in the group shown or of the
// person shown.
void TMainBrowserForm::InsertRecord()
{
    if (Level() == blDatabase)
        m_tree->EditGroup(true);
    else if (m_tree->SelectedGroup())
        m_tree->EditPerson(true);
}

// F2 or Enter on a row: the group or person of the row in its dialog; a
// test opens its analysis, as a double-click does.
void TMainBrowserForm::EditSelectedRow()
{
    const TBrowserNodeData *selected = FirstSelectedRow();
    if (!selected)
        return;
    const TBrowserNodeData row = *selected;
    if (IsTestKind(row.Kind)) {
        OpenAnalysis(row);
        return;
    }
    PreselectRowInTree(row);
    if (row.Kind == nkGroup)
        m_tree->EditGroup(false);
    else if (row.Kind == nkPerson)
        m_tree->EditPerson(false);
}

void TMainBrowserForm::TreeSelected(QTreeWidgetItem *node)
{
    if (CQelPerson *person = QELDBTreeView::NodePerson(node)) {
        ShowPerson(person);
        emit SelectionChanged(person->Group, person);
    } else if (CQelGroup *group = QELDBTreeView::NodeGroup(node)) {
        ShowGroup(group);
        emit SelectionChanged(group, nullptr);
    } else {
        if (QELDBTreeView::NodeImage(node) == QELDBTreeView::imContainer)
            ShowContainer();
        else
            ShowDatabase();
        emit SelectionChanged(nullptr, nullptr);
    }
}

void TMainBrowserForm::ReselectionIds(int64_t &groupId, int64_t &personId) const
{
    groupId = -1;
    personId = -1;
    if (const CQelPerson *person = m_tree->SelectedPerson())
        personId = person->ID;
    else if (const CQelGroup *group = m_tree->SelectedGroup())
        groupId = group->ID;
}

void TMainBrowserForm::ReloadRegister(int64_t groupId, int64_t personId)
{
    const BusyCursor busy;
    ClearContents();
    emit SelectionChanged(nullptr, nullptr);
    m_manager.Reload();
    ResetTree(groupId, personId);
}

void TMainBrowserForm::Refresh()
{
    int64_t groupId, personId;
    ReselectionIds(groupId, personId);
    const bool containerShown = Level() == blContainer;
    const TContentsDrawTree::Selection selection = m_contents->SavedSelection();
    ReloadRegister(groupId, personId);
    const qsizetype dropped = m_container.DropGone(m_manager);
    if (containerShown)
        m_tree->setCurrentItem(m_tree->ContainerNode());
    m_contents->RestoreSelection(selection);
    if (dropped > 0)
        emit StatusMessage(QStringLiteral("%1 test(s) no longer in the register left the container").arg(dropped));
}

void TMainBrowserForm::ChangeDatabase()
{
    const CaQelDatabase *db = m_manager.Database();
    const QString current = db ? db->FileName() : Settings::Instance().OptionalPath();
    QFileDialog dialog(this, LoadStr(Str::LoadDatabaseTitle), QFileInfo(current).absolutePath(),
                       LoadStr(Str::DatabaseFiles) + QStringLiteral(" (*.s3db)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("s3db"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    OpenDatabaseFile(dialog.selectedFiles().constFirst());
}

// A new connection is opened beside the current one, so that a file that
// does not open leaves the register in use open and its tree as it was.
bool TMainBrowserForm::OpenDatabaseFile(const QString &path)
{
    auto db = std::make_unique<CQelDatabase_BDE>(QString::fromLatin1(RegisterNames::DatabaseName));
    {
        BusyCursor busy;
        if (!db->Open(path)) {
            UI().ShowMessage(db->LastError(), UserInterface::Icon::Error);
            return false;
        }
    }
    try {
        BusyCursor busy;
        int64_t groupId, personId;
        ReselectionIds(groupId, personId);
        // The container's tests belong to the register being left.
        ClearContainer();
        ClearContents();
        emit SelectionChanged(nullptr, nullptr);
        m_manager.SetDatabase(std::move(db));
        ResetTree(groupId, personId);
        Settings::Instance().SetOptionalPath(path);
        Settings::Instance().Save();
    } catch (const std::exception &e) {
        UI().ShowMessage(QString::fromLocal8Bit(e.what()) + QStringLiteral("\n\n") + LoadStr(Str::CheckPermissions)
                             + QStringLiteral("\n\n") + LoadStr(Str::ApplicationWillTerminate),
                         UserInterface::Icon::Error);
        throw;
    }
    return true;
}
