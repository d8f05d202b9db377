#include "browsertestregister.h"

#include "base/qeldate.h"

#include <stdexcept>

namespace {

template <class T>
T MakeTest(CQelPerson &person, int day, const QString &supervisor)
{
    T test(&person);
    test.Created = QelDate::Encode(2024, 1, day, 12);
    test.Supervisor = supervisor;
    test.Name = QStringLiteral("Test %1").arg(day);
    return test;
}

} // namespace

std::unique_ptr<CQelBDataManager> BrowserTestRegister::Create(const QString &path)
{
    auto db = std::make_unique<CQelDatabase_BDE>(QStringLiteral("Qel Database v.3.0"));
    if (!db->Open(path))
        throw std::runtime_error(db->LastError().toStdString());
    return std::make_unique<CQelBDataManager>(std::move(db));
}

void BrowserTestRegister::OpenInstance(const QString &path)
{
    auto db = std::make_unique<CQelDatabase_BDE>(QStringLiteral("Qel Database v.3.0"));
    if (!db->Open(path))
        throw std::runtime_error(db->LastError().toStdString());
    CQelBDataManager::Instance().SetDatabase(std::move(db));
}

CQelGroup &BrowserTestRegister::AddGroup(CQelBDataManager &m, const QString &name)
{
    CQelGroup group;
    group.Name = name;
    CQelGroup *stored = m.AddGroup(group);
    if (!stored)
        throw std::runtime_error("group not stored");
    return *stored;
}

CQelPerson &BrowserTestRegister::AddPerson(CQelBDataManager &m, CQelGroup &group,
                                           const QString &lastName, const QString &firstName)
{
    CQelPerson person(&group);
    person.LastName = lastName;
    person.FirstName = firstName;
    CQelPerson *stored = m.AddPerson(person);
    if (!stored)
        throw std::runtime_error("person not stored");
    return *stored;
}

CQelAstrand &BrowserTestRegister::AddAstrand(CQelBDataManager &m, CQelPerson &person, int day,
                                             const QString &supervisor)
{
    auto test = MakeTest<CQelAstrand>(person, day, supervisor);
    if (!m.AddAstrand(test, false))
        throw std::runtime_error("test not stored");
    return m.AstrandTests(&person).back();
}

CQelYMCA &BrowserTestRegister::AddYMCA(CQelBDataManager &m, CQelPerson &person, int day,
                                       const QString &supervisor)
{
    auto test = MakeTest<CQelYMCA>(person, day, supervisor);
    if (!m.AddYMCA(test, false))
        throw std::runtime_error("test not stored");
    return m.YMCATests(&person).back();
}

CQelManual &BrowserTestRegister::AddManual(CQelBDataManager &m, CQelPerson &person, int day,
                                           const QString &supervisor)
{
    auto test = MakeTest<CQelManual>(person, day, supervisor);
    if (!m.AddManual(test, false))
        throw std::runtime_error("test not stored");
    return m.ManualTests(&person).back();
}
