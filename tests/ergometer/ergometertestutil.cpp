#include "ergometertestutil.h"

#include "base/qeldate.h"

#include <QDate>

#include <cstring>

QByteArray MakePacket(int second, int heartRate, double watts, uint8_t protocol, uint8_t sex)
{
    Packet::Fields f;
    f.sex = sex;
    f.protocol = protocol;
    f.workloadTenths = static_cast<uint16_t>(watts * 10 + 0.5);
    f.heartRate = static_cast<uint8_t>(heartRate);
    f.caloriesTenths = static_cast<uint16_t>(second);
    f.hour = 10;
    f.minute = 30;
    f.second = 15;
    f.day = 24;
    f.month = 12;
    f.elapsedMinutes = static_cast<uint8_t>(second / 60);
    f.elapsedSeconds = static_cast<uint8_t>(second % 60);
    return Packet::Encode(f);
}

dataPacket MakeDataPacket(int second, int heartRate, double watts, uint8_t protocol)
{
    const QByteArray bytes = MakePacket(second, heartRate, watts, protocol);
    dataPacket p;
    Packet::Decode(reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<int>(bytes.size()), QString(), p);
    return p;
}

ErgometerDevice::Handle ScriptedDevice::OpenDevice(uint32_t)
{
    ++m_state->opens;
    if (m_state->throwOnOpen)
        throw Error("chip not answering");
    return m_state->present ? 0 : InvalidHandle;
}

bool ScriptedDevice::ReadData(Handle, uint8_t *buffer, uint32_t &length)
{
    if (m_state->reads.empty()) {
        length = 0;
        return true;
    }
    const Read read = m_state->reads.front();
    m_state->reads.pop_front();
    if (read.kind == Read::Fail)
        return false;
    length = read.kind == Read::Idle ? 0 : static_cast<uint32_t>(read.bytes.size());
    std::memcpy(buffer, read.bytes.constData(), length);
    return true;
}

bool RecordingView::AskTestInfo(QString &supervisor, QString &additionalInfo)
{
    ++asks;
    askedSupervisor = supervisor;
    askedInfo = additionalInfo;
    supervisor = answerSupervisor;
    if (!answerNotes.isEmpty())
        additionalInfo += QStringLiteral("\n") + answerNotes;
    return true;
}

void ErgometerRegisterTest::SetUp()
{
    RegisterTest::SetUp();
    CQelGroup &group = TestRegister::AddGroup(Manager(), QStringLiteral("Cyclists"));
    person = &TestRegister::AddPerson(*manager, group, QStringLiteral("Virtanen"), QStringLiteral("Aino"),
                                      [](CQelPerson &p) {
                                          p.Sex = QStringLiteral("F");
                                          p.DateOfBirth = QelDate::FromDate(QDate::currentDate().addYears(-36).addDays(-10));
                                          p.Weight = 62500;
                                      });
}
