// The printed test reports, written as PDF and read back with the poppler
// tools, and the analysis windows' Print on the way to a preview or a file.
#include "support/registertest.h"

#include "analysis/analysisview.h"
#include "analysis/astrandanalyze.h"
#include "analysis/classification.h"
#include "analysis/forms/analysiswindows.h"
#include "analysis/manualanalyze.h"
#include "analysis/reports/testreports.h"
#include "analysis/ymcaanalyze.h"
#include "support/pdfprobe.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "report/reportoutput.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>

namespace {

using TestParams::TestData;

// A recording of `samples` seconds, newest first, heart rate climbing to a plateau.
std::vector<TestData> Recording(int samples)
{
    std::vector<TestData> data;
    for (int t = samples - 1; t >= 0; --t)
        data.push_back({t, std::min(70 + t / 3, 150), 100, 0, 60});
    return data;
}

// The text printed after the caption on its line, up to the next column
// (a gap of three spaces or more); an "=" between them is left out.
QString ValueAfter(const QString &page, const QString &caption)
{
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(caption);
        if (at < 0)
            continue;
        QString rest = line.mid(at + caption.size()).trimmed();
        if (rest.startsWith(QLatin1Char('=')))
            rest = rest.mid(1).trimmed();
        return rest.left(rest.indexOf(QStringLiteral("   "))).trimmed();
    }
    ADD_FAILURE() << "no caption " << caption.toStdString();
    return {};
}

bool IsLandscape(const QString &pdf, int page)
{
    const QImage image = PdfProbe::PageImage(pdf, page, 20);
    return image.width() > image.height();
}

// The share of the page that is not white.
double Ink(const QString &pdf, int page)
{
    const QImage image = PdfProbe::PageImage(pdf, page, 30);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 200;
    return double(ink) / (image.width() * image.height());
}

class TestReportsTest : public RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterTest::SetUp();
        Manager();
        CQelGroup &group = TestRegister::AddGroup(*manager, QStringLiteral("Runners"));
        person = &TestRegister::AddPerson(*manager, group, QStringLiteral("Berg"), QStringLiteral("Erik"),
                                          [](CQelPerson &p) {
                                              p.Sex = QStringLiteral("M");
                                              p.DateOfBirth = QelDate::Encode(1970, 6, 15);
                                              p.StreetAddress = QStringLiteral("Kirkkokatu 4");
                                              p.PostCode = QStringLiteral("00170");
                                              p.Town = QStringLiteral("Helsinki");
                                              p.Country = QStringLiteral("Finland");
                                              p.Phone = QStringLiteral("040 555 1234");
                                              p.Height = 180;
                                              p.Weight = 80000;
                                          });
        Settings::Instance().SetUserName(QStringLiteral("Kuntotalo Oy"));
        Settings::Instance().SetUserPhone(QStringLiteral("09 123 456"));
    }

    CQelAstrand &Astrand(int misc, std::vector<TestData> data, const QString &info = QStringLiteral("Steady."))
    {
        return TestRegister::AddAstrand(*manager, *person, [&](CQelAstrand &test) {
            test.Created = QelDate::Encode(2024, 3, 5, 9, 7, 2);
            test.PersonWeight = 80;
            test.MaxHeartRate = 185;
            test.Workload = 900;
            test.AcceptedHr = 140;
            test.Misc = misc;
            test.Supervisor = QStringLiteral("J. Laine");
            test.AdditionalInfo = info;
            test.WorkloadInfo.assign(data.size(), 900);
            test.Data = std::move(data);
        });
    }

    CQelYMCA &Ymca(bool passed3)
    {
        return TestRegister::AddYMCA(*manager, *person, [&](CQelYMCA &test) {
            test.Created = QelDate::Encode(2024, 3, 6, 10, 0, 0);
            test.PersonWeight = 80;
            test.MaxHeartRate = 185;
            test.Passed3 = passed3;
            test.Workload2 = 450;
            test.Workload3 = 600;
            test.Rate1 = 105;
            test.Rate2 = 120;
            test.Rate3 = 135;
            test.Misc = 1;
        });
    }

    CQelManual &Manual(std::vector<TestData> data)
    {
        return TestRegister::AddManual(*manager, *person, [&](CQelManual &test) {
            test.Created = QelDate::Encode(2024, 4, 1, 8, 0, 0);
            test.PersonWeight = 80;
            test.MaxHeartRate = 180;
            test.WorkloadInfo.assign(data.size(), 120);
            test.Data = std::move(data);
        });
    }

    ReportOptions Options(bool metric = true, bool graph = false) const
    {
        ReportOptions options = ReportOptions::FromSettings(Settings::Instance());
        options.Metric = metric;
        options.WithGraph = graph;
        return options;
    }

    // The stored test's reports as one PDF.
    QString Pdf(const CQelBaseTest &test, TestKind kind, const ReportOptions &options)
    {
        const std::unique_ptr<TestReports> reports = StoredTestReports(*manager, TestRef::Of(kind, test), options);
        EXPECT_TRUE(reports);
        const QString path = TempPath(QStringLiteral("report%1.pdf").arg(++pdfCount));
        EXPECT_TRUE(reports && TBandReport::SaveToPdf(path, reports->All()));
        return path;
    }

    CQelPerson *person = nullptr;
    int pdfCount = 0;
};

