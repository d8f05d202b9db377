// The USB link on an emulated ergometer chip (libusb against a umockdev
// testbed). Run under umockdev-wrapper; see tests/ergometer/CMakeLists.txt.
#include "emulatedchip.h"

#include "../ergometertestutil.h"

#include "base/stringtable.h"
#include "ergometer/ergometerlink.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The link on the emulated chip, its loop run pass by pass on this thread.
class UsbLinkTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        QString error;
        std::unique_ptr<ErgometerDevice> device = CreateErgometerDevice(QStringLiteral("usb"), error);
        ASSERT_TRUE(device) << error.toStdString();
        link = std::make_unique<ErgometerLink>(std::move(device));
        // The statuses as the session sees them: with each packet and each report.
        link->OnPacket = [this](const QString &raw, const dataPacket &p) {
            raws << raw;
            packets.push_back(p);
            Seen();
        };
        link->OnStatus = [this] { Seen(); };
    }

    void Seen()
    {
        if (seen.isEmpty() || seen.back() != link->Status())
            seen << link->Status();
    }

    void Passes(int n)
    {
        for (int i = 0; i < n; ++i)
            link->Pass();
    }

    // Attach and removal arrive on libusb's event thread; the limit is only
    // there for an event that never comes.
    static bool PresentWithin(bool present, int msecs = 60000)
    {
        const QDeadlineTimer deadline(msecs);
        while (ErgometerLink::DevicePresent != present && !deadline.hasExpired())
            QThread::msleep(10);
        return ErgometerLink::DevicePresent == present;
    }

    static std::string Text(const QStringList &statuses) { return statuses.join(QStringLiteral(" | ")).toStdString(); }

    static QByteArray BadCheck(QByteArray packet)
    {
        packet[packet.size() - 1] = static_cast<char>(packet.back() ^ 0x01);
        return packet;
    }

    EmulatedChip chip;
    std::unique_ptr<ErgometerLink> link;
    QStringList raws;
    std::vector<dataPacket> packets;
    QStringList seen;
};

} // namespace

TEST_F(UsbLinkTest, ReadsAndDecodesThePacketsWithTheStatusesOfTheLink)
{
    const QByteArray first = MakePacket(1, 96, 50, 0, 1);
    const QByteArray second = MakePacket(2, 98, 62.5, 0, 1);
    QList<QByteArray> reads{first, QByteArray(), second.left(20), BadCheck(MakePacket(3, 99)), second};
    for (int i = 0; i <= 50; ++i)
        reads << QByteArray();
    chip.Replay(reads, tempDir.path());

    ASSERT_TRUE(link->OpenDevice(0));
    EXPECT_EQ(link->Status(), LoadStr(Str::DeviceReady));
    EXPECT_TRUE(ErgometerLink::DevicePresent);

    Passes(5);
    ASSERT_EQ(packets.size(), 2u) << "the short read and the bad check byte are dropped";
    EXPECT_EQ(Packet::ElapsedSeconds(packets[0]), 1);
    EXPECT_EQ(packets[0].heartRate, 96);
    EXPECT_FLOAT_EQ(packets[0].workload, 50);
    EXPECT_EQ(packets[0].sexCode, 'F');
    EXPECT_EQ(packets[0].protocolName, QStringLiteral("Astrand"));
    EXPECT_EQ(Packet::ElapsedSeconds(packets[1]), 2);
    EXPECT_FLOAT_EQ(packets[1].workload, 62.5);
    const auto *bytes = reinterpret_cast<const uint8_t *>(second.constData());
    EXPECT_EQ(raws[1], Packet::RawText(bytes, static_cast<int>(second.size())));
    EXPECT_EQ(link->Status(), LoadStr(Str::ReadingData));

    // A read that returns nothing is an empty read; more than 50 in a row
    // are "Waiting data".
    Passes(50);
    EXPECT_EQ(link->Status(), LoadStr(Str::ReadingData));
    Passes(1);
    EXPECT_EQ(link->Status(), LoadStr(Str::WaitingData));
    EXPECT_EQ(seen, QStringList({LoadStr(Str::ReadingData), LoadStr(Str::WaitingData)})) << Text(seen);
}

TEST_F(UsbLinkTest, ReopensTheDeviceWhenItIsPluggedInAgain)
{
    QList<QByteArray> reads;
    for (int second = 1; second <= 5; ++second)
        reads << MakePacket(second, 100 + second);
    chip.Replay(reads, tempDir.path());
    ASSERT_TRUE(link->OpenDevice(0));
    Passes(2);
    ASSERT_EQ(packets.size(), 2u);

    chip.Unplug();
    ASSERT_TRUE(PresentWithin(false)) << "no removal event from libusb hotplug";
    Passes(3);
    EXPECT_EQ(link->Status(), LoadStr(Str::NotConnected));
    EXPECT_EQ(packets.size(), 2u) << "nothing is read from a device that is gone";

    chip.Plug();
    ASSERT_TRUE(PresentWithin(true)) << "no attach event from libusb hotplug";
    for (int i = 0; i < 20 && packets.size() < 3; ++i)
        link->Pass();
    ASSERT_EQ(packets.size(), 3u);
    // The reopened device starts its script again from the first packet.
    EXPECT_EQ(Packet::ElapsedSeconds(packets[2]), 1);
    const QStringList expected{LoadStr(Str::ReadingData), LoadStr(Str::NotConnected), LoadStr(Str::Reinitializing),
                               LoadStr(Str::ReadingData)};
    EXPECT_EQ(seen, expected) << Text(seen);
    EXPECT_EQ(link->Status(), LoadStr(Str::ReadingData));
}

// Run by a user other than root (see tests/ergometer/CMakeLists.txt).
TEST_F(UsbLinkTest, ANodeWithoutRightsNamesTheUdevRule)
{
    ASSERT_NE(geteuid(), 0u) << "root may open any node: run this test through tests/ergometer/usb/unprivileged";
    chip.Replay({MakePacket(1, 100)}, tempDir.path());
    chip.DenyAccess();
    try {
        link->OpenDevice(0);
        FAIL() << "opening a node without rights must raise";
    } catch (const ErgometerLink::InitError &e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.startsWith(LoadStr(Str::ErrorWhileInitializing))) << e.what();
        EXPECT_TRUE(text.contains(QStringLiteral("(bus 1, device 5)"))) << e.what();
        EXPECT_TRUE(text.contains(QStringLiteral("resources/udev/60-veltra-ergometer.rules"))) << e.what();
    }
    EXPECT_FALSE(ErgometerLink::DevicePresent);
}
