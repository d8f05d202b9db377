// The browser, its tree and the group and person dialogs, driven offscreen
// through the real widgets of the browser, in a window of its own.

#include "browser/forms/browsercommands.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "browser/browsercontents.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/editfindgrouppersonctrls.h"
#include "browser/forms/editgroupform.h"
#include "browser/forms/editpersonform.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/movepersonform.h"
#include "browser/forms/registertreewidget.h"
#include "browser/refreshpause.h"
#include "januarytests.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/registernames.h"
#include "support/testregister.h"
#include "support/windowtest.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>


namespace {

// What the main window gives the browser, without the main window: the
// commands, the refresh pause, and a note of the selection and the status
// messages the browser reports.
class BrowserHost : public QWidget
{
public:
    BrowserHost()
    {
        setMinimumSize(680, 560);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser = new TMainBrowserForm(CQelBDataManager::Instance(), Settings::Instance(), commands, pause, this);
        layout->addWidget(browser);
        QObject::connect(browser, &TMainBrowserForm::SelectionChanged, this, [this](CQelGroup *g, CQelPerson *p) {
            group = g;
            person = p;
        });
        QObject::connect(browser, &TMainBrowserForm::StatusMessage, this, [this](const QString &text) { status = text; });
    }
    ~BrowserHost() override { delete browser; }

    // The refresh as the main window's timer runs it, for a changed register.
    void Refresh()
    {
        if (!CQelBDataManager::Instance().Database()->IsUnchanged())
            browser->Refresh();
    }

