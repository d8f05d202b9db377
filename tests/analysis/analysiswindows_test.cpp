// The analysis windows, opened offscreen on stored tests through the entry
// point the program uses, checked against the analysis of the same test.
#include "analysis/astrandanalyze.h"
#include "analysis/forms/analysischarts.h"
#include "analysis/forms/analysiswindows.h"
#include "analysis/forms/astrandanalyzeform.h"
#include "analysis/forms/manualanalyzeform.h"
#include "analysis/forms/ymcaanalyzeform.h"
#include "analysis/ymcaanalyze.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "base/userinterface.h"
#include "browser/forms/dataexportform.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/cqelgroup.h"
#include "support/testregister.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <qcustomplot.h>

#include <functional>
#include <memory>

namespace {

using TestParams::TestData;

// A recording of `samples` seconds, newest first, falling by a beat a second.
std::vector<TestData> Recording(int samples)
{
    std::vector<TestData> data;
    for (int t = samples - 1; t >= 0; --t)
        data.push_back({t, 200 - t % 100, 100, 0, 60});
    return data;
}

// A recording of 370 s, newest first, whose heart rate rises 7 bpm a minute.
std::vector<TestData> RisingRecording()
{
    std::vector<TestData> data;
    for (int t = 369; t >= 0; --t)
        data.push_back({t, 110 + 7 * t / 60, 100, 0, 60});
    return data;
}

int GraphPoints(const QCustomPlot *chart, const QString &name)
{
    const QCPGraph *graph = AnalysisCharts::FindGraph(chart, name);
    return graph ? graph->data()->size() : -1;
}

int SampleLines(const QString &text, const QString &unitsLine)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return int(lines.size() - lines.indexOf(unitsLine) - 1);
}

} // namespace

class AnalysisWindowsTest : public QObject
{
    Q_OBJECT

private:
    template <class Form>
    Form *Open(const CQelBaseTest &test, TestKind kind, const ExportChooser &chooser = {})
    {
        TBaseAnalyzeForm *window = OpenAnalysisWindow(*m_manager, TestRef::Of(kind, test),
                                                      ReportOptions::FromSettings(Settings::Instance()), nullptr, chooser);
        m_windows << window;
        return qobject_cast<Form *>(window);
    }
    CQelAstrand &AddAstrand(std::vector<TestData> data, std::vector<int32_t> workloadInfo, int misc = 1)
    {
        return TestRegister::AddAstrand(*m_manager, *m_person, [&](CQelAstrand &test) {
            test.Created = QelDate::Encode(2024, 3, 5, 9, 7, 2);
            test.PersonWeight = 80;
            test.MaxHeartRate = 185;
            test.Workload = 900;
            test.AcceptedHr = 140;
            test.Misc = misc;
            test.AdditionalInfo = QStringLiteral("Steady. Cool Down on.");
            test.Data = std::move(data);
            test.WorkloadInfo = std::move(workloadInfo);
        });
    }
    CQelYMCA &AddYmca(bool passed3)
    {
        return TestRegister::AddYMCA(*m_manager, *m_person, [&](CQelYMCA &test) {
            test.Created = QelDate::Encode(2024, 3, 6, 10, 0, 0);
            test.PersonWeight = 80;
            test.MaxHeartRate = 185;
            test.Passed3 = passed3;
            test.Workload2 = 450;
            test.Workload3 = 600;
            test.Rate1 = 105;
            test.Rate2 = 120;
            test.Rate3 = 135;
            test.Misc = 1;
            test.Data = Recording(30);
        });
    }

    WindowTestEnvironment m_env;
    RecordingUserInterface &m_ui = m_env.ui;
    std::unique_ptr<CQelBDataManager> m_manager;
    CQelPerson *m_person = nullptr;
    QList<QPointer<TBaseAnalyzeForm>> m_windows; // closed with the test's register

private slots:
    void init();
    void cleanup();

