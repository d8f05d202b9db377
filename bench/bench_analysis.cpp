// A recorded one-hour test (3,600 samples): its analysis window opened to the
// first paint, and its data export (the sheet, its text and its workbook),
// against formatting the same samples as plain lines in the same run.
#include "analysis/astrandanalyze.h"
#include "analysis/forms/analysiswindows.h"
#include "analysis/testexport.h"
#include "base/qeldate.h"
#include "register/cqelbdatamanager.h"
#include "register/cqeldatabase.h"
#include "register/cqelgroup.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Samples = 3600;

struct Register
{
    Register()
    {
        auto db = std::make_unique<CQelDatabase_BDE>(QStringLiteral("bench register"));
        if (!db->Open(dir.filePath(QStringLiteral("qel.s3db"))))
            std::abort();
        manager = std::make_unique<CQelBDataManager>(std::move(db));
        CQelGroup group;
        group.Name = QStringLiteral("Bench");
        CQelPerson person(manager->AddGroup(group));
        person.FirstName = QStringLiteral("Erik");
        person.LastName = QStringLiteral("Berg");
        person.Sex = QStringLiteral("M");
        person.DateOfBirth = QelDate::Encode(1970, 6, 15);
        CQelPerson *stored = manager->AddPerson(person);
        CQelAstrand test(stored);
        test.Created = QelDate::Encode(2024, 3, 5, 9, 0, 0);
        test.PersonWeight = 80;
        test.MaxHeartRate = 185;
        test.Workload = 900;
        test.AcceptedHr = 140;
        test.Misc = 1;
        for (int t = Samples - 1; t >= 0; --t)
            test.Data.push_back({t, 100 + t % 60, 150, 0, 60});
        test.WorkloadInfo.assign(Samples, 450);
        manager->AddAstrand(test, false);
        ref = TestRef::Of(TestKind::Astrand, manager->AstrandTests(stored).back());
    }

    QTemporaryDir dir;
    std::unique_ptr<CQelBDataManager> manager;
    TestRef ref;
};

Register &Shared()
{
    static Register reg;
    return reg;
}

// Baseline: the sample lines alone, formatted straight from the record.
void BM_PlainSampleLines(benchmark::State &state)
{
    const CQelBaseTest &test = *Shared().manager->Resolve(Shared().ref);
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
        const QString text = StoredTestExport(*Shared().manager, Shared().ref, ExportRange::Whole())->Text();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ExportText)->Unit(benchmark::kMillisecond);

// The "Excel File" export written to a file.
void BM_ExportWorkbookFile(benchmark::State &state)
{
    const QString path = Shared().dir.filePath(QStringLiteral("export.xlsx"));
    for (auto _ : state) {
        const std::optional<ExportSheet> sheet = StoredTestExport(*Shared().manager, Shared().ref, ExportRange::Whole());
        if (!WriteExport(*sheet, path, ExportFormat::Xlsx))
            state.SkipWithError("the workbook was not written");
    }
}
BENCHMARK(BM_ExportWorkbookFile)->Unit(benchmark::kMillisecond);

// Opening the Astrand window: copy, analysis, the charts, and the first
// paint of the window (rendered offscreen with grab()).
void BM_OpenAnalysisWindowToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        TBaseAnalyzeForm *window = OpenAnalysisWindow(*Shared().manager, Shared().ref, nullptr, {});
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
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
