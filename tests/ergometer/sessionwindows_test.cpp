// The test session window, its dialogs and the add-by-hand dialog, driven
// offscreen: by the simulated ergometer at a high speed, or packet by packet.
#include "analysis/astrandanalyze.h"
#include "analysis/ymcaanalyze.h"
#include "base/paths.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "browser/testfigures.h"
#include "ergometer/datapacket.h"
#include "ergometer/ergometerdevice.h"
#include "ergometer/forms/addtestform.h"
#include "ergometer/forms/basetestform.h"
#include "ergometer/forms/datepicker.h"
#include "ergometer/forms/newtestinfoform.h"
#include "ergometer/forms/testhelpform.h"
#include "ergometer/ergometerlink.h"
#include "register/cqelastrand.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/cqelymca.h"
#include "support/testregister.h"
#include "support/windowtest.h"
#include "ui/fonts.h"
#include "ui/palettecolours.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// What the end-of-test dialog showed, and what the user typed into it.
struct InfoDialog
{
    QString supervisor, prefilled, room;
};

// Answers the next end-of-test dialog as a user would: types the notes and
// presses OK.
void AnswerTestInfo(InfoDialog &seen, const QString &notes)
{
    WhenShown<TNewTestInfoForm>([&seen, notes](TNewTestInfoForm *form) {
        seen.supervisor = form->SupervisorEdit->text();
        seen.prefilled = form->AdditionalInfoMemo->toPlainText();
        QTest::keyClicks(form->AdditionalInfoMemo, notes);
        seen.room = form->RoomLabel->text();
        form->OKButton->click();
    });
}

} // namespace

class TestSessionWindows : public QObject
{
    Q_OBJECT

    WindowTestEnvironment m_env;
    std::unique_ptr<CQelBDataManager> m_manager;
    CQelPerson *m_person = nullptr;
    CQelPerson *m_man = nullptr;

    QString RegisterPath() const { return m_env.RegisterPath(); }

    std::unique_ptr<TBaseTestForm> Window(const QString &choice, CQelPerson *person = nullptr)
    {
        QString error;
        auto device = CreateErgometerDevice(choice, error);
        if (!device)
            qFatal("%s", qPrintable(error));
        return std::make_unique<TBaseTestForm>(*m_manager, person ? *person : *m_person,
                                               std::make_unique<ErgometerLink>(std::move(device)),
                                               TestSettings::From(Settings::Instance()));
    }
    // A window on an ergometer that sends nothing; the test hands it packets.
    std::unique_ptr<TBaseTestForm> QuietWindow()
    {
        const QString empty = m_env.TempPath(QStringLiteral("empty.trace"));
        QFile file(empty);
        file.open(QIODevice::WriteOnly);
        file.close();
        return Window(QStringLiteral("replay:") + empty);
    }
    static void Feed(TBaseTestForm &form, int from, int to, int hr, double watts = 100, uint8_t protocol = 0)
    {
        for (int s = from; s <= to; ++s) {
            Packet::Fields f;
            f.protocol = protocol;
            f.workloadTenths = static_cast<uint16_t>(watts * 10);
            f.heartRate = static_cast<uint8_t>(hr);
            f.caloriesTenths = static_cast<uint16_t>(s);
            f.elapsedMinutes = static_cast<uint8_t>(s / 60);
            f.elapsedSeconds = static_cast<uint8_t>(s % 60);
            const QByteArray bytes = Packet::Encode(f);
            const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
            dataPacket p;
            Packet::Decode(data, static_cast<int>(bytes.size()), QString(), p);
            form.Session().OnPacket(Packet::RawText(data, static_cast<int>(bytes.size())), p);
            form.Session().TestTimerTimer();
        }
    }
    // Shows a window until it closes by itself (not modally: the dialogs it
    // opens are then the modal ones). The wait's limit only keeps a window
    // that never closes from hanging the run.
    static bool RunUntilClosed(TBaseTestForm &form)
    {
        QSignalSpy finished(&form, &QDialog::finished);
        form.show();
        if (finished.isEmpty())
            finished.wait(240000);
        return !finished.isEmpty() && !form.isVisible();
    }

private slots:
    void initTestCase() { SetUpFonts(); }