    TBrowserCommands commands;
    CRefreshPause pause;
    TMainBrowserForm *browser = nullptr;
    CQelGroup *group = nullptr;
    CQelPerson *person = nullptr;
    QString status;
};

// A command by its name.
QAction *Command(const BrowserHost &host, const char *name)
{
    QAction *action = host.commands.Command(QString::fromLatin1(name));
    if (!action)
        qFatal("no command named %s", name);
    return action;
}

namespace R = TestRegister;

void ClickOk(QPushButton *ok)
{
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Opens the node, as a click on its arrow does, and lists its children.
QStringList ChildTexts(QTreeWidgetItem *node)
{
    if (node)
        node->setExpanded(true);
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

} // namespace

class BrowserWindowsTest : public QObject
{
    Q_OBJECT

private:
    QString RegisterPath() const { return m_env.RegisterPath(); }
    TMainBrowserForm *Browser() const { return m_main->browser; }
    RegisterTreeWidget *Tree() const { return m_main->browser->Tree(); }
    void StartMainWindow();
    void Select(QTreeWidgetItem *node) { Tree()->setCurrentItem(node); }
    // Selects a row of the contents list as a click does.
    void SelectRow(int row, int parentRow = -1);
    // Fills a stored register: Runners (Berg Anna with tests, Aho Mika), Rowers (Lind Eva).
    void FillRegister();
    QStringList StoredNames(const QString &sql);

    WindowTestEnvironment m_env;
    RecordingUserInterface &m_ui = m_env.ui;
    std::unique_ptr<BrowserHost> m_main;

private slots:
    void init();
    void cleanup();

    void addGroupAndPersonThroughTheDialogs();
    void personDialogNeedsBothNames();
    void groupDialogNeedsAName();
    void editingResortsTheTree();
    void removePersonAsksAndHonoursTheAnswer();
    void removeGroupAsksTwiceAndRefusesFromTheGroupLevel();
    void removeTestOnAHeaderRemovesNothing();
    void movePersonByDragAndDrop();
    void movePersonThroughTheCommand();
    void dropsOnTheContainerAndRemovingFromIt();
    void noRefreshWhileARowIsDragged();
    void sortingClicksAtPersonLevel();
    void levelsSetTheCountsAndCommands();
    void longNamesLeaveTheOtherColumnsInReach();
    void doubleClickAndPopupMenusFollowTheRow();
    void refreshShowsAnotherProgramsChanges();
    void tabGoesThroughTheTreeBeforeTheContents();
    void unopenableDatabaseKeepsTheTree();
    void containerSurvivesReloadsAndAFailedChange();
    void listSelectionSurvivesAReload();
    void treeReselectsIdsPast32Bits();
    void personDialogUnits_data();
    void personDialogUnits();
    void personDialogTakesTypedValues();
    void findFieldFiltersTheTreeAndEnterOpensTheFirstMatch();
    void treeSortsNamesAsPeopleDo();
    void keysWorkOnTheTreeAndTheList();
    void treeHasTheListsCommands();
    void personDialogSexAndCountry();
    void reloadKeepsTheFocusAndTheOpenGroups();
    void panelTitleShowsTheLevelsIcon();
    void rowsOfTwoLinesAreTaller();
    void severalPersonsAtOnce();
    void severalTestsAtOnce();
};

void BrowserWindowsTest::init()
{
    QVERIFY(m_env.Start());
    Settings::Instance().SetWelcomingScreen(false);
    Settings::Instance().SetMetricUnits(true);
    QVERIFY(Settings::Instance().Save());
}

void BrowserWindowsTest::StartMainWindow()
{
    auto db = std::make_unique<SqliteConnection>(QString::fromLatin1(RegisterNames::DatabaseName));
    QVERIFY(db->Open(RegisterPath()));
    CQelBDataManager::Instance().SetDatabase(std::move(db));
    m_main = std::make_unique<BrowserHost>();
}

void BrowserWindowsTest::cleanup()
{
    m_main.reset();
    const QStringList unheeded = m_env.Finish();
    QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
}

void BrowserWindowsTest::FillRegister()
{
    auto m = R::Create(RegisterPath());
    CQelGroup &runners = R::AddGroup(*m, QStringLiteral("Runners"));
    CQelGroup &rowers = R::AddGroup(*m, QStringLiteral("Rowers"));
    CQelPerson &anna = R::AddPerson(*m, runners, QStringLiteral("Berg"), QStringLiteral("Anna"));
    R::AddPerson(*m, runners, QStringLiteral("Aho"), QStringLiteral("Mika"));
    R::AddPerson(*m, rowers, QStringLiteral("Lind"), QStringLiteral("Eva"));
    R::AddAstrand(*m, anna, January(3, QStringLiteral("Kim")));
    R::AddAstrand(*m, anna, January(8, QStringLiteral("al")));
    R::AddYMCA(*m, anna, January(5, QStringLiteral("Bo")));
}

QStringList BrowserWindowsTest::StoredNames(const QString &sql)
{
    return RawRegister(RegisterPath()).Rows(sql).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void BrowserWindowsTest::SelectRow(int row, int parentRow)
{
    TBrowserContentsModel *model = Browser()->ContentsModel();
    const QModelIndex parent = parentRow < 0 ? QModelIndex() : model->index(parentRow, 0);
    Browser()->ContentsDrawTree()->selectionModel()->select(
        model->index(row, 0, parent), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void BrowserWindowsTest::addGroupAndPersonThroughTheDialogs()
{
    FillRegister();
    StartMainWindow();
    QVERIFY(Command(*m_main, "addGroup")->isEnabled());

    WhenShown<TEditGroupForm>([](TEditGroupForm *form) {
        form->NameEdit->setText(QStringLiteral("Cyclists"));
        form->LNameEdit->setText(QStringLiteral("O'Neil; drop"));
        ClickOk(form->OKButton);
    });
    Command(*m_main, "addGroup")->trigger();

    // The new group is selected and shown, and sorted among the others.
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()),
             (QStringList{QStringLiteral("Cyclists"), QStringLiteral("Rowers"), QStringLiteral("Runners")}));
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(m_main->group->Name, QStringLiteral("Cyclists"));
    QCOMPARE(m_main->group->Name, QStringLiteral("Cyclists"));
    QVERIFY(Command(*m_main, "addPerson")->isEnabled());
    QCOMPARE(StoredNames(QStringLiteral("SELECT ContactLastName FROM Groups WHERE Name = 'Cyclists'")),
             QStringList{QStringLiteral("O'Neil; drop")});

    for (const char *last : {"Nyman", "Ek"}) {
        int height = 0;
        double weight = 0;
        QDate born;
        WhenShown<TEditPersonForm>([&](TEditPersonForm *form) {
            height = form->HeightUpDown->value();
            weight = form->WeightUpDown->value();
            born = form->DateTimePicker->date();
            form->FirstNameEdit->setText(QStringLiteral("Ida"));
            form->LastNameEdit->setText(QString::fromLatin1(last));
            ClickOk(form->OKButton);
        });
        Command(*m_main, "addPerson")->trigger();
        // A new person starts with the defaults.
        QCOMPARE(height, 175);
        QCOMPARE(weight, 70);
        QCOMPARE(born, QDate(1970, 1, 1));
        QCOMPARE(Browser()->Level(), blPerson);
        QCOMPARE(m_main->person->LastName, QString::fromLatin1(last));
        Select(Tree()->GroupNode(m_main->group->ID));
    }
    QCOMPARE(ChildTexts(Tree()->currentItem()), (QStringList{QStringLiteral("Ek Ida"), QStringLiteral("Nyman Ida")}));
    QCOMPARE(Browser()->Contents().Rows().size(), size_t(2));
    QCOMPARE(StoredNames(QStringLiteral("SELECT LastName FROM Persons WHERE GroupID = "
                                        "(SELECT ID FROM Groups WHERE Name = 'Cyclists') ORDER BY LastName")),
             (QStringList{QStringLiteral("Ek"), QStringLiteral("Nyman")}));
    QCOMPARE(StoredNames(QStringLiteral("SELECT Weight FROM Persons WHERE LastName = 'Ek'")),
             QStringList{QStringLiteral("70000")});
}

void BrowserWindowsTest::personDialogNeedsBothNames()
{
    FillRegister();
    StartMainWindow();
    Select(Tree()->DatabaseNode()->child(1));
    QStringList seen;
    bool stayedOpen = false;
    WhenShown<TEditPersonForm>([&](TEditPersonForm *form) {
        form->FirstNameEdit->setText(QStringLiteral("Ida"));
        ClickOk(form->OKButton);
        // A name made only of spaces is no name either.
        form->LastNameEdit->setText(QStringLiteral("  "));
        ClickOk(form->OKButton);
        seen = m_ui.MessageTexts();
        stayedOpen = form->isVisible();
        form->LastNameEdit->setText(QStringLiteral("Ek"));
        ClickOk(form->OKButton);
    });
    QVERIFY(Tree()->EditPerson(true));
    QCOMPARE(seen, QStringList(2, QStringLiteral("Please enter both first and last name.")));
    QVERIFY(stayedOpen);
    QCOMPARE(StoredNames(QStringLiteral("SELECT FirstName FROM Persons WHERE LastName = 'Ek'")),
             QStringList{QStringLiteral("Ida")});

    // Cancel stores nothing.
    WhenShown<TEditPersonForm>([](TEditPersonForm *form) {
        form->FirstNameEdit->setText(QStringLiteral("Cancelled"));
        form->LastNameEdit->setText(QStringLiteral("Person"));
        QTest::mouseClick(form->CancelButton, Qt::LeftButton);
    });
    QVERIFY(!Tree()->EditPerson(true));
    QVERIFY(StoredNames(QStringLiteral("SELECT ID FROM Persons WHERE FirstName = 'Cancelled'")).isEmpty());
}

// An empty group name, or one of spaces, is refused; the dialog stays open.
void BrowserWindowsTest::groupDialogNeedsAName()
{
    StartMainWindow();
    QStringList seen;
    bool stayedOpen = false;
    WhenShown<TEditGroupForm>([&](TEditGroupForm *form) {
        ClickOk(form->OKButton);
        form->NameEdit->setText(QStringLiteral("   "));
        ClickOk(form->OKButton);
        seen = m_ui.MessageTexts();
        stayedOpen = form->isVisible();
        form->NameEdit->setText(QStringLiteral("Cyclists"));
        ClickOk(form->OKButton);
    });
    QVERIFY(Tree()->EditGroup(true));
    QCOMPARE(seen, QStringList(2, QStringLiteral("Please enter a name for the group.")));
    QVERIFY(stayedOpen);
    QCOMPARE(StoredNames(QStringLiteral("SELECT Name FROM Groups")), QStringList{QStringLiteral("Cyclists")});
}

void BrowserWindowsTest::editingResortsTheTree()
{
    FillRegister();
    StartMainWindow();
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(1);
    QCOMPARE(ChildTexts(runners), (QStringList{QStringLiteral("Aho Mika"), QStringLiteral("Berg Anna")}));
    Select(runners->child(0));
    QVERIFY(Command(*m_main, "editPerson")->isEnabled());
    WhenShown<TEditPersonForm>([](TEditPersonForm *form) {
        form->LastNameEdit->setText(QStringLiteral("Ström"));
        ClickOk(form->OKButton);
    });
    Command(*m_main, "editPerson")->trigger();
    QCOMPARE(ChildTexts(runners), (QStringList{QStringLiteral("Berg Anna"), QStringLiteral("Ström Mika")}));
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Ström Mika"));
    QCOMPARE(Browser()->TypeLabelText(), QStringLiteral("Ström Mika"));
    QCOMPARE(CBrowserContents::DisplayName(*m_main->person), QStringLiteral("Ström Mika"));
    QCOMPARE(StoredNames(QStringLiteral("SELECT LastName FROM Persons WHERE FirstName = 'Mika'")),
             QStringList{QStringLiteral("Ström")});

    Select(Tree()->DatabaseNode()->child(0));
    WhenShown<TEditGroupForm>([](TEditGroupForm *form) {
        form->NameEdit->setText(QStringLiteral("Swimmers"));
        ClickOk(form->OKButton);
    });
    Command(*m_main, "editGroup")->trigger();
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()), (QStringList{QStringLiteral("Runners"), QStringLiteral("Swimmers")}));
    QCOMPARE(Browser()->TypeLabelText(), QStringLiteral("Swimmers"));
    QCOMPARE(StoredNames(QStringLiteral("SELECT Name FROM Groups ORDER BY Name")),
             (QStringList{QStringLiteral("Runners"), QStringLiteral("Swimmers")}));
}

void BrowserWindowsTest::removePersonAsksAndHonoursTheAnswer()
{
    FillRegister();
    StartMainWindow();
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(1);
    Select(runners);
    SelectRow(1);  // Berg Anna, who has tests
    QVERIFY(Command(*m_main, "remove")->isEnabled());

    m_ui.Answer({false});
    Command(*m_main, "remove")->trigger();
    QCOMPARE(m_ui.Questions().last(),
             QStringLiteral("Remove person 'Berg Anna' from the database?\nAll tests will also be deleted (3 tests)."));
    QCOMPARE(ChildTexts(runners).size(), 2);

    Select(runners);
    SelectRow(1);
    m_ui.Answer({true});
    Command(*m_main, "remove")->trigger();
    QCOMPARE(ChildTexts(runners), QStringList{QStringLiteral("Aho Mika")});
    QCOMPARE(Tree()->currentItem(), runners);
    QCOMPARE(m_main->person, nullptr);
    QCOMPARE(Browser()->Contents().Rows().size(), size_t(1));
    QVERIFY(StoredNames(QStringLiteral("SELECT ID FROM Persons WHERE LastName = 'Berg'")).isEmpty());
    QVERIFY(StoredNames(QStringLiteral("SELECT ID FROM Veltra653AstrandTests")).isEmpty());
}

void BrowserWindowsTest::removeGroupAsksTwiceAndRefusesFromTheGroupLevel()
{
    FillRegister();
    StartMainWindow();
    // From a person row of a group the removal is refused.
    Select(Tree()->DatabaseNode()->child(1));
    SelectRow(0);
    Command(*m_main, "removeGroup")->trigger();
    QVERIFY(m_ui.MessageTexts().last().startsWith(
        QStringLiteral("Removing aborted, because the group contains persons.")));
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()).size(), 2);

    // From the database level the row's group goes, after two questions.
    Select(Tree()->DatabaseNode());
    SelectRow(1);  // Runners, in register order at this level
    QCOMPARE(Browser()->SelectedRows().first().Text, QStringLiteral("Runners"));
    m_ui.Answer({true, true});
    Command(*m_main, "remove")->trigger();
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()), QStringList{QStringLiteral("Rowers")});
    QCOMPARE(Browser()->Level(), blDatabase);
    QCOMPARE(StoredNames(QStringLiteral("SELECT Name FROM Groups")), QStringList{QStringLiteral("Rowers")});
    QCOMPARE(StoredNames(QStringLiteral("SELECT LastName FROM Persons")), QStringList{QStringLiteral("Lind")});
}

