#include "analysis/reports/analyzereport.h"

#include "analysis/analysisview.h"
#include "analysis/astrandanalyze.h"
#include "analysis/classification.h"
#include "analysis/forms/analysischarts.h"
#include "analysis/manualanalyze.h"
#include "analysis/tableprovenance.h"
#include "analysis/ymcaanalyze.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "register/cqelastrand.h"
#include "register/cqelmanual.h"
#include "register/cqelperson.h"
#include "register/cqelymca.h"
#include "ui/veltraicons.h"

#include <qcustomplot.h>

#include <algorithm>


namespace {

const QColor Teal(0, 128, 128);
constexpr double RowMm = 5;       // a caption row in Courier New 10 pt
constexpr double ValueXMm = 36;   // values beside the captions of the left column
constexpr double RightXMm = 112;  // the right column of the person band
constexpr double RightValueXMm = 145;
constexpr double ColumnGapMm = 2;
constexpr double ResultsValueXMm = 82;
constexpr double TypicalErrorXMm = 114; // after the VO2 figure on its row

QFont Arial(int points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(bold);
    return font;
}

QFont Courier(int points, bool bold = false)
{
    QFont font(QStringLiteral("Courier New"), points);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(bold);
    return font;
}

void AddHeading(TReportBand &band, const QString &text)
{
    band.AddLabel(0, 1, text).SetFont(Arial(12, true));
}

// A figure with the marker of its footnote, when it has one.
QString Marked(const QString &value, const QString &marker)
{
    return marker.isEmpty() ? value : value + QLatin1Char(' ') + marker;
}

QString Truncated(double value)
{
    return QString::number(static_cast<long long>(value));
}

} // namespace

ReportOptions ReportOptions::FromSettings(const Settings &settings)
{
    return {settings.MetricUnits(), settings.UserName(), settings.UserPhone(), settings.ReportType() != 0};
}

bool RecordedFromErgometer(TestKind kind, const CQelBaseTest &test)
{
    return kind == TestKind::Manual ? !test.Data.empty() : test.Misc == 1;
}

void UseReportFonts(QCustomPlot &plot)
{
    for (QCPAxis *axis : plot.axisRect()->axes()) {
        axis->setLabelFont(Arial(9));
        axis->setTickLabelFont(Arial(8));
    }
    plot.legend->setFont(Arial(8));
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto *text = qobject_cast<QCPItemText *>(plot.item(i)))
            text->setFont(Arial(8));
}

TAnalyzeReport::TAnalyzeReport(const QString &testType, const CQelBaseTest &test,
                                         const ReportOptions &options)
{
    SetFont(Arial(10));
    AddPageHeader(options);
    AddPerson(test, options.Metric);
    AddTest(testType, test);
    TReportBand &footer = AddBand(BandKind::PageFooter, 8);
    footer.AddLabel(BodyWidthMm() / 2, 3, tr("Veltra 526E Analysis Software"))
        .SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    footer.AddShape(TReportShape::Kind::HorizontalLine, QRectF(0, 0, BodyWidthMm(), 0.5)).SetPen(Teal, 0.3);
}

void TAnalyzeReport::AddPageHeader(const ReportOptions &options)
{
    TReportBand &header = AddBand(BandKind::PageHeader, 31);
    header.AddPicture(QRectF(0, 0, 40, 15)).SetSvg(VeltraIcons::Svg(QStringLiteral("logo")));
    header.AddLabel(45, 3, tr("Veltra Test Report")).SetFont(Arial(20));
    header.AddDateTime(BodyWidthMm(), 6, QStringLiteral("d.M.yyyy")).SetAlignment(Qt::AlignRight | Qt::AlignTop);
    header.AddShape(TReportShape::Kind::HorizontalLine, QRectF(0, 16, BodyWidthMm(), 1)).SetPen(Teal, 0.8);
    header.AddLabel(0, 18.5, options.UserPhone).SetFont(Arial(11, true));
    header.AddLabel(0, 24, options.UserName).SetFont(Arial(11, true));
    header.SetBottomLine(Qt::black, 0.3);
}

void TAnalyzeReport::AddFigures(TReportBand &band, double top, const QStringList &captions,
                                     const QStringList &values, double valueX, bool large, double valueWidth)
{
    if (valueWidth <= 0)
        valueWidth = BodyWidthMm() - valueX;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const double y = top + double(i) * (large ? RowMm + 1 : RowMm);
        band.AddLabel(0, y + (large ? 0.8 : 0), captions[i]).SetFont(Courier(10, large));
        TReportLabel &value = band.AddLabel(valueX, y, values.value(i));
        value.SetFitWidthMm(valueWidth);
        if (large)
            value.SetFont(Courier(12));
    }
}