    void astrandWindowShowsTheAnalysis();
    void astrandWithoutWorkloadOrRecording();
    void astrandWarnsOfAHeartRateRisingInTheSixthMinute();
    void astrandOutsideTheTableShowsNoClass();
    void astrandExportsTheChosenRange();
    void exportDialogRunsTheFileDialog();
    void ymcaWindowWithAndWithoutThirdStage();
    void manualWindowShowsTheProtocol();
    void imperialUnits();
    void activationOffersPrintAndExportAndCloseWithdrawsThem();
    void goneTestClosesTheWindowOnActivation();
};

void AnalysisWindowsTest::init()
{
    QVERIFY(m_env.Start());
    m_manager = TestRegister::Create(m_env.RegisterPath());
    CQelGroup &group = TestRegister::AddGroup(*m_manager, QStringLiteral("Runners"));
    m_person = &TestRegister::AddPerson(*m_manager, group, QStringLiteral("Berg"), QStringLiteral("Erik"),
                                        [](CQelPerson &p) {
                                            p.Sex = QStringLiteral("M");
                                            p.DateOfBirth = QelDate::Encode(1970, 6, 15);
                                            p.Height = 180;
                                            p.Weight = 80000;
                                        });
}

void AnalysisWindowsTest::cleanup()
{
    qDeleteAll(m_windows);
    m_windows.clear();
    m_manager.reset();
    const QStringList unheeded = m_env.Finish();
    QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
}

void AnalysisWindowsTest::astrandWindowShowsTheAnalysis()
{
    const CQelAstrand &test = AddAstrand(Recording(425), std::vector<int32_t>(425, 450));
    const AstrandAnalyze expected(test, *m_manager);
    auto *w = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("Astrand Analysis - Erik Berg 5.3.2024  9:07:02"));
    QCOMPARE(w->PageControl->count(), 2);
    QCOMPARE(w->PageControl->tabText(0), QStringLiteral("General Information"));
    QCOMPARE(w->PageControl->currentWidget(), w->AnalyzeTabSheet);
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(w->VO2Edit->text(), QString::number(expected.VO2, 'f', 2));
    QCOMPARE(w->VO2PerKgEdit->text(), QString::number(expected.VO2PerKg, 'f', 2));
    QVERIFY(expected.VO2 > 0);
    QCOMPARE(w->ClassEdit->text(), expected.ClassText);
    QCOMPARE(w->ClassPanel->palette().color(QPalette::Window), QColor(QRgb(expected.ClassColour)));
    QCOMPARE(w->WorkloadEdit->text(), QStringLiteral("900"));
    QCOMPARE(w->AcceptedHrEdit->text(), QStringLiteral("140"));
    QCOMPARE(w->TestTimeEdit->text(), QStringLiteral("7.04")); // 423 + 1 s
    QCOMPARE(w->FirstNameEdit->text(), QStringLiteral("Erik"));
    QCOMPARE(w->GroupNameEdit->text(), QStringLiteral("Runners"));
    QCOMPARE(w->DayEdit->text(), QStringLiteral("15"));
    QCOMPARE(w->MonthEdit->text(), QStringLiteral("06"));
    QCOMPARE(w->SexEdit->text(), QStringLiteral("Male"));
    QCOMPARE(w->MaxHrEdit->text(), QStringLiteral("185"));
    QCOMPARE(w->TestWeightEdit->text(), QStringLiteral("80"));
    // 425 samples: the heart rate 5 samples before the newest minus the newest one's.
    QVERIFY(!w->HrDropEdit->isHidden());
    QCOMPARE(w->HrDropEdit->text(), QString::number(test.Data[5].HeartRate - test.Data[0].HeartRate));
    QCOMPARE(w->HrDropLabel->text(), QStringLiteral("HR Drop During Cool Down [bpm]:"));
    QCOMPARE(GraphPoints(w->AnalyzeChart, QStringLiteral("Heart Rate")), 425);
    QCOMPARE(GraphPoints(w->AnalyzeChart, QStringLiteral("Workload")), 425);
    QCOMPARE(GraphPoints(w->AnalyzeChart, QStringLiteral("Average Heart Rate")), 43);
    QCOMPARE(w->AnalyzeChart->xAxis->range().upper, 424.0);
    QCOMPARE(w->AnalyzeChart->xAxis->range().lower, 0.0);
    // The time axis is labelled in whole minutes.
    w->AnalyzeChart->replot();
    QVERIFY(w->AnalyzeChart->xAxis->tickVectorLabels().contains(QStringLiteral("5")));
    QCOMPARE(AnalysisCharts::FindGraph(w->TestChart, QStringLiteral("Max HR"))->data()->begin()->value, 185.0);
}

