#pragma once

#include "register/cqelbasetest.h"

#include <QString>

#include <optional>
#include <vector>

// The Åstrand method's own steadiness criterion: the heart rate of the sixth
// minute lies within 5 bpm of the fifth minute's; otherwise the test should
// have been prolonged. The procedure's own acceptance (two 15-second means
// five seconds apart) stays as it is, so that stored results stay
// comparable; this check is shown beside it as a warning.
namespace SteadyState {

inline constexpr int MaxMinuteChangeBpm = 5;

// The heart rate of minute `minute` (1 is the first): the mean of the
// samples in its last 15 seconds, as the procedure takes it at a full
// minute. Nothing when the recording does not reach the minute's end or
// holds no sample in those seconds. The samples may come in either order.
std::optional<double> MinuteHr(const std::vector<TestParams::TestData> &samples, int minute);

// The sixth minute's heart rate minus the fifth's, in whole bpm; nothing
// for a recording without a sixth minute.
std::optional<int> FifthToSixthMinuteChange(const std::vector<TestParams::TestData> &samples);

// True when the change breaks the criterion (a fall counts as a rise does).
bool Exceeded(std::optional<int> change);

// The warning every place shows for a change that breaks the criterion;
// empty otherwise.
QString WarningText(std::optional<int> change);

} // namespace SteadyState