    void init()
    {
        QVERIFY(m_env.Start());
        Settings::Instance().SetSupervisorName(QStringLiteral("Dr. Window"));
        m_manager = TestRegister::Create(RegisterPath());
        CQelGroup &group = TestRegister::AddGroup(*m_manager, QStringLiteral("Cyclists"));
        const auto born = [](int years) { return QelDate::FromDate(QDate::currentDate().addYears(-years).addDays(-10)); };
        m_person = &TestRegister::AddPerson(*m_manager, group, QStringLiteral("Virtanen"), QStringLiteral("Aino"),
                                            [&](CQelPerson &p) {
                                                p.Sex = QStringLiteral("F");
                                                p.DateOfBirth = born(36);
                                                p.Weight = 62000;
                                            });
        m_man = &TestRegister::AddPerson(*m_manager, group, QStringLiteral("Korhonen"), QStringLiteral("Eino"),
                                         [&](CQelPerson &p) {
                                             p.Sex = QStringLiteral("M");
                                             p.DateOfBirth = born(35);
                                             p.Weight = 80000;
                                         });
    }

    void cleanup()
    {
        m_manager.reset();
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    void aWholeAstrandTestFromConnectToSave()
    {
        const size_t before = m_manager->Tests<TestKind::Astrand>(m_person).size();
        auto form = Window(QStringLiteral("simulated:protocol=astrand,sex=F,age=36,weight=62,vo2max=38,speed=200"));
        InfoDialog answerer;
        AnswerTestInfo(answerer, QStringLiteral("felt fine"));
        QVERIFY(RunUntilClosed(*form));

        QCOMPARE(answerer.supervisor, QStringLiteral("Dr. Window"));
        QCOMPARE(form->Session().Supervisor(), QStringLiteral("Dr. Window"));
        QVERIFY(answerer.prefilled.startsWith(QStringLiteral("Calories consumed during test: ")));
        QVERIFY(answerer.room.endsWith(QStringLiteral("characters left")));
        QCOMPARE(form->windowTitle(), QStringLiteral("Astrand Protocol - Virtanen Aino"));
        QCOMPARE(form->StatusPanel->Status(), QStringLiteral("Reading data"));
        QVERIFY(form->HeartRateSeries->dataCount() > 300);
        QCOMPARE(form->WorkloadSeries->dataCount(), form->HeartRateSeries->dataCount());
        QCOMPARE(form->MaxHRSeries->data()->at(0)->value, double(form->Session().MaxHr()));
        QCOMPARE(form->TestDataChart->xAxis->range().upper, 380.0);
        QCOMPARE(form->HrProgressStringGrid->item(0, 0)->text(), QStringLiteral("01:00"));
        // The heart rate in red, as dark or light as the grid needs.
        const QColor heartRate = form->HrProgressStringGrid->item(0, 1)->foreground().color();
        QVERIFY2(heartRate.hue() == 0 && heartRate.saturation() > 128, qPrintable(heartRate.name()));
        QVERIFY(form->InfoMemo->toPlainText().contains(LoadStr(Str::TestSuccessful)));
        QVERIFY(m_env.ui.Beeps() >= 2);

        const auto &tests = m_manager->Tests<TestKind::Astrand>(m_person);
        QCOMPARE(tests.size(), before + 1);
        QVERIFY(tests.back().AdditionalInfo.endsWith(QStringLiteral("\nfelt fine")));
        QCOMPARE(m_env.ui.Analyses().size(), 1);
        QVERIFY(!QFile::exists(TestJournal::PathFor(RegisterPath())));
    }

    void aRisingHeartRateIsWarnedAboutUnderTheChart()
    {
        auto form = QuietWindow();
        form->show();
        InfoDialog answerer;
        AnswerTestInfo(answerer, QString());
        // The procedure accepts 7 bpm a minute and ends the test at 360 s.
        for (int s = 0; s <= 360; ++s) {
            Feed(*form, s, s, 110 + 7 * s / 60);
            if (s == 359)
                QVERIFY(form->SteadyStateWarningLabel->isHidden());
        }
        QVERIFY(!answerer.prefilled.isEmpty());
        QVERIFY(!form->SteadyStateWarningLabel->isHidden());
        QCOMPARE(form->SteadyStateWarningLabel->text(),
                 QStringLiteral("Heart rate rose 7 bpm between the fifth and sixth minute (more than 5): "
                                "the test should have been prolonged."));
    }

    void aFailedTestStoresNothing()
    {
        const size_t before = m_manager->Tests<TestKind::Astrand>(m_man).size();
        // A heart rate that keeps climbing ends far above the workload's limit.
        auto form = Window(QStringLiteral("simulated:protocol=astrand,sex=M,age=35,weight=80,vo2max=40,speed=100,"
                                          "drift=30,duration=900"),
                           m_man);
        // Closed as the failure is shown: the next packet replaces the text.
        connect(form->InfoMemo, &QPlainTextEdit::textChanged, form.get(), [&] {
            if (form->InfoMemo->toPlainText().contains(LoadStr(Str::TestFailedStartAgain)))
                form->done(QDialog::Rejected);
        });
        QVERIFY(RunUntilClosed(*form));
        QVERIFY2(form->InfoMemo->toPlainText().contains(LoadStr(Str::HrTooHigh)),
                 qPrintable(form->InfoMemo->toPlainText()));
        QCOMPARE(m_manager->Tests<TestKind::Astrand>(m_man).size(), before);
        QVERIFY2(m_env.ui.Questions().isEmpty(), "a failed test is not running: closing asks nothing");
        QVERIFY(!QFile::exists(TestJournal::PathFor(RegisterPath())));
    }

    // Before a test starts the window names the person; a failed test's
    // reason stays in the instructions and the status panel through the
    // packets after it, until the next test starts.
    void theTitleNamesThePersonAndAFailureStaysInView()
    {
        auto form = QuietWindow();
        form->show();
        QCOMPARE(form->windowTitle(), QStringLiteral("Test Session - Virtanen Aino"));
        QVERIFY(!form->LimitsBand()->visible());
        Feed(*form, 0, 360, 175);
        const QString reason = LoadStr(Str::HrTooHigh) + QLatin1Char(' ') + LoadStr(Str::TestFailed);
        const QString failedText = form->InfoMemo->toPlainText();
        QVERIFY2(failedText.contains(LoadStr(Str::HrTooHigh)), qPrintable(failedText));
        Feed(*form, 361, 370, 175);
        QCOMPARE(form->InfoMemo->toPlainText(), failedText);
        QCOMPARE(form->StatusPanel->Status(), reason);
        Feed(*form, 0, 2, 100);
        QCOMPARE(form->InfoMemo->toPlainText(), QStringLiteral("Astrand test started."));
        QVERIFY(form->StatusPanel->Status() != reason);
        m_env.ui.Answer(true);
        form->CloseButton->click();
    }

    // The chart shows the band the heart rate is to keep to, and the heart
    // rate near the maximum is warned of.
    void theChartShowsTheHeartRateLimits()
    {
        auto form = QuietWindow();
        Feed(*form, 0, 30, 130);
        QVERIFY(form->LimitsBand()->visible());
        QCOMPARE(form->LimitsBand()->topLeft->coords().y(), 170.0);
        QCOMPARE(form->LimitsBand()->bottomRight->coords().y(), 120.0);
        const int nearMax = form->Session().NearMaxHr();
        Feed(*form, 31, 33, nearMax);
        QVERIFY(form->InfoMemo->toPlainText().contains(
            QStringLiteral("Heart rate %1 bpm is near the maximum heart rate").arg(nearMax)));
        m_env.ui.Answer(true);
        form->CloseButton->click();
    }

    // The bike falls silent mid-test: the window says the connection is lost
    // and the test waits, then marks the span without data on the chart.
    void aSilenceMidTestIsSaidAndMarked()
    {
        auto form = Window(QStringLiteral("simulated:protocol=astrand,sex=F,age=36,weight=62,vo2max=38,speed=20,"
                                          "silence=20:40"));
        const QString lost = QStringLiteral("The connection to the ergometer was lost.");
        const QString back = QStringLiteral("The ergometer's data came back. The test goes on.");
        QSignalSpy changed(form->InfoMemo, &QPlainTextEdit::textChanged);
        form->show();
        while (!form->InfoMemo->toPlainText().contains(back) && changed.wait(60000)) {
        }
        const QString text = form->InfoMemo->toPlainText();
        QVERIFY2(text.contains(lost) && text.contains(back), qPrintable(text));
        QVERIFY(!text.contains(LoadStr(Str::StartInstruction)));
        QCOMPARE(form->GapMarks().size(), 1);
        QVERIFY(form->Session().Gaps().front().fromSeconds < 21);
        QVERIFY(form->Session().Gaps().front().toSeconds >= 60);
        m_env.ui.Answer(true);
        form->CloseButton->click();
    }

    void aRestartAndAProtocolSwitchClearTheCurves()
    {
        auto form = QuietWindow();
        Feed(*form, 0, 90, 120);
        QCOMPARE(form->HeartRateSeries->dataCount(), 90);
        QCOMPARE(form->HrProgressStringGrid->item(0, 0)->text(), QStringLiteral("01:00"));
        Feed(*form, 1, 10, 100);
        QCOMPARE(form->HeartRateSeries->dataCount(), 10);
        QCOMPARE(form->HrProgressStringGrid->item(0, 0), nullptr);
        QCOMPARE(form->InfoMemo->toPlainText(), QStringLiteral("Astrand test started."));
        Feed(*form, 11, 20, 100, 60, 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("YMCA Protocol - Virtanen Aino"));
        QCOMPARE(form->HeartRateSeries->dataCount(), 10);
        QCOMPARE(form->TestDataChart->xAxis->range().upper, 600.0);
        QCOMPARE(form->InfoMemo->toPlainText(), QStringLiteral("YMCA test started."));
        m_env.ui.Answer(true);
        form->CloseButton->click();
    }

    // Past the protocol's axis the axis grows by half its length, in whole
    // minutes, and always far enough for the newest point.
    void aLongTestWidensTheTimeAxisByHalfItsLength()
    {
        auto form = QuietWindow();
        const QCPAxis *time = form->TestDataChart->xAxis;
        const int start = int(time->range().upper);
        const auto pointAt = [&form](int seconds) { form->CurvePointAdded(seconds, 120, 100); };
        pointAt(start);
        QCOMPARE(time->range().upper, double(start));
        pointAt(start + 1);
        const int widened = (start * 3 / 2 + 59) / 60 * 60;
        QCOMPARE(time->range().upper, double(widened));
        pointAt(widened);
        QCOMPARE(time->range().upper, double(widened));
        // A point far past the axis (the data broke off): its next minute.
        const int far = widened * 3;
        pointAt(far);
        QCOMPARE(time->range().upper, double((far / 60 + 1) * 60));
    }

    // The curves are drawn packet by packet onto a kept image; what shows must
    // be what one drawing of all the points gives, also after a restart
    // cleared them and after a break in the data.
    void theLiveCurvesDrawnPacketByPacketShowAllTheirPoints()
    {
        auto form = QuietWindow();
        form->resize(633, 542);
        form->show();
        QCustomPlot *chart = form->TestDataChart;
        const auto replotted = [&](int from, int to, int hr) {
            for (int s = from; s <= to; ++s) {
                Feed(*form, s, s, hr + (s * 7) % 23);
                chart->replot(QCustomPlot::rpImmediateRefresh);
            }
        };
        // Drawn afresh: a range change repaints the kept image in full.
        const auto drawnAfresh = [&] {
            chart->yAxis->setRange(40, 221);
            chart->replot(QCustomPlot::rpImmediateRefresh);
            chart->yAxis->setRange(40, 220);
            chart->replot(QCustomPlot::rpImmediateRefresh);
            return chart->toPixmap().toImage();
        };
        const auto differing = [](const QImage &a, const QImage &b) {
            int count = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) {
                    const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                    count += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green())
                                 + std::abs(p.blue() - q.blue()) > 300; // not the edges the pieces share
                }
            return count;
        };
        const auto reddish = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.red() > 200 && c.green() < 80 && c.blue() < 80;
                }
            return count;
        };
        replotted(0, 120, 110);
        const QImage byPacket = chart->toPixmap().toImage();
        const QImage whole = drawnAfresh();
        QVERIFY(reddish(whole) > 200);
        QVERIFY2(differing(byPacket, whole) < 40, qPrintable(QString::number(differing(byPacket, whole))));

        replotted(1, 60, 150); // a restart: the first curve goes
        const QImage restarted = chart->toPixmap().toImage();
        QVERIFY2(differing(restarted, drawnAfresh()) < 40, qPrintable(QString::number(differing(restarted, drawnAfresh()))));
        m_env.ui.Answer(true);
        form->CloseButton->click();
    }

    void closingDuringATestAsksFirst()
    {
        auto form = QuietWindow();
        form->show();
        Feed(*form, 0, 30, 120);
        const QString journal = TestJournal::PathFor(RegisterPath());
        QVERIFY(QFile::exists(journal));
        m_env.ui.Answer(false);
        form->CloseButton->click();
        QCOMPARE(m_env.ui.Questions(), QStringList{QStringLiteral("A test is running. Close and discard it?")});
        QVERIFY(form->isVisible());
        QVERIFY(QFile::exists(journal));
        m_env.ui.Answer(true);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QCOMPARE(m_env.ui.Questions().size(), 2);
        QVERIFY(!form->isVisible());
        QVERIFY(!QFile::exists(journal));
    }

    void aManualTestEndsOnWaitingData()
    {
        const size_t before = m_manager->Tests<TestKind::Manual>(m_person).size();
        auto form = Window(QStringLiteral("simulated:protocol=manual,sex=F,age=36,weight=62,vo2max=38,speed=200,"
                                          "duration=90"));
        InfoDialog answerer;
        AnswerTestInfo(answerer, QStringLiteral("steps"));
        QVERIFY(RunUntilClosed(*form));
        QCOMPARE(answerer.prefilled, QString());
        QCOMPARE(form->StatusPanel->Status(), QStringLiteral("Waiting data"));
        QCOMPARE(form->StatusPanel->IconIndex(), 2);
        QCOMPARE(m_manager->Tests<TestKind::Manual>(m_person).size(), before + 1);
        QCOMPARE(m_manager->Tests<TestKind::Manual>(m_person).back().AdditionalInfo, QStringLiteral("steps"));
    }

    // The help stays open beside the running test and goes with its window.
    void helpShowsTheErgometerAndClosesWithTheSession()
    {
        auto form = QuietWindow();
        form->show();
        form->HelpButton->click();
        const QPointer<QDialog> help = form->HelpWindow();
        QVERIFY(help && help->isVisible());
        QVERIFY(!help->isModal());
        QCOMPARE(help->windowTitle(), QStringLiteral("Test Help"));
        bool pictured = false;
        for (QLabel *l : help->findChildren<QLabel *>())
            pictured = pictured || (!l->pixmap().isNull() && l->pixmap().width() > 100);
        QVERIFY(pictured);
        // Help again brings the same window forward.
        form->HelpButton->click();
        QCOMPARE(form->HelpWindow(), help.data());
        // The session ends (its test stored) with the help still open.
        QSignalSpy finished(form.get(), &QDialog::finished);
        form->CloseRequested();
        QVERIFY(finished.wait(60000));
        QVERIFY(!help || !help->isVisible());
    }

    void theEndOfTestDialogCountsCharacters()
    {
        const QString emoji = QString::fromUtf8("\xF0\x9F\x9A\xB4");
        TNewTestInfoForm form(emoji.repeated(60), QStringLiteral("Calories consumed during test: 36.0 KCal"));
        QCOMPARE(form.Supervisor(), emoji.repeated(49));
        const int prefilled = QStringLiteral("Calories consumed during test: 36.0 KCal\n").size();
        QCOMPARE(form.RoomLabel->text(), QStringLiteral("%1 characters left").arg(239 - prefilled));
        QTest::keyClicks(form.AdditionalInfoMemo, QStringLiteral("x").repeated(250));
        QCOMPARE(form.RoomLabel->text(), QStringLiteral("0 characters left"));
        QCOMPARE(form.AdditionalInfo().size(), 239);
        QTest::keyClick(form.AdditionalInfoMemo, Qt::Key_Return);
        QCOMPARE(form.AdditionalInfo().size(), 239);
    }

    void theDatePickerTakesTypedDates()
    {
        const std::pair<const char *, QDate> cases[] = {
            {"24.12.2026", QDate(2026, 12, 24)}, {"3.2.2021", QDate(2021, 2, 3)}, {" 03.02.21 ", QDate(2021, 2, 3)},
            {"31.2.2021", QDate()}, {"2021-02-03", QDate()}, {"", QDate()},
        };
        for (const auto &[text, date] : cases)
            QCOMPARE(TDatePicker::Parse(QString::fromLatin1(text)), date);
        TDatePicker picker;
        picker.SetDate(QDate(2026, 12, 24));
        QSignalSpy changed(&picker, &TDatePicker::DateChanged);
        picker.Edit->selectAll();
        QTest::keyClicks(picker.Edit, QStringLiteral("3.2.2021"));
        QCOMPARE(picker.Date(), QDate(2021, 2, 3));
        QTest::keyClick(picker.Edit, Qt::Key_Backspace);
        QTest::keyClicks(picker.Edit, QStringLiteral("0"));
        QCOMPARE(picker.Date(), QDate(2020, 2, 3));
        picker.Edit->selectAll();
        QTest::keyClicks(picker.Edit, QStringLiteral("31.2.2021"));
        QCOMPARE(picker.Date(), QDate(2020, 2, 3));
        const QColor invalid = picker.Edit->palette().color(QPalette::Text);
        QVERIFY2(invalid.hue() == 0 && invalid.saturation() > 128, qPrintable(invalid.name()));
        QVERIFY(PaletteColours::ContrastRatio(invalid, picker.Edit->palette().color(QPalette::Base))
                >= PaletteColours::MinimumTextContrast);
        picker.SetDate(QDate(2021, 1, 1));
        QCOMPARE(picker.Edit->palette().color(QPalette::Text), picker.palette().color(QPalette::Text));
        QCOMPARE(changed.count(), 4); // 3.2.2020 and 3.2.2021 on the way, then 3.2.2020, then 1.1.2021
    }

    void addByHandEstimatesAsTheAnalysis_data()
    {
        QTest::addColumn<bool>("man");
        QTest::addColumn<bool>("astrand");
        QTest::addColumn<int>("workloadIndex");
        QTest::addColumn<int>("rate");
        QTest::newRow("woman astrand 525/150") << false << true << 3 << 150;
        QTest::newRow("man astrand 900/140") << true << true << 4 << 140;
        QTest::newRow("man astrand 1500/165") << true << true << 8 << 165;
        QTest::newRow("woman ymca") << false << false << 0 << 0;
    }

    void addByHandEstimatesAsTheAnalysis()
    {
        QFETCH(bool, man);
        QFETCH(bool, astrand);
        QFETCH(int, workloadIndex);
        QFETCH(int, rate);
        CQelPerson *person = man ? m_man : m_person;
        TAddTestForm form(*m_manager, *person, TestSettings::From(Settings::Instance()));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The date is shown whole.
        const QLineEdit *dateEdit = form.TestDateTimePicker->Edit;
        QVERIFY(dateEdit->width() >= dateEdit->fontMetrics().horizontalAdvance(QStringLiteral("28.12.2026")) + 8);
        QCOMPARE(form.AWorkloadComboBox->count(), 9);
        QCOMPARE(form.AWorkloadComboBox->itemText(1), man ? QStringLiteral("450") : QStringLiteral("375"));
        QCOMPARE(form.SupervisorEdit->text(), QStringLiteral("Dr. Window"));
        const QString before = form.VO2Edit->text();
        if (astrand) {
            form.AWorkloadComboBox->setCurrentIndex(workloadIndex);
            form.ARateSpinBox->setValue(rate);
        } else {
            form.TestTypePageControl->setCurrentIndex(1);
            form.YRate1SpinBox->setValue(95);
            form.YRate2SpinBox->setValue(125);
            form.YRate3SpinBox->setValue(140);
        }
        QVERIFY(form.VO2Edit->text() != before);
        // A date typed in the picker is taken as it is.
        const QDate day = QDate::currentDate().addDays(-40);
        const int maxHr = form.MaxHRSpinBox->value();
        form.TestDateTimePicker->Edit->selectAll();
        QTest::keyClicks(form.TestDateTimePicker->Edit, day.toString(QStringLiteral("d.M.yyyy")));
        QCOMPARE(form.TestDateTimePicker->Date(), day);
        // Forty days earlier the person was a year younger.
        QCOMPARE(form.MaxHRSpinBox->value(), maxHr + 1);
        const QString vo2 = form.VO2Edit->text();
        const QString perKg = form.VO2mlkgminEdit->text();
        const QString cls = form.ClassifyEdit->text();
        QVERIFY(!cls.isEmpty());
        form.OKButton->click();
        QVERIFY(form.StoredTest());

        std::unique_ptr<BaseAnalyze> analysis;
        CQelBaseTest *test = m_manager->Resolve(*form.StoredTest());
        QVERIFY(test);
        QCOMPARE(test->Misc, 0);
        QVERIFY(test->Data.empty());
        QCOMPARE(QelDate::ToDate(test->Created), day);
        if (astrand)
            analysis = std::make_unique<AstrandAnalyze>(static_cast<CQelAstrand &>(*test), *m_manager);
        else
            analysis = std::make_unique<YmcaAnalyze>(static_cast<CQelYMCA &>(*test), *m_manager);
        QCOMPARE(QString::number(analysis->VO2, 'f', 2), vo2);
        QCOMPARE(QString::number(analysis->VO2PerKg, 'f', 2), perKg);
        QCOMPARE(analysis->ClassText, cls);
    }

    void addByHandStoresTheTypedWeight_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<bool>("astrand");
        QTest::addColumn<double>("storedKg");
        QTest::newRow("astrand, 70 kg") << true << true << 70.0;
        QTest::newRow("ymca, 70 kg") << true << false << 70.0;
        QTest::newRow("astrand, 150 lbs") << false << true << 68.1;
    }

    // The person weighs 62 kg; the test was taken at another weight. The
    // dialog's figures are those the register then lists for the test.
    void addByHandStoresTheTypedWeight()
    {
        QFETCH(bool, metric);
        QFETCH(bool, astrand);
        QFETCH(double, storedKg);
        TestSettings settings = TestSettings::From(Settings::Instance());
        settings.metric = metric;
        TAddTestForm form(*m_manager, *m_person, settings);
        QCOMPARE(form.WeightSpinBox->value(), metric ? 62 : 136);
        if (!astrand)
            form.TestTypePageControl->setCurrentIndex(1);
        form.ARateSpinBox->setValue(140);
        const QString personsPerKg = form.VO2mlkgminEdit->text();
        form.WeightSpinBox->setValue(metric ? 70 : 150);
        QVERIFY(form.VO2mlkgminEdit->text() != personsPerKg);
        const QString vo2 = form.VO2Edit->text();
        const QString perKg = form.VO2mlkgminEdit->text();
        const QString cls = form.ClassifyEdit->text();
        form.OKButton->click();
        QVERIFY(form.StoredTest());

        CQelBaseTest *test = m_manager->Resolve(*form.StoredTest());
        QVERIFY(test);
        QCOMPARE(test->PersonWeight, storedKg);
        CTestFigures listed(*m_manager);
        const CTestFigures::Figures &figures = listed.Of(form.StoredTest()->Kind, *test);
        QVERIFY(figures.HasEstimate);
        QCOMPARE(QString::number(figures.VO2PerKg, 'f', 2), perKg);
        QCOMPARE(figures.ClassText, cls);
        const FitnessFigures analysed = astrand ? AstrandAnalyze::Figures(static_cast<CQelAstrand &>(*test), *m_manager)
                                                : YmcaAnalyze::Figures(static_cast<CQelYMCA &>(*test));
        QCOMPARE(QString::number(analysed.VO2, 'f', 2), vo2);
    }
};

QTEST_MAIN(TestSessionWindows)
#include "sessionwindows_test.moc"
