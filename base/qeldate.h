#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The register keeps dates as day counts since 30 December 1899 with the
// time of day as fraction (1.5 is 31.12.1899 12:00). These helpers are the
// one place that converts and formats such values.
namespace QelDate {

// The values that name a moment of the calendar the program keeps, from
// 1.1.0001 to 31.12.9999. Anything else read from a file or a register
// (NaN, an infinity, a stray 1e308) is no date: it converts to no QDate,
// formats as an empty text and gives no age.
bool IsValid(double value);

// Local wall-clock date and time, to the millisecond.
double Now();
double FromDate(const QDate &date);
double FromDateTime(const QDateTime &dateTime);
double Encode(int year, int month, int day, int hour = 0, int minute = 0,
              int second = 0, int msec = 0);

// The calendar day of a value (its whole part); a null QDate when the value
// is no date.
QDate ToDate(double value);

// Formats with the day-count style patterns used across the program:
// d dd (day), m mm (month), yy yyyy (year), h hh (hour), nn n (minutes),
// ss s (seconds), zzz z (milliseconds); text in '...' or "..." is copied as
// is and every other character stands for itself. "d.m.yyyy  h:nn:ss"
// gives "5.3.2024  9:07:02".
QString Format(const QString &pattern, double value);

// A person's age on a day, as the program has always reckoned it: the
// two-digit year of the date that lies (day - birth day) whole days after
// 30.12.1899. It lags the completed age on a birthday and wraps at 100
// (the day of birth itself gives 99). 0 when either value is no date.
int AgeYears(double day, double dateOfBirth);

} // namespace QelDate