TEST_F(TestReportsTest, AstrandReportPrintsThePersonTheTestAndTheResultsOnOnePortraitPage)
{
    const CQelAstrand &test = Astrand(1, Recording(425));
    const QString pdf = Pdf(test, TestKind::Astrand, Options());
    const QStringList pages = PdfProbe::Pages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(PdfProbe::PageSize(pdf), QSizeF(595, 842));
    const QString &page = pages[0];

    EXPECT_TRUE(page.contains(QStringLiteral("Veltra Test Report")));
    EXPECT_TRUE(page.contains(QDate::currentDate().toString(QStringLiteral("d.M.yyyy"))));
    EXPECT_TRUE(page.contains(QStringLiteral("09 123 456")));
    EXPECT_TRUE(page.contains(QStringLiteral("Kuntotalo Oy")));
    EXPECT_TRUE(page.contains(QStringLiteral("Person Information")));
    EXPECT_TRUE(page.contains(QStringLiteral("Test Information")));
    const std::pair<const char *, const char *> fields[] = {
        {"First Name:", "Erik"}, {"Last Name:", "Berg"}, {"Street Address:", "Kirkkokatu 4"},
        {"Post Code:", "00170"}, {"Town:", "Helsinki"}, {"Country:", "Finland"}, {"Phone:", "040 555 1234"},
        {"Sex:", "Male"}, {"Height [cm]:", "180"}, {"Weight [kg]:", "80"}, {"Date of Birth:", "15.6.1970"},
        {"Test Type:", "Åstrand"}, {"Test Date:", "5.3.2024 9:07:02"}, {"Supervisor:", "J. Laine"},
        {"Additional Info:", "Steady."}};
    for (const auto &[caption, value] : fields)
        EXPECT_EQ(ValueAfter(page, QString::fromUtf8(caption)), QString::fromUtf8(value)) << caption;

    const AstrandAnalyze analysis(test, *manager);
    const std::pair<const char *, QString> results[] = {
        {"Test workload [kpm/min]", QStringLiteral("900")},
        {"Time of the test [min]", AnalysisView::Figure(analysis.TestTime)},
        {"Accepted heart rate [bpm]", QStringLiteral("140")},
        {"Max heart rate [bpm]", QStringLiteral("185")},
        {"VO2 correlation factor", AnalysisView::Figure(analysis.HrFactor)},
        {"Maximal O2 Uptake [l/min]", AnalysisView::Figure(analysis.VO2)},
        {"Maximal O2 Uptake [ml/kg/min]", AnalysisView::Figure(analysis.VO2PerKg)},
        {"Test Classification", analysis.ClassText}};
    for (const auto &[caption, value] : results)
        EXPECT_EQ(ValueAfter(page, QString::fromLatin1(caption)), value) << caption;
    EXPECT_EQ(AnalysisView::Figure(analysis.TestTime), QStringLiteral("7.04")); // (423 + 1) s
    EXPECT_TRUE(page.trimmed().endsWith(QStringLiteral("Veltra 526E Analysis Software")));
    // The chart under the results: text in a chart is drawn as outlines, so look for its ink.
    const QImage image = PdfProbe::PageImage(pdf, 1, 30);
    int redRows = 0;
    for (int y = image.height() / 2; y < image.height(); ++y) {
        bool red = false;
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor c = image.pixelColor(x, y);
            red = c.red() > 180 && c.green() < 100 && c.blue() < 100;
        }
        redRows += red;
    }
    EXPECT_GT(redRows, 3) << "no heart rate line in the lower half of the page";
}

