#include "analysis/forms/manualanalyzeform.h"

#include "analysis/forms/analysischarts.h"
#include "base/stringtable.h"

#include "ui/chartcolours.h"
#include "ui/chartkeys.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <qcustomplot.h>

TManualAnalyzeForm::TManualAnalyzeForm(CQelBDataManager &manager, const CQelManual &test, const ReportOptions &options,
                                       QWidget *parent)
    : TBaseAnalyzeForm(manager, TestRef::Of(TestKind::Manual, test), options, parent)
    , m_test(test)
{
    ResultsGroupBox->hide();
    ParamsGroupBox = new QGroupBox(tr("Protocol Parameters"), AnalyzeTabSheet);
    auto *params = new QHBoxLayout(ParamsGroupBox);
    TestLengthEdit = ReadOnlyEdit(ParamsGroupBox);
    FinalHeartRateEdit = ReadOnlyEdit(ParamsGroupBox);
    KcalEdit = ReadOnlyEdit(ParamsGroupBox);
    DistanceEdit = ReadOnlyEdit(ParamsGroupBox);
    DistanceEdit->hide();
    for (auto [label, edit] : {std::pair{tr("Test Lenght [min]:"), TestLengthEdit},
                               std::pair{tr("Final Heart Rate [bpm]:"), FinalHeartRateEdit},
                               std::pair{tr("Kcal Burned:"), KcalEdit}}) {
        auto *caption = new QLabel(label, ParamsGroupBox);
        caption->setBuddy(edit);
        params->addWidget(caption);
        params->addWidget(edit);
    }
    params->addWidget(DistanceEdit);
    AnalyzeLayout->addWidget(ParamsGroupBox);
    ProgressionGroupBox = new QGroupBox(tr("Protocol Progression"), AnalyzeTabSheet);
    AnalyzeChart = new QCustomPlot(ProgressionGroupBox);
    (new QVBoxLayout(ProgressionGroupBox))->addWidget(AnalyzeChart);
    AnalyzeLayout->addWidget(ProgressionGroupBox, 1);
    AnalysisCharts::BuildTestChart(TestChart, TestKind::Manual);
    ChartKeys::AddZoomKeys(AnalyzeChart);
    ChartKeys::Describe(AnalyzeChart, ProgressionGroupBox->title(),
                        tr("The protocol's workload and the heart rate during the test."));

    CQelManual &copy = m_test.Record;
    m_analysis = std::make_unique<ManualAnalyze>(copy, manager);
    const AnalysisView::GeneralInformation info =
        AnalysisView::General(TestKind::Manual, copy, m_test.GroupName, options.Metric);
    ShowGeneral(info);
    AnalysisCharts::FillTestChart(TestChart, copy.Data);
    AnalysisCharts::BuildManualChart(AnalyzeChart, copy, TestChart);
    ChartColours::FollowPalette(AnalyzeChart);
    TestLengthEdit->setText(AnalysisView::Figure(m_analysis->TestLength));
    FinalHeartRateEdit->setText(AnalysisView::ManualFinalHeartRate(*m_analysis));
    KcalEdit->setText(QString::number(copy.KCal));
    DistanceEdit->setText(QLocale().toString((copy.Distance / 10) * 0.01));
    ShowMaxHrLines(copy.MaxHeartRate);
    SetCaption(LoadStr(Str::ManualKind), info);
    ShowAnalyzePage();
}

bool TManualAnalyzeForm::Export()
{
    return Deliver(ManualExport(m_test.Record, ExportRange::Whole()), ExportChoice());
}
