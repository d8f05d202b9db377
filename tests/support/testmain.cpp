#include <QCoreApplication>

#include <gtest/gtest.h>

// Core tests run with a QCoreApplication so that timers, threads and the
// program folder behave as in the program.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
