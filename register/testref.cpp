#include "register/testref.h"

#include "base/stringtable.h"
#include "register/cqelbasetest.h"
#include "register/cqelperson.h"
#include "register/registernames.h"

#include <QCoreApplication>

namespace TestKinds {

QString CliWord(TestKind kind)
{
    switch (kind) {
    case TestKind::Astrand: return QStringLiteral("astrand");
    case TestKind::YMCA: return QStringLiteral("ymca");
    case TestKind::Manual: return QStringLiteral("manual");
    }
    return QString();
}

std::optional<TestKind> FromCliWord(QStringView word)
{
    for (TestKind kind : All) {
        if (word == CliWord(kind))
            return kind;
    }
    return std::nullopt;
}

const char *TableName(TestKind kind)
{
    switch (kind) {
    case TestKind::Astrand: return RegisterNames::AstrandTable;
    case TestKind::YMCA: return RegisterNames::YMCATable;
    case TestKind::Manual: return RegisterNames::ManualTable;
    }
    return "";
}

QString DisplayName(TestKind kind)
{
    switch (kind) {
    case TestKind::Astrand: return QCoreApplication::translate("TestKinds", "Astrand");
    case TestKind::YMCA: return QCoreApplication::translate("TestKinds", "YMCA");
    case TestKind::Manual: return LoadStr(Str::ManualKind);
    }
    return QString();
}

} // namespace TestKinds

TestRef TestRef::Of(TestKind kind, const CQelBaseTest &test)
{
    return {kind, test.Person ? test.Person->ID : -1, test.ID};
}
