#include "ergometer/testsettings.h"

#include "ergometer/maxhrcalc.h"

TestSettings TestSettings::From(const Settings &settings)
{
    return {settings.Ranges(), settings.SupervisorName(), settings.MetricUnits()};
}

int MaxHrFor(const Settings::FormulaRanges &r, int age)
{
    try {
        return MaxHrCalculator(r.F1L, r.F1H, r.F2L, r.F2H, r.F3L, r.F3H).MaxHr(age);
    } catch (const std::exception &) {
        return 220 - age;
    }
}
