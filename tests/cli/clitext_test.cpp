// The tab-separated output's field texts.
#include "cli/clicommand.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

TEST(CliText, WholeNumbersInDigitsOthersAsTheShortestText)
{
    const std::pair<QJsonValue, const char *> cases[] = {
        {0.0, "0"},
        {100000.0, "100000"},
        {3000000000.0, "3000000000"},
        {-4294967296.0, "-4294967296"},
        {9007199254740992.0, "9007199254740992"},
        {0.93, "0.93"},
        {53.75, "53.75"},
        {-1.5e-7, "-1.5e-07"},
        {1e300, "1e+300"},
        {true, "1"},
        {QJsonArray{300, 450.5, 100000}, "300,450.5,100000"},
        {QStringLiteral("a\tb"), "a\\tb"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(CliText(value), QString::fromLatin1(text)) << text;
}

} // namespace
