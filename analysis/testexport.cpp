#include "analysis/testexport.h"

#include "analysis/analysisview.h"
#include "analysis/astrandanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "base/atomicfile.h"
#include "base/loadedlibrary.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cmath>
#include <map>

namespace {

// libxlsxwriter, loaded when the first workbook is written.
struct XlsxLib : LoadedLibrary
{
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;

    XlsxLib() : LoadedLibrary(QStringLiteral("xlsxwriter"), 4)
    {
        Resolve(workbook_new, "workbook_new");
        Resolve(workbook_add_worksheet, "workbook_add_worksheet");
        Resolve(workbook_add_format, "workbook_add_format");
        Resolve(format_set_num_format, "format_set_num_format");
        Resolve(worksheet_write_string, "worksheet_write_string");
        Resolve(worksheet_write_number, "worksheet_write_number");
        Resolve(workbook_close, "workbook_close");
    }
};

const XlsxLib &Xlsx()
{
    static const XlsxLib xlsx;
    return xlsx;
}

// The Åstrand and YMCA sheets write their date line one space in.
QString Indented(const QString &text)
{
    return QLatin1Char(' ') + text;
}

ExportCell Text(const QString &text)
{
    return text;
}

// A figure as the window shows it, worth `value`; an empty cell when the
// window shows none.
ExportCell Figure(const QString &shown, double value)
{
    if (shown.isEmpty())
        return std::monostate();
    return ExportFigure{value, shown};
}

// A stored workload in its shortest decimal form, worth what that form says
// rather than the float's binary neighbour (450.3, not 450.29998779…).
ExportCell YmcaWorkloadFigure(float workload)
{
    const QString shown = AnalysisView::YmcaWorkload(workload);
    return Figure(shown, shown.toDouble());
}

QString Name(const CQelBaseTest &test)
{
    return test.Person->FirstName + QLatin1Char(' ') + test.Person->LastName;
}

// The workload of a second; empty when the test has no entry for it.
ExportCell WorkloadAt(const CQelBaseTest &test, int time)
{
    if (time < 0 || size_t(time) >= test.WorkloadInfo.size())
        return std::monostate();
    return test.WorkloadInfo[size_t(time)];
}

// Appends one row per sample of the range, oldest first.
template <class MakeRow>
void AddSamples(ExportSheet &sheet, const CQelBaseTest &test, const ExportRange &range, MakeRow makeRow)
{
    for (auto it = test.Data.rbegin(); it != test.Data.rend(); ++it) {
        if (!range.Passes(it->Time))
            continue;
        sheet.rows.push_back(makeRow(*it));
        ++sheet.sampleRows;
    }
}

// A tab or a line break inside a field would add cells and lines to the
// text; every control character becomes a space.
QString TextField(const QString &field)
{
    QString text = field;
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text;
}

// The cell number format that shows as many decimals as `shown` has: "0",
// "0.0", "0.00"…; none for a figure in exponent form.
QByteArray NumberFormat(const QString &shown)
{
    if (shown.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return {};
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    if (point < 0)
        return QByteArrayLiteral("0");
    return QByteArrayLiteral("0.") + QByteArray(shown.size() - point - 1, '0');
}

// One cell format per number format a workbook's figures use; the workbook
// owns and frees them.
class FigureFormats
{
public:
    explicit FigureFormats(lxw_workbook *workbook) : workbook(workbook) {}

    // The format for a figure shown as `shown`; none (general) when it needs
    // none or the library could not make one.
    lxw_format *For(const QString &shown)
    {
        const QByteArray code = NumberFormat(shown);
        if (code.isEmpty())
            return nullptr;
        auto it = formats.find(code);
        if (it == formats.end()) {
            lxw_format *format = Xlsx().workbook_add_format(workbook);
            if (format)
                Xlsx().format_set_num_format(format, code.constData());
            it = formats.emplace(code, format).first;
        }
        return it->second;
    }

private:
    lxw_workbook *workbook;
    std::map<QByteArray, lxw_format *> formats;
};

void ReportWriteFailure(const QString &path, const QString &reason)
{
    UI().ShowMessage(LoadStr(Str::DataNotWritten).arg(QDir::toNativeSeparators(path), reason), UserInterface::Icon::Warning);
}

} // namespace

ExportRange ExportChoice::Range(double chartMin, double chartMax) const
{
    switch (period) {
    case WholeTest: return ExportRange::Whole();
    case ChartLimits: return ExportRange::Between(chartMin, chartMax);
    case CustomPeriod: return ExportRange::Between(first, last);
    }
    return ExportRange::Whole();
}

QString ExportSheet::Text() const
{
    QString text;
    for (const ExportRow &row : rows) {
        QStringList cells;
        for (const ExportCell &cell : row) {
            if (const QString *s = std::get_if<QString>(&cell))
                cells << TextField(*s);
            else if (const int *n = std::get_if<int>(&cell))
                cells << QString::number(*n);
            else if (const ExportFigure *f = std::get_if<ExportFigure>(&cell))
                cells << f->shown;
            else
                cells << QString();
        }
        text += cells.join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    }
    return text;
}

ExportSheet AstrandExport(const CQelAstrand &test, const AstrandAnalyze &analysis, const ExportRange &range)
{
    const AnalysisView::Results results = AnalysisView::AstrandResults(analysis);
    ExportSheet sheet;
    sheet.rows = {
        {Text(LoadStr(Str::TestDoneBy).arg(QStringLiteral("Åstrand"), Name(test)))},
        {Text(Indented(LoadStr(Str::TestDateLine).arg(AnalysisView::TestDateTime(TestKind::Astrand, test))))},
        {Text(LoadStr(Str::TestResultsLabel))},
        {Text(LoadStr(Str::MaximumO2UptakeLitresLabel)), Figure(results.VO2, analysis.VO2)},
        {Text(LoadStr(Str::MaximumO2UptakeMlLabel)), Figure(results.VO2PerKg, analysis.VO2PerKg)},
        {Text(LoadStr(Str::TestClassificationLabel)), Text(results.ClassName)},
        {},
        {Text(LoadStr(Str::ColumnTime)), Text(LoadStr(Str::CorrespondingHeartRate)), Text(LoadStr(Str::ColumnWorkload))},
        {Text(QStringLiteral("[s]")), Text(QStringLiteral("[bpm]")), Text(QStringLiteral("[kpm/min]"))},
    };
    AddSamples(sheet, test, range, [&test](const TestParams::TestData &s) {
        return ExportRow{s.Time, s.HeartRate, WorkloadAt(test, s.Time)};
    });
    return sheet;
}

ExportSheet YmcaExport(const CQelYMCA &test, const YmcaAnalyze &analysis, const ExportRange &range)
{
    const AnalysisView::Results results = AnalysisView::YmcaResults(analysis);
    const auto truncated = [](float workload) { return static_cast<int>(std::trunc(workload)); };
    ExportSheet sheet;
    sheet.rows = {
        {Text(LoadStr(Str::TestDoneBy).arg(QStringLiteral("YMCA"), Name(test)))},
        {Text(Indented(LoadStr(Str::TestDateLine).arg(AnalysisView::TestDateTime(TestKind::YMCA, test))))},
        {Text(LoadStr(Str::TestResultsLabel))},
        {std::monostate(), Text(LoadStr(Str::ColumnWorkload)), Text(LoadStr(Str::ColumnHeartRate))},
        {std::monostate(), Text(QStringLiteral("[kpm/min]")), Text(QStringLiteral("[bpm]"))},
        {Text(LoadStr(Str::FirstLevel)), YmcaWorkloadFigure(test.Workload1), test.Rate1},
        {Text(LoadStr(Str::SecondLevel)), truncated(test.Workload2), test.Rate2},
    };
    if (test.Passed3)
        sheet.rows.push_back({Text(LoadStr(Str::ThirdLevel)), truncated(test.Workload3), test.Rate3});
    // Stages that give no line have no maximal workload to write.
    const ExportCell maxWorkload = analysis.MaxWorkload < 0 ? ExportCell() : ExportCell(analysis.MaxWorkload);
    const std::vector<ExportRow> tail = {
        {Text(LoadStr(Str::MaximumWorkloadLabel)), maxWorkload},
        {Text(LoadStr(Str::MaximumHeartRateLabel)), test.MaxHeartRate},
        {Text(LoadStr(Str::MaximumO2UptakeLitresLabel)), Figure(results.VO2, analysis.VO2)},
        {Text(LoadStr(Str::MaximumO2UptakeMlLabel)), Figure(results.VO2PerKg, analysis.VO2PerKg)},
        {},
        {std::monostate(), Text(LoadStr(Str::ColumnTime)), Text(LoadStr(Str::CorrespondingHeartRate))},
        {std::monostate(), Text(QStringLiteral("[s]")), Text(QStringLiteral("[bpm]"))},
    };
    sheet.rows.insert(sheet.rows.end(), tail.begin(), tail.end());
    AddSamples(sheet, test, range, [](const TestParams::TestData &s) {
        return ExportRow{std::monostate(), s.Time, s.HeartRate};
    });
    return sheet;
}

ExportSheet ManualExport(const CQelManual &test, const ExportRange &range)
{
    ExportSheet sheet;
    sheet.rows = {
        {Text(LoadStr(Str::TestDoneBy).arg(LoadStr(Str::ManualKind), Name(test)))},
        {Text(LoadStr(Str::TestDateLine).arg(AnalysisView::TestDateTime(TestKind::Manual, test)))},
        {Text(LoadStr(Str::TestResultsLabel))},
        {std::monostate(), Text(LoadStr(Str::ColumnTime)), Text(LoadStr(Str::ColumnHeartRate)), Text(LoadStr(Str::ColumnWorkload)), std::monostate()},
        {std::monostate(), Text(QStringLiteral("[s]")), Text(QStringLiteral("[bpm]")), Text(QStringLiteral("[watts]"))},
    };
    AddSamples(sheet, test, range, [&test](const TestParams::TestData &s) {
        return ExportRow{std::monostate(), s.Time, s.HeartRate, WorkloadAt(test, s.Time)};
    });
    return sheet;
}

std::optional<ExportSheet> StoredTestExport(CQelBDataManager &manager, const TestRef &ref,
                                            const ExportRange &range)
{
    CQelBaseTest *stored = manager.Resolve(ref);
    if (!stored)
        return std::nullopt;
    switch (ref.Kind) {
    case TestKind::Astrand: {
        const OwnedTest<CQelAstrand> copy(static_cast<CQelAstrand &>(*stored));
        const AstrandAnalyze analysis(copy.Record, manager);
        return AstrandExport(copy.Record, analysis, range);
    }
    case TestKind::YMCA: {
        OwnedTest<CQelYMCA> copy(static_cast<CQelYMCA &>(*stored));
        const YmcaAnalyze analysis(copy.Record, manager);
        return YmcaExport(copy.Record, analysis, range);
    }
    case TestKind::Manual: {
        const OwnedTest<CQelManual> copy(static_cast<CQelManual &>(*stored));
        return ManualExport(copy.Record, range);
    }
    }
    return std::nullopt;
}

QByteArray XlsxBytes(const ExportSheet &sheet)
{
    // The library writes only to a named file; it is made in a private folder
    // and read back, so that the destination is written in one piece.
    const QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString path = dir.filePath(QStringLiteral("export.xlsx"));
    if (!Xlsx().Error().isEmpty())
        return {};
    lxw_workbook *workbook = Xlsx().workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return {};
    lxw_worksheet *worksheet = Xlsx().workbook_add_worksheet(workbook, nullptr);
    FigureFormats formats(workbook);
    lxw_error error = worksheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (size_t r = 0; r < sheet.rows.size() && error == LXW_NO_ERROR; ++r) {
        const ExportRow &row = sheet.rows[r];
        for (size_t c = 0; c < row.size() && error == LXW_NO_ERROR; ++c) {
            const auto rowIndex = static_cast<lxw_row_t>(r);
            const auto colIndex = static_cast<lxw_col_t>(c);
            if (const QString *s = std::get_if<QString>(&row[c])) {
                if (!s->isEmpty())
                    error = Xlsx().worksheet_write_string(worksheet, rowIndex, colIndex, s->toUtf8().constData(), nullptr);
            } else if (const int *n = std::get_if<int>(&row[c])) {
                error = Xlsx().worksheet_write_number(worksheet, rowIndex, colIndex, *n, nullptr);
            } else if (const ExportFigure *f = std::get_if<ExportFigure>(&row[c])) {
                error = Xlsx().worksheet_write_number(worksheet, rowIndex, colIndex, f->value, formats.For(f->shown));
            }
        }
    }
    // Closing writes the file and frees the workbook whatever happened before.
    const lxw_error closed = Xlsx().workbook_close(workbook);
    if (error != LXW_NO_ERROR || closed != LXW_NO_ERROR)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteExport(const ExportSheet &sheet, const QString &path, ExportFormat format)
{
    const QByteArray bytes = format == ExportFormat::Text ? sheet.Text().toUtf8() : XlsxBytes(sheet);
    if (bytes.isEmpty()) {
        ReportWriteFailure(path, LoadStr(Str::WorkbookNotMade));
        return false;
    }
    QString reason;
    if (!AtomicFile::Write(path, bytes, reason)) {
        ReportWriteFailure(path, reason);
        return false;
    }
    return true;
}