void BrowserWindowsTest::removeTestOnAHeaderRemovesNothing()
{
    FillRegister();
    StartMainWindow();
    Select(Tree()->PersonNode(1));
    SelectRow(0);  // the Astrand header
    QVERIFY(!Command(*m_main, "removeTest")->isEnabled());
    Command(*m_main, "removeTest")->trigger();
    QVERIFY(m_ui.Questions().isEmpty());
    QCOMPARE(StoredNames(QStringLiteral("SELECT ID FROM Veltra653AstrandTests")).size(), 2);

    SelectRow(0, 0);  // the newest Astrand test
    m_ui.Answer({true});
    Command(*m_main, "remove")->trigger();
    QCOMPARE(StoredNames(QStringLiteral("SELECT Supervisor FROM Veltra653AstrandTests")),
             QStringList{QStringLiteral("Kim")});
    QCOMPARE(Browser()->Contents().Rows().at(0).Data.Text, QStringLiteral("Astrand Tests - 1"));
}

void BrowserWindowsTest::movePersonByDragAndDrop()
{
    FillRegister();
    StartMainWindow();
    QTreeWidgetItem *berg = Tree()->PersonNode(1);
    QTreeWidgetItem *rowers = Tree()->DatabaseNode()->child(0);
    Select(berg);
    // Her tests go into the container before the move.
    Command(*m_main, "addAllTests")->trigger();
    QCOMPARE(Browser()->Container().Count(), 3);

    // Only a person may be dropped, and only on a group.
    QVERIFY(Tree()->DragOver(Tree(), rowers));
    QVERIFY(!Tree()->DragOver(Tree(), Tree()->ContainerNode()));
    Select(rowers);
    QVERIFY(!Tree()->DragOver(Tree(), Tree()->DatabaseNode()->child(1)));

    Select(berg);
    m_ui.Answer({false});
    Tree()->DragDrop(Tree(), rowers);
    QCOMPARE(m_ui.Questions().last(),
             QStringLiteral("Really move person 'Berg Anna' from group 'Runners' to group 'Rowers'"));
    QCOMPARE(ChildTexts(rowers), QStringList{QStringLiteral("Lind Eva")});

    m_ui.Answer({true});
    Tree()->DragDrop(Tree(), Tree()->DatabaseNode()->child(0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTreeWidgetItem *moved = Tree()->currentItem();
    QCOMPARE(moved->text(0), QStringLiteral("Berg Anna"));
    QCOMPARE(moved->parent()->text(0), QStringLiteral("Rowers"));
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()->child(1)), QStringList{QStringLiteral("Aho Mika")});
    QCOMPARE(m_main->person->Group->Name, QStringLiteral("Rowers"));
    QCOMPARE(StoredNames(QStringLiteral("SELECT g.Name FROM Persons p JOIN Groups g ON g.ID = p.GroupID "
                                        "WHERE p.LastName = 'Berg'")),
             QStringList{QStringLiteral("Rowers")});
    // Her tests and the container's entries still name her.
    QCOMPARE(Browser()->Contents().LevelCounts().Tests.Total(), 3);
    Select(Tree()->ContainerNode());
    QCOMPARE(Browser()->Level(), blContainer);
    const auto &rows = Browser()->Contents().Rows();
    QCOMPARE(rows.at(0).Children.size() + rows.at(1).Children.size(), size_t(3));
    QCOMPARE(Browser()->Contents().CellText(rows.at(0).Children.at(0).Data, 1), QStringLiteral("Berg Anna"));
}

// The command offers the other groups in the tree's order, not the
// register's; Escape, a No to the question or Enter on a group decide.
void BrowserWindowsTest::movePersonThroughTheCommand()
{
    FillRegister();
    R::AddGroup(*R::Create(RegisterPath()), QStringLiteral("Cyclists"));
    StartMainWindow();
    QAction *move = Command(*m_main, "movePerson");
    QVERIFY(!move->isEnabled());
    QTreeWidgetItem *berg = Tree()->PersonNode(1);
    QVERIFY(Browser()->TreePopupMenu(berg)->actions().contains(move));
    QVERIFY(Browser()->GroupPopupMenu()->actions().contains(move));
    Select(berg);
    QVERIFY(move->isEnabled());

    const auto offered = [](TMovePersonForm *form) {
        QStringList names;
        for (int i = 0; i < form->GroupList->count(); ++i)
            names << form->GroupList->item(i)->text();
        return names;
    };
    QStringList shown;
    WhenShown<TMovePersonForm>([&](TMovePersonForm *form) {
        shown = offered(form);
        QTest::keyClick(form->GroupList, Qt::Key_Escape);
    });
    move->trigger();
    QCOMPARE(shown, (QStringList{QStringLiteral("Cyclists"), QStringLiteral("Rowers")}));
    QVERIFY(m_ui.Questions().isEmpty());

    // From Aho Mika's row in the list of his group, answered No.
    Select(Tree()->DatabaseNode()->child(2));
    SelectRow(0);
    QVERIFY(move->isEnabled());
    WhenShown<TMovePersonForm>([](TMovePersonForm *form) { QTest::keyClick(form->GroupList, Qt::Key_Return); });
    m_ui.Answer(false);
    move->trigger();
    QCOMPARE(m_ui.TakeQuestions(),
             QStringList{QStringLiteral("Really move person 'Aho Mika' from group 'Runners' to group 'Cyclists'")});
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Aho Mika"));

    Select(Tree()->PersonNode(1));
    WhenShown<TMovePersonForm>([](TMovePersonForm *form) {
        QTest::keyClick(form->GroupList, Qt::Key_Down);
        QTest::keyClick(form->GroupList, Qt::Key_Return);
    });
    m_ui.Answer(true);
    move->trigger();
    QCOMPARE(m_ui.TakeQuestions(),
             QStringList{QStringLiteral("Really move person 'Berg Anna' from group 'Runners' to group 'Rowers'")});
    QCOMPARE(StoredNames(QStringLiteral("SELECT p.LastName || ' ' || g.Name FROM Persons p "
                                        "JOIN Groups g ON g.ID = p.GroupID ORDER BY p.LastName")),
             (QStringList{QStringLiteral("Aho Runners"), QStringLiteral("Berg Rowers"), QStringLiteral("Lind Rowers")}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTreeWidgetItem *moved = Tree()->currentItem();
    QCOMPARE(moved->text(0), QStringLiteral("Berg Anna"));
    QCOMPARE(moved->parent()->text(0), QStringLiteral("Rowers"));
    QVERIFY(moved->isSelected());
    QCOMPARE(ChildTexts(moved->parent()), (QStringList{QStringLiteral("Berg Anna"), QStringLiteral("Lind Eva")}));
    QCOMPARE(m_main->person->Group->Name, QStringLiteral("Rowers"));
}

void BrowserWindowsTest::dropsOnTheContainerAndRemovingFromIt()
{
    FillRegister();
    StartMainWindow();
    QObject *contents = Browser()->ContentsDrawTree();
    QVERIFY(Tree()->DragOver(contents, Tree()->ContainerNode()));
    QVERIFY(!Tree()->DragOver(contents, Tree()->DatabaseNode()->child(0)));

    Select(Tree()->PersonNode(1));
    SelectRow(0, 1);  // the YMCA test
    Tree()->DragDrop(contents, Tree()->ContainerNode());
    Tree()->DragDrop(contents, Tree()->ContainerNode());
    Select(Tree()->DatabaseNode());
    SelectRow(1);  // the group Runners: all of Berg's tests
    Tree()->DragDrop(contents, Tree()->ContainerNode());
    QCOMPARE(Browser()->Container().Count(), 5);

    Select(Tree()->ContainerNode());
    QCOMPARE(Browser()->TestFilterItems(),
             (QStringList{QStringLiteral("All Tests - 5"), QStringLiteral("Astrand Tests - 2"),
                          QStringLiteral("YMCA Tests - 3"), QStringLiteral("Manual Tests - 0")}));
    QVERIFY(!Command(*m_main, "remove")->isEnabled());

    SelectRow(0, 1);
    Command(*m_main, "removeFromContainer")->trigger();  // every duplicate goes
    QCOMPARE(Browser()->Contents().Rows().at(1).Data.Text, QStringLiteral("YMCA Tests - 0"));
    QCOMPARE(Browser()->Container().Count(), 2);

    // Removing the test from the register drops its container entries too.
    SelectRow(0, 0);
    m_ui.Answer({true});
    Command(*m_main, "removeTest")->trigger();
    QCOMPARE(Browser()->Container().Count(), 1);
    QCOMPARE(Browser()->Level(), blContainer);
    QCOMPARE(Browser()->Contents().Rows().at(0).Data.Text, QStringLiteral("Astrand Tests - 1"));

    Command(*m_main, "clearContainer")->trigger();
    QVERIFY(Browser()->Container().IsEmpty());
    QCOMPARE(Browser()->Contents().Rows().size(), size_t(3));
}

// A refresh during a drag would delete the tree that is dragged from or
// dropped on; the refresh waits until the drag is over.
void BrowserWindowsTest::noRefreshWhileARowIsDragged()
{
    FillRegister();
    StartMainWindow();

    struct DragAccess : QAbstractItemView
    {
        using QAbstractItemView::startDrag;
    };
    void (QAbstractItemView::*startDrag)(Qt::DropActions) = &DragAccess::startDrag;

    // The view makes its QDrag as a child once the drag has begun; whether
    // the refresh is held is noted then.
    struct DragWatch : QObject
    {
        const CRefreshPause *pause = nullptr;
        QList<bool> held;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::ChildAdded)
                held << pause->IsHeld();
            return false;
        }
    };
    const auto drag = [&](QAbstractItemView *view) {
        DragWatch watch;
        watch.pause = &m_main->pause;
        view->installEventFilter(&watch);
        (view->*startDrag)(Qt::CopyAction);
        view->removeEventFilter(&watch);
        QVERIFY2(view->findChild<QDrag *>(), "no drag started");
        QCOMPARE(watch.held, QList<bool>{true});
        QVERIFY(!m_main->pause.IsHeld());
    };

    Select(Tree()->PersonNode(1));
    drag(Tree());
    SelectRow(0, 0);
    drag(Browser()->ContentsDrawTree());
}

