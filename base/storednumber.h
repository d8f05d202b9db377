#pragma once

#include <cmath>
#include <limits>
#include <optional>

// Numbers read from a register or a file are whatever was written there:
// these conversions say when one does not fit, where a plain cast would be
// undefined.
namespace StoredNumber {

// The whole part of a value as an int; nothing for NaN, an infinity or a
// value beyond an int.
inline std::optional<int> WholeInt(double value)
{
    const double whole = std::trunc(value);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace StoredNumber
