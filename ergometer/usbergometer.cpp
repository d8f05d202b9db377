#include "ergometer/usbergometer.h"

#include "base/stringtable.h"

#include <libusb.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr unsigned char BulkInEndpoint = 0x82;
constexpr int Interface = 0;

bool ParseId(const QString &text, UsbErgometer::UsbId &id)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool okV = false, okP = false;
    const uint vendor = parts[0].toUInt(&okV, 16);
    const uint product = parts[1].toUInt(&okP, 16);
    if (!okV || !okP || vendor > 0xffff || product > 0xffff)
        return false;
    id = {static_cast<uint16_t>(vendor), static_cast<uint16_t>(product)};
    return true;
}

int LIBUSB_CALL OnHotplug(libusb_context *, libusb_device *, libusb_hotplug_event event, void *self)
{
    static_cast<UsbErgometer *>(self)->Notify(event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED ? ErgometerDevice::EventAttached
                                                                                         : ErgometerDevice::EventRemoved);
    return 0;
}

} // namespace

std::unique_ptr<ErgometerDevice> UsbErgometer::Create(const DeviceOptions &options, QString &error)
{
    QList<UsbId> ids;
    double speed = 1;
    for (const auto &item : options.items) {
        if (item.first == QLatin1String("speed")) {
            bool ok = false;
            speed = item.second.toDouble(&ok);
            if (!ok || speed < 0.1 || speed > 200) {
                error = QStringLiteral("usb: bad value '%1' for speed (0.1 to 200)").arg(item.second);
                return nullptr;
            }
            continue;
        }
        UsbId id;
        if (item.first != QLatin1String("id") || !ParseId(item.second, id)) {
            error = QStringLiteral("usb: expected id=VVVV:PPPP or speed=N, got '%1=%2'").arg(item.first, item.second);
            return nullptr;
        }
        ids << id;
    }
    if (ids.isEmpty())
        ids = {{0x4348, 0x5537}, {0x1a86, 0x5537}};
    libusb_context *context = nullptr;
    const int rc = libusb_init(&context);
    if (rc != LIBUSB_SUCCESS) {
        error = QStringLiteral("usb: %1").arg(QString::fromUtf8(libusb_strerror(rc)));
        return nullptr;
    }
    return std::make_unique<UsbErgometer>(context, ids, speed);
}

UsbErgometer::UsbErgometer(libusb_context *context, QList<UsbId> ids, double speed)
    : m_context(context), m_ids(std::move(ids)), m_speed(speed)
{
}

UsbErgometer::~UsbErgometer()
{
    StopEvents();
    CloseFile(1);
    CloseDevice(0);
    libusb_exit(m_context);
}

bool UsbErgometer::Matches(libusb_device *device) const
{
    libusb_device_descriptor d{};
    if (libusb_get_device_descriptor(device, &d) != LIBUSB_SUCCESS)
        return false;
    return m_ids.contains(UsbId(d.idVendor, d.idProduct));
}

libusb_device *UsbErgometer::FindDevice(uint32_t index) const
{
    libusb_device **list = nullptr;
    const ssize_t n = libusb_get_device_list(m_context, &list);
    libusb_device *found = nullptr;
    uint32_t seen = 0;
    for (ssize_t i = 0; i < n && !found; ++i) {
        if (Matches(list[i]) && seen++ == index)
            found = libusb_ref_device(list[i]);
    }
    if (list)
        libusb_free_device_list(list, 1);
    return found;
}

ErgometerDevice::Handle UsbErgometer::OpenDevice(uint32_t index)
{
    if (m_handle)
        return index;
    libusb_device *device = FindDevice(index);
    if (!device)
        return InvalidHandle;
    const uint8_t bus = libusb_get_bus_number(device);
    const uint8_t address = libusb_get_device_address(device);
    m_left = false;
    int rc = libusb_open(device, &m_handle);
    // A device that has just been plugged in is announced before udev has
    // granted the user access to it: give the rules a moment before failing.
    std::chrono::steady_clock::time_point settled;
    {
        std::lock_guard lock(m_callbackMutex);
        settled = m_arrived + std::chrono::seconds(2);
    }
    while (rc == LIBUSB_ERROR_ACCESS && std::chrono::steady_clock::now() < settled) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        rc = libusb_open(device, &m_handle);
    }
    libusb_unref_device(device);
    if (rc == LIBUSB_ERROR_ACCESS)
        throw Error(LoadStr(Str::UsbPermission).arg(bus).arg(address).toStdString());
    if (rc != LIBUSB_SUCCESS) {
        m_handle = nullptr;
        throw Error(libusb_strerror(rc));
    }
    m_name = QStringLiteral("usb:%1-%2").arg(bus).arg(address).toUtf8();
    return index;
}

