#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// A packet trace is a text file with one read per line: the time in
// milliseconds of test time, then every byte as in the raw text ("%02X ").
// Empty lines and lines starting with # are ignored.
namespace PacketTrace {

QString Line(qint64 msecs, const QByteArray &bytes);

enum class LineKind { Packet, Skip, Bad };
LineKind Parse(QStringView line, qint64 &msecs, QByteArray &bytes);

} // namespace PacketTrace
