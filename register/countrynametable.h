#pragma once

#include <QString>
#include <QStringList>

// Country names as stored in the register and as displayed, from the
// string table (two parallel lists of 238 names).
class CountryNameTable
{
public:
    static const CountryNameTable &Instance();

    // Empty when the name is not in the list.
    QString StoredToDisplay(const QString &stored) const;
    QString DisplayToStored(const QString &display) const;
    const QStringList &StoredNames() const { return m_stored; }
    const QStringList &DisplayNames() const { return m_display; }

private:
    CountryNameTable();

    QStringList m_stored;
    QStringList m_display;
};
