#include "register/countrynametable.h"

#include "base/stringtable.h"

namespace {

static_assert(StrList::StoredCountryNames.size() == StrList::CountryNames.size(),
              "every stored country name has a displayed one");

QString Lookup(const QStringList &from, const QStringList &to, const QString &name)
{
    const qsizetype index = from.indexOf(name);
    return index < 0 ? QString() : to.at(index);
}

} // namespace

const CountryNameTable &CountryNameTable::Instance()
{
    static const CountryNameTable mapper;
    return mapper;
}

CountryNameTable::CountryNameTable()
{
    // The stored names are register values: never translated.
    for (Str stored : StrList::StoredCountryNames)
        m_stored << SourceStr(stored);
    for (Str shown : StrList::CountryNames)
        m_display << LoadStr(shown);
}

QString CountryNameTable::StoredToDisplay(const QString &stored) const
{
    return Lookup(m_stored, m_display, stored);
}

QString CountryNameTable::DisplayToStored(const QString &display) const
{
    return Lookup(m_display, m_stored, display);
}
