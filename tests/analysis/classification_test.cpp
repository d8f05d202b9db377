#include "analysis/classification.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// First and last age of each band, in row order.
constexpr int Bands[16][2] = {{12, 13}, {14, 15}, {16, 17}, {18, 19}, {20, 24}, {25, 29}, {30, 34}, {35, 39},
                              {40, 44}, {45, 49}, {50, 54}, {55, 59}, {60, 64}, {65, 69}, {70, 74}, {75, 79}};

class Classification : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(TTestClassification::LoadTables()); }
    // Every test leaves the shipped limits behind for the next one.
    void TearDown() override { TTestClassification::LoadTables(); }

    static int ClassOf(int age, const char *sex, double value)
    {
        TTestClassification c;
        c.SetPerson(age, QString::fromLatin1(sex));
        return c.Classify(value);
    }
};

void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST_F(Classification, EachLimitBelongsToTheLowerClassExceptL0)
{
    for (const bool men : {true, false}) {
        for (int band = 0; band < 16; ++band) {
            const auto &l = TTestClassification::TableRow(men, band);
            for (const int age : Bands[band]) {
                SCOPED_TRACE(testing::Message() << (men ? "men" : "women") << ", age " << age);
                const char *sex = men ? "M" : "F";
                EXPECT_EQ(ClassOf(age, sex, -1), 1);
                EXPECT_EQ(ClassOf(age, sex, l[0] - 0.001), 1);
                EXPECT_EQ(ClassOf(age, sex, l[0]), 2);
                for (int k = 1; k < 6; ++k) {
                    EXPECT_EQ(ClassOf(age, sex, l[k]), k + 1) << "at L" << k;
                    EXPECT_EQ(ClassOf(age, sex, l[k] + 0.001), k + 2) << "above L" << k;
                }
            }
        }
    }
}

TEST_F(Classification, RowFollowsAgeBandAndOnlyCapitalMSelectsMen)
{
    struct Case
    {
        int age;
        const char *sex;
        bool men;
        int band;
    };
    const Case cases[] = {
        {12, "M", true, 0}, {24, "M", true, 4}, {25, "M", true, 5}, {79, "M", true, 15},
        {30, "m", false, 6}, {30, "F", false, 6}, {30, "", false, 6}, {30, "f", false, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.age << " " << c.sex);
        TTestClassification classification;
        classification.SetPerson(c.age, QString::fromLatin1(c.sex));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(classification.GetLimit(k), TTestClassification::TableRow(c.men, c.band)[k]);
    }
    // The men's and women's rows differ, so the cases above tell them apart.
    EXPECT_NE(TTestClassification::TableRow(true, 6), TTestClassification::TableRow(false, 6));
}

TEST_F(Classification, AgesOutsideTheBandsCannotBeClassified)
{
    for (const int age : {11, 80, 0, -1, 99}) {
        SCOPED_TRACE(age);
        TTestClassification c;
        c.SetPerson(age, QStringLiteral("M"));
        EXPECT_EQ(c.Classify(45), 0);
        EXPECT_EQ(c.Classify(1000), 0);
        EXPECT_EQ(c.GetLimit(0), 0);
        EXPECT_EQ(c.GetLimit(5), 0);
    }
}

TEST_F(Classification, ShippedMenRowForTwentiesMatchesThePublishedNorms)
{
    // men 20-24: <32 very poor, 32-37 poor, ..., 57-62 very good, >62 excellent
    const std::pair<double, int> cases[] = {{31.9, 1}, {32, 2}, {37, 2}, {37.5, 3}, {43, 3}, {50, 4},
                                            {56, 5}, {62, 6}, {62.1, 7}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(ClassOf(22, "M", value), expected) << value;
}

TEST_F(Classification, MissingFileLeavesTheTablesAsTheyWere)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("Male_class.num")), QByteArray(96 * 2, ' ').replace(0, 1, "1"));
    const auto before = TTestClassification::TableRow(true, 0);
    // Only the men's file is there: nothing is read from it either.
    EXPECT_FALSE(TTestClassification::LoadTables(dir.path()));
    EXPECT_EQ(TTestClassification::TableRow(true, 0), before);
}

TEST_F(Classification, ShortOrNonNumericFileStopsWhereItFails)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("Male_class.num")), "1 2 3\n");
    WriteFile(dir.filePath(QStringLiteral("Female_class.num")), "5 6 x 8 9\n");
    const int men3 = TTestClassification::TableRow(true, 3)[0];
    const int menLimit1 = TTestClassification::TableRow(true, 0)[1];
    const int women2 = TTestClassification::TableRow(false, 2)[0];
    const int women3 = TTestClassification::TableRow(false, 3)[0];

    EXPECT_TRUE(TTestClassification::LoadTables(dir.path()));
    // Limit 0 of the first bands comes first in the files.
    EXPECT_EQ(TTestClassification::TableRow(true, 0)[0], 1);
    EXPECT_EQ(TTestClassification::TableRow(true, 1)[0], 2);
    EXPECT_EQ(TTestClassification::TableRow(true, 2)[0], 3);
    EXPECT_EQ(TTestClassification::TableRow(true, 3)[0], men3);
    EXPECT_EQ(TTestClassification::TableRow(true, 0)[1], menLimit1);
    EXPECT_EQ(TTestClassification::TableRow(false, 0)[0], 5);
    EXPECT_EQ(TTestClassification::TableRow(false, 1)[0], 6);
    EXPECT_EQ(TTestClassification::TableRow(false, 2)[0], women2);
    EXPECT_EQ(TTestClassification::TableRow(false, 3)[0], women3); // nothing after the failure
}

TEST_F(Classification, AFailureInOneFileStopsTheReadingOfBoth)
{
    // The files are read in turns, men's limit first; the men's file ends
    // after three values, so the women's fourth is not read although it is there.
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("Male_class.num")), "1 2 3\n");
    QByteArray women;
    for (int i = 0; i < 96; ++i)
        women += QByteArray::number(100 + i) + ' ';
    WriteFile(dir.filePath(QStringLiteral("Female_class.num")), women);
    const int women3 = TTestClassification::TableRow(false, 3)[0];
    const int womenLimit5 = TTestClassification::TableRow(false, 15)[5];

    EXPECT_TRUE(TTestClassification::LoadTables(dir.path()));
    EXPECT_EQ(TTestClassification::TableRow(false, 2)[0], 102);
    EXPECT_EQ(TTestClassification::TableRow(false, 3)[0], women3);
    EXPECT_EQ(TTestClassification::TableRow(false, 15)[5], womenLimit5);
}

TEST(FitnessClasses, NamesAndColours)
{
    const std::tuple<int, const char *, unsigned> classes[] = {
        {0, "can't classify", 0x800080}, {1, "very poor", 0x808080}, {2, "poor", 0x808000},
        {3, "fair", 0x008000},           {4, "average", 0x008080},   {5, "good", 0x0000FF},
        {6, "very good", 0x000080},      {7, "excellent", 0x000000}};
    for (const auto &[cls, name, colour] : classes) {
        EXPECT_EQ(FitnessClassName(cls), QString::fromLatin1(name));
        EXPECT_EQ(FitnessClassColour(cls), colour) << cls;
    }
}
