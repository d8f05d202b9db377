#pragma once

#include "ergometer/testsession.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>

class CQelBDataManager;
class CQelPerson;
class QCPGraph;
class QCPItemRect;
class QCPItemText;
class QCustomPlot;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QTableWidgetItem;
class ErgometerLink;

// Panel 1 of the session window's status bar: the status icon (0 not
// connected, 1 ready, 2 data) and the status text, cut with an ellipsis.
class TTestStatusPanel : public QWidget
{
public:
    explicit TTestStatusPanel(QWidget *parent) : QWidget(parent) { setMinimumWidth(200); }
    void Set(const QString &status, int icon);
    QString Status() const { return m_status; }
    int IconIndex() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_status;
    int m_icon = 0;
};

// The test session window: the view of a TestSession. It shows the live
// values, the heart rate and workload curves against the person's maximum
// heart rate, the instructions and the heart rate progression; the session
// decides everything. Each recording is journalled beside the register.
class TBaseTestForm : public QDialog, public TestSessionView
{
    Q_OBJECT
public:
    // The manager and the person must outlive the window; the link is owned.
    TBaseTestForm(CQelBDataManager &manager, CQelPerson &person, std::unique_ptr<ErgometerLink> link,
                  const TestSettings &settings, QWidget *parent = nullptr);
    ~TBaseTestForm() override;

    TestSession &Session() { return *m_session; }
    // The Test Help window while it is open; it closes with this window.
    QDialog *HelpWindow() const { return m_help; }
    // The heart rate band on the chart; hidden when the test has none.
    QCPItemRect *LimitsBand() const { return m_limitsBand; }
    // The chart's marks of spans without data, one a gap.
    const QList<QCPItemRect *> &GapMarks() const { return m_gapMarks; }

    QLabel *HeartRateLabel = nullptr;
    QLabel *CaloriesLabel = nullptr;
    QLabel *AdjustedWorkloadLabel = nullptr;
    QLabel *TimeLabel = nullptr;
    QCustomPlot *TestDataChart = nullptr;
    QCPGraph *HeartRateSeries = nullptr;
    QCPGraph *WorkloadSeries = nullptr;
    QCPGraph *MaxHRSeries = nullptr;
    QCPGraph *SeventyFiveMaxHRSeries = nullptr;
    QPlainTextEdit *InfoMemo = nullptr;
    QLabel *SteadyStateWarningLabel = nullptr;
    QTableWidget *HrProgressStringGrid = nullptr;
    QPushButton *HelpButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QStatusBar *StatusBar = nullptr;
    TTestStatusPanel *StatusPanel = nullptr;

    // TestSessionView
    void StatusChanged(const QString &status, int icon) override;
    void ValuesChanged() override;
    void CaptionChanged(const QString &caption) override;
    void InfoCleared() override;
    void InfoAdded(const QString &line) override;
    void SteadyStateWarningChanged(const QString &warning) override;
    void ProgressionReset() override;
    void ProgressionRowAdded(int row) override;
    void CurvesCleared() override;
    void CurvePointAdded(int seconds, int heartRate, float workload) override;
    void TimeAxisChanged(int maximum) override;
    void DataGapAdded(int fromSeconds, int toSeconds) override;
    void HeartRateLimitsChanged(int low, int high) override;
    bool AskTestInfo(QString &supervisor, QString &additionalInfo) override;
    void CloseRequested() override;

public slots:
    void HelpButtonClick();
    void CloseButtonClick();
    void reject() override;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *CreateValues();
    QWidget *CreateChart();
    QWidget *CreateBottom();
    void DrawReferenceLines();
    void SetTimeRange(int maximum);
    // Gives a progression cell its column's colour, readable on the grid.
    void ColourProgressionItem(QTableWidgetItem &item, int column) const;

    CQelPerson &m_person;
    std::unique_ptr<TestSession> m_session;
    QCPItemText *m_maxHrText = nullptr;
    QCPItemText *m_seventyFiveText = nullptr;
    QCPItemRect *m_limitsBand = nullptr;
    QCPItemText *m_limitsText = nullptr;
    QList<QCPItemRect *> m_gapMarks;
    QList<QCPItemText *> m_gapLabels;
    QPointer<QDialog> m_help;
    int m_timeMaximum = 720;
    bool m_closing = false;
};
