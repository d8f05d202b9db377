// The browser, its tree and the group and person dialogs, driven offscreen
// through the real widgets of the main window.

#include "app/forms/veltramainform.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "browser/browsercontents.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/editfindgrouppersonctrls.h"
#include "browser/forms/editgroupform.h"
#include "browser/forms/editpersonform.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/qeldbtreeview.h"
#include "januarytests.h"
#include "register/cqelbdatamanager.h"
#include "support/testregister.h"
#include "support/windowtest.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>


namespace {

namespace R = TestRegister;

void ClickOk(QPushButton *ok)
{
    QTest::mouseClick(ok, Qt::LeftButton);
}

QStringList ChildTexts(const QTreeWidgetItem *node)
{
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
    TMainBrowserForm *Browser() const { return m_main->Browser(); }
    QELDBTreeView *Tree() const { return m_main->Browser()->Tree(); }
    void StartMainWindow();
    void Select(QTreeWidgetItem *node) { Tree()->setCurrentItem(node); }
    // Selects a row of the contents list as a click does.
    void SelectRow(int row, int parentRow = -1);
    // Fills a stored register: Runners (Berg Anna with tests, Aho Mika), Rowers (Lind Eva).
    void FillRegister();
    QStringList StoredNames(const QString &sql);

    WindowTestEnvironment m_env;
    RecordingUserInterface &m_ui = m_env.ui;
    std::unique_ptr<TVeltraMainForm> m_main;

private slots:
    void init();
    void cleanup();

    void addGroupAndPersonThroughTheDialogs();
    void personDialogNeedsBothNames();
    void editingResortsTheTree();
    void removePersonAsksAndHonoursTheAnswer();
    void removeGroupAsksTwiceAndRefusesFromTheGroupLevel();
    void removeTestOnAHeaderRemovesNothing();
    void movePersonByDragAndDrop();
    void dropsOnTheContainerAndRemovingFromIt();
    void noRefreshWhileARowIsDragged();
    void sortingClicksAtPersonLevel();
    void levelsSetTheCountsAndToolButtons();
    void longNamesLeaveTheOtherColumnsInReach();
    void doubleClickAndPopupMenusFollowTheRow();
    void refreshShowsAnotherProgramsChanges();
    void tabGoesThroughTheTreeBeforeTheContents();
    void unopenableDatabaseKeepsTheTree();
    void personDialogUnits_data();
    void personDialogUnits();
    void personDialogSexAndCountry();
};

void BrowserWindowsTest::init()
{
    QVERIFY(m_env.Start());
    Settings::Instance().SetWelcomingScreen(false);
    Settings::Instance().SetSI(1);
    QVERIFY(Settings::Instance().Save());
}

void BrowserWindowsTest::StartMainWindow()
{
    m_main = std::make_unique<TVeltraMainForm>();
    QVERIFY(m_main->StartedUp());
    QVERIFY(Browser());
    // The tests run the refresh themselves.
    m_main->TriggerTimer->stop();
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
    QVERIFY(m_main->AddGroupToolButton->isEnabled());

    WhenShown<TEditGroupForm>([](TEditGroupForm *form) {
        form->NameEdit->setText(QStringLiteral("Cyclists"));
        form->LNameEdit->setText(QStringLiteral("O'Neil; drop"));
        ClickOk(form->OKBitBtn);
    });
    m_main->AddGroupToolButton->trigger();

    // The new group is selected and shown, and sorted among the others.
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()),
             (QStringList{QStringLiteral("Cyclists"), QStringLiteral("Rowers"), QStringLiteral("Runners")}));
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(m_main->CurrentGroup->Name, QStringLiteral("Cyclists"));
    QCOMPARE(m_main->GroupText(), QStringLiteral("Cyclists"));
    QVERIFY(m_main->AddPersonToolButton->isEnabled());
    QCOMPARE(StoredNames(QStringLiteral("SELECT ContactLastName FROM Groups WHERE Name = 'Cyclists'")),
             QStringList{QStringLiteral("O'Neil; drop")});

    for (const char *last : {"Nyman", "Ek"}) {
        int height = 0, weight = 0;
        QDate born;
        WhenShown<TEditPersonForm>([&](TEditPersonForm *form) {
            height = form->HeightUpDown->value();
            weight = form->WeightUpDown->value();
            born = form->DateTimePicker->date();
            form->FirstNameEdit->setText(QStringLiteral("Ida"));
            form->LastNameEdit->setText(QString::fromLatin1(last));
            ClickOk(form->OKBitBtn);
        });
        m_main->AddPersonToolButton->trigger();
        // A new person starts with the defaults.
        QCOMPARE(height, 175);
        QCOMPARE(weight, 70);
        QCOMPARE(born, QDate(1970, 1, 1));
        QCOMPARE(Browser()->Level(), blPerson);
        QCOMPARE(m_main->CurrentPerson->LastName, QString::fromLatin1(last));
        Select(Tree()->GroupNode(m_main->CurrentGroup->ID));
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
        ClickOk(form->OKBitBtn);
        seen = m_ui.MessageTexts();
        stayedOpen = form->isVisible();
        // A name made of spaces counts as entered.
        form->LastNameEdit->setText(QStringLiteral(" "));
        ClickOk(form->OKBitBtn);
    });
    QVERIFY(Tree()->EditPerson(true));
    QCOMPARE(seen, QStringList{QStringLiteral("Please enter both first and last name.")});
    QVERIFY(stayedOpen);
    QCOMPARE(StoredNames(QStringLiteral("SELECT FirstName FROM Persons WHERE LastName = ' '")),
             QStringList{QStringLiteral("Ida")});

    // Cancel stores nothing.
    WhenShown<TEditPersonForm>([](TEditPersonForm *form) {
        form->FirstNameEdit->setText(QStringLiteral("Cancelled"));
        form->LastNameEdit->setText(QStringLiteral("Person"));
        QTest::mouseClick(form->CancelBitBtn, Qt::LeftButton);
    });
    QVERIFY(!Tree()->EditPerson(true));
    QVERIFY(StoredNames(QStringLiteral("SELECT ID FROM Persons WHERE FirstName = 'Cancelled'")).isEmpty());
}

