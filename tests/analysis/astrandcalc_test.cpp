#include "support/registertest.h"

#include "analysis/astrandcalc.h"
#include "base/paths.h"

#include <QFile>

#include <sqlite3.h>

namespace {

class AstrandCalcTest : public ResultsRegisterTest
{
protected:
    // VO2 of a fresh calculator, as every caller builds one.
    long double Estimate(const char *sex, int maxHr, int workload, int hr, const QString &dataDir = Paths::DataDir())
    {
        AstrandCalc calc(*manager, dataDir);
        calc.SetPerson(40, QString::fromLatin1(sex), maxHr);
        calc.SetTest(workload, hr);
        const long double vo2 = calc.Calculate();
        factor = calc.GetHrFactor();
        tableValue = calc.GetTableValue();
        return vo2;
    }

    void Exec(const char *sql)
    {
        ASSERT_EQ(sqlite3_exec(manager->Database()->Handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    double factor = 0;
    float tableValue = 0;
};

} // namespace

TEST(AstrandColumns, WorkloadBandsByLowerLimit)
{
    const std::tuple<bool, int, int> cases[] = {
        {true, 0, 0},    {true, 299, 0},  {true, 449, 0},  {true, 450, 1},    {true, 1499, 7},
        {true, 1500, 8}, {true, 2000, 8}, {false, 374, 0}, {false, 375, 1},   {false, 899, 7},
        {false, 900, 8}, {false, 0, 0},   {false, 1500, 8}, {true, -100, 0},
    };
    for (const auto &[men, workload, column] : cases)
        EXPECT_EQ(AstrandCalc::Column(men, workload), column) << (men ? "men " : "women ") << workload;
}

TEST_F(AstrandCalcTest, PublishedCellsWithFactorOne)
{
    // Maximum heart rate 195 carries the factor 1.00.
    const std::tuple<const char *, int, int, double> cells[] = {
        {"M", 300, 120, 2.2}, {"M", 600, 130, 3.0}, {"M", 1200, 150, 4.3}, {"M", 1500, 160, 4.8},
        {"F", 300, 130, 2.1}, {"F", 600, 150, 2.5}, {"F", 750, 160, 2.6}, {"F", 900, 150, 3.5},
    };
    for (const auto &[sex, workload, hr, vo2] : cells) {
        EXPECT_NEAR(double(Estimate(sex, 195, workload, hr)), vo2, 1e-6) << sex << " " << workload << "/" << hr;
        EXPECT_EQ(factor, 1.0);
    }
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(AstrandCalcTest, HeartRateRowsAndTheirEnds)
{
    // men 300 kpm/min: 2.3 at 118, 1.2 at 170; men 1500: 8.4 at 118, 4.3 at 170
    const std::tuple<int, int, float> cases[] = {
        {300, 118, 2.3f}, {300, 170, 1.2f}, {1500, 118, 8.4f}, {1500, 170, 4.3f},
        {300, 117, 0},    {300, 0, 0},      {300, 171, 0},     {300, 250, 0},
    };
    for (const auto &[workload, hr, value] : cases) {
        Estimate("M", 195, workload, hr);
        EXPECT_EQ(tableValue, value) << workload << "/" << hr;
    }
}

TEST_F(AstrandCalcTest, OnlyCapitalMUsesTheMensTable)
{
    // 600 kpm/min at 150 bpm: men 2.3, women 2.5
    const std::pair<const char *, float> cases[] = {{"M", 2.3f}, {"m", 2.5f}, {"F", 2.5f}, {"", 2.5f}, {"f", 2.5f}};
    for (const auto &[sex, value] : cases) {
        Estimate(sex, 195, 600, 150);
        EXPECT_EQ(tableValue, value) << "'" << sex << "'";
    }
}

TEST_F(AstrandCalcTest, HrFactorFromTheTableElseFallbacks)
{
    Exec("DELETE FROM Veltra653HrFactor WHERE MaxHR = 180");
    const std::pair<int, double> cases[] = {
        {190, 0.93}, {141, 0.58}, {221, 1.13}, {230, 1.13}, {222, 1.13}, {130, 0.58}, {140, 0.58}, {180, 1.0},
    };
    for (const auto &[maxHr, expected] : cases) {
        const long double vo2 = Estimate("M", maxHr, 1200, 150);
        EXPECT_DOUBLE_EQ(factor, expected) << maxHr;
        EXPECT_NEAR(double(vo2), expected * 4.3, 1e-6) << maxHr;
    }
}

TEST_F(AstrandCalcTest, FailingFactorQueryGivesNoEstimate)
{
    Exec("DROP TABLE Veltra653HrFactor");
    EXPECT_EQ(Estimate("M", 190, 1200, 150), 0);
    EXPECT_EQ(factor, 0);
}

TEST_F(AstrandCalcTest, MissingTableFileIsNamedAndStopsEveryEstimate)
{
    const QString dir = TempPath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(QFile::copy(Paths::DataFile(QStringLiteral("womenAstrand.bin")), dir + QStringLiteral("/womenAstrand.bin")));

    // The women's table is there, yet a woman's test gets no estimate either.
    EXPECT_EQ(Estimate("F", 195, 600, 150, dir), 0);
    EXPECT_EQ(tableValue, 0);
    EXPECT_EQ(ui.MessageTexts(),
              QStringList{QStringLiteral("'menAstrand.bin'-file doesn't exist!\nCannot calculate VO2 values!")});

    // Once per file and calculator: two calculations, both files missing.
    ui.TakeMessages();
    const QString empty = TempPath(QStringLiteral("empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    Estimate("M", 195, 600, 150, empty);
    Estimate("M", 195, 600, 150, empty);
    EXPECT_EQ(ui.MessageTexts().size(), 4);
    EXPECT_EQ(ui.MessageTexts().filter(QStringLiteral("'womenAstrand.bin'")).size(), 2);
}

TEST_F(AstrandCalcTest, ShortTableFileFillsOnlyItsLeadingRows)
{
    const QString dir = TempPath(QStringLiteral("short"));
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const char *name : {"menAstrand.bin", "womenAstrand.bin"}) {
        QFile full(Paths::DataFile(QString::fromLatin1(name)));
        ASSERT_TRUE(full.open(QIODevice::ReadOnly));
        QFile part(dir + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        part.write(full.read(9 * 4)); // the 118 bpm row only
    }
    Estimate("M", 195, 300, 118, dir);
    EXPECT_EQ(tableValue, 2.3f);
    Estimate("M", 195, 300, 119, dir);
    EXPECT_EQ(tableValue, 0);
    EXPECT_TRUE(ui.Messages().isEmpty());
}
