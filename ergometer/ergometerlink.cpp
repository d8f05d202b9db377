#include "ergometer/ergometerlink.h"

#include "base/stringtable.h"
#include "ergometer/packettrace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>

std::atomic<bool> ErgometerLink::DevicePresent{false};

namespace {
constexpr int Timeout = 50;      // ms, the device's read and write timeouts
constexpr int IdleReports = 50;  // empty reads before "Waiting data"
} // namespace

ErgometerLink::ErgometerLink(std::unique_ptr<ErgometerDevice> device, QObject *parent)
    : QThread(parent), m_device(std::move(device))
{
    DevicePresent = false;
}

ErgometerLink::~ErgometerLink()
{
    Shutdown();
}

int ErgometerLink::DeviceEvent(int event)
{
    if (event == ErgometerDevice::EventAttached)
        DevicePresent = true;
    else if (event == ErgometerDevice::EventRemoved)
        DevicePresent = false;
    return event;
}

void ErgometerLink::SetStatus(Str status)
{
    m_status = LoadStr(status);
}

void ErgometerLink::Wait(int testMsecs) const
{
    QThread::usleep(static_cast<unsigned long>(testMsecs * 1000.0 / m_device->SpeedFactor()));
}

bool ErgometerLink::OpenDevice(int index)
{
    m_deviceIndex = index;
    CloseDevice();
    const auto i = static_cast<uint32_t>(index);
    try {
        if (m_device->OpenDevice(i) == ErgometerDevice::InvalidHandle) {
            m_device->CloseDevice(i);
            SetStatus(Str::NotConnected);
            return false;
        }
        m_device->SetDeviceNotify(i, &ErgometerLink::DeviceEvent);
        m_device->SetTimeout(i, Timeout, Timeout);
        m_device->SetTimeoutEx(i, Timeout, Timeout, Timeout, Timeout);
        const std::optional<QByteArray> name = m_device->DeviceName(i);
        if (!name)
            return false;
        if (m_handle == ErgometerDevice::InvalidHandle) {
            m_handle = m_device->OpenFile(name->left(128));
            if (m_handle == ErgometerDevice::InvalidHandle)
                return false;
        }
    } catch (const std::exception &e) {
        // The user sees the initialisation error, then why.
        const QString detail = QString::fromUtf8(e.what());
        QString text = LoadStr(Str::ErrorWhileInitializing);
        if (!detail.isEmpty())
            text += QStringLiteral("\n\n") + detail;
        throw InitError(text.toStdString());
    }
    SetStatus(Str::DeviceReady);
    DevicePresent = true;
    return true;
}

bool ErgometerLink::CloseDevice()
{
    DevicePresent = false;
    const auto i = static_cast<uint32_t>(m_deviceIndex);
    m_device->AbortTransfers(i);
    Wait(Timeout);
    if (m_handle != ErgometerDevice::InvalidHandle) {
        m_device->CloseFile(m_handle);
        m_handle = ErgometerDevice::InvalidHandle;
    }
    m_device->CloseDevice(i);
    Wait(Timeout);
    SetStatus(Str::Closed);
    return true;
}

void ErgometerLink::Resume()
{
    m_stop = false;
    m_started = true;
    start();
}

void ErgometerLink::run()
{
    while (!m_stop)
        Pass();
}

void ErgometerLink::Synchronize(const std::function<void()> &call)
{
    if (QThread::currentThread() == thread())
        call();
    else
        QMetaObject::invokeMethod(this, call, Qt::BlockingQueuedConnection);
}

void ErgometerLink::Pass()
{
    const auto reportStatus = [this] {
        Synchronize([this] {
            if (OnStatus)
                OnStatus();
        });
    };
    if (DevicePresent && m_handle == ErgometerDevice::InvalidHandle) {
        // The device came back after it was pulled.
        SetStatus(Str::Reinitializing);
        reportStatus();
        try {
            OpenDevice(m_deviceIndex);
        } catch (const InitError &) {
            SetStatus(Str::ErrorWhileInitializing);
            reportStatus();
        }
        return;
    }
    if (!DevicePresent) {
        SetStatus(Str::NotConnected);
        reportStatus();
        // An absent device answers no read that would pace the loop.
        Wait(Timeout);
        return;
    }
    uint8_t buffer[Packet::BufferSize];
    uint32_t length = sizeof buffer;
    if (!m_device->ReadData(m_handle, buffer, length)) {
        CloseDevice();
        return;
    }
    const int n = static_cast<int>(std::min<uint32_t>(length, sizeof buffer));
    if (n == 0) {
        // "Waiting data" from the 51st empty read in a row on, on every pass.
        if (m_emptyReads <= IdleReports)
            ++m_emptyReads;
        if (m_emptyReads > IdleReports) {
            SetStatus(Str::WaitingData);
            reportStatus();
        }
        return;
    }
    Trace(buffer, n);
    Received(buffer, n);
}

void ErgometerLink::Received(const uint8_t *bytes, int length)
{
    dataPacket packet;
    const Packet::Check check = Packet::Decode(bytes, length, m_packet.protocolName, packet);
    if (check == Packet::Check::Short || check == Packet::Check::BadCheckByte)
        return;
    m_emptyReads = 0;
    SetStatus(Str::ReadingData);
    if (check == Packet::Check::BadClock) {
        m_rawText.clear();
        return;
    }
    m_rawText = Packet::RawText(bytes, length);
    m_packet = packet;
    const QString raw = m_rawText;
    Synchronize([this, raw, packet] {
        if (OnPacket)
            OnPacket(raw, packet);
    });
}

bool ErgometerLink::SetTraceFile(const QString &path, QString &error)
{
    m_trace = std::make_unique<AtomicFile>(path);
    m_tracePath = path;
    if (!m_trace->Open()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, m_trace->Error());
        m_trace.reset();
        return false;
    }
    TraceLine("# veltra ergometer packet trace: test time in ms, then the bytes of one read\n");
    m_traceClock.start();
    return true;
}

void ErgometerLink::Trace(const uint8_t *bytes, int length)
{
    if (!m_trace)
        return;
    const auto msecs = static_cast<qint64>(m_traceClock.elapsed() * m_device->SpeedFactor());
    TraceLine(PacketTrace::Line(msecs, QByteArray(reinterpret_cast<const char *>(bytes), length)).toUtf8() + '\n');
}

void ErgometerLink::TraceLine(const QByteArray &line)
{
    // Each line reaches the temporary file at once (it is unbuffered), so
    // that a crash leaves the reads up to it. The first failed write ends the
    // trace.
    if (m_trace->Device().write(line) == line.size())
        return;
    m_traceError = QStringLiteral("cannot write %1: %2").arg(m_tracePath, m_trace->Error());
    m_trace.reset();
}

void ErgometerLink::FinishTrace()
{
    if (m_trace && !m_trace->Commit())
        m_traceError = QStringLiteral("cannot write %1: %2").arg(m_tracePath, m_trace->Error());
    m_trace.reset();
}

void ErgometerLink::Shutdown()
{
    // Handlers are cleared first: a call that the loop has already posted
    // then finds nothing to run, and the loop can be joined without the
    // owner's thread having to serve it.
    if (m_shutDown)
        return;
    m_shutDown = true;
    OnPacket = nullptr;
    OnStatus = nullptr;
    m_stop = true;
    if (m_started) {
        while (!wait(QDeadlineTimer(10)))
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    CloseDevice();
    FinishTrace();
}
