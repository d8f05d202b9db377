// Every window of the program shows its texts whole: no label, field,
// button, title or tab is narrower than its text in the substituted fonts,
// at the scale factor this process was started with (QT_SCALE_FACTOR; ctest
// runs it at 1, 1.5 and 2) and in its language (VELTRA_TEST_LANGUAGE; ctest
// runs Finnish and Swedish at 1). With VELTRA_WINDOW_PICTURES=DIR each window
// is also saved there as a PNG, page by page, to be looked at.

#include "support/windowcatalog.h"
#include "support/windowchecks.h"
#include "support/windowtest.h"
#include "testlanguage.h"
#include "ui/fonts.h"

#include <QDir>
#include <QTabWidget>
#include <QtTest>

#include <memory>

class TextFitTest : public QObject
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

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : WindowCatalog::Names())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextFits()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> shown = m_catalog->Open(window);
        QVERIFY(shown);
        int page = 0;
        const QStringList cut = WindowChecks::ForEachPage(shown.get(), [&](QWidget *w) {
            KeepPicture(w, window, page++);
            return WindowChecks::CutTexts(w);
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

private:
    static void KeepPicture(QWidget *window, const QString &name, int page)
    {
        const QString folder = qEnvironmentVariable("VELTRA_WINDOW_PICTURES");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QString language = qEnvironmentVariable("VELTRA_TEST_LANGUAGE");
        const QString file = QStringLiteral("%1-%2%3-%4.png")
                                 .arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('-')))
                                 .arg(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")))
                                 .arg(language.isEmpty() ? QString() : QLatin1Char('-') + language)
                                 .arg(page);
        window->grab().save(QDir(folder).filePath(file));
    }

    WindowTestEnvironment m_env;
    std::unique_ptr<WindowCatalog> m_catalog;
};

QTEST_MAIN(TextFitTest)
#include "textfit_test.moc"
