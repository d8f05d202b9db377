// The export of a test's data (text, ranges, workbook, writing) and what
// the analysis windows' fields show.
#include "support/registertest.h"

#include "base/qeldate.h"

#include "analysis/analysisview.h"
#include "analysis/astrandanalyze.h"
#include "analysis/manualanalyze.h"
#include "analysis/testexport.h"
#include "analysis/ymcaanalyze.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

using TestParams::TestData;
namespace R = TestRegister;

// A recording of `samples` seconds, newest first, at 100 + time % 50 bpm.
std::vector<TestData> Recording(int samples)
{
    std::vector<TestData> data;
    for (int t = samples - 1; t >= 0; --t)
        data.push_back({t, 100 + t % 50, 150, 0, 60});
    return data;
}

// The lines after the units line.
int SampleLines(const QString &text, const QString &unitsLine)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return int(lines.size() - lines.indexOf(unitsLine) - 1);
}

// One part of a workbook file, read back with unzip.
QString WorkbookPart(const QString &path, const char *name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QString::fromLatin1(name)});
    EXPECT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0) << name;
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// One cell of a workbook's first sheet as the reader sees it.
struct WorkbookCell
{
    QString type;         // the t attribute: "s" for a shared text, empty for a number
    QString value;        // the <v> element
    QString numberFormat; // the format code of its style; empty for none
};

WorkbookCell ReadCell(const QString &path, const QString &ref)
{
    const QString sheet = WorkbookPart(path, "xl/worksheets/sheet1.xml");
    const QRegularExpressionMatch cell =
        QRegularExpression(QStringLiteral("<c r=\"%1\"([^>]*)>(.*?)</c>").arg(ref)).match(sheet);
    if (!cell.hasMatch())
        return {};
    const QString attributes = cell.captured(1);
    const auto attribute = [&attributes](const char *name) {
        return QRegularExpression(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QLatin1String(name)))
            .match(attributes)
            .captured(1);
    };
    WorkbookCell result{attribute("t"),
                        QRegularExpression(QStringLiteral("<v>([^<]*)</v>")).match(cell.captured(2)).captured(1),
                        {}};
    const QString style = attribute("s");
    if (style.isEmpty())
        return result;
    // The style indexes the cell formats, whose number format is a built-in
    // one or one the workbook lists.
    const QString styles = WorkbookPart(path, "xl/styles.xml");
    const QString cellXfs = QRegularExpression(QStringLiteral("<cellXfs[^>]*>(.*?)</cellXfs>"),
                                               QRegularExpression::DotMatchesEverythingOption)
                                .match(styles)
                                .captured(1);
    QStringList xfs;
    for (const QRegularExpressionMatch &xf : QRegularExpression(QStringLiteral("<xf\\b[^>]*>")).globalMatch(cellXfs))
        xfs << xf.captured();
    const qsizetype index = style.toInt();
    EXPECT_LT(index, xfs.size()) << style.toStdString();
    if (index >= xfs.size())
        return result;
    const QString id = QRegularExpression(QStringLiteral("numFmtId=\"(\\d+)\"")).match(xfs[index]).captured(1);
    const std::map<QString, QString> builtIn = {{"0", ""}, {"1", "0"}, {"2", "0.00"}};
    if (const auto it = builtIn.find(id); it != builtIn.end())
        result.numberFormat = it->second;
    else
        result.numberFormat = QRegularExpression(QStringLiteral("<numFmt numFmtId=\"%1\" formatCode=\"([^\"]*)\"").arg(id))
                                  .match(styles)
                                  .captured(1);
    return result;
}

class Export : public ResultsRegisterTest
{
protected:
    void SetUp() override
    {
        ResultsRegisterTest::SetUp();
        person = &R::AddPerson(*manager, *group, QStringLiteral("Berg"), QStringLiteral("Erik"),
                               R::SexAndBirth(QStringLiteral("M"), QelDate::Encode(1970, 6, 15)));
    }

    CQelAstrand &StoredAstrand(std::vector<TestData> data, std::vector<int32_t> workloadInfo)
    {
        CQelAstrand test(person);
        test.Created = QelDate::Encode(2024, 3, 5, 9, 7, 2);
        test.PersonWeight = 80;
        test.MaxHeartRate = 190;
        test.Workload = 900;
        test.AcceptedHr = 140;
        test.Misc = 1;
        test.Data = std::move(data);
        test.WorkloadInfo = std::move(workloadInfo);
        EXPECT_TRUE(manager->AddTest(test, SampleOrder::Stored));
        return manager->Tests<TestKind::Astrand>(person).back();
    }

