// The printed report and the test graph of a recorded one-hour test (3,600
// samples) written as one PDF, against drawing the same samples as three
// plain polylines into a PDF in the same run.
#include "analysis/reports/testreports.h"
#include "base/qeldate.h"
#include "register/cqelbdatamanager.h"
#include "register/cqeldatabase.h"
#include "register/cqelgroup.h"
#include "ui/printingapplication.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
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
        person.Height = 180;
        person.Weight = 80000;
        CQelPerson *stored = manager->AddPerson(person);
        CQelAstrand test(stored);
        test.Created = QelDate::Encode(2024, 3, 5, 9, 0, 0);
        test.PersonWeight = 80;
        test.MaxHeartRate = 185;
        test.Workload = 900;
        test.AcceptedHr = 140;
        test.Misc = 1;
        for (int t = Samples - 1; t >= 0; --t)
            test.Data.push_back({t, 100 + t % 60, 150 + t % 7, 0, 60 + t % 5});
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

// Baseline: heart rate, rpm and power as three polylines on one PDF page.
void BM_PlainPolylinesPdf(benchmark::State &state)
{
    const CQelBaseTest &test = *Shared().manager->Resolve(Shared().ref);
    const QString path = Shared().dir.filePath(QStringLiteral("plain.pdf"));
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
}
BENCHMARK(BM_PlainPolylinesPdf)->Unit(benchmark::kMillisecond);

// What Print writes without a printer: the report and its test graph, made
// from the register's test and written as one PDF.
void BM_ReportAndTestGraphPdf(benchmark::State &state)
{
    ReportOptions options;
    options.WithGraph = true;
    const QString path = Shared().dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const std::unique_ptr<TestReports> reports = StoredTestReports(*Shared().manager, Shared().ref, options);
        if (!reports || !TBandReport::SaveToPdf(path, reports->All()))
            state.SkipWithError("the report was not written");
    }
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
