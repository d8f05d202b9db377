#include "ergometer/pacedergometer.h"

#include <cstring>

namespace {
constexpr ErgometerDevice::Handle FileHandle = 1;
const QByteArray Name = QByteArrayLiteral("paced-ergometer");
} // namespace

PacedErgometer::PacedErgometer(double speed) : m_speed(speed) {}

PacedErgometer::~PacedErgometer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_replug.joinable())
        m_replug.join();
}

PacedErgometer::Clock::duration PacedErgometer::Wall(double testMsecs) const
{
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(testMsecs / m_speed));
}

ErgometerDevice::Handle PacedErgometer::OpenDevice(uint32_t index)
{
    std::lock_guard lock(m_mutex);
    if (index != 0 || !m_plugged)
        return InvalidHandle;
    m_opened = true;
    return 0;
}

void PacedErgometer::SetDeviceNotify(uint32_t, EventCallback callback)
{
    std::lock_guard lock(m_mutex);
    m_callback = std::move(callback);
}

void PacedErgometer::SetTimeout(uint32_t, uint32_t readMs, uint32_t)
{
    std::lock_guard lock(m_mutex);
    m_readTimeout = readMs;
}

std::optional<QByteArray> PacedErgometer::DeviceName(uint32_t index)
{
    std::lock_guard lock(m_mutex);
    if (index != 0 || !m_opened)
        return std::nullopt;
    return Name;
}

ErgometerDevice::Handle PacedErgometer::OpenFile(const QByteArray &name)
{
    std::lock_guard lock(m_mutex);
    if (name != Name || !m_opened || !m_plugged)
        return InvalidHandle;
    m_fileOpen = true;
    return FileHandle;
}

void PacedErgometer::CloseFile(Handle)
{
    std::lock_guard lock(m_mutex);
    m_fileOpen = false;
}

void PacedErgometer::CloseDevice(uint32_t)
{
    std::lock_guard lock(m_mutex);
    m_opened = false;
    m_fileOpen = false;
}

bool PacedErgometer::ReadData(Handle handle, uint8_t *buffer, uint32_t &length)
{
    std::unique_lock lock(m_mutex);
    if (handle != FileHandle || !m_fileOpen || !m_plugged)
        return false;
    Clock::time_point now = Clock::now();
    const Clock::time_point deadline = now + Wall(m_readTimeout);
    const uint32_t capacity = length;
    length = 0;
    while (!m_stopping) {
        if (m_restartGap) {
            m_base = now;
            m_restartGap = false;
        }
        if (!m_have) {
            double delay = 0;
            m_next = Next(delay);
            m_due = m_base + Wall(delay);
            m_have = true;
        }
        if (m_next.kind != Emission::End && m_due <= now) {
            m_have = false;
            if (m_next.kind == Emission::Nothing) {
                m_base = m_due;
                continue;
            }
            if (m_next.kind == Emission::Unplug) {
                m_plugged = false;
                m_fileOpen = false;
                m_opened = false;
                Replug(m_due + Wall(m_next.unpluggedMsecs));
                EventCallback callback = m_callback;
                lock.unlock();
                if (callback)
                    callback(EventRemoved);
                return false;
            }
            length = std::min<uint32_t>(capacity, static_cast<uint32_t>(m_next.bytes.size()));
            std::memcpy(buffer, m_next.bytes.constData(), length);
            m_restartGap = true;
            return true;
        }
        if (m_next.kind == Emission::End)
            m_exhausted = true;
        if (m_next.kind == Emission::End || m_due > deadline) {
            m_wake.wait_until(lock, deadline, [this] { return m_stopping; });
            return true;
        }
        m_wake.wait_until(lock, m_due, [this] { return m_stopping; });
        now = Clock::now();
    }
    return true;
}

// The device comes back on a thread of its own, as a real one would.
void PacedErgometer::Replug(Clock::time_point at)
{
    // The previous replug has run: the device was plugged in again.
    if (m_replug.joinable())
        m_replug.join();
    m_replug = std::thread([this, at] {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_until(lock, at, [this] { return m_stopping; }))
            return;
        m_plugged = true;
        m_restartGap = true;
        EventCallback callback = m_callback;
        lock.unlock();
        if (callback)
            callback(EventAttached);
    });
}
