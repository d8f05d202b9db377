#pragma once

#include "analysis/analysisview.h"
#include "analysis/tableprovenance.h"
#include "analysis/reports/analyzereport.h"
#include "analysis/testexport.h"
#include "register/testref.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CQelBDataManager;
class QCustomPlot;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QVBoxLayout;
class TReportOutput;
struct TestReports;

// Asks the user where an export goes, offering suggestedName (no folder, no
// extension) for a file; nothing when the user cancelled.
using ExportChooser = std::function<std::optional<ExportChoice>(QWidget *owner, const QString &suggestedName)>;

// The frame of the three analysis windows: the person and test information,
// the results box, the recorded-data chart and the hook-up to the main
// window's Print and Export. A window shows its own copy of the test and
// never writes to the register.
class TBaseAnalyzeForm : public QWidget
{
    Q_OBJECT

public:
    ~TBaseAnalyzeForm() override;

    const TestRef &Ref() const { return m_ref; }

    QTabWidget *PageControl = nullptr;
    // "General Information"
    QGroupBox *PersonGroupBox = nullptr;
    QLineEdit *FirstNameEdit = nullptr;
    QLineEdit *LastNameEdit = nullptr;
    QLineEdit *GroupNameEdit = nullptr;
    QLineEdit *SexEdit = nullptr;
    QLineEdit *DayEdit = nullptr;
    QLineEdit *MonthEdit = nullptr;
    QLineEdit *YearEdit = nullptr;
    QLineEdit *HeightEdit = nullptr;
    QLabel *WeightLabel = nullptr;
    QLineEdit *WeightEdit = nullptr;
    QGroupBox *TestGroupBox = nullptr;
    QLineEdit *TestTypeEdit = nullptr;
    QLineEdit *TestDateEdit = nullptr;
    QLineEdit *SupervisorEdit = nullptr;
    QPlainTextEdit *AddInfoMemo = nullptr;
    QLabel *TestWeightLabel = nullptr;
    QLineEdit *TestWeightEdit = nullptr;
    QLineEdit *MaxHrEdit = nullptr;
    QLabel *HrDropLabel = nullptr;
    QLineEdit *HrDropEdit = nullptr;
    // "Analyze"
    QWidget *AnalyzeTabSheet = nullptr;
    QGroupBox *ResultsGroupBox = nullptr;
    QLineEdit *VO2Edit = nullptr;
    QLineEdit *VO2PerKgEdit = nullptr;
    QLineEdit *ClassEdit = nullptr;
    QFrame *ClassPanel = nullptr;
    QLabel *FootnoteLabel = nullptr; // where the results rest on derived table values
    // The recorded-data chart, never shown: the source of the printed test graph.
    QCustomPlot *TestChart = nullptr;

    // Prints the test's report, followed by the test graph of a recording
    // when the settings ask for it, from the register's test in the units
    // and with the company of the settings; tells the user when the report
    // cannot be made.
    void Print(TReportOutput &output);
    // The reports this window printed last; nothing before its first Print.
    const TestReports *PrintedReports() const { return m_reports.get(); }

public slots:
    // Exports the window's data; true when something was exported.
    virtual bool Export() = 0;

signals:
    // Activation offers Print and Export to the main window; closing
    // withdraws both.
    void activatedForPrintExport(bool printOn, bool exportOn);

protected:
    // The options give the units shown and how Print makes the report.
    TBaseAnalyzeForm(CQelBDataManager &manager, const TestRef &ref, const ReportOptions &options, QWidget *parent);

    const ReportOptions &Options() const { return m_options; }

    void ShowGeneral(const AnalysisView::GeneralInformation &info);
    void ShowResults(const AnalysisView::Results &results);
    // The footnotes under the results; hidden when there are none.
    void ShowFootnotes(const std::vector<Footnote> &notes);
    void ShowCoolDownDrop(std::optional<int> drop);
    void ShowMaxHrLines(int maxHr);
    // The window's caption: "<kind> Analysis - <first> <last> <test date and time>".
    void SetCaption(const QString &kindWord, const AnalysisView::GeneralInformation &info);
    // Leaves the user "General Information" and "Analyze", opened on "Analyze".
    void ShowAnalyzePage();
    // Hands the sheet to the clipboard or writes the chosen file.
    bool Deliver(const ExportSheet &sheet, const ExportChoice &choice);

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QVBoxLayout *AnalyzeLayout = nullptr; // the windows add their controls under the results

private:
    void BuildGeneralPage();
    void BuildAnalyzePage();
    // Closes the window, after saying so, when the register no longer holds its test.
    void CheckTestStored();

    CQelBDataManager &m_manager;
    TestRef m_ref;
    ReportOptions m_options;
    bool m_gone = false;
    std::unique_ptr<TestReports> m_reports;
};

// A read-only edit as every field of the analysis windows is.
QLineEdit *ReadOnlyEdit(QWidget *parent);
