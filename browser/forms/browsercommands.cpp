#include "browser/forms/browsercommands.h"

#include "ui/veltraicons.h"

#include <QAction>
#include <QKeySequence>

namespace {

QAction *NewCommand(QObject *parent, const char *name, const QString &text, const QString &hint = QString(),
                    const QString &icon = QString())
{
    auto *action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    if (!icon.isEmpty())
        action->setIcon(VeltraIcons::Icon(icon));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    return action;
}

// Keys that act on the record selected in the browser's tree or list: they
// work where the focus is in one of them (the browser adds the action to
// both), so that Del or Enter in the find field stays the field's own.
void SetSelectionKeys(QAction *action, const QList<QKeySequence> &keys)
{
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// The desktop's key for the command; the usual one where the platform's key
// scheme has none (as a Windows-like scheme has no Quit).
void SetStandardShortcut(QAction *action, QKeySequence::StandardKey key, const QKeySequence &usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    action->setShortcuts(keys.isEmpty() ? QList<QKeySequence>{usual} : keys);
}

} // namespace

TBrowserCommands::TBrowserCommands(QObject *parent)
    : QObject(parent)
    , AddGroup(NewCommand(this, "addGroup", tr("Add Group"), tr("Add new group"), QStringLiteral("addgroup")))
    , EditGroup(NewCommand(this, "editGroup", tr("Edit Group"), tr("Edit current selected group"),
                           QStringLiteral("editgroup")))
    , RemoveGroup(NewCommand(this, "removeGroup", tr("Remove Group")))
    , AddPerson(NewCommand(this, "addPerson", tr("Add Person"), tr("Add new person to selected group"),
                           QStringLiteral("addperson")))
    , EditPerson(NewCommand(this, "editPerson", tr("Edit Person"), tr("Edit current selected person"),
                            QStringLiteral("editperson")))
    , RemovePerson(NewCommand(this, "removePerson", tr("Remove Person")))
    , MovePerson(NewCommand(this, "movePerson", tr("&Move to Group..."),
                            tr("Move the selected person to another group")))
    , Add(NewCommand(this, "add", tr("&Add..."), tr("Add a group, or a person to the selected group")))
    , Edit(NewCommand(this, "edit", tr("&Edit..."), tr("Edit the selected group or person")))
    , Remove(NewCommand(this, "remove", tr("Remove"), tr("Remove selected object"), QStringLiteral("remove")))
    , Find(NewCommand(this, "find", tr("&Find..."), tr("Find a group or a person")))
    , Refresh(NewCommand(this, "refresh", tr("Refresh")))
    , Analyze(NewCommand(this, "analyze", tr("Analyze Test"), tr("Analyze selected test"), QStringLiteral("analyze")))
    , Compare(NewCommand(this, "compare", tr("Compare"), tr("Compare tests available from current selected object"),
                         QStringLiteral("compare")))
    , RemoveTest(NewCommand(this, "removeTest", tr("Remove Test")))
    , AddToContainer(NewCommand(this, "addToContainer", tr("Add Test to Container")))
    , AddGroupTests(NewCommand(this, "addGroupTests", tr("Add Group's Tests to Container")))
    , AddPersonTests(NewCommand(this, "addPersonTests", tr("Add Person's Tests to Container")))
    , AddAllTests(NewCommand(this, "addAllTests", tr("Add All Tests to Container")))
    , RemoveFromContainer(NewCommand(this, "removeFromContainer", tr("Remove Test from Container")))
    , ClearContainer(NewCommand(this, "clearContainer", tr("Remove All Tests from Container")))
    , PerformTest(NewCommand(this, "performTest", tr("&Perform Test"), tr("Perform a test on the 526E"),
                             QStringLiteral("connect")))
    , AddTestByHand(NewCommand(this, "addTestByHand", tr("A&dd Manually..."), tr("Add a test by hand")))
    , ChangeDatabase(NewCommand(this, "changeDatabase", tr("&Change")))
    , Synchronize(NewCommand(this, "synchronize", tr("&Synchronize"), tr("Synchronize with another database")))
    , ImportDatabase(NewCommand(this, "importDatabase", tr("&Import Old Paradox Database"),
                                tr("Import the older Paradox database")))
    , Print(NewCommand(this, "print", tr("&Print"), tr("Print Report"), QStringLiteral("print")))
    , Export(NewCommand(this, "export", tr("&Export"), tr("Export Data"), QStringLiteral("export")))
    , CloseWindow(NewCommand(this, "closeWindow", tr("&Close"), tr("Close the active analysis or comparison window")))
    , PrintSetup(NewCommand(this, "printSetup", tr("P&rint Setup...")))
    , Settings(NewCommand(this, "settings", tr("&Settings")))
    , Quit(NewCommand(this, "quit", tr("E&xit")))
    , HelpContents(NewCommand(this, "helpContents", tr("&Contents")))
    , About(NewCommand(this, "about", tr("&About...")))
{
    // The toolbar's captions, where they are shorter than the menus'.
    Analyze->setIconText(tr("Analyze"));
    PerformTest->setIconText(tr("Connect to 526E"));

    SetSelectionKeys(Add, {QKeySequence(Qt::Key_Insert)});
    SetSelectionKeys(Edit, {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    SetSelectionKeys(Remove, {QKeySequence(QKeySequence::Delete)});
    SetStandardShortcut(Find, QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    SetStandardShortcut(Refresh, QKeySequence::Refresh, QKeySequence(Qt::Key_F5));
    PerformTest->setShortcut(QKeySequence(Qt::Key_F4));
    SetStandardShortcut(Quit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    SetStandardShortcut(HelpContents, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
    // These act on the analysis or comparison window that is active, which
    // is a window of its own.
    SetStandardShortcut(Print, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    Export->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    SetStandardShortcut(CloseWindow, QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W));
    for (QAction *action : {Print, Export, CloseWindow})
        action->setShortcutContext(Qt::ApplicationShortcut);

    for (QAction *action : {Print, Export, CloseWindow})
        action->setEnabled(false);
    Apply(CBrowserContents::LevelCommands(blDatabase, 0));
}

QList<QAction *> TBrowserCommands::All() const
{
    return {AddGroup,       EditGroup,      RemoveGroup,     AddPerson,     EditPerson,   RemovePerson,
            MovePerson,     Add,            Edit,            Remove,        Find,         Refresh,
            Analyze,        Compare,        RemoveTest,      AddToContainer, AddGroupTests, AddPersonTests,
            AddAllTests,    RemoveFromContainer, ClearContainer, PerformTest, AddTestByHand, ChangeDatabase,
            Synchronize,    ImportDatabase, Print,           Export,        CloseWindow,  PrintSetup,
            Settings,       Quit,           HelpContents,    About};
}

QAction *TBrowserCommands::Command(const QString &name) const
{
    for (QAction *action : All()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

void TBrowserCommands::Apply(const CBrowserContents::EnabledCommands &on)
{
    const std::pair<QAction *, bool> states[] = {
        {AddGroup, on.AddGroup},
        {EditGroup, on.EditGroup},
        {RemoveGroup, on.RemoveGroup},
        {AddPerson, on.AddPerson},
        {EditPerson, on.EditPerson},
        {RemovePerson, on.RemovePerson},
        {MovePerson, on.MovePerson},
        {Add, on.Add},
        {Edit, on.Edit},
        {Remove, on.Remove},
        {Analyze, on.Analyze},
        {Compare, on.Compare},
        {RemoveTest, on.RemoveTest},
        {AddToContainer, on.AddTestToContainer},
        {AddGroupTests, on.AddGroupTests},
        {AddPersonTests, on.AddPersonTests},
        {AddAllTests, on.AddAllTests},
        {RemoveFromContainer, on.RemoveFromContainer},
        {ClearContainer, on.ClearContainer},
    };
    for (const auto &[action, enabled] : states)
        action->setEnabled(enabled);
}
