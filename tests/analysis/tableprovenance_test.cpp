// Which results rest on derived table values, as the windows and reports
// say in their footnotes.
#include "support/registertest.h"

#include "analysis/astrandanalyze.h"
#include "analysis/astrandcalc.h"
#include "analysis/classification.h"
#include "analysis/tableprovenance.h"
#include "analysis/ymcaanalyze.h"
#include "base/qeldate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class TableProvenanceTest : public ResultsRegisterTest
{
protected:
    void SetUp() override
    {
        ResultsRegisterTest::SetUp();
        man = &TestRegister::AddPerson(*manager, *group, QStringLiteral("Berg"), QStringLiteral("Erik"),
                                       TestRegister::SexAndBirth(QStringLiteral("M"), QelDate::Encode(1970, 6, 15)));
        woman = &TestRegister::AddPerson(*manager, *group, QStringLiteral("Lind"), QStringLiteral("Anna"),
                                         TestRegister::SexAndBirth(QStringLiteral("F"), QelDate::Encode(1980, 1, 10)));
    }

    CQelPerson *man = nullptr;
    CQelPerson *woman = nullptr;
};

// The source tables' marks, counted without the program's reader.
int SourceMarks(const QString &name, const QString &mark)
{
    QFile file(QStringLiteral(VELTRA_DATA_SOURCE_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int count = 0;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i)
        count += int(lines[i].trimmed().split(QLatin1Char(',')).mid(1).count(mark));
    return count;
}

} // namespace

TEST_F(TableProvenanceTest, AstrandResultRestsOnTheCellAndTheClassRowItWasTakenFrom)
{
    struct Case
    {
        int year, workload, heartRate;
        DerivedBasis expected;
    } cases[] = {
        {2010, 300, 118, {false, false}}, // published cell, age 39 published band
        {2010, 450, 118, {true, false}},  // an in-between workload column
        {2010, 450, 170, {true, false}},  // a published value replaced by the model's
        {2041, 300, 118, {false, true}},  // age 70
        {2041, 450, 175, {false, false}}, // beyond the table: no estimate rests on anything
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year * 10000 + c.workload * 1000 + c.heartRate);
        const CQelAstrand &test = AddAstrand(*man, QelDate::Encode(c.year, 1, 5), 80, 185, c.workload, c.heartRate, 0);
        const AstrandAnalyze analysis(test, *manager);
        const DerivedBasis basis = BasisOf(analysis);
        EXPECT_EQ(basis, c.expected);
        // One footnote for each derived part, none otherwise, and the marker with it.
        const std::vector<Footnote> notes = DerivedFootnotes(basis);
        EXPECT_EQ(int(notes.size()), int(c.expected.AstrandCell) + int(c.expected.ClassRow));
        EXPECT_EQ(!EstimateMarker(basis).isEmpty(), c.expected.AstrandCell);
        EXPECT_EQ(!ClassMarker(basis).isEmpty(), c.expected.ClassRow);
        if (c.expected.AstrandCell) {
            EXPECT_EQ(notes.front().Marker, EstimateMarker(basis));
        }
        if (c.expected.ClassRow) {
            EXPECT_EQ(notes.back().Marker, ClassMarker(basis));
        }
    }
}

TEST_F(TableProvenanceTest, YmcaResultRestsOnlyOnItsClassRow)
{
    for (const auto &[year, derived] : {std::pair{1995, true}, std::pair{2020, false}, std::pair{2047, true}}) {
        SCOPED_TRACE(year);
        CQelYMCA &test = AddYMCA(*woman, QelDate::Encode(year, 3, 1), 60, 180, {true, 450, 600, 105, 120, 135});
        const YmcaAnalyze analysis(test, *manager);
        ASSERT_TRUE(analysis.HasEstimate());
        EXPECT_EQ(BasisOf(analysis), (DerivedBasis{false, derived}));
    }
}

TEST_F(TableProvenanceTest, CompanionFilesMarkWhatTheSourceTablesMark)
{
    const TableProvenance shipped = TableProvenance::Load();
    const std::pair<const char *, bool> tables[] = {{"astrand_men_provenance.csv", true},
                                                    {"astrand_women_provenance.csv", false}};
    for (const auto &[source, men] : tables) {
        int derived = 0;
        for (int hr = AstrandCalc::FirstHeartRate; hr <= AstrandCalc::LastHeartRate; ++hr)
            for (int column = 0; column < AstrandCalc::Columns; ++column)
                derived += shipped.AstrandCellDerived(men, hr, (men ? 300 + 150 * column : 300 + 75 * column));
        const QString name = QString::fromLatin1(source);
        EXPECT_EQ(derived, SourceMarks(name, QStringLiteral("D")) + SourceMarks(name, QStringLiteral("X"))) << source;
    }
    for (const bool men : {true, false}) {
        int derivedBands = 0;
        for (int age = 12; age <= 79; ++age)
            derivedBands += shipped.ClassRowDerived(men, age) && TTestClassification::BandAges(TTestClassification::Band(age)).first == age;
        EXPECT_EQ(derivedBands, 7);
        EXPECT_TRUE(shipped.ClassRowDerived(men, 19));
        EXPECT_FALSE(shipped.ClassRowDerived(men, 20));
        EXPECT_FALSE(shipped.ClassRowDerived(men, 64));
        EXPECT_TRUE(shipped.ClassRowDerived(men, 65));
        EXPECT_FALSE(shipped.ClassRowDerived(men, 80));
    }
}

TEST(TableProvenance, AMissingOrDamagedCompanionFileMarksNothingDerived)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Men's class marks with a row too few, women's with a foreign letter.
    QFile men(dir.filePath(QStringLiteral("Male_class.provenance")));
    ASSERT_TRUE(men.open(QIODevice::WriteOnly));
    men.write(QByteArray("D\n").repeated(15));
    men.close();
    QFile women(dir.filePath(QStringLiteral("Female_class.provenance")));
    ASSERT_TRUE(women.open(QIODevice::WriteOnly));
    women.write(QByteArray("D\n").repeated(15) + "X\n");
    women.close();
    const TableProvenance provenance = TableProvenance::Load(dir.path());
    EXPECT_FALSE(provenance.ClassRowDerived(true, 12));
    EXPECT_FALSE(provenance.ClassRowDerived(false, 12));
    EXPECT_FALSE(provenance.AstrandCellDerived(true, 118, 450)); // no file at all
}

TEST(TableProvenance, TypicalErrorStandsBesideEveryEstimate)
{
    EXPECT_EQ(TypicalErrorText(TestKind::Astrand), QStringLiteral("typical error of the method ±15 %"));
    EXPECT_EQ(TypicalErrorText(TestKind::YMCA), QStringLiteral("typical error of the method ±15 %"));
    EXPECT_TRUE(TypicalErrorText(TestKind::Manual).isEmpty());
}
