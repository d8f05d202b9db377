#include "ergometer/datapacket.h"

#include <QTime>

namespace Packet {
namespace {

uint16_t Word(const uint8_t *b, int offset)
{
    return static_cast<uint16_t>(b[offset] | (b[offset + 1] << 8));
}

void PutWord(QByteArray &b, int offset, uint16_t value)
{
    b[offset] = static_cast<char>(value & 0xff);
    b[offset + 1] = static_cast<char>(value >> 8);
}

// A time value after the seconds correction (60 or more seconds carry into
// the minutes); false when no such time of day exists.
bool TimeValue(int hour, int minute, int second, double &out)
{
    if (second >= 60) {
        second = 0;
        ++minute;
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return false;
    out = time.msecsSinceStartOfDay() / 86400000.0;
    return true;
}

QString ProtocolName(uint8_t code, const QString &previous)
{
    switch (code) {
    case 0: return QStringLiteral("Astrand");
    case 1: return QStringLiteral("YMCA");
    case 2: return QStringLiteral("Manual");
    case 3: return QStringLiteral("CALC O2");
    default: return previous;
    }
}

} // namespace

uint8_t CheckValue(const uint8_t *bytes, int length)
{
    uint8_t check = 0;
    for (int i = 0; i < length - 1; ++i)
        check ^= bytes[i];
    return check;
}

Check Decode(const uint8_t *b, int length, const QString &previousProtocol, dataPacket &out)
{
    // Fields past the end of a short read would come from stale buffer
    // contents, so such reads are refused even when their check byte fits.
    if (length < MinimumLength)
        return Check::Short;
    if (b[length - 1] != CheckValue(b, length))
        return Check::BadCheckByte;

    dataPacket p;
    p.word3 = Word(b, 3);
    p.selector = b[4] == 0 ? 1 : 0;
    p.selectedWord = b[4] == 0 ? Word(b, 5) : Word(b, 7);
    p.sexCode = b[9] == 0 ? 'M' : 'F';
    p.protocolName = ProtocolName(b[10], previousProtocol);
    // Division keeps the watts of whole kpm/min steps exact (62.5 W x 6 = 375).
    p.workload = static_cast<float>(Word(b, 11) / 10.0);
    p.heartRate = b[13];
    p.calories = static_cast<float>(Word(b, 14) / 10.0);
    p.word16Tenths = static_cast<float>(Word(b, 16) / 10.0);
    p.byte18Tenths = static_cast<float>(b[18] / 10.0);
    p.long19 = static_cast<int32_t>(static_cast<uint32_t>(b[19]) | (static_cast<uint32_t>(b[20]) << 8)
                                    | (static_cast<uint32_t>(b[21]) << 16) | (static_cast<uint32_t>(b[22]) << 24));
    p.clockText = QString::asprintf(" %d : %d : %d , %d / %d ", b[23], b[24], b[25], b[26], b[27]);
    p.elapsedText = QString::asprintf(" %d : %d", b[28], b[29]);
    if (!TimeValue(b[23], b[24], b[25], p.clockTime) || !TimeValue(0, b[28], b[29], p.elapsedTime))
        return Check::BadClock;
    out = p;
    return Check::Good;
}

QString RawText(const uint8_t *bytes, int length)
{
    QString text;
    text.reserve(length * 3);
    for (int i = 0; i < length; ++i)
        text += QString::asprintf("%02X ", bytes[i]);
    return text;
}

int ElapsedSeconds(const dataPacket &packet)
{
    const int msecs = static_cast<int>(packet.elapsedTime * 86400000.0 + 0.5);
    return msecs / 1000;
}

QByteArray Encode(const Fields &f)
{
    QByteArray b(MinimumLength, '\0');
    PutWord(b, 3, f.word3);
    PutWord(b, 5, f.word5);
    PutWord(b, 7, f.word7);
    b[9] = static_cast<char>(f.sex);
    b[10] = static_cast<char>(f.protocol);
    PutWord(b, 11, f.workloadTenths);
    b[13] = static_cast<char>(f.heartRate);
    PutWord(b, 14, f.caloriesTenths);
    PutWord(b, 16, f.word16);
    b[18] = static_cast<char>(f.byte18);
    const auto l = static_cast<uint32_t>(f.long19);
    for (int i = 0; i < 4; ++i)
        b[19 + i] = static_cast<char>((l >> (8 * i)) & 0xff);
    b[23] = static_cast<char>(f.hour);
    b[24] = static_cast<char>(f.minute);
    b[25] = static_cast<char>(f.second);
    b[26] = static_cast<char>(f.day);
    b[27] = static_cast<char>(f.month);
    b[28] = static_cast<char>(f.elapsedMinutes);
    b[29] = static_cast<char>(f.elapsedSeconds);
    b[MinimumLength - 1] = static_cast<char>(CheckValue(reinterpret_cast<const uint8_t *>(b.constData()), MinimumLength));
    return b;
}

} // namespace Packet
