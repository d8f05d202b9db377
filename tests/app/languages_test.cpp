// The program in Finnish and Swedish: the language chosen in the settings
// (or the system's) is installed at start, the windows read in it and show
// its decimals, and what the program stores stays as it is in English.

#include "analysis/earlierresult.h"
#include "analysis/forms/analysiswindows.h"
#include "analysis/reports/analyzereport.h"
#include "analysis/reports/testreports.h"
#include "app/forms/languages.h"
#include "app/forms/settingsform.h"
#include "base/paths.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "comparison/comparisonreportdata.h"
#include "register/cqelbdatamanager.h"
#include "register/cqelgroup.h"
#include "register/testref.h"
#include "support/mainwindowtest.h"
#include "support/pdfprobe.h"
#include "support/testregister.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A register of one person with one Astrand test that has an estimate;
// every value fixed, so that two such registers hold the same data.
int64_t FillRegister(CQelBDataManager &manager)
{
    CQelGroup &group = TestRegister::AddGroup(manager, QStringLiteral("Juoksijat"),
                                              [](CQelGroup &g) { g.Created = QelDate::Encode(2024, 1, 2, 8, 30); });
    CQelPerson &person = TestRegister::AddPerson(manager, group, QStringLiteral("Öberg"), QStringLiteral("Åsa"),
                                                 [](CQelPerson &p) {
                                                     p.Sex = QStringLiteral("F");
                                                     p.DateOfBirth = QelDate::Encode(1970, 6, 15);
                                                     p.Created = QelDate::Encode(2024, 1, 2, 8, 31);
                                                     p.Weight = 62500;
                                                 });
    TestRegister::AddAstrand(manager, person, [](CQelAstrand &t) {
        t.Created = QelDate::Encode(2024, 3, 5, 9, 7, 2, 250);
        t.PersonWeight = 62.5;
        t.MaxHeartRate = 185;
        t.Workload = 600;
        t.AcceptedHr = 140;
        t.Misc = 1;
        for (int s = 59; s >= 0; --s)
            t.Data.push_back({s, 130, 60, 0, 150});
        t.WorkloadInfo.assign(60, 600);
    });
    return person.ID;
}

void FillSettings(Settings &settings, const QString &language)
{
    settings.SetUserName(QStringLiteral("Kuntotesti Oy"));
    settings.SetSupervisorName(QStringLiteral("Testaaja Täti"));
    settings.SetRanges({0, 39, 40, 999, -1, 0});
    settings.SetMetricUnits(false);
    settings.SetSyncDB(2, QStringLiteral("/mnt/toinen rekisteri.s3db"));
    settings.SetLanguage(language);
}

// A register's dump with the moments of its writing (the stamps the register
// puts on what is added, within a day of now) masked.
QString WithoutStamps(QString dump)
{
    static const QRegularExpression real(QStringLiteral("-?\\d+\\.\\d+(e[+-]\\d+)?"));
    const double now = QelDate::Now();
    QString masked;
    qsizetype last = 0;
    for (auto it = real.globalMatch(dump); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        masked += dump.mid(last, m.capturedStart() - last);
        masked += std::abs(m.captured().toDouble() - now) < 1 ? QStringLiteral("<now>") : m.captured();
        last = m.capturedEnd();
    }
    return masked + dump.mid(last);
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_env.Start()); }
    void cleanup()
    {
        Languages::InstallTranslators(*qApp, QStringLiteral("en"));
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    void resolvesTheLanguage_data();
    void resolvesTheLanguage();
    void programStartsInTheChosenLanguage_data();
    void programStartsInTheChosenLanguage();
    void settingsDialogStoresTheLanguage();
    void storedFilesDoNotFollowTheLanguage_data();
    void storedFilesDoNotFollowTheLanguage();
    void shownFiguresFollowTheLanguage_data();
    void shownFiguresFollowTheLanguage();

private:
    WindowTestEnvironment m_env;
};

void LanguagesTest::resolvesTheLanguage_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("language");
    QTest::newRow("setting over system") << "fi" << "sv_SE" << "fi";
    QTest::newRow("English chosen") << "en" << "fi_FI" << "en";
    QTest::newRow("system Swedish") << "" << "sv_FI" << "sv";
    QTest::newRow("system without a translation") << "" << "de_DE" << "en";
    QTest::newRow("unknown setting") << "xx" << "fi_FI" << "fi";
    QTest::newRow("C locale") << "" << "C" << "en";
}