void UsbErgometer::SetDeviceNotify(uint32_t index, EventCallback callback)
{
    {
        std::lock_guard lock(m_callbackMutex);
        m_callback = std::move(callback);
        m_notifyIndex = index;
    }
    if (m_events.joinable())
        return;
    if (libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG)) {
        for (const UsbId &id : m_ids) {
            libusb_hotplug_callback_handle handle = 0;
            if (libusb_hotplug_register_callback(
                    m_context, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT, 0,
                    id.first, id.second, LIBUSB_HOTPLUG_MATCH_ANY, &OnHotplug, this, &handle)
                == LIBUSB_SUCCESS)
                m_hotplugHandles << handle;
        }
    }
    m_stop = false;
    m_events = std::thread([this] { RunEvents(); });
}

void UsbErgometer::Notify(int event)
{
    std::lock_guard lock(m_callbackMutex);
    if (event == EventAttached)
        m_arrived = std::chrono::steady_clock::now();
    else
        m_left = true;
    if (m_callback)
        m_callback(event);
}

void UsbErgometer::RunEvents()
{
    // Without hotplug the device list is compared once a second.
    bool present = false;
    {
        libusb_device *d = FindDevice(m_notifyIndex);
        present = d != nullptr;
        if (d)
            libusb_unref_device(d);
    }
    while (!m_stop) {
        if (!m_hotplugHandles.isEmpty()) {
            timeval tv{0, 100000};
            libusb_handle_events_timeout_completed(m_context, &tv, nullptr);
            continue;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        libusb_device *d = FindDevice(m_notifyIndex);
        const bool now = d != nullptr;
        if (d)
            libusb_unref_device(d);
        if (now != present) {
            present = now;
            Notify(now ? EventAttached : EventRemoved);
        }
    }
}

void UsbErgometer::StopEvents()
{
    for (int handle : std::as_const(m_hotplugHandles))
        libusb_hotplug_deregister_callback(m_context, handle);
    m_stop = true;
    if (m_events.joinable())
        m_events.join();
    m_hotplugHandles.clear();
}

void UsbErgometer::SetTimeout(uint32_t, uint32_t readMs, uint32_t)
{
    // libusb takes whole milliseconds; 0 would mean no timeout at all.
    m_readTimeout = std::max(1u, static_cast<unsigned>(std::lround(readMs / m_speed)));
}

std::optional<QByteArray> UsbErgometer::DeviceName(uint32_t)
{
    if (!m_handle)
        return std::nullopt;
    return m_name;
}

ErgometerDevice::Handle UsbErgometer::OpenFile(const QByteArray &name)
{
    if (!m_handle || name != m_name)
        return InvalidHandle;
    if (libusb_kernel_driver_active(m_handle, Interface) == 1)
        libusb_detach_kernel_driver(m_handle, Interface);
    const int rc = libusb_claim_interface(m_handle, Interface);
    if (rc != LIBUSB_SUCCESS)
        return InvalidHandle;
    m_claimed = true;
    return 1;
}

void UsbErgometer::CloseFile(Handle)
{
    if (m_handle && m_claimed)
        libusb_release_interface(m_handle, Interface);
    m_claimed = false;
}

bool UsbErgometer::ReadData(Handle, uint8_t *buffer, uint32_t &length)
{
    if (!m_handle || !m_claimed || m_left)
        return false;
    int transferred = 0;
    const int rc = libusb_bulk_transfer(m_handle, BulkInEndpoint, buffer, static_cast<int>(length),
                                        &transferred, m_readTimeout);
    if (rc != LIBUSB_SUCCESS && rc != LIBUSB_ERROR_TIMEOUT)
        return false;
    length = static_cast<uint32_t>(transferred);
    return true;
}

void UsbErgometer::CloseDevice(uint32_t index)
{
    // When the removal reached the link before a read failed, the link saw
    // the device come back while it still held the dead handle; closing that
    // handle clears the link's presence, so the attach is told once more.
    const bool back = m_handle && m_left;
    if (m_handle)
        libusb_close(m_handle);
    m_handle = nullptr;
    m_claimed = false;
    m_left = false;
    if (!back)
        return;
    if (libusb_device *device = FindDevice(index)) {
        libusb_unref_device(device);
        Notify(EventAttached);
    }
}
