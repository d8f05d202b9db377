#pragma once

#include "analysis/forms/baseanalyzeform.h"
#include "analysis/manualanalyze.h"

#include <memory>

class QGroupBox;

// A manual test: its length, final heart rate and calories, and the
// protocol's workload with the heart rate over the test time. It has no
// VO2 estimate.
class TManualAnalyzeForm : public TBaseAnalyzeForm
{
    Q_OBJECT

public:
    TManualAnalyzeForm(CQelBDataManager &manager, const CQelManual &test, const ReportOptions &options, QWidget *parent = nullptr);

    const CQelManual &Test() const { return m_test.Record; }
    const ManualAnalyze &Analysis() const { return *m_analysis; }

    QGroupBox *ParamsGroupBox = nullptr;
    QLineEdit *TestLengthEdit = nullptr;
    QLineEdit *FinalHeartRateEdit = nullptr;
    QLineEdit *KcalEdit = nullptr;
    QLineEdit *DistanceEdit = nullptr; // never shown
    QGroupBox *ProgressionGroupBox = nullptr;
    QCustomPlot *AnalyzeChart = nullptr;

public slots:
    // Copies the recorded heart rates and workloads to the clipboard.
    bool Export() override;

private:
    OwnedTest<CQelManual> m_test;
    std::unique_ptr<ManualAnalyze> m_analysis;
};
