#include "browser/nameorder.h"

namespace {

QLocale CollationLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace

CNameOrder::CNameOrder(const QLocale &locale)
    : m_collator(CollationLocale(locale))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true);
}

int CNameOrder::Compare(const QString &a, const QString &b) const
{
    const int order = m_collator.compare(a, b);
    return order != 0 ? order : QString::compare(a, b, Qt::CaseSensitive);
}

const CNameOrder &CNameOrder::ForUser()
{
    static const CNameOrder order;
    return order;
}
