// GLib before Qt: a GLib header names a field "signals", a Qt keyword.
#include <umockdev.h>

#include "emulatedchip.h"

#include <QDir>
#include <QFile>

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <thread>

namespace {

constexpr int ReadSize = 512; // what the link asks for in one read
constexpr unsigned char BulkIn = 0x82;

[[noreturn]] void Fail(const char *what, GError *error)
{
    const std::string text = std::string(what) + ": " + (error ? error->message : "failed");
    g_clear_error(&error);
    throw std::runtime_error(text);
}

// The chip's description travels inside the test program, which then runs
// from wherever it is copied (a user without rights to the source tree).
void AddChip(UMockdevTestbed *testbed, const char *what)
{
    QFile file(QStringLiteral(":/usb/ergometer.umockdev"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the emulated ergometer's description is not built in");
    GError *error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed, file.readAll().constData(), &error))
        Fail(what, error);
}

} // namespace

// A usbdevfs of our own for the chip, where umockdev's script replay (which
// answers every read at once) cannot serve: it answers the queued bulk read
// when its time has come and lets libusb cancel it at its timeout
// otherwise, as the kernel does. Runs on the testbed's ioctl thread.
class EmulatedChip::Pacer
{
public:
    using Clock = std::chrono::steady_clock;

    Pacer(QList<QByteArray> reads, int gapMsecs) : m_reads(std::move(reads)), m_gap(gapMsecs)
    {
        m_handler = umockdev_ioctl_base_new();
        g_signal_connect(m_handler, "handle-ioctl", G_CALLBACK(&Pacer::OnIoctl), this);
    }
    ~Pacer()
    {
        DropUrb();
        g_object_unref(m_handler);
    }

    UMockdevIoctlBase *Handler() const { return m_handler; }

private:
    static gboolean OnIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, gpointer self)
    {
        static_cast<Pacer *>(self)->Handle(client);
        return TRUE;
    }

    void Handle(UMockdevIoctlClient *client)
    {
        UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
        switch (umockdev_ioctl_client_get_request(client)) {
        case USBDEVFS_SUBMITURB:
            Submit(client, arg);
            return;
        case USBDEVFS_REAPURB:
        case USBDEVFS_REAPURBNDELAY:
            Reap(client, arg);
            return;
        case USBDEVFS_DISCARDURB:
            if (m_urb && *reinterpret_cast<gulong *>(arg->data) == m_urb->client_addr) {
                m_discarded = true;
                umockdev_ioctl_client_complete(client, 0, 0);
            } else {
                umockdev_ioctl_client_complete(client, -1, EINVAL);
            }
            return;
        case USBDEVFS_CLAIMINTERFACE:
        case USBDEVFS_RELEASEINTERFACE:
            umockdev_ioctl_client_complete(client, 0, 0);
            return;
        case USBDEVFS_GETDRIVER:
            umockdev_ioctl_client_complete(client, -1, ENODATA);
            return;
        default:
            umockdev_ioctl_client_complete(client, -1, ENOTTY);
        }
    }

    void Submit(UMockdevIoctlClient *client, UMockdevIoctlData *arg)
    {
        GError *error = nullptr;
        UMockdevIoctlData *urb = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), &error);
        const auto *u = urb ? reinterpret_cast<const usbdevfs_urb *>(urb->data) : nullptr;
        if (!u || m_urb || u->endpoint != BulkIn || u->type != USBDEVFS_URB_TYPE_BULK) {
            g_clear_error(&error);
            if (urb)
                g_object_unref(urb);
            umockdev_ioctl_client_complete(client, -1, EINVAL);
            return;
        }
        m_buffer = umockdev_ioctl_data_resolve(urb, offsetof(usbdevfs_urb, buffer), u->buffer_length, &error);
        g_clear_error(&error);
        m_urb = urb;
        m_discarded = false;
        if (!m_started) {
            m_started = true;
            m_due = Clock::now() + std::chrono::milliseconds(m_gap);
        }
        umockdev_ioctl_client_complete(client, 0, 0);
    }

    void Reap(UMockdevIoctlClient *client, UMockdevIoctlData *arg)
    {
        const bool due = m_next < m_reads.size() && Clock::now() >= m_due;
        if (!m_urb || (!m_discarded && !due)) {
            // libusb polls again at once; a short pause spares the processor.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            umockdev_ioctl_client_complete(client, -1, EAGAIN);
            return;
        }
        int status = -ENOENT;
        int length = 0;
        if (!m_discarded) {
            const QByteArray &read = m_reads[m_next++];
            status = 0;
            length = static_cast<int>(read.size());
            umockdev_ioctl_data_update(m_buffer, 0, reinterpret_cast<guint8 *>(const_cast<char *>(read.constData())),
                                       length);
            m_due += std::chrono::milliseconds(m_gap);
        }
        umockdev_ioctl_data_update(m_urb, offsetof(usbdevfs_urb, status), reinterpret_cast<guint8 *>(&status),
                                   sizeof status);
        umockdev_ioctl_data_update(m_urb, offsetof(usbdevfs_urb, actual_length), reinterpret_cast<guint8 *>(&length),
                                   sizeof length);
        GError *error = nullptr;
        UMockdevIoctlData *slot = umockdev_ioctl_data_resolve(arg, 0, sizeof(void *), &error);
        g_clear_error(&error);
        if (slot) {
            umockdev_ioctl_data_set_ptr(slot, 0, m_urb);
            g_object_unref(slot);
        }
        DropUrb();
        umockdev_ioctl_client_complete(client, slot ? 0 : -1, slot ? 0 : EFAULT);
    }

    void DropUrb()
    {
        if (m_buffer)
            g_object_unref(m_buffer);
        if (m_urb)
            g_object_unref(m_urb);
        m_buffer = nullptr;
        m_urb = nullptr;
    }

    UMockdevIoctlBase *m_handler;
    QList<QByteArray> m_reads;
    qsizetype m_next = 0;
    int m_gap;
    bool m_started = false;
    Clock::time_point m_due;
    UMockdevIoctlData *m_urb = nullptr;    // the one read in flight
    UMockdevIoctlData *m_buffer = nullptr; // its buffer
    bool m_discarded = false;
};

