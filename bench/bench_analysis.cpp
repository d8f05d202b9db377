// A recorded one-hour test (3,600 samples): its analysis window opened to the
// first paint, and its data export (the sheet, its text and its workbook),
// against formatting the same samples as plain lines in the same run.
#include "benchsupport.h"
#include "analysis/astrandanalyze.h"
#include "analysis/forms/analysiswindows.h"
#include "analysis/testexport.h"
#include "register/cqelbdatamanager.h"
#include "ui/printingapplication.h"

#include <QCoreApplication>
#include <QPixmap>

#include <QFile>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <chrono>
#include <memory>

namespace {

using BenchSupport::SharedOneHourTest;
constexpr int Samples = BenchSupport::OneHourTest::Samples;

// Baseline: the sample lines alone, formatted straight from the record.
void BM_PlainSampleLines(benchmark::State &state)
{
    const CQelBaseTest &test = *SharedOneHourTest().manager->Resolve(SharedOneHourTest().ref);
    for (auto _ : state) {
        QString text;
        for (auto it = test.Data.rbegin(); it != test.Data.rend(); ++it)
            text += QString::number(it->Time) + QLatin1Char('\t') + QString::number(it->HeartRate)
                    + QLatin1Char('\t') + QString::number(test.WorkloadInfo[size_t(it->Time)]) + QLatin1Char('\n');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_PlainSampleLines)->Unit(benchmark::kMillisecond);

// What Export does for the clipboard: copy, analyse, build the sheet, make the text.
void BM_ExportText(benchmark::State &state)
{
    for (auto _ : state) {
        const QString text = StoredTestExport(*SharedOneHourTest().manager, SharedOneHourTest().ref, ExportRange::Whole())->Text();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ExportText)->Unit(benchmark::kMillisecond);

// Baseline of the workbook: the same samples written straight to a
// workbook file with the library, one number a cell.
bool WritePlainWorkbook(const CQelBaseTest &test, const QByteArray &path)
{
    lxw_workbook *workbook = workbook_new(path.constData());
    lxw_worksheet *sheet = workbook ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    lxw_row_t row = 0;
    for (auto it = test.Data.rbegin(); sheet && it != test.Data.rend(); ++it, ++row) {
        worksheet_write_number(sheet, row, 0, it->Time, nullptr);
        worksheet_write_number(sheet, row, 1, it->HeartRate, nullptr);
        worksheet_write_number(sheet, row, 2, test.WorkloadInfo[size_t(it->Time)], nullptr);
    }
    return workbook && workbook_close(workbook) == LXW_NO_ERROR;
}

// The "Excel File" export written to a file, against the plain workbook
// written in the same loop.
void BM_ExportWorkbookFile(benchmark::State &state)
{
    const CQelBaseTest &test = *SharedOneHourTest().manager->Resolve(SharedOneHourTest().ref);
    const QString path = BenchSupport::Folder().filePath(QStringLiteral("export.xlsx"));
    const QByteArray plainPath = QFile::encodeName(BenchSupport::Folder().filePath(QStringLiteral("plain.xlsx")));
    double seconds = 0, raw = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (!WritePlainWorkbook(test, plainPath))
            state.SkipWithError("the plain workbook was not written");
        raw += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        const std::optional<ExportSheet> sheet = StoredTestExport(*SharedOneHourTest().manager, SharedOneHourTest().ref, ExportRange::Whole());
        if (!WriteExport(*sheet, path, ExportFormat::Xlsx))
            state.SkipWithError("the workbook was not written");
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        seconds += s;
    }
    const double n = double(state.iterations());
    state.counters["ms"] = 1000 * seconds / n;
    state.counters["raw_ms"] = 1000 * raw / n;
    state.counters["ratio"] = seconds / raw;
}
BENCHMARK(BM_ExportWorkbookFile)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening the Astrand window: copy, analysis, the charts, and the first
// paint of the window (rendered offscreen with grab()).
void BM_OpenAnalysisWindowToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        TBaseAnalyzeForm *window = OpenAnalysisWindow(*SharedOneHourTest().manager, SharedOneHourTest().ref, ReportOptions{},
                                                      nullptr, {});
        if (!window) {
            state.SkipWithError("the window did not open");
            break;
        }
        const QPixmap painted = window->grab();
        benchmark::DoNotOptimize(painted);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAnalysisWindowToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> app = MakePrintingApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
