#include "analysis/steadystate.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace SteadyState {

namespace {

constexpr int MinuteHrSeconds = 15;

} // namespace

std::optional<double> MinuteHr(const std::vector<TestParams::TestData> &samples, int minute)
{
    const int end = minute * 60;
    const int first = end - MinuteHrSeconds + 1;
    bool reached = false;
    long long sum = 0;
    int count = 0;
    for (const TestParams::TestData &sample : samples) {
        reached = reached || sample.Time >= end;
        if (sample.Time >= first && sample.Time <= end) {
            sum += sample.HeartRate;
            ++count;
        }
    }
    if (!reached || count == 0)
        return std::nullopt;
    return static_cast<double>(sum) / count;
}

std::optional<int> FifthToSixthMinuteChange(const std::vector<TestParams::TestData> &samples)
{
    const std::optional<double> fifth = MinuteHr(samples, 5);
    const std::optional<double> sixth = MinuteHr(samples, 6);
    if (!fifth || !sixth)
        return std::nullopt;
    return static_cast<int>(std::lround(*sixth - *fifth));
}

bool Exceeded(std::optional<int> change)
{
    return change && std::abs(*change) > MaxMinuteChangeBpm;
}

QString WarningText(std::optional<int> change)
{
    if (!Exceeded(change))
        return QString();
    if (*change > 0)
        return QCoreApplication::translate("SteadyState", "Heart rate rose %1 bpm between the fifth and sixth minute "
                                                          "(more than %2): the test should have been prolonged.")
            .arg(*change)
            .arg(MaxMinuteChangeBpm);
    return QCoreApplication::translate("SteadyState", "Heart rate fell %1 bpm between the fifth and sixth minute "
                                                      "(more than %2): the test should have been prolonged.")
        .arg(-*change)
        .arg(MaxMinuteChangeBpm);
}

} // namespace SteadyState
