#include "browser/nameorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList Sorted(QStringList names, const CNameOrder &order)
{
    std::sort(names.begin(), names.end(), [&order](const QString &a, const QString &b) { return order(a, b); });
    return names;
}

} // namespace

TEST(NameOrderTest, CaseBlindNumbersByValueAndTheLocalesLetters)
{
    const QStringList names = {QStringLiteral("beta"), QStringLiteral("Kuntokeskus Åbo"), QStringLiteral("alpha"),
                               QStringLiteral("Alpha"), QStringLiteral("Cycling Team 101"),
                               QStringLiteral("cycling team 16"), QStringLiteral("Zeta"), QStringLiteral("Örebro"),
                               QStringLiteral("Ähtäri"), QStringLiteral("Aalto")};
    // Finnish and Swedish put Å, Ä and Ö after Z; English among the A and O.
    EXPECT_EQ(Sorted(names, CNameOrder(QLocale(QLocale::Finnish, QLocale::Finland))),
              (QStringList{QStringLiteral("Aalto"), QStringLiteral("Alpha"), QStringLiteral("alpha"),
                           QStringLiteral("beta"), QStringLiteral("cycling team 16"),
                           QStringLiteral("Cycling Team 101"), QStringLiteral("Kuntokeskus Åbo"),
                           QStringLiteral("Zeta"), QStringLiteral("Ähtäri"), QStringLiteral("Örebro")}));
    EXPECT_EQ(Sorted(names, CNameOrder(QLocale::c())),
              (QStringList{QStringLiteral("Aalto"), QStringLiteral("Ähtäri"), QStringLiteral("Alpha"),
                           QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("cycling team 16"),
                           QStringLiteral("Cycling Team 101"), QStringLiteral("Kuntokeskus Åbo"),
                           QStringLiteral("Örebro"), QStringLiteral("Zeta")}));
}
