#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// One decoded status packet of the ergometer.
struct dataPacket
{
    uint8_t selector = 0;    // 1 when byte 4 is zero (word from bytes 5-6), else 0 (bytes 7-8)
    char sexCode = 0;        // 'M' or 'F'
    QString protocolName;    // "Astrand", "YMCA", "Manual" or "CALC O2"
    float workload = 0;      // watts
    int heartRate = 0;       // bpm
    float calories = 0;      // kcal
    float word16Tenths = 0;  // bytes 16-17 / 10
    float byte18Tenths = 0;  // byte 18 / 10
    int long19 = 0;          // bytes 19-22
    QString clockText;       // " h : m : s , d / m " as received
    double clockTime = 0;    // time of day as a day fraction
    QString elapsedText;     // " m : s" as received
    double elapsedTime = 0;  // elapsed test time as a day fraction
    int word3 = 0;           // bytes 3-4
    int selectedWord = 0;    // bytes 5-6 or 7-8
};

namespace Packet {

// A good packet holds the fields at offsets 0-29 and the check byte last.
constexpr int MinimumLength = 31;
// The most one read delivers.
constexpr int BufferSize = 512;

enum class Check { Good, Short, BadCheckByte, BadClock };

// XOR of every byte but the last.
uint8_t CheckValue(const uint8_t *bytes, int length);

// Decodes one read. protocolName is kept from `previous` when the protocol
// code is not 0 to 3. `out` is written only for a good packet.
Check Decode(const uint8_t *bytes, int length, const QString &previousProtocol, dataPacket &out);

// Every byte as two upper-case hexadecimal digits and a space.
QString RawText(const uint8_t *bytes, int length);

// Minutes x 60 + seconds of a packet's elapsed time.
int ElapsedSeconds(const dataPacket &packet);

// The raw fields of a packet, for devices that produce packets.
struct Fields
{
    uint16_t word3 = 0;      // its high byte is the selector byte 4
    uint16_t word5 = 0;
    uint16_t word7 = 0;
    uint8_t sex = 0;         // 0 male, otherwise female
    uint8_t protocol = 0;    // 0 Astrand, 1 YMCA, 2 Manual, 3 CALC O2
    uint16_t workloadTenths = 0;
    uint8_t heartRate = 0;
    uint16_t caloriesTenths = 0;
    uint16_t word16 = 0;
    uint8_t byte18 = 0;
    int32_t long19 = 0;
    uint8_t hour = 0, minute = 0, second = 0, day = 1, month = 1;
    uint8_t elapsedMinutes = 0, elapsedSeconds = 0;
};

// The 31 bytes of a packet with its check byte.
QByteArray Encode(const Fields &fields);

} // namespace Packet
