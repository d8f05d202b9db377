#include "register/testblobs.h"

#include <QtEndian>

namespace TestBlobs {

namespace {

constexpr qsizetype SampleSize = 20;

void Put(char *&out, int32_t value)
{
    qToLittleEndian<qint32>(value, out);
    out += 4;
}

int32_t Get(const char *&in)
{
    const int32_t value = qFromLittleEndian<qint32>(in);
    in += 4;
    return value;
}

} // namespace

QByteArray EncodeData(const std::vector<TestParams::TestData> &data)
{
    QByteArray blob(qsizetype(data.size()) * SampleSize, Qt::Uninitialized);
    char *out = blob.data();
    for (const TestParams::TestData &sample : data) {
        Put(out, sample.Time);
        Put(out, sample.HeartRate);
        Put(out, sample.Power);
        Put(out, sample.Aux);
        Put(out, sample.Rpm);
    }
    return blob;
}

std::vector<TestParams::TestData> DecodeData(QByteArrayView blob)
{
    std::vector<TestParams::TestData> data(size_t(blob.size() / SampleSize));
    const char *in = blob.data();
    for (TestParams::TestData &sample : data) {
        sample.Time = Get(in);
        sample.HeartRate = Get(in);
        sample.Power = Get(in);
        sample.Aux = Get(in);
        sample.Rpm = Get(in);
    }
    return data;
}

QByteArray EncodeInts(const std::vector<int32_t> &values)
{
    QByteArray blob(qsizetype(values.size()) * 4, Qt::Uninitialized);
    char *out = blob.data();
    for (int32_t value : values)
        Put(out, value);
    return blob;
}

std::vector<int32_t> DecodeInts(QByteArrayView blob)
{
    std::vector<int32_t> values(size_t(blob.size() / 4));
    const char *in = blob.data();
    for (int32_t &value : values)
        value = Get(in);
    return values;
}

std::vector<TestParams::TestData> StoredOrder(const std::vector<TestParams::TestData> &recorded)
{
    if (recorded.size() < 2)
        return {};
    return std::vector<TestParams::TestData>(recorded.rbegin(), recorded.rend() - 1);
}

std::vector<int32_t> RecordedWorkloadInfo(int32_t firstTime, const std::vector<int32_t> &workloads)
{
    std::vector<int32_t> info(size_t(std::max(firstTime, 0)), 0);
    info.insert(info.end(), workloads.begin(), workloads.end());
    return info;
}

std::vector<int32_t> ConvertManualWorkload(const std::vector<int32_t> &old)
{
    std::vector<int32_t> converted;
    for (size_t i = 0; i < old.size(); ++i) {
        if (old[i] == 0)
            converted.push_back(0);
        else if (i % 2 == 1)
            converted.push_back(old[i] / 6);
    }
    return converted;
}

bool NeedsManualConversion(const CQelBaseTest &test)
{
    if (test.Data.empty() || test.Misc2 != 0)
        return false;
    for (const TestParams::TestData &sample : test.Data) {
        if (sample.Power != 0)
            return false;
    }
    return true;
}

} // namespace TestBlobs
