#pragma once

#include "analysis/forms/baseanalyzeform.h"
#include "analysis/ymcaanalyze.h"

#include <memory>

class QGroupBox;

// The analysis of one YMCA test: the stage workloads and heart rates, the
// VO2 estimate with the fitness class, and the extrapolation chart.
class TYmcaAnalyzeForm : public TBaseAnalyzeForm
{
    Q_OBJECT

public:
    TYmcaAnalyzeForm(CQelBDataManager &manager, const CQelYMCA &test, const ReportOptions &options, QWidget *parent = nullptr);

    const CQelYMCA &Test() const { return m_test.Record; }
    const YmcaAnalyze &Analysis() const { return *m_analysis; }

    QGroupBox *ParamsGroupBox = nullptr;
    QLineEdit *Workload1Edit = nullptr;
    QLineEdit *Workload2Edit = nullptr;
    QLineEdit *Workload3Edit = nullptr;
    QLineEdit *HeartRate1Edit = nullptr;
    QLineEdit *HeartRate2Edit = nullptr;
    QLineEdit *HeartRate3Edit = nullptr;
    QCustomPlot *AnalyzeChart = nullptr;

public slots:
    // Copies the summary and the recorded heart rates to the clipboard.
    bool Export() override;

private:
    OwnedTest<CQelYMCA> m_test;
    std::unique_ptr<YmcaAnalyze> m_analysis;
};
