#pragma once

#include "register/testref.h"

#include <array>
#include <cstddef>

// How many tests of each kind: those a register or a group holds, or those
// a transfer added.
class TestCounts
{
public:
    int &Of(TestKind kind) { return m_counts[std::size_t(kind)]; }
    int Of(TestKind kind) const { return m_counts[std::size_t(kind)]; }
    int Total() const { return m_counts[0] + m_counts[1] + m_counts[2]; }
    bool operator==(const TestCounts &) const = default;

private:
    std::array<int, TestKinds::All.size()> m_counts{};
};
