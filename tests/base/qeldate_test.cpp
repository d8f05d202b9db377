#include "base/qeldate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ctime>
#include <utility>

namespace {

TEST(QelDate, ValuesFormatAsDayCountsSinceTheEpoch)
{
    struct Case
    {
        double value;
        const char *pattern;
        const char *text;
    };
    const Case cases[] = {
        {0, "dd.mm.yyyy  hh:nn:ss", "30.12.1899  00:00:00"},
        {1.5, "d.m.yyyy h:nn", "31.12.1899 12:00"},
        // Before the epoch the days count back while the time still counts forward.
        {-1.25, "dd.mm.yyyy hh:nn", "29.12.1899 06:00"},
        {45000.75, "dd.mm.yy hh:nn:ss.zzz", "15.03.23 18:00:00.000"},
        // Rounded to the millisecond, carrying into the next day.
        {45000.9999999999, "dd.mm.yyyy hh:nn:ss", "16.03.2023 00:00:00"},
        {45000, "'Day' d \"of\" m", "Day 15 of 3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QelDate::Format(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(QelDate, AgeIsTheTwoDigitYearOfTheDayDifference)
{
    const double born = QelDate::Encode(1970, 6, 15);
    const std::pair<double, int> cases[] = {
        {QelDate::Encode(2010, 6, 15, 18), 39}, // on the birthday: one year less
        {QelDate::Encode(2010, 6, 16), 40},
        {QelDate::Encode(2010, 6, 14), 39},
        {born + 0.4, 99}, // the day of birth
        // 366 days lie before 1.1.1901: the first birthday counts a day late
        {QelDate::Encode(1971, 6, 16), 0},
        {QelDate::Encode(1971, 6, 17), 1},
        {QelDate::Encode(2075, 6, 20), 5}, // wraps at 100
    };
    for (const auto &[day, age] : cases)
        EXPECT_EQ(QelDate::AgeYears(day, born), age) << QelDate::ToDate(day).toString().toStdString();
}

TEST(QelDate, EncodeAndDecodeAgree)
{
    const double v = QelDate::Encode(2024, 2, 29, 23, 59, 58, 250);
    EXPECT_EQ(QelDate::Format(QStringLiteral("dd.mm.yyyy hh:nn:ss.zzz"), v), QStringLiteral("29.02.2024 23:59:58.250"));
    EXPECT_EQ(QelDate::ToDate(v), QDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(QelDate::FromDate(QDate(1899, 12, 29)), -1.0);
    EXPECT_DOUBLE_EQ(QelDate::Encode(1899, 12, 29, 6), -1.25);
}

// Values read back from a file or a register can be anything: those that
// name no day convert to nothing instead of to a wrapped or undefined date.
TEST(QelDate, ValuesBeyondTheCalendarAreNoDate)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double noDates[] = {std::nan(""), inf, -inf, 1e308, -1e308, 9.3e18, -9.3e18, 2958466, -693594};
    const double born = QelDate::Encode(1970, 6, 15);
    for (const double value : noDates) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(QelDate::IsValid(value));
        EXPECT_TRUE(QelDate::ToDate(value).isNull());
        EXPECT_EQ(QelDate::Format(QStringLiteral("d.m.yyyy hh:nn:ss"), value), QString());
        EXPECT_EQ(QelDate::AgeYears(value, born), 0);
        EXPECT_EQ(QelDate::AgeYears(born, value), 0);
    }
    // The calendar's first and last moments are dates.
    const std::pair<double, const char *> edges[] = {
        {QelDate::Encode(1, 1, 1), "1.1.0001 00:00:00"},
        {QelDate::Encode(9999, 12, 31, 23, 59, 59), "31.12.9999 23:59:59"},
    };
    for (const auto &[value, text] : edges) {
        EXPECT_TRUE(QelDate::IsValid(value)) << text;
        EXPECT_EQ(QelDate::Format(QStringLiteral("d.m.yyyy hh:nn:ss"), value), QString::fromLatin1(text));
    }
    EXPECT_EQ(QelDate::Encode(1, 1, 1), -693593.0);
    // A birth after the test day is still the old reckoning's age.
    EXPECT_EQ(QelDate::AgeYears(born, born + 400), 98);
}

// Stored values are wall-clock times: one that the local zone skips when
// daylight saving starts still formats as it was stored, however the Qt in
// use resolves such local times.
TEST(QelDate, TimeInADaylightSavingGapKeepsItsText)
{
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Helsinki");
    tzset();
    const double v = QelDate::Encode(2024, 3, 31, 3, 30);
    const QString text = QelDate::Format(QStringLiteral("dd.mm.yyyy hh:nn"), v);
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
    EXPECT_DOUBLE_EQ(v, QelDate::FromDate(QDate(2024, 3, 31)) + 3.5 / 24);
    EXPECT_EQ(text, QStringLiteral("31.03.2024 03:30"));
}

} // namespace