void BrowserWindowsTest::sortingClicksAtPersonLevel()
{
    FillRegister();
    StartMainWindow();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    Select(Tree()->PersonNode(1));
    QHeaderView *header = Browser()->ContentsDrawTree()->header();
    const auto click = [header](int section) {
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    const auto astrandDays = [this] {
        QStringList days;
        for (const TBrowserRow &row : Browser()->Contents().Rows().at(0).Children)
            days << Browser()->Contents().CellText(row.Data, 0).left(2);
        return days;
    };
    QCOMPARE(astrandDays(), (QStringList{QStringLiteral("08"), QStringLiteral("03")}));
    click(0);
    QCOMPARE(astrandDays(), (QStringList{QStringLiteral("03"), QStringLiteral("08")}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    click(3);  // supervisors, case-blind, still ascending
    QCOMPARE(astrandDays(), (QStringList{QStringLiteral("08"), QStringLiteral("03")}));
    QCOMPARE(header->sortIndicatorSection(), 3);

    // Back to the person through its group, which lists its persons by name
    // again: newest first, whatever was sorted before.
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(1);
    for (int time = 0; time < 2; ++time) {
        Select(runners);
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        Select(Tree()->PersonNode(1));
        QCOMPARE(astrandDays(), (QStringList{QStringLiteral("08"), QStringLiteral("03")}));
    }
}

void BrowserWindowsTest::levelsSetTheCountsAndCommands()
{
    FillRegister();
    StartMainWindow();
    QCOMPARE(Browser()->Level(), blDatabase);
    QCOMPARE(Browser()->PanelText(QStringLiteral("GroupCountLabel")), QStringLiteral("2"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("PersonCountLabel")), QStringLiteral("3"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("TestCountLabel")), QStringLiteral("3"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("YMCATestsLabel")), QStringLiteral("1"));
    QVERIFY(Command(*m_main, "addGroup")->isEnabled());
    QVERIFY(!Command(*m_main, "editGroup")->isEnabled());
    QVERIFY(!Command(*m_main, "compare")->isEnabled());

    Select(Tree()->DatabaseNode()->child(1));
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(Browser()->PanelText(QStringLiteral("GPersonsCountLabel")), QStringLiteral("2"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("GAstrandTestsLabel")), QStringLiteral("2"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("GTestsCountLabel")), QStringLiteral("3"));
    QVERIFY(Command(*m_main, "editGroup")->isEnabled() && Command(*m_main, "addPerson")->isEnabled());
    QVERIFY(!Command(*m_main, "removePerson")->isEnabled());
    SelectRow(0);
    QVERIFY(Command(*m_main, "removePerson")->isEnabled());

    // Analyze follows the selected row: a test, not its header.
    Select(Tree()->PersonNode(1));
    QCOMPARE(Browser()->TypeLabelText(), QStringLiteral("Berg Anna"));
    QCOMPARE(m_main->group->Name, QStringLiteral("Runners"));
    QVERIFY(!Command(*m_main, "analyze")->isEnabled());
    SelectRow(0);
    QVERIFY(!Command(*m_main, "analyze")->isEnabled());
    QVERIFY(!Command(*m_main, "removeTest")->isEnabled());
    SelectRow(0, 0);
    QVERIFY(Command(*m_main, "analyze")->isEnabled());
    QVERIFY(Command(*m_main, "removeTest")->isEnabled());
    Browser()->ContentsDrawTree()->clearSelection();
    QVERIFY(!Command(*m_main, "analyze")->isEnabled());
    Browser()->SetTestFilter(2);
    QCOMPARE(Browser()->Contents().Rows().size(), size_t(2));
    QVERIFY(Browser()->Contents().Rows().at(0).Children.empty());
}

// The list has no horizontal scroll bar: a long name is cut in the column's
// width rather than pushing the other columns out of the list, while the
// dates of test rows get their full width.
void BrowserWindowsTest::longNamesLeaveTheOtherColumnsInReach()
{
    {
        auto m = R::Create(RegisterPath());
        const QString longName = QStringLiteral("A group whose name runs on well past the first column");
        CQelGroup &group = R::AddGroup(*m, longName);
        CQelPerson &person = R::AddPerson(*m, group, longName, longName);
        R::AddAstrand(*m, person, January(3));
    }
    StartMainWindow();
    QTreeView *list = Browser()->ContentsDrawTree();
    QCOMPARE(list->columnWidth(0), 190);
    // Opening a group shows the busy cursor while it lasts.
    const int busy = m_ui.BusyCount();
    Select(Tree()->DatabaseNode()->child(0));
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(list->columnWidth(0), 190);
    QVERIFY(m_ui.BusyCount() > busy);
    QCOMPARE(m_ui.BusyDepth(), 0);
    // At the smallest window the columns that do not fit are a scroll away.
    m_main->resize(m_main->minimumSize());
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QScrollBar *scroll = list->horizontalScrollBar();
    QVERIFY(scroll->isVisible());
    scroll->setValue(scroll->maximum());
    const int last = Browser()->Contents().ColumnCount() - 1;
    QVERIFY(list->header()->sectionViewportPosition(last) + list->columnWidth(last) <= list->viewport()->width());
    Select(Tree()->PersonNode(1));
    QCOMPARE(Browser()->Level(), blPerson);
    QVERIFY(list->columnWidth(0) >= 190);
    Select(Tree()->DatabaseNode());
    QCOMPARE(list->columnWidth(0), 190);
}

// A double-click on a group or person row opens it in the tree, as a user
// does with the mouse; the right-click menu depends on the row.
void BrowserWindowsTest::doubleClickAndPopupMenusFollowTheRow()
{
    FillRegister();
    StartMainWindow();
    m_main->resize(1000, 700);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    TContentsDrawTree *list = Browser()->ContentsDrawTree();
    TBrowserContentsModel *model = Browser()->ContentsModel();
    const auto doubleClick = [&](const QModelIndex &index) {
        // The first click of a double-click comes as a click of its own.
        const QPoint at = list->visualRect(index).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };

    QCOMPARE(Browser()->PopupMenuFor(model->RowData(model->index(0, 0))), Browser()->DatabasePopupMenu());
    doubleClick(model->index(1, 0));  // Runners
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Runners"));
    QCOMPARE(Browser()->PopupMenuFor(model->RowData(model->index(0, 0))), Browser()->GroupPopupMenu());

    doubleClick(model->index(1, 0));  // Berg Anna
    QCOMPARE(Browser()->Level(), blPerson);
    QCOMPARE(m_main->person->LastName, QStringLiteral("Berg"));
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    const QModelIndex header = model->index(0, 0);
    QCOMPARE(Browser()->PopupMenuFor(model->RowData(header)), Browser()->PersonPopupMenu());
    QCOMPARE(Browser()->PopupMenuFor(model->RowData(model->index(0, 0, header))), Browser()->PersonPopupMenu());
    QCOMPARE(Browser()->PopupMenuFor(nullptr), nullptr);

    // A test row opens its analysis, by double-click and by "Analyze Test".
    const QModelIndex test = model->index(0, 0, header);
    const TestRef ref = RowTestRef(*model->RowData(test));
    doubleClick(test);
    SelectRow(0, 0);
    QAction *analyze = Command(*m_main, "analyze");
    QVERIFY(Browser()->PersonPopupMenu()->actions().contains(analyze));
    QVERIFY(analyze->isEnabled());
    analyze->trigger();
    QCOMPARE(m_ui.Analyses(), (QList<TestRef>{ref, ref}));

    Select(Tree()->ContainerNode());
    QCOMPARE(Browser()->PopupMenuFor(model->RowData(model->index(0, 0))), Browser()->ContainerPopupMenu());
}

void BrowserWindowsTest::refreshShowsAnotherProgramsChanges()
{
    FillRegister();
    StartMainWindow();
    Select(Tree()->PersonNode(2));
    const RegisterTreeWidget *before = Tree();
    m_main->Refresh();  // nothing changed: nothing happens
    QCOMPARE(Tree(), before);

    // Another instance of the program adds a person to the group.
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--add-person"), RegisterPath(), QStringLiteral("Ahl")}),
             0);

    m_main->Refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()->child(1)),
             (QStringList{QStringLiteral("Ahl Tove"), QStringLiteral("Aho Mika"), QStringLiteral("Berg Anna")}));
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Aho Mika"));
    QCOMPARE(m_main->person->ID, 2);
    QCOMPARE(Browser()->Level(), blPerson);

    // The other instance removes the person shown here.
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--remove-person"), RegisterPath(), QStringLiteral("Aho")}),
             0);
    m_main->Refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()->child(1)),
             (QStringList{QStringLiteral("Ahl Tove"), QStringLiteral("Berg Anna")}));
    QCOMPARE(Browser()->Level(), blDatabase);
    QCOMPARE(m_main->person, nullptr);
    QCOMPARE(m_main->group, nullptr);
}

