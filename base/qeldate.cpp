#include "base/qeldate.h"

#include <cmath>

namespace QelDate {
namespace {

const QDate &Epoch()
{
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

constexpr qint64 MsecsPerDay = 86400000;
// 1.1.0001 and the day after 31.12.9999 as day counts.
constexpr double FirstDay = -693593;
constexpr double EndDay = 2958466;

// Splits a value into its day number and the milliseconds into that day.
// Negative values count days backwards with the time still forwards, as
// day-count dates do (-1.25 is 29.12.1899 06:00). False for a value that is
// no date, which no integer could hold.
bool Split(double value, qint64 &days, qint64 &msecs)
{
    days = 0;
    msecs = 0;
    if (!IsValid(value))
        return false;
    double whole = std::trunc(value);
    days = static_cast<qint64>(whole);
    msecs = static_cast<qint64>(std::llround(std::fabs(value - whole) * MsecsPerDay));
    if (msecs >= MsecsPerDay) {
        msecs -= MsecsPerDay;
        days += value < 0 ? -1 : 1;
    }
    return true;
}

// A day-count value is wall-clock time: it is split without a time zone, so
// a time that the local zone skips (a daylight-saving gap) still has a date
// and a time of day.
bool SplitDateTime(double value, QDate &date, QTime &time)
{
    qint64 days, msecs;
    if (!Split(value, days, msecs))
        return false;
    date = Epoch().addDays(days);
    time = QTime::fromMSecsSinceStartOfDay(int(msecs));
    return true;
}

double Join(const QDate &date, const QTime &time)
{
    const double days = FromDate(date);
    const double frac = time.msecsSinceStartOfDay() / double(MsecsPerDay);
    return days < 0 ? days - frac : days + frac;
}

QString Pad(int value, int width)
{
    if (value < 0)
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    // Without arg's placeholder parsing: an import formats a date per test.
    QString digits = QString::number(value);
    if (digits.size() < width)
        digits.prepend(QString(width - digits.size(), QLatin1Char('0')));
    return digits;
}

} // namespace

bool IsValid(double value)
{
    // Written so that NaN fails too.
    return value > FirstDay - 1 && value < EndDay;
}

double FromDate(const QDate &date)
{
    return static_cast<double>(Epoch().daysTo(date));
}

double FromDateTime(const QDateTime &dateTime)
{
    return Join(dateTime.date(), dateTime.time());
}

double Now()
{
    return FromDateTime(QDateTime::currentDateTime());
}

double Encode(int year, int month, int day, int hour, int minute, int second, int msec)
{
    return Join(QDate(year, month, day), QTime(hour, minute, second, msec));
}

QDate ToDate(double value)
{
    qint64 days, msecs;
    if (!Split(value, days, msecs))
        return QDate();
    return Epoch().addDays(days);
}

QString Format(const QString &pattern, double value)
{
    QDate d;
    QTime t;
    if (!SplitDateTime(value, d, t))
        return QString();
    QString out;
    out.reserve(pattern.size() + 8);
    const int n = pattern.size();
    int i = 0;
    auto run = [&](QChar c) {
        int len = 0;
        while (i + len < n && pattern[i + len].toLower() == c)
            ++len;
        return len;
    };
    while (i < n) {
        const QChar c = pattern[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int end = pattern.indexOf(c, i + 1);
            if (end < 0)
                end = n;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        int len = run(lc);
        if (lc == QLatin1Char('d')) {
            out += len >= 2 ? Pad(d.day(), 2) : QString::number(d.day());
        } else if (lc == QLatin1Char('m')) {
            out += len >= 2 ? Pad(d.month(), 2) : QString::number(d.month());
        } else if (lc == QLatin1Char('y')) {
            out += len >= 3 ? Pad(d.year(), 4) : Pad(d.year() % 100, 2);
        } else if (lc == QLatin1Char('h')) {
            out += len >= 2 ? Pad(t.hour(), 2) : QString::number(t.hour());
        } else if (lc == QLatin1Char('n')) {
            out += len >= 2 ? Pad(t.minute(), 2) : QString::number(t.minute());
        } else if (lc == QLatin1Char('s')) {
            out += len >= 2 ? Pad(t.second(), 2) : QString::number(t.second());
        } else if (lc == QLatin1Char('z')) {
            out += len >= 3 ? Pad(t.msec(), 3) : QString::number(t.msec());
        } else {
            out += c;
            len = 1;
        }
        i += len;
    }
    return out;
}

int AgeYears(double day, double dateOfBirth)
{
    if (!IsValid(day) || !IsValid(dateOfBirth))
        return 0;
    const double days = std::trunc(day) - std::trunc(dateOfBirth);
    // A difference beyond the calendar gives no age.
    const QDate date = ToDate(days);
    return date.isValid() ? ((date.year() % 100) + 100) % 100 : 0;
}

} // namespace QelDate
