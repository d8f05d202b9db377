// The printed report and the test graph of a recorded one-hour test (3,600
// samples) written as one PDF, against drawing the same samples as three
// plain polylines into a PDF in the same run.
#include "benchsupport.h"
#include "analysis/reports/testreports.h"
#include "register/cqelbdatamanager.h"
#include "ui/printingapplication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using BenchSupport::SharedOneHourTest;
constexpr int Samples = BenchSupport::OneHourTest::Samples;

// Baseline: heart rate, rpm and power as three polylines on one PDF page.
void BM_PlainPolylinesPdf(benchmark::State &state)
{
    const CQelBaseTest &test = *SharedOneHourTest().manager->Resolve(SharedOneHourTest().ref);
    const QString path = BenchSupport::Folder().filePath(QStringLiteral("plain.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        for (int32_t TestParams::TestData::*field :
             {&TestParams::TestData::HeartRate, &TestParams::TestData::Rpm, &TestParams::TestData::Power}) {
            QPolygonF line;
            for (auto it = test.Data.rbegin(); it != test.Data.rend(); ++it)
                line << QPointF(it->Time * 2.5, 5000 - (*it).*field * 20);
            painter.drawPolyline(line);
        }
    }
    state.counters["kB"] = double(QFileInfo(path).size()) / 1000;
}
BENCHMARK(BM_PlainPolylinesPdf)->Unit(benchmark::kMillisecond);

// What Print writes without a printer: the report and its test graph, made
// from the register's test and written as one PDF.
void BM_ReportAndTestGraphPdf(benchmark::State &state)
{
    ReportOptions options;
    options.WithGraph = true;
    const QString path = BenchSupport::Folder().filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const std::unique_ptr<TestReports> reports = StoredTestReports(*SharedOneHourTest().manager, SharedOneHourTest().ref, options);
        if (!reports || !TBandReport::SaveToPdf(path, reports->All()))
            state.SkipWithError("the report was not written");
    }
    state.counters["kB"] = double(QFileInfo(path).size()) / 1000;
}
BENCHMARK(BM_ReportAndTestGraphPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> app = MakePrintingApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
