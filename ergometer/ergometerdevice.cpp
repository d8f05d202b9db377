#include "ergometer/ergometerdevice.h"

#include "ergometer/replayergometer.h"
#include "ergometer/simulatedergometer.h"
#include "ergometer/usbergometer.h"

#include <QStringList>

namespace {

QString &ChoiceOverride()
{
    static QString choice;
    return choice;
}

} // namespace

QString DeviceOptions::Value(const QString &key, const QString &fallback) const
{
    for (const auto &item : items)
        if (item.first == key)
            return item.second;
    return fallback;
}

QStringList DeviceOptions::Values(const QString &key) const
{
    QStringList values;
    for (const auto &item : items)
        if (item.first == key)
            values << item.second;
    return values;
}

bool ParseDeviceOptions(const QString &text, DeviceOptions &out, QString &error)
{
    out.items.clear();
    if (text.isEmpty())
        return true;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            error = QStringLiteral("'%1' is not key=value").arg(part);
            return false;
        }
        out.items.append({part.left(eq).trimmed().toLower(), part.mid(eq + 1).trimmed()});
    }
    return true;
}

std::unique_ptr<ErgometerDevice> CreateErgometerDevice(const QString &choice, QString &error)
{
    const qsizetype colon = choice.indexOf(QLatin1Char(':'));
    const QString kind = (colon < 0 ? choice : choice.left(colon)).trimmed().toLower();
    QString rest = colon < 0 ? QString() : choice.mid(colon + 1);
    // "replay:FILE" names the file directly.
    if (kind == QLatin1String("replay") && !rest.isEmpty() && !rest.contains(QLatin1Char('=')))
        rest = QStringLiteral("file=") + rest;
    DeviceOptions options;
    if (!ParseDeviceOptions(rest, options, error))
        return nullptr;
    if (kind.isEmpty() || kind == QLatin1String("usb"))
        return UsbErgometer::Create(options, error);
    if (kind == QLatin1String("simulated"))
        return SimulatedErgometer::Create(options, error);
    if (kind == QLatin1String("replay"))
        return ReplayErgometer::Create(options, error);
    error = QStringLiteral("unknown ergometer '%1' (usb, simulated or replay)").arg(kind);
    return nullptr;
}

QString ErgometerChoice()
{
    if (!ChoiceOverride().isEmpty())
        return ChoiceOverride();
    const QString env = qEnvironmentVariable("VELTRA_ERGOMETER");
    return env.isEmpty() ? QStringLiteral("usb") : env;
}

void SetErgometerChoice(const QString &choice)
{
    ChoiceOverride() = choice;
}
