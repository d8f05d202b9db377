// Veltra417En: the program's windows over the register.
#include "app/forms/guiuserinterface.h"
#include "app/forms/languages.h"
#include "app/forms/programoptions.h"
#include "app/forms/programstartup.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"
#include "base/paths.h"
#include "base/settings.h"
#include "register/cqelbdatamanager.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    // Ties the windows to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("fi.veltra.Veltra417En"));
    QString error;
    if (!ReadProgramOptions(app.arguments().mid(1), error)) {
        std::fprintf(stderr, "Veltra417En: %s\n%s\n", qPrintable(error), qPrintable(ProgramUsage()));
        return 2;
    }
    if (PathsAsked()) {
        for (const QString &line : Paths::Locations(Paths::ProgramDir()))
            std::printf("%s\n", qPrintable(line));
        return 0;
    }
    TGuiUserInterface ui;
    SetUserInterface(&ui);
    if (!Paths::AdoptSettingsBesideProgram(Paths::ProgramDir(), error))
        ui.ShowMessage(error, UserInterface::Icon::Warning);
    try {
        // The process-wide register and settings are handed from here to
        // everything that uses them.
        CQelBDataManager &manager = CQelBDataManager::Instance();
        Settings &settings = Settings::Instance();
        // The language chosen in the settings, else the system's, from the first window on.
        Languages::InstallTranslators(app, Languages::Resolve(settings.Language()));
        // The program ends when the register's folder was not to be created
        // or the register could not be opened (the user was told).
        const std::unique_ptr<TVeltraMainForm> mainForm = StartProgram(manager, settings);
        if (!mainForm)
            return 0;
        ui.SetMainForm(mainForm.get());
        mainForm->ShowAsLeft();
        return app.exec();
    } catch (const std::exception &e) {
        ui.ShowMessage(QString::fromLocal8Bit(e.what()), UserInterface::Icon::Error);
    }
    return 1;
}
