// libFuzzer target for the packet decoder: any read, of any length, is
// decoded without reading past its bytes, and what passes the check is a
// packet of full length whose fields are in range.
#include "ergometer/datapacket.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 512) // one read of the link never holds more
        return 0;
    dataPacket packet;
    const int length = static_cast<int>(size);
    if (Packet::Decode(data, length, QStringLiteral("Astrand"), packet) != Packet::Check::Good)
        return 0;
    static const QStringList protocols = {QStringLiteral("Astrand"), QStringLiteral("YMCA"),
                                          QStringLiteral("Manual"), QStringLiteral("CALC O2")};
    if (size < 31 || data[size - 1] != Packet::CheckValue(data, length) || Packet::ElapsedSeconds(packet) >= 3600 ||
        !protocols.contains(packet.protocolName))
        std::abort();
    return 0;
}
