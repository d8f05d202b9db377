#include "ergometertestutil.h"
#include "support/filesizelimit.h"

#include "base/stringtable.h"
#include "ergometer/replayergometer.h"
#include "ergometer/simulatedergometer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using Read = ScriptedDevice::Read;

// A link on a scripted device, its loop run pass by pass on this thread.
class LinkTest : public TestEnvironment
{
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        state = std::make_shared<ScriptedDevice::State>();
        link = std::make_unique<ErgometerLink>(std::make_unique<ScriptedDevice>(state));
        link->OnPacket = [this](const QString &raw, const dataPacket &p) {
            raws << raw;
            packets.push_back(p);
        };
        link->OnStatus = [this] { reported << link->Status(); };
    }

    void Passes(int n)
    {
        for (int i = 0; i < n; ++i)
            link->Pass();
    }

    std::shared_ptr<ScriptedDevice::State> state;
    std::unique_ptr<ErgometerLink> link;
    QStringList raws;
    std::vector<dataPacket> packets;
    QStringList reported;
};

} // namespace

TEST_F(LinkTest, OpeningAnAbsentOrFailingDevice)
{
    state->present = false;
    EXPECT_FALSE(link->OpenDevice(0));
    EXPECT_EQ(link->Status(), LoadStr(Str::NotConnected));
    EXPECT_FALSE(ErgometerLink::DevicePresent);

    state->throwOnOpen = true;
    try {
        link->OpenDevice(0);
        FAIL() << "an error inside the device must raise";
    } catch (const ErgometerLink::InitError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(LoadStr(Str::ErrorWhileInitializing)));
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("chip not answering")));
    }

    state->throwOnOpen = false;
    state->present = true;
    EXPECT_TRUE(link->OpenDevice(0));
    EXPECT_EQ(link->Status(), LoadStr(Str::DeviceReady));
    EXPECT_TRUE(ErgometerLink::DevicePresent);
}

