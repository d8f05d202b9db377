#pragma once

#include "ergometer/ergometerdevice.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A device that plays out a sequence of emissions in test time: packets,
// silent spells, unplugging. Test time runs SpeedFactor() times faster than
// wall time. The gap before an emission is counted from the read that
// follows the previous packet, so a receiver that was held up never gets
// two packets at once.
class PacedErgometer : public ErgometerDevice
{
public:
    explicit PacedErgometer(double speed);
    ~PacedErgometer() override;

    Handle OpenDevice(uint32_t index) override;
    void SetDeviceNotify(uint32_t index, EventCallback callback) override;
    void SetTimeout(uint32_t index, uint32_t readMs, uint32_t writeMs) override;
    void SetTimeoutEx(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    std::optional<QByteArray> DeviceName(uint32_t index) override;
    Handle OpenFile(const QByteArray &name) override;
    void CloseFile(Handle handle) override;
    bool ReadData(Handle handle, uint8_t *buffer, uint32_t &length) override;
    void AbortTransfers(uint32_t) override {}
    void CloseDevice(uint32_t index) override;
    double SpeedFactor() const override { return m_speed; }
    bool Exhausted() const override { return m_exhausted; }

protected:
    struct Emission
    {
        enum Kind { Bytes, Nothing, Unplug, End } kind = End;
        QByteArray bytes;        // Bytes: what one read returns
        int unpluggedMsecs = 0;  // Unplug: test time until the device is back
    };
    // The next emission and the test time (ms) since the previous one.
    // Called under the device's lock, on the reading thread.
    virtual Emission Next(double &delayMsecs) = 0;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration Wall(double testMsecs) const;
    void Replug(Clock::time_point at);

    const double m_speed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_plugged = true;
    bool m_opened = false;
    bool m_fileOpen = false;
    uint32_t m_readTimeout = 50;
    EventCallback m_callback;
    bool m_have = false;
    bool m_restartGap = true;
    Emission m_next;
    Clock::time_point m_base;
    Clock::time_point m_due;
    std::thread m_replug;
    std::atomic<bool> m_exhausted{false};
};