void BrowserWindowsTest::tabGoesThroughTheTreeBeforeTheContents()
{
    FillRegister();
    StartMainWindow();
    for (int pass = 0; pass < 2; ++pass) {
        // Every rebuild makes a new tree; it still comes first.
        if (pass == 1) {
            Browser()->Refresh();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QWidget *start = Browser()->findChild<QToolButton *>(QStringLiteral("MoreButton"));
        QList<QWidget *> chain{start};
        for (QWidget *w = start->nextInFocusChain(); w != start && chain.size() < 1000; w = w->nextInFocusChain())
            chain << w;
        const qsizetype tree = chain.indexOf(Tree());
        const qsizetype location = chain.indexOf(Browser()->findChild<QLineEdit *>(QStringLiteral("DatabaseEdit")));
        const qsizetype contents = chain.indexOf(Browser()->ContentsDrawTree());
        QVERIFY(tree > 0);
        QVERIFY2(tree < location && location < contents, qPrintable(QStringLiteral("pass %1").arg(pass)));
    }
    // The panel between them holds controls, but is no stop of its own.
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Browser()->findChild<QLineEdit *>(QStringLiteral("DatabaseEdit")));
}

void BrowserWindowsTest::unopenableDatabaseKeepsTheTree()
{
    FillRegister();
    StartMainWindow();
    const QString junk = m_env.TempPath(QStringLiteral("junk.s3db"));
    QFile file(junk);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();

    QVERIFY(!Browser()->OpenDatabaseFile(junk));
    const QStringList said = m_ui.MessageTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].contains(junk), qPrintable(said[0]));
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()).size(), 2);
    // The register in use still works.
    Select(Tree()->DatabaseNode()->child(0));
    QCOMPARE(Browser()->Contents().Rows().size(), size_t(1));
    QCOMPARE(Settings::Instance().OptionalPath().endsWith(QStringLiteral("junk.s3db")), false);

    const QString other = m_env.TempPath(QStringLiteral("other.s3db"));
    QVERIFY(Browser()->OpenDatabaseFile(other));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ChildTexts(Tree()->DatabaseNode()).isEmpty());
    QCOMPARE(Settings::Instance().OptionalPath(), other);
}

// The working list and the container level outlive a failed Change
// Database and another program's changes; only entries whose test is gone
// leave, and the status bar says so.
void BrowserWindowsTest::containerSurvivesReloadsAndAFailedChange()
{
    FillRegister();
    StartMainWindow();
    Tree()->AddPersonTestsToContainer(*Tree()->NodePerson(Tree()->PersonNode(1)));
    Select(Tree()->ContainerNode());
    QCOMPARE(Browser()->Container().Count(), 3);
    QCOMPARE(Browser()->Level(), blContainer);

    const QString text = m_env.TempPath(QStringLiteral("notes.txt"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(!Browser()->OpenDatabaseFile(text));
    const QStringList said = m_ui.MessageTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].contains(text), qPrintable(said[0]));
    QCOMPARE(Browser()->Container().Count(), 3);
    const RegisterTreeWidget *before = Tree();
    m_main->Refresh(); // the failed open is no change of the register
    QCOMPARE(Tree(), before);
    QCOMPARE(Browser()->Level(), blContainer);

    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--add-person"), RegisterPath(), QStringLiteral("Ahl")}),
             0);
    m_main->Refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Tree() != before);
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()->child(1)).size(), 3);
    QCOMPARE(Browser()->Level(), blContainer);
    QCOMPARE(Browser()->Container().Count(), 3);
    QCOMPARE(Browser()->TestFilterItems().at(0), QStringLiteral("All Tests - 3"));

    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--remove-person"), RegisterPath(), QStringLiteral("Berg")}),
             0);
    m_main->Refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Browser()->Level(), blContainer);
    QVERIFY(Browser()->Container().IsEmpty());
    QVERIFY2(m_main->status.contains(QStringLiteral("3 test(s)")), qPrintable(m_main->status));
}

// A reload finds the selected and the current row again by the record
// they show, wherever the row now stands; a row whose record is gone is
// no longer selected.
void BrowserWindowsTest::listSelectionSurvivesAReload()
{
    FillRegister();
    StartMainWindow();
    const auto anotherInstance = [this](const char *what, const char *lastName) {
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                                   {QString::fromLatin1(what), RegisterPath(), QString::fromLatin1(lastName)}),
                 0);
        m_main->Refresh();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    TContentsDrawTree *list = Browser()->ContentsDrawTree();
    TBrowserContentsModel *model = Browser()->ContentsModel();

    // Person level: the second Astrand test selected, the YMCA header current.
    Select(Tree()->PersonNode(1));
    SelectRow(1, 0);
    list->selectionModel()->setCurrentIndex(model->index(1, 0), QItemSelectionModel::NoUpdate);
    const TestRef test = RowTestRef(Browser()->SelectedRows().at(0));
    const RegisterTreeWidget *before = Tree();
    anotherInstance("--add-person", "Ahl");
    QVERIFY(Tree() != before);
    QCOMPARE(Browser()->Level(), blPerson);
    QCOMPARE(Browser()->SelectedRows().size(), 1);
    QCOMPARE(RowTestRef(Browser()->SelectedRows().at(0)), test);
    QCOMPARE(model->RowData(list->currentIndex())->Kind, nkYMCAHeader);

    // Group level: Aho stays selected and current when a new name sorts
    // before it, and is no longer selected once removed.
    Select(Tree()->GroupNode(1));
    const auto rowOf = [&](const QString &name) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->RowData(model->index(row, 0))->Text == name)
                return row;
        }
        return -1;
    };
    const int aho = rowOf(QStringLiteral("Aho Mika"));
    SelectRow(aho);
    list->selectionModel()->setCurrentIndex(model->index(aho, 0), QItemSelectionModel::NoUpdate);
    anotherInstance("--add-person", "Aalto");
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(rowOf(QStringLiteral("Aho Mika")), aho + 1);
    QCOMPARE(Browser()->SelectedRows().size(), 1);
    QCOMPARE(Browser()->SelectedRows().at(0).Person->LastName, QStringLiteral("Aho"));
    QCOMPARE(list->currentIndex().row(), aho + 1);
    anotherInstance("--remove-person", "Aho");
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(rowOf(QStringLiteral("Aho Mika")), -1);
    QVERIFY(Browser()->SelectedRows().isEmpty());
}

// IDs past 32 bits (as the register allows) find their group and person
// node again after a reload.
void BrowserWindowsTest::treeReselectsIdsPast32Bits()
{
    FillRegister();
    const int64_t rowers = (int64_t(1) << 31) + 5;
    const int64_t lind = (int64_t(1) << 32) + 3;
    RawRegister(RegisterPath())
        .Exec(QStringLiteral("UPDATE Groups SET ID = %1 WHERE Name = 'Rowers';"
                             "UPDATE Persons SET GroupID = %1, ID = %2 WHERE LastName = 'Lind'")
                  .arg(rowers)
                  .arg(lind));
    StartMainWindow();

    QVERIFY(Tree()->GroupNode(rowers));
    Select(Tree()->GroupNode(rowers));
    Browser()->Refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Rowers"));
    QCOMPARE(Browser()->Level(), blGroup);

    Select(Tree()->PersonNode(lind));
    Browser()->Refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Lind Eva"));
    QCOMPARE(Browser()->Level(), blPerson);
    QCOMPARE(m_main->person->ID, lind);
}

