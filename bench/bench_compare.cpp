// A group comparison of 1,000 persons x 3 Astrand tests (3,000 entries):
// gathering it, opening its window and writing its PDF, each against a raw
// sqlite3 scan of the same test rows measured in the same run.
#include "browser/comparemenu.h"
#include "comparison/comparisondata.h"
#include "comparison/forms/compareform.h"
#include "comparison/forms/comparisonwindows.h"
#include "comparison/reports/comparisonreports.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/cqelgroup.h"
#include "register/dbtransaction.h"
#include "register/registernames.h"
#include "report/bandreport.h"
#include "ui/printingapplication.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int Persons = 1000;
constexpr int TestsPerPerson = 3;

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString RegisterPath()
{
    return Folder().filePath(QStringLiteral("compare.s3db"));
}

CQelBDataManager &Manager()
{
    static CQelBDataManager *manager = [] {
        auto db = std::make_unique<SqliteConnection>(QStringLiteral("bench"));
        db->Open(RegisterPath());
        auto *m = new CQelBDataManager(std::move(db));
        DBTransaction transaction(m->Database());
        CQelGroup g;
        g.Name = QStringLiteral("Everyone");
        CQelGroup &group = *m->AddGroup(g);
        for (int p = 0; p < Persons; ++p) {
            CQelPerson person(&group);
            person.FirstName = QStringLiteral("Person");
            person.LastName = QString::number(p);
            person.Sex = p % 2 ? QStringLiteral("M") : QStringLiteral("F");
            person.DateOfBirth = 25000 + p * 7;
            CQelPerson &stored = *m->AddPerson(person);
            for (int t = 0; t < TestsPerPerson; ++t) {
                CQelAstrand test(&stored);
                test.Created = 40000 + p + t * 0.25;
                test.PersonWeight = 60 + p % 30;
                test.MaxHeartRate = 190;
                test.Workload = 600 + 150 * ((p + t) % 5);
                test.AcceptedHr = 130 + (p * 3 + t) % 30;
                m->AddTest(test, SampleOrder::Stored);
            }
        }
        if (!transaction.Commit())
            std::fprintf(stderr, "the register was not stored\n");
        return m;
    }();
    return *manager;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The baseline: every Astrand row's columns that the comparison reads.
double RawScanSeconds()
{
    const auto start = std::chrono::steady_clock::now();
    sqlite3 *db = nullptr;
    sqlite3_open(RegisterPath().toUtf8().constData(), &db);
    sqlite3_stmt *stmt = nullptr;
    const QByteArray sql = QByteArray("SELECT PersonID, Created, PersonWeight, MaxHeartRate, Workload, AcceptedHr FROM ")
                           + RegisterNames::AstrandTable;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    double sum = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        sum += sqlite3_column_double(stmt, 1) + sqlite3_column_int(stmt, 4);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    benchmark::DoNotOptimize(sum);
    return Seconds(start);
}

CompareRequest GroupRequest()
{
    CompareRequest request;
    request.Source = CompareSource::Group;
    request.Kind = cmpAstrand;
    request.GroupId = Manager().Groups().front().ID;
    return request;
}

// The size and the page count of a PDF file.
void PdfCounters(benchmark::State &state, const QString &path)
{
    QFile file(path);
    const QByteArray pdf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    state.counters["kB"] = double(pdf.size()) / 1000;
    state.counters["pages"] = double(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
}

void Report(benchmark::State &state, double seconds, double rawSeconds, int entries)
{
    const double n = double(state.iterations());
    state.counters["ms"] = 1000 * seconds / n;
    state.counters["raw_ms"] = 1000 * rawSeconds / n;
    state.counters["ratio"] = seconds / rawSeconds;
    state.counters["entries"] = entries;
}

// From a register just read (no test cached) to the window on screen.
void BM_OpenGroupComparison(benchmark::State &state)
{
    CQelBDataManager &m = Manager();
    double seconds = 0, raw = 0;
    int entries = 0;
    for (auto _ : state) {
        m.Load();
        raw += RawScanSeconds();
        const auto start = std::chrono::steady_clock::now();
        TCompareForm *form = OpenComparisonWindow(m, GroupRequest(), {}, nullptr);
        QApplication::processEvents();
        const double s = Seconds(start);
        state.SetIterationTime(s);
        seconds += s;
        entries = form ? form->Data().Count() : 0;
        delete form;
    }
    Report(state, seconds, raw, entries);
}
BENCHMARK(BM_OpenGroupComparison)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The group report of all entries, written to a PDF file.
void BM_GroupReportPdf(benchmark::State &state)
{
    CQelBDataManager &m = Manager();
    CComparisonData data(m);
    data.CollectGroup(cmpAstrand, m.Groups().front());
    const QString path = Folder().filePath(QStringLiteral("group.pdf"));
    double seconds = 0, raw = 0;
    for (auto _ : state) {
        raw += RawScanSeconds();
        const auto start = std::chrono::steady_clock::now();
        const auto report = ComparisonReports::Group(data.ReportRows(), data.GroupName(), data.Names().front(), true,
                                                     ComparisonReportView::Of(data, false, {}));
        report->SaveToPdf(path);
        const double s = Seconds(start);
        state.SetIterationTime(s);
        seconds += s;
    }
    Report(state, seconds, raw, data.Count());
    PdfCounters(state, path);
}
BENCHMARK(BM_GroupReportPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The report whose table holds every entry: the container's, one row a test.
void BM_ContainerReportPdf(benchmark::State &state)
{
    CQelBDataManager &m = Manager();
    CComparisonData data(m);
    data.CollectGroup(cmpAstrand, m.Groups().front());
    const QString path = Folder().filePath(QStringLiteral("container.pdf"));
    double seconds = 0, raw = 0;
    for (auto _ : state) {
        raw += RawScanSeconds();
        const auto start = std::chrono::steady_clock::now();
        ComparisonReports::Container(data.ReportRows(), ComparisonReportView::Of(data, false, {}))->SaveToPdf(path);
        const double s = Seconds(start);
        state.SetIterationTime(s);
        seconds += s;
    }
    Report(state, seconds, raw, data.Count());
    PdfCounters(state, path);
}
BENCHMARK(BM_ContainerReportPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> app = MakePrintingApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