void LanguagesTest::resolvesTheLanguage()
{
    QFETCH(QString, setting);
    QFETCH(QString, system);
    QFETCH(QString, language);
    QCOMPARE(Languages::Resolve(setting, QLocale(system)), language);
}

void LanguagesTest::programStartsInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("goodClass");
    QTest::addColumn<QString>("yesButton");
    QTest::addColumn<QStringList>("reportTexts");
    QTest::newRow("Finnish") << "fi" << "&Tiedosto" << "hyvä" << "&Kyllä"
                             << QStringList{"Veltra-testiraportti", "Testikuorma [kpm/min]", "Paikkakunta:"};
    QTest::newRow("Swedish") << "sv" << "&Arkiv" << "god" << "&Ja"
                             << QStringList{"Veltra testrapport", "Testbelastning [kpm/min]", "Ort:"};
}

void LanguagesTest::programStartsInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    QFETCH(QString, goodClass);
    QFETCH(QString, yesButton);
    QFETCH(QStringList, reportTexts);
    const int64_t personId = FillRegister(*TestRegister::Create(m_env.RegisterPath()));
    Paths::SetRegisterOverride(m_env.RegisterPath());
    Settings &settings = Settings::Instance();
    settings.SetWelcomingScreen(false);
    settings.SetLanguage(language);
    QVERIFY(settings.Save());

    QVERIFY(Languages::InstallTranslators(*qApp, Languages::Resolve(settings.Language())));
    const std::unique_ptr<TVeltraMainForm> program = MainWindowTest::StartProgram();
    QVERIFY(program);
    QCOMPARE(program->menuBar()->actions().value(0)->text(), fileMenu);
    QCOMPARE(LoadStr(Str::ClassGood), goodClass);
    // Qt's standard buttons too, in Swedish from the program's own file.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yesButton);

    CQelBDataManager &manager = CQelBDataManager::Instance();
    CQelPerson *person = manager.FindPersonById(personId);
    QVERIFY(person);
    CQelAstrand &test = manager.Tests<TestKind::Astrand>(person).front();
    const std::unique_ptr<TBaseAnalyzeForm> window(OpenAnalysisWindow(
        manager, TestRef::Of(TestKind::Astrand, test), ReportOptions::FromSettings(settings), nullptr, {}));
    QVERIFY(window);
    const QString perKg = window->VO2PerKgEdit->text();
    QVERIFY2(perKg.contains(QLatin1Char(',')) && !perKg.contains(QLatin1Char('.')), qPrintable(perKg));
    QCOMPARE(QLocale().toDouble(perKg), QLocale::c().toDouble(QString(perKg).replace(QLatin1Char(','), QLatin1Char('.'))));
    QStringList classes;
    for (qsizetype i = 0; i < qsizetype(StrList::FitnessClassNames.size()); ++i)
        classes << LoadStr(StrList::FitnessClassNames, i);
    QVERIFY2(classes.contains(window->ClassEdit->text()), qPrintable(window->ClassEdit->text()));
    QVERIFY(!classes.contains(SourceStr(Str::ClassGood)));

    // The printed report: its own texts, and the result in the same decimals.
    const std::unique_ptr<TestReports> reports = StoredTestReports(
        manager, TestRef::Of(TestKind::Astrand, test), ReportOptions::FromSettings(settings));
    QVERIFY(reports);
    const QString pdf = m_env.TempPath(QStringLiteral("report.pdf"));
    QVERIFY(TBandReport::SaveToPdf(pdf, reports->All()));
    const QString page = PdfProbe::Pages(pdf).value(0);
    for (const QString &text : reportTexts)
        QVERIFY2(page.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + page));
    QVERIFY2(page.contains(perKg), qPrintable(page));
}

