#include "ergometertestutil.h"

#include "base/settings.h"
#include "base/stringtable.h"
#include "ergometer/maxhrcalc.h"
#include "ergometer/replayergometer.h"
#include "ergometer/simulatedergometer.h"
#include "ergometer/testinfo.h"
#include "register/cqelastrand.h"

#include <QFile>

#include <gtest/gtest.h>

#include <climits>

namespace {

class SessionInputs : public ErgometerRegisterTest
{
protected:
    void Open()
    {
        state = std::make_shared<ScriptedDevice::State>();
        auto l = std::make_unique<ScriptedLink>(state);
        link = l.get();
        session = std::make_unique<TestSession>(*manager, *person, std::move(l), view, TestSettings::From(Settings::Instance()));
        session->Start();
    }
    void Seconds(int from, int to, int hr)
    {
        for (int s = from; s <= to; ++s) {
            link->Set(Str::ReadingData);
            session->OnPacket(QString(), MakeDataPacket(s, hr));
            session->TestTimerTimer();
        }
    }

    std::shared_ptr<ScriptedDevice::State> state;
    ScriptedLink *link = nullptr;
    RecordingView view;
    std::unique_ptr<TestSession> session;
};

bool WellFormed(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[++i].isLowSurrogate()))
            return false;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return false;
    }
    return true;
}

} // namespace

TEST(MaxHrCalculator, HugeRangesAreCheckedWithoutCountingAges)
{
    // Each of these once listed every age of its ranges.
    EXPECT_EQ(MaxHrCalculator::CheckRanges(0, INT_MAX, -1, -1, -1, -1), 0);
    EXPECT_EQ(MaxHrCalculator::CheckRanges(0, 39, 40, INT_MAX, INT_MAX, INT_MAX), 1);
    EXPECT_EQ(MaxHrCalculator::CheckRanges(0, 39, 41, INT_MAX, -1, -1), 2);
    EXPECT_EQ(MaxHrCalculator::CheckRanges(INT_MIN, INT_MAX, 0, INT_MAX, -1, -1), 0);
    EXPECT_EQ(MaxHrCalculator(0, INT_MAX, -1, -1, -1, -1).MaxHr(30), 190);
}

TEST_F(SessionInputs, RangesOutsideWhatTheSettingsDialogStoresAreNotUsed)
{
    struct Case
    {
        const char *ranges;
        Settings::FormulaRanges expected;
    } cases[] = {
        {"F1L=0\nF1H=2147483647\nF2L=-1\nF2H=-1\nF3L=-1\nF3H=-1", Settings::FormulaRanges{}},
        {"F1L=-5\nF1H=999\nF2L=-1\nF2H=-1\nF3L=-1\nF3H=-1", Settings::FormulaRanges{}},
        {"F1L=0\nF1H=39\nF2L=-1\nF2H=-1\nF3L=40\nF3H=999", Settings::FormulaRanges{0, 39, -1, -1, 40, 999}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ranges);
        const QString path = TempPath(QStringLiteral("ranges.ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[Settings]\n") + c.ranges + "\n");
        file.close();
        Settings::Open(path);
        EXPECT_EQ(Settings::Instance().Ranges(), c.expected);
        Open();
        EXPECT_EQ(session->MaxHr(), c.expected == Settings::FormulaRanges{} ? 220 - session->AgeYears()
                                                                            : MaxHrCalculator(0, 39, -1, -1, 40, 999).MaxHr(session->AgeYears()));
        session.reset();
    }
}

TEST(TestInfoTexts, CutsFallOnCharacterBoundaries)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x9A\xB4"); // two UTF-16 units
    const QString many = emoji.repeated(60);
    EXPECT_EQ(TestInfo::CharacterCount(many), 60);
    EXPECT_EQ(TestInfo::CutToCharacters(many, 49), emoji.repeated(49));
    EXPECT_EQ(TestInfo::CutToCharacters(QStringLiteral("a") + many, 2), QStringLiteral("a") + emoji);
    EXPECT_EQ(TestInfo::CutToCharacters(QStringLiteral("short"), 49), QStringLiteral("short"));
}

TEST_F(SessionInputs, SupervisorAndNotesReachTheRegisterWhole)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x9A\xB4");
    Settings::Instance().SetSupervisorName(emoji.repeated(60));
    view.answerSupervisor = emoji.repeated(49);
    view.answerNotes = QStringLiteral("n").repeated(TestInfo::AdditionalInfoLength);
    Open();
    Seconds(0, 400, 140);
    ASSERT_TRUE(session->StoredTest());
    EXPECT_EQ(view.askedSupervisor, emoji.repeated(49)) << "pre-filled from the settings, cut between characters";
    const CQelAstrand &t = manager->Tests<TestKind::Astrand>(person).front();
    EXPECT_TRUE(WellFormed(t.Supervisor));
    EXPECT_EQ(t.Supervisor, emoji.repeated(49));
    EXPECT_EQ(t.AdditionalInfo, view.askedInfo + QStringLiteral("\n") + view.answerNotes);
}

