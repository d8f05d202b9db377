#pragma once

#include "register/testref.h"
#include "report/bandreport.h"

#include <QCoreApplication>
#include <QString>

class AstrandAnalyze;
class CQelAstrand;
class CQelBaseTest;
class CQelManual;
class CQelYMCA;
class ManualAnalyze;
class Settings;
class YmcaAnalyze;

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

    // A caption in Courier New and its value under one another, a row apart.
    void AddFigures(TReportBand &band, double top, const QStringList &captions, const QStringList &values,
                    double valueX, bool large);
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
    TAstrandAnalyzeReport(const CQelAstrand &test, const AstrandAnalyze &analysis, const ReportOptions &options);
};

class TYmcaAnalyzeReport : public TAnalyzeReport
{
    Q_DECLARE_TR_FUNCTIONS(TYmcaAnalyzeReport)

public:
    TYmcaAnalyzeReport(const CQelYMCA &test, const YmcaAnalyze &analysis, const ReportOptions &options);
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
