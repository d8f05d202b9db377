#pragma once

#include <stdexcept>

// The maximum heart rate by age from one of three formulas, each for a
// range of ages: "220 - age", "210 - age * 0.65" and "205 - age * 0.50".
// A range with a negative low age is unused; 999 stands for the highest age.
class MaxHrCalculator
{
public:
    class EAgesOverlap : public std::runtime_error
    {
    public:
        EAgesOverlap() : std::runtime_error("The age ranges of the maximum heart rate formulas overlap.") {}
    };
    class ENotAllAgesCovered : public std::runtime_error
    {
    public:
        ENotAllAgesCovered()
            : std::runtime_error("The age ranges of the maximum heart rate formulas leave ages uncovered.") {}
    };

    // 0 valid, 1 two ranges share an age, 2 the ranges leave a gap from age 0.
    static int CheckRanges(int f1l, int f1h, int f2l, int f2h, int f3l, int f3h);

    // Throws EAgesOverlap or ENotAllAgesCovered for ranges that do not check.
    MaxHrCalculator(int f1l, int f1h, int f2l, int f2h, int f3l, int f3h);

    // -1 for an age below 0 or above 999.
    int MaxHr(int age) const;

private:
    int m_f1l, m_f1h, m_f2l, m_f2h, m_f3l, m_f3h;
};
