#pragma once

#include <QByteArray>
#include <QString>

// Texts are written to the register as UTF-8. Registers written by the older
// Windows program hold their texts in its code page: a text that is not valid
// UTF-8 is read as Windows-1252.
namespace QelText {

// windows1252, when given, tells whether the text was read as Windows-1252.
QString FromRegister(const char *bytes, qsizetype length, bool *windows1252 = nullptr);
QString FromWindows1252(const char *bytes, qsizetype length);
inline QString FromRegister(const QByteArray &bytes)
{
    return FromRegister(bytes.constData(), bytes.size());
}
QByteArray ToRegister(const QString &text);

} // namespace QelText
