#include "browser/birthdate.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace BirthDate {

QDate Parse(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{1,2})\\s*[./-]\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QDate();
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

QString Refusal(const QDate &date, const QDate &today)
{
    if (!date.isValid())
        return QCoreApplication::translate("BirthDate", "The birth date is not a valid date. Type it as "
                                                        "day.month.year, for example 22.7.1979.");
    if (date > today)
        return QCoreApplication::translate("BirthDate", "The birth date %1 lies in the future.").arg(Text(date));
    if (date.year() < 1900)
        return QCoreApplication::translate("BirthDate", "The birth date %1 lies before 1900.").arg(Text(date));
    return QString();
}

QString Text(const QDate &date)
{
    return date.toString(QStringLiteral("d.M.yyyy"));
}

} // namespace BirthDate
