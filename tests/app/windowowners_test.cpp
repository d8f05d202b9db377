// Window tests: where the program's windows open, which window a message box
// belongs to, the first focus of the settings dialog and Help without a PDF
// viewer.
#include "analysis/forms/baseanalyzeform.h"
#include "app/forms/guiuserinterface.h"
#include "app/forms/settingsform.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "maintenance/forms/dbconvertform.h"
#include "register/cqelbdatamanager.h"
#include "register/testref.h"
#include "support/mainwindowtest.h"
#include "support/testregister.h"
#include "support/windowtest.h"
#include "ui/helpmanual.h"
#include "ui/windowplacement.h"

#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <memory>

namespace {

QList<TBaseAnalyzeForm *> AnalysisWindows()
{
    QList<TBaseAnalyzeForm *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TBaseAnalyzeForm *>(w); form && form->isVisible())
            windows << form;
    }
    return windows;
}

} // namespace

class WindowOwnersTest : public QObject
{
    Q_OBJECT

    WindowTestEnvironment m_env;
    RecordingUserInterface &m_ui = m_env.ui;
    QList<TestRef> m_tests;

    // A register with one person and two tests; settings with no welcome.
    void CreateRegister()
    {
        auto setup = TestRegister::Create(m_env.RegisterPath());
        CQelGroup &group = TestRegister::AddGroup(*setup, QStringLiteral("Runners"));
        CQelPerson &person = TestRegister::AddPerson(*setup, group, QStringLiteral("Virtanen"), QStringLiteral("Aino"),
                                                     [](CQelPerson &p) {
                                                         p.Sex = QStringLiteral("F");
                                                         p.DateOfBirth = QelDate::Encode(1980, 5, 1);
                                                     });
        m_tests.clear();
        for (int day : {10, 20}) {
            const CQelAstrand &test = TestRegister::AddAstrand(
                *setup, person,
                {.created = QelDate::Encode(2024, 1, day), .weight = 62, .maxHr = 180, .workload = 600,
                 .acceptedHr = 140});
            m_tests << TestRef::Of(TestKind::Astrand, test);
        }
        Settings::Instance().SetWelcomingScreen(false);
        QVERIFY(Settings::Instance().Save());
    }

private slots:
    void init() { QVERIFY(m_env.Start()); }
    void cleanup()
    {
        for (TBaseAnalyzeForm *w : AnalysisWindows())
            delete w;
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("n");
        QTest::addColumn<QRect>("avoid");
        QTest::addColumn<QPoint>("expected");
        const QRect area(100, 150, 1000, 700);
        const QSize size(600, 400);
        QTest::newRow("first") << area << size << 0 << QRect() << QPoint(112, 162);
        QTest::newRow("third, cascaded") << area << size << 2 << QRect() << QPoint(168, 218);
        QTest::newRow("cascade starts over") << area << size << 8 << QRect() << QPoint(112, 162);
        // The screen is 1280x1024: a window that would run off it comes back.
        QTest::newRow("kept on the screen") << QRect(900, 800, 300, 200) << size << 0 << QRect() << QPoint(680, 624);
        QTest::newRow("beside a modal window") << area << size << 0 << QRect(50, 100, 500, 500) << QPoint(562, 162);
        QTest::newRow("left of a modal window") << area << size << 0 << QRect(700, 100, 500, 500) << QPoint(88, 162);
        QTest::newRow("clear of a modal window") << area << size << 0 << QRect(900, 700, 200, 100) << QPoint(112, 162);
    }

