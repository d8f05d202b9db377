#pragma once

#include "register/cqelbasetest.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

// The order of a test's samples (or of any series kept like them): as
// recorded, oldest first, or as the register stores them (StoredOrder).
enum class SampleOrder { Recorded, Stored };

// The stored byte forms of a test's series: arrays of little-endian int32
// values without header; the count follows from the length and a trailing
// partial element is ignored.
namespace TestBlobs {

QByteArray EncodeData(const std::vector<TestParams::TestData> &data);
std::vector<TestParams::TestData> DecodeData(QByteArrayView blob);
QByteArray EncodeInts(const std::vector<int32_t> &values);
std::vector<int32_t> DecodeInts(QByteArrayView blob);

// The stored order of recorded samples s0..s(n-1): s(n-1) down to s1.
std::vector<TestParams::TestData> StoredOrder(const std::vector<TestParams::TestData> &recorded);

// WorkloadInfo of a recorded test: one zero for each second before the
// first sample, then the workload of each sample in recording order.
std::vector<int32_t> RecordedWorkloadInfo(int32_t firstTime, const std::vector<int32_t> &workloads);

// The one-time conversion of manual tests written by early versions: zeros
// stay, non-zero values at odd positions are divided by 6, those at even
// positions are dropped.
std::vector<int32_t> ConvertManualWorkload(const std::vector<int32_t> &old);
// Whether a manual test qualifies for that conversion.
bool NeedsManualConversion(const CQelBaseTest &test);

} // namespace TestBlobs
