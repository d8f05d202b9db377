#pragma once

#include "analysis/astrandanalyze.h"
#include "analysis/forms/baseanalyzeform.h"

#include <memory>

class QGroupBox;

// The analysis of one Astrand test: its parameters, the VO2 estimate with the
// fitness class, and the heart rate and workload over the test time.
class TAstrandAnalyzeForm : public TBaseAnalyzeForm
{
    Q_OBJECT

public:
    // The test is copied; the options' units choose kilograms and centimetres.
    TAstrandAnalyzeForm(CQelBDataManager &manager, const CQelAstrand &test, const ReportOptions &options,
                        ExportChooser chooseExport, QWidget *parent = nullptr);

    const CQelAstrand &Test() const { return m_test.Record; }
    const AstrandAnalyze &Analysis() const { return *m_analysis; }

    QGroupBox *ParamsGroupBox = nullptr;
    QLineEdit *WorkloadEdit = nullptr;
    QLineEdit *AcceptedHrEdit = nullptr;
    QLineEdit *TestTimeEdit = nullptr;
    // The steadiness warning under the parameters; hidden when there is none.
    QLabel *SteadyStateWarningLabel = nullptr;
    QCustomPlot *AnalyzeChart = nullptr;

public slots:
    // Asks where the recorded heart rates and workloads go, and writes them there.
    bool Export() override;

private:
    OwnedTest<CQelAstrand> m_test;
    std::unique_ptr<AstrandAnalyze> m_analysis;
    ExportChooser m_chooseExport;
    QString m_exportName; // "<last> <first> - <kind> - <yyyy-mm-dd>"
};
