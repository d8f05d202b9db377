// Adds persons with one test each to a register, as one more program
// instance would: register_add_persons <register> <group name> <count>.
#include "support/testregister.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    try {
        const auto manager = TestRegister::Create(QString::fromLocal8Bit(argv[1]));
        const QString name = QString::fromLocal8Bit(argv[2]);
        CQelGroup &group = TestRegister::AddGroup(*manager, name);
        const int count = std::atoi(argv[3]);
        for (int i = 0; i < count; ++i) {
            CQelPerson &person = TestRegister::AddPerson(*manager, group, QStringLiteral("%1-%2").arg(name).arg(i),
                                                         QString());
            CQelAstrand test(&person);
            test.Data = {{1, 90, 0, 0, 0}, {2, 91, 0, 0, 0}};
            // Stored as a recorded test is.
            if (!manager->AddTest(test, SampleOrder::Recorded))
                return 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
