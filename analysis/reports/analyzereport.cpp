#include "analysis/reports/analyzereport.h"

#include "analysis/analysisview.h"
#include "analysis/astrandanalyze.h"
#include "analysis/forms/analysischarts.h"
#include "analysis/manualanalyze.h"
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


namespace {

const QColor Teal(0, 128, 128);
constexpr double RowMm = 5;       // a caption row in Courier New 10 pt
constexpr double ValueXMm = 36;   // values beside the captions of the left column
constexpr double RightXMm = 100;  // the right column of the person band
constexpr double RightValueXMm = 133;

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
                                     const QStringList &values, double valueX, bool large)
{
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const double y = top + double(i) * (large ? RowMm + 1 : RowMm);
        band.AddLabel(0, y + (large ? 0.8 : 0), captions[i]).SetFont(Courier(10, large));
        TReportLabel &value = band.AddLabel(valueX, y, values.value(i));
        if (large)
            value.SetFont(Courier(12));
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
               ValueXMm, false);
    const QStringList captions{tr("Sex:"), tr("Height:"),
                               metric ? tr("Weight [kg]:") : LoadStr(Str::WeightPoundsLabel),
                               tr("Date of Birth:")};
    const QStringList values{person.Sex, AnalysisView::Height(person.Height, metric), Truncated(test.PersonWeight),
                             QelDate::Format(QStringLiteral("d.m.yyyy"), person.DateOfBirth)};
    for (qsizetype i = 0; i < captions.size(); ++i) {
        band.AddLabel(RightXMm, top + double(i) * RowMm, captions[i]).SetFont(Courier(10));
        band.AddLabel(RightValueXMm, top + double(i) * RowMm, values[i]);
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
                                                       const ReportOptions &options)
    : TAnalyzeReport(tr("Åstrand"), test, options)
{
    const AnalysisView::Results shown = AnalysisView::AstrandResults(analysis);
    TReportBand &results = AddBand(BandKind::Child, 8 * 6 + 3);
    AddFigures(results, 2,
               {tr("Test workload [kpm/min]            = "),
                tr("Time of the test [min]             = "),
                tr("Accepted heart rate [bpm]          ="),
                tr("Max heart rate [bpm]               ="),
                tr("VO2 correlation factor             ="),
                tr("Maximal O2 Uptake [l/min]          ="),
                tr("Maximal O2 Uptake [ml/kg/min]      ="),
                tr("Test Classification                =")},
               {QString::number(test.Workload), AnalysisView::AstrandTestTime(test, analysis),
                QString::number(test.AcceptedHr), QString::number(test.MaxHeartRate),
                AnalysisView::Figure(analysis.HrFactor), shown.VO2, shown.VO2PerKg, shown.ClassName},
               82, true);
    AddSteadyStateWarning(analysis.SteadyStateWarning());
    TReportBand &chart = AddBand(BandKind::SubDetail, 92);
    QCustomPlot &plot = AddPlot(chart, QRectF(0, 2, BodyWidthMm(), 90));
    AnalysisCharts::BuildAstrandChart(&plot, test);
    UseReportFonts(plot);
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
                                                 const ReportOptions &options)
    : TAnalyzeReport(tr("YMCA"), test, options)
{
    const AnalysisView::Results shown = AnalysisView::YmcaResults(analysis);
    TReportBand &results = AddBand(BandKind::Child, 4 * 6 + 3);
    AddFigures(results, 2,
               {tr("Max heart rate [bpm]               ="),
                tr("Maximal O2 Uptake [l/min]          ="),
                tr("Maximal O2 Uptake [ml/kg/min]      ="),
                tr("Test Classification                =")},
               {QString::number(test.MaxHeartRate), shown.VO2, shown.VO2PerKg, shown.ClassName}, 82, true);

    TReportBand &stages = AddBand(BandKind::SubDetail, 119);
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
    QCustomPlot &plot = AddPlot(stages, QRectF(0, FirstRowY + 3 * RowMm + 3, BodyWidthMm(), 84));
    AnalysisCharts::BuildYmcaChart(&plot, test, analysis);
    UseReportFonts(plot);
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
