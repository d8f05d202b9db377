// Adds persons with one test each to a register, as one more program
// instance would: registerwriter <register> <name> <count>.
#include "register/cqelbdatamanager.h"
#include "register/cqeldatabase.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    auto db = std::make_unique<CQelDatabase_BDE>(QStringLiteral("Qel Database v.3.0"));
    if (!db->Open(argv[1])) {
        std::fprintf(stderr, "%s\n", qPrintable(db->LastError()));
        return 1;
    }
    CQelBDataManager manager(std::move(db));
    CQelGroup group;
    group.Name = QString::fromLocal8Bit(argv[2]);
    CQelGroup *stored = manager.AddGroup(group);
    if (!stored)
        return 1;
    const int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        CQelPerson person(stored);
        person.LastName = QStringLiteral("%1-%2").arg(group.Name).arg(i);
        CQelPerson *added = manager.AddPerson(person);
        if (!added)
            return 1;
        CQelAstrand test(added);
        test.Data = {{1, 90, 0, 0, 0}, {2, 91, 0, 0, 0}};
        if (!manager.AddAstrand(test, true))
            return 1;
    }
    return 0;
}
