#include "support/windowcatalog.h"

#include "analysis/astrandanalyze.h"
#include "analysis/forms/analysiswindows.h"
#include "analysis/reports/analyzereport.h"
#include "analysis/ymcaanalyze.h"
#include "app/forms/settingsform.h"
#include "app/forms/veltramainform.h"
#include "base/settings.h"
#include "browser/forms/aboutboxform.h"
#include "browser/forms/dataexportform.h"
#include "browser/forms/editgroupform.h"
#include "browser/forms/editpersonform.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/movepersonform.h"
#include "browser/forms/welcomescreenform.h"
#include "comparison/forms/compareform.h"
#include "comparison/forms/comparisonwindows.h"
#include "comparison/forms/compprintoptionsform.h"
#include "ergometer/ergometerdevice.h"
#include "ergometer/ergometerlink.h"
#include "ergometer/forms/addtestform.h"
#include "ergometer/forms/basetestform.h"
#include "ergometer/forms/newtestinfoform.h"
#include "ergometer/forms/testhelpform.h"
#include "ergometer/testsettings.h"
#include "maintenance/forms/dbconvertform.h"
#include "maintenance/forms/syncform.h"
#include "register/registerconnection.h"
#include "register/syntheticregister.h"
#include "register/testref.h"
#include "support/testregister.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <stdexcept>

