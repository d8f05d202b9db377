#include "register/registerschema.h"

#include "register/registerconnection.h"
#include "register/registernames.h"
#include "register/sqlstatement.h"

#include <sqlite3.h>

#include <iterator>

namespace RegisterSchema {

namespace {

struct Index
{
    const char *name;
    const char *table;
    const char *column;
};

const Index AllIndexes[] = {
    {"PersonsByGroup", RegisterNames::PersonTable, "GroupID"},
    {"AstrandTestsByPerson", RegisterNames::AstrandTable, "PersonID"},
    {"YMCATestsByPerson", RegisterNames::YMCATable, "PersonID"},
    {"ManualTestsByPerson", RegisterNames::ManualTable, "PersonID"},
    {"TestTagsByTest", RegisterNames::TagTable, "TestCreated"},
};

const char *const Tables[] = {RegisterNames::GroupTable,   RegisterNames::PersonTable,   RegisterNames::AstrandTable,
                              RegisterNames::YMCATable,    RegisterNames::ManualTable,   RegisterNames::TagTable,
                              RegisterNames::HrFactorTable, RegisterNames::TestRegistrationTable, RegisterNames::VersionTable};

bool Exists(RegisterConnection *db, const char *type, const char *name)
{
    SqlStatement query(db, QByteArrayLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ?"));
    return query.Prepared() && query.Bind(1, QString::fromLatin1(type)) && query.Bind(2, QString::fromLatin1(name))
           && query.StepRow();
}

} // namespace

bool Complete(RegisterConnection *db)
{
    if (!db || !db->Handle())
        return true; // nothing to make without a connection
    for (const char *table : Tables) {
        if (!Exists(db, "table", table))
            return false;
    }
    for (const Index &index : AllIndexes) {
        if (!Exists(db, "index", index.name))
            return false;
    }
    SqlStatement rows(db, "SELECT 1 FROM " + QuoteIdentifier(QString::fromLatin1(RegisterNames::HrFactorTable)) + " LIMIT 1");
    return rows.Prepared() && rows.StepRow();
}

bool CreateIndexes(RegisterConnection *db)
{
    if (!db || !db->Handle())
        return false;
    bool created = true;
    for (const Index &index : AllIndexes) {
        const QByteArray sql = "CREATE INDEX IF NOT EXISTS " + QuoteIdentifier(QString::fromLatin1(index.name)) + " ON "
                               + QuoteIdentifier(QString::fromLatin1(index.table)) + " ("
                               + QuoteIdentifier(QString::fromLatin1(index.column)) + ")";
        created = sqlite3_exec(db->Handle(), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK && created;
    }
    return created;
}

} // namespace RegisterSchema