void AnalysisWindowsTest::astrandWithoutWorkloadOrRecording()
{
    const CQelAstrand &test = AddAstrand({}, {}, 0);
    auto *w = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand);
    QVERIFY(w);
    QCOMPARE(w->TestTimeEdit->text(), QStringLiteral("MANUAL"));
    QVERIFY(!AnalysisCharts::FindGraph(w->AnalyzeChart, QStringLiteral("Workload")));
    QVERIFY(w->HrDropEdit->isHidden()); // no samples to take a drop from
    QVERIFY(w->SteadyStateWarningLabel->isHidden());
}

void AnalysisWindowsTest::astrandWarnsOfAHeartRateRisingInTheSixthMinute()
{
    const CQelAstrand &test = AddAstrand(RisingRecording(), std::vector<int32_t>(370, 900));
    auto *w = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->SteadyStateWarningLabel->isVisible());
    QCOMPARE(w->SteadyStateWarningLabel->text(),
             QStringLiteral("Heart rate rose 7 bpm between the fifth and sixth minute (more than 5): "
                            "the test should have been prolonged."));
    // Between the test's parameters and its chart, whole at the window's size.
    const QRect label = w->SteadyStateWarningLabel->geometry();
    QVERIFY(label.top() >= w->ParamsGroupBox->geometry().bottom());
    QVERIFY(label.bottom() <= w->AnalyzeChart->geometry().top());
    QVERIFY(label.height() >= w->SteadyStateWarningLabel->heightForWidth(label.width()));
}

void AnalysisWindowsTest::astrandOutsideTheTableShowsNoClass()
{
    CQelAstrand &test = AddAstrand({}, {}, 0);
    test.AcceptedHr = 175;
    auto *w = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand);
    QVERIFY(w);
    QCOMPARE(w->VO2Edit->text(), QString());
    QCOMPARE(w->VO2PerKgEdit->text(), QString());
    QCOMPARE(w->ClassEdit->text(), QStringLiteral("results out of table"));
}

