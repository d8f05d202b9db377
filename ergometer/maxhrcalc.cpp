#include "ergometer/maxhrcalc.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

int MaxHrCalculator::CheckRanges(int f1l, int f1h, int f2l, int f2h, int f3l, int f3h)
{
    // The ranges as intervals, not as lists of ages: a range read from a
    // hand-edited file may reach any integer.
    std::vector<std::pair<int, int>> used;
    for (const auto &range : {std::pair{f1l, f1h}, std::pair{f2l, f2h}, std::pair{f3l, f3h}}) {
        if (range.first >= 0 && range.second >= range.first)
            used.push_back(range);
    }
    std::sort(used.begin(), used.end());
    // Sorted by their low ages, ranges that do not overlap their neighbour
    // overlap none. An overlap anywhere wins over a gap anywhere.
    for (size_t i = 1; i < used.size(); ++i) {
        if (used[i].first <= used[i - 1].second)
            return 1;
    }
    if (used.empty() || used.front().first != 0)
        return 2;
    for (size_t i = 1; i < used.size(); ++i) {
        if (static_cast<int64_t>(used[i].first) != static_cast<int64_t>(used[i - 1].second) + 1)
            return 2;
    }
    return 0;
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
