#pragma once

#include "browser/browsernode.h"

#include <QList>

#include <functional>
#include <vector>

class CQelBDataManager;
class CTestContainer;
class CQelGroup;
class CQelPerson;

// What the browser's commands do to the register: removing a group, a
// person or a test, moving a person to another group and storing an edited
// or new group or person. Each asks its questions and shows its messages
// through the user-interface seam; the tree and the contents list call
// these and show the result. The container loses the entries of removed
// tests at once.
class CBrowserActions
{
public:
    enum class Removal {
        Declined, // the question was answered No: nothing changed
        Kept,     // the register refused part of it; the record is still stored
        Removed
    };

    // The group or person dialog on a record; false when it was cancelled.
    using GroupEdit = std::function<bool(CQelGroup &)>;
    using PersonEdit = std::function<bool(CQelPerson &)>;

    CBrowserActions(CQelBDataManager &manager, CTestContainer &container);

    // After two questions (the first says how many persons and tests go),
    // the group's persons with their tests and then the group. Without a group, refuses with a message (Declined). Kept: the
    // group stays with the persons that could not be removed.
    Removal RemoveGroup(CQelGroup *group);
    // After a question that says how many tests go, the person with all
    // tests. Kept: some of the
    // person's tests may have gone before the refusal.
    Removal RemovePerson(CQelPerson &person);
    // After a question; only a test row's test is removed. releaseRecords
    // runs just before the removal, which moves the records that the
    // contents list shows. From the container the question says that the
    // test leaves the register. False when the question was answered No.
    bool RemoveTest(const TBrowserNodeData &row, const std::function<void()> &releaseRecords,
                    bool fromContainer = false);
    // After a question, stores the person with the target group; true when
    // stored. The register must then be reloaded: the data manager keeps a
    // person's tests by the person's record.
    bool MovePerson(const CQelPerson &person, CQelGroup &target);

    // Several at once, after one question that counts what goes ("Remove
    // 3 persons and their 7 tests?"). Kept: the register refused some of
    // them; the others are gone.
    Removal RemovePersons(const std::vector<CQelPerson *> &persons);
    // The tests of the test rows; releaseRecords runs just before.
    Removal RemoveTests(const QList<TBrowserNodeData> &rows, const std::function<void()> &releaseRecords);
    // The persons to the target group; false when the question was answered
    // No. Otherwise the register must be reloaded (a person the register
    // refused stays in its group).
    bool MovePersons(const std::vector<const CQelPerson *> &persons, CQelGroup &target);
    // "1 person", "3 persons".
    static QString PersonsText(int count);

    // The stored new group or person, or none when the dialog was cancelled
    // or storing failed. A person with the name and birth date of one in
    // the same group is stored only after a question.
    CQelGroup *AddGroup(const GroupEdit &edit);
    CQelPerson *AddPerson(CQelGroup &group, const PersonEdit &edit);
    // The dialog edits the stored group; its texts are put back when the
    // dialog is cancelled or storing fails. True when stored.
    bool EditGroup(CQelGroup &group, const GroupEdit &edit);
    // The dialog edits a copy; the stored person takes it once it is stored.
    bool EditPerson(CQelPerson &person, const PersonEdit &edit);

private:
    CQelBDataManager &m_manager;
    CTestContainer &m_container;
};
