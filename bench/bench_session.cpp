// The session window under a 1-hour manual test (3,600 packets): each
// packet's update with the chart redrawn, offscreen, per packet (mean and
// worst; the mean of the first 100 and of the last 100 packets, and
// "growth", their ratio, asked to stay flat at 1), and the journal's share
// of it: the same packets appended to a
// journal, against the window's own time in the same run.
#include "base/paths.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "base/userinterface.h"
#include "ergometer/datapacket.h"
#include "ergometer/ergometerdevice.h"
#include "base/stringtable.h"
#include "ergometer/forms/basetestform.h"
#include "ergometer/testjournal.h"
#include "ergometer/ergometerlink.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "ui/fonts.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Packets = 3600;
// The packets averaged at the start (about 100 points drawn) and at the end
// (about 3,600).
constexpr int Window = 100;

// The window's link, with the status a reading link has; no loop runs.
class BenchLink : public ErgometerLink
{
public:
    using ErgometerLink::ErgometerLink;
    void Resume() override {}
    void Reading() { SetStatus(Str::ReadingData); }
};

struct Recording
{
    std::vector<QString> raw;
    std::vector<dataPacket> packets;
};

const Recording &HourOfPackets()
{
    static const Recording recording = [] {
        Recording r;
        for (int s = 1; s <= Packets; ++s) {
            Packet::Fields f;
            f.protocol = 2; // manual: recorded for as long as it runs
            f.workloadTenths = static_cast<uint16_t>((50 + s / 60 * 5) * 10);
            f.heartRate = static_cast<uint8_t>(90 + s % 60);
            f.caloriesTenths = static_cast<uint16_t>(s);
            f.elapsedMinutes = static_cast<uint8_t>(std::min(s / 60, 59));
            f.elapsedSeconds = static_cast<uint8_t>(s % 60);
            const QByteArray bytes = Packet::Encode(f);
            const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
            dataPacket p;
            Packet::Decode(data, static_cast<int>(bytes.size()), QString(), p);
            r.raw.push_back(Packet::RawText(data, static_cast<int>(bytes.size())));
            r.packets.push_back(p);
        }
        return r;
    }();
    return recording;
}

struct Fixture
{
    QTemporaryDir dir;
    CQelBDataManager manager;
    CQelPerson *person = nullptr;

    Fixture()
    {
        Paths::SetSettingsOverride(dir.filePath(QStringLiteral("settings.ini")));
        Settings::Open(dir.filePath(QStringLiteral("settings.ini")));
        auto db = std::make_unique<SqliteConnection>(QStringLiteral("Qel Database"));
        db->Open(dir.filePath(QStringLiteral("qel.s3db")));
        manager.SetDatabase(std::move(db));
        CQelGroup group;
        group.Name = QStringLiteral("Bench");
        CQelPerson p(manager.AddGroup(group));
        p.LastName = QStringLiteral("Bench");
        p.FirstName = QStringLiteral("Person");
        p.Sex = QStringLiteral("M");
        p.DateOfBirth = QelDate::Encode(1980, 1, 1);
        p.Weight = 80000;
        person = manager.AddPerson(p);
    }
    std::unique_ptr<BenchLink> Link() const
    {
        const QString empty = dir.filePath(QStringLiteral("empty.trace"));
        QFile file(empty);
        file.open(QIODevice::WriteOnly);
        file.close();
        QString error;
        return std::make_unique<BenchLink>(CreateErgometerDevice(QStringLiteral("replay:") + empty, error));
    }
};

void BM_SessionWindowHourOfPackets(benchmark::State &state)
{
    Fixture fixture;
    const Recording &hour = HourOfPackets();
    double windowMs = 0, journalMs = 0, worstMs = 0, earlyMs = 0, lateMs = 0, lateReplotMs = 0;
    for (auto _ : state) {
        auto owned = fixture.Link();
        BenchLink &link = *owned;
        TBaseTestForm form(fixture.manager, *fixture.person, std::move(owned), TestSettings::From(Settings::Instance()));
        form.resize(633, 542);
        form.show();
        QElapsedTimer clock;
        for (int i = 0; i < Packets; ++i) {
            clock.start();
            link.Reading();
            form.Session().OnPacket(hour.raw[i], hour.packets[i]);
            form.Session().TestTimerTimer();
            const qint64 beforeReplot = clock.nsecsElapsed();
            form.TestDataChart->replot(QCustomPlot::rpImmediateRefresh);
            if (i >= Packets - Window)
                lateReplotMs += static_cast<double>(clock.nsecsElapsed() - beforeReplot) / 1e6;
            const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            windowMs += ms;
            worstMs = std::max(worstMs, ms);
            if (i < Window)
                earlyMs += ms;
            else if (i >= Packets - Window)
                lateMs += ms;
        }
        // The journal the window writes for the same packets, timed alone.
        TestJournal journal;
        QString error;
        journal.Begin(fixture.dir.filePath(QStringLiteral("bench.journal")), {fixture.person->ID, {}, {}, 0}, 1,
                      error);
        clock.start();
        for (int i = 0; i < Packets; ++i)
            journal.Append(hour.raw[i]);
        journalMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        journal.Remove();
        form.Session().CloseQuery();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_per_packet"] = windowMs / runs / Packets;
    state.counters["worst_ms"] = worstMs;
    state.counters["first_100_ms"] = earlyMs / runs / Window;
    state.counters["last_100_ms"] = lateMs / runs / Window;
    state.counters["last_100_replot_ms"] = lateReplotMs / runs / Window;
    // Flat when the last packets cost what the first did.
    state.counters["growth"] = lateMs / earlyMs;
    state.counters["journal_share_pct"] = 100.0 * journalMs / windowMs;
}
BENCHMARK(BM_SessionWindowHourOfPackets)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// Closing the window at the end of a run discards its test without a word.
class AgreeingInterface : public UserInterface
{
public:
    void ShowMessage(const QString &, Icon, const QString &) override {}
    bool AskYesNo(const QString &, bool, const QString &) override { return true; }
    void SetBusy(bool) override {}
    void Beep() override {}
    void OpenAnalysis(const TestRef &) override {}
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AgreeingInterface ui;
    SetUserInterface(&ui);
    SetUpFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