// A heart rate that rose more than the method allows in the sixth minute is
// printed under the results; a steady one prints nothing there.
TEST_F(TestReportsTest, AstrandReportWarnsOfAHeartRateRisingInTheSixthMinute)
{
    std::vector<TestData> rising;
    for (int t = 369; t >= 0; --t)
        rising.push_back({t, 110 + 7 * t / 60, 100, 0, 60});
    const QString warning = QStringLiteral(
        "Heart rate rose 7 bpm between the fifth and sixth minute (more than 5): the test should have been prolonged.");
    const QStringList pages = PdfProbe::Pages(Pdf(Astrand(1, rising), TestKind::Astrand, Options()));
    ASSERT_EQ(pages.size(), 1) << "the warning leaves the report on one page";
    const QString page = pages[0].simplified();
    const qsizetype at = page.indexOf(warning);
    ASSERT_GE(at, 0) << page.toStdString();
    EXPECT_GT(at, page.indexOf(QStringLiteral("Test Classification")));

    const QString steady = PdfProbe::Pages(Pdf(Astrand(1, Recording(425)), TestKind::Astrand, Options())).value(0);
    EXPECT_FALSE(steady.contains(QStringLiteral("Heart rate rose")));
    EXPECT_FALSE(steady.contains(QStringLiteral("prolonged")));
}

// A test the table cannot estimate prints why in place of its class, and
// no figure that would read as a result.
TEST_F(TestReportsTest, AstrandReportWithoutAnEstimatePrintsWhyAndNoClass)
{
    CQelAstrand &beyond = Astrand(0, {});
    beyond.AcceptedHr = 175;
    const QString outside = PdfProbe::Pages(Pdf(beyond, TestKind::Astrand, Options())).value(0);
    EXPECT_EQ(ValueAfter(outside, QStringLiteral("Test Classification")), QStringLiteral("results out of table"));
    EXPECT_FALSE(outside.contains(QStringLiteral("very poor")));
    EXPECT_FALSE(outside.contains(QStringLiteral("0.00")));

    beyond.AcceptedHr = 140;
    beyond.PersonWeight = 0;
    const QString noWeight = PdfProbe::Pages(Pdf(beyond, TestKind::Astrand, Options())).value(0);
    EXPECT_EQ(ValueAfter(noWeight, QStringLiteral("Test Classification")), QStringLiteral("weight missing"));
    EXPECT_EQ(ValueAfter(noWeight, QStringLiteral("Maximal O2 Uptake [l/min]")),
              AnalysisView::Figure(AstrandAnalyze(beyond, *manager).VO2));
}

TEST_F(TestReportsTest, ImperialUnitsPrintPoundsAndFeetAndInches)
{
    const CQelAstrand &test = Astrand(1, Recording(60));
    struct Case
    {
        bool metric;
        const char *weightCaption, *weight, *heightCaption, *height;
    } cases[] = {{true, "Weight [kg]:", "80", "Height [cm]:", "180"},
                 {false, "Weight [lbs]:", "176", "Height [ft/in]:", "5'10''"}};
    for (const Case &c : cases) {
        const QString page = PdfProbe::Pages(Pdf(test, TestKind::Astrand, Options(c.metric))).value(0);
        EXPECT_EQ(ValueAfter(page, QString::fromLatin1(c.weightCaption)), QString::fromLatin1(c.weight));
        EXPECT_EQ(ValueAfter(page, QString::fromLatin1(c.heightCaption)), QString::fromLatin1(c.height));
        EXPECT_EQ(page.contains(QStringLiteral("[lbs]")), !c.metric);
    }
}

TEST_F(TestReportsTest, TestEnteredByHandPrintsManualAndNoTestGraph)
{
    const CQelAstrand &byHand = Astrand(0, {});
    const QString pdf = Pdf(byHand, TestKind::Astrand, Options(true, true));
    const QStringList pages = PdfProbe::Pages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(ValueAfter(pages[0], QStringLiteral("Time of the test [min]")), QStringLiteral("MANUAL"));
}

TEST_F(TestReportsTest, RecordedTestIsFollowedByItsLandscapeTestGraphWhenAsked)
{
    const CQelAstrand &test = Astrand(1, Recording(600));
    EXPECT_EQ(PdfProbe::Pages(Pdf(test, TestKind::Astrand, Options(true, false))).size(), 1);
    const QString pdf = Pdf(test, TestKind::Astrand, Options(true, true));
    const QStringList pages = PdfProbe::Pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(IsLandscape(pdf, 1));
    EXPECT_TRUE(IsLandscape(pdf, 2));
    // The chart, whose labels are text, under a line that names the person, the test and its date.
    EXPECT_TRUE(pages[1].trimmed().startsWith(QStringLiteral("Erik Berg – Åstrand test, 5.3.2024 9:07:02\n")))
        << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Time (min)"))) << pages[1].toStdString();
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Veltra Test Report"))) << pages[1].toStdString();
    EXPECT_GT(Ink(pdf, 2), 0.01);
}

