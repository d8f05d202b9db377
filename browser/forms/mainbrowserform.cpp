#include "browser/forms/mainbrowserform.h"

#include "base/settings.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "browser/browseractions.h"
#include "browser/browsercontents.h"
#include "browser/forms/browsercommands.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/movepersonform.h"
#include "browser/forms/registertreewidget.h"
#include "browser/refreshpause.h"
#include "register/cqelbdatamanager.h"
#include "register/registernames.h"
#include "ui/elidedfield.h"
#include "ui/onelinetexts.h"
#include "ui/palettecolours.h"
#include "ui/registerfiledialog.h"
#include "ui/veltraicons.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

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

} // namespace

QIcon TMainBrowserForm::LevelIcon(TBrowserLevel level)
{
    switch (level) {
    case blGroup: return VeltraIcons::Icon(QStringLiteral("group"));
    case blPerson: return VeltraIcons::Icon(QStringLiteral("person"));
    case blContainer: return VeltraIcons::Icon(QStringLiteral("container"));
    case blDatabase: break;
    }
    return VeltraIcons::Icon(QStringLiteral("database"));
}

TMainBrowserForm::TMainBrowserForm(CQelBDataManager &manager, Settings &settings, TBrowserCommands &commands,
                                   CRefreshPause &refreshPause, QWidget *parent)
    : QWidget(parent)
    , m_manager(manager)
    , m_settings(settings)
    , m_commands(commands)
    , m_refreshPause(refreshPause)
    , m_contentsData(std::make_unique<CBrowserContents>(manager))
{
    setObjectName(QStringLiteral("MainBrowserForm"));
    CreateControls();
    CreatePopupMenus();
    ConnectCommands();
    // The new tree's first current node, the database, shows the database.
    BuildTree(-1, -1);
}

TMainBrowserForm::~TMainBrowserForm()
{
    ClearContainer();
}

