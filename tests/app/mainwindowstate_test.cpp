// Window tests: what the main window keeps between runs, restored by closing
// the window and starting the program again over the saved settings file.
#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/registertreewidget.h"
#include "register/cqelbdatamanager.h"
#include "register/testref.h"
#include "support/mainwindowtest.h"
#include "support/testregister.h"
#include "support/windowtest.h"

#include <QHeaderView>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>

#include <memory>

namespace {

QTreeWidgetItem *GroupNode(TVeltraMainForm &form, const QString &name)
{
    QTreeWidgetItem *root = form.Browser()->Tree()->DatabaseNode();
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->text(0) == name)
            return root->child(i);
    }
    return nullptr;
}

} // namespace

class MainWindowStateTest : public QObject
{
    Q_OBJECT

    WindowTestEnvironment m_env;
    RecordingUserInterface &m_ui = m_env.ui;

private slots:
    void init() { QVERIFY(m_env.Start()); }
    void cleanup()
    {
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    void theDaysStateComesBackAtTheNextStart()
    {
        int64_t annaId = -1, evaId = -1;
        QList<TestRef> annasTests;
        TestRef evasTest;
        {
            auto m = TestRegister::Create(m_env.RegisterPath());
            CQelGroup &runners = TestRegister::AddGroup(*m, QStringLiteral("Runners"));
            CQelGroup &rowers = TestRegister::AddGroup(*m, QStringLiteral("Rowers"));
            TestRegister::AddGroup(*m, QStringLiteral("Cyclists"));
            CQelPerson &anna = TestRegister::AddPerson(*m, runners, QStringLiteral("Berg"), QStringLiteral("Anna"));
            TestRegister::AddPerson(*m, runners, QStringLiteral("Aho"), QStringLiteral("Mika"));
            CQelPerson &eva = TestRegister::AddPerson(*m, rowers, QStringLiteral("Lind"), QStringLiteral("Eva"));
            annaId = anna.ID;
            evaId = eva.ID;
            for (int day : {3, 8}) {
                const CQelAstrand &t = TestRegister::AddAstrand(*m, anna, [day](CQelAstrand &test) {
                    test.Created = QelDate::Encode(2024, 1, day, 12);
                });
                annasTests << TestRef::Of(TestKind::Astrand, t);
            }
            evasTest = TestRef::Of(TestKind::Astrand, TestRegister::AddAstrand(*m, eva));
        }
        Settings::Instance().SetWelcomingScreen(false);
        QVERIFY(Settings::Instance().Save());

        const QRect geometry(60, 70, 900, 700);
        {
            const std::unique_ptr<TVeltraMainForm> program = MainWindowTest::StartProgram();
            QVERIFY(program);
            TVeltraMainForm &form = *program;
            form.setGeometry(geometry);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.findChild<QSplitter *>(QStringLiteral("Splitter"))->setSizes({300, 600});
            GroupNode(form, QStringLiteral("Rowers"))->setExpanded(true);
            form.Browser()->Tree()->setCurrentItem(form.Browser()->Tree()->PersonNode(annaId));
            form.Browser()->HeaderClick(1);
            form.Browser()->ContentsDrawTree()->setColumnWidth(2, 222);
            for (const TestRef &t : annasTests + QList<TestRef>{evasTest})
                form.Browser()->Container().Append(t);
            QVERIFY(form.close());
        }
        // Eva goes while the program is closed; the file alone carries the state.
        RawRegister(m_env.RegisterPath()).Exec(QStringLiteral("DELETE FROM Persons WHERE ID = %1").arg(evaId));
        Settings::Open(m_env.SettingsPath());

        const std::unique_ptr<TVeltraMainForm> program = MainWindowTest::StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.ShowAsLeft();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.isMaximized());
        QCOMPARE(form.geometry().size(), geometry.size());
        QCOMPARE(form.geometry().topLeft(), geometry.topLeft());
        QCOMPARE(form.findChild<QSplitter *>(QStringLiteral("Splitter"))->sizes().first(), 300);
        QVERIFY(GroupNode(form, QStringLiteral("Rowers"))->isExpanded());
        QVERIFY(GroupNode(form, QStringLiteral("Runners"))->isExpanded());
        QVERIFY(!GroupNode(form, QStringLiteral("Cyclists"))->isExpanded());
        QVERIFY(form.CurrentPerson());
        QCOMPARE(form.CurrentPerson()->ID, annaId);
        QCOMPARE(form.Browser()->Contents().SortColumn(), 1);
        QCOMPARE(form.Browser()->ContentsDrawTree()->header()->sortIndicatorSection(), 1);
        QCOMPARE(form.Browser()->ContentsDrawTree()->columnWidth(2), 222);
        QCOMPARE(form.Browser()->Container().Entries(), annasTests);
        QCOMPARE(form.statusBar()->currentMessage(),
                 QStringLiteral("1 test(s) no longer in the register left the container"));
    }

    // The first start has nothing kept: the window opens maximised.
    void firstStartOpensMaximised()
    {
        TestRegister::Create(m_env.RegisterPath());
        Settings::Instance().SetWelcomingScreen(false);
        QVERIFY(Settings::Instance().Save());
        const std::unique_ptr<TVeltraMainForm> program = MainWindowTest::StartProgram();
        QVERIFY(program);
        program->ShowAsLeft();
        QVERIFY(program->windowState() & Qt::WindowMaximized);
    }
};

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    MainWindowStateTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "mainwindowstate_test.moc"