// The left axis of the test graph names the lines it draws: the rpm line
// is left out when the ergometer recorded no pedal speed.
TEST_F(TestReportsTest, TestGraphNamesItsLeftAxisAfterTheLinesItDraws)
{
    const struct
    {
        int rpm;
        bool rpmNamed;
    } cases[] = {{60, true}, {0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rpm);
        std::vector<TestData> data = Recording(300);
        for (TestData &sample : data)
            sample.Rpm = c.rpm;
        const QStringList pages = PdfProbe::Pages(Pdf(Astrand(1, std::move(data)), TestKind::Astrand, Options(true, true)));
        ASSERT_EQ(pages.size(), 2);
        const QString graph = QString(pages[1]).remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(graph.contains(QStringLiteral("HeartRate(bpm)"))) << pages[1].toStdString();
        EXPECT_EQ(graph.contains(QStringLiteral("Rpm/HeartRate(bpm)")), c.rpmNamed) << pages[1].toStdString();
    }
}

TEST_F(TestReportsTest, YmcaReportPrintsTheLevelsPassedAndEveryStageRow)
{
    for (const bool passed3 : {false, true}) {
        const CQelYMCA &test = Ymca(passed3);
        const QString page = PdfProbe::Pages(Pdf(test, TestKind::YMCA, Options())).value(0);
        EXPECT_EQ(ValueAfter(page, QStringLiteral("Test Type:")), QStringLiteral("YMCA"));
        EXPECT_EQ(ValueAfter(page, QStringLiteral("Number of levels passed:")),
                  passed3 ? QStringLiteral("3") : QStringLiteral("2"));
        // A level that was not run prints its row without the stale figures
        // the test still holds for it.
        const std::pair<const char *, const char *> rows[] = {
            {"1. The first level", "300   105"}, {"2. The second level", "450   120"}, {"3. The third level", "600   135"}};
        for (int level = 0; level < 3; ++level) {
            const auto &[caption, figures] = rows[level];
            const QRegularExpression row(QStringLiteral("%1\\s+%2").arg(QRegularExpression::escape(caption),
                                                                         QString::fromLatin1(figures).replace(
                                                                             QStringLiteral("   "), QStringLiteral("\\s+"))));
            EXPECT_EQ(row.match(page).hasMatch(), level < 2 || passed3) << caption;
            EXPECT_EQ(ValueAfter(page, QString::fromLatin1(caption)).isEmpty(), level == 2 && !passed3) << caption;
        }
        CQelYMCA copy(test);
        const AnalysisView::Results shown = AnalysisView::YmcaResults(YmcaAnalyze(copy, *manager));
        EXPECT_EQ(ValueAfter(page, QStringLiteral("Maximal O2 Uptake [ml/kg/min]")), shown.VO2PerKg);
        EXPECT_EQ(ValueAfter(page, QStringLiteral("Test Classification")), shown.ClassName);
        EXPECT_EQ(ValueAfter(page, QStringLiteral("Max heart rate [bpm]")), QStringLiteral("185"));
    }
}

TEST_F(TestReportsTest, ManualReportPrintsTheTestLengthAndFinalHeartRate)
{
    const CQelManual &recorded = Manual(Recording(725));
    const QString withGraph = Pdf(recorded, TestKind::Manual, Options(true, true));
    QString page = PdfProbe::Pages(Pdf(recorded, TestKind::Manual, Options())).value(0);
    EXPECT_EQ(ValueAfter(page, QStringLiteral("Test Type:")), QStringLiteral("Manual"));
    EXPECT_EQ(ValueAfter(page, QStringLiteral("Time of the test [min]:")), QStringLiteral("12.04")); // 724 s
    EXPECT_EQ(ValueAfter(page, QStringLiteral("Final Heart Rate [bpm]:")), QStringLiteral("150"));
    // Every manual test comes from the ergometer; only one without samples has no time.
    const CQelManual &empty = Manual({});
    page = PdfProbe::Pages(Pdf(empty, TestKind::Manual, Options(true, true))).value(0);
    EXPECT_EQ(ValueAfter(page, QStringLiteral("Time of the test [min]:")), QStringLiteral("MANUAL"));
    EXPECT_EQ(PdfProbe::Pages(withGraph).size(), 2);
}