void AnalysisWindowsTest::astrandExportsTheChosenRange()
{
    const CQelAstrand &test = AddAstrand(Recording(700), std::vector<int32_t>(650, 450));
    ExportChoice choice;
    QString suggested;
    auto *w = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand, [&](QWidget *, const QString &name) {
        suggested = name;
        return choice;
    });
    QVERIFY(w);
    const QString units = QStringLiteral("[s]\t[bpm]\t[kpm/min]");

    choice.period = ExportChoice::CustomPeriod;
    choice.first = 60;
    choice.last = 120;
    QVERIFY(w->Export());
    QCOMPARE(SampleLines(QApplication::clipboard()->text(), units), 61);
    // A file is offered under the person's name, the test kind and its date.
    QCOMPARE(suggested, QStringLiteral("Berg Erik - Astrand - 2024-03-05"));

    // Chart's Limits follow a zoom.
    w->AnalyzeChart->xAxis->setRange(100, 199.5);
    choice.period = ExportChoice::ChartLimits;
    QVERIFY(w->Export());
    QCOMPARE(SampleLines(QApplication::clipboard()->text(), units), 100);

    choice.period = ExportChoice::WholeTest;
    choice.destination = ExportDestination::TextFile;
    choice.fileName = m_env.TempPath(QStringLiteral("export.txt"));
    QVERIFY(w->Export());
    QFile text(choice.fileName);
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(text.readAll());
    QCOMPARE(SampleLines(written, units), 700);
    QVERIFY(written.startsWith(QStringLiteral("Åstrand test done by Erik Berg\n")));
    QVERIFY(written.contains(QStringLiteral("\n699\t101\t\n"))); // past the workload entries

    choice.destination = ExportDestination::ExcelFile;
    choice.fileName = m_env.TempPath(QStringLiteral("export.xlsx"));
    QVERIFY(w->Export());
    QFile workbook(choice.fileName);
    QVERIFY(workbook.open(QIODevice::ReadOnly));
    QCOMPARE(workbook.read(2), QByteArray("PK"));

    // A file destination without a name and a cancelled dialog export nothing, silently.
    choice.fileName.clear();
    QVERIFY(!w->Export());
    auto *cancelled = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand,
                                                [](QWidget *, const QString &) { return std::nullopt; });
    QVERIFY(!cancelled->Export());
    delete cancelled;
    QVERIFY(m_ui.Messages().isEmpty());
}

