#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

typedef struct _UMockdevTestbed UMockdevTestbed;

// The ergometer's USB interface chip (1a86:5537, interface 0, bulk IN
// endpoint 0x82) in a umockdev testbed, as libusb sees it: the device
// description in ergometer.umockdev, and usbdevfs answers to the bulk reads.
// The process must run under umockdev-wrapper; the testbed is seen by this
// process and by the programs it starts.
class EmulatedChip
{
public:
    static constexpr const char *Node = "/dev/bus/usb/001/005";

    EmulatedChip();
    ~EmulatedChip();
    EmulatedChip(const EmulatedChip &) = delete;
    EmulatedChip &operator=(const EmulatedChip &) = delete;

    // The usbdevfs script (.ioctl) that answers the link's bulk reads of up
    // to 512 bytes with these reads in order; an empty read returns no bytes.
    static QByteArray IoctlScript(const QList<QByteArray> &reads);

    // Plays the script through umockdev's own replay, again from the start
    // after its last read. The file is written into `folder`.
    void Replay(const QList<QByteArray> &reads, const QString &folder);

    // Answers one read every gapMsecs of wall time, the first gapMsecs after
    // the first read was asked for; a read asked for in between times out as
    // on the bike. Nothing comes after the last read.
    void Pace(QList<QByteArray> reads, int gapMsecs);

    // The cable pulled and plugged in again: the device leaves the testbed
    // with a "remove" uevent and comes back with an "add" uevent.
    void Unplug();
    void Plug();

    // The node without read and write rights, as before the udev rule is
    // installed.
    void DenyAccess();

    class Pacer;

private:
    QString SysPath() const;

    UMockdevTestbed *m_testbed;
    std::unique_ptr<Pacer> m_pacer;
};