void LanguagesTest::settingsDialogStoresTheLanguage()
{
    {
        TSettingsForm form(Settings::Instance());
        QCOMPARE(form.LanguageComboBox->currentData().toString(), QString());
        form.LanguageComboBox->setCurrentIndex(form.LanguageComboBox->findText(QStringLiteral("svenska")));
        form.OKButton->click();
    }
    QCOMPARE(Settings::Instance().Language(), QStringLiteral("sv"));
    QVERIFY(Bytes(m_env.SettingsPath()).contains("[General]\nCountry=Finland\nSI Units=1\nWelcoming Screen=1\nLanguage=sv\n"));
    Settings::Open(m_env.SettingsPath());
    TSettingsForm again(Settings::Instance());
    QCOMPARE(again.LanguageComboBox->currentText(), QStringLiteral("svenska"));

    // Back to the system's language: the key stays, empty.
    again.LanguageComboBox->setCurrentIndex(0);
    again.OKButton->click();
    QVERIFY(Bytes(m_env.SettingsPath()).contains("\nLanguage=\n"));
    Settings::Open(m_env.SettingsPath());
    QCOMPARE(Settings::Instance().Language(), QString());
}

void LanguagesTest::storedFilesDoNotFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Finnish") << "fi";
    QTest::newRow("Swedish") << "sv";
}

// The settings file and the register written under the language are the
// same bytes and data as written in English, and read back the same.
void LanguagesTest::storedFilesDoNotFollowTheLanguage()
{
    QFETCH(QString, language);
    const auto write = [this, &language](const QString &name) {
        Settings settings(m_env.TempPath(name + QStringLiteral(".ini")));
        FillSettings(settings, language);
        settings.Save();
        return FillRegister(*TestRegister::Create(m_env.TempPath(name + QStringLiteral(".s3db"))));
    };
    const int64_t personId = write(QStringLiteral("english"));
    QVERIFY(Languages::InstallTranslators(*qApp, language));
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    write(QStringLiteral("translated"));

    QCOMPARE(Bytes(m_env.TempPath(QStringLiteral("translated.ini"))), Bytes(m_env.TempPath(QStringLiteral("english.ini"))));
    const QString translatedDump = WithoutStamps(RawRegister(m_env.TempPath(QStringLiteral("translated.s3db"))).Dump());
    QVERIFY(translatedDump.contains(QStringLiteral("62.5")) || translatedDump.contains(QStringLiteral("6.25")));
    QCOMPARE(translatedDump, WithoutStamps(RawRegister(m_env.TempPath(QStringLiteral("english.s3db"))).Dump()));

    Settings read(m_env.TempPath(QStringLiteral("english.ini")));
    QVERIFY(read.Load());
    QCOMPARE(read.Ranges(), (Settings::FormulaRanges{0, 39, 40, 999, -1, 0}));
    QCOMPARE(read.SupervisorName(), QStringLiteral("Testaaja Täti"));
    const std::unique_ptr<CQelBDataManager> manager = TestRegister::Create(m_env.TempPath(QStringLiteral("english.s3db")));
    CQelPerson *person = manager->FindPersonById(personId);
    QVERIFY(person);
    QCOMPARE(person->Weight, 62500);
    const CQelAstrand &test = manager->Tests<TestKind::Astrand>(person).front();
    QCOMPARE(test.PersonWeight, 62.5);
    QCOMPARE(test.Created, QelDate::Encode(2024, 3, 5, 9, 7, 2, 250));
}

void LanguagesTest::shownFiguresFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("result");
    QTest::newRow("English") << "en" << "+2.1 ml/kg/min since 12.3.2026" << "2.50 VO2 [l/min]  -  35.25 VO2 [ml/kg/min]";
    QTest::newRow("Finnish") << "fi" << "+2,1 ml/kg/min 12.3.2026 lähtien" << "2,50";
    QTest::newRow("Swedish") << "sv" << "+2,1 ml/kg/min sedan 12.3.2026" << "2,50";
}

// The change since the earlier test and a comparison's result, as the
// reports print them.
void LanguagesTest::shownFiguresFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, change);
    QFETCH(QString, result);
    QVERIFY(Languages::InstallTranslators(*qApp, language));
    QCOMPARE((ChangeSinceEarlier{2.14, QelDate::Encode(2026, 3, 12, 10, 0, 0, 0)}.Text()), change);
    const QString vo2 = ReportResult{2.5, 35.254}.Text();
    QVERIFY2(vo2.startsWith(result) && vo2.contains(QLocale().toString(35.25, 'f', 2)), qPrintable(vo2));
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