    CQelPerson *person = nullptr;
};

TEST_F(Export, AstrandTextHasTheSummaryAndEverySampleWithItsWorkload)
{
    // The third second has no workload entry.
    const CQelAstrand &test = StoredAstrand({{2, 121, 0, 0, 0}, {1, 120, 0, 0, 0}, {0, 119, 0, 0, 0}}, {450, 600});
    const AstrandAnalyze analysis(test, *manager);
    const QString vo2 = AnalysisView::Figure(analysis.VO2);
    const QString perKg = AnalysisView::Figure(analysis.VO2PerKg);
    EXPECT_EQ(AstrandExport(test, analysis, ExportRange::Whole()).Text(),
              QStringLiteral("Åstrand test done by Erik Berg\n"
                             " Test date 5.3.2024  9:07:02\n"
                             "Test Results:\n"
                             "Maximum O2 Uptake [l/min] =\t%1\n"
                             "Maximum O2 Uptake [ml/kg/min] =\t%2\n"
                             "Test Classification =\t%3\n"
                             "\n"
                             "Time\tCorresponding heart rate\tWorkload\n"
                             "[s]\t[bpm]\t[kpm/min]\n"
                             "0\t119\t450\n"
                             "1\t120\t600\n"
                             "2\t121\t\n")
                  .arg(vo2, perKg, analysis.ClassText));
    EXPECT_GT(analysis.VO2, 0);
}

TEST_F(Export, RangesPassTheirSamples)
{
    // Over ten minutes: more samples than the 592 lines the old layout held.
    const CQelAstrand &test = StoredAstrand(Recording(700), std::vector<int32_t>(700, 450));
    const AstrandAnalyze analysis(test, *manager);
    const struct
    {
        ExportRange range;
        int samples;
    } cases[] = {
        {ExportRange::Whole(), 700},
        {ExportRange::Between(60, 120), 61},
        {ExportRange::Between(0, 0), 1},
        {ExportRange::Between(12.5, 30.5), 18}, // chart limits need not be whole seconds
        {ExportRange::Between(650, 1000), 50},
        {ExportRange::Between(120, 60), 0},
    };
    for (const auto &c : cases) {
        const ExportSheet sheet = AstrandExport(test, analysis, c.range);
        EXPECT_EQ(sheet.sampleRows, c.samples) << c.range.first << ".." << c.range.last;
        EXPECT_EQ(SampleLines(sheet.Text(), QStringLiteral("[s]\t[bpm]\t[kpm/min]")), c.samples);
    }
    const QStringList lines = AstrandExport(test, analysis, ExportRange::Between(60, 120)).Text().split('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("60\t110\t450")));
    EXPECT_TRUE(lines.contains(QStringLiteral("120\t120\t450")));
    EXPECT_FALSE(lines.contains(QStringLiteral("121\t121\t450")));
}

TEST_F(Export, TheDialogsPeriodsBecomeRanges)
{
    ExportChoice choice;
    choice.first = 60;
    choice.last = 120;
    EXPECT_FALSE(choice.Range(10, 20).limited);
    choice.period = ExportChoice::ChartLimits;
    EXPECT_EQ(choice.Range(10, 20).first, 10);
    EXPECT_EQ(choice.Range(10, 20).last, 20);
    choice.period = ExportChoice::CustomPeriod;
    EXPECT_EQ(choice.Range(10, 20).first, 60);
    EXPECT_EQ(choice.Range(10, 20).last, 120);
    choice.destination = ExportDestination::TextFile;
    EXPECT_FALSE(choice.Wanted());
    choice.fileName = QStringLiteral("out.txt");
    EXPECT_TRUE(choice.Wanted());
}

TEST_F(Export, YmcaWithoutThirdStageOrEstimate)
{
    // Stages that give no VO2 estimate within the table.
    CQelYMCA &test = AddYMCA(*person, QelDate::Encode(2024, 3, 5, 9, 7, 2), 80, 190, {false, 450, 0, 170, 171, 0});
    test.Data = {{1, 101, 0, 0, 0}, {0, 100, 0, 0, 0}};
    const YmcaAnalyze analysis(test, *manager);
    ASSERT_EQ(analysis.VO2, 0);
    const QString text = YmcaExport(test, analysis, ExportRange::Whole()).Text();
    EXPECT_EQ(text, QStringLiteral("YMCA test done by Erik Berg\n"
                                   " Test date 5.3.2024 9:07:02\n"
                                   "Test Results:\n"
                                   "\tWorkload\tHeart Rate\n"
                                   "\t[kpm/min]\t[bpm]\n"
                                   "1. The first level\t300\t170\n"
                                   "2. The second level\t450\t171\n"
                                   "Maximum workload [kpm/min] =\t%1\n"
                                   "Maximum heart rate [bpm] =\t190\n"
                                   "Maximum O2 Uptake [l/min] =\t\n"
                                   "Maximum O2 Uptake [ml/kg/min] =\t\n"
                                   "\n"
                                   "\tTime\tCorresponding heart rate\n"
                                   "\t[s]\t[bpm]\n"
                                   "\t0\t100\n"
                                   "\t1\t101\n")
                        .arg(analysis.MaxWorkload < 0 ? QString() : QString::number(analysis.MaxWorkload)));
}

TEST_F(Export, YmcaThirdStageRow)
{
    const CQelYMCA &stored = AddYMCA(*person, QelDate::Encode(2024, 3, 5), 80, 190, {true, 450, 600.7f, 110, 125, 140});
    OwnedTest<CQelYMCA> copy(stored);
    const YmcaAnalyze analysis(copy.Record, *manager);
    EXPECT_TRUE(YmcaExport(copy.Record, analysis, ExportRange::Whole())
                    .Text()
                    .contains(QStringLiteral("\n3. The third level\t600\t140\n")));
}

TEST_F(Export, ManualWritesTheStoredWorkloadWhateverTheMode)
{
    CQelManual test(person);
    test.Created = QelDate::Encode(2024, 3, 5, 9, 7, 2);
    test.Mode = 2; // O2 uptake in tenths: the chart shows 2.5
    test.Data = {{2, 92, 0, 0, 0}, {1, 91, 0, 0, 0}, {0, 90, 0, 0, 0}};
    test.WorkloadInfo = {25, 25};
    EXPECT_EQ(ManualExport(test, ExportRange::Whole()).Text(),
              QStringLiteral("Manual test done by Erik Berg\n"
                             "Test date 5.3.2024 9:07:02\n"
                             "Test Results:\n"
                             "\tTime\tHeart Rate\tWorkload\t\n"
                             "\t[s]\t[bpm]\t[watts]\n"
                             "\t0\t90\t25\n"
                             "\t1\t91\t25\n"
                             "\t2\t92\t\n"));
}

TEST_F(Export, StoredTestExportAnalysesACopyAndKnowsAGoneTest)
{
    CQelAstrand &test = StoredAstrand(Recording(10), {});
    const TestRef ref = TestRef::Of(TestKind::Astrand, test);
    const std::optional<ExportSheet> sheet = StoredTestExport(*manager, ref, ExportRange::Between(2, 4));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->sampleRows, 3);
    ASSERT_TRUE(manager->RemoveTest(test));
    EXPECT_FALSE(StoredTestExport(*manager, ref, ExportRange::Whole()));
}

