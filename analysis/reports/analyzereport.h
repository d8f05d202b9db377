#pragma once

#include "register/testref.h"
#include "report/bandreport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class AstrandAnalyze;
class CQelAstrand;
class CQelBaseTest;
class CQelManual;
class CQelYMCA;
class ManualAnalyze;
class Settings;
class YmcaAnalyze;
struct FitnessFigures;
struct Footnote;

// What a report takes from the settings when it is made.
struct ReportOptions
{
    bool Metric = true;
    QString UserName, UserPhone;
    // A recorded test's report is followed by its test graph.
    bool WithGraph = false;

    static ReportOptions FromSettings(const Settings &settings);
};

// The printed report of one analysed test: A4 portrait, a page header with
// the logo, the title, the printing date and the user's company, then the
// person and the test; the variants add their results and chart. A report
// is filled completely when it is made, from the window's copy of the test
// (its weight already in the units of the report) and the analysis.
class TAnalyzeReport : public TBandReport
{
    Q_DECLARE_TR_FUNCTIONS(TAnalyzeReport)

public:
    // Held as the base by whoever prints it.
    virtual ~TAnalyzeReport() = default;

protected:
    TAnalyzeReport(const QString &testType, const CQelBaseTest &test, const ReportOptions &options);

    // A caption in Courier New and its value under one another, a row
    // apart; a value wider than valueWidth (the rest of the line when 0)
    // is shrunk or wrapped to it.
    void AddFigures(TReportBand &band, double top, const QStringList &captions, const QStringList &values,
                    double valueX, bool large, double valueWidth = 0);
    // The change since the person's earlier test as a last row of the results, when there is one.
    static void AddChange(QStringList &captions, QStringList &values, const QString &changeSinceEarlier);
    // The method's typical error beside the estimate on the results' row at y.
    void AddTypicalError(TReportBand &results, double y, TestKind kind, const FitnessFigures &figures);
    // The seven classes for the person's sex and age band with the limits
    // between them and a mark at the person's figure; nothing for a test
    // without a class.
    void AddClassScale(const FitnessFigures &figures, int age, const QString &sex);
    // The notes on the figures that rest on derived table values.
    void AddFootnotes(const std::vector<Footnote> &notes);
    // A chart on a white background.
    static QCustomPlot &AddPlot(TReportBand &band, const QRectF &rectMm);

private:
    void AddPageHeader(const ReportOptions &options);
    void AddPerson(const CQelBaseTest &test, bool metric);
    void AddTest(const QString &testType, const CQelBaseTest &test);
};

class TAstrandAnalyzeReport : public TAnalyzeReport
{
    Q_DECLARE_TR_FUNCTIONS(TAstrandAnalyzeReport)

public:
    // changeSinceEarlier: "+2.1 ml/kg/min since 12.3.2026", empty without an earlier test.
    TAstrandAnalyzeReport(const CQelAstrand &test, const AstrandAnalyze &analysis, const ReportOptions &options,
                          const QString &changeSinceEarlier = {});

private:
    // A band of its own under the results, only for a test with a warning.
    void AddSteadyStateWarning(const QString &warning);
};

class TYmcaAnalyzeReport : public TAnalyzeReport
{
    Q_DECLARE_TR_FUNCTIONS(TYmcaAnalyzeReport)

public:
    TYmcaAnalyzeReport(const CQelYMCA &test, const YmcaAnalyze &analysis, const ReportOptions &options,
                       const QString &changeSinceEarlier = {});
};

class TManualAnalyzeReport : public TAnalyzeReport
{
    Q_DECLARE_TR_FUNCTIONS(TManualAnalyzeReport)

public:
    TManualAnalyzeReport(const CQelManual &test, const ManualAnalyze &analysis, const ReportOptions &options);
};

// Whether the test was recorded from the ergometer, so that its report
// shows the test time and a test graph can follow. The manual table keeps
// no such mark, and every manual test comes from the ergometer: one with
// samples counts as recorded.
bool RecordedFromErgometer(TestKind kind, const CQelBaseTest &test);

// The fonts of the printed charts: a new plot takes the program's default
// font, the reports print in Arial.
void UseReportFonts(QCustomPlot &plot);
