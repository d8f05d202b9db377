#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// The USB interface chip as the link sees it: open by device index, a
// notification when the device is attached or removed, read timeouts, the
// device name, reads that return within a short time and the close calls.
// The link (ErgometerLink) depends on this interface only.
class ErgometerDevice
{
public:
    using Handle = intptr_t;
    static constexpr Handle InvalidHandle = -1;
    // Device events passed to the notification.
    static constexpr int EventRemoved = 0;
    static constexpr int EventAttached = 3;
    // Called by the device, possibly on a thread of its own.
    using EventCallback = std::function<int(int event)>;

    // An error inside the device layer (the link reports it as an error
    // while initializing); what() says why, for the user.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~ErgometerDevice() = default;

    // InvalidHandle when no device is there.
    virtual Handle OpenDevice(uint32_t index) = 0;
    virtual void SetDeviceNotify(uint32_t index, EventCallback callback) = 0;
    virtual void SetTimeout(uint32_t index, uint32_t readMs, uint32_t writeMs) = 0;
    virtual void SetTimeoutEx(uint32_t index, uint32_t a, uint32_t b, uint32_t c, uint32_t d) = 0;
    // A name that OpenFile accepts; none when the device has none.
    virtual std::optional<QByteArray> DeviceName(uint32_t index) = 0;
    virtual Handle OpenFile(const QByteArray &name) = 0;
    virtual void CloseFile(Handle handle) = 0;
    // On entry length is the buffer size, on return the bytes read (0 when
    // nothing arrived within the read timeout); false on failure.
    virtual bool ReadData(Handle handle, uint8_t *buffer, uint32_t &length) = 0;
    // Stops pending transfers; called before CloseDevice.
    virtual void AbortTransfers(uint32_t index) = 0;
    virtual void CloseDevice(uint32_t index) = 0;

    // How much faster than wall time the device's test time runs. The link
    // and the session scale their own waits and timers by it, so that a
    // test sees the same seconds at any speed.
    virtual double SpeedFactor() const { return 1.0; }

    // True once the device will send nothing more: a simulation or a
    // replayed trace has run out. A real ergometer never runs out.
    virtual bool Exhausted() const { return false; }
};

// The device a choice names:
//   "usb" (the default) or "usb:id=4348:5537,id=1a86:5537"
//   "simulated:protocol=astrand,sex=F,age=35,weight=62,vo2max=38,speed=20,..."
//   "replay:file=trace.txt,speed=4" (or "replay:trace.txt")
// nullptr and a reason in `error` when the choice is not valid.
std::unique_ptr<ErgometerDevice> CreateErgometerDevice(const QString &choice, QString &error);

// The choice in force: the one set by --ergometer, else the
// environment variable VELTRA_ERGOMETER, else "usb".
QString ErgometerChoice();
void SetErgometerChoice(const QString &choice);

// "key=value,key=value" after the kind's colon, keys in order; a key may repeat.
struct DeviceOptions
{
    QList<QPair<QString, QString>> items;
    QString Value(const QString &key, const QString &fallback = QString()) const;
    QStringList Values(const QString &key) const;
};
bool ParseDeviceOptions(const QString &text, DeviceOptions &out, QString &error);