// The workbook, read back with unzip: the header lines as text, the samples as numbers.
TEST_F(Export, WorkbookHoldsTheSheetAsCells)
{
    const CQelAstrand &test = StoredAstrand({{1, 120, 0, 0, 0}, {0, 119, 0, 0, 0}}, {450});
    const AstrandAnalyze analysis(test, *manager);
    const QString path = TempPath(QStringLiteral("export.xlsx"));
    ASSERT_TRUE(WriteExport(AstrandExport(test, analysis, ExportRange::Whole()), path, ExportFormat::Xlsx));
    const QString sheet = WorkbookPart(path, "xl/worksheets/sheet1.xml");
    const QString strings = WorkbookPart(path, "xl/sharedStrings.xml");
    // Rows 10 and 11 hold the samples; B11 is a number, C11 has no workload.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A10\"><v>0</v></c><c r=\"B10\"><v>119</v></c>"
                                              "<c r=\"C10\"><v>450</v></c>")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B11\"><v>120</v></c></row>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"A1\" t=\"s\"><v>0</v></c>")));
    EXPECT_TRUE(strings.contains(QStringLiteral("<t>Åstrand test done by Erik Berg</t>"))) << strings.toStdString();
    EXPECT_TRUE(strings.contains(QStringLiteral("<t>Corresponding heart rate</t>")));
    EXPECT_TRUE(ui.Messages().isEmpty());
}