void BrowserWindowsTest::personDialogUnits_data()
{
    QTest::addColumn<int>("si");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QList<double>>("shown");   // height (cm or feet), inches, weight
    QTest::addColumn<QList<double>>("entered"); // the same; empty: OK without a change
    QTest::addColumn<int>("storedHeight");
    QTest::addColumn<int>("storedWeight");
    const QList<double> unchanged;
    QTest::newRow("metric, OK without a change") << 1 << 176 << 80016 << QList<double>{176, 0, 80.0}
                                                 << unchanged << 176 << 80016;
    QTest::newRow("metric, a tenth of a kilogram") << 1 << 176 << 80016 << QList<double>{176, 0, 80.0}
                                                   << QList<double>{177, 0, 80.5} << 177 << 80500;
    QTest::newRow("imperial, OK without a change") << 2 << 182 << 80016 << QList<double>{6, 0, 176.2}
                                                   << unchanged << 182 << 80016;
    QTest::newRow("183 cm is 6 ft too") << 2 << 183 << 70000 << QList<double>{6, 0, 154.2} << unchanged
                                        << 183 << 70000;
    QTest::newRow("5 ft 11 in, 155 lb") << 2 << 175 << 70000 << QList<double>{5, 9, 154.2}
                                        << QList<double>{5, 11, 155} << 180 << 70370;
}

void BrowserWindowsTest::personDialogUnits()
{
    QFETCH(int, si);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(QList<double>, shown);
    QFETCH(QList<double>, entered);
    QFETCH(int, storedHeight);
    QFETCH(int, storedWeight);

    CQelPerson person;
    person.FirstName = QStringLiteral("Ida");
    person.LastName = QStringLiteral("Ek");
    person.Height = height;
    person.Weight = weight;
    person.DateOfBirth = QelDate::Encode(1980, 5, 4) + 0.25;
    CQelEditPersonCtrl controller(Settings::Instance().Country(), si == 1);
    QList<double> seen;
    QString heightLabel;
    WhenShown<TEditPersonForm>([&](TEditPersonForm *form) {
        seen = {double(form->HeightUpDown->value()), double(form->InchUpDown->value()),
                form->WeightUpDown->value()};
        heightLabel = form->HeightLabel->text();
        if (!entered.isEmpty()) {
            form->HeightUpDown->setValue(int(entered[0]));
            form->InchUpDown->setValue(int(entered[1]));
            form->WeightUpDown->setValue(entered[2]);
        }
        ClickOk(form->OKButton);
    });
    QVERIFY(controller.Edit(person, false));
    if (si != 1)
        QCOMPARE(seen, shown);
    else
        QCOMPARE(seen.mid(0, 1) + seen.mid(2), shown.mid(0, 1) + shown.mid(2));
    QCOMPARE(heightLabel, si == 1 ? QStringLiteral("Hei&ght [cm]") : QStringLiteral("Hei&ght [ft, in]"));
    QCOMPARE(person.Height, storedHeight);
    QCOMPARE(person.Weight, storedWeight);
    // The birth date was not touched: its stored value stays to the last bit.
    QCOMPARE(person.DateOfBirth, QelDate::Encode(1980, 5, 4) + 0.25);
}

// A whole date typed over the selected field is the date stored; a date in
// the future or before 1900 is refused and the dialog stays open. Height
// and weight take typing too.
void BrowserWindowsTest::personDialogTakesTypedValues()
{
    const QString tomorrow = QDate::currentDate().addDays(1).toString(QStringLiteral("d.M.yyyy"));
    const struct
    {
        QString typed;
        QDate stored; // invalid: refused
    } cases[] = {{QStringLiteral("22.7.1979"), QDate(1979, 7, 22)}, {QStringLiteral("03.04.1962"), QDate(1962, 4, 3)},
                 {QStringLiteral("15/3/1985"), QDate(1985, 3, 15)}, {QStringLiteral("1-12-2000"), QDate(2000, 12, 1)},
                 {tomorrow, QDate()}, {QStringLiteral("31.12.1899"), QDate()}, {QStringLiteral("31.4.1980"), QDate()}};
    for (const auto &c : cases) {
        m_ui.TakeMessages();
        CQelPerson person;
        person.FirstName = QStringLiteral("Ida");
        person.LastName = QStringLiteral("Ek");
        CQelEditPersonCtrl controller(Settings::Instance().Country(), true);
        bool refusedAndOpen = false;
        WhenShown<TEditPersonForm>([&](TEditPersonForm *form) {
            QLineEdit *date = form->DateTimePicker->lineEdit();
            date->selectAll();
            QTest::keyClicks(date, c.typed);
            for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *>{form->HeightUpDown, form->WeightUpDown}) {
                box->selectAll();
                QTest::keyClicks(box, box == form->HeightUpDown ? QStringLiteral("181") : QStringLiteral("80.5"));
            }
            ClickOk(form->OKButton);
            refusedAndOpen = form->isVisible() && m_ui.MessageTexts().size() == 1;
            if (form->isVisible())
                QTest::mouseClick(form->CancelButton, Qt::LeftButton);
        });
        const bool stored = controller.Edit(person, true);
        QCOMPARE(stored, c.stored.isValid());
        if (!stored) {
            QVERIFY2(refusedAndOpen, qPrintable(c.typed));
            continue;
        }
        QCOMPARE(QelDate::ToDate(person.DateOfBirth), c.stored);
        QCOMPARE(person.Height, 181);
        QCOMPARE(person.Weight, 80500);
    }
}

void BrowserWindowsTest::personDialogSexAndCountry()
{
    CQelEditPersonCtrl controller(Settings::Instance().Country(), true);
    // The country list opens with 10 rows in sight.
    controller.Form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(controller.Form()));
    QComboBox *countries = controller.Form()->CountryComboBox;
    countries->showPopup();
    QAbstractItemView *list = countries->view();
    QTRY_VERIFY(list->isVisible());
    const int rowHeight = list->sizeHintForRow(0);
    QVERIFY2(list->viewport()->height() >= 10 * rowHeight && list->viewport()->height() < 11 * rowHeight,
             qPrintable(QStringLiteral("%1 / %2").arg(list->viewport()->height()).arg(rowHeight)));
    countries->hidePopup();
    controller.Form()->hide();
    QCOMPARE(controller.CountryNames().size(), 238);
    QCOMPARE(controller.CountryNames().last(), QStringLiteral("Sokoja"));

    const struct
    {
        const char *sex, *country, *storedSex, *storedCountry;
    } cases[] = {{"F", "Finland", "F", "Finland"}, {"", "Atlantis", "M", ""}, {"x", "", "M", ""}};
    for (const auto &c : cases) {
        CQelPerson person;
        person.FirstName = QStringLiteral("Ida");
        person.LastName = QStringLiteral("Ek");
        person.Sex = QString::fromLatin1(c.sex);
        person.Country = QString::fromLatin1(c.country);
        bool female = false;
        WhenShown<TEditPersonForm>([&](TEditPersonForm *form) {
            female = form->FemaleRadioButton->isChecked();
            ClickOk(form->OKButton);
        });
        QVERIFY(controller.Edit(person, false));
        QCOMPARE(female, QByteArray(c.sex) == "F");
        QCOMPARE(person.Sex, QString::fromLatin1(c.storedSex));
        QCOMPARE(person.Country, QString::fromLatin1(c.storedCountry));
    }
}

