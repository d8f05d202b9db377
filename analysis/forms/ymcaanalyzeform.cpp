#include "analysis/forms/ymcaanalyzeform.h"

#include "analysis/forms/analysischarts.h"

#include "ui/chartcolours.h"
#include "ui/chartkeys.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <qcustomplot.h>

TYmcaAnalyzeForm::TYmcaAnalyzeForm(CQelBDataManager &manager, const CQelYMCA &test, const ReportOptions &options, QWidget *parent)
    : TBaseAnalyzeForm(manager, TestRef::Of(TestKind::YMCA, test), options, parent)
    , m_test(test)
{
    ParamsGroupBox = new QGroupBox(tr("Test Parameters"), AnalyzeTabSheet);
    auto *params = new QGridLayout(ParamsGroupBox);
    params->addWidget(new QLabel(tr("Level"), ParamsGroupBox), 0, 0);
    params->addWidget(new QLabel(tr("Workload [kpm/min]"), ParamsGroupBox), 0, 1);
    params->addWidget(new QLabel(tr("Heart Rate [bpm]"), ParamsGroupBox), 0, 2);
    const QStringList levels{tr("1st  [1 - 3 min]"), tr("2nd [3 - 6 min]"),
                             tr("3rd  [6 - 9 min]")};
    QLineEdit **workloads[] = {&Workload1Edit, &Workload2Edit, &Workload3Edit};
    QLineEdit **rates[] = {&HeartRate1Edit, &HeartRate2Edit, &HeartRate3Edit};
    for (int row = 0; row < 3; ++row) {
        params->addWidget(new QLabel(levels[row], ParamsGroupBox), row + 1, 0);
        *workloads[row] = ReadOnlyEdit(ParamsGroupBox);
        *rates[row] = ReadOnlyEdit(ParamsGroupBox);
        params->addWidget(*workloads[row], row + 1, 1);
        params->addWidget(*rates[row], row + 1, 2);
    }
    AnalyzeChart = new QCustomPlot(AnalyzeTabSheet);
    auto *row = new QHBoxLayout;
    // The table keeps its captions whole; the chart takes the rest.
    ParamsGroupBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    row->addWidget(ParamsGroupBox, 0, Qt::AlignTop);
    row->addWidget(AnalyzeChart, 1);
    AnalyzeLayout->addLayout(row, 1);
    AnalysisCharts::BuildTestChart(TestChart, TestKind::YMCA);
    ChartKeys::AddZoomKeys(AnalyzeChart);

    CQelYMCA &copy = m_test.Record;
    m_analysis = std::make_unique<YmcaAnalyze>(copy, manager);
    const AnalysisView::GeneralInformation info = AnalysisView::General(TestKind::YMCA, copy, m_test.GroupName, options.Metric);
    ShowGeneral(info);
    ShowResults(AnalysisView::YmcaResults(*m_analysis));
    ShowFootnotes(DerivedFootnotes(BasisOf(*m_analysis)));
    Workload1Edit->setText(AnalysisView::YmcaWorkload(copy.Workload1));
    Workload2Edit->setText(AnalysisView::YmcaWorkload(copy.Workload2));
    HeartRate1Edit->setText(QString::number(copy.Rate1));
    HeartRate2Edit->setText(QString::number(copy.Rate2));
    if (copy.Passed3) {
        Workload3Edit->setText(AnalysisView::YmcaWorkload(copy.Workload3));
        HeartRate3Edit->setText(QString::number(copy.Rate3));
    }
    AnalysisCharts::BuildYmcaChart(AnalyzeChart, copy, *m_analysis);
    ChartColours::FollowPalette(AnalyzeChart);
    ShowCoolDownDrop(AnalysisView::CoolDownDrop(copy));
    ShowMaxHrLines(copy.MaxHeartRate);
    SetCaption(tr("YMCA"), info);
    ShowAnalyzePage();
}

bool TYmcaAnalyzeForm::Export()
{
    return Deliver(YmcaExport(m_test.Record, *m_analysis, ExportRange::Whole()), ExportChoice());
}
