// The comparison windows opened from the compare menus of the main window,
// driven offscreen, and their reports read back from PDF files.
#include "app/forms/veltramainform.h"
#include "browser/forms/browsercommands.h"
#include "base/paths.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "base/userinterface.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/registertreewidget.h"
#include "comparison/forms/compareform.h"
#include "comparison/reports/comparisonreports.h"
#include "comparison/forms/compprintoptionsform.h"
#include "comparison/forms/withingroupcompareform.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "register/cqelgroup.h"
#include "report/bandreport.h"
#include "support/mainwindowtest.h"
#include "support/pdfprobe.h"
#include "support/testregister.h"
#include "support/windowtest.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <functional>
#include <map>

namespace {

using MainWindowTest::Command;
using MainWindowTest::StartProgram;

double Day(int year, int month, int day)
{
    return QelDate::Encode(year, month, day, 10, 0, 0);
}

// Maximum heart rate 195 and 150 bpm give the men's table cells:
// 600 -> 2.3, 900 -> 3.2, 1200 -> 4.3 l/min.
void Astrand(CQelBDataManager &m, CQelPerson &person, double created, double weight, int workload)
{
    TestRegister::AddAstrand(m, person, {created, weight, 195, workload, 150});
}

CQelPerson &Man(CQelBDataManager &m, CQelGroup &group, const char *first, const char *last, int born)
{
    return TestRegister::AddPerson(m, group, QString::fromLatin1(last), QString::fromLatin1(first),
                                   [born](CQelPerson &p) {
                                       p.Sex = QStringLiteral("M");
                                       p.DateOfBirth = Day(born, 6, 15);
                                   });
}

QString PdfText(const QString &path)
{
    return PdfProbe::Pages(path).join(QLatin1Char('\f')).simplified();
}

class ComparisonWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start());
        Settings::Instance().SetWelcomingScreen(false);
        Settings::Instance().SetUserName(QStringLiteral("Fit Lab"));
        Settings::Instance().SetUserPhone(QStringLiteral("555 12"));
        ASSERT_TRUE(Settings::Instance().Save());
    }

    void TearDown() override
    {
        main.reset();
        const QStringList unheeded = env.Finish();
        EXPECT_TRUE(unheeded.isEmpty()) << unheeded.join(QLatin1Char('|')).toStdString();
    }

    QString RegisterPath() const { return env.RegisterPath(); }
    QString Pdf(const char *name) const { return env.TempPath(QString::fromLatin1(name)); }

    // Runners: Erik Berg (three Astrand tests), Bo Ek (one); Rowers: Eva Lind (one).
    void FillRegister(int extraTests = 0)
    {
        const auto manager = TestRegister::Create(RegisterPath());
        CQelBDataManager &m = *manager;
        CQelGroup &runners = TestRegister::AddGroup(m, QStringLiteral("Runners"));
        CQelGroup &rowers = TestRegister::AddGroup(m, QStringLiteral("Rowers"));
        CQelPerson &erik = Man(m, runners, "Erik", "Berg", 1970);
        CQelPerson &bo = Man(m, runners, "Bo", "Ek", 1980);
        CQelPerson &eva = Man(m, rowers, "Eva", "Lind", 1985);
        Astrand(m, erik, Day(2010, 1, 10), 80, 1200); // 53.75
        Astrand(m, erik, Day(2010, 2, 10), 80, 900);  // 40.00
        Astrand(m, erik, Day(2010, 3, 10), 80, 600);  // 28.75
        Astrand(m, bo, Day(2011, 1, 1), 80, 900);     // 40.00
        Astrand(m, eva, Day(2012, 1, 1), 60, 600);    // 38.33
        for (int i = 0; i < extraTests; ++i)
            Astrand(m, bo, Day(2012, 1, 1) + i, 70 + i % 20, 600 + 300 * (i % 3));
    }

    void StartMainWindow()
    {
        main = StartProgram();
        ASSERT_TRUE(main);
        main->RefreshTimer()->stop();
        main->show();
    }

    TMainBrowserForm *Browser() const { return main->Browser(); }
    RegisterTreeWidget *Tree() const { return Browser()->Tree(); }

    QStringList CompareMenuTexts() const
    {
        QStringList texts;
        for (QAction *a : Browser()->ComparePopupMenu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }

    // Selects the tree node, presses Compare and chooses the menu line.
    template <class Form = TCompareForm>
    Form *OpenFromMenu(QTreeWidgetItem *node, const QString &item)
    {
        Tree()->setCurrentItem(node);
        EXPECT_TRUE(Command(*main, "compare")->isEnabled());
        Command(*main, "compare")->trigger();
        QMenu *menu = Browser()->ComparePopupMenu();
        EXPECT_TRUE(menu && menu->isVisible());
        const QList<TCompareForm *> before = main->findChildren<TCompareForm *>();
        for (QAction *a : menu->actions())
            if (a->text() == item)
                a->trigger();
        menu->close();
        for (TCompareForm *form : main->findChildren<TCompareForm *>())
            if (!before.contains(form))
                return qobject_cast<Form *>(form);
        ADD_FAILURE() << "no window for " << item.toStdString();
        return nullptr;
    }

    static void Activate(QWidget *window)
    {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window, &activate);
    }

    static QStringList Column(const TCompareForm *form, int column)
    {
        QStringList texts;
        const QAbstractItemModel *model = form->InfoStringGrid->model();
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, column).data().toString();
        return texts;
    }

    WindowTestEnvironment env;
    std::unique_ptr<TVeltraMainForm> main;
};

} // namespace