void BrowserWindowsTest::editingResortsTheTree()
{
    FillRegister();
    StartMainWindow();
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(1);
    QCOMPARE(ChildTexts(runners), (QStringList{QStringLiteral("Aho Mika"), QStringLiteral("Berg Anna")}));
    Select(runners->child(0));
    QVERIFY(m_main->EditPersonToolButton->isEnabled());
    WhenShown<TEditPersonForm>([](TEditPersonForm *form) {
        form->LastNameEdit->setText(QStringLiteral("Ström"));
        ClickOk(form->OKBitBtn);
    });
    m_main->EditPersonToolButton->trigger();
    QCOMPARE(ChildTexts(runners), (QStringList{QStringLiteral("Berg Anna"), QStringLiteral("Ström Mika")}));
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Ström Mika"));
    QCOMPARE(Browser()->TypeLabelText(), QStringLiteral("Ström Mika"));
    QCOMPARE(m_main->PersonText(), QStringLiteral("Ström Mika"));
    QCOMPARE(StoredNames(QStringLiteral("SELECT LastName FROM Persons WHERE FirstName = 'Mika'")),
             QStringList{QStringLiteral("Ström")});

    Select(Tree()->DatabaseNode()->child(0));
    WhenShown<TEditGroupForm>([](TEditGroupForm *form) {
        form->NameEdit->setText(QStringLiteral("Swimmers"));
        ClickOk(form->OKBitBtn);
    });
    m_main->EditGroupToolButton->trigger();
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
    QVERIFY(m_main->RemoveToolButton->isEnabled());

    m_ui.Answer({false});
    m_main->RemoveToolButton->trigger();
    QCOMPARE(m_ui.Questions().last(),
             QStringLiteral("Remove person 'Berg Anna' from the database?\nAll tests will also be deleted."));
    QCOMPARE(ChildTexts(runners).size(), 2);

    Select(runners);
    SelectRow(1);
    m_ui.Answer({true});
    m_main->RemoveToolButton->trigger();
    QCOMPARE(ChildTexts(runners), QStringList{QStringLiteral("Aho Mika")});
    QCOMPARE(Tree()->currentItem(), runners);
    QCOMPARE(m_main->CurrentPerson, nullptr);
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
    Browser()->GroupPopupMenu()->actions().at(1)->trigger();
    QVERIFY(m_ui.MessageTexts().last().startsWith(
        QStringLiteral("Removing aborted, because the group contains persons.")));
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()).size(), 2);

    // From the database level the row's group goes, after two questions.
    Select(Tree()->DatabaseNode());
    SelectRow(1);  // Runners, in register order at this level
    QCOMPARE(Browser()->SelectedRows().first().Text, QStringLiteral("Runners"));
    m_ui.Answer({true, true});
    m_main->RemoveToolButton->trigger();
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
    m_ui.Answer({true});
    Browser()->PersonPopupMenu()->actions().at(1)->trigger();
    QCOMPARE(m_ui.Questions().last(), QStringLiteral("Remove test?"));
    QCOMPARE(StoredNames(QStringLiteral("SELECT ID FROM Veltra653AstrandTests")).size(), 2);

    SelectRow(0, 0);  // the newest Astrand test
    m_ui.Answer({true});
    m_main->RemoveToolButton->trigger();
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
    Browser()->PersonPopupMenu()->actions().at(5)->trigger();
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
    QCOMPARE(m_main->CurrentPerson->Group->Name, QStringLiteral("Rowers"));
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
    QVERIFY(!m_main->RemoveToolButton->isEnabled());

    SelectRow(0, 1);
    Browser()->ContainerPopupMenu()->actions().at(2)->trigger();  // every duplicate goes
    QCOMPARE(Browser()->Contents().Rows().at(1).Data.Text, QStringLiteral("YMCA Tests - 0"));
    QCOMPARE(Browser()->Container().Count(), 2);

    // Removing the test from the register drops its container entries too.
    SelectRow(0, 0);
    m_ui.Answer({true});
    Browser()->ContainerPopupMenu()->actions().at(1)->trigger();
    QCOMPARE(Browser()->Container().Count(), 1);
    QCOMPARE(Browser()->Level(), blContainer);
    QCOMPARE(Browser()->Contents().Rows().at(0).Data.Text, QStringLiteral("Astrand Tests - 1"));

    Browser()->ContainerPopupMenu()->actions().at(3)->trigger();
    QVERIFY(Browser()->Container().IsEmpty());
    QCOMPARE(Browser()->Contents().Rows().size(), size_t(3));
}

