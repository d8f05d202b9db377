#include "register/dbtools.h"

#include "base/settings.h"
#include "base/userinterface.h"

#include <exception>

namespace DBTools {

namespace {

QString preferredCountry;
bool siPreferred = true;

void ShowFailure(const std::exception &error, const char *where)
{
    UI().ShowMessage(QString::fromLocal8Bit(error.what()), UserInterface::Icon::Error);
    UI().ShowMessage(QString::fromLatin1(where), UserInterface::Icon::Error);
}

} // namespace

QString ReadPreferredCountry()
{
    try {
        preferredCountry = Settings::Instance().Country();
        return preferredCountry;
    } catch (const std::exception &error) {
        ShowFailure(error, "Unexpected Error in: DBTools::ReadPreferredCountry");
        return QString();
    }
}

void SetPreferredCountry(const QString &country)
{
    try {
        Settings::Instance().SetCountry(country);
        preferredCountry = country;
    } catch (const std::exception &error) {
        ShowFailure(error, "Unexpected Error in: DBTools::SetPreferredCountry.");
    }
}

bool SIPreferred()
{
    try {
        siPreferred = Settings::Instance().SIUnits();
        return siPreferred;
    } catch (const std::exception &error) {
        ShowFailure(error, "Unexpected Error in: DBTools::SIPreferred");
        return false;
    }
}

void SetSIPreferred(bool si)
{
    try {
        Settings::Instance().SetSIUnits(si);
        siPreferred = si;
    } catch (const std::exception &error) {
        ShowFailure(error, "Unexpected Error in: DBTools::SetSIPreferred.");
    }
}

} // namespace DBTools
