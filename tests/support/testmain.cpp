#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Core tests run with a QCoreApplication so that timers, threads and the
// program folder behave as in the program, and in English's fixed number
// formats as the program sets them, whatever the machine's language.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
