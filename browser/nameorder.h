#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

// The order in which the browser and its tree list names: blind to case, by
// the locale's order for letters such as Å, Ä and Ö, and numbers by value
// ("Cycling Team 16" before "Cycling Team 101"). Names that differ only in
// case keep a fixed order among themselves.
class CNameOrder
{
public:
    // A locale without a collation of its own (C, POSIX) orders as English.
    explicit CNameOrder(const QLocale &locale = QLocale::system());

    int Compare(const QString &a, const QString &b) const;
    bool operator()(const QString &a, const QString &b) const { return Compare(a, b) < 0; }

    // The order of the user's locale, made once.
    static const CNameOrder &ForUser();

private:
    QCollator m_collator;
};
