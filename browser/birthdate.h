#pragma once

#include <QDate>
#include <QString>

// A birth date as the user types it into the person dialog: day, month and
// a four-digit year separated by '.', '/' or '-' ("22.7.1979", "03/04/1962").
namespace BirthDate {

// The typed date; an invalid QDate when the text is not such a date.
QDate Parse(const QString &text);
// Why a birth date is refused (empty when it is accepted): not a date, a
// date after today, or a date before 1900.
QString Refusal(const QDate &date, const QDate &today);
// The date as the dialog shows it.
QString Text(const QDate &date);

} // namespace BirthDate
