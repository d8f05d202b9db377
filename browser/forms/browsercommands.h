#pragma once

#include "browser/browsercontents.h"

#include <QList>
#include <QObject>

class QAction;

// The program's commands, one QAction each, named by objectName. The main
// window's menus and toolbar, the browser's popup menus and the keys all
// hold these same actions: a command is enabled, named and bound to its
// key in one place.
//
// The browser connects the commands that act on the register's records and
// the test container, the main window those that open its own windows.
class TBrowserCommands : public QObject
{
    Q_OBJECT

public:
    explicit TBrowserCommands(QObject *parent = nullptr);

    // Groups and persons.
    QAction *const AddGroup;
    QAction *const EditGroup;
    QAction *const RemoveGroup;
    QAction *const AddPerson;
    QAction *const EditPerson;
    QAction *const RemovePerson;
    QAction *const MovePerson;
    // Insert, F2 (and Enter), Del: on what the tree or the list has selected.
    QAction *const Add;
    QAction *const Edit;
    QAction *const Remove;
    QAction *const Find;
    QAction *const Refresh;

    // Tests and the test container.
    QAction *const Analyze;
    QAction *const Compare;
    QAction *const RemoveTest;
    QAction *const AddToContainer;
    QAction *const AddGroupTests;
    QAction *const AddPersonTests;
    QAction *const AddAllTests;
    QAction *const RemoveFromContainer;
    QAction *const ClearContainer;
    QAction *const PerformTest;
    QAction *const AddTestByHand;

    // The register file.
    QAction *const ChangeDatabase;
    QAction *const Synchronize;
    QAction *const ImportDatabase;

    // The program and its windows.
    QAction *const Print;
    QAction *const Export;
    QAction *const CloseWindow;
    QAction *const PrintSetup;
    QAction *const Settings;
    QAction *const Quit;
    QAction *const HelpContents;
    QAction *const About;

    // Every command, in the order above.
    QList<QAction *> All() const;
    // The command with that objectName, or null.
    QAction *Command(const QString &name) const;

    // Enables the browser's commands for what is selected.
    void Apply(const CBrowserContents::EnabledCommands &on);
};
