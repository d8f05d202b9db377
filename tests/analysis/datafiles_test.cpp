// The generated data files against the tables they are made from.
#include "base/paths.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The data rows of a source table, split at commas, header dropped.
QList<QStringList> SourceRows(const QString &name)
{
    QFile file(QStringLiteral(VELTRA_DATA_SOURCE_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows << lines[i].trimmed().split(QLatin1Char(','));
    return rows;
}

QByteArray DataFile(const QString &name)
{
    QFile file(Paths::DataFile(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

} // namespace

TEST(DataFiles, AstrandTablesHoldTheirSourceValuesRowByRow)
{
    for (const auto &[source, target] : {std::pair{"astrand_men.csv", "menAstrand.bin"},
                                         std::pair{"astrand_women.csv", "womenAstrand.bin"}}) {
        SCOPED_TRACE(target);
        const QList<QStringList> rows = SourceRows(QString::fromLatin1(source));
        const QByteArray bytes = DataFile(QString::fromLatin1(target));
        ASSERT_EQ(rows.size(), 53);
        ASSERT_EQ(bytes.size(), 477 * 4);
        std::vector<std::vector<float>> table;
        for (int r = 0; r < 53; ++r) {
            ASSERT_EQ(rows[r].size(), 10);
            EXPECT_EQ(rows[r][0].toInt(), 118 + r);
            std::vector<float> row;
            for (int c = 0; c < 9; ++c) {
                const float stored = qFromLittleEndian<float>(bytes.constData() + (r * 9 + c) * 4);
                EXPECT_EQ(stored, rows[r][1 + c].toFloat()) << "hr " << 118 + r << ", column " << c;
                row.push_back(stored);
            }
            table.push_back(row);
        }
        // More work at the same heart rate means a higher capacity; a higher
        // heart rate at the same work a lower one.
        for (int r = 0; r < 53; ++r)
            for (int c = 1; c < 9; ++c)
                EXPECT_LT(table[r][c - 1], table[r][c]) << "hr " << 118 + r << ", column " << c;
        for (int r = 1; r < 53; ++r)
            for (int c = 0; c < 9; ++c)
                EXPECT_LE(table[r][c], table[r - 1][c]) << "hr " << 118 + r << ", column " << c;
    }
}

TEST(DataFiles, ClassLimitFilesHoldTheirSourceLimitsColumnByColumn)
{
    for (const auto &[source, target] : {std::pair{"class_men.csv", "Male_class.num"},
                                         std::pair{"class_women.csv", "Female_class.num"}}) {
        SCOPED_TRACE(target);
        const QList<QStringList> rows = SourceRows(QString::fromLatin1(source));
        const QStringList numbers =
            QString::fromLatin1(DataFile(QString::fromLatin1(target))).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        ASSERT_EQ(rows.size(), 16);
        ASSERT_EQ(numbers.size(), 96);
        for (int band = 0; band < 16; ++band) {
            int previous = 0;
            for (int k = 0; k < 6; ++k) {
                bool ok = false;
                const int stored = numbers[k * 16 + band].toInt(&ok);
                ASSERT_TRUE(ok);
                EXPECT_EQ(stored, rows[band][1 + k].toInt()) << "band " << band << ", limit " << k;
                if (k > 0) {
                    EXPECT_LT(previous, stored) << "band " << band << ", limit " << k;
                }
                previous = stored;
            }
        }
    }
}