void AnalysisWindowsTest::exportDialogRunsTheFileDialog()
{
    const QString folder = m_env.TempPath(QStringLiteral("exports"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = m_env.TempPath(QStringLiteral("chosen"));
    QString seenFilter;
    QString seenFolder;
    QString seenName;
    // The dialog: "Excel File" and a custom period; then the file dialog.
    WhenShown<TExportForm>([&](TExportForm *form) {
        QCOMPARE(form->windowTitle(), QStringLiteral("Select Destination"));
        QCOMPARE(form->MaxUpDown->value(), 360);
        form->exportButtons->button(2)->click();
        form->timeButtons->button(2)->click();
        form->MinUpDown->stepUp();
        QVERIFY(form->MinUpDown->findChild<QLineEdit *>()->isReadOnly());
        WhenShown<QFileDialog>([&](QFileDialog *save) {
            seenFilter = save->nameFilters().join(QLatin1Char(';'));
            seenFolder = save->directory().absolutePath();
            auto *name = save->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            seenName = name->text();
            QVERIFY(name);
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        form->OKButton->click();
    });
    QString lastFolder = folder;
    const std::optional<ExportChoice> choice = TExportForm::Choose(nullptr, QStringLiteral("Berg Erik - Astrand - 2024-03-05"), lastFolder);
    QVERIFY(choice);
    QCOMPARE(seenFilter, QStringLiteral("Excel files (*.xlsx)"));
    QCOMPARE(seenFolder, QDir(folder).absolutePath());
    QCOMPARE(seenName, QStringLiteral("Berg Erik - Astrand - 2024-03-05.xlsx"));
    // The next export starts where this one went.
    QCOMPARE(lastFolder, QFileInfo(path).absolutePath());
    QCOMPARE(choice->destination, ExportDestination::ExcelFile);
    QCOMPARE(choice->fileName, path + QStringLiteral(".xlsx"));
    QCOMPARE(choice->period, ExportChoice::CustomPeriod);
    QCOMPARE(choice->first, 1);
    QCOMPARE(choice->last, 360);

    // A cancelled file dialog returns to the dialog, which stays open to
    // choose again (here the clipboard); the folder stays as it was.
    bool stillOpen = false;
    WhenShown<TExportForm>([&stillOpen](TExportForm *form) {
        form->exportButtons->button(1)->click();
        WhenShown<QFileDialog>([](QFileDialog *save) { save->reject(); });
        form->OKButton->click();
        stillOpen = form->isVisible() && form->result() != QDialog::Accepted;
        form->exportButtons->button(0)->click();
        form->OKButton->click();
    });
    QString unchanged = folder;
    const std::optional<ExportChoice> again = TExportForm::Choose(nullptr, QString(), unchanged);
    QVERIFY(stillOpen);
    QVERIFY(again);
    QCOMPARE(again->destination, ExportDestination::Clipboard);
    QCOMPARE(unchanged, folder);

    WhenShown<TExportForm>([](TExportForm *form) { form->CancelButton->click(); });
    QVERIFY(!TExportForm::Choose(nullptr, QString(), unchanged));
}

void AnalysisWindowsTest::ymcaWindowWithAndWithoutThirdStage()
{
    for (bool passed3 : {false, true}) {
        const CQelYMCA &test = AddYmca(passed3);
        OwnedTest<CQelYMCA> copy(test);
        const YmcaAnalyze expected(copy.Record, *m_manager);
        auto *w = Open<TYmcaAnalyzeForm>(test, TestKind::YMCA);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("YMCA Analysis - Erik Berg 6.3.2024 10:00:00"));
        QCOMPARE(w->Workload1Edit->text(), QStringLiteral("300"));
        QCOMPARE(w->Workload2Edit->text(), QStringLiteral("450"));
        QCOMPARE(w->HeartRate2Edit->text(), QStringLiteral("120"));
        QCOMPARE(w->Workload3Edit->text(), passed3 ? QStringLiteral("600") : QString());
        QCOMPARE(w->HeartRate3Edit->text(), passed3 ? QStringLiteral("135") : QString());
        QCOMPARE(w->VO2Edit->text(), expected.HasEstimate() ? QString::number(expected.VO2, 'f', 2) : QString());
        QCOMPARE(w->ClassEdit->text(), expected.HasEstimate() ? expected.ClassText : QStringLiteral("results out of table"));
        QCOMPARE(w->DayEdit->text(), QStringLiteral("15"));
        QCOMPARE(w->MonthEdit->text(), QStringLiteral("6"));
        QCOMPARE(GraphPoints(w->AnalyzeChart, QStringLiteral("Measurement Points")), passed3 ? 3 : 2);
        // Every stage stands clear of the axes, the first one too.
        const QCPRange workloadAxis = w->AnalyzeChart->xAxis->range(), rateAxis = w->AnalyzeChart->yAxis->range();
        for (const QCPGraphData &point : *AnalysisCharts::FindGraph(w->AnalyzeChart, QStringLiteral("Measurement Points"))->data()) {
            QVERIFY2(point.key > workloadAxis.lower + workloadAxis.size() * 0.02, qPrintable(QString::number(point.key)));
            QVERIFY2(point.value > rateAxis.lower + rateAxis.size() * 0.02, qPrintable(QString::number(point.value)));
        }
        const bool line = expected.MaxWorkload >= 301 && expected.MaxWorkload <= 2099;
        QCOMPARE(GraphPoints(w->AnalyzeChart, QStringLiteral("Heart Rate Line")), line ? 2 : 0);
        QCOMPARE(GraphPoints(w->AnalyzeChart, QStringLiteral("Vertical Line")), line ? 2 : 0);
        QVERIFY(w->Export());
        const QString text = QApplication::clipboard()->text();
        QCOMPARE(text.contains(QStringLiteral("3. The third level")), passed3);
        QCOMPARE(SampleLines(text, QStringLiteral("\t[s]\t[bpm]")), 30);
        // The stage table's captions stay whole beside the chart.
        w->PageControl->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const QLabel *label : w->ParamsGroupBox->findChildren<QLabel *>())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        delete w;
    }
}

void AnalysisWindowsTest::manualWindowShowsTheProtocol()
{
    const CQelManual &stored = TestRegister::AddManual(*m_manager, *m_person, [](CQelManual &test) {
        test.Created = QelDate::Encode(2024, 3, 7, 8, 0, 0);
        test.MaxHeartRate = 180;
        test.Mode = 2;
        test.KCal = 57;
        test.Data = Recording(90);
        test.WorkloadInfo = std::vector<int32_t>(90, 25);
    });
    auto *w = Open<TManualAnalyzeForm>(stored, TestKind::Manual);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Manual Analysis - Erik Berg 7.3.2024 8:00:00"));
    QVERIFY(!w->ResultsGroupBox->isVisibleTo(w));
    QCOMPARE(w->TestLengthEdit->text(), QStringLiteral("1.29"));
    QCOMPARE(w->FinalHeartRateEdit->text(), QString::number(stored.Data.front().HeartRate));
    QCOMPARE(w->KcalEdit->text(), QStringLiteral("57"));
    const QCPGraph *workload = AnalysisCharts::FindGraph(w->AnalyzeChart, QStringLiteral("Power / Force"));
    QCOMPARE(workload->name(), QStringLiteral("O2 Uptake (l/min)"));
    QCOMPARE(workload->data()->begin()->value, 2.5);
    QCOMPARE(w->AnalyzeChart->yAxis2->range().upper, 3.0);
    QCOMPARE(GraphPoints(w->AnalyzeChart, QStringLiteral("Heart Rate")), 90);
    QCOMPARE(GraphPoints(w->TestChart, QStringLiteral("Rpm")), 90);
    QCOMPARE(w->TestChart->xAxis->range().upper, 90.0);
    QVERIFY(w->Export());
    const QString text = QApplication::clipboard()->text();
    QVERIFY(text.startsWith(QStringLiteral("Manual test done by Erik Berg\nTest date 7.3.2024 8:00:00\n")));
    QVERIFY(text.contains(QStringLiteral("\n\t0\t200\t25\n")));
    QCOMPARE(SampleLines(text, QStringLiteral("\t[s]\t[bpm]\t[watts]")), 90);
}

void AnalysisWindowsTest::imperialUnits()
{
    Settings::Instance().SetMetricUnits(false);
    const CQelAstrand &test = AddAstrand(Recording(10), {});
    auto *w = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand);
    QVERIFY(w);
    QCOMPARE(w->WeightLabel->text(), QStringLiteral("Weight [lbs]:"));
    QCOMPARE(w->WeightEdit->text(), QStringLiteral("176"));
    QCOMPARE(w->HeightEdit->text(), QStringLiteral("5'10''"));
    QCOMPARE(w->TestWeightEdit->text(), QStringLiteral("176"));
    QCOMPARE(w->Test().PersonWeight, 80 * 2.2026431718061673297);
    QCOMPARE(test.PersonWeight, 80.0); // the register's record is untouched
}

void AnalysisWindowsTest::activationOffersPrintAndExportAndCloseWithdrawsThem()
{
    const CQelAstrand &test = AddAstrand(Recording(10), {});
    auto *w = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand);
    QVERIFY(w);
    QSignalSpy spy(w, &TBaseAnalyzeForm::activatedForPrintExport);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{true, true}));
    w->close();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1), (QList<QVariant>{false, false}));
    QTRY_VERIFY(!m_windows.last()); // closing destroys the window
}

void AnalysisWindowsTest::goneTestClosesTheWindowOnActivation()
{
    CQelAstrand &test = AddAstrand(Recording(10), {});
    auto *w = Open<TAstrandAnalyzeForm>(test, TestKind::Astrand);
    QVERIFY(w);
    QSignalSpy spy(w, &TBaseAnalyzeForm::activatedForPrintExport);
    // Another program removes the test; the next reload frees every record.
    QVERIFY(m_manager->RemoveTest(test));
    m_manager->Load();
    QCOMPARE(w->VO2Edit->text().isEmpty(), false); // the window still shows its copy
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    QCOMPARE(m_ui.MessageTexts(), QStringList{QStringLiteral(
                                "This test is no longer in the database. Its analysis window will be closed.")});
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{false, false}));
    QTRY_VERIFY(!m_windows.last());
}

QTEST_MAIN(AnalysisWindowsTest)
#include "analysiswindows_test.moc"