// Typing into the find field (Ctrl+F) hides the groups and persons that do
// not match, blind to case and accents; Enter opens the first match.
void BrowserWindowsTest::findFieldFiltersTheTreeAndEnterOpensTheFirstMatch()
{
    {
        auto m = R::Create(RegisterPath());
        CQelGroup &runners = R::AddGroup(*m, QStringLiteral("Runners"));
        R::AddPerson(*m, runners, QStringLiteral("Berg"), QStringLiteral("Anna"));
        R::AddPerson(*m, runners, QStringLiteral("Åhman"), QStringLiteral("Mika"));
        CQelGroup &rowers = R::AddGroup(*m, QStringLiteral("Rowers"));
        R::AddPerson(*m, rowers, QStringLiteral("Ahola"), QStringLiteral("Eva"));
    }
    StartMainWindow();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    const auto visible = [this] {
        QStringList names;
        QTreeWidgetItem *root = Tree()->DatabaseNode();
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->isHidden())
                continue;
            names << root->child(i)->text(0);
            for (int j = 0; j < root->child(i)->childCount(); ++j) {
                if (!root->child(i)->child(j)->isHidden())
                    names << root->child(i)->child(j)->text(0);
            }
        }
        return names;
    };
    Tree()->setFocus();
    QTest::keySequence(m_main.get(), QKeySequence::Find);
    QLineEdit *find = Browser()->FindEdit();
    QVERIFY(find->hasFocus());
    QTest::keyClicks(find, QStringLiteral("AH"));
    QCOMPARE(visible(), (QStringList{QStringLiteral("Rowers"), QStringLiteral("Ahola Eva"), QStringLiteral("Runners"),
                                     QStringLiteral("Åhman Mika")}));
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(Browser()->Level(), blPerson);
    QCOMPARE(m_main->person->LastName, QStringLiteral("Ahola"));

    // The filter holds through a refresh; clearing it shows everything.
    Browser()->Refresh();
    QCOMPARE(visible().size(), 4);
    find->clear();
    QCOMPARE(visible().size(), 5);
}

// Names from a register of the older program sort case-blind, numbers by
// value, in the tree as in the list.
void BrowserWindowsTest::treeSortsNamesAsPeopleDo()
{
    {
        auto m = R::Create(RegisterPath());
        for (const char *name : {"alpha", "Cycling Team 101", "Alpha", "beta", "Cycling Team 16"})
            R::AddGroup(*m, QString::fromLatin1(name));
    }
    StartMainWindow();
    const QStringList expected{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("beta"),
                               QStringLiteral("Cycling Team 16"), QStringLiteral("Cycling Team 101")};
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()), expected);
    QStringList listed;
    for (const TBrowserRow &row : Browser()->Contents().Rows())
        listed << row.Data.Text;
    QCOMPARE(listed, expected);
}

// Del removes (with its questions), Insert adds, F2 and Enter edit, F5
// reloads; on the tree and on the list.
void BrowserWindowsTest::keysWorkOnTheTreeAndTheList()
{
    FillRegister();
    StartMainWindow();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    // Insert at database level: a group.
    Select(Tree()->DatabaseNode());
    Tree()->setFocus();
    QPoint dialogCentre;
    WhenShown<TEditGroupForm>([&dialogCentre](TEditGroupForm *form) {
        dialogCentre = form->geometry().center();
        form->NameEdit->setText(QStringLiteral("Cyclists"));
        ClickOk(form->OKButton);
    });
    QTest::keyClick(Tree(), Qt::Key_Insert);
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()).size(), 3);
    // The dialog opened in the middle of the window.
    QVERIFY((dialogCentre - m_main->geometry().center()).manhattanLength() <= 40);

    // F2 on a person of the list edits that person.
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(2);
    QCOMPARE(runners->text(0), QStringLiteral("Runners"));
    Select(runners);
    QTreeView *list = Browser()->ContentsDrawTree();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    list->setFocus();
    QVERIFY(list->hasFocus());
    SelectRow(0); // Aho Mika
    WhenShown<TEditPersonForm>([](TEditPersonForm *form) {
        form->FirstNameEdit->setText(QStringLiteral("Mikael"));
        ClickOk(form->OKButton);
    });
    QTest::keyClick(list, Qt::Key_F2);
    QCOMPARE(StoredNames(QStringLiteral("SELECT FirstName FROM Persons WHERE LastName = 'Aho'")),
             QStringList{QStringLiteral("Mikael")});

    // Del on the tree's person asks and removes.
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Aho Mikael"));
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    Tree()->setFocus();
    m_ui.Answer({true});
    QTest::keyClick(Tree(), Qt::Key_Delete);
    QVERIFY(m_ui.Questions().last().startsWith(QStringLiteral("Remove person 'Aho Mikael' from the database?")));
    QVERIFY(StoredNames(QStringLiteral("SELECT ID FROM Persons WHERE LastName = 'Aho'")).isEmpty());

    // Del in the find field deletes text, nothing else.
    QLineEdit *find = Browser()->FindEdit();
    find->setFocus();
    QTest::keyClicks(find, QStringLiteral("xy"));
    find->setCursorPosition(0);
    const int questions = m_ui.Questions().size();
    QTest::keyClick(find, Qt::Key_Delete);
    QCOMPARE(find->text(), QStringLiteral("y"));
    QCOMPARE(m_ui.Questions().size(), questions);
    find->clear();

    // F5 shows what another program stored meanwhile.
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--add-person"), RegisterPath(), QStringLiteral("Uusi")}),
             0);
    QTest::keyClick(Tree(), Qt::Key_F5);
    QVERIFY(ChildTexts(Tree()->DatabaseNode()->child(2)).contains(QStringLiteral("Uusi Tove")));
}

void BrowserWindowsTest::treeHasTheListsCommands()
{
    FillRegister();
    StartMainWindow();
    const auto texts = [](const QMenu &menu) {
        QStringList t;
        for (QAction *a : menu.actions())
            t << a->text();
        return t;
    };
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(1);
    Select(runners);
    std::unique_ptr<QMenu> menu = Browser()->TreePopupMenu(runners);
    QCOMPARE(texts(*menu), (QStringList{QStringLiteral("Add Group"), QStringLiteral("Edit Group"),
                                        QStringLiteral("Remove Group"), QStringLiteral("Add Person"),
                                        QStringLiteral("Add Group's Tests to Container")}));
    QAction *groupTests = Command(*m_main, "addGroupTests");
    QVERIFY(menu->actions().contains(groupTests));
    groupTests->trigger();
    QCOMPARE(Browser()->Container().Count(), 3);

    runners->setExpanded(true);
    QTreeWidgetItem *berg = Tree()->PersonNode(RegisterTreeWidget::NodePerson(runners->child(1))->ID);
    Select(berg);
    menu = Browser()->TreePopupMenu(berg);
    QCOMPARE(texts(*menu).first(), QStringLiteral("Edit Person"));
    m_ui.Answer({false});
    QAction *removePerson = Command(*m_main, "removePerson");
    QVERIFY(menu->actions().contains(removePerson));
    removePerson->trigger(); // answered No
    QVERIFY(m_ui.Questions().last().startsWith(QStringLiteral("Remove person 'Berg Anna'")));
    QCOMPARE(ChildTexts(runners).size(), 2);
}

// "--add-person REGISTER LASTNAME" and "--remove-person REGISTER LASTNAME"
// make this program another instance that adds Tove LASTNAME to the group
// Runners of the register, or removes the person LASTNAME.
int ChangeAsAnotherInstance(const QByteArray &what, const QString &path, const QString &lastName)
{
    auto manager = R::Create(path);
    for (CQelGroup &group : manager->Groups()) {
        if (what == "--add-person" && group.Name == QLatin1String("Runners")) {
            R::AddPerson(*manager, group, lastName, QStringLiteral("Tove"));
            return 0;
        }
        for (CQelPerson &person : group.PersonList) {
            if (what == "--remove-person" && person.LastName == lastName)
                return manager->RemovePerson(person) ? 0 : 1;
        }
    }
    return 1;
}

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]).endsWith("-person")) {
        QCoreApplication app(argc, argv);
        return ChangeAsAnotherInstance(argv[1], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    SetUpFonts();
    BrowserWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "browserwindows_test.moc"

// F5 builds a new tree: the keyboard stays where it was, and every group
// that was open is open again.
void BrowserWindowsTest::reloadKeepsTheFocusAndTheOpenGroups()
{
    FillRegister();
    StartMainWindow();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    const auto group = [this](const char *name) {
        QTreeWidgetItem *root = Tree()->DatabaseNode();
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->child(i)->text(0) == QLatin1String(name))
                return root->child(i);
        }
        return static_cast<QTreeWidgetItem *>(nullptr);
    };
    group("Rowers")->setExpanded(true);
    group("Runners")->setExpanded(true);
    Select(group("Runners")->child(0));
    Tree()->setFocus();
    const RegisterTreeWidget *before = Tree();
    QTest::keyClick(Tree(), Qt::Key_F5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Tree() != before);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Tree()));
    QVERIFY(group("Rowers")->isExpanded());
    QVERIFY(group("Runners")->isExpanded());
    QCOMPARE(Tree()->currentItem(), group("Runners")->child(0));

    // From the contents list too; a closed group stays closed.
    group("Rowers")->setExpanded(false);
    QTreeView *list = Browser()->ContentsDrawTree();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F5);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
    QVERIFY(!group("Rowers")->isExpanded());
    QVERIFY(group("Runners")->isExpanded());
}