TEST_F(LinkTest, GoodPacketsReachTheOwnerAndDamagedOnesDoNot)
{
    ASSERT_TRUE(link->OpenDevice(0));
    QByteArray bad = MakePacket(3, 101);
    bad[bad.size() - 1] = static_cast<char>(bad.back() ^ 0x40);
    state->reads = {{Read::Bytes, MakePacket(1, 100)}, {Read::Bytes, bad}, {Read::Bytes, MakePacket(2, 99).left(20)},
                    {Read::Bytes, MakePacket(4, 102, 100, 5)}};
    Passes(4);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(Packet::ElapsedSeconds(packets[0]), 1);
    EXPECT_EQ(packets[1].heartRate, 102);
    EXPECT_EQ(packets[1].protocolName, QStringLiteral("Astrand")) << "protocol code 5 keeps the name";
    EXPECT_EQ(raws[0], Packet::RawText(reinterpret_cast<const uint8_t *>(MakePacket(1, 100).constData()), 31));
    EXPECT_EQ(link->Status(), LoadStr(Str::ReadingData));
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(LinkTest, WaitingDataFromThe51stEmptyReadUntilAPacketComes)
{
    ASSERT_TRUE(link->OpenDevice(0));
    Passes(50);
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(link->EmptyReads(), 50);
    // A damaged packet does not count as data.
    QByteArray bad = MakePacket(3, 101);
    bad[bad.size() - 1] = static_cast<char>(bad.back() ^ 0x40);
    state->reads = {{Read::Bytes, bad}};
    Passes(2);
    EXPECT_EQ(reported, QStringList{LoadStr(Str::WaitingData)});
    Passes(1);
    EXPECT_EQ(reported.size(), 2) << "reported on every idle pass";

    state->reads = {{Read::Bytes, MakePacket(5, 120)}, {Read::Idle, {}}};
    Passes(2);
    EXPECT_EQ(link->EmptyReads(), 1);
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(packets.size(), 1u);
}

TEST_F(LinkTest, ReopensAfterUnplugging)
{
    ASSERT_TRUE(link->OpenDevice(0));
    state->reads = {{Read::Bytes, MakePacket(10, 120)}, {Read::Fail, {}}};
    Passes(2);
    EXPECT_EQ(link->Status(), LoadStr(Str::Closed));
    EXPECT_FALSE(ErgometerLink::DevicePresent);
    state->present = false;
    Passes(2);
    EXPECT_EQ(reported, QStringList({LoadStr(Str::NotConnected), LoadStr(Str::NotConnected)}));

    // Plugged in again: the chip reports the device attached.
    state->present = true;
    ASSERT_TRUE(state->callback);
    state->callback(ErgometerDevice::EventAttached);
    reported.clear();
    Passes(1);
    EXPECT_EQ(reported, QStringList{LoadStr(Str::Reinitializing)});
    EXPECT_EQ(link->Status(), LoadStr(Str::DeviceReady));
    state->reads = {{Read::Bytes, MakePacket(14, 121)}};
    Passes(1);
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(Packet::ElapsedSeconds(packets[1]), 14);
}

TEST_F(LinkTest, DeviceEventsSetThePresenceFlag)
{
    ErgometerLink::DevicePresent = false;
    EXPECT_EQ(ErgometerLink::DeviceEvent(3), 3);
    EXPECT_TRUE(ErgometerLink::DevicePresent);
    EXPECT_EQ(ErgometerLink::DeviceEvent(7), 7);
    EXPECT_TRUE(ErgometerLink::DevicePresent);
    EXPECT_EQ(ErgometerLink::DeviceEvent(0), 0);
    EXPECT_FALSE(ErgometerLink::DevicePresent);
}

TEST_F(LinkTest, TraceRecordsWhatArrivesAndReplaysIt)
{
    const QString path = TempPath(QStringLiteral("trace.txt"));
    QString error;
    ASSERT_TRUE(link->SetTraceFile(path, error)) << error.toStdString();
    ASSERT_TRUE(link->OpenDevice(0));
    QByteArray bad = MakePacket(2, 90);
    bad[5] = 0x7f;
    state->reads = {{Read::Bytes, MakePacket(1, 88)}, {Read::Idle, {}}, {Read::Bytes, bad}};
    Passes(3);
    link.reset();

    std::vector<ReplayErgometer::Read> reads;
    ASSERT_TRUE(ReplayErgometer::Load(path, reads, error)) << error.toStdString();
    ASSERT_EQ(reads.size(), 2u) << "every non-empty read, damaged ones too";
    EXPECT_EQ(reads[0].bytes, MakePacket(1, 88));
    EXPECT_EQ(reads[1].bytes, bad);
    EXPECT_LE(reads[0].msecs, reads[1].msecs);
}

TEST_F(LinkTest, AFailedTraceKeepsTheOldFileAndSaysWhy)
{
    const QString folder = TempPath(QStringLiteral("traces"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/trace.txt");
    const QByteArray old("# an old trace\n");
    FileSizeLimit::Put(path, old);
    // The header fits under the limit; the reads after it do not.
    const QString error = FileSizeLimit::InChild(200, [&] {
        QString e;
        if (!link->SetTraceFile(path, e) || !link->OpenDevice(0))
            return QStringLiteral("not started: ") + e;
        for (int i = 0; i < 10; ++i)
            state->reads.push_back({Read::Bytes, MakePacket(i + 1, 88)});
        Passes(10);
        link->Shutdown();
        return link->TraceError();
    });
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("File too large"))) << error.toStdString();
    EXPECT_EQ(FileSizeLimit::Bytes(path), old);
    EXPECT_EQ(FileSizeLimit::Entries(folder), QStringList{QStringLiteral("trace.txt")});
}

TEST(ReplayDevice, RefusesDamagedTraces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# trace\n0 01 02\n1000 zz\n");
    file.close();
    QString error;
    EXPECT_EQ(CreateErgometerDevice(QStringLiteral("replay:") + path, error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral(":3:"))) << error.toStdString();
    EXPECT_EQ(CreateErgometerDevice(QStringLiteral("replay:file=/nonexistent/t.txt"), error), nullptr);
    EXPECT_EQ(CreateErgometerDevice(QStringLiteral("simulated:protocol=rowing"), error), nullptr);
    EXPECT_EQ(CreateErgometerDevice(QStringLiteral("simulated:age=200"), error), nullptr);
    EXPECT_EQ(CreateErgometerDevice(QStringLiteral("bluetooth"), error), nullptr);
    EXPECT_NE(CreateErgometerDevice(QStringLiteral("simulated:protocol=ymca,sex=F,unplug=30:4,badxor=5"), error),
              nullptr)
        << error.toStdString();
}

// The simulated ergometer pulled out and plugged in again, and silent for a
// second, through the link.
TEST(SimulatedDevice, UnplugAndReplugThroughTheLink)
{
    SimulatedErgometer::Config config;
    config.speed = 100;
    config.unplugs = {{3, 2}};
    config.silences = {{6, 1}};
    ErgometerLink link(std::make_unique<SimulatedErgometer>(config));
    QStringList statuses;
    QList<int> seconds;
    link.OnStatus = [&] { statuses << link.Status(); };
    link.OnPacket = [&](const QString &, const dataPacket &p) { seconds << Packet::ElapsedSeconds(p); };
    ASSERT_TRUE(link.OpenDevice(0));
    QElapsedTimer clock;
    clock.start();
    bool sawClosed = false, sawReady = false;
    while (seconds.size() < 5 && clock.elapsed() < 20000) {
        const qsizetype reports = statuses.size();
        link.Pass();
        sawClosed = sawClosed || link.Status() == LoadStr(Str::Closed);
        sawReady = sawReady || (statuses.size() > reports && statuses.back() == LoadStr(Str::Reinitializing)
                                && link.Status() == LoadStr(Str::DeviceReady));
    }
    EXPECT_EQ(seconds, QList<int>({0, 1, 2, 5, 7}));
    EXPECT_TRUE(sawClosed);
    EXPECT_TRUE(sawReady);
    EXPECT_TRUE(statuses.contains(LoadStr(Str::NotConnected)));
    EXPECT_TRUE(statuses.contains(LoadStr(Str::Reinitializing)));
}

// The owner joins the loop while the loop waits for it to take a packet.
TEST(LinkThread, ShutdownDoesNotWaitForAHandlerThatCannotRun)
{
    SimulatedErgometer::Config config;
    config.speed = 200;
    ErgometerLink link(std::make_unique<SimulatedErgometer>(config));
    int calls = 0;
    link.OnPacket = [&](const QString &, const dataPacket &) { ++calls; };
    ASSERT_TRUE(link.OpenDevice(0));
    link.Resume();
    // The loop blocks on the first packet: this thread serves no events.
    QThread::msleep(100);
    link.Shutdown();
    EXPECT_TRUE(link.isFinished());
    EXPECT_EQ(calls, 0) << "the handlers were cleared before the pending call ran";
}