// The summary's figures are number cells showing the window's decimals;
// its labels and texts, and figures the test has none of, stay text.
TEST_F(Export, WorkbookSummaryFiguresAreNumbers)
{
    const CQelAstrand &astrand = StoredAstrand({{0, 119, 0, 0, 0}}, {450});
    const AstrandAnalyze astrandAnalysis(astrand, *manager);
    ASSERT_TRUE(astrandAnalysis.HasEstimate());
    // A man's first YMCA stage is 300 kpm/min; these stages give no estimate.
    CQelYMCA &ymca = AddYMCA(*person, QelDate::Encode(2024, 3, 5), 80, 190, {false, 450, 0, 170, 171, 0});
    const YmcaAnalyze ymcaAnalysis(ymca, *manager);
    ASSERT_FALSE(ymcaAnalysis.HasEstimate());

    const QString astrandPath = TempPath(QStringLiteral("astrand.xlsx"));
    const QString ymcaPath = TempPath(QStringLiteral("ymca.xlsx"));
    ASSERT_TRUE(WriteExport(AstrandExport(astrand, astrandAnalysis, ExportRange::Whole()), astrandPath, ExportFormat::Xlsx));
    ASSERT_TRUE(WriteExport(YmcaExport(ymca, ymcaAnalysis, ExportRange::Whole()), ymcaPath, ExportFormat::Xlsx));

    const struct
    {
        const QString &path;
        const char *cell;
        double value;
        const char *numberFormat;
    } numbers[] = {
        {astrandPath, "B4", astrandAnalysis.VO2, "0.00"},
        {astrandPath, "B5", astrandAnalysis.VO2PerKg, "0.00"},
        {ymcaPath, "B6", 300, "0"},
        {ymcaPath, "B7", 450, ""},
        {ymcaPath, "C7", 171, ""},
        {ymcaPath, "B9", 190, ""},
    };
    for (const auto &n : numbers) {
        const WorkbookCell cell = ReadCell(n.path, QString::fromLatin1(n.cell));
        EXPECT_TRUE(cell.type.isEmpty() || cell.type == QLatin1String("n")) << n.cell << " " << cell.type.toStdString();
        bool isNumber = false;
        EXPECT_NEAR(cell.value.toDouble(&isNumber), n.value, 1e-9) << n.cell;
        EXPECT_TRUE(isNumber) << n.cell;
        EXPECT_EQ(cell.numberFormat, QString::fromLatin1(n.numberFormat)) << n.cell;
    }
    EXPECT_GT(astrandAnalysis.VO2, 0);

    // The labels and the class name are shared texts; the YMCA VO2 cells are
    // left empty, as in the text.
    for (const char *text : {"A4", "B6"})
        EXPECT_EQ(ReadCell(astrandPath, QString::fromLatin1(text)).type, QStringLiteral("s")) << text;
    EXPECT_EQ(ReadCell(ymcaPath, QStringLiteral("A10")).type, QStringLiteral("s"));
    for (const char *empty : {"B10", "B11"})
        EXPECT_TRUE(ReadCell(ymcaPath, QString::fromLatin1(empty)).value.isEmpty()) << empty;
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(Export, TextFileIsUtf8AndReplacesTheOldOneWhole)
{
    const QString path = TempPath(QStringLiteral("export.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(10000, 'x'));
    old.close();
    ExportSheet sheet;
    sheet.rows = {{QStringLiteral("Åstrand"), 5}};
    ASSERT_TRUE(WriteExport(sheet, path, ExportFormat::Text));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("\xc3\x85strand\t5\n"));
}

TEST_F(Export, ControlCharactersInAFieldKeepTheTextsCellsAndLines)
{
    CQelManual test(person);
    person->FirstName = QStringLiteral("Erik\tJohan");
    person->LastName = QStringLiteral("Berg\r\nAnd\x01so");
    test.Data = {{0, 90, 0, 0, 0}};
    const QStringList lines = ManualExport(test, ExportRange::Whole()).Text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7); // five header lines, one sample, the empty end
    EXPECT_EQ(lines[0], QStringLiteral("Manual test done by Erik Johan Berg  And so"));
    EXPECT_EQ(lines[5], QStringLiteral("\t0\t90\t"));
}

TEST_F(Export, AFileThatCannotBeWrittenIsReportedWithItsPath)
{
    // A folder that is a file cannot hold the export, whoever runs the test.
    QFile blocker(TempPath(QStringLiteral("folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = TempPath(QStringLiteral("folder/export.xlsx"));
    ExportSheet sheet;
    sheet.rows = {{1}};
    for (ExportFormat format : {ExportFormat::Text, ExportFormat::Xlsx}) {
        EXPECT_FALSE(WriteExport(sheet, path, format));
        const QList<RecordingUserInterface::Message> messages = ui.TakeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(path))) << messages[0].text.toStdString();
    }
}

// What the fields show.

TEST(AnalysisViewUnits, HeightAndWeight)
{
    EXPECT_EQ(AnalysisView::Height(180, false), QStringLiteral("5'10''"));
    EXPECT_EQ(AnalysisView::Height(182, false), QStringLiteral("5'11''"));
    EXPECT_EQ(AnalysisView::Height(182, true), QStringLiteral("182"));
    EXPECT_EQ(AnalysisView::Weight(70000, false), QStringLiteral("154"));
    EXPECT_EQ(AnalysisView::Weight(70999, true), QStringLiteral("70"));
}

TEST_F(Export, GeneralInformationByKindAndUnits)
{
    CQelPerson lower(group);
    lower.Sex = QStringLiteral("m"); // not the stored capital: shown as female
    lower.DateOfBirth = QelDate::Encode(1975, 2, 3);
    lower.Height = 180;
    CQelAstrand test(&lower);
    test.Created = QelDate::Encode(2024, 3, 5, 9, 7, 2);
    test.PersonWeight = 70.5;
    CQelBaseTest asAstrand = test;
    const auto metric = AnalysisView::General(TestKind::Astrand, asAstrand, QStringLiteral("Runners"), true);
    EXPECT_FALSE(metric.Male);
    EXPECT_EQ(QStringList({metric.Day, metric.Month, metric.Year}), QStringList({"03", "02", "1975"}));
    EXPECT_EQ(metric.TestDateTime, QStringLiteral("5.3.2024  9:07:02"));
    EXPECT_EQ(metric.TestWeight, QStringLiteral("70"));
    EXPECT_EQ(metric.TestWeightCaption, QStringLiteral("Weight in the Test [kg]:"));
    EXPECT_EQ(metric.TestType, QStringLiteral("Astrand"));
    CQelBaseTest asYmca = test;
    const auto imperial = AnalysisView::General(TestKind::YMCA, asYmca, QString(), false);
    EXPECT_EQ(QStringList({imperial.Day, imperial.Month}), QStringList({"3", "2"}));
    EXPECT_EQ(imperial.TestDateTime, QStringLiteral("5.3.2024 9:07:02"));
    EXPECT_EQ(imperial.WeightCaption, QStringLiteral("Weight [lbs]:"));
    EXPECT_EQ(imperial.Height, QStringLiteral("5'10''"));
    EXPECT_EQ(imperial.TestWeight, QStringLiteral("155")); // 70.5 kg
    EXPECT_NEAR(asYmca.PersonWeight, 155.286, 0.001);     // the window's copy is converted
}

TEST(AnalysisViewCoolDown, DropFromTheSampleSamplesMod60BeforeTheNewest)
{
    CQelAstrand test;
    test.AdditionalInfo = QStringLiteral("Steady. Cool Down on.");
    for (int t = 424; t >= 0; --t)
        test.Data.push_back({t, 600 - t, 0, 0, 0}); // 425 samples, newest first, falling
    EXPECT_EQ(AnalysisView::CoolDownDrop(test), 5); // at 419 s minus at 424 s
    test.AdditionalInfo = QStringLiteral("Cool Down off.");
    EXPECT_FALSE(AnalysisView::CoolDownDrop(test));
    test.AdditionalInfo = QStringLiteral("Cool Down on.");
    // Shorter than a minute: from the oldest sample, never past the recording.
    for (const auto &[samples, drop] : {std::pair{10, 9}, std::pair{1, 0}}) {
        test.Data.clear();
        for (int t = samples - 1; t >= 0; --t)
            test.Data.push_back({t, 600 - t, 0, 0, 0});
        EXPECT_EQ(AnalysisView::CoolDownDrop(test), drop) << samples << " samples";
    }
    test.Data.clear();
    EXPECT_FALSE(AnalysisView::CoolDownDrop(test));
}

TEST_F(Export, AstrandTestTimeAndManualFields)
{
    std::vector<TestData> data = Recording(391); // the second-newest sample is at 389 s
    CQelAstrand &recorded = StoredAstrand(data, {});
    const AstrandAnalyze timed(recorded, *manager);
    EXPECT_EQ(AnalysisView::AstrandTestTime(recorded, timed), QStringLiteral("6.30"));
    recorded.Misc = 0;
    EXPECT_EQ(AnalysisView::AstrandTestTime(recorded, timed), QStringLiteral("MANUAL"));

    CQelManual manual(person);
    const ManualAnalyze empty(manual, *manager);
    EXPECT_EQ(AnalysisView::Figure(empty.TestLength), QStringLiteral("0.00"));
    EXPECT_EQ(AnalysisView::ManualFinalHeartRate(empty), QString());
    manual.Data = {{5, 133, 0, 0, 0}, {0, 90, 0, 0, 0}};
    EXPECT_EQ(AnalysisView::ManualFinalHeartRate(ManualAnalyze(manual, *manager)), QStringLiteral("133"));
}

TEST_F(Export, YmcaResultsAndLine)
{
    CQelYMCA &test = AddYMCA(*person, QelDate::Encode(2024, 3, 5), 80, 190, {true, 450, 600, 110, 125, 140});
    YmcaAnalyze analysis(test, *manager);
    analysis.NoEstimate = NoEstimateReason::WorkloadOutsideTable;
    EXPECT_EQ(AnalysisView::YmcaResults(analysis).ClassName, QStringLiteral("results out of table"));
    EXPECT_TRUE(AnalysisView::YmcaResults(analysis).VO2.isEmpty());
    const struct
    {
        int maxWorkload;
        bool drawn;
    } limits[] = {{300, false}, {301, true}, {2099, true}, {2100, false}, {-1, false}};
    for (const auto &c : limits) {
        analysis.MaxWorkload = c.maxWorkload;
        EXPECT_EQ(AnalysisView::YmcaHeartRateLine(test, analysis).has_value(), c.drawn) << c.maxWorkload;
    }
    analysis.MaxWorkload = 1500;
    const auto line = *AnalysisView::YmcaHeartRateLine(test, analysis);
    EXPECT_EQ(std::vector<double>({line.X1, line.Y1, line.X2, line.Y2}), std::vector<double>({450, 125, 1500, 190}));
    test.Passed3 = false;
    EXPECT_EQ(AnalysisView::YmcaHeartRateLine(test, analysis)->X1, 300); // the first stage of a man
    EXPECT_EQ(AnalysisView::YmcaWorkload(300), QStringLiteral("300"));
    EXPECT_EQ(AnalysisView::YmcaWorkload(450.5f), QStringLiteral("450.5"));
}

TEST(AnalysisViewManual, WorkloadSeriesAndAxisByMode)
{
    EXPECT_EQ(AnalysisView::ManualWorkloadSeries(2).Scale, 0.1);
    EXPECT_EQ(AnalysisView::ManualWorkloadSeries(2).Title, QStringLiteral("O2 Uptake (l/min)"));
    EXPECT_EQ(AnalysisView::ManualWorkloadSeries(5).Title, QStringLiteral("Target Heart Rate (bpm)"));
    EXPECT_EQ(AnalysisView::ManualWorkloadSeries(9).Title, QStringLiteral("Power / Force"));
    EXPECT_EQ(AnalysisView::ManualWorkloadAxis({0, 0}, 0), std::make_pair(0.0, 0.0));
    EXPECT_EQ(AnalysisView::ManualWorkloadAxis({}, 0), std::make_pair(0.0, 0.0));
    EXPECT_EQ(AnalysisView::ManualWorkloadAxis({50, 100}, 0), std::make_pair(-20.0, 120.0));
    const auto [low, high] = AnalysisView::ManualWorkloadAxis({50, 100}, 2);
    EXPECT_DOUBLE_EQ(low, -2);
    EXPECT_DOUBLE_EQ(high, 12);
}

TEST(AnalysisViewChart, MinuteLabelsAndAverages)
{
    const std::pair<const char *, const char *> labels[] = {
        {"1200", "20"}, {"1,200", "20"}, {"1.200", "20"}, {"59", "0"}, {"", ""}, {"1e+06", ""}};
    for (const auto &[proposed, shown] : labels)
        EXPECT_EQ(AnalysisView::MinuteLabel(QString::fromLatin1(proposed)), QString::fromLatin1(shown)) << proposed;

    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 25; ++i)
        points.emplace_back(i, i < 10 ? 100 : 200);
    const auto average = AnalysisView::PeriodAverage(points, 10);
    ASSERT_EQ(average.size(), 3u);
    EXPECT_EQ(average[0], std::make_pair(4.5, 100.0));
    EXPECT_EQ(average[2], std::make_pair(22.0, 200.0)); // the short last run
}

} // namespace
