#include "ergometer/replayergometer.h"

#include "ergometer/packettrace.h"

#include <QFile>
#include <QTextStream>

namespace {
// The bike's test clock runs for an hour at most.
constexpr qint64 MaxGapMsecs = 3600 * 1000;
} // namespace

bool ReplayErgometer::Load(const QString &path, std::vector<Read> &reads, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("replay: cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QTextStream in(&file);
    int lineNumber = 0;
    qint64 last = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        Read read;
        switch (PacketTrace::Parse(line, read.msecs, read.bytes)) {
        case PacketTrace::LineKind::Skip:
            continue;
        case PacketTrace::LineKind::Bad:
            error = QStringLiteral("replay: %1:%2: not a packet line").arg(path).arg(lineNumber);
            return false;
        case PacketTrace::LineKind::Packet:
            if (read.msecs < last) {
                error = QStringLiteral("replay: %1:%2: time goes backwards").arg(path).arg(lineNumber);
                return false;
            }
            if (!reads.empty() && read.msecs - last > MaxGapMsecs) {
                error = QStringLiteral("replay: %1:%2: a time jump of %3 ms (at most an hour between two reads)")
                            .arg(path)
                            .arg(lineNumber)
                            .arg(read.msecs - last);
                return false;
            }
            last = read.msecs;
            reads.push_back(std::move(read));
        }
    }
    return true;
}

std::unique_ptr<ErgometerDevice> ReplayErgometer::Create(const DeviceOptions &options, QString &error)
{
    QString path;
    double speed = 1;
    for (const auto &[key, value] : options.items) {
        bool ok = true;
        if (key == QLatin1String("file"))
            path = value;
        else if (key == QLatin1String("speed"))
            speed = value.toDouble(&ok);
        else
            ok = false;
        if (!ok || speed < 0.1 || speed > 200) {
            error = QStringLiteral("replay: bad option '%1=%2'").arg(key, value);
            return nullptr;
        }
    }
    if (path.isEmpty()) {
        error = QStringLiteral("replay: no file given (replay:file=PATH)");
        return nullptr;
    }
    std::vector<Read> reads;
    if (!Load(path, reads, error))
        return nullptr;
    return std::make_unique<ReplayErgometer>(std::move(reads), speed);
}

ReplayErgometer::ReplayErgometer(std::vector<Read> reads, double speed)
    : PacedErgometer(speed), m_reads(std::move(reads))
{
}

PacedErgometer::Emission ReplayErgometer::Next(double &delayMsecs)
{
    if (m_next >= m_reads.size()) {
        delayMsecs = 0;
        return {Emission::End, {}, 0};
    }
    delayMsecs = m_next == 0 ? 0 : static_cast<double>(m_reads[m_next].msecs - m_reads[m_next - 1].msecs);
    return {Emission::Bytes, m_reads[m_next++].bytes, 0};
}
