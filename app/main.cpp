// Veltra417En: the program's windows over the register.
#include "app/forms/guiuserinterface.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"
#include "app/paths.h"

#include <cstdio>
#include <exception>

namespace {

// --register FILE and --settings FILE, as for veltra-cli; false on a bad
// command line.
bool ReadOptions(const QStringList &words)
{
    for (int i = 0; i < words.size(); ++i) {
        const QString &w = words[i];
        const bool isRegister = w == QLatin1String("--register");
        if ((!isRegister && w != QLatin1String("--settings")) || i + 1 >= words.size()) {
            std::fprintf(stderr, "usage: Veltra417En [--register FILE] [--settings FILE]\n");
            return false;
        }
        const QString file = words[++i];
        if (isRegister)
            Paths::SetRegisterOverride(file);
        else
            Paths::SetSettingsOverride(file);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    if (!ReadOptions(app.arguments().mid(1)))
        return 2;
    TGuiUserInterface ui;
    SetUserInterface(&ui);
    try {
        TVeltraMainForm mainForm;
        if (!mainForm.StartedUp())
            return 0;
        mainForm.showMaximized();
        return app.exec();
    } catch (const std::exception &e) {
        ui.ShowMessage(QString::fromLocal8Bit(e.what()), UserInterface::Icon::Error);
    }
    return 1;
}