TEST_F(TestReportsTest, AdditionalInfoLongerThanAPageCarriesTheRestOfTheReportOntoTheNextPage)
{
    QStringList notes;
    for (int i = 1; i <= 250; ++i)
        notes << QStringLiteral("Note %1 of the test.").arg(i);
    const CQelAstrand &test = Astrand(1, Recording(60), notes.join(QLatin1Char(' ')));
    const QString pdf = Pdf(test, TestKind::Astrand, Options());
    const QStringList pages = PdfProbe::Pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Veltra Test Report")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Veltra Test Report"))); // the header is the first page's
    // The memo breaks between its lines; the results, the chart and the footer follow it.
    EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("Note 1 of the test.")));
    EXPECT_TRUE(pages[1].simplified().contains(QStringLiteral("Note 250 of the test.")));
    const QString all = (pages[0] + pages[1]).simplified();
    for (int i = 1; i <= 250; ++i)
        ASSERT_TRUE(all.contains(QStringLiteral("Note %1 of the test.").arg(i))) << i;
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Test Classification")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Test Classification")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Veltra 526E Analysis Software")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Veltra 526E Analysis Software")));
}

// Every field of the person band stays in its column in the printed fonts.
TEST_F(TestReportsTest, LongStreetAddressIsFittedIntoItsColumnWhole)
{
    const QString address = QStringLiteral("Pohjoisen Rautatiekadun ja Mannerheimintien kulma 12 B 34 C5"); // 60
    ASSERT_EQ(address.size(), 60);
    person->StreetAddress = address;
    const QString pdf = Pdf(Astrand(1, Recording(60)), TestKind::Astrand, Options());
    ASSERT_EQ(PdfProbe::Pages(pdf).size(), 1);
    const std::vector<PdfProbe::Word> words = PdfProbe::Words(pdf);
    const PdfProbe::Word sex = PdfProbe::FindWord(words, QStringLiteral("Sex:"));
    const PdfProbe::Word postCode = PdfProbe::FindWord(words, QStringLiteral("Code:"));
    const PdfProbe::Word first = PdfProbe::FindWord(words, QStringLiteral("Pohjoisen"));
    QStringList printed;
    for (const PdfProbe::Word &word : words) {
        if (word.box.top() < first.box.top() - 1 || word.box.top() >= postCode.box.top() || word.box.left() < first.box.left() - 1
            || word.box.left() >= sex.box.left())
            continue;
        printed << word.text;
        EXPECT_LT(word.box.right(), sex.box.left()) << word.text.toStdString();
        EXPECT_LE(word.box.bottom(), postCode.box.top() + 0.5) << word.text.toStdString();
    }
    EXPECT_EQ(printed.join(QLatin1Char(' ')), address);
}

TEST_F(TestReportsTest, ClassScaleShowsTheClassesAndLimitsOfThePersonsSexAndAge)
{
    const CQelAstrand &test = Astrand(1, Recording(60));
    const AstrandAnalyze analysis(test, *manager);
    const QString page = PdfProbe::Pages(Pdf(test, TestKind::Astrand, Options())).value(0);
    EXPECT_TRUE(page.contains(QStringLiteral("Fitness classes for men aged 50–54 [ml/kg/min]"))); // 53 at the test
    const QStringList lines = page.split(QLatin1Char('\n'));
    const QRegularExpression names(QStringLiteral("very poor\\s+poor\\s+fair\\s+average\\s+good\\s+very good\\s+excellent"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return names.match(l).hasMatch(); }));
    TTestClassification classes;
    classes.SetPerson(53, QStringLiteral("M"));
    QStringList limits;
    for (int k = 0; k < TTestClassification::Limits; ++k)
        limits << QString::number(classes.GetLimit(k));
    const QRegularExpression limitRow(QStringLiteral("^\\s*") + limits.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return limitRow.match(l).hasMatch(); }))
        << limits.join(QLatin1Char(' ')).toStdString();
    // The person's figure marks their place on the scale.
    EXPECT_EQ(page.count(AnalysisView::Figure(analysis.VO2PerKg)), 2);

    CQelAstrand &beyond = Astrand(0, {});
    beyond.AcceptedHr = 175;
    EXPECT_FALSE(PdfProbe::Pages(Pdf(beyond, TestKind::Astrand, Options())).value(0).contains(QStringLiteral("Fitness classes")));
}