// A refresh during a drag would delete the tree that is dragged from or
// dropped on; the refresh waits until the drag is over.
void BrowserWindowsTest::noRefreshWhileARowIsDragged()
{
    FillRegister();
    StartMainWindow();
    m_main->TriggerTimer->start();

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
        watch.pause = &m_main->TriggerTimerPause;
        view->installEventFilter(&watch);
        (view->*startDrag)(Qt::CopyAction);
        view->removeEventFilter(&watch);
        QVERIFY2(view->findChild<QDrag *>(), "no drag started");
        QCOMPARE(watch.held, QList<bool>{true});
        QVERIFY(!m_main->TriggerTimerPause.IsHeld());
        QVERIFY(m_main->TriggerTimer->isActive());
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

    // Back to the person: oldest first after another column was sorted,
    // newest first the time after.
    QTreeWidgetItem *runners = Tree()->DatabaseNode()->child(1);
    Select(runners);
    Select(Tree()->PersonNode(1));
    QCOMPARE(astrandDays(), (QStringList{QStringLiteral("03"), QStringLiteral("08")}));
    Select(runners);
    Select(Tree()->PersonNode(1));
    QCOMPARE(astrandDays(), (QStringList{QStringLiteral("08"), QStringLiteral("03")}));
}

void BrowserWindowsTest::levelsSetTheCountsAndToolButtons()
{
    FillRegister();
    StartMainWindow();
    QCOMPARE(Browser()->Level(), blDatabase);
    QCOMPARE(Browser()->PanelText(QStringLiteral("GroupCountLabel")), QStringLiteral("2"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("PersonCountLabel")), QStringLiteral("3"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("TestCountLabel")), QStringLiteral("3"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("YMCATestsLabel")), QStringLiteral("1"));
    QVERIFY(m_main->AddGroupToolButton->isEnabled());
    QVERIFY(!m_main->EditGroupToolButton->isEnabled());
    QVERIFY(!m_main->CompareToolButton->isEnabled());

    Select(Tree()->DatabaseNode()->child(1));
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(Browser()->PanelText(QStringLiteral("GPersonsCountLabel")), QStringLiteral("2"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("GAstrandTestsLabel")), QStringLiteral("2"));
    QCOMPARE(Browser()->PanelText(QStringLiteral("GTestsCountLabel")), QStringLiteral("3"));
    QVERIFY(!m_main->AddGroupToolButton->isEnabled());
    QVERIFY(m_main->EditGroupToolButton->isEnabled() && m_main->AddPersonToolButton->isEnabled());
    QVERIFY(!m_main->RemoveToolButton->isEnabled());
    SelectRow(0);
    QVERIFY(m_main->RemoveToolButton->isEnabled());

    Select(Tree()->PersonNode(1));
    QCOMPARE(Browser()->TypeLabelText(), QStringLiteral("Berg Anna"));
    QCOMPARE(m_main->GroupText(), QStringLiteral("Runners"));
    SelectRow(0);
    QVERIFY(!m_main->RemoveToolButton->isEnabled());
    Browser()->SetTestFilter(2);
    QCOMPARE(Browser()->Contents().Rows().size(), size_t(2));
    QVERIFY(Browser()->Contents().Rows().at(0).Children.empty());
}

