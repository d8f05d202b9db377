#include "ergometer/packettrace.h"

#include "ergometer/datapacket.h"

#include <QList>

namespace PacketTrace {

QString Line(qint64 msecs, const QByteArray &bytes)
{
    return QString::number(msecs) + QLatin1Char(' ')
           + Packet::RawText(reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<int>(bytes.size()));
}

LineKind Parse(QStringView line, qint64 &msecs, QByteArray &bytes)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return LineKind::Skip;
    const QList<QStringView> words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    msecs = words.first().toLongLong(&ok);
    if (!ok || msecs < 0 || words.size() - 1 > Packet::BufferSize)
        return LineKind::Bad;
    bytes.clear();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const uint value = words[i].toUInt(&ok, 16);
        if (!ok || words[i].size() != 2)
            return LineKind::Bad;
        bytes.append(static_cast<char>(value));
    }
    return LineKind::Packet;
}

} // namespace PacketTrace
