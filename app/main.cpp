// Veltra417En: the program's windows over the register.
#include "app/forms/guiuserinterface.h"
#include "app/forms/programoptions.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    QString error;
    if (!ReadProgramOptions(app.arguments().mid(1), error)) {
        std::fprintf(stderr, "Veltra417En: %s\n%s\n", qPrintable(error), qPrintable(ProgramUsage()));
        return 2;
    }
    TGuiUserInterface ui;
    SetUserInterface(&ui);
    try {
        TVeltraMainForm mainForm;
        ui.SetMainForm(&mainForm);
        if (!mainForm.StartedUp())
            return 0;
        mainForm.showMaximized();
        return app.exec();
    } catch (const std::exception &e) {
        ui.ShowMessage(QString::fromLocal8Bit(e.what()), UserInterface::Icon::Error);
    }
    return 1;
}
