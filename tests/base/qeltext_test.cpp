#include "base/qeltext.h"

#include <gtest/gtest.h>

namespace {

TEST(QelText, Utf8ElseWindows1252)
{
    struct Case
    {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"\xc3\x85strand", QStringLiteral("\u00c5strand")},
        {"\xc5strand", QStringLiteral("\u00c5strand")},
        {"\x80 \x8a \x9f", QStringLiteral("\u20ac \u0160 \u0178")},
        // The five unassigned codes stay as their control characters.
        {"\x81\x8d", QStringLiteral("\u0081\u008d")},
        // A UTF-8 sequence cut short is not UTF-8.
        {"M\xc3", QStringLiteral("M\u00c3")},
        {"", QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QelText::FromRegister(c.bytes), c.text) << c.bytes.toHex().constData();
    EXPECT_EQ(QelText::FromRegister(nullptr, 3), QString());
}

TEST(QelText, WritesUtf8)
{
    const QString text = QStringLiteral("J\u00e4rvenp\u00e4\u00e4 \u20ac");
    EXPECT_EQ(QelText::ToRegister(text), text.toUtf8());
    EXPECT_EQ(QelText::FromRegister(QelText::ToRegister(text)), text);
}

} // namespace