void TMainBrowserForm::CreateControls()
{
    auto *splitter = m_splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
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
    auto *moreButton = m_moreButton = new QToolButton(dbPanel);
    moreButton->setObjectName(QStringLiteral("MoreButton"));
    moreButton->setText(LoadStr(Str::Database));
    moreButton->setToolTip(tr("Click here for database options"));
    moreButton->setAutoRaise(true);
    moreButton->setCursor(Qt::PointingHandCursor);
    QFont underlined = moreButton->font();
    underlined.setUnderline(true);
    moreButton->setFont(underlined);
    PaletteColours::UseLinkColour(*moreButton);
    auto *dbRow = new QHBoxLayout(dbPanel);
    dbRow->setContentsMargins(2, 0, 2, 0);
    dbRow->addWidget(moreButton);
    dbRow->addStretch();
    connect(moreButton, &QToolButton::clicked, this, [this, moreButton] {
        m_dbOptionsPopupMenu->exec(moreButton->mapToGlobal(QPoint(0, moreButton->height())));
    });
    left->addWidget(dbPanel);

    m_findEdit = new QLineEdit(m_leftPanel);
    m_findEdit->setObjectName(QStringLiteral("FindEdit"));
    m_findEdit->setAccessibleName(tr("Find group or person"));
    m_findEdit->setPlaceholderText(tr("Find group or person (Ctrl+F)"));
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

    auto *rightPanel = new QWidget(splitter);
    rightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto *right = new QHBoxLayout(rightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    auto *scrollBox = new QScrollArea(rightPanel);
    scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    scrollBox->setFixedWidth(161);
    scrollBox->setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls inside, not to the panel holding them.
    scrollBox->setFocusPolicy(Qt::NoFocus);
    scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox->setWidgetResizable(true);
    // The panel reads as part of the lists beside it: their base colour in
    // every theme.
    scrollBox->viewport()->setBackgroundRole(QPalette::Base);
    scrollBox->setWidget(CreateInfoPanel());
    right->addWidget(scrollBox);

    m_contents = new TContentsDrawTree(m_refreshPause, rightPanel);
    m_model = new TBrowserContentsModel(*m_contentsData, this);
    m_contents->setModel(m_model);
    m_contents->setAccessibleName(tr("Contents"));
    const int widths[] = {190, 130, 130, 130};
    for (int i = 0; i < 4; ++i)
        m_contents->setColumnWidth(i, widths[i]);
    right->addWidget(m_contents, 1);
    connect(m_contents->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMainBrowserForm::ContentsSelectionChanged);
    connect(m_contents, &QTreeView::doubleClicked, this, &TMainBrowserForm::ContentsDblClick);
    connect(m_contents, &QWidget::customContextMenuRequested, this, &TMainBrowserForm::ContentsContextMenu);
    connect(m_contents->header(), &QHeaderView::sectionClicked, this, &TMainBrowserForm::HeaderClick);
    // Insert, F2 and Del act where the focus is in the list (and in the tree).
    m_contents->addActions({m_commands.Add, m_commands.Edit, m_commands.Remove});
    // Find and Refresh also when the browser stands alone.
    addActions({m_commands.Find, m_commands.Refresh});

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

    m_levelImage = new QLabel(box);
    m_levelImage->setObjectName(QStringLiteral("DatabaseImage"));
    m_levelImage->setAlignment(Qt::AlignCenter);
    column->addWidget(m_levelImage);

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
    auto *locationLabel = new QLabel(tr("Location:"), m_databasePanel);
    dbColumn->addWidget(locationLabel);
    m_databaseEdit = new TElidedField(m_databasePanel);
    locationLabel->setBuddy(m_databaseEdit);
    m_databaseEdit->setObjectName(QStringLiteral("DatabaseEdit"));
    dbColumn->addWidget(m_databaseEdit);
    dbColumn->addWidget(CountsPanel("DatabaseCounts",
                                    {{tr("Groups:"), CountLabel("GroupCountLabel", box)},
                                     {tr("Persons:"), CountLabel("PersonCountLabel", box)},
                                     {tr("Tests:"), CountLabel("TestCountLabel", box)},
                                     {tr("Astrand Tests:"), CountLabel("AstrandTestsLabel", box)},
                                     {tr("YMCA Tests:"), CountLabel("YMCATestsLabel", box)},
                                     {tr("Manual Tests:"), CountLabel("ManualTestsLabel", box)}},
                                    m_databasePanel));
    column->addWidget(m_databasePanel);

    m_groupPanel = CountsPanel("GroupPanel",
                               {{tr("Persons:"), CountLabel("GPersonsCountLabel", box)},
                                {tr("Tests:"), CountLabel("GTestsCountLabel", box)},
                                {tr("Astrand Tests:"), CountLabel("GAstrandTestsLabel", box)},
                                {tr("YMCA Tests:"), CountLabel("GYMCATestsLabel", box)},
                                {tr("Manual Tests:"), CountLabel("GManualTestsLabel", box)}},
                               box);
    column->addWidget(m_groupPanel);

    m_personPanel = new QWidget(box);
    m_personPanel->setObjectName(QStringLiteral("PersonPanel"));
    auto *personColumn = new QVBoxLayout(m_personPanel);
    personColumn->setContentsMargins(0, 0, 0, 0);
    auto *radioGroup = new QGroupBox(tr("Show"), m_personPanel);
    radioGroup->setObjectName(QStringLiteral("TestRadioGroup"));
    auto *radios = new QVBoxLayout(radioGroup);
    m_testButtons = new QButtonGroup(this);
    const QStringList items = {tr("All Tests"), tr("Åstrand Tests"),
                               tr("YMCA Tests"), tr("Manual Tests")};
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
    const TBrowserCommands &c = m_commands;
    const auto menu = [this](const char *name, const QList<QAction *> &actions) {
        auto *popup = new QMenu(this);
        popup->setObjectName(QString::fromLatin1(name));
        popup->setToolTipsVisible(true);
        popup->addActions(actions);
        return popup;
    };
    m_dbOptionsPopupMenu = menu("DBOptionsPopupMenu", {c.ChangeDatabase, c.Synchronize, c.Refresh, c.ImportDatabase});
    m_databasePopupMenu = menu("DatabasePopupMenu", {c.AddGroup, c.RemoveGroup, c.AddGroupTests});
    m_groupPopupMenu = menu("GroupPopupMenu", {c.EditGroup, c.RemoveGroup, c.AddPerson, c.RemovePerson,
                                               c.MovePerson, c.AddPersonTests});
    m_personPopupMenu = menu("PersonPopupMenu", {c.Analyze, c.RemoveTest, c.EditPerson, c.RemovePerson,
                                                 c.MovePerson, c.AddToContainer, c.AddAllTests});
    m_containerPopupMenu = menu("ContainerPopupMenu", {c.Analyze, c.RemoveTest, c.RemoveFromContainer,
                                                       c.ClearContainer});
}

void TMainBrowserForm::ConnectCommands()
{
    const TBrowserCommands &c = m_commands;
    const auto on = [this](QAction *action, void (TMainBrowserForm::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
    };
    connect(c.AddGroup, &QAction::triggered, this, [this] { m_tree->EditGroup(true); });
    connect(c.EditGroup, &QAction::triggered, this, [this] { m_tree->EditGroup(false); });
    on(c.RemoveGroup, &TMainBrowserForm::RemoveGroup);
    connect(c.AddPerson, &QAction::triggered, this, [this] { m_tree->EditPerson(true); });
    connect(c.EditPerson, &QAction::triggered, this, [this] { m_tree->EditPerson(false); });
    on(c.RemovePerson, &TMainBrowserForm::RemovePerson);
    on(c.MovePerson, &TMainBrowserForm::MovePerson);
    on(c.Add, &TMainBrowserForm::InsertRecord);
    on(c.Edit, &TMainBrowserForm::EditTarget);
    on(c.Remove, &TMainBrowserForm::RemoveTarget);
    connect(c.Find, &QAction::triggered, this, [this] {
        m_findEdit->setFocus();
        m_findEdit->selectAll();
    });
    on(c.Refresh, &TMainBrowserForm::Refresh);
    on(c.Analyze, &TMainBrowserForm::AnalyzeSelected);
    on(c.Compare, &TMainBrowserForm::CompareSelected);
    on(c.RemoveTest, &TMainBrowserForm::RemoveTest);
    on(c.AddToContainer, &TMainBrowserForm::AddTestToContainer);
    on(c.AddGroupTests, &TMainBrowserForm::AddGroupTestsToContainer);
    on(c.AddPersonTests, &TMainBrowserForm::AddPersonTestsToContainer);
    on(c.AddAllTests, &TMainBrowserForm::AddAllTestsToContainer);
    on(c.RemoveFromContainer, &TMainBrowserForm::RemoveTestFromContainer);
    on(c.ClearContainer, &TMainBrowserForm::RemoveAllTestsFromContainer);
    on(c.ChangeDatabase, &TMainBrowserForm::ChangeDatabase);
}

TMainBrowserForm::Target TMainBrowserForm::CommandTarget() const
{
    if (m_menuTarget)
        return *m_menuTarget;
    if (m_tree->hasFocus())
        return Target::Tree;
    const TBrowserNodeData *row = FirstSelectedRow();
    return row && !IsHeaderKind(row->Kind) ? Target::List : Target::Tree;
}

const TBrowserNodeData *TMainBrowserForm::TargetRow() const
{
    return CommandTarget() == Target::List ? FirstSelectedRow() : nullptr;
}

void TMainBrowserForm::ExecMenu(QMenu &menu, const QPoint &globalPos, Target target)
{
    // The chosen command runs before exec() returns.
    m_menuTarget = target;
    menu.exec(globalPos);
    m_menuTarget.reset();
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
    // The database level's rows are all groups: while their texts fit one
    // line, the first row's height serves for all of them.
    m_contents->setUniformRowHeights(level == blDatabase && RowTextsFitOneLine());
    SetEnabledCommands(CBrowserContents::LevelCommands(level, GroupCount()));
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

    m_levelImage->setPixmap(LevelIcon(level).pixmap(48, 48));
    const QString title = m_contentsData->Title();
    if (level != blContainer) {
        QFont font = m_typeLabel->font();
        font.setPointSize(level == blDatabase ? 12 : CBrowserContents::TitleFontSize(int(title.size())));
        m_typeLabel->setFont(font);
    }
    m_typeLabel->setText(title);

    ShowSortIndicator();
    m_contents->expandAll();
    // The first column is 190 pixels wide, or more where the dates with
    // the indent of test rows need it. Names keep that width (a long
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

bool TMainBrowserForm::RowTextsFitOneLine() const
{
    OneLineTexts texts(m_contents->font());
    const int columns = m_contentsData->ColumnCount();
    for (const TBrowserRow &row : m_contentsData->Rows()) {
        if (!row.Children.empty())
            return false;
        for (int column = 0; column < columns; ++column) {
            if (!texts.Fit(m_contentsData->CellText(row.Data, column)))
                return false;
        }
    }
    return true;
}

void TMainBrowserForm::ShowSortIndicator()
{
    m_contents->header()->setSortIndicator(m_contentsData->SortColumn(), m_contentsData->SortDescending()
                                                                             ? Qt::DescendingOrder
                                                                             : Qt::AscendingOrder);
}

int TMainBrowserForm::GroupCount() const
{
    return int(m_manager.Groups().size());
}

void TMainBrowserForm::SetEnabledCommands(const CBrowserContents::EnabledCommands &buttons)
{
    m_commands.Apply(buttons);
}

void TMainBrowserForm::HeaderClick(int column)
{
    m_model->BeginChange();
    m_contentsData->HeaderClick(column);
    m_model->EndChange();
    ShowSortIndicator();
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
    SetEnabledCommands(CBrowserContents::SelectionCommands(Level(), SelectedRows(), GroupCount()));
}

QList<TBrowserNodeData> TMainBrowserForm::SeveralTargetRows() const
{
    if (CommandTarget() != Target::List)
        return {};
    const QList<TBrowserNodeData> rows = SelectedRows();
    return rows.size() > 1 ? rows : QList<TBrowserNodeData>{};
}

bool TMainBrowserForm::RemoveSeveral()
{
    const QList<TBrowserNodeData> rows = SeveralTargetRows();
    if (rows.isEmpty())
        return false;
    const CRefreshPause::Hold pause(m_refreshPause);
    CBrowserActions actions(m_manager, m_container);
    if (Level() == blGroup) {
        std::vector<CQelPerson *> persons;
        for (const TBrowserNodeData &row : rows) {
            if (row.Kind == nkPerson && row.Person)
                persons.push_back(row.Person);
        }
        int64_t groupId, personId;
        ReselectionIds(groupId, personId);
        if (actions.RemovePersons(persons) != CBrowserActions::Removal::Declined)
            ReloadRegister(groupId, -1);
    } else if (Level() == blPerson) {
        if (actions.RemoveTests(rows, [this] { ClearContents(); }) != CBrowserActions::Removal::Declined)
            ShowPerson(m_tree->SelectedPerson());
    }
    return true;
}

bool TMainBrowserForm::MoveSeveral()
{
    const QList<TBrowserNodeData> rows = SeveralTargetRows();
    if (rows.isEmpty() || Level() != blGroup)
        return false;
    const CRefreshPause::Hold pause(m_refreshPause);
    const CQelGroup *from = m_tree->SelectedGroup();
    std::vector<const CQelPerson *> persons;
    for (const TBrowserNodeData &row : rows) {
        if (row.Kind == nkPerson && row.Person)
            persons.push_back(row.Person);
    }
    std::vector<CQelGroup *> targets;
    QStringList names;
    for (CQelGroup &group : m_manager.Groups()) {
        if (&group != from) {
            targets.push_back(&group);
            names << group.Name;
        }
    }
    if (persons.empty() || targets.empty())
        return true;
    const std::optional<int> chosen =
        TMovePersonForm::Choose(CBrowserActions::PersonsText(int(persons.size())), names, window());
    if (!chosen)
        return true;
    CQelGroup &target = *targets.at(size_t(*chosen));
    const int64_t targetId = target.ID;
    if (CBrowserActions(m_manager, m_container).MovePersons(persons, target))
        ReloadRegister(targetId, -1);
    return true;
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
        ExecMenu(*menu, m_contents->viewport()->mapToGlobal(pos), Target::List);
}

// ---- removing --------------------------------------------------------------

void TMainBrowserForm::PreselectRowInTree(const TBrowserNodeData &row)
{
    if (Level() == blGroup && row.Person)
        m_tree->SelectChildPerson(*row.Person);
    else if (Level() == blDatabase && row.Group)
        m_tree->SelectChildGroup(*row.Group);
}

// From a row the row's record is selected in the tree first; from a person
// row of a group that refuses to remove the group, as the tree does for a
// person node.
void TMainBrowserForm::RemoveGroup()
{
    if (const TBrowserNodeData *row = TargetRow())
        PreselectRowInTree(*row);
    else if (!RegisterTreeWidget::NodeGroup(m_tree->currentItem()))
        return;
    m_tree->RemoveGroupNode();
}

void TMainBrowserForm::RemovePerson()
{
    if (RemoveSeveral())
        return;
    if (const TBrowserNodeData *row = TargetRow())
        PreselectRowInTree(*row);
    if (m_tree->SelectedPerson())
        m_tree->RemovePersonNode();
}

// A person row's person is selected in the tree first, as for removing.
void TMainBrowserForm::MovePerson()
{
    if (MoveSeveral())
        return;
    if (const TBrowserNodeData *row = TargetRow())
        PreselectRowInTree(*row);
    m_tree->MovePersonNode();
}

// Del: the list's row by its level, or the tree's person or group.
void TMainBrowserForm::RemoveTarget()
{
    if (CommandTarget() == Target::List)
        RemoveSelected();
    else if (m_tree->SelectedPerson())
        m_tree->RemovePersonNode();
    else if (RegisterTreeWidget::NodeGroup(m_tree->currentItem()))
        m_tree->RemoveGroupNode();
}

void TMainBrowserForm::RemoveTest()
{
    if (RemoveSeveral())
        return;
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
    if (RemoveSeveral())
        return;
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

// The menu of what the tree shows, below the toolbar's Compare button where
// the command has one in sight.
void TMainBrowserForm::CompareSelected()
{
    QWidget *button = nullptr;
    for (QObject *object : m_commands.Compare->associatedObjects()) {
        auto *toolButton = qobject_cast<QToolButton *>(object);
        if (toolButton && toolButton->isVisible())
            button = toolButton;
    }
    switch (Level()) {
    case blGroup: ShowGroupCompareMenu(button); break;
    case blPerson: ShowPersonCompareMenu(button); break;
    case blContainer: ShowContainerCompareMenu(button); break;
    case blDatabase: break;
    }
}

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

// ---- the test container ----------------------------------------------------

void TMainBrowserForm::ClearContainer()
{
    m_container.Clear();
}

void TMainBrowserForm::AddTestToContainer()
{
    for (const TBrowserNodeData &row : SelectedRows()) {
        if (IsTestKind(row.Kind) && row.Test)
            m_container.Append(RowTestRef(row));
    }
}

void TMainBrowserForm::AddGroupTestsToContainer()
{
    const TBrowserNodeData *row = TargetRow();
    CQelGroup *group = row ? (row->Kind == nkGroup ? row->Group : nullptr)
                           : RegisterTreeWidget::NodeGroup(m_tree->currentItem());
    if (group)
        m_container.AppendGroupTests(m_manager, *group);
}

void TMainBrowserForm::AddPersonTestsToContainer()
{
    const TBrowserNodeData *row = TargetRow();
    CQelPerson *person = row ? (row->Kind == nkPerson ? row->Person : nullptr) : m_tree->SelectedPerson();
    if (person)
        m_container.AppendPersonTests(m_manager, *person);
}

// The tests of the person the list shows.
void TMainBrowserForm::AddAllTestsToContainer()
{
    if (CQelPerson *person = m_tree->SelectedPerson())
        m_container.AppendPersonTests(m_manager, *person);
}

void TMainBrowserForm::RemoveTestFromContainer()
{
    for (const TBrowserNodeData &row : SelectedRows()) {
        if (IsTestKind(row.Kind) && row.Test)
            m_container.Remove(RowTestRef(row));
    }
    ShowContainer();
}

void TMainBrowserForm::RemoveAllTestsFromContainer()
{
    ClearContainer();
    ShowContainer();
}

// ---- the tree and the register ---------------------------------------------

void TMainBrowserForm::BuildTree(int64_t groupId, int64_t personId)
{
    ClearContainer();
    ResetTree(groupId, personId);
}

void TMainBrowserForm::ResetTree(int64_t groupId, int64_t personId)
{
    const RegisterConnection *db = m_manager.Database();
    const QString path = db && !db->FileName().isEmpty() ? db->FileName()
                                                         : m_settings.OptionalPath();
    m_databaseEdit->SetFullText(path);

    // The new tree opens the groups asked for (those open before a reload),
    // and takes over the keyboard where the old one had it; elsewhere the
    // focus stays put (hiding the old tree would hand it to the next control).
    const QList<int64_t> expanded = std::exchange(m_pendingExpanded, {});
    QPointer<QWidget> focused = QApplication::focusWidget();
    bool treeHadFocus = false;
    if (m_tree) {
        treeHadFocus = focused && (focused == m_tree || m_tree->isAncestorOf(focused));
        // The old tree may be the one whose event is being handled.
        m_tree->blockSignals(true);
        m_tree->hide();
        m_tree->deleteLater();
    }
    m_tree = new RegisterTreeWidget(m_manager, m_settings, m_container, m_refreshPause, m_leftPanel);
    m_tree->setAccessibleName(tr("Register"));
    connect(m_tree, &RegisterTreeWidget::Selected, this, &TMainBrowserForm::TreeSelected);
    connect(m_tree, &RegisterTreeWidget::PersonMoved, this,
            [this](int64_t personId) { ReloadRegister(-1, personId); });
    m_leftPanel->layout()->addWidget(m_tree);
    // Tab goes through the left side before the right, also with a new tree.
    QWidget::setTabOrder(m_moreButton, m_findEdit);
    QWidget::setTabOrder(m_findEdit, m_tree);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QTreeWidgetItem *node = m_tree->itemAt(pos);
        if (!node)
            return;
        m_tree->setCurrentItem(node);
        const std::unique_ptr<QMenu> menu = TreePopupMenu(node);
        if (!menu->isEmpty())
            ExecMenu(*menu, m_tree->viewport()->mapToGlobal(pos), Target::Tree);
    });
    m_tree->addActions({m_commands.Add, m_commands.Edit, m_commands.Remove});
    // The new tree shows what the find field asks for from its first load.
    m_tree->ApplyFilter(m_findEdit->text());
    m_tree->LoadTree(groupId, personId);
    m_tree->ExpandGroups(expanded);
    // Shown now (the layout would show it only later) so that it can take the focus.
    if (isVisible())
        m_tree->show();
    if (treeHadFocus)
        m_tree->setFocus();
    else if (focused && focused->isVisible())
        focused->setFocus();
}

std::unique_ptr<QMenu> TMainBrowserForm::TreePopupMenu(QTreeWidgetItem *node)
{
    const TBrowserCommands &c = m_commands;
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("TreePopupMenu"));
    if (RegisterTreeWidget::NodePerson(node))
        menu->addActions({c.EditPerson, c.RemovePerson, c.MovePerson, c.AddPerson, c.AddPersonTests});
    else if (RegisterTreeWidget::NodeGroup(node))
        menu->addActions({c.AddGroup, c.EditGroup, c.RemoveGroup, c.AddPerson, c.AddGroupTests});
    else if (RegisterTreeWidget::NodeImage(node) == RegisterTreeWidget::imDatabase)
        menu->addAction(c.AddGroup);
    else
        menu->addAction(c.ClearContainer);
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

// F2 or Enter: the tree's group or person in its dialog, or the list's row.
void TMainBrowserForm::EditTarget()
{
    if (CommandTarget() == Target::List)
        EditSelectedRow();
    else if (m_tree->SelectedPerson())
        m_tree->EditPerson(false);
    else if (RegisterTreeWidget::NodeGroup(m_tree->currentItem()))
        m_tree->EditGroup(false);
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
    if (CQelPerson *person = RegisterTreeWidget::NodePerson(node)) {
        ShowPerson(person);
        emit SelectionChanged(person->Group, person);
    } else if (CQelGroup *group = RegisterTreeWidget::NodeGroup(node)) {
        ShowGroup(group);
        emit SelectionChanged(group, nullptr);
    } else {
        if (RegisterTreeWidget::NodeImage(node) == RegisterTreeWidget::imContainer)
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
    // Read before the reload frees the records the nodes point to.
    m_pendingExpanded += m_tree->ExpandedGroupIds();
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
        emit StatusMessage(tr("%n test(s) no longer in the register left the container", nullptr, dropped));
}

namespace {

QString JoinIds(const QList<int64_t> &ids)
{
    QStringList texts;
    for (const int64_t id : ids)
        texts << QString::number(id);
    return texts.join(QLatin1Char(','));
}

QList<int64_t> SplitIds(const QString &text)
{
    QList<int64_t> ids;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int64_t id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

// "kind:personId:testId" by the kind's stored number.
QString ContainerText(const QList<TestRef> &entries)
{
    QStringList texts;
    for (const TestRef &t : entries)
        texts << QStringLiteral("%1:%2:%3").arg(int(t.Kind)).arg(t.PersonId).arg(t.TestId);
    return texts.join(QLatin1Char(';'));
}

QList<TestRef> ContainerEntries(const QString &text)
{
    QList<TestRef> entries;
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() != 3)
            continue;
        bool kindOk = false, personOk = false, testOk = false;
        const int kind = parts[0].toInt(&kindOk);
        const int64_t person = parts[1].toLongLong(&personOk);
        const int64_t test = parts[2].toLongLong(&testOk);
        if (!kindOk || !personOk || !testOk || !std::count(TestKinds::All.begin(), TestKinds::All.end(), TestKind(kind)))
            continue;
        entries << TestRef{TestKind(kind), person, test};
    }
    return entries;
}

} // namespace

void TMainBrowserForm::StoreState(Settings::WindowState &state) const
{
    state.splitter = QString::fromLatin1(m_splitter->saveState().toBase64());
    QStringList widths;
    for (int column = 0; column < m_contentsData->ColumnCount(); ++column)
        widths << QString::number(m_contents->columnWidth(column));
    state.columns = widths.join(QLatin1Char(','));
    state.sortColumn = m_contentsData->SortColumn();
    state.sortDescending = m_contentsData->SortDescending();
    state.expandedGroups = JoinIds(m_tree->ExpandedGroupIds());
    int64_t groupId, personId;
    ReselectionIds(groupId, personId);
    state.selectedGroup = groupId;
    state.selectedPerson = personId;
    state.container = ContainerText(m_container.Entries());
}

void TMainBrowserForm::RestoreState(const Settings::WindowState &state)
{
    if (!state.splitter.isEmpty())
        m_splitter->restoreState(QByteArray::fromBase64(state.splitter.toLatin1()));
    for (const TestRef &entry : ContainerEntries(state.container))
        m_container.Append(entry);
    const qsizetype dropped = m_container.DropGone(m_manager);
    m_pendingExpanded = SplitIds(state.expandedGroups);
    // The tree built at construction serves when nothing was kept.
    if (state.selectedGroup >= 0 || state.selectedPerson >= 0 || !m_pendingExpanded.isEmpty())
        ResetTree(state.selectedGroup, state.selectedPerson);

    m_model->BeginChange();
    m_contentsData->SortBy(state.sortColumn, state.sortDescending);
    m_model->EndChange();
    ShowSortIndicator();
    m_contents->expandAll();
    const QStringList widths = state.columns.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (widths.size() == m_contentsData->ColumnCount()) {
        for (int column = 0; column < widths.size(); ++column) {
            const int width = widths[column].toInt();
            if (width > 0)
                m_contents->setColumnWidth(column, width);
        }
    }
    if (dropped > 0)
        emit StatusMessage(tr("%n test(s) no longer in the register left the container", nullptr, int(dropped)));
}

void TMainBrowserForm::ChangeDatabase()
{
    const RegisterConnection *db = m_manager.Database();
    const QString current = db ? db->FileName() : m_settings.OptionalPath();
    const QString path = ChooseRegisterFile(this, current);
    if (!path.isEmpty())
        OpenDatabaseFile(path);
}

// A new connection is opened beside the current one, so that a file that
// does not open leaves the register in use open and its tree as it was.
bool TMainBrowserForm::OpenDatabaseFile(const QString &path)
{
    auto db = std::make_unique<SqliteConnection>(QString::fromLatin1(RegisterNames::DatabaseName));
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
        const QStringList backups = m_manager.SetDatabase(std::move(db));
        ResetTree(groupId, personId);
        m_settings.SetOptionalPath(path);
        m_settings.Save();
        if (!backups.isEmpty())
            emit BackupsMade(backups);
    } catch (const std::exception &e) {
        UI().ShowMessage(QString::fromLocal8Bit(e.what()) + QStringLiteral("\n\n") + LoadStr(Str::CheckPermissions)
                             + QStringLiteral("\n\n") + LoadStr(Str::ApplicationWillTerminate),
                         UserInterface::Icon::Error);
        throw;
    }
    return true;
}