// The person's figure over the scale stays on the page's body when it lies
// beyond the first or the last limit, where the mark sits at an end.
TEST_F(TestReportsTest, ClassScaleFigureBeyondAnEndLimitStaysOverTheBar)
{
    const struct
    {
        const char *name;
        float workload;
        int acceptedHr;
        bool belowFirst;
    } cases[] = {{"below the first limit", 300, 170, true}, {"above the last limit", 1500, 122, false}};
    TTestClassification classes;
    classes.SetPerson(53, QStringLiteral("M"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CQelAstrand &test = Astrand(1, Recording(60));
        test.Workload = c.workload;
        test.AcceptedHr = c.acceptedHr;
        const AstrandAnalyze analysis(test, *manager);
        ASSERT_TRUE(analysis.HasEstimate());
        if (c.belowFirst)
            ASSERT_LT(analysis.VO2PerKg, classes.GetLimit(0));
        else
            ASSERT_GT(analysis.VO2PerKg, classes.GetLimit(TTestClassification::Limits - 1));
        const std::unique_ptr<TestReports> reports = StoredTestReports(*manager, TestRef::Of(TestKind::Astrand, test), Options());
        ASSERT_TRUE(reports);
        const QString pdf = Pdf(test, TestKind::Astrand, Options());
        const QRectF body = reports->All().front()->PageLayout().paintRect(QPageLayout::Point);
        // The figure is printed twice, in the results and over the scale below them.
        const QString figure = AnalysisView::Figure(analysis.VO2PerKg);
        std::vector<PdfProbe::Word> printed;
        for (const PdfProbe::Word &word : PdfProbe::Words(pdf))
            if (word.page == 0 && word.text == figure)
                printed.push_back(word);
        ASSERT_EQ(printed.size(), 2u) << figure.toStdString();
        const QRectF box = std::max_element(printed.begin(), printed.end(), [](const auto &a, const auto &b) {
                               return a.box.top() < b.box.top();
                           })->box;
        EXPECT_GE(box.left(), body.left() - 0.5) << box.left() << " " << body.left();
        EXPECT_LE(box.right(), body.right() + 0.5) << box.right() << " " << body.right();
    }
}

TEST_F(TestReportsTest, ChangeSinceTheLatestEarlierTestOfTheSameKind)
{
    // Added in another order than their dates; references to the cache do not outlive an addition.
    const auto add = [this](int year, int acceptedHr) {
        return TestRef::Of(TestKind::Astrand, TestRegister::AddAstrand(*manager, *person, [&](CQelAstrand &test) {
                               test.Created = QelDate::Encode(year, 3, 12, 10, 0, 0);
                               test.PersonWeight = 80;
                               test.MaxHeartRate = 185;
                               test.Workload = 900;
                               test.AcceptedHr = acceptedHr;
                           }));
    };
    const TestRef now = add(2024, 140);
    add(2025, 130);
    const TestRef first = add(2023, 150);
    const TestRef older = add(2022, 155);
    Ymca(true); // another kind, in between: not compared
    const QString caption = QStringLiteral("Change since the earlier test");
    const auto resolved = [this](const TestRef &ref) {
        return std::cref(static_cast<const CQelAstrand &>(*manager->Resolve(ref)));
    };
    const QString change = ValueAfter(PdfProbe::Pages(Pdf(resolved(now), TestKind::Astrand, Options())).value(0), caption);
    const double difference = AnalysisView::Figure(AstrandAnalyze(resolved(now), *manager).VO2PerKg).toDouble()
                              - AnalysisView::Figure(AstrandAnalyze(resolved(first), *manager).VO2PerKg).toDouble();
    ASSERT_GT(difference, 0);
    EXPECT_EQ(change, QStringLiteral("+%1 ml/kg/min since 12.3.2023").arg(difference, 0, 'f', 1));
    // The first test has nothing before it.
    EXPECT_FALSE(PdfProbe::Pages(Pdf(resolved(older), TestKind::Astrand, Options())).value(0).contains(caption));
}

TEST_F(TestReportsTest, FootnoteAndMarkerStandExactlyWhereAFigureRestsOnADerivedValue)
{
    struct Case
    {
        int workload, year;
        bool cell, row;
    } cases[] = {{900, 2024, false, false}, {1350, 2024, true, false}, {900, 2041, false, true}, {1350, 2041, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.workload * 10000 + c.year);
        CQelAstrand &test = Astrand(0, {});
        test.Workload = c.workload;
        test.Created = QelDate::Encode(c.year, 3, 5);
        const QString page = PdfProbe::Pages(Pdf(test, TestKind::Astrand, Options())).value(0);
        EXPECT_EQ(ValueAfter(page, QStringLiteral("Maximal O2 Uptake [l/min]")).endsWith(QStringLiteral(" *")), c.cell);
        EXPECT_EQ(page.simplified().contains(QStringLiteral("no published value for this heart rate and workload")), c.cell);
        EXPECT_EQ(ValueAfter(page, QStringLiteral("Test Classification")).endsWith(QStringLiteral(" †")), c.row);
        EXPECT_EQ(page.simplified().contains(QStringLiteral("class limits for this age are derived")), c.row);
        EXPECT_TRUE(page.contains(QStringLiteral("(typical error of the method ±15 %)")));
        EXPECT_EQ(PdfProbe::Pages(Pdf(test, TestKind::Astrand, Options())).size(), 1);
    }
}

// Print of the analysis windows: what reaches the preview or the PDF file.
class WindowPrintTest : public TestReportsTest
{
protected:
    struct Previewed
    {
        bool landscape;
        QString text;
        bool canPrint;
    };

    TReportOutput Output(bool hasPrinter)
    {
        return TReportOutput([this](QWidget *) { ++asked; return pdfPath; }, [hasPrinter] { return hasPrinter; },
                             [this](QPrinter &, const TBandReport &report, QWidget *,
                                    const TReportOutput::PdfSaver &savePdf, bool canPrint) {
                                 const QString path = TempPath(QStringLiteral("preview%1.pdf").arg(previewed.size()));
                                 EXPECT_TRUE(report.SaveToPdf(path));
                                 previewed.push_back(
                                     {report.PageLayout().orientation() == QPageLayout::Landscape,
                                      PdfProbe::Pages(path).join(QLatin1Char('\f')), canPrint});
                                 // The user clicks Save as PDF in the preview.
                                 return saveInPreview && savePdf(nullptr);
                             });
    }

    TBaseAnalyzeForm *Open(const CQelBaseTest &test, TestKind kind)
    {
        window.reset(OpenAnalysisWindow(*manager, TestRef::Of(kind, test),
                                       ReportOptions::FromSettings(Settings::Instance()), nullptr, {}));
        return window.get();
    }

    void TearDown() override
    {
        window.reset();
        TestReportsTest::TearDown();
    }

    QString pdfPath;
    bool saveInPreview = false;
    int asked = 0;
    std::vector<Previewed> previewed;
    std::unique_ptr<TBaseAnalyzeForm> window;
};

TEST_F(WindowPrintTest, PrintPreviewsTheReportAndThenTheTestGraphAsTwoJobs)
{
    const CQelAstrand &test = Astrand(1, Recording(300));
    struct Case
    {
        int reportType;
        std::vector<bool> landscape;
    } cases[] = {{0, {false}}, {1, {false, true}}};
    for (const Case &c : cases) {
        Settings::Instance().SetReportType(c.reportType);
        previewed.clear();
        TReportOutput output = Output(true);
        Open(test, TestKind::Astrand)->Print(output);
        ASSERT_EQ(previewed.size(), c.landscape.size());
        for (std::size_t i = 0; i < previewed.size(); ++i) {
            EXPECT_EQ(previewed[i].landscape, c.landscape[i]);
            EXPECT_TRUE(previewed[i].canPrint);
        }
        EXPECT_EQ(ValueAfter(previewed[0].text, QStringLiteral("First Name:")), QStringLiteral("Erik"));
    }
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(ui.MessageTexts().isEmpty());
}

TEST_F(WindowPrintTest, WithoutAPrinterTheReportGoesToTheChosenPdfFile)
{
    Settings::Instance().SetReportType(1);
    const CQelManual &test = Manual(Recording(120));
    TBaseAnalyzeForm *w = Open(test, TestKind::Manual);
    TReportOutput output = Output(false);
    saveInPreview = true;

    // The previews open all the same, with nothing to print on; the user
    // cancels the file dialog in each.
    pdfPath.clear();
    w->Print(output);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(previewed.size(), 2u);
    EXPECT_FALSE(previewed[0].canPrint);
    EXPECT_TRUE(previewed[1].landscape);
    EXPECT_TRUE(ui.MessageTexts().isEmpty());

    // Saved from the report's preview, the file holds the test graph too,
    // and the graph's preview is not shown.
    previewed.clear();
    pdfPath = TempPath(QStringLiteral("chosen.pdf"));
    w->Print(output);
    EXPECT_EQ(previewed.size(), 1u);
    const QStringList pages = PdfProbe::Pages(pdfPath);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(ValueAfter(pages[0], QStringLiteral("Test Type:")), QStringLiteral("Manual"));
    EXPECT_TRUE(IsLandscape(pdfPath, 2));
    EXPECT_TRUE(ui.MessageTexts().isEmpty());

    // A file that cannot be written leaves the print going on to the graph.
    previewed.clear();
    pdfPath = TempPath(QStringLiteral("no such folder/chosen.pdf"));
    w->Print(output);
    EXPECT_EQ(previewed.size(), 2u);
    // The message names the file and says why.
    ASSERT_EQ(ui.MessageTexts().size(), 2);
    const QString prefix = QStringLiteral("The report could not be written to\n") + pdfPath + QStringLiteral("\n\n");
    EXPECT_TRUE(ui.MessageTexts().front().startsWith(prefix)) << ui.MessageTexts().front().toStdString();
    EXPECT_GT(ui.MessageTexts().front().size(), prefix.size());
}

TEST_F(WindowPrintTest, ATestGoneFromTheRegisterCannotBePrinted)
{
    CQelAstrand &test = Astrand(1, Recording(60));
    TBaseAnalyzeForm *w = Open(test, TestKind::Astrand);
    ASSERT_TRUE(manager->RemoveTest(test));
    manager->Load();
    TReportOutput output = Output(true);
    w->Print(output);
    EXPECT_TRUE(previewed.empty());
    EXPECT_EQ(w->PrintedReports(), nullptr);
    EXPECT_EQ(ui.MessageTexts(), QStringList{QStringLiteral("Cannot find default printer. \nReport printing aborted.")});
}

// The preview itself: a dialog over the session's printer showing the report's pages.
TEST_F(WindowPrintTest, PreviewDialogShowsTheReportPages)
{
    QStringList lines;
    for (int i = 1; i <= 70; ++i)
        lines << QStringLiteral("Note %1 of the test.").arg(i);
    const CQelAstrand &test = Astrand(1, Recording(60), lines.join(QLatin1Char(' ')));
    const std::unique_ptr<TestReports> reports =
        StoredTestReports(*manager, TestRef::Of(TestKind::Astrand, test), Options());
    ASSERT_TRUE(reports);
    int pages = -1;
    bool sawPreview = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        sawPreview = dialog != nullptr;
        if (!dialog)
            return;
        if (auto *widget = dialog->findChild<QPrintPreviewWidget *>())
            pages = widget->pageCount();
        dialog->reject();
    });
    QPrinter printer;
    TReportOutput::ShowPreview(printer, *reports->Report, nullptr);
    EXPECT_TRUE(sawPreview);
    EXPECT_EQ(pages, 2);
}

