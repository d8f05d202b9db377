#include "base/qeltext.h"

#include <QStringDecoder>

namespace QelText {

QString FromWindows1252(const char *bytes, qsizetype length)
{
    // 0x80-0x9F differ from Latin-1; 0 marks the five unassigned codes,
    // which are kept as their C1 control characters.
    static const char16_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString out(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0 && high[b - 0x80] != 0)
            c = high[b - 0x80];
        out[i] = QChar(c);
    }
    return out;
}

QString FromRegister(const char *bytes, qsizetype length, bool *windows1252)
{
    if (windows1252)
        *windows1252 = false;
    if (!bytes || length <= 0)
        return QString();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes, length));
    if (!utf8.hasError())
        return text;
    if (windows1252)
        *windows1252 = true;
    return FromWindows1252(bytes, length);
}

QByteArray ToRegister(const QString &text)
{
    return text.toUtf8();
}

} // namespace QelText
