#pragma once

#include "ergometer/ergometerdevice.h"

#include <QList>
#include <QPair>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

struct libusb_context;
struct libusb_device_handle;
struct libusb_device;

// The ergometer's USB interface chip through libusb: finds the chip by
// vendor and product ID, claims interface 0 and bulk-reads endpoint 0x82.
// Attach and removal come from libusb hotplug where the platform has it,
// otherwise from polling the device list once a second.
class UsbErgometer : public ErgometerDevice
{
public:
    using UsbId = QPair<uint16_t, uint16_t>;

    // Options: id=VVVV:PPPP (hexadecimal, repeatable); default 4348:5537 and
    // 1a86:5537. speed=N (0.1 to 200, default 1) is for a chip emulated at N
    // times the bike's pace: the link's waits and the read timeout shrink by
    // N, as they do on the simulated ergometer. A real bike runs at 1.
    static std::unique_ptr<ErgometerDevice> Create(const DeviceOptions &options, QString &error);

    UsbErgometer(libusb_context *context, QList<UsbId> ids, double speed = 1);
    ~UsbErgometer() override;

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

    // Passes an attach or removal event to the link's callback.
    void Notify(int event);

private:
    bool Matches(libusb_device *device) const;
    // The index-th matching device with a reference held; nullptr when absent.
    libusb_device *FindDevice(uint32_t index) const;
    void RunEvents();
    void StopEvents();

    libusb_context *m_context;
    QList<UsbId> m_ids;
    const double m_speed;
    libusb_device_handle *m_handle = nullptr;
    QByteArray m_name;
    bool m_claimed = false;
    std::atomic<unsigned> m_readTimeout{50};
    std::mutex m_callbackMutex;
    EventCallback m_callback;
    uint32_t m_notifyIndex = 0;
    // The device left since it was opened: its handle is dead, even where
    // libusb would still answer on it.
    std::atomic<bool> m_left{false};
    std::chrono::steady_clock::time_point m_arrived; // last attach notified, under m_callbackMutex
    QList<int> m_hotplugHandles;
    std::atomic<bool> m_stop{false};
    std::thread m_events;
};
