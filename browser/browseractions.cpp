#include "browser/browseractions.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "base/qeldate.h"
#include "browser/browsercontents.h"
#include "browser/personsummaries.h"
#include "browser/testcontainer.h"
#include "register/cqelbdatamanager.h"

#include <QCoreApplication>

#include <vector>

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

// "1 person", "36 persons".
QString Persons(int count)
{
    return (count == 1 ? QCoreApplication::translate("CBrowserActions", "%1 person")
                       : QCoreApplication::translate("CBrowserActions", "%1 persons"))
        .arg(count);
}

// "1 test", "36 tests".
QString Tests(int count)
{
    return (count == 1 ? QCoreApplication::translate("CBrowserActions", "%1 test")
                       : QCoreApplication::translate("CBrowserActions", "%1 tests"))
        .arg(count);
}

int TestCount(CQelBDataManager &manager, CQelPerson &person)
{
    return int(manager.Tests<TestKind::Astrand>(&person).size() + manager.Tests<TestKind::YMCA>(&person).size()
               + manager.Tests<TestKind::Manual>(&person).size());
}

bool SameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

CBrowserActions::CBrowserActions(CQelBDataManager &manager, CTestContainer &container)
    : m_manager(manager)
    , m_container(container)
{
}

CBrowserActions::Removal CBrowserActions::RemoveGroup(CQelGroup *group)
{
    if (!group) {
        UI().ShowMessage(LoadStr(Str::RemoveGroupHasPersons),
                         UserInterface::Icon::Information);
        return Removal::Declined;
    }
    // The tests are counted by the register, without loading a recording.
    CPersonSummaries summaries;
    summaries.Load(m_manager.Database(), group->ID);
    int tests = 0;
    for (const CQelPerson &person : group->PersonList)
        tests += summaries.Of(person.ID).Tests.Total();
    const QString question = LoadStr(Str::RemoveGroupQuestion)
                                 .arg(group->Name, Persons(int(group->PersonList.size())), Tests(tests));
    if (!UI().AskYesNo(question, false) || !UI().AskYesNo(LoadStr(Str::RemoveGroupConfirmation), false))
        return Removal::Declined;
    // Removing a person takes it out of the group's list.
    std::vector<CQelPerson *> persons;
    for (CQelPerson &person : group->PersonList)
        persons.push_back(&person);
    for (CQelPerson *person : persons)
        m_manager.RemovePerson(*person);
    const bool removed = m_manager.RemoveGroup(*group);
    m_container.DropGone(m_manager);
    return removed ? Removal::Removed : Removal::Kept;
}

CBrowserActions::Removal CBrowserActions::RemovePerson(CQelPerson &person)
{
    const QString question = LoadStr(Str::RemovePersonQuestion)
                                 .arg(CBrowserContents::DisplayName(person), Tests(TestCount(m_manager, person)));
    if (!UI().AskYesNo(question, false))
        return Removal::Declined;
    const bool removed = m_manager.RemovePerson(person);
    m_container.DropGone(m_manager);
    return removed ? Removal::Removed : Removal::Kept;
}

bool CBrowserActions::RemoveTest(const TBrowserNodeData &row, const std::function<void()> &releaseRecords,
                                 bool fromContainer)
{
    const QString question =
        fromContainer ? LoadStr(Str::RemoveTestFromContainerQuestion) : LoadStr(Str::RemoveTestQuestion);
    if (!UI().AskYesNo(question, false))
        return false;
    if (!IsTestKind(row.Kind))
        return true;
    const TestRef test = RowTestRef(row);
    releaseRecords();
    bool removed = false;
    switch (test.Kind) {
    case TestKind::Astrand: removed = m_manager.RemoveTest(static_cast<CQelAstrand &>(*row.Test)); break;
    case TestKind::YMCA: removed = m_manager.RemoveTest(static_cast<CQelYMCA &>(*row.Test)); break;
    case TestKind::Manual: removed = m_manager.RemoveTest(static_cast<CQelManual &>(*row.Test)); break;
    }
    // A test that is still stored stays in the container.
    if (removed)
        m_container.Remove(test);
    return true;
}

bool CBrowserActions::MovePerson(const CQelPerson &person, CQelGroup &target)
{
    const QString question = LoadStr(Str::MovePersonQuestion)
                                 .arg(CBrowserContents::DisplayName(person), person.Group ? person.Group->Name : QString(),
                                      target.Name);
    if (!UI().AskYesNo(question, false))
        return false;
    CQelPerson moved = person;
    moved.Group = &target;
    return m_manager.UpdatePerson(moved);
}

