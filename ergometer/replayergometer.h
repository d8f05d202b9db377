#pragma once

#include "ergometer/pacedergometer.h"

#include <vector>

// Plays a recorded packet trace (see PacketTrace) at its own pace or
// faster; after the last packet the device stays attached and silent.
class ReplayErgometer : public PacedErgometer
{
public:
    struct Read
    {
        qint64 msecs;
        QByteArray bytes;
    };

    // Options: file=PATH (required), speed=N.
    static std::unique_ptr<ErgometerDevice> Create(const DeviceOptions &options, QString &error);
    static bool Load(const QString &path, std::vector<Read> &reads, QString &error);

    ReplayErgometer(std::vector<Read> reads, double speed);

protected:
    Emission Next(double &delayMsecs) override;

private:
    std::vector<Read> m_reads;
    size_t m_next = 0;
};