namespace {

// Small, and always the same: the same seed gives the same register.
constexpr int Groups = 2;
constexpr int PersonsPerGroup = 3;
constexpr int TestsPerPerson = 3;
constexpr int Samples = 400;
constexpr uint32_t Seed = 17;

// A test whose analysis finds an estimate, as a supervisor mostly sees the
// windows; any test of the kind when none does.
TestRef ShownTest(CQelBDataManager &manager, TestKind kind)
{
    std::optional<TestRef> any;
    for (CQelGroup &group : manager.Groups()) {
        for (CQelPerson &person : group.PersonList) {
            for (CQelBaseTest *test : manager.TestsOf(kind, &person)) {
                const TestRef ref = TestRef::Of(kind, *test);
                if (!any)
                    any = ref;
                std::unique_ptr<BaseAnalyze> analysis;
                if (kind == TestKind::Astrand)
                    analysis = std::make_unique<AstrandAnalyze>(static_cast<CQelAstrand &>(*test), manager);
                else if (kind == TestKind::YMCA)
                    analysis = std::make_unique<YmcaAnalyze>(static_cast<CQelYMCA &>(*test), manager);
                else
                    return ref;
                analysis->Calculate();
                if (analysis->VO2 > 0)
                    return ref;
            }
        }
    }
    if (!any)
        throw std::runtime_error("the demo register holds no test of a kind");
    return *any;
}

CQelPerson &FirstPerson(CQelBDataManager &manager)
{
    for (CQelGroup &group : manager.Groups())
        for (CQelPerson &person : group.PersonList)
            return person;
    throw std::runtime_error("the demo register holds no person");
}

QStringList GroupNames(CQelBDataManager &manager)
{
    QStringList names;
    for (CQelGroup &group : manager.Groups())
        names << group.Name;
    return names;
}

// A window that frees itself on closing is the test's to free instead.
QWidget *Kept(QWidget *window)
{
    if (window)
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

using Maker = std::function<QWidget *(CQelBDataManager &, const QString &folder)>;

const std::vector<std::pair<QString, Maker>> &Makers()
{
    static const std::vector<std::pair<QString, Maker>> makers = {
        {QStringLiteral("main window"),
         [](CQelBDataManager &m, const QString &) -> QWidget * {
             auto *window = new TVeltraMainForm(m, Settings::Instance());
             window->resize(1120, 700);
             window->Browser()->ReloadRegister(-1, -1);
             return window;
         }},
        {QStringLiteral("Astrand analysis"),
         [](CQelBDataManager &m, const QString &) {
             return Kept(OpenAnalysisWindow(m, ShownTest(m, TestKind::Astrand),
                                            ReportOptions::FromSettings(Settings::Instance()), nullptr, {}));
         }},
        {QStringLiteral("YMCA analysis"),
         [](CQelBDataManager &m, const QString &) {
             return Kept(OpenAnalysisWindow(m, ShownTest(m, TestKind::YMCA),
                                            ReportOptions::FromSettings(Settings::Instance()), nullptr, {}));
         }},
        {QStringLiteral("manual analysis"),
         [](CQelBDataManager &m, const QString &) {
             return Kept(OpenAnalysisWindow(m, ShownTest(m, TestKind::Manual),
                                            ReportOptions::FromSettings(Settings::Instance()), nullptr, {}));
         }},
        {QStringLiteral("group comparison"),
         [](CQelBDataManager &m, const QString &) -> QWidget * {
             CompareRequest request;
             request.Source = CompareSource::Group;
             request.Kind = cmpAstrand;
             request.GroupId = FirstPerson(m).Group->ID;
             return Kept(OpenComparisonWindow(m, request, {}, nullptr));
         }},
        {QStringLiteral("person comparison"),
         [](CQelBDataManager &m, const QString &) -> QWidget * {
             CompareRequest request;
             request.Source = CompareSource::Person;
             request.Kind = cmpAstrand;
             request.PersonId = FirstPerson(m).ID;
             return Kept(OpenComparisonWindow(m, request, {}, nullptr));
         }},
        {QStringLiteral("container comparison"),
         [](CQelBDataManager &m, const QString &) -> QWidget * {
             CompareRequest request;
             request.Source = CompareSource::Container;
             request.Kind = cmpAstrand;
             for (CQelGroup &group : m.Groups())
                 for (CQelPerson &person : group.PersonList)
                     for (CQelBaseTest *test : m.TestsOf(TestKind::Astrand, &person))
                         request.Container << TestRef::Of(TestKind::Astrand, *test);
             return Kept(OpenComparisonWindow(m, request, {}, nullptr));
         }},
        {QStringLiteral("test session"),
         [](CQelBDataManager &m, const QString &folder) -> QWidget * {
             // An ergometer that is connected and sends nothing: the window
             // as it waits for the test to start.
             const QString trace = QDir(folder).filePath(QStringLiteral("quiet.trace"));
             QFile(trace).open(QIODevice::WriteOnly);
             QString error;
             auto device = CreateErgometerDevice(QStringLiteral("replay:") + trace, error);
             if (!device)
                 throw std::runtime_error(error.toStdString());
             return new TBaseTestForm(m, FirstPerson(m), std::make_unique<ErgometerLink>(std::move(device)),
                                      TestSettings::From(Settings::Instance()));
         }},
        {QStringLiteral("test information"),
         [](CQelBDataManager &, const QString &) -> QWidget * {
             return new TNewTestInfoForm(QStringLiteral("J. Laine"),
                                         QStringLiteral("Calories consumed during test: 42"));
         }},
        {QStringLiteral("test help"), [](CQelBDataManager &, const QString &) -> QWidget * { return new TTestHelpForm; }},
        {QStringLiteral("add manually"),
         [](CQelBDataManager &m, const QString &) -> QWidget * {
             return new TAddTestForm(m, FirstPerson(m), TestSettings::From(Settings::Instance()));
         }},
        {QStringLiteral("group"), [](CQelBDataManager &, const QString &) -> QWidget * { return new TEditGroupForm; }},
        {QStringLiteral("person"),
         [](CQelBDataManager &, const QString &) -> QWidget * {
             return new TEditPersonForm({QStringLiteral("Finland"), QStringLiteral("Sweden")}, true);
         }},
        {QStringLiteral("move person"),
         [](CQelBDataManager &m, const QString &) -> QWidget * {
             return new TMovePersonForm(QStringLiteral("Virtanen Aino"), GroupNames(m));
         }},
        {QStringLiteral("settings"),
         [](CQelBDataManager &, const QString &) -> QWidget * { return new TSettingsForm(Settings::Instance()); }},
        {QStringLiteral("synchronisation"),
         [](CQelBDataManager &m, const QString &) -> QWidget * {
             return new TSyncForm(m.Database()->FileName(), Settings::Instance());
         }},
        {QStringLiteral("old register conversion"),
         [](CQelBDataManager &m, const QString &) -> QWidget * {
             return new TDBConvertForm(m.Database()->FileName(), QString());
         }},
        {QStringLiteral("export"), [](CQelBDataManager &, const QString &) -> QWidget * { return new TExportForm; }},
        {QStringLiteral("comparison print options"),
         [](CQelBDataManager &, const QString &) -> QWidget * { return new TCompareReportPrintOptionsForm; }},
        {QStringLiteral("about"), [](CQelBDataManager &, const QString &) -> QWidget * { return new TAboutBoxForm; }},
        {QStringLiteral("welcome"),
         [](CQelBDataManager &, const QString &) -> QWidget * { return new TWelcomeScreenForm(Settings::Instance()); }},
    };
    return makers;
}

} // namespace

WindowCatalog::WindowCatalog(const QString &registerPath)
    : m_folder(QFileInfo(registerPath).absolutePath())
    , m_manager(TestRegister::Create(registerPath))
{
    if (!GenerateRegister(*m_manager, Groups, PersonsPerGroup, TestsPerPerson, Samples, Seed))
        throw std::runtime_error("the demo register was not generated");
}

WindowCatalog::~WindowCatalog() = default;

QStringList WindowCatalog::Names()
{
    QStringList names;
    for (const auto &[name, make] : Makers())
        names << name;
    return names;
}

std::unique_ptr<QWidget> WindowCatalog::Open(const QString &name)
{
    for (const auto &[known, make] : Makers()) {
        if (known != name)
            continue;
        std::unique_ptr<QWidget> window(make(*m_manager, m_folder));
        if (!window)
            return nullptr;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        QApplication::processEvents();
        return window;
    }
    return nullptr;
}
