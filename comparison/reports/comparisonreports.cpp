#include "comparison/reports/comparisonreports.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "base/version.h"
#include "comparison/comparisonreportdata.h"
#include "ui/veltraicons.h"
#include "report/bandreport.h"

#include <QCoreApplication>
#include <QLocale>

#include <qcustomplot.h>

namespace {

const QColor Teal(0x00, 0x80, 0x80);
constexpr double LineHeight = 5;
constexpr double ChartHeight = 80;
constexpr double LegendWidth = 52;
// The table's columns (mm from the left); without names the columns after
// the name take its place.
constexpr double PosX = 0, NameX = 14, NameWidth = 52;
constexpr double LMinRight = NameX + NameWidth + 24, MlKgRight = LMinRight + 34, DateX = MlKgRight + 8;

QFont Arial(int size, bool bold = false)
{
    QFont font(QStringLiteral("Arial"), size);
    font.setBold(bold);
    return font;
}

QString Number(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// Builds the bands every comparison report shares.
class ReportBuilder
{
    // Its tr() serves the texts of all the comparison reports.
    Q_DECLARE_TR_FUNCTIONS(ComparisonReports)

public:
    ReportBuilder() : m_report(std::make_unique<TBandReport>()) {}

    double Width() const { return m_report->BodyWidthMm(); }

    // Title, company, phone and the printing time over a teal rule.
    TReportBand &Header(double height, const ReportCompany &company)
    {
        TReportBand &band = m_report->AddBand(BandKind::Title, height);
        band.AddLabel(0, 0, tr("Veltra Comparison Report")).SetFont(Arial(20, true));
        band.AddPicture(QRectF(Width() - 40, 0, 40, 12)).SetSvg(VeltraIcons::Svg(QStringLiteral("logo")));
        // "No company" and "No phone" stand where the settings give none.
        band.AddLabel(0, 11, company.Name.isEmpty() ? tr("No company") : company.Name);
        band.AddLabel(0, 16, company.Phone.isEmpty() ? tr("No phone") : tr("tel. %1").arg(company.Phone));
        band.AddDateTime(Width(), 16, QStringLiteral("d.M.yyyy HH:mm:ss")).SetAlignment(Qt::AlignRight);
        Rule(band, 22);
        return band;
    }

    // A teal rule from margin to margin.
    void Rule(TReportBand &band, double y) const
    {
        band.AddShape(TReportShape::Kind::HorizontalLine, QRectF(0, y, Width(), 1)).SetPen(Teal, 0.5);
    }

    // A section title and its "caption: value" lines from y on; the y after them.
    static double Section(TReportBand &band, double y, const QString &title,
                          const std::vector<std::pair<QString, QString>> &lines)
    {
        band.AddLabel(0, y, title).SetFont(Arial(12, true));
        y += 7;
        for (const auto &[caption, value] : lines) {
            band.AddLabel(0, y, caption);
            band.AddLabel(34, y, value);
            y += LineHeight;
        }
        return y + 2;
    }

    // The chart as the window draws it, with its legend beside the first
    // part: a comparison longer than the window shows at once is printed a
    // stretch at a time, one chart under another, so that every test is on
    // paper. Each part is a band of its own, so pages break between them.
    void Charts(const ComparisonReportView &view)
    {
        const double chartWidth = Width() - LegendWidth;
        const int count = int(view.Chart.Values.size());
        const int parts = std::max(1, (count + ComparisonChart::PageSize - 1) / ComparisonChart::PageSize);
        for (int part = 0; part < parts; ++part) {
            const int first = part * ComparisonChart::PageSize;
            const int last = std::min(count, first + ComparisonChart::PageSize);
            double y = 0;
            TReportBand &band = m_report->AddBand(BandKind::SubDetail, 0);
            if (parts > 1) {
                band.AddLabel(0, y, tr("Tests %1 to %2 of %3").arg(first + 1).arg(last).arg(count)).SetFont(Arial(8, true));
                y += 4;
            }
            ComparisonChartView stretch = view.Chart;
            stretch.First = first;
            QCustomPlot &plot = band.AddChart(QRectF(0, y, chartWidth, ChartHeight)).Plot();
            ComparisonChart::SetUp(plot);
            // Room at both ends, so that the axes cut no point.
            const double pad = 0.5 + 0.015 * (last - first);
            ComparisonChart::DrawPrinted(plot, stretch, QCPRange(first + 1 - pad, std::max(last, first + 1) + pad));
            if (part == 0)
                Legend(band, chartWidth + 4, y, view);
            y += ChartHeight;
            if (part + 1 == parts && !view.Chart.LeftOut.isEmpty()) {
                band.AddLabel(0, y, view.Chart.LeftOut).SetFont(Arial(8));
                y += 4;
            }
            band.SetHeightMm(y + 2);
        }
    }

    void Legend(TReportBand &band, double x, double y, const ComparisonReportView &view)
    {
        band.AddLabel(x, y + 2, tr("Graph Legend")).SetFont(Arial(9, true));
        for (int e = 0; e < LegendEntries; ++e) {
            const double rowY = y + 9 + e * 6.5;
            TReportShape &swatch = band.AddShape(TReportShape::Kind::Rectangle, QRectF(x, rowY + 0.5, 5, 3));
            swatch.SetPen(Qt::black, 0.1);
            swatch.SetBrush(ComparisonChart::LegendColour(ComparisonLegendEntry(e)));
            band.AddLabel(x + 7, rowY, view.Legend[std::size_t(e)]).SetFont(Arial(8));
        }
    }

    // A section heading in a band of its own, over the table that follows.
    void Heading(const QString &text)
    {
        m_report->AddBand(BandKind::Detail, 8).AddLabel(0, 1, text).SetFont(Arial(12, true));
    }

    TReportBand &Band(BandKind kind, double height) { return m_report->AddBand(kind, height); }

    std::unique_ptr<TBandReport> Finish()
    {
        TReportBand &footer = m_report->AddBand(BandKind::PageFooter, 7);
        Rule(footer, 1);
        footer.AddLabel(0, 2, tr("%1, version %2").arg(ApplicationTitle(), QLatin1String(ProgramInfo::Version)))
            .SetFont(Arial(8));
        return std::move(m_report);
    }

private:
    std::unique_ptr<TBandReport> m_report;
};

struct Column
{
    QString caption;
    double x; // the left edge, or the right edge of a right-aligned column
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A column header band and the detail band printed once a row; texts gives
// a row's cells. The header comes again on every page the table runs on.
void Table(ReportBuilder &builder, const std::vector<Column> &columns, int rows,
           std::function<QStringList(int row)> texts)
{
    TReportBand &header = builder.Band(BandKind::ColumnHeader, 6);
    header.SetBottomLine(Qt::black, 0.2);
    TReportBand &detail = builder.Band(BandKind::Detail, 4.6);
    std::vector<TReportLabel *> cells;
    for (const Column &column : columns) {
        TReportLabel &caption = header.AddLabel(column.x, 1, column.caption);
        caption.SetFont(Arial(8, true));
        caption.SetAlignment(column.alignment | Qt::AlignTop);
        TReportLabel &cell = detail.AddLabel(column.x, 0.5, QString());
        cell.SetFont(Arial(8));
        cell.SetAlignment(column.alignment | Qt::AlignTop);
        cells.push_back(&cell);
    }
    detail.SetRows(rows, [cells, texts = std::move(texts)](int row) {
        const QStringList values = texts(row);
        for (std::size_t c = 0; c < cells.size(); ++c)
            cells[c]->SetText(values.value(int(c)));
    });
}

// The ranked tables of the group and container reports, highest first.
void RankingTable(ReportBuilder &builder, const QString &posCaption, const std::vector<ComparisonData> &ranking,
                  bool showNames)
{
    // Without names the numbers move into the name column's place.
    const double shift = showNames ? 0 : NameWidth;
    std::vector<Column> columns{{posCaption, PosX}};
    if (showNames)
        columns.push_back({ReportBuilder::tr("Name"), NameX});
    columns.push_back({LoadStr(Str::VO2LitresPerMinute), LMinRight - shift, Qt::AlignRight});
    columns.push_back({LoadStr(Str::VO2MlPerKgPerMinute), MlKgRight - shift, Qt::AlignRight});
    columns.push_back({ReportBuilder::tr("Date/Time"), DateX - shift});
    Table(builder, columns, int(ranking.size()), [ranking, showNames](int row) {
        const ComparisonData &r = ranking[std::size_t(row)];
        QStringList cells{QString::number(row + 1)};
        if (showNames)
            cells << r.Name;
        return cells << Number(r.VO2) << Number(r.VO2PerKg) << r.DateText;
    });
}

} // namespace

ComparisonReportView ComparisonReportView::Of(const CComparisonData &data, bool classLimits,
                                              const ReportCompany &company)
{
    ComparisonReportView view;
    view.Company = company;
    view.Chart = ComparisonChartView::Of(data, 0, 0);
    view.Legend = data.LegendTexts(classLimits);
    return view;
}

namespace ComparisonReports {

std::unique_ptr<TBandReport> Person(const std::vector<PersonComparisonData> &rows, const QString &name,
                                    const ComparisonReportView &view)
{
    const PersonReportSummary summary = SummarizePersonReport(rows);
    ReportBuilder builder;
    TReportBand &header = builder.Header(0, view.Company);
    double y = ReportBuilder::Section(header, 25, ReportBuilder::tr("Person Information"),
                                      {{ReportBuilder::tr("Name:"), name},
                                       {ReportBuilder::tr("Best Result:"), summary.Best.Text()},
                                       {ReportBuilder::tr("Person Average:"), summary.Average.Text()}});
    header.SetHeightMm(y);
    builder.Charts(view);
    builder.Heading(ReportBuilder::tr("Results"));
    // Numbered as the chart's points are.
    Table(builder,
          {{ReportBuilder::tr("Test"), PosX}, {ReportBuilder::tr("Date/Time"), NameX},
           {LoadStr(Str::VO2LitresPerMinute), 80, Qt::AlignRight},
           {LoadStr(Str::VO2MlPerKgPerMinute), 120, Qt::AlignRight}},
          int(rows.size()), [rows](int row) {
              const PersonComparisonData &r = rows[std::size_t(row)];
              return QStringList{QString::number(row + 1), r.DateText, Number(r.VO2), Number(r.VO2PerKg)};
          });
    return builder.Finish();
}

std::unique_ptr<TBandReport> Group(const std::vector<ComparisonData> &rows, const QString &groupName,
                                   const QString &selectedName, bool showNames, const ComparisonReportView &view)
{
    const GroupReportSummary summary = SummarizeGroupReport(rows, selectedName);
    ReportBuilder builder;
    TReportBand &header = builder.Header(0, view.Company);
    double y = ReportBuilder::Section(header, 25, ReportBuilder::tr("Person Information"),
                                      {{ReportBuilder::tr("Name:"), selectedName},
                                       {ReportBuilder::tr("Best Result:"), summary.PersonBest.Text()},
                                       {ReportBuilder::tr("Person Average:"), summary.PersonAverage.Text()}});
    y = ReportBuilder::Section(header, y, ReportBuilder::tr("Group Information"),
                               {{ReportBuilder::tr("Group Name:"), groupName},
                                {ReportBuilder::tr("Best Result:"), summary.GroupBest.Text()},
                                {ReportBuilder::tr("Group Average:"), summary.GroupAverage.Text()}});
    header.SetHeightMm(y);
    builder.Charts(view);
    builder.Heading(ReportBuilder::tr("Group Results"));
    RankingTable(builder, ReportBuilder::tr("Pos."), summary.Ranking, showNames);
    return builder.Finish();
}

std::unique_ptr<TBandReport> Container(const std::vector<ComparisonData> &rows, const ComparisonReportView &view)
{
    const ContainerReportSummary summary = SummarizeContainerReport(rows);
    ReportBuilder builder;
    TReportBand &header = builder.Header(0, view.Company);
    double y = ReportBuilder::Section(header, 25, LoadStr(Str::ContainerInformation),
                                      {{ReportBuilder::tr("Best Result:"), summary.Best.Text()},
                                       {LoadStr(Str::AverageResultLabel), summary.Average.Text()}});
    header.SetHeightMm(y);
    builder.Charts(view);
    RankingTable(builder, ReportBuilder::tr("Test"), summary.Ranking, true);
    return builder.Finish();
}

} // namespace ComparisonReports
