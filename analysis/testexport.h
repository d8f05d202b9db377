#pragma once

#include "register/testref.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

class AstrandAnalyze;
class CQelAstrand;
class CQelBDataManager;
class CQelManual;
class CQelYMCA;
class YmcaAnalyze;

// Which samples an export takes, by their test time in seconds.
struct ExportRange
{
    static ExportRange Whole() { return {}; }
    // Both ends included; a period whose first second is after its last
    // selects nothing.
    static ExportRange Between(double first, double last) { return {true, first, last}; }

    bool Passes(int time) const { return !limited || (time >= first && time <= last); }

    bool limited = false;
    double first = 0;
    double last = 0;
};

// Where the user sends an export, in the order the export dialog offers them.
enum class ExportDestination { Clipboard, TextFile, ExcelFile };

// What the export dialog returns.
struct ExportChoice
{
    enum Period { WholeTest, ChartLimits, CustomPeriod };

    ExportDestination destination = ExportDestination::Clipboard;
    QString fileName; // empty for the clipboard, or when the file dialog was cancelled
    Period period = WholeTest;
    int first = 0;  // seconds, for the custom period
    int last = 360;

    // Nothing is exported to a file without a name.
    bool Wanted() const { return destination == ExportDestination::Clipboard || !fileName.isEmpty(); }
    // The range, given the limits of the chart the export was started from.
    ExportRange Range(double chartMin, double chartMax) const;
};

// A figure with decimals, such as a VO2: the text writes it as shown, the
// workbook keeps the value as a number and shows it with as many decimals.
struct ExportFigure
{
    double value = 0;
    QString shown;
};

// One line of an export: its cells are separated by tabs in the text and
// stand in columns in a spreadsheet, where numbers stay numbers.
using ExportCell = std::variant<std::monostate, QString, int, ExportFigure>;
using ExportRow = std::vector<ExportCell>;

struct ExportSheet
{
    std::vector<ExportRow> rows;
    int sampleRows = 0; // the rows that hold samples, after the header

    // The tab-separated text, one line per row. A control character in a
    // cell (a tab, a line break in a name) is written as a space, so that the
    // text keeps the sheet's cells and lines; the workbook keeps it as it is.
    QString Text() const;
};

// The exports of the three test kinds, from the test and its analysis as the
// window shows them. Every sample of the range is exported, oldest first; a
// second without a workload entry leaves its workload cell empty.
ExportSheet AstrandExport(const CQelAstrand &test, const AstrandAnalyze &analysis, const ExportRange &range);
// YMCA (the analysis must be built on the same test: it sets the first workload).
ExportSheet YmcaExport(const CQelYMCA &test, const YmcaAnalyze &analysis, const ExportRange &range);
ExportSheet ManualExport(const CQelManual &test, const ExportRange &range);

// The export of a stored test, analysed on a copy; nothing when the test is gone.
std::optional<ExportSheet> StoredTestExport(CQelBDataManager &manager, const TestRef &ref,
                                            const ExportRange &range);

enum class ExportFormat { Text, Xlsx };

// Writes the sheet as UTF-8 text or as a workbook. The file appears only
// when it was written completely; on a failure the user is told which path
// could not be written, and false is returned.
bool WriteExport(const ExportSheet &sheet, const QString &path, ExportFormat format);
// The workbook bytes; empty when the library failed.
QByteArray XlsxBytes(const ExportSheet &sheet);