// The list has no horizontal scroll bar: a long name is cut in the designed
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
    Select(Tree()->DatabaseNode()->child(0));
    QCOMPARE(Browser()->Level(), blGroup);
    QCOMPARE(list->columnWidth(0), 190);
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
    QCOMPARE(m_main->CurrentPerson->LastName, QStringLiteral("Berg"));
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    const QModelIndex header = model->index(0, 0);
    QCOMPARE(Browser()->PopupMenuFor(model->RowData(header)), Browser()->PersonPopupMenu());
    QCOMPARE(Browser()->PopupMenuFor(model->RowData(model->index(0, 0, header))), Browser()->PersonPopupMenu());
    QCOMPARE(Browser()->PopupMenuFor(nullptr), nullptr);
    Select(Tree()->ContainerNode());
    QCOMPARE(Browser()->PopupMenuFor(model->RowData(model->index(0, 0))), Browser()->ContainerPopupMenu());
}

void BrowserWindowsTest::refreshShowsAnotherProgramsChanges()
{
    FillRegister();
    StartMainWindow();
    Select(Tree()->PersonNode(2));
    QVERIFY(m_main->TriggerTimer->interval() == 5000);
    const QELDBTreeView *before = Tree();
    m_main->TriggerTimerTimer();  // nothing changed: nothing happens
    QCOMPARE(Tree(), before);

    // Another instance of the program adds a person to the group.
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--add-person"), RegisterPath(), QStringLiteral("Ahl")}),
             0);

    // Not while a dialog or question of the browser holds the refresh.
    {
        const CRefreshPause::Hold question(m_main->TriggerTimerPause);
        m_main->TriggerTimerTimer();
        QCOMPARE(Tree(), before);
    }
    m_main->TriggerTimerTimer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()->child(1)),
             (QStringList{QStringLiteral("Ahl Tove"), QStringLiteral("Aho Mika"), QStringLiteral("Berg Anna")}));
    QCOMPARE(Tree()->currentItem()->text(0), QStringLiteral("Aho Mika"));
    QCOMPARE(m_main->CurrentPerson->ID, 2);
    QCOMPARE(Browser()->Level(), blPerson);

    // The other instance removes the person shown here.
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--remove-person"), RegisterPath(), QStringLiteral("Aho")}),
             0);
    m_main->TriggerTimerTimer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ChildTexts(Tree()->DatabaseNode()->child(1)),
             (QStringList{QStringLiteral("Ahl Tove"), QStringLiteral("Berg Anna")}));
    QCOMPARE(Browser()->Level(), blDatabase);
    QCOMPARE(m_main->CurrentPerson, nullptr);
    QCOMPARE(m_main->GroupText(), QStringLiteral(" - - - "));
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
        QWidget *start = Browser()->findChild<QToolButton *>(QStringLiteral("MoreSpeedButton"));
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