EmulatedChip::EmulatedChip() : m_testbed(umockdev_testbed_new())
{
    AddChip(m_testbed, "cannot add the emulated ergometer");
}

EmulatedChip::~EmulatedChip()
{
    g_object_unref(m_testbed);
}

QString EmulatedChip::SysPath() const
{
    return QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-5");
}

QByteArray EmulatedChip::IoctlScript(const QList<QByteArray> &reads)
{
    // One reaped URB a line: type (3, bulk), endpoint, status, flags,
    // buffer length, bytes returned, error count, the bytes.
    QByteArray script = QByteArray("@DEV ") + Node + " (usbdevfs)\n";
    for (const QByteArray &read : reads)
        script += QStringLiteral("USBDEVFS_REAPURBNDELAY 0 %1 %2 0 0 %3 %4 0 %5\n")
                      .arg(USBDEVFS_URB_TYPE_BULK)
                      .arg(BulkIn)
                      .arg(ReadSize)
                      .arg(read.size())
                      .arg(QString::fromLatin1(read.toHex().toUpper()))
                      .toLatin1();
    return script;
}

void EmulatedChip::Replay(const QList<QByteArray> &reads, const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("ergometer.ioctl"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(IoctlScript(reads)) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
    file.close();
    GError *error = nullptr;
    if (!umockdev_testbed_load_ioctl(m_testbed, Node, path.toUtf8().constData(), &error))
        Fail("cannot load the usbdevfs script", error);
}

void EmulatedChip::Pace(QList<QByteArray> reads, int gapMsecs)
{
    m_pacer = std::make_unique<Pacer>(std::move(reads), gapMsecs);
    GError *error = nullptr;
    if (!umockdev_testbed_attach_ioctl(m_testbed, Node, m_pacer->Handler(), &error))
        Fail("cannot attach the paced chip", error);
}

void EmulatedChip::Unplug()
{
    const QByteArray path = SysPath().toUtf8();
    umockdev_testbed_uevent(m_testbed, path.constData(), "remove");
    umockdev_testbed_remove_device(m_testbed, path.constData());
}

void EmulatedChip::Plug()
{
    AddChip(m_testbed, "cannot add the emulated ergometer again");
    umockdev_testbed_uevent(m_testbed, SysPath().toUtf8().constData(), "add");
}

void EmulatedChip::DenyAccess()
{
    gchar *root = umockdev_testbed_get_root_dir(m_testbed);
    const QByteArray node = QByteArray(root) + Node;
    g_free(root);
    if (chmod(node.constData(), 0) != 0)
        throw std::runtime_error("cannot change the rights of " + node.toStdString());
}