    void placement()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(int, n);
        QFETCH(QRect, avoid);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowPlacement::Position(area, size, n, avoid, QRect(0, 0, 1280, 1024)), expected);
    }

    // Analysis windows open inside the main window below its toolbar, one
    // beside the other, as windows of the main window's (not above every
    // other window).
    void analysisWindowsOpenBelowTheToolbarCascaded()
    {
        CreateRegister();
        const std::unique_ptr<TVeltraMainForm> program = MainWindowTest::StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.setGeometry(40, 40, 1100, 900);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.OpenAnalysis(m_tests[0]);
        form.OpenAnalysis(m_tests[1]);
        const QList<TBaseAnalyzeForm *> windows = AnalysisWindows();
        QCOMPARE(windows.size(), 2);
        const int toolbarBottom = form.MainToolBar()->mapToGlobal(QPoint(0, form.MainToolBar()->height())).y();
        for (TBaseAnalyzeForm *w : windows) {
            QCOMPARE(w->parentWidget(), &form);
            QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(w->windowHandle()->transientParent(), form.windowHandle());
            QVERIFY2(w->frameGeometry().top() >= toolbarBottom,
                     qPrintable(QStringLiteral("%1 < %2").arg(w->frameGeometry().top()).arg(toolbarBottom)));
            QVERIFY(form.frameGeometry().contains(w->frameGeometry().topLeft()));
        }
        QVERIFY(windows[0]->pos() != windows[1]->pos());
    }

    // The old register's conversion window opens where an analysis window
    // does over the main window, or, at start-up before there is a main
    // window, in the middle of the screen.
    void conversionWindowOpensInItsPlace()
    {
        CreateRegister();
        const QString folder = m_env.TempPath(QStringLiteral("old"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        {
            TDBConvertForm alone(m_env.RegisterPath(), folder, nullptr);
            alone.show();
            QVERIFY(QTest::qWaitForWindowExposed(&alone));
            const QRect frame = alone.frameGeometry();
            QVERIFY(screen.contains(frame));
            const QPoint off = frame.center() - screen.center();
            QVERIFY2(qAbs(off.x()) <= 16 && qAbs(off.y()) <= 16,
                     qPrintable(QStringLiteral("%1,%2 off the middle").arg(off.x()).arg(off.y())));
        }
        const std::unique_ptr<TVeltraMainForm> program = MainWindowTest::StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.setGeometry(40, 40, 1100, 900);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.OpenAnalysis(m_tests[0]);
        QCOMPARE(AnalysisWindows().size(), 1);
        const QPoint analysisAt = AnalysisWindows().front()->pos();
        delete AnalysisWindows().front();

        TDBConvertForm owned(m_env.RegisterPath(), folder, &form);
        owned.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owned));
        QCOMPARE(owned.windowHandle()->transientParent(), form.windowHandle());
        QCOMPARE(owned.pos(), analysisAt);
        const int toolbarBottom = form.MainToolBar()->mapToGlobal(QPoint(0, form.MainToolBar()->height())).y();
        QVERIFY(owned.frameGeometry().top() >= toolbarBottom);
    }

    // A test the program stores before the main window is there (a
    // recovered journal) opens once the main window is.
    void analysisBeforeTheMainWindowOpensOverIt()
    {
        CreateRegister();
        TGuiUserInterface gui;
        gui.OpenAnalysis(m_tests[0]);
        QVERIFY(AnalysisWindows().isEmpty());
        const std::unique_ptr<TVeltraMainForm> program = MainWindowTest::StartProgram();
        QVERIFY(program);
        gui.SetMainForm(program.get());
        program->show();
        QTRY_COMPARE(AnalysisWindows().size(), 1);
        QCOMPARE(AnalysisWindows().front()->parentWidget(), program.get());
    }

    // A message belongs to the window the user is in, not to the main
    // window, and shows in front with its own icon.
    void messageBoxesBelongToTheWindowInUse()
    {
        TGuiUserInterface gui;
        QMainWindow main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget analysis(&main, Qt::Window);
        analysis.show();
        QVERIFY(QTest::qWaitForWindowExposed(&analysis));
        analysis.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &analysis);
        QCOMPARE(gui.DialogOwner(), &analysis);

        QWidget *parent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            parent = box->parentWidget();
            icon = box->icon();
            shown = box->isVisible();
            box->accept();
        });
        gui.ShowMessage(QStringLiteral("Data export completed."), UserInterface::Icon::Information);
        QCOMPARE(parent, &analysis);
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(shown);

        // A question asked over a modal dialog belongs to that dialog.
        QDialog modal(&main);
        modal.setModal(true);
        modal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modal));
        QCOMPARE(gui.DialogOwner(), &modal);
    }

    void settingsDialogStartsInTheFirstField()
    {
        TSettingsForm form(Settings::Instance());
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.PageControl->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.UserEdit));
    }

    // With no PDF viewer the user is told where the manual is and can copy
    // its path.
    void manualWithoutViewerNamesTheFile()
    {
        const QString path = m_env.TempPath(QStringLiteral("Manual/526EManual.pdf"));
        QGuiApplication::clipboard()->clear();
        m_ui.Choose(QStringLiteral("&Copy Path"));
        OfferManualFile(path);
        QCOMPARE(m_ui.Questions().size(), 1);
        QVERIFY(m_ui.Questions()[0].contains(path));
        QCOMPARE(m_ui.ChoiceButtons()[0].size(), 3);
        QCOMPARE(QGuiApplication::clipboard()->text(), path);

        m_ui.Choose(QStringLiteral("Close"));
        QGuiApplication::clipboard()->clear();
        OfferManualFile(path);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    }
};

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    WindowOwnersTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "windowowners_test.moc"