TEST_F(ComparisonWindows, PersonComparisonFromItsMenuPrintsThroughTheMainWindow)
{
    FillRegister();
    StartMainWindow();
    TCompareForm *form = OpenFromMenu(Tree()->PersonNode(1), QStringLiteral("Astrand Tests - 3"));
    EXPECT_EQ(CompareMenuTexts(), (QStringList{QStringLiteral("Select to compare from 'Berg Erik' person's tests:"),
                                               QStringLiteral("-"), QStringLiteral("Astrand Tests - 3")}));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Compare One Person's Tests"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Column(form, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Column(form, 4), (QStringList{"53.75", "40.00", "28.75"}));
    EXPECT_EQ(Column(form, 2).first(), QStringLiteral("10.1.2010  10:00:00"));
    EXPECT_EQ(form->SubjectEdit->text(), QStringLiteral("Person"));
    EXPECT_EQ(form->WhoEdit->text(), QStringLiteral("Erik Berg"));
    EXPECT_EQ(form->TestTypeEdit->text(), QStringLiteral("\u00c5strand"));
    EXPECT_EQ(form->HowManyEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(form->BestResultEdit->text(), QStringLiteral("53.75"));
    EXPECT_EQ(form->WorstNumberEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(form->AverageEdit->text(), QStringLiteral("40.83"));
    EXPECT_EQ(form->DoneToEdit->text(), QStringLiteral("10.3.2010  10:00:00"));
    // Men of 39: the class limits stand in the legend.
    EXPECT_EQ(form->LegendLabels[leExcellent]->text(), QStringLiteral("excellent (54 - )"));
    // A point for each test, the marker on the first.
    int points = 0;
    for (int g = 0; g < 8; ++g)
        points += form->AllTestsChart->graph(g)->dataCount();
    EXPECT_EQ(points, 3);
    EXPECT_EQ(form->AllTestsChart->graph(8)->data()->begin()->key, 1);

    // Active, it owns Print (not Export); closed, it gives Print back.
    Activate(form);
    EXPECT_TRUE(Command(*main, "print")->isEnabled());
    EXPECT_TRUE(Command(*main, "print")->isEnabled());
    EXPECT_FALSE(Command(*main, "export")->isEnabled());
    bool previewed = false;
    WhenShown<QPrintPreviewDialog>([&previewed](QPrintPreviewDialog *preview) {
        previewed = preview->findChild<QAction *>(QStringLiteral("SaveAsPdfAction")) != nullptr;
        preview->reject();
    });
    Command(*main, "print")->trigger();
    EXPECT_TRUE(previewed);

    form->SelectEntry(1);
    EXPECT_EQ(form->AllTestsChart->graph(8)->data()->begin()->key, 2);
    const std::unique_ptr<TBandReport> report = form->MakeReport();
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->SaveToPdf(Pdf("person.pdf")));
    const QString text = PdfText(Pdf("person.pdf"));
    for (const char *expected :
         {"Veltra Comparison Report", "Fit Lab", "tel. 555 12", "Person Information", "Name: Erik Berg",
          "Best Result: 4.30 VO2 [l/min] - 53.75 VO2 [ml/kg/min]",
          "Person Average: 3.27 VO2 [l/min] - 40.83 VO2 [ml/kg/min]", "excellent (54 - )", "Results",
          "Date/Time VO2 [l/min] VO2 [ml/kg/min]", "10.01.2010 10:00:00 4.30 53.75",
          "10.02.2010 10:00:00 3.20 40.00", "10.03.2010 10:00:00 2.30 28.75"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();

    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->findChildren<TCompareForm *>().isEmpty());
    EXPECT_FALSE(Command(*main, "print")->isEnabled());
    Command(*main, "print")->trigger(); // nothing left to print
}

// Tests beyond the table are not ranked: the window and its report say how
// many were left out and why.
TEST_F(ComparisonWindows, TestsWithoutAnEstimateAreLeftOutWithANote)
{
    {
        const auto manager = TestRegister::Create(RegisterPath());
        CQelGroup &runners = TestRegister::AddGroup(*manager, QStringLiteral("Runners"));
        CQelPerson &erik = Man(*manager, runners, "Erik", "Berg", 1970);
        Astrand(*manager, erik, Day(2010, 1, 10), 80, 1200); // 53.75
        Astrand(*manager, erik, Day(2010, 2, 10), 80, 900);  // 40.00
        for (const double created : {Day(2010, 3, 10), Day(2010, 4, 10)})
            TestRegister::AddAstrand(*manager, erik, {created, 80, 195, 900, 175});
    }
    StartMainWindow();
    TCompareForm *form = OpenFromMenu(Tree()->PersonNode(1), QStringLiteral("Astrand Tests - 4"));
    ASSERT_TRUE(form);
    const QString note = QStringLiteral("2 tests without an estimate are left out (heart rate outside the table)");
    EXPECT_EQ(Column(form, 4), (QStringList{"53.75", "40.00"}));
    EXPECT_EQ(form->HowManyEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(form->AverageEdit->text(), QStringLiteral("46.88"));
    EXPECT_EQ(form->WorstResultEdit->text(), QStringLiteral("40.00"));
    EXPECT_EQ(form->LeftOutLabel->text(), note);
    EXPECT_FALSE(form->LeftOutLabel->isHidden());
    int points = 0;
    for (int g = 0; g < 8; ++g)
        points += form->AllTestsChart->graph(g)->dataCount();
    EXPECT_EQ(points, 2);

    const std::unique_ptr<TBandReport> report = form->MakeReport();
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->SaveToPdf(Pdf("leftout.pdf")));
    const QString text = PdfText(Pdf("leftout.pdf"));
    for (const QString &expected : {QStringLiteral("Person Average: 3.75 VO2 [l/min] - 46.88 VO2 [ml/kg/min]"), note})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

TEST_F(ComparisonWindows, PersonsTestsRunInDateOrderOnTableChartAndReport)
{
    {
        const auto manager = TestRegister::Create(RegisterPath());
        CQelGroup &runners = TestRegister::AddGroup(*manager, QStringLiteral("Runners"));
        CQelPerson &erik = Man(*manager, runners, "Erik", "Berg", 1970);
        // Stored in this order, done in another.
        Astrand(*manager, erik, Day(2010, 3, 10), 80, 600);  // 28.75
        Astrand(*manager, erik, Day(2010, 1, 10), 80, 1200); // 53.75
        Astrand(*manager, erik, Day(2010, 2, 10), 80, 900);  // 40.00
    }
    StartMainWindow();
    TCompareForm *form = OpenFromMenu(Tree()->PersonNode(1), QStringLiteral("Astrand Tests - 3"));
    ASSERT_TRUE(form);
    EXPECT_EQ(Column(form, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Column(form, 2), (QStringList{"10.1.2010  10:00:00", "10.2.2010  10:00:00", "10.3.2010  10:00:00"}));
    EXPECT_EQ(Column(form, 4), (QStringList{"53.75", "40.00", "28.75"}));

    // Each point at its row's number, the axis giving number and date.
    std::map<double, double> points;
    for (int g = 0; g < 8; ++g)
        for (const QCPGraphData &d : *form->AllTestsChart->graph(g)->data())
            points[d.key] = std::round(d.value * 100) / 100;
    EXPECT_EQ(points, (std::map<double, double>{{1, 53.75}, {2, 40}, {3, 28.75}}));
    const auto ticker = form->AllTestsChart->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    ASSERT_TRUE(ticker);
    EXPECT_EQ(ticker->ticks(), (QMap<double, QString>{{1, QStringLiteral("1\n10.1.2010")},
                                                      {2, QStringLiteral("2\n10.2.2010")},
                                                      {3, QStringLiteral("3\n10.3.2010")}}));
    EXPECT_EQ(form->AllTestsChart->xAxis->label(), QStringLiteral("Number and date of the test"));

    // The printed table numbers its rows as the chart numbers its points.
    const std::unique_ptr<TBandReport> report = form->MakeReport();
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->SaveToPdf(Pdf("trend.pdf")));
    const QString text = PdfText(Pdf("trend.pdf"));
    const QString rows = QStringLiteral("Test Date/Time VO2 [l/min] VO2 [ml/kg/min] 1 10.01.2010 10:00:00 4.30 53.75 "
                                        "2 10.02.2010 10:00:00 3.20 40.00 3 10.03.2010 10:00:00 2.30 28.75");
    EXPECT_TRUE(text.contains(rows)) << text.toStdString();
    form->close();
}

TEST_F(ComparisonWindows, RemovingEntriesStopsAtTheLastOne)
{
    FillRegister();
    StartMainWindow();
    TCompareForm *form = OpenFromMenu(Tree()->PersonNode(1), QStringLiteral("Astrand Tests - 3"));
    ASSERT_TRUE(form);
    ASSERT_EQ(form->GridPopupMenu->actions().size(), 1);
    form->InfoStringGrid->selectRow(1);
    form->RemoveItem->trigger();
    EXPECT_EQ(Column(form, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(Column(form, 4), (QStringList{"53.75", "28.75"}));
    EXPECT_EQ(form->HowManyEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(form->AverageEdit->text(), QStringLiteral("41.25"));

    form->InfoStringGrid->selectRow(0);
    form->RemoveItem->trigger();
    EXPECT_EQ(Column(form, 4), (QStringList{"28.75"}));
    EXPECT_EQ(form->BestNumberEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(form->WorstNumberEdit->text(), QStringLiteral("1"));
    EXPECT_TRUE(env.ui.MessageTexts().isEmpty());
    form->RemoveItem->trigger();
    EXPECT_EQ(env.ui.TakeMessages(), (QList<RecordingUserInterface::Message>{
                                         {QStringLiteral("You  can't remove all tests from the list."),
                                          UserInterface::Icon::Error}}));
    EXPECT_EQ(Column(form, 4), (QStringList{"28.75"}));
}

TEST_F(ComparisonWindows, GroupKeepsEachPersonsBestOrWorstAndPrintsWithoutNames)
{
    FillRegister();
    StartMainWindow();
    auto *form = OpenFromMenu<TWithinGroupCompareForm>(Tree()->GroupNode(1), QStringLiteral("Astrand Tests - 4"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Compare Tests within the Group"));
    EXPECT_EQ(form->SubjectEdit->text(), QStringLiteral("Group"));
    EXPECT_EQ(form->WhoEdit->text(), QStringLiteral("Runners"));
    EXPECT_EQ(Column(form, 1), (QStringList{"Erik Berg", "Erik Berg", "Erik Berg", "Bo Ek"}));
    // The group's legend keeps the plain class names.
    EXPECT_EQ(form->LegendLabels[leExcellent]->text(), QStringLiteral("excellent"));

    form->WorstItem->trigger();
    EXPECT_EQ(Column(form, 1), (QStringList{"Erik Berg", "Bo Ek"}));
    EXPECT_EQ(Column(form, 3), (QStringList{"2.30", "3.20"}));
    form->BestItem->trigger(); // one entry a person is left: nothing changes
    EXPECT_EQ(Column(form, 3), (QStringList{"2.30", "3.20"}));
    EXPECT_EQ(form->HowManyEdit->text(), QStringLiteral("2"));

    auto *best = OpenFromMenu<TWithinGroupCompareForm>(Tree()->GroupNode(1), QStringLiteral("Astrand Tests - 4"));
    ASSERT_TRUE(best);
    best->BestItem->trigger();
    EXPECT_EQ(Column(best, 3), (QStringList{"4.30", "3.20"}));
    EXPECT_EQ(best->BestResultEdit->text(), QStringLiteral("53.75"));

    // Cancelled options print nothing; "Hide Names" leaves the names out of
    // the table, not out of the person section.
    auto *full = OpenFromMenu<TWithinGroupCompareForm>(Tree()->GroupNode(1), QStringLiteral("Astrand Tests - 4"));
    ASSERT_TRUE(full);
    full->InfoStringGrid->selectRow(3);
    WhenShown<TCompareReportPrintOptionsForm>([](TCompareReportPrintOptionsForm *options) {
        EXPECT_TRUE(options->ShowAllNamesButton->isChecked());
        options->CancelButton->click();
    });
    EXPECT_FALSE(full->MakeReport());
    WhenShown<TCompareReportPrintOptionsForm>([](TCompareReportPrintOptionsForm *options) {
        options->HideNamesButton->setChecked(true);
        options->PrintButton->click();
    });
    const std::unique_ptr<TBandReport> report = full->MakeReport();
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->SaveToPdf(Pdf("group.pdf")));
    const QString text = PdfText(Pdf("group.pdf"));
    for (const char *expected :
         {"Person Information", "Name: Bo Ek", "Best Result: 3.20 VO2 [l/min] - 40.00 VO2 [ml/kg/min]",
          "Group Information", "Group Name: Runners", "Best Result: 4.30 VO2 [l/min] - 53.75 VO2 [ml/kg/min]",
          "Group Average: 3.75 VO2 [l/min] - 46.88 VO2 [ml/kg/min]", "Group Results",
          "Pos. VO2 [l/min] VO2 [ml/kg/min] Date/Time", "1 4.30 53.75 10.01.2010 10:00:00",
          "2 3.20 40.00 01.01.2011 10:00:00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Erik Berg")), 0);

    // With names the ranking names each person.
    ASSERT_TRUE(full->MakeReport(true)->SaveToPdf(Pdf("names.pdf")));
    const QString named = PdfText(Pdf("names.pdf"));
    EXPECT_TRUE(named.contains(QStringLiteral("Pos. Name VO2 [l/min]")));
    EXPECT_TRUE(named.contains(QStringLiteral("1 Erik Berg 4.30 53.75"))) << named.toStdString();
    EXPECT_TRUE(named.contains(QStringLiteral("2 Bo Ek 3.20 40.00")));
}

TEST_F(ComparisonWindows, ContainerComparesTestsAcrossPersonsAndGroups)
{
    FillRegister();
    StartMainWindow();
    auto &container = Browser()->Container();
    CQelBDataManager &m = CQelBDataManager::Instance();
    CQelPerson *erik = m.FindPersonById(1);
    CQelPerson *eva = m.FindPersonById(3);
    const TestRef erikFirst = TestRef::Of(TestKind::Astrand, m.Tests<TestKind::Astrand>(erik).front());
    container.Append(erikFirst);
    container.Append(TestRef::Of(TestKind::Astrand, m.Tests<TestKind::Astrand>(eva).front()));
    container.Append(erikFirst); // twice: compared twice
    auto *form = OpenFromMenu(Tree()->ContainerNode(), QStringLiteral("Astrand Tests - 3"));
    EXPECT_EQ(CompareMenuTexts(), (QStringList{QStringLiteral("Select to compare from the test container:"),
                                               QStringLiteral("-"), QStringLiteral("Astrand Tests - 3")}));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Compare Tests within the Container"));
    EXPECT_EQ(form->SubjectEdit->text(), QStringLiteral("Test Container"));
    EXPECT_TRUE(form->WhoEdit->isHidden());
    EXPECT_EQ(Column(form, 1), (QStringList{"Erik Berg", "Eva Lind", "Erik Berg"}));

    // The window keeps its own copy of the container.
    container.Clear();
    EXPECT_EQ(Column(form, 1).size(), 3);

    ASSERT_TRUE(form->MakeReport()->SaveToPdf(Pdf("container.pdf")));
    const QString text = PdfText(Pdf("container.pdf"));
    for (const char *expected :
         {"Test Container Information", "Best Result: 4.30 VO2 [l/min] - 53.75 VO2 [ml/kg/min]",
          "Average Result: 3.63 VO2 [l/min] - 48.61 VO2 [ml/kg/min]", "Test Name VO2 [l/min] VO2 [ml/kg/min] Date/Time",
          "1 Erik Berg 4.30 53.75 10.01.2010 10:00:00", "2 Erik Berg 4.30 53.75",
          "3 Eva Lind 2.30 38.33 01.01.2012 10:00:00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Name: ")));
}

// Another program removes a test: at the next refresh and activation the
// comparison leaves it out and says so in its status bar.
TEST_F(ComparisonWindows, TestRemovedByAnotherProgramDropsOut)
{
    FillRegister();
    StartMainWindow();
    TCompareForm *form = OpenFromMenu(Tree()->GroupNode(1), QStringLiteral("Astrand Tests - 4"));
    ASSERT_TRUE(form);
    // The other program's change counter counts the removal.
    RawRegister(RegisterPath()).Exec(QStringLiteral("DELETE FROM Veltra653AstrandTests WHERE ID = 2;"
                                                    "UPDATE counter_table SET n = n + 1"));
    main->RefreshNow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Activate(form);
    EXPECT_EQ(Column(form, 4), (QStringList{"53.75", "28.75", "40.00"}));
    EXPECT_EQ(form->HowManyEdit->text(), QStringLiteral("3"));
    EXPECT_TRUE(form->StatusBar->currentMessage().endsWith(QStringLiteral(": 1")))
        << form->StatusBar->currentMessage().toStdString();
}

// Thousands of tests stay readable: the chart shows a stretch at a time and
// scrolls, the report's table runs over as many pages as it needs.
TEST_F(ComparisonWindows, LongComparisonScrollsAndFlowsOverPages)
{
    FillRegister(245);
    StartMainWindow();
    TCompareForm *form = OpenFromMenu(Tree()->PersonNode(2), QStringLiteral("Astrand Tests - 246"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->ChartScrollBar->isVisibleTo(form));
    EXPECT_EQ(form->AllTestsChart->xAxis->range().size(), 100);
    form->SelectEntry(200);
    EXPECT_TRUE(form->AllTestsChart->xAxis->range().contains(201));
    EXPECT_EQ(form->ChartScrollBar->value(), form->FirstInView());

    ASSERT_TRUE(form->MakeReport()->SaveToPdf(Pdf("long.pdf")));
    const QStringList pages = PdfProbe::Pages(Pdf("long.pdf"));
    ASSERT_GE(pages.size(), 4);
    // Paper shows every stretch of the chart, not the one in view, and no screen instruction.
    const QString all = pages.join(QLatin1Char('\n')).simplified();
    for (const char *stretch : {"Tests 1 to 100 of 246", "Tests 101 to 200 of 246", "Tests 201 to 246 of 246"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(stretch))) << stretch;
    EXPECT_FALSE(all.contains(QStringLiteral("scroll")));
    // From the table's first page on, every page repeats its column header.
    const qsizetype tableStart = std::find_if(pages.begin(), pages.end(), [](const QString &page) {
                                     return page.contains(QStringLiteral("Date/Time"));
                                 }) - pages.begin();
    ASSERT_LT(tableStart, pages.size());
    for (const QString &page : pages.mid(tableStart))
        EXPECT_TRUE(page.contains(QStringLiteral("Date/Time"))) << page.toStdString();
}

TEST_F(ComparisonWindows, CliWritesTheSameReport)
{
    FillRegister();
    QProcess cli;
    cli.start(QStringLiteral(VELTRA_CLI), {QStringLiteral("--register"), RegisterPath(), QStringLiteral("--settings"),
                                           env.SettingsPath(), QStringLiteral("compare"),
                                           QStringLiteral("--kind"), QStringLiteral("astrand"),
                                           QStringLiteral("--person"), QStringLiteral("1"), QStringLiteral("--pdf"),
                                           Pdf("cli.pdf")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QString text = PdfText(Pdf("cli.pdf"));
    for (const char *expected :
         {"Veltra Comparison Report", "Fit Lab", "Name: Erik Berg", "Best Result: 4.30 VO2 [l/min] - 53.75",
          "excellent (54 - )", "10.01.2010 10:00:00 4.30 53.75", "10.03.2010 10:00:00 2.30 28.75"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();

    cli.start(QStringLiteral(VELTRA_CLI), {QStringLiteral("--register"), RegisterPath(), QStringLiteral("compare"),
                                           QStringLiteral("--kind"), QStringLiteral("astrand"),
                                           QStringLiteral("--group"), QStringLiteral("1"), QStringLiteral("--pdf"),
                                           env.TempPath(QStringLiteral("missing/folder/x.pdf"))});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 1);
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// A group of 3,000 tests on paper: every test in a chart and in the table,
// the rules inside the margins.
TEST(ComparisonReportPrint, GroupOfThreeThousandTestsPrintsEveryTest)
{
    constexpr int Count = 3000;
    std::vector<ComparisonData> rows;
    ComparisonReportView view;
    for (int i = 0; i < Count; ++i) {
        const double perKg = 25 + (i * 37) % 40;
        rows.push_back({QStringLiteral("Person %1").arg(i + 1), QStringLiteral("1.2.2024"), perKg * 0.075, perKg, i + 1});
        view.Chart.Values.push_back(perKg);
        view.Chart.Classes.push_back(1 + i % 7);
    }
    view.Legend.assign(LegendEntries, QStringLiteral("entry"));
    const std::unique_ptr<TBandReport> report =
        ComparisonReports::Group(rows, QStringLiteral("Runners"), QStringLiteral("Person 1"), true, view);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("group.pdf"));
    ASSERT_TRUE(report->SaveToPdf(pdf));
    const QStringList pages = PdfProbe::Pages(pdf);
    const QString all = pages.join(QLatin1Char('\n')).simplified();
    for (int first = 1; first <= Count; first += ComparisonChart::PageSize)
        EXPECT_TRUE(all.contains(QStringLiteral("Tests %1 to %2 of 3000").arg(first).arg(first + 99))) << first;
    EXPECT_FALSE(all.contains(QStringLiteral("scroll")));
    // The table's last row is the 3000th test.
    EXPECT_TRUE(pages.back().contains(QRegularExpression(QStringLiteral("\\n\\s*3000\\s+Person"))));

    // The teal rules of the header and the footer stay between the margins (12.7 mm, 36 points).
    const QImage first = PdfProbe::PageImage(pdf, 1, 72);
    const int margin = 36;
    for (int y = 0; y < first.height(); ++y)
        for (const int x : {margin - 3, first.width() - margin + 2}) {
            const QColor c = first.pixelColor(x, y);
            ASSERT_FALSE(c.green() > 90 && c.red() < 60 && c.blue() > 90) << "teal at " << x << "," << y;
        }
}
