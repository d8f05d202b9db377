#pragma once

#include "register/cqelbdatamanager.h"
#include "register/cqeldatabase.h"

#include <QString>

#include <memory>

// Builds small registers for the browser's tests through a data manager.
class BrowserTestRegister
{
public:
    // The manager is connected to a new register file at path.
    static std::unique_ptr<CQelBDataManager> Create(const QString &path);
    // Connects the process-wide manager to path (as start-up does).
    static void OpenInstance(const QString &path);

    static CQelGroup &AddGroup(CQelBDataManager &m, const QString &name);
    static CQelPerson &AddPerson(CQelBDataManager &m, CQelGroup &group, const QString &lastName,
                                 const QString &firstName = QStringLiteral("Anna"));
    // Tests created on the given day of January 2024 at noon.
    static CQelAstrand &AddAstrand(CQelBDataManager &m, CQelPerson &person, int day,
                                   const QString &supervisor = QString());
    static CQelYMCA &AddYMCA(CQelBDataManager &m, CQelPerson &person, int day,
                             const QString &supervisor = QString());
    static CQelManual &AddManual(CQelBDataManager &m, CQelPerson &person, int day,
                                 const QString &supervisor = QString());
};
