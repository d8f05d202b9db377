#include "analysis/ymcacalc.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *what;
    const char *sex;
    bool passed3;
    float workload2, workload3;
    int rate1, rate2, rate3, maxHr;
    // Expected figures as printed with seven decimals: the steps are single precision.
    const char *maxWorkload;
    const char *vo2;
    const char *kcal;
};

QString Seven(float value)
{
    return QString::number(value, 'f', 7);
}

} // namespace

TEST(YMCACalc, LineSegmentsAndLimits)
{
    const Case cases[] = {
        {"worked example", "M", false, 620, 0, 120, 140, 0, 190, "1420.0000000", "3.3399999", "16.7000008"},
        {"rounded slope", "M", false, 600, 0, 120, 140, 0, 190, "1349.9998779", "3.1999998", "15.9999990"},
        // slope 1/8 from 450 kpm/min at 100 bpm: exact in binary
        {"segment start 1050", "M", true, 450, 770, 0, 100, 140, 175, "1050.0000000", "2.4000001", "12.0000000"},
        {"at 300", "M", false, 620, 0, 120, 160, 0, 120, "300.0000000", "-1.0000000", "-1.0000000"},
        {"at 2100", "M", true, 900, 1220, 0, 60, 100, 210, "2100.0000000", "-1.0000000", "-1.0000000"},
        // first stage 150 kpm/min for a woman: 150 + 8 * (175 - 100) = 750
        {"woman", "F", false, 470, 0, 100, 140, 0, 175, "750.0000000", "1.8000001", "9.0000000"},
        {"lower-case m is a woman", "m", false, 470, 0, 100, 140, 0, 175, "750.0000000", "1.8000001", "9.0000000"},
        {"equal workloads", "M", true, 600, 600, 0, 120, 140, 190, "-1.0000000", "-1.0000000", "-1.0000000"},
        {"equal rates", "M", false, 620, 0, 130, 130, 0, 190, "-1.0000000", "-1.0000000", "-1.0000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        YMCACalc calc;
        calc.SetPerson(40, QString::fromLatin1(c.sex), c.maxHr);
        calc.SetTest(c.passed3, c.workload2, c.workload3, c.rate1, c.rate2, c.rate3);
        const float vo2 = calc.Calculate();
        EXPECT_EQ(Seven(calc.GetMaxWorkload()), QLatin1String(c.maxWorkload));
        EXPECT_EQ(Seven(vo2), QLatin1String(c.vo2));
        EXPECT_EQ(Seven(calc.GetKcal()), QLatin1String(c.kcal));
    }
}