void TAnalyzeReport::AddChange(QStringList &captions, QStringList &values, const QString &changeSinceEarlier)
{
    if (changeSinceEarlier.isEmpty())
        return;
    captions << tr("Change since the earlier test      =");
    values << changeSinceEarlier;
}

void TAnalyzeReport::AddTypicalError(TReportBand &results, double y, TestKind kind, const FitnessFigures &figures)
{
    if (!figures.HasEstimate())
        return;
    TReportLabel &label = results.AddLabel(TypicalErrorXMm, y + 1, QStringLiteral("(%1)").arg(TypicalErrorText(kind)));
    label.SetFont(Arial(9));
    label.SetFitWidthMm(BodyWidthMm() - TypicalErrorXMm);
}

void TAnalyzeReport::AddClassScale(const FitnessFigures &figures, int age, const QString &sex)
{
    const int band = TTestClassification::Band(age);
    if (!figures.HasEstimate() || figures.FitnessClass < 1 || band < 0)
        return;
    TTestClassification classes;
    classes.SetPerson(age, sex);
    const bool men = sex == QLatin1String("M");
    const auto [first, last] = TTestClassification::BandAges(band);
    TReportBand &scale = AddBand(BandKind::SubDetail, 24);
    scale.AddLabel(0, 1, men ? tr("Fitness classes for men aged %1–%2 [ml/kg/min]").arg(first).arg(last)
                             : tr("Fitness classes for women aged %1–%2 [ml/kg/min]").arg(first).arg(last))
        .SetFont(Arial(9, true));
    const double width = BodyWidthMm();
    const double segment = width / 7;
    constexpr double BarTop = 11, BarHeight = 6;
    for (int cls = 1; cls <= 7; ++cls) {
        const QRectF rect((cls - 1) * segment, BarTop, segment, BarHeight);
        TReportShape &swatch = scale.AddShape(TReportShape::Kind::Rectangle, rect);
        swatch.SetPen(Qt::white, 0.2);
        swatch.SetBrush(QColor::fromRgb(FitnessClassColour(cls)));
        TReportLabel &name = scale.AddLabel(rect.center().x(), BarTop + 1.5, FitnessClassName(cls));
        name.SetFont(Arial(7, true));
        name.SetColor(Qt::white);
        name.SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name.SetFitWidthMm(segment - 1);
    }
    // The limits stand at the borders between the classes.
    double limits[TTestClassification::Limits];
    for (int k = 0; k < TTestClassification::Limits; ++k) {
        limits[k] = classes.GetLimit(k);
        TReportLabel &limit = scale.AddLabel((k + 1) * segment, BarTop + BarHeight + 0.5, QString::number(limits[k]));
        limit.SetFont(Arial(8));
        limit.SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The person's place: between the borders of the limits around the
    // value, beyond the end limits with the slope of the next class.
    const double v = figures.VO2PerKg;
    int k = 0;
    while (k + 2 < TTestClassification::Limits && v > limits[k + 1])
        ++k;
    const double span = limits[k + 1] - limits[k];
    const double x = std::clamp((k + 1 + (span > 0 ? (v - limits[k]) / span : 0)) * segment, 0.5, width - 0.5);
    scale.AddShape(TReportShape::Kind::Rectangle, QRectF(x - 0.4, BarTop - 1.5, 0.8, BarHeight + 1.5))
        .SetBrush(Qt::black);
    TReportLabel &place = scale.AddLabel(x, 6, AnalysisView::Figure(v));
    place.SetFont(Arial(8, true));
    place.SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place.KeepWithinMm(0, width);
}

void TAnalyzeReport::AddFootnotes(const std::vector<Footnote> &notes)
{
    if (notes.empty())
        return;
    TReportBand &band = AddBand(BandKind::Detail, 2);
    double y = 1;
    for (const Footnote &note : notes) {
        band.AddLabel(0, y, note.Marker).SetFont(Arial(8));
        band.AddMemo(QRectF(3, y, BodyWidthMm() - 3, 3.5), note.Text).SetFont(Arial(8));
        y += 7.5;
    }
}

void TAnalyzeReport::AddPerson(const CQelBaseTest &test, bool metric)
{
    const CQelPerson &person = *test.Person;
    TReportBand &band = AddBand(BandKind::Title, 45);
    AddHeading(band, tr("Person Information"));
    const double top = 9;
    AddFigures(band, top,
               {tr("First Name:"), tr("Last Name:"), tr("Street Address:"),
                tr("Post Code:"), tr("Town:"), tr("Country:"),
                tr("Phone:")},
               {person.FirstName, person.LastName, person.StreetAddress, person.PostCode, person.Town,
                person.Country, person.Phone},
               ValueXMm, false, RightXMm - ValueXMm - ColumnGapMm);
    const QStringList captions{tr("Sex:"), metric ? tr("Height [cm]:") : tr("Height [ft/in]:"),
                               metric ? tr("Weight [kg]:") : LoadStr(Str::WeightPoundsLabel),
                               tr("Date of Birth:")};
    const QString sex = person.Sex == QLatin1String("M")   ? tr("Male")
                        : person.Sex == QLatin1String("F") ? tr("Female")
                                                           : person.Sex;
    const QStringList values{sex, AnalysisView::Height(person.Height, metric), Truncated(test.PersonWeight),
                             QelDate::Format(QStringLiteral("d.m.yyyy"), person.DateOfBirth)};
    for (qsizetype i = 0; i < captions.size(); ++i) {
        band.AddLabel(RightXMm, top + double(i) * RowMm, captions[i]).SetFont(Courier(10));
        band.AddLabel(RightValueXMm, top + double(i) * RowMm, values[i]).SetFitWidthMm(BodyWidthMm() - RightValueXMm);
    }
    band.SetBottomLine(Qt::black, 0.3);
}

void TAnalyzeReport::AddTest(const QString &testType, const CQelBaseTest &test)
{
    TReportBand &band = AddBand(BandKind::Detail, 32);
    AddHeading(band, tr("Test Information"));
    const double top = 9;
    AddFigures(band, top,
               {tr("Test Type:"), tr("Test Date:"), tr("Supervisor:"),
                tr("Additional Info:")},
               {testType, QelDate::Format(QStringLiteral("d.m.yyyy h:nn:ss"), test.Created), test.Supervisor},
               ValueXMm, false);
    // 128 x 13 mm (483 x 49 pixels at 96 dpi); a longer text stretches the band.
    QString info = test.AdditionalInfo;
    info.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    band.AddMemo(QRectF(ValueXMm, top + 3 * RowMm, 128, 13), info);
}

QCustomPlot &TAnalyzeReport::AddPlot(TReportBand &band, const QRectF &rectMm)
{
    QCustomPlot &plot = band.AddChart(rectMm).Plot();
    plot.setBackground(Qt::white);
    plot.axisRect()->setBackground(Qt::white);
    return plot;
}

TAstrandAnalyzeReport::TAstrandAnalyzeReport(const CQelAstrand &test, const AstrandAnalyze &analysis,
                                             const ReportOptions &options, const QString &changeSinceEarlier)
    : TAnalyzeReport(tr("Åstrand"), test, options)
{
    const AnalysisView::Results shown = AnalysisView::AstrandResults(analysis);
    const DerivedBasis basis = BasisOf(analysis);
    QStringList captions{tr("Test workload [kpm/min]            = "),
                         tr("Time of the test [min]             = "),
                         tr("Accepted heart rate [bpm]          ="),
                         tr("Max heart rate [bpm]               ="),
                         tr("VO2 correlation factor             ="),
                         tr("Maximal O2 Uptake [l/min]          ="),
                         tr("Maximal O2 Uptake [ml/kg/min]      ="),
                         tr("Test Classification                =")};
    QStringList values{QString::number(test.Workload), AnalysisView::AstrandTestTime(test, analysis),
                       QString::number(test.AcceptedHr), QString::number(test.MaxHeartRate),
                       AnalysisView::Figure(analysis.HrFactor), Marked(shown.VO2, EstimateMarker(basis)),
                       Marked(shown.VO2PerKg, EstimateMarker(basis)), Marked(shown.ClassName, ClassMarker(basis))};
    AddChange(captions, values, changeSinceEarlier);
    TReportBand &results = AddBand(BandKind::Child, double(captions.size()) * 6 + 3);
    AddFigures(results, 2, captions, values, ResultsValueXMm, true);
    AddTypicalError(results, 2 + 6 * 6, TestKind::Astrand, analysis);
    AddSteadyStateWarning(analysis.SteadyStateWarning());
    AddClassScale(analysis, analysis.Age, test.Person->Sex);
    TReportBand &chart = AddBand(BandKind::SubDetail, 62);
    QCustomPlot &plot = AddPlot(chart, QRectF(0, 2, BodyWidthMm(), 60));
    AnalysisCharts::BuildAstrandChart(&plot, test);
    UseReportFonts(plot);
    AddFootnotes(DerivedFootnotes(basis));
}

void TAstrandAnalyzeReport::AddSteadyStateWarning(const QString &warning)
{
    if (warning.isEmpty())
        return;
    TReportBand &band = AddBand(BandKind::Child, 12);
    TReportMemo &memo = band.AddMemo(QRectF(0, 1, BodyWidthMm(), 10), warning);
    memo.SetFont(Arial(10, true));
}

TYmcaAnalyzeReport::TYmcaAnalyzeReport(const CQelYMCA &test, const YmcaAnalyze &analysis,
                                       const ReportOptions &options, const QString &changeSinceEarlier)
    : TAnalyzeReport(tr("YMCA"), test, options)
{
    const AnalysisView::Results shown = AnalysisView::YmcaResults(analysis);
    const DerivedBasis basis = BasisOf(analysis);
    QStringList captions{tr("Max heart rate [bpm]               ="),
                         tr("Maximal O2 Uptake [l/min]          ="),
                         tr("Maximal O2 Uptake [ml/kg/min]      ="),
                         tr("Test Classification                =")};
    QStringList values{QString::number(test.MaxHeartRate), shown.VO2, shown.VO2PerKg,
                       Marked(shown.ClassName, ClassMarker(basis))};
    AddChange(captions, values, changeSinceEarlier);
    TReportBand &results = AddBand(BandKind::Child, double(captions.size()) * 6 + 3);
    AddFigures(results, 2, captions, values, ResultsValueXMm, true);
    AddTypicalError(results, 2 + 2 * 6, TestKind::YMCA, analysis);
    AddClassScale(analysis, analysis.Age, test.Person->Sex);

    TReportBand &stages = AddBand(BandKind::SubDetail, 93);
    stages.AddLabel(0, 1, tr("Number of levels passed:")).SetFont(Arial(10, true));
    stages.AddLabel(50, 1, test.Passed3 ? QStringLiteral("3") : QStringLiteral("2")).SetFont(Arial(10, true));
    constexpr double WorkloadX = 50, RateX = 80, HeadY = 8, FirstRowY = 17;
    stages.AddLabel(WorkloadX, HeadY, tr("Workload"));
    stages.AddLabel(WorkloadX, HeadY + 4, tr("[kpm/min]"));
    stages.AddLabel(RateX, HeadY, tr("Heart rate"));
    stages.AddLabel(RateX, HeadY + 4, tr("[bpm]"));
    stages.AddShape(TReportShape::Kind::HorizontalLine, QRectF(0, FirstRowY - 1, RateX + 25, 0.5));
    // A third level that was not run keeps its row with empty fields, as
    // in the analysis window: its stored values are left from the set-up.
    const float workloads[] = {test.Workload1, test.Workload2, test.Workload3};
    const int rates[] = {test.Rate1, test.Rate2, test.Rate3};
    const int levelsRun = test.Passed3 ? 3 : 2;
    for (int row = 0; row < 3; ++row) {
        const double y = FirstRowY + row * RowMm;
        stages.AddLabel(0, y, LoadStr(StrList::TestLevels, row));
        if (row >= levelsRun)
            continue;
        stages.AddLabel(WorkloadX, y, AnalysisView::YmcaWorkload(workloads[row]));
        stages.AddLabel(RateX, y, QString::number(rates[row]));
    }
    QCustomPlot &plot = AddPlot(stages, QRectF(0, FirstRowY + 3 * RowMm + 3, BodyWidthMm(), 58));
    AnalysisCharts::BuildYmcaChart(&plot, test, analysis);
    UseReportFonts(plot);
    AddFootnotes(DerivedFootnotes(basis));
}

TManualAnalyzeReport::TManualAnalyzeReport(const CQelManual &test, const ManualAnalyze &analysis,
                                                     const ReportOptions &options)
    : TAnalyzeReport(LoadStr(Str::ManualKind), test, options)
{
    TReportBand &results = AddBand(BandKind::Child, 2 * 6 + 3);
    AddFigures(results, 2, {tr("Time of the test [min]:"), tr("Final Heart Rate [bpm]:")},
               {RecordedFromErgometer(TestKind::Manual, test) ? AnalysisView::Figure(analysis.TestLength)
                                                              : tr("MANUAL"),
                AnalysisView::ManualFinalHeartRate(analysis)},
               60, true);
    // The chart is 176 x 80.7 mm (665 x 305 pixels at 96 dpi).
    TReportBand &chart = AddBand(BandKind::SubDetail, 84);
    QCustomPlot &plot = AddPlot(chart, QRectF(0, 2, 176, 80.7));
    QCustomPlot testChart;
    AnalysisCharts::BuildTestChart(&testChart, TestKind::Manual);
    AnalysisCharts::FillTestChart(&testChart, test.Data);
    AnalysisCharts::BuildManualChart(&plot, test, &testChart);
    UseReportFonts(plot);
}
