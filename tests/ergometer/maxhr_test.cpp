#include "ergometer/maxhrcalc.h"

#include <gtest/gtest.h>

#include <array>

TEST(MaxHrCalculator, CheckRanges)
{
    struct Case
    {
        std::array<int, 6> r;
        int result;
    } cases[] = {
        {{0, 999, -1, -1, -1, -1}, 0}, {{0, 39, -1, -1, 40, 999}, 0}, {{0, 50, -1, -1, -1, -1}, 0},
        {{0, 19, 20, 39, 40, 999}, 0}, {{0, 40, -1, -1, 40, 999}, 1}, {{0, 999, 0, 0, 0, 0}, 1},
        {{1, 999, -1, -1, -1, -1}, 2}, {{0, 10, -1, -1, 12, 999}, 2}, {{-1, -1, -1, -1, -1, -1}, 2},
        {{0, 10, 20, 5, -1, -1}, 0}, // a range whose high is below its low is not used
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.r[0] << "," << c.r[1] << " " << c.r[2] << "," << c.r[3] << " "
                                        << c.r[4] << "," << c.r[5]);
        EXPECT_EQ(MaxHrCalculator::CheckRanges(c.r[0], c.r[1], c.r[2], c.r[3], c.r[4], c.r[5]), c.result);
    }
    EXPECT_THROW(MaxHrCalculator(0, 40, -1, -1, 40, 999), MaxHrCalculator::EAgesOverlap);
    EXPECT_THROW(MaxHrCalculator(0, 999, 0, 0, 0, 0), MaxHrCalculator::EAgesOverlap);
    EXPECT_THROW(MaxHrCalculator(1, 999, -1, -1, -1, -1), MaxHrCalculator::ENotAllAgesCovered);
}

TEST(MaxHrCalculator, MaxHrByFormula)
{
    struct Case
    {
        std::array<int, 6> r;
        int age, maxHr;
    } cases[] = {
        {{0, 999, -1, -1, -1, -1}, 30, 190},  {{0, 39, -1, -1, 40, 999}, 40, 185},
        {{0, 39, -1, -1, 40, 999}, 39, 181},  {{0, 39, -1, -1, 40, 999}, 41, 184}, // 184.5
        {{0, 50, -1, -1, -1, -1}, 60, 160},   {{0, 29, 30, 999, -1, -1}, 33, 188}, // 188.55
        {{0, 29, 30, 999, -1, -1}, 40, 184},  {{0, 999, -1, -1, -1, -1}, 230, 1},
        {{0, 999, -1, -1, -1, -1}, 220, 0},   {{0, 999, -1, -1, -1, -1}, 1000, -1},
        {{0, 999, -1, -1, -1, -1}, -1, -1},   {{0, 999, -1, -1, -1, -1}, 999, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(MaxHrCalculator(c.r[0], c.r[1], c.r[2], c.r[3], c.r[4], c.r[5]).MaxHr(c.age), c.maxHr);
    }
}
