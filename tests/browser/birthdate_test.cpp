#include "browser/birthdate.h"

#include <gtest/gtest.h>

TEST(BirthDateTest, AWholeTypedDateGivesThatDate)
{
    const struct
    {
        const char *text;
        QDate date;
    } cases[] = {
        {"22.7.1979", QDate(1979, 7, 22)}, {"03.04.1962", QDate(1962, 4, 3)},
        {"15.3.1985", QDate(1985, 3, 15)}, {"15/3/1985", QDate(1985, 3, 15)},
        {"1-12-2000", QDate(2000, 12, 1)}, {" 29.2.2024 ", QDate(2024, 2, 29)},
        {"29.2.2023", QDate()},            {"31.4.1980", QDate()},
        {"15.3.85", QDate()},              {"15.13.1985", QDate()},
        {"15.3", QDate()},                 {"", QDate()},
        {"1979-07-22", QDate()},           {"a.b.cdef", QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BirthDate::Parse(QString::fromLatin1(c.text)), c.date) << c.text;
}

TEST(BirthDateTest, FutureAndVeryOldDatesAreRefused)
{
    const QDate today(2024, 6, 1);
    EXPECT_TRUE(BirthDate::Refusal(QDate(1900, 1, 1), today).isEmpty());
    EXPECT_TRUE(BirthDate::Refusal(today, today).isEmpty());
    EXPECT_EQ(BirthDate::Refusal(QDate(2024, 6, 2), today), QStringLiteral("The birth date 2.6.2024 lies in the future."));
    EXPECT_EQ(BirthDate::Refusal(QDate(1899, 12, 31), today), QStringLiteral("The birth date 31.12.1899 lies before 1900."));
    EXPECT_TRUE(BirthDate::Refusal(QDate(), today).startsWith(QStringLiteral("The birth date is not a valid date.")));
}
