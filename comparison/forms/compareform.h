#pragma once

#include "comparison/comparisondata.h"
#include "comparison/reports/comparisonreports.h"

#include <QWidget>

#include <memory>

class CQelBDataManager;
class QAction;
class QCustomPlot;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QStatusBar;
class QTabWidget;
class QTableView;
class TBandReport;
class TReportOutput;

// A comparison of tests in a window: the statistics, the chart of VO2 max
// per kilogram coloured by fitness class, and the table of the compared
// tests, whose popup removes entries. The derived windows gather from one
// person, one group or the test container.
//
// Made by the browser's compare menus (see comparisonwindows.h), Open()
// gathers; the window is modeless, above the main window, and frees
// itself when closed. While it is active the main window's Print prints it.
class TCompareForm : public QWidget
{
    Q_OBJECT

public:
    ~TCompareForm() override;

    // Gathers the entries and shows them; false (after saying so) when there
    // is nothing to compare: the caller then deletes the window.
    bool Open();

    const CComparisonData &Data() const { return m_data; }
    // The 0-based entry of the grid's selected row; 0 when none is selected.
    int SelectedEntry() const;
    // Selects the entry's row, as a click on its point does.
    void SelectEntry(int entry);
    // The first entry in the chart's view.
    int FirstInView() const { return m_first; }

    // The report of the comparison as it is now shown; nullptr when there
    // is nothing to print or the user cancelled.
    virtual std::unique_ptr<TBandReport> MakeReport() = 0;
    // Shows the report in the output's print preview, from where it goes
    // to a printer or a PDF file.
    void PrintComparison(TReportOutput &output);

    // Takes out the entries whose test the register no longer holds, with a
    // line in the status bar; closes the window when none is left.
    void DropGoneTests();

    QTabWidget *MainPageControl = nullptr;
    QWidget *StatisticsTabSheet = nullptr;
    QWidget *ComparisonTabSheet = nullptr;
    QLineEdit *SubjectEdit = nullptr;
    QLabel *WhoLabel = nullptr;
    QLineEdit *WhoEdit = nullptr;
    QLineEdit *TestTypeEdit = nullptr;
    QLineEdit *HowManyEdit = nullptr;
    QLineEdit *DoneFromEdit = nullptr;   // beside "Done from:", the earliest date
    QLineEdit *DoneToEdit = nullptr; // beside "to:", the latest date
    QLineEdit *AverageEdit = nullptr;
    QLineEdit *BestResultEdit = nullptr;
    QLineEdit *DateBestEdit = nullptr;
    QLineEdit *BestNumberEdit = nullptr;
    QLineEdit *WorstResultEdit = nullptr;
    QLineEdit *DateWorstEdit = nullptr;
    QLineEdit *WorstNumberEdit = nullptr;
    QCustomPlot *AllTestsChart = nullptr;
    QScrollBar *ChartScrollBar = nullptr;
    QLabel *LeftOutLabel = nullptr;
    QGroupBox *LegendGroupBox = nullptr;
    QLabel *LegendLabels[LegendEntries] = {};
    // Each legend entry's colour as the chart shows it.
    QFrame *LegendSwatches[LegendEntries] = {};
    QTableView *InfoStringGrid = nullptr;
    QMenu *GridPopupMenu = nullptr;
    QAction *RemoveItem = nullptr;
    QStatusBar *StatusBar = nullptr;

signals:
    // The window became active: the main window's Print is to print it.
    void PrintTargetActivated(TCompareForm *form);

protected:
    // The company heads the window's printed report.
    TCompareForm(CQelBDataManager &manager, TCompareKind kind, const ReportCompany &company, const QString &caption,
                 QWidget *parent);

    CQelBDataManager &Manager() const { return m_manager; }
    CComparisonData &Entries() { return m_data; }
    TCompareKind Kind() const { return m_kind; }

    // Fills the entries; true when at least one was gathered.
    virtual bool CollectEntries() = 0;
    // Grid, statistics and chart; the derived windows add their subject.
    virtual void RefreshAll();
    // Whether the legend carries the class limits.
    virtual bool ClassLimitsInLegend() const { return false; }
    // What the report copies from the window.
    ComparisonReportView ReportView() const;

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    QWidget *CreateStatisticsTab();
    QWidget *CreateComparisonTab();
    void DrawChart();
    void ShowLegendColours();
    void FitNameColumn();
    void RemoveSelectedEntry();
    void ChartPointClicked(int graphIndex, int dataIndex);

    CQelBDataManager &m_manager;
    ReportCompany m_company;
    TCompareKind m_kind;
    CComparisonData m_data;
    class GridModel;
    GridModel *m_model = nullptr;
    int m_first = 0;
    bool m_refreshing = false; // while RefreshAll sets the grid's selection
};
