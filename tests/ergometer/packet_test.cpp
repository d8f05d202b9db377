#include "ergometertestutil.h"

#include "ergometer/packettrace.h"

#include <QTime>

#include <gtest/gtest.h>

#include <random>

namespace {

Packet::Check DecodeBytes(const QByteArray &b, dataPacket &out, const QString &previous = QStringLiteral("YMCA"))
{
    return Packet::Decode(reinterpret_cast<const uint8_t *>(b.constData()), static_cast<int>(b.size()), previous, out);
}

QByteArray WithCheckByte(QByteArray b)
{
    b[b.size() - 1] = static_cast<char>(Packet::CheckValue(reinterpret_cast<const uint8_t *>(b.constData()),
                                                           static_cast<int>(b.size())));
    return b;
}

QTime TimeOf(double dayFraction)
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(dayFraction * 86400000.0 + 0.5));
}

} // namespace

TEST(PacketDecoder, DecodesEveryFieldOfAGoodPacket)
{
    Packet::Fields f;
    f.word3 = 0x0012; // byte 4 zero: bytes 5-6 selected
    f.word5 = 0x1234;
    f.word7 = 0x5678;
    f.sex = 1;
    f.protocol = 2;
    f.workloadTenths = 1255;
    f.heartRate = 142;
    f.caloriesTenths = 579;
    f.word16 = 603;
    f.byte18 = 25;
    f.long19 = -2;
    f.hour = 9, f.minute = 5, f.second = 7, f.day = 3, f.month = 11;
    f.elapsedMinutes = 6, f.elapsedSeconds = 30;
    dataPacket p;
    ASSERT_EQ(DecodeBytes(Packet::Encode(f), p), Packet::Check::Good);
    EXPECT_EQ(p.selector, 1);
    EXPECT_EQ(p.selectedWord, 0x1234);
    EXPECT_EQ(p.word3, 0x0012);
    EXPECT_EQ(p.sexCode, 'F');
    EXPECT_EQ(p.protocolName, QStringLiteral("Manual"));
    EXPECT_FLOAT_EQ(p.workload, 125.5f);
    EXPECT_EQ(p.heartRate, 142);
    EXPECT_FLOAT_EQ(p.calories, 57.9f);
    EXPECT_FLOAT_EQ(p.word16Tenths, 60.3f);
    EXPECT_FLOAT_EQ(p.byte18Tenths, 2.5f);
    EXPECT_EQ(p.long19, -2);
    EXPECT_EQ(p.clockText, QStringLiteral(" 9 : 5 : 7 , 3 / 11 "));
    EXPECT_EQ(TimeOf(p.clockTime), QTime(9, 5, 7));
    EXPECT_EQ(p.elapsedText, QStringLiteral(" 6 : 30"));
    EXPECT_EQ(Packet::ElapsedSeconds(p), 390);

    f.word3 = 0x0112; // byte 4 non-zero: bytes 7-8 selected
    f.sex = 0;
    ASSERT_EQ(DecodeBytes(Packet::Encode(f), p), Packet::Check::Good);
    EXPECT_EQ(p.selector, 0);
    EXPECT_EQ(p.selectedWord, 0x5678);
    EXPECT_EQ(p.sexCode, 'M');
}

