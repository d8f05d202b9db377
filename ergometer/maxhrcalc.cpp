#include "ergometer/maxhrcalc.h"

#include <algorithm>
#include <vector>

int MaxHrCalculator::CheckRanges(int f1l, int f1h, int f2l, int f2h, int f3l, int f3h)
{
    std::vector<int> ages;
    for (const auto &[low, high] : {std::pair{f1l, f1h}, std::pair{f2l, f2h}, std::pair{f3l, f3h}}) {
        if (low >= 0 && high >= low)
            for (int age = low; age <= high; ++age)
                ages.push_back(age);
    }
    std::sort(ages.begin(), ages.end());
    if (std::adjacent_find(ages.begin(), ages.end()) != ages.end())
        return 1;
    if (ages.empty() || ages.front() != 0)
        return 2;
    // Sorted, distinct and starting at 0: without a hole the last age is the count - 1.
    return ages.back() == static_cast<int>(ages.size()) - 1 ? 0 : 2;
}

MaxHrCalculator::MaxHrCalculator(int f1l, int f1h, int f2l, int f2h, int f3l, int f3h)
    : m_f1l(f1l), m_f1h(f1h), m_f2l(f2l), m_f2h(f2h), m_f3l(f3l), m_f3h(f3h)
{
    switch (CheckRanges(f1l, f1h, f2l, f2h, f3l, f3h)) {
    case 1: throw EAgesOverlap();
    case 2: throw ENotAllAgesCovered();
    default: break;
    }
}

int MaxHrCalculator::MaxHr(int age) const
{
    if (age < 0 || age > 999)
        return -1;
    // Evaluated from the single-precision age and stored in single precision
    // before the truncation (age 33: 188.55 gives 188).
    const float a = static_cast<float>(age);
    if (m_f2l <= age && age <= m_f2h)
        return static_cast<int>(static_cast<float>(210.0 - a * 0.65));
    if (m_f3l <= age && age <= m_f3h)
        return static_cast<int>(static_cast<float>(205.0 - a * 0.5));
    const int hr = 220 - age;
    return hr < 0 ? 1 : hr;
}
