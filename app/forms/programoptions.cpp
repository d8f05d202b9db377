#include "app/forms/programoptions.h"

#include "base/paths.h"
#include "ergometer/ergometerdevice.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace {
bool pathsAsked = false;
}

QString ProgramUsage()
{
    return QCoreApplication::translate(
        "ProgramOptions",
        "usage: Veltra417En [--register FILE] [--settings FILE] [--ergometer DEVICE] [--portable] [--paths]");
}

bool ReadProgramOptions(const QStringList &words, QString &error)
{
    // Applied only once the whole command line has been found good.
    QList<std::function<void()>> apply;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &option = words[i];
        if (option == QLatin1String("--portable")) {
            apply << [] { Paths::SetPortable(true); };
            continue;
        }
        if (option == QLatin1String("--paths")) {
            apply << [] { pathsAsked = true; };
            continue;
        }
        if (option != QLatin1String("--register") && option != QLatin1String("--settings")
            && option != QLatin1String("--ergometer")) {
            error = QCoreApplication::translate("ProgramOptions", "unknown option '%1'").arg(option);
            return false;
        }
        if (i + 1 >= words.size()) {
            error = QCoreApplication::translate("ProgramOptions", "%1 needs a value").arg(option);
            return false;
        }
        const QString value = words[++i];
        if (option == QLatin1String("--register")) {
            apply << [value] { Paths::SetRegisterOverride(value); };
        } else if (option == QLatin1String("--settings")) {
            apply << [value] { Paths::SetSettingsOverride(value); };
        } else {
            // A device that cannot be made is refused now rather than when
            // the first test starts; the trial device is dropped at once.
            QString reason;
            if (!CreateErgometerDevice(value, reason)) {
                error = QCoreApplication::translate("ProgramOptions", "--ergometer: %1").arg(reason);
                return false;
            }
            apply << [value] { SetErgometerChoice(value); };
        }
    }
    // The flags are as this command line says.
    pathsAsked = false;
    Paths::SetPortable(false);
    for (const auto &step : std::as_const(apply))
        step();
    return true;
}

bool PathsAsked()
{
    return pathsAsked;
}
