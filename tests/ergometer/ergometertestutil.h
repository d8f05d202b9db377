#pragma once

#include "ergometer/datapacket.h"
#include "ergometer/ergometerdevice.h"
#include "ergometer/testsession.h"
#include "ergometer/ergometerlink.h"
#include "support/registertest.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <deque>
#include <memory>

// A packet for the given second, as the ergometer sends it.
QByteArray MakePacket(int second, int heartRate, double watts = 100, uint8_t protocol = 0, uint8_t sex = 0);
dataPacket MakeDataPacket(int second, int heartRate, double watts = 100, uint8_t protocol = 0);

// A device whose reads follow a script; attach and removal are fired by the test.
class ScriptedDevice : public ErgometerDevice
{
public:
    struct Read
    {
        enum Kind { Bytes, Idle, Fail } kind;
        QByteArray bytes;
    };
    struct State
    {
        bool present = true;
        bool throwOnOpen = false;
        std::deque<Read> reads; // idle once empty
        EventCallback callback;
        int opens = 0;
    };

    explicit ScriptedDevice(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    Handle OpenDevice(uint32_t) override;
    void SetDeviceNotify(uint32_t, EventCallback callback) override { m_state->callback = std::move(callback); }
    void SetTimeout(uint32_t, uint32_t, uint32_t) override {}
    void SetTimeoutEx(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    std::optional<QByteArray> DeviceName(uint32_t) override { return QByteArray("scripted"); }
    Handle OpenFile(const QByteArray &) override { return m_state->present ? 7 : InvalidHandle; }
    void CloseFile(Handle) override {}
    bool ReadData(Handle, uint8_t *buffer, uint32_t &length) override;
    void AbortTransfers(uint32_t) override {}
    void CloseDevice(uint32_t) override {}
    // The link's own waits take no time worth mentioning.
    double SpeedFactor() const override { return 1000; }

private:
    std::shared_ptr<State> m_state;
};

// A link whose loop is never started: tests set its status and call the
// session's handlers themselves.
class ScriptedLink : public ErgometerLink
{
public:
    explicit ScriptedLink(std::shared_ptr<ScriptedDevice::State> state)
        : ErgometerLink(std::make_unique<ScriptedDevice>(std::move(state)))
    {
    }
    void Resume() override { resumed = true; }
    void Set(Str status) { SetStatus(status); }
    bool resumed = false;
};

// Records what a session shows and answers the end-of-test dialog.
class RecordingView : public TestSessionView
{
public:
    void StatusChanged(const QString &status, int) override
    {
        if (statuses.isEmpty() || statuses.back() != status)
            statuses << status;
    }
    void InfoAdded(const QString &line) override { lines << line; }
    void SteadyStateWarningChanged(const QString &warning) override { steadyStateWarnings << warning; }
    bool AskTestInfo(QString &supervisor, QString &additionalInfo) override;
    void CloseRequested() override
    {
        ++closes;
        if (onEnd)
            onEnd();
    }
    void TestFailed() override
    {
        ++failures;
        if (onEnd)
            onEnd();
    }

    std::function<void()> onEnd;

    QStringList statuses;
    QStringList lines; // every line ever added to the instructions
    QStringList steadyStateWarnings; // every warning given, in order
    QString askedSupervisor;
    QString askedInfo;
    QString answerSupervisor = QStringLiteral("Dr. Test");
    QString answerNotes;
    int asks = 0;
    int closes = 0;
    int failures = 0;
};

// A fresh register with one person (Aino Virtanen, 62.5 kg, 36 years old
// today) in the group Cyclists.
class ErgometerRegisterTest : public RegisterTest
{
protected:
    void SetUp() override;

    CQelPerson *person = nullptr;
};
