#include "ui/printingapplication.h"

#include "ui/fonts.h"

#include <QApplication>

std::unique_ptr<QCoreApplication> MakePrintingApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    SetUpFonts();
    return app;
}