// The dialog's Save as PDF: it closes the preview once the file is written,
// and stays open when the user cancelled; without a printer the dialog's
// own Print is off.
TEST_F(WindowPrintTest, PreviewDialogSavesAsPdfAndCloses)
{
    const CQelAstrand &test = Astrand(1, Recording(60));
    const std::unique_ptr<TestReports> reports =
        StoredTestReports(*manager, TestRef::Of(TestKind::Astrand, test), Options());
    ASSERT_TRUE(reports);
    const QString path = TempPath(QStringLiteral("saved.pdf"));
    int saves = 0;
    const TReportOutput::PdfSaver savePdf = [&](QWidget *preview) {
        EXPECT_NE(preview, nullptr);
        // The first click is cancelled, the second writes the file.
        return ++saves == 2 && reports->Report->SaveToPdf(path);
    };
    bool printOff = false;
    bool openAfterCancel = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (QAction *action : dialog->findChild<QToolBar *>()->actions())
            printOff |= action->text() == QStringLiteral("Print") && !action->isEnabled();
        auto *save = dialog->findChild<QAction *>(QStringLiteral("SaveAsPdfAction"));
        if (!save) {
            dialog->reject();
            return;
        }
        save->trigger();
        openAfterCancel = dialog->isVisible();
        save->trigger();
        if (dialog->isVisible())
            dialog->reject();
    });
    QPrinter printer;
    EXPECT_TRUE(TReportOutput::ShowPreview(printer, *reports->Report, nullptr, savePdf, false));
    EXPECT_TRUE(printOff);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_EQ(saves, 2);
}

} // namespace
