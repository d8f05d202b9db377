#include <QApplication>

#include <gtest/gtest.h>

// Fonts and painting need QtGui; the tests never show a window, and the
// offscreen platform lets test discovery run where there is no display.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
