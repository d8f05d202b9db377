#pragma once

#include "base/atomicfile.h"
#include "base/stringtable.h"
#include "ergometer/datapacket.h"
#include "ergometer/ergometerdevice.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

// The receiving side of the ergometer link: a thread that reads the device,
// checks and decodes each packet and hands it, and every status it reports,
// to the owner's handlers on the owner's thread. The thread waits while a
// handler runs. It reopens the device by itself after it was unplugged.
class ErgometerLink : public QThread
{
    Q_OBJECT
public:
    // "Error while initializing": an error inside the device while opening.
    class InitError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // True while the device is attached and the link is open. Written by the
    // device's event callback (possibly on a thread of its own) and by the link.
    static std::atomic<bool> DevicePresent;

    explicit ErgometerLink(std::unique_ptr<ErgometerDevice> device, QObject *parent = nullptr);
    ~ErgometerLink() override;

    // Throws InitError when the device fails inside.
    bool OpenDevice(int index);
    bool CloseDevice();

    // Starts the receive loop (the handlers must be set).
    virtual void Resume();
    // Stops the loop without waiting on a handler call that is under way,
    // clears the handlers and closes the device. Safe to call twice.
    void Shutdown();

    // One pass of the receive loop; the thread repeats it until stopped.
    void Pass();

    QString Status() const { return m_status; }
    int EmptyReads() const { return m_emptyReads; }
    QString RawText() const { return m_rawText; }
    const dataPacket &Packet() const { return m_packet; }
    double SpeedFactor() const { return m_device->SpeedFactor(); }
    bool DeviceExhausted() const { return m_device->Exhausted(); }

    // Records every non-empty read, with its time, for support cases. The
    // trace replaces the file at Shutdown, when it was written completely.
    bool SetTraceFile(const QString &path, QString &error);
    // After Shutdown: why the trace file could not be written; empty when it
    // was, or when there was none.
    QString TraceError() const { return m_traceError; }

    // Run on the owner's thread; set before Resume, cleared before destruction.
    std::function<void(const QString &rawText, const dataPacket &packet)> OnPacket;
    std::function<void()> OnStatus;

    static int DeviceEvent(int event);

protected:
    void run() override;
    void SetStatus(Str status);
    // Runs the call on the owner's thread and waits for it.
    void Synchronize(const std::function<void()> &call);
    void Wait(int testMsecs) const;

private:
    void Received(const uint8_t *bytes, int length);
    void Trace(const uint8_t *bytes, int length);
    void TraceLine(const QByteArray &line);
    void FinishTrace();

    std::unique_ptr<ErgometerDevice> m_device;
    int m_deviceIndex = 0;
    ErgometerDevice::Handle m_handle = ErgometerDevice::InvalidHandle;
    QString m_status;
    int m_emptyReads = 0;
    QString m_rawText;
    dataPacket m_packet;
    std::atomic<bool> m_stop{false};
    bool m_started = false;
    bool m_shutDown = false;
    std::unique_ptr<AtomicFile> m_trace;
    QString m_tracePath;
    QString m_traceError;
    QElapsedTimer m_traceClock;
};
