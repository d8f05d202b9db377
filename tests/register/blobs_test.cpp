#include "register/testblobs.h"

#include <gtest/gtest.h>

using TestParams::TestData;

TEST(Blobs, DataIsLittleEndianTwentyBytesPerSample)
{
    const QByteArray blob = TestBlobs::EncodeData({{1, 0x0102, -1, 7, 60}});
    const QByteArray expected = QByteArray::fromHex("01000000" "02010000" "ffffffff" "07000000" "3c000000");
    EXPECT_EQ(blob, expected);
    EXPECT_EQ(TestBlobs::DecodeData(blob), (std::vector<TestData>{{1, 0x0102, -1, 7, 60}}));
    EXPECT_EQ(TestBlobs::EncodeInts({600, -6}), QByteArray::fromHex("58020000" "faffffff"));
}

TEST(Blobs, TrailingPartialElementsAreIgnored)
{
    struct Case
    {
        int bytes;
        size_t samples;
        size_t ints;
    };
    for (const Case c : {Case{0, 0, 0}, Case{7, 0, 1}, Case{19, 0, 4}, Case{20, 1, 5},
                         Case{45, 2, 11}}) {
        const QByteArray blob(c.bytes, '\x01');
        EXPECT_EQ(TestBlobs::DecodeData(blob).size(), c.samples) << c.bytes;
        EXPECT_EQ(TestBlobs::DecodeInts(blob).size(), c.ints) << c.bytes;
    }
    EXPECT_EQ(TestBlobs::DecodeInts(QByteArray::fromHex("2a000000ffff00")), std::vector<int32_t>{42});
}

TEST(Blobs, RecordedSamplesAreStoredNewestFirstWithoutTheFirst)
{
    auto seconds = [](std::initializer_list<int> times) {
        std::vector<TestData> data;
        for (int t : times)
            data.push_back({t, 100 + t, 0, 0, 0});
        return data;
    };
    EXPECT_EQ(TestBlobs::StoredOrder(seconds({1, 2, 3, 4, 5})), seconds({5, 4, 3, 2}));
    EXPECT_EQ(TestBlobs::StoredOrder(seconds({1, 2})), seconds({2}));
    EXPECT_TRUE(TestBlobs::StoredOrder(seconds({1})).empty());
    EXPECT_TRUE(TestBlobs::StoredOrder({}).empty());
}

TEST(Blobs, WorkloadInfoStartsWithTheSecondsBeforeRecording)
{
    EXPECT_EQ(TestBlobs::RecordedWorkloadInfo(3, {600, 600, 750}),
              (std::vector<int32_t>{0, 0, 0, 600, 600, 750}));
    EXPECT_EQ(TestBlobs::RecordedWorkloadInfo(0, {300}), std::vector<int32_t>{300});
}

TEST(Blobs, ManualConversionOfEarlyVersions)
{
    EXPECT_EQ(TestBlobs::ConvertManualWorkload({0, 600, 600, 0, 900}),
              (std::vector<int32_t>{0, 100, 0}));
    EXPECT_EQ(TestBlobs::ConvertManualWorkload({0, 7}), (std::vector<int32_t>{0, 1}));

    CQelBaseTest test;
    EXPECT_FALSE(TestBlobs::NeedsManualConversion(test)); // no sample
    test.Data = {{1, 90, 0, 0, 0}};
    EXPECT_TRUE(TestBlobs::NeedsManualConversion(test));
    test.Misc2 = 4; // imported
    EXPECT_FALSE(TestBlobs::NeedsManualConversion(test));
    test.Misc2 = 0;
    test.Data.push_back({2, 91, 50, 0, 0}); // power recorded: already watts
    EXPECT_FALSE(TestBlobs::NeedsManualConversion(test));
}