// The image above the panel's title is the icon of what the tree has
// selected.
void BrowserWindowsTest::panelTitleShowsTheLevelsIcon()
{
    FillRegister();
    StartMainWindow();
    QTreeWidgetItem *group = Tree()->DatabaseNode()->child(0);
    group->setExpanded(true);
    for (QTreeWidgetItem *node : {Tree()->DatabaseNode(), group, group->child(0), Tree()->ContainerNode()}) {
        Select(node);
        QCOMPARE(Browser()->LevelImage()->pixmap().toImage(), node->icon(0).pixmap(48, 48).toImage());
    }
    QVERIFY(Browser()->LevelImage()->pixmap().toImage() != group->icon(0).pixmap(48, 48).toImage());
}

// Rows of one-line names share the first row's height; a name of two
// lines, in the tree or in the list of groups, stored so or given by an
// edit, gets its taller row.
void BrowserWindowsTest::rowsOfTwoLinesAreTaller()
{
    const QString twoLines = QStringLiteral("Swimmers\nand divers");
    {
        auto m = R::Create(RegisterPath());
        CQelGroup &group = R::AddGroup(*m, QStringLiteral("Runners"));
        R::AddPerson(*m, group, QStringLiteral("Berg"), QStringLiteral("Anna"));
        R::AddPerson(*m, group, QStringLiteral("Lind"), QStringLiteral("Eva"));
        R::AddGroup(*m, QStringLiteral("Rowers"));
    }
    StartMainWindow();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(1);
    QCOMPARE(runners->text(0), QStringLiteral("Runners"));
    const int oneLine = Tree()->visualItemRect(runners).height();
    QVERIFY(oneLine > 0);
    // One-line names: neither view measures its rows one by one.
    QVERIFY(Tree()->uniformRowHeights());
    QVERIFY(Browser()->ContentsDrawTree()->uniformRowHeights());

    runners->setExpanded(true);
    Select(runners->child(0));
    WhenShown<TEditPersonForm>([](TEditPersonForm *form) {
        form->FirstNameEdit->setText(QStringLiteral("Anna\nMaria"));
        ClickOk(form->OKButton);
    });
    Command(*m_main, "editPerson")->trigger();
    QTreeWidgetItem *edited = Tree()->currentItem();
    QVERIFY(edited->text(0).contains(QLatin1Char('\n')));
    QTRY_VERIFY(Tree()->visualItemRect(edited).height() > oneLine);
    QCOMPARE(Tree()->visualItemRect(runners).height(), oneLine);

    // Stored with two lines: the tree and the list of groups of a new start.
    R::AddGroup(*R::Create(RegisterPath()), twoLines);
    StartMainWindow();
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    const auto nodeOf = [this](const QString &name) {
        const QList<QTreeWidgetItem *> found = Tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    };
    QVERIFY(nodeOf(twoLines) && nodeOf(QStringLiteral("Rowers")));
    QTRY_VERIFY(Tree()->visualItemRect(nodeOf(twoLines)).height()
                > Tree()->visualItemRect(nodeOf(QStringLiteral("Rowers"))).height());
    QTreeView *list = Browser()->ContentsDrawTree();
    TBrowserContentsModel *model = Browser()->ContentsModel();
    const auto rowOf = [model](const QString &name) {
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.first();
    };
    QVERIFY(rowOf(twoLines).isValid() && rowOf(QStringLiteral("Rowers")).isValid());
    QTRY_VERIFY(list->visualRect(rowOf(twoLines)).height() > list->visualRect(rowOf(QStringLiteral("Rowers"))).height());
}

namespace {

// Adds rows to the list's selection as Ctrl+click does.
void AlsoSelect(TMainBrowserForm &browser, int row, int parentRow = -1)
{
    TBrowserContentsModel *model = browser.ContentsModel();
    const QModelIndex parent = parentRow < 0 ? QModelIndex() : model->index(parentRow, 0);
    browser.ContentsDrawTree()->selectionModel()->select(model->index(row, 0, parent),
                                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

// Both persons of a group selected: one question that counts them and their
// tests, for moving and for removing.
void BrowserWindowsTest::severalPersonsAtOnce()
{
    FillRegister();
    StartMainWindow();
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(1);
    QCOMPARE(runners->text(0), QStringLiteral("Runners"));
    Select(runners);
    SelectRow(0);
    AlsoSelect(*Browser(), 1);
    QCOMPARE(Browser()->SelectedRows().size(), 2);
    QVERIFY(!Command(*m_main, "edit")->isEnabled());
    QVERIFY(Command(*m_main, "movePerson")->isEnabled());
    QVERIFY(Command(*m_main, "remove")->isEnabled());

    // To Rowers: answered No nothing moves, answered Yes both do.
    QString label;
    const auto chooseRowers = [&label](TMovePersonForm *form) {
        label = form->findChild<QLabel *>()->text();
        form->GroupList->setCurrentRow(0);
        ClickOk(form->OKButton);
    };
    const QString rowersNames = QStringLiteral(
        "SELECT p.LastName FROM Persons p JOIN Groups g ON g.ID = p.GroupID WHERE g.Name = 'Rowers' ORDER BY 1");
    WhenShown<TMovePersonForm>(chooseRowers);
    m_ui.Answer(false);
    Command(*m_main, "movePerson")->trigger();
    QCOMPARE(label, QStringLiteral("Move 2 persons to the &group:"));
    QCOMPARE(m_ui.TakeQuestions(), QStringList{QStringLiteral("Move 2 persons to the group Rowers?")});
    QCOMPARE(StoredNames(rowersNames), QStringList{QStringLiteral("Lind")});
    WhenShown<TMovePersonForm>(chooseRowers);
    m_ui.Answer(true);
    Command(*m_main, "movePerson")->trigger();
    QCOMPARE(m_ui.TakeQuestions().size(), 1);
    QCOMPARE(StoredNames(rowersNames),
             (QStringList{QStringLiteral("Aho"), QStringLiteral("Berg"), QStringLiteral("Lind")}));
    // The tree shows them in their new group.
    QCOMPARE(Tree()->SelectedGroup()->Name, QStringLiteral("Rowers"));
    QCOMPARE(ChildTexts(Tree()->GroupNode(Tree()->SelectedGroup()->ID)).size(), 3);

    // Removing Aho and Berg: No keeps them, Yes removes both with Anna's three tests.
    SelectRow(0);
    AlsoSelect(*Browser(), 1);
    m_ui.Answer({false, true});
    Command(*m_main, "remove")->trigger();
    QCOMPARE(StoredNames(QStringLiteral("SELECT COUNT(*) FROM Persons")), QStringList{QStringLiteral("3")});
    Command(*m_main, "remove")->trigger();
    QCOMPARE(m_ui.TakeQuestions(), (QStringList{QStringLiteral("Remove 2 persons and their 3 tests?"),
                                                QStringLiteral("Remove 2 persons and their 3 tests?")}));
    QCOMPARE(StoredNames(QStringLiteral("SELECT LastName FROM Persons")), QStringList{QStringLiteral("Lind")});
    QCOMPARE(ChildTexts(Tree()->GroupNode(Tree()->SelectedGroup()->ID)), QStringList{QStringLiteral("Lind Eva")});
}

// Anna's tests selected together: into the container in one step, and
// removed from the register with one question.
void BrowserWindowsTest::severalTestsAtOnce()
{
    FillRegister();
    StartMainWindow();
    Select(Tree()->PersonNode(1));
    QCOMPARE(Browser()->Level(), blPerson);
    // Row 0 is the Astrand header with two tests, row 1 the YMCA header with one.
    SelectRow(0, 0);
    AlsoSelect(*Browser(), 1, 0);
    AlsoSelect(*Browser(), 0, 1);
    QCOMPARE(Browser()->SelectedRows().size(), 3);
    QVERIFY(!Command(*m_main, "analyze")->isEnabled());
    QVERIFY(!Command(*m_main, "edit")->isEnabled());
    QVERIFY(Command(*m_main, "addToContainer")->isEnabled());
    QVERIFY(Command(*m_main, "removeTest")->isEnabled());
    Command(*m_main, "addToContainer")->trigger();
    QCOMPARE(Browser()->Container().Count(), 3);

    m_ui.Answer(true);
    Command(*m_main, "removeTest")->trigger();
    QCOMPARE(m_ui.TakeQuestions(), QStringList{QStringLiteral("Remove 3 tests from the register?")});
    QCOMPARE(Browser()->Contents().LevelCounts().Tests.Total(), 0);
    QVERIFY(Browser()->Container().IsEmpty());
    QCOMPARE(CQelBDataManager::Instance().CountByKind().Total(), 0);
}
