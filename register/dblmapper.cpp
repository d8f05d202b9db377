#include "register/dblmapper.h"

#include "base/stringtable.h"
#include "register/registerstrings.h"

namespace {

constexpr int CountryCount = 238;

QString Lookup(const QStringList &from, const QStringList &to, const QString &name)
{
    const qsizetype index = from.indexOf(name);
    return index < 0 ? QString() : to.at(index);
}

} // namespace

const DBLMapper &DBLMapper::Instance()
{
    static const DBLMapper mapper;
    return mapper;
}

DBLMapper::DBLMapper()
{
    for (int n = 0; n < CountryCount; ++n) {
        m_stored << LoadStr(RegisterStrings::FirstCountry + 2 * n);
        m_display << LoadStr(RegisterStrings::FirstCountry + 1 + 2 * n);
    }
}

QString DBLMapper::StoredToDisplay(const QString &stored) const
{
    return Lookup(m_stored, m_display, stored);
}

QString DBLMapper::DisplayToStored(const QString &display) const
{
    return Lookup(m_display, m_stored, display);
}
