// Every window of the program with the keyboard alone and through its
// accessibility tree: each control the keyboard reaches has a name, each
// label that names a field is its buddy, Tab reaches every enabled field,
// no two controls share a mnemonic, Escape closes each dialog, and the
// charts zoom with +, - and 0 and say what they show. ctest runs it in
// English and, for the mnemonics the translations choose, in Finnish and
// Swedish (VELTRA_TEST_LANGUAGE).

#include "analysis/forms/baseanalyzeform.h"
#include "register/registerconnection.h"
#include "support/windowcatalog.h"
#include "support/windowchecks.h"
#include "support/windowtest.h"
#include "testlanguage.h"
#include "ui/fonts.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>
#include <qcustomplot.h>

#include <memory>

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetUpFonts();
        QVERIFY(InstallTestLanguage());
        QVERIFY(m_env.Start());
        m_catalog = std::make_unique<WindowCatalog>(m_env.RegisterPath());
    }
    void cleanupTestCase()
    {
        m_catalog.reset();
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    void everyWindowWorksWithTheKeyboard_data() { Windows(); }
    void everyWindowWorksWithTheKeyboard()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> shown = m_catalog->Open(window);
        QVERIFY(shown);
        const QStringList found = WindowChecks::ForEachPage(shown.get(), [](QWidget *w) {
            return WindowChecks::UnnamedControls(w) + WindowChecks::LabelsWithoutBuddy(w)
                   + WindowChecks::TabOrderGaps(w) + WindowChecks::DuplicateMnemonics(w);
        });
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Alt and a letter reaches each button and each field a label names.
    void everyWindowHasMnemonics_data() { Windows(); }
    void everyWindowHasMnemonics()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> shown = m_catalog->Open(window);
        QVERIFY(shown);
        const QStringList found = WindowChecks::ForEachPage(shown.get(), WindowChecks::MissingMnemonics);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The register's path is longer than the browser's panel: the field
    // elides it while it is only read, and holds it whole with the focus,
    // to be selected and copied; tooltip and screen reader have it whole.
    void registerPathIsWholeWhereItIsRead()
    {
        const std::unique_ptr<QWidget> shown = m_catalog->Open(QStringLiteral("main window"));
        QVERIFY(shown);
        auto *field = shown->findChild<QLineEdit *>(QStringLiteral("DatabaseEdit"));
        QVERIFY(field);
        const QString path = m_catalog->Manager().Database()->FileName();
        QVERIFY(field->fontMetrics().horizontalAdvance(path) > field->width());
        QVERIFY(field->text().contains(QChar(0x2026)));
        QVERIFY(field->text().endsWith(QStringLiteral("qel.s3db")));
        QCOMPARE(field->toolTip(), path);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), path);
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        field->setFocus(Qt::TabFocusReason);
        QCOMPARE(field->text(), path);
        field->selectAll();
        QCOMPARE(field->selectedText(), path);
        field->clearFocus();
        QVERIFY(field->text().contains(QChar(0x2026)));
    }

    void escapeClosesEveryDialog_data() { Windows(); }
    void escapeClosesEveryDialog()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> shown = m_catalog->Open(window);
        QVERIFY(shown);
        if (!qobject_cast<QDialog *>(shown.get()))
            QSKIP("not a dialog");
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown.get(), Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
    }

    // Each chart of a window: + narrows the time axis, - widens it again
    // and 0 shows the whole test.
    void chartsZoomWithKeys_data() { Windows(); }
    void chartsZoomWithKeys()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> shown = m_catalog->Open(window);
        QVERIFY(shown);
        const QList<QCustomPlot *> charts = shown->findChildren<QCustomPlot *>();
        if (charts.isEmpty())
            QSKIP("no chart");
        for (QCustomPlot *chart : charts) {
            if (!ShowPageOf(chart, shown.get()))
                continue;
            // As a keyboard user has it after tabbing to the chart.
            shown->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(shown.get()));
            chart->setFocus(Qt::TabFocusReason);
            QVERIFY2(chart->hasFocus(), qPrintable(chart->objectName()));
            const QCPRange whole = chart->xAxis->range();
            QTest::keyClick(chart, Qt::Key_Plus);
            const QCPRange closer = chart->xAxis->range();
            QVERIFY2(closer.size() < whole.size(), qPrintable(chart->objectName()));
            QTest::keyClick(chart, Qt::Key_Minus);
            QVERIFY(chart->xAxis->range().size() > closer.size());
            QTest::keyClick(chart, Qt::Key_Plus);
            QTest::keyClick(chart, Qt::Key_Plus);
            QTest::keyClick(chart, Qt::Key_0);
            QCOMPARE(chart->xAxis->range(), whole);
        }
    }

    // A screen reader hears what each chart shows, not just that it is there.
    void chartsSayWhatTheyShow_data() { Windows(); }
    void chartsSayWhatTheyShow()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> shown = m_catalog->Open(window);
        QVERIFY(shown);
        int charts = 0;
        for (QCustomPlot *chart : shown->findChildren<QCustomPlot *>()) {
            if (chart->window() != shown.get())
                continue;
            ++charts;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(chart);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(window));
            QVERIFY2(accessible->text(QAccessible::Description).size() > 10, qPrintable(window));
        }
        if (!charts)
            QSKIP("no chart");
    }

private:
    // Makes the tab pages that hold w current; false when w stays hidden
    // (a page the window has taken out).
    static bool ShowPageOf(QWidget *w, QWidget *window)
    {
        for (QWidget *page = w; page && page != window; page = page->parentWidget())
            if (auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget()))
                if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                    tabs->setCurrentWidget(page);
        QApplication::processEvents();
        return w->isVisible();
    }

    static void Windows()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowCatalog::Names())
            QTest::newRow(qPrintable(name)) << name;
    }

    WindowTestEnvironment m_env;
    std::unique_ptr<WindowCatalog> m_catalog;
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