TEST(PacketDecoder, ChecksAndCorrectsAsTheTableSays)
{
    struct Case
    {
        const char *what;
        int hour, minute, second, elapsedMinutes, elapsedSeconds;
        Packet::Check check;
        QTime clock;
        int elapsed;
        const char *elapsedText;
    };
    const Case cases[] = {
        {"seconds 60 carry into the minute", 10, 20, 60, 2, 60, Packet::Check::Good, QTime(10, 21, 0), 180, " 2 : 60"},
        {"seconds above 60 become 0", 10, 20, 75, 0, 99, Packet::Check::Good, QTime(10, 21, 0), 60, " 0 : 99"},
        {"hour 24", 24, 0, 0, 1, 0, Packet::Check::BadClock, QTime(), 0, ""},
        {"clock minute 60 after the carry", 10, 59, 60, 1, 0, Packet::Check::BadClock, QTime(), 0, ""},
        {"clock minute 60", 10, 60, 0, 1, 0, Packet::Check::BadClock, QTime(), 0, ""},
        {"elapsed 59:60 is an hour", 10, 0, 0, 59, 60, Packet::Check::BadClock, QTime(), 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Packet::Fields f;
        f.hour = static_cast<uint8_t>(c.hour);
        f.minute = static_cast<uint8_t>(c.minute);
        f.second = static_cast<uint8_t>(c.second);
        f.elapsedMinutes = static_cast<uint8_t>(c.elapsedMinutes);
        f.elapsedSeconds = static_cast<uint8_t>(c.elapsedSeconds);
        dataPacket p;
        ASSERT_EQ(DecodeBytes(Packet::Encode(f), p), c.check);
        if (c.check != Packet::Check::Good)
            continue;
        EXPECT_EQ(TimeOf(p.clockTime), c.clock);
        EXPECT_EQ(Packet::ElapsedSeconds(p), c.elapsed);
        EXPECT_EQ(p.elapsedText, QString::fromLatin1(c.elapsedText));
    }
}

TEST(PacketDecoder, RefusesBadCheckBytesAndShortReads)
{
    dataPacket p;
    p.heartRate = 77;
    QByteArray bad = MakePacket(10, 120);
    bad[bad.size() - 1] = static_cast<char>(bad.back() ^ 1);
    EXPECT_EQ(DecodeBytes(bad, p), Packet::Check::BadCheckByte);
    // 30 bytes with a fitting check byte: the elapsed seconds would be stale buffer contents.
    EXPECT_EQ(DecodeBytes(WithCheckByte(MakePacket(10, 120).left(30)), p), Packet::Check::Short);
    EXPECT_EQ(DecodeBytes(QByteArray(), p), Packet::Check::Short);
    EXPECT_EQ(p.heartRate, 77) << "a refused read leaves the packet alone";

    // A longer read is checked by its last byte.
    QByteArray longer = MakePacket(10, 120) + QByteArray(5, '\x11');
    EXPECT_EQ(DecodeBytes(WithCheckByte(longer), p), Packet::Check::Good);
    EXPECT_EQ(p.heartRate, 120);
}

TEST(PacketDecoder, KeepsTheProtocolNameOnAnUnknownCode)
{
    const char *names[] = {"Astrand", "YMCA", "Manual", "CALC O2"};
    dataPacket p;
    for (uint8_t code = 0; code < 4; ++code) {
        ASSERT_EQ(DecodeBytes(MakePacket(5, 100, 100, code), p, QStringLiteral("x")), Packet::Check::Good);
        EXPECT_EQ(p.protocolName, QString::fromLatin1(names[code]));
    }
    ASSERT_EQ(DecodeBytes(MakePacket(5, 100, 100, 5), p, QStringLiteral("YMCA")), Packet::Check::Good);
    EXPECT_EQ(p.protocolName, QStringLiteral("YMCA"));
}

TEST(PacketDecoder, WorkloadStepsOfAnAstrandTestStayExactInKpm)
{
    // 375 kpm/min is 62.5 W, sent as 625 tenths; x 6 must give 375 again.
    for (int kpm = 300; kpm <= 1500; kpm += 75) {
        dataPacket p;
        ASSERT_EQ(DecodeBytes(MakePacket(5, 100, kpm / 6.0), p), Packet::Check::Good);
        EXPECT_EQ(static_cast<int>(p.workload * 6), kpm);
    }
}

TEST(PacketDecoder, RawTextIsTwoUpperCaseDigitsAndASpacePerByte)
{
    const uint8_t bytes[] = {0x00, 0xAB, 0x0F, 0xFF};
    EXPECT_EQ(Packet::RawText(bytes, 4), QStringLiteral("00 AB 0F FF "));
}

// Random reads and damaged packets must never make the decoder read past
// the bytes it is given or accept what the check rejects.
TEST(PacketDecoder, SurvivesRandomBytes)
{
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 80);
    int good = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray b;
        if (i % 2 == 0) {
            b = MakePacket(i % 3600, i % 256, (i % 2000) / 10.0, static_cast<uint8_t>(i % 7));
            for (int flips = byte(random) % 4; flips > 0; --flips)
                b[byte(random) % b.size()] = static_cast<char>(byte(random));
        } else {
            b.resize(length(random));
            for (char &c : b)
                c = static_cast<char>(byte(random));
        }
        if (i % 3 == 0 && !b.isEmpty())
            b = WithCheckByte(b);
        // An exact-size heap copy lets the sanitizers see any overread.
        std::vector<uint8_t> exact(b.begin(), b.end());
        dataPacket p;
        const Packet::Check check =
            Packet::Decode(exact.data(), static_cast<int>(exact.size()), QStringLiteral("Astrand"), p);
        if (check == Packet::Check::Good) {
            ++good;
            ASSERT_GE(exact.size(), 31u);
            ASSERT_EQ(exact.back(), Packet::CheckValue(exact.data(), static_cast<int>(exact.size())));
            ASSERT_LT(Packet::ElapsedSeconds(p), 3600);
            ASSERT_TRUE(QStringList({"Astrand", "YMCA", "Manual", "CALC O2"}).contains(p.protocolName));
        }
    }
    EXPECT_GT(good, 1000) << "the fields past the check were exercised";
}

TEST(PacketTrace, LinesReadBackAndDamageIsReported)
{
    const QByteArray packet = MakePacket(61, 133);
    qint64 msecs = 0;
    QByteArray bytes;
    ASSERT_EQ(PacketTrace::Parse(PacketTrace::Line(4000, packet), msecs, bytes), PacketTrace::LineKind::Packet);
    EXPECT_EQ(msecs, 4000);
    EXPECT_EQ(bytes, packet);
    EXPECT_EQ(PacketTrace::Parse(u"# comment", msecs, bytes), PacketTrace::LineKind::Skip);
    EXPECT_EQ(PacketTrace::Parse(u"   ", msecs, bytes), PacketTrace::LineKind::Skip);
    EXPECT_EQ(PacketTrace::Parse(u"12 0G 01", msecs, bytes), PacketTrace::LineKind::Bad);
    EXPECT_EQ(PacketTrace::Parse(u"12 100", msecs, bytes), PacketTrace::LineKind::Bad);
    EXPECT_EQ(PacketTrace::Parse(u"x 01 02", msecs, bytes), PacketTrace::LineKind::Bad);
    EXPECT_EQ(PacketTrace::Parse(u"-5 01", msecs, bytes), PacketTrace::LineKind::Bad);
}
