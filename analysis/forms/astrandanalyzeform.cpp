#include "analysis/forms/astrandanalyzeform.h"

#include "analysis/forms/analysischarts.h"
#include "base/qeldate.h"
#include "ui/chartcolours.h"
#include "ui/cursors.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <qcustomplot.h>

TAstrandAnalyzeForm::TAstrandAnalyzeForm(CQelBDataManager &manager, const CQelAstrand &test, const ReportOptions &options,
                                         ExportChooser chooseExport, QWidget *parent)
    : TBaseAnalyzeForm(manager, TestRef::Of(TestKind::Astrand, test), options, parent)
    , m_test(test)
    , m_chooseExport(std::move(chooseExport))
{
    ParamsGroupBox = new QGroupBox(tr("Test Parameters"), AnalyzeTabSheet);
    auto *params = new QHBoxLayout(ParamsGroupBox);
    WorkloadEdit = ReadOnlyEdit(ParamsGroupBox);
    AcceptedHrEdit = ReadOnlyEdit(ParamsGroupBox);
    TestTimeEdit = ReadOnlyEdit(ParamsGroupBox);
    for (auto [label, edit] : {std::pair{tr("Test Workload [kpm/min]:"), WorkloadEdit},
                               std::pair{tr("Accepted Heart Rate [bpm]:"), AcceptedHrEdit},
                               std::pair{tr("Test Time [min]:"), TestTimeEdit}}) {
        auto *caption = new QLabel(label, ParamsGroupBox);
        caption->setBuddy(edit);
        params->addWidget(caption);
        params->addWidget(edit);
    }
    AnalyzeLayout->addWidget(ParamsGroupBox);
    SteadyStateWarningLabel = new QLabel(AnalyzeTabSheet);
    SteadyStateWarningLabel->setWordWrap(true);
    QFont warningFont = SteadyStateWarningLabel->font();
    warningFont.setBold(true);
    SteadyStateWarningLabel->setFont(warningFont);
    AnalyzeLayout->addWidget(SteadyStateWarningLabel);
    AnalyzeChart = new QCustomPlot(AnalyzeTabSheet);
    AnalyzeLayout->addWidget(AnalyzeChart, 1);
    ChartCursors::LoadChartCursors();
    ChartCursors::InstallChartCursors(AnalyzeChart);
    AnalysisCharts::EnableZoomAndMove(AnalyzeChart);
    AnalysisCharts::BuildTestChart(TestChart, TestKind::Astrand);

    CQelAstrand &copy = m_test.Record;
    m_analysis = std::make_unique<AstrandAnalyze>(copy, manager);
    const AnalysisView::GeneralInformation info =
        AnalysisView::General(TestKind::Astrand, copy, m_test.GroupName, options.Metric);
    ShowGeneral(info);
    WorkloadEdit->setText(QString::number(copy.Workload));
    AcceptedHrEdit->setText(QString::number(copy.AcceptedHr));
    TestTimeEdit->setText(AnalysisView::AstrandTestTime(copy, *m_analysis));
    ShowResults(AnalysisView::AstrandResults(*m_analysis));
    ShowFootnotes(DerivedFootnotes(BasisOf(*m_analysis)));
    SteadyStateWarningLabel->setText(m_analysis->SteadyStateWarning());
    SteadyStateWarningLabel->setVisible(!SteadyStateWarningLabel->text().isEmpty());
    HrDropLabel->setText(tr("HR Drop During Cool Down [bpm]:"));
    ShowCoolDownDrop(AnalysisView::CoolDownDrop(copy));
    ShowMaxHrLines(copy.MaxHeartRate);
    AnalysisCharts::BuildAstrandChart(AnalyzeChart, copy);
    ChartColours::FollowPalette(AnalyzeChart);
    SetCaption(tr("Astrand"), info);
    m_exportName = QStringLiteral("%1 %2 - %3 - %4")
                       .arg(info.LastName, info.FirstName, tr("Astrand"),
                            QelDate::ToDate(copy.Created).toString(Qt::ISODate))
                       .simplified()
                       .replace(QLatin1Char('/'), QLatin1Char('-'));
    ShowAnalyzePage();
}

bool TAstrandAnalyzeForm::Export()
{
    const std::optional<ExportChoice> choice = m_chooseExport ? m_chooseExport(this, m_exportName) : std::nullopt;
    if (!choice || !choice->Wanted())
        return false;
    const QCPRange shown = AnalyzeChart->xAxis->range();
    return Deliver(AstrandExport(m_test.Record, *m_analysis, choice->Range(shown.lower, shown.upper)), *choice);
}