TEST_F(SessionInputs, APacketWhoseTimeGoesBackIsLeftOutOfTheRecording)
{
    Open();
    Seconds(0, 100, 130);
    Seconds(40, 40, 200);   // garbage in the elapsed-time bytes
    Seconds(101, 101, 130);
    Seconds(101, 101, 131); // the same second again is a sample as before
    Seconds(1, 1, 110);     // a new start is no time going back
    EXPECT_EQ(session->Samples().size(), 1u);
    EXPECT_EQ(session->Procedure()->EntryCount(), 1);
    Seconds(2, 400, 140);
    ASSERT_TRUE(session->StoredTest());
    const CQelAstrand &t = manager->Tests<TestKind::Astrand>(person).front();
    for (size_t i = 1; i < t.Data.size(); ++i)
        ASSERT_GT(t.Data[i - 1].Time, t.Data[i].Time);

    // Before the new start, the damaged packet reached neither the samples nor the procedure.
    session.reset();
    Open();
    Seconds(0, 100, 130);
    const size_t samples = session->Samples().size();
    const int entries = session->Procedure()->EntryCount();
    Seconds(40, 40, 200);
    EXPECT_EQ(session->Samples().size(), samples);
    EXPECT_EQ(session->Procedure()->EntryCount(), entries);
    EXPECT_EQ(session->ElapsedSeconds(), 100);
}

TEST(DeviceOptions, OutOfRangeValuesAreRefused)
{
    const char *refused[] = {
        "simulated:unplug=10:3000000", "simulated:silence=1:2147483647", "simulated:unplug=4000:5",
        "simulated:badxor=99999999999", "simulated:drift=1000", "simulated:noise=-1", "simulated:noise=100",
    };
    for (const char *choice : refused) {
        SCOPED_TRACE(choice);
        QString error;
        EXPECT_EQ(CreateErgometerDevice(QString::fromLatin1(choice), error), nullptr);
        EXPECT_FALSE(error.isEmpty());
    }
    QString error;
    EXPECT_NE(CreateErgometerDevice(QStringLiteral("simulated:unplug=10:30,silence=1:600,drift=2,noise=0"), error),
              nullptr)
        << error.toStdString();
}

TEST(ReplayDevice, RefusesATimeJumpBeyondAnHour)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jump.trace"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 " + MakePacket(1, 100).toHex(' ') + "\n9007199254740992 " + MakePacket(2, 100).toHex(' ') + "\n");
    file.close();
    QString error;
    EXPECT_EQ(CreateErgometerDevice(QStringLiteral("replay:") + path, error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("jump"))) << error.toStdString();
}

namespace {

// The heart rates a simulated ergometer sends, second by second.
std::vector<int> SimulatedHeartRates(const QString &options)
{
    QString error;
    auto device = CreateErgometerDevice(QStringLiteral("simulated:speed=200,") + options, error);
    EXPECT_NE(device, nullptr) << error.toStdString();
    if (!device)
        return {};
    device->OpenDevice(0);
    const auto handle = device->OpenFile(*device->DeviceName(0));
    std::vector<int> rates;
    uint8_t buffer[Packet::BufferSize];
    while (!device->Exhausted()) {
        uint32_t length = sizeof buffer;
        if (!device->ReadData(handle, buffer, length))
            break;
        dataPacket p;
        if (length > 0 && Packet::Decode(buffer, static_cast<int>(length), QString(), p) == Packet::Check::Good)
            rates.push_back(p.heartRate);
    }
    return rates;
}

} // namespace

TEST(SimulatedPerson, HeartRateStopsAtTheMaximumAndDriftsWhenAsked)
{
    // A man of 70 with a VO2 max of 20 on the YMCA levels: 220 - 70 at most.
    const std::vector<int> old = SimulatedHeartRates(QStringLiteral("protocol=ymca,sex=M,age=70,vo2max=20,duration=540"));
    ASSERT_EQ(old.size(), 540u);
    EXPECT_EQ(*std::max_element(old.begin(), old.end()), 150);

    // Without noise the rate is steady; a drift keeps it rising.
    const auto last = [](const std::vector<int> &r, int from) { return r.at(r.size() - 1) - r.at(from); };
    const std::vector<int> steady = SimulatedHeartRates(QStringLiteral("protocol=astrand,noise=0,duration=400"));
    const std::vector<int> drifting = SimulatedHeartRates(QStringLiteral("protocol=astrand,noise=0,drift=6,duration=400"));
    EXPECT_LE(std::abs(last(steady, 300)), 1);
    EXPECT_GE(last(drifting, 300), 8);
}
