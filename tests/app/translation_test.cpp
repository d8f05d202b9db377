// Every text a window shows comes through the translators: under one that
// marks each text it is asked for, every caption, button, title, tab, chart
// axis and legend entry of the windows carries the mark. A literal that
// bypasses tr() shows up here unmarked, by its window and text.

#include "analysis/forms/analysiswindows.h"
#include "analysis/reports/analyzereport.h"
#include "app/forms/settingsform.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "browser/forms/aboutboxform.h"
#include "browser/forms/dataexportform.h"
#include "browser/forms/editgroupform.h"
#include "browser/forms/editpersonform.h"
#include "browser/forms/welcomescreenform.h"
#include "comparison/forms/compprintoptionsform.h"
#include "ergometer/forms/testhelpform.h"
#include "maintenance/forms/dbconvertform.h"
#include "maintenance/forms/syncform.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"
#include "support/testregister.h"
#include "support/windowtest.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>
#include <qcustomplot.h>

#include <functional>
#include <memory>

namespace {

const QString Mark = QStringLiteral("\u2039t\u203a");

class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return source && *source ? Mark + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

bool HasLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The texts of the window a user reads, each named by where it stands.
QList<std::pair<QString, QString>> ShownTexts(QWidget *window)
{
    QList<std::pair<QString, QString>> texts{{QStringLiteral("window title"), window->windowTitle()}};
    for (auto *label : window->findChildren<QLabel *>())
        texts.append({QStringLiteral("label"), label->text()});
    for (auto *button : window->findChildren<QAbstractButton *>())
        texts.append({QStringLiteral("button"), button->text()});
    for (auto *box : window->findChildren<QGroupBox *>())
        texts.append({QStringLiteral("group box"), box->title()});
    for (auto *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.append({QStringLiteral("tab"), tabs->tabText(i)});
    for (auto *plot : window->findChildren<QCustomPlot *>()) {
        for (QCPAxis *axis : plot->axisRect()->axes())
            if (axis->visible())
                texts.append({QStringLiteral("axis"), axis->label()});
        for (int i = 0; i < plot->graphCount(); ++i)
            if (plot->legend->hasItemWithPlottable(plot->graph(i)))
                texts.append({QStringLiteral("legend"), plot->graph(i)->name()});
    }
    return texts;
}

} // namespace

class TranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();

private:
    WindowTestEnvironment m_env;
    MarkingTranslator m_translator;
    std::unique_ptr<CQelBDataManager> m_manager;
};

void TranslationTest::init()
{
    QVERIFY(m_env.Start());
    m_manager = TestRegister::Create(m_env.RegisterPath());
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TranslationTest::cleanup()
{
    QCoreApplication::removeTranslator(&m_translator);
    m_manager.reset();
    const QStringList unheeded = m_env.Finish();
    QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
}

using WindowMaker = std::function<QWidget *(CQelBDataManager &)>;
Q_DECLARE_METATYPE(WindowMaker)

void TranslationTest::everyShownTextIsTranslated_data()
{
    QTest::addColumn<WindowMaker>("make");
    const auto add = [](const char *name, WindowMaker make) { QTest::newRow(name) << make; };
    add("about box", [](CQelBDataManager &) { return new TAboutBoxForm; });
    add("welcome screen", [](CQelBDataManager &) { return new TWelcomeScreenForm(Settings::Instance()); });
    add("export choice", [](CQelBDataManager &) { return new TExportForm; });
    add("test help", [](CQelBDataManager &) { return new TTestHelpForm; });
    add("settings", [](CQelBDataManager &) { return new TSettingsForm(Settings::Instance()); });
    add("group dialog", [](CQelBDataManager &) { return new TEditGroupForm; });
    add("person dialog", [](CQelBDataManager &) { return new TEditPersonForm({QStringLiteral("Finland")}, true); });
    add("comparison print options", [](CQelBDataManager &) { return new TCompareReportPrintOptionsForm; });
    add("synchronisation", [](CQelBDataManager &manager) -> QWidget * {
        return new TSyncForm(manager.Database()->FileName(), Settings::Instance());
    });
    add("old register conversion", [](CQelBDataManager &manager) -> QWidget * {
        return new TDBConvertForm(manager.Database()->FileName(), QString());
    });
    add("Astrand analysis", [](CQelBDataManager &manager) -> QWidget * {
        CQelGroup &group = TestRegister::AddGroup(manager, QStringLiteral("Runners"));
        CQelPerson &person = TestRegister::AddPerson(manager, group, QStringLiteral("Berg"), QStringLiteral("Erik"),
                                                     [](CQelPerson &p) {
                                                         p.Sex = QStringLiteral("M");
                                                         p.DateOfBirth = QelDate::Encode(1970, 6, 15);
                                                     });
        CQelAstrand &test = TestRegister::AddAstrand(manager, person, [](CQelAstrand &t) {
            t.Created = QelDate::Encode(2024, 3, 5, 9, 7, 2);
            t.Workload = 900;
            t.AcceptedHr = 140;
            t.Misc = 1;
            for (int s = 59; s >= 0; --s)
                t.Data.push_back({s, 130, 60, 0, 150});
            t.WorkloadInfo.assign(60, 900);
        });
        return OpenAnalysisWindow(manager, TestRef::Of(TestKind::Astrand, test),
                                  ReportOptions::FromSettings(Settings::Instance()), nullptr, {});
    });
}

void TranslationTest::everyShownTextIsTranslated()
{
    QFETCH(WindowMaker, make);
    const std::unique_ptr<QWidget> window(make(*m_manager));
    QVERIFY(window);
    QStringList unmarked;
    int marked = 0;
    for (const auto &[where, text] : ShownTexts(window.get())) {
        if (text.startsWith(Mark))
            ++marked;
        else if (HasLetter(text))
            unmarked << where + QStringLiteral(": ") + text;
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    QVERIFY(marked > 0);
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