CBrowserActions::Removal CBrowserActions::RemovePersons(const std::vector<CQelPerson *> &persons)
{
    if (persons.empty())
        return Removal::Declined;
    int tests = 0;
    for (CQelPerson *person : persons)
        tests += TestCount(m_manager, *person);
    const QString question = QCoreApplication::translate("CBrowserActions", "Remove %1 and their %2?")
                                 .arg(Persons(int(persons.size())), Tests(tests));
    if (!UI().AskYesNo(question, false))
        return Removal::Declined;
    bool all = true;
    for (CQelPerson *person : persons)
        all = m_manager.RemovePerson(*person) && all;
    m_container.DropGone(m_manager);
    return all ? Removal::Removed : Removal::Kept;
}

CBrowserActions::Removal CBrowserActions::RemoveTests(const QList<TBrowserNodeData> &rows,
                                                      const std::function<void()> &releaseRecords)
{
    QList<TestRef> tests;
    for (const TBrowserNodeData &row : rows) {
        if (IsTestKind(row.Kind) && row.Test)
            tests << RowTestRef(row);
    }
    if (tests.isEmpty())
        return Removal::Declined;
    const QString question =
        QCoreApplication::translate("CBrowserActions", "Remove %1 from the register?").arg(Tests(int(tests.size())));
    if (!UI().AskYesNo(question, false))
        return Removal::Declined;
    releaseRecords();
    // Each test is found again by its reference: removing one moves the
    // records of the others.
    bool all = true;
    for (const TestRef &test : tests) {
        CQelBaseTest *record = m_manager.Resolve(test);
        bool removed = false;
        if (record) {
            switch (test.Kind) {
            case TestKind::Astrand: removed = m_manager.RemoveTest(static_cast<CQelAstrand &>(*record)); break;
            case TestKind::YMCA: removed = m_manager.RemoveTest(static_cast<CQelYMCA &>(*record)); break;
            case TestKind::Manual: removed = m_manager.RemoveTest(static_cast<CQelManual &>(*record)); break;
            }
        }
        if (removed)
            m_container.Remove(test);
        all = all && removed;
    }
    return all ? Removal::Removed : Removal::Kept;
}

bool CBrowserActions::MovePersons(const std::vector<const CQelPerson *> &persons, CQelGroup &target)
{
    if (persons.empty())
        return false;
    const QString question = QCoreApplication::translate("CBrowserActions", "Move %1 to the group %2?")
                                 .arg(Persons(int(persons.size())), target.Name);
    if (!UI().AskYesNo(question, false))
        return false;
    // Copied first: storing one person may move the records of the others.
    std::vector<CQelPerson> moved;
    for (const CQelPerson *person : persons)
        moved.push_back(*person);
    for (CQelPerson &person : moved) {
        person.Group = &target;
        m_manager.UpdatePerson(person);
    }
    return true;
}

QString CBrowserActions::PersonsText(int count)
{
    return Persons(count);
}

CQelGroup *CBrowserActions::AddGroup(const GroupEdit &edit)
{
    CQelGroup group;
    return edit(group) ? m_manager.AddGroup(group) : nullptr;
}

CQelPerson *CBrowserActions::AddPerson(CQelGroup &group, const PersonEdit &edit)
{
    CQelPerson person(&group);
    if (!edit(person))
        return nullptr;
    for (const CQelPerson &other : group.PersonList) {
        if (SameName(other.FirstName, person.FirstName) && SameName(other.LastName, person.LastName)
            && QelDate::ToDate(other.DateOfBirth) == QelDate::ToDate(person.DateOfBirth)) {
            const QString question =
                QCoreApplication::translate("CBrowserActions",
                                            "The group '%1' already has a person %2, born %3. Add another person "
                                            "with the same name and birth date?")
                    .arg(group.Name, CBrowserContents::DisplayName(person),
                         QelDate::ToDate(person.DateOfBirth).toString(QStringLiteral("d.M.yyyy")));
            if (!UI().AskYesNo(question, false))
                return nullptr;
            break;
        }
    }
    return m_manager.AddPerson(person);
}

bool CBrowserActions::EditGroup(CQelGroup &group, const GroupEdit &edit)
{
    const GroupTexts before(group);
    if (edit(group) && m_manager.UpdateGroup(group))
        return true;
    before.RestoreTo(group);
    return false;
}

bool CBrowserActions::EditPerson(CQelPerson &person, const PersonEdit &edit)
{
    CQelPerson edited = person;
    if (!edit(edited) || !m_manager.UpdatePerson(edited))
        return false;
    person = edited;
    return true;
}