void BrowserWindowsTest::personDialogUnits_data()
{
    QTest::addColumn<int>("si");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QList<int>>("shown");   // height (cm or feet), inches, weight
    QTest::addColumn<QList<int>>("entered"); // the same, -1 for unchanged
    QTest::addColumn<int>("storedHeight");
    QTest::addColumn<int>("storedWeight");
    QTest::newRow("metric, weight truncated") << 1 << 176 << 70500 << QList<int>{176, 0, 70}
                                              << QList<int>{-1, -1, -1} << 176 << 70000;
    QTest::newRow("182 cm carries into 6 ft") << 2 << 182 << 70000 << QList<int>{6, 0, 154}
                                              << QList<int>{-1, -1, -1} << 183 << 70000;
    QTest::newRow("183 cm is 6 ft too") << 2 << 183 << 70000 << QList<int>{6, 0, 154}
                                        << QList<int>{-1, -1, -1} << 183 << 70000;
    QTest::newRow("5 ft 11 in, 155 lb") << 2 << 175 << 70000 << QList<int>{5, 9, 154}
                                        << QList<int>{5, 11, 155} << 180 << 70500;
}

void BrowserWindowsTest::personDialogUnits()
{
    QFETCH(int, si);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, entered);
    QFETCH(int, storedHeight);
    QFETCH(int, storedWeight);
    Settings::Instance().SetSI(si);

    CQelPerson person;
    person.FirstName = QStringLiteral("Ida");
    person.LastName = QStringLiteral("Ek");
    person.Height = height;
    person.Weight = weight;
    CQelEditPersonCtrl controller;
    QList<int> seen;
    QString heightLabel;
    WhenShown<TEditPersonForm>([&](TEditPersonForm *form) {
        seen = {form->HeightUpDown->value(), form->InchUpDown->value(), form->WeightUpDown->value()};
        heightLabel = form->HeightLabel->text();
        if (entered[0] >= 0) {
            form->HeightUpDown->setValue(entered[0]);
            form->InchUpDown->setValue(entered[1]);
            form->WeightUpDown->setValue(entered[2]);
        }
        ClickOk(form->OKBitBtn);
    });
    QVERIFY(controller.Edit(person, false));
    if (si != 1)
        QCOMPARE(seen, shown);
    else
        QCOMPARE(seen.mid(0, 1) + seen.mid(2), shown.mid(0, 1) + shown.mid(2));
    QCOMPARE(heightLabel, si == 1 ? QStringLiteral("Height [cm]") : QStringLiteral("Height [ft, in]"));
    QCOMPARE(person.Height, storedHeight);
    QCOMPARE(person.Weight, storedWeight);
}

void BrowserWindowsTest::personDialogSexAndCountry()
{
    CQelEditPersonCtrl controller;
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
            ClickOk(form->OKBitBtn);
        });
        QVERIFY(controller.Edit(person, false));
        QCOMPARE(female, QByteArray(c.sex) == "F");
        QCOMPARE(person.Sex, QString::fromLatin1(c.storedSex));
        QCOMPARE(person.Country, QString::fromLatin1(c.storedCountry));
    }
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
