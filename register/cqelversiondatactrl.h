#pragma once

#include "register/registerconnection.h"

#include <QString>

// SoftwareVersion: the version of the software that last opened the register.
class CQelVersionDataCtrl
{
public:
    explicit CQelVersionDataCtrl(RegisterConnection *db);

    // version is left unchanged when no row matches.
    bool GetVersion(const QString &software, QString &version);
    bool InsertVersion(const QString &software, const QString &version);
    bool UpdateVersion(const QString &software, const QString &version);
    // Records the current version of this program. True when the register
    // was last written by a version whose manual tests need converting.
    bool Bookkeep(const QString &current);
    // Whether the next Bookkeep will ask for the manual tests' conversion.
    bool ConversionDue();

private:
    RegisterConnection *m_db;
};
