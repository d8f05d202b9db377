#include "app/forms/veltramainform.h"

#include "ui/helpmanual.h"
#include "app/forms/selectionpanel.h"
#include "app/forms/settingsform.h"
#include "app/forms/veltraapplication.h"
#include "ui/veltraicons.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "analysis/forms/analysiswindows.h"
#include "browser/forms/aboutboxform.h"
#include "browser/forms/browsercommands.h"
#include "browser/forms/dataexportform.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/welcomescreenform.h"
#include "ergometer/forms/addtestform.h"
#include "ergometer/forms/basetestform.h"
#include "ergometer/ergometerlink.h"
#include "comparison/forms/compareform.h"
#include "comparison/forms/comparisonwindows.h"
#include "maintenance/forms/dbconvertform.h"
#include "maintenance/forms/syncform.h"
#include "base/paths.h"
#include "register/registerconnection.h"
#include "register/registerbackup.h"
#include "register/cqelbdatamanager.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

const QString NoSelectionText = QStringLiteral(" - - - ");

} // namespace

TVeltraMainForm::TVeltraMainForm(CQelBDataManager &manager, Settings &settings, const QStringList &startupBackups,
                                 QWidget *parent)
    : QMainWindow(parent)
    , m_manager(manager)
    , m_settings(settings)
    , m_groupText(NoSelectionText)
    , m_personText(NoSelectionText)
{
    setWindowTitle(ApplicationTitle());
    setWindowIcon(VeltraIcons::Icon(QStringLiteral("veltra")));
    setMinimumSize(680, 660);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(5000);
    connect(m_refreshTimer, &QTimer::timeout, this, &TVeltraMainForm::RefreshNow);

    m_commands = new TBrowserCommands(this);
    ConnectCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();

    m_browser = new TMainBrowserForm(m_manager, m_settings, *m_commands, m_refreshPause, this);
    connect(m_browser, &TMainBrowserForm::SelectionChanged, this, &TVeltraMainForm::BrowserSelectionChanged);
    connect(m_browser, &TMainBrowserForm::StatusMessage, this,
            [this](const QString &text) { statusBar()->showMessage(text, 10000); });
    connect(m_browser, &TMainBrowserForm::CompareRequested, this, &TVeltraMainForm::OpenComparison);
    connect(m_browser, &TMainBrowserForm::BackupsMade, this, &TVeltraMainForm::ShowBackupsMade);
    setCentralWidget(m_browser);
    const Settings::WindowState &kept = m_settings.State();
    if (!kept.geometry.isEmpty())
        restoreGeometry(QByteArray::fromBase64(kept.geometry.toLatin1()));
    m_browser->RestoreState(kept);
    ShowBackupsMade(startupBackups); // those of the start-up's conversion or import
    m_refreshTimer->start();
}

void TVeltraMainForm::ShowAsLeft()
{
    if (m_settings.State().geometry.isEmpty())
        showMaximized();
    else
        show();
}

void TVeltraMainForm::KeepState()
{
    Settings::WindowState state = m_settings.State();
    state.geometry = QString::fromLatin1(saveGeometry().toBase64());
    m_browser->StoreState(state);
    m_settings.SetState(state);
    m_settings.Save();
}

TVeltraMainForm::~TVeltraMainForm()
{
    // Open comparisons take Print back as they go; the actions must still be there.
    qDeleteAll(findChildren<TCompareForm *>(Qt::FindDirectChildrenOnly));
    // The browser holds records of the data manager; it goes first.
    delete m_browser;
}

void TVeltraMainForm::ConnectCommands()
{
    const TBrowserCommands &c = *m_commands;
    const auto on = [this](QAction *action, void (TVeltraMainForm::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
    };
    on(c.Print, &TVeltraMainForm::PrintActive);
    on(c.Export, &TVeltraMainForm::ExportActive);
    connect(c.CloseWindow, &QAction::triggered, this, [this] {
        if (m_closeTarget)
            m_closeTarget->close();
    });
    on(c.PrintSetup, &TVeltraMainForm::ShowPrintSetup);
    on(c.Settings, &TVeltraMainForm::ShowSettings);
    connect(c.Quit, &QAction::triggered, this, &QWidget::close);
    connect(c.HelpContents, &QAction::triggered, this, [] { OpenManual(); });
    on(c.About, &TVeltraMainForm::ShowAbout);
    on(c.Synchronize, &TVeltraMainForm::Synchronize);
    on(c.ImportDatabase, &TVeltraMainForm::ImportOldRegister);
    on(c.PerformTest, &TVeltraMainForm::PerformTest);
    on(c.AddTestByHand, &TVeltraMainForm::AddTestByHand);
}

void TVeltraMainForm::CreateMenus()
{
    const TBrowserCommands &c = *m_commands;
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QMenu *database = file->addMenu(tr("&Database"));
    database->addActions({c.ChangeDatabase, c.Synchronize, c.ImportDatabase});
    database->addSeparator();
    database->addAction(c.Refresh);
    file->addActions({c.PrintSetup, c.Settings});
    file->addSeparator();
    file->addActions({c.Print, c.Export, c.CloseWindow});
    file->addSeparator();
    file->addAction(c.Quit);

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({c.Add, c.Edit, c.Remove});
    edit->addSeparator();
    edit->addAction(c.Find);

    QMenu *group = menuBar()->addMenu(tr("&Group"));
    group->addActions({c.AddGroup, c.EditGroup, c.RemoveGroup});
    group->addSeparator();
    group->addAction(c.AddGroupTests);

    QMenu *person = menuBar()->addMenu(tr("&Person"));
    person->addActions({c.AddPerson, c.EditPerson, c.RemovePerson, c.MovePerson});
    person->addSeparator();
    person->addAction(c.AddPersonTests);

    QMenu *test = menuBar()->addMenu(tr("&Test"));
    test->addActions({c.PerformTest, c.AddTestByHand});
    test->addSeparator();
    test->addActions({c.Analyze, c.Compare, c.RemoveTest});
    test->addSeparator();
    test->addActions({c.AddToContainer, c.AddAllTests, c.RemoveFromContainer, c.ClearContainer});

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addActions({c.HelpContents, c.About});
    for (QMenu *m : {file, database, edit, group, person, test, help})
        m->setToolTipsVisible(true);
}

void TVeltraMainForm::CreateToolBar()
{
    const TBrowserCommands &c = *m_commands;
    m_toolBar = new QToolBar(tr("MainToolBar"), this);
    m_toolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->addActions({c.AddGroup, c.EditGroup, c.AddPerson, c.EditPerson, c.Remove});
    m_toolBar->addSeparator();
    m_toolBar->addActions({c.Print, c.Export});
    m_toolBar->addSeparator();
    m_toolBar->addActions({c.Analyze, c.Compare});
    m_toolBar->addSeparator();

    auto *testToolBar = new QToolBar(m_toolBar);
    testToolBar->setObjectName(QStringLiteral("TestToolBar"));
    testToolBar->setIconSize(m_toolBar->iconSize());
    testToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    testToolBar->addAction(c.PerformTest);
    m_toolBar->addWidget(testToolBar);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_normalButtons = new QAction(tr("&Normal Buttons"), this);
    m_normalButtons->setObjectName(QStringLiteral("normalButtons"));
    m_flatButtons = new QAction(tr("&Flat Buttons"), this);
    m_flatButtons->setObjectName(QStringLiteral("flatButtons"));
    auto *buttonStyles = new QActionGroup(this);
    for (QAction *a : {m_normalButtons, m_flatButtons}) {
        a->setCheckable(true);
        buttonStyles->addAction(a);
    }
    connect(m_normalButtons, &QAction::triggered, this, [this] { SetToolBarFlat(false); });
    connect(m_flatButtons, &QAction::triggered, this, [this] { SetToolBarFlat(true); });
    m_toolBarPopupMenu = new QMenu(this);
    m_toolBarPopupMenu->setObjectName(QStringLiteral("ToolBarPopupMenu"));
    m_toolBarPopupMenu->addActions({m_normalButtons, m_flatButtons});
    connect(m_toolBarPopupMenu, &QMenu::aboutToShow, this, [this] {
        m_normalButtons->setChecked(!m_toolBarFlat);
        m_flatButtons->setChecked(m_toolBarFlat);
    });
    m_toolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_toolBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_toolBarPopupMenu->popup(m_toolBar->mapToGlobal(pos)); });

    // A button is never narrower than its caption: where the window is too
    // narrow for all of them, the last ones move to the toolbar's extension
    // menu instead of showing cut captions.
    for (QToolBar *bar : {m_toolBar, testToolBar}) {
        for (QAction *action : bar->actions()) {
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
                button->setMinimumWidth(std::max(52, button->sizeHint().width()));
        }
    }
    SetToolBarFlat(true);
}

void TVeltraMainForm::CreateStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setSizeGripEnabled(false);
    auto *caption = new QLabel(tr(" Database Selection:"), bar);
    caption->setMinimumWidth(110);
    bar->addWidget(caption);
    m_selectionPanel = new TSelectionPanel(bar);
    m_selectionPanel->SetTexts(m_groupText, m_personText);
    bar->addWidget(m_selectionPanel, 3);
    m_hintLabel = new QLabel(bar);
    m_hintLabel->setObjectName(QStringLiteral("HintLabel"));
    // A long hint never takes room from the panel.
    m_hintLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(m_hintLabel, 2);
}

// A hint goes to its own label: the status bar's message would hide the
// database selection panel while it shows.
bool TVeltraMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        m_hintLabel->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TVeltraMainForm::BrowserSelectionChanged(CQelGroup *group, CQelPerson *person)
{
    SetPersonText(person ? CBrowserContents::DisplayName(*person) : NoSelectionText);
    SetGroupText(group ? group->Name : NoSelectionText);
    m_currentGroup = group;
    m_currentPerson = person;
}

void TVeltraMainForm::OpenComparison(const CompareRequest &request)
{
    TCompareForm *form =
        OpenComparisonWindow(m_manager, request, ReportCompany{m_settings.UserName(), m_settings.UserPhone()}, this);
    if (!form)
        return;
    // Print prints the comparison window that was active last; closing it
    // takes Print back.
    connect(form, &TCompareForm::PrintTargetActivated, this, [this](TCompareForm *active) {
        const QPointer<TCompareForm> target(active);
        SetPrintExportHandlers([this, target](QObject *) { if (target) target->PrintComparison(m_reportOutput); }, {});
        m_printTarget = active;
        SetCloseTarget(active);
        EnablePrintExport(true, false);
    });
    connect(form, &QObject::destroyed, this, [this](QObject *gone) {
        if (m_printTarget != gone)
            return;
        SetPrintExportHandlers({}, {});
        EnablePrintExport(false, false);
    });
}

void TVeltraMainForm::SetGroupText(const QString &text)
{
    m_groupText = text;
    m_selectionPanel->SetTexts(m_groupText, m_personText);
}

void TVeltraMainForm::SetPersonText(const QString &text)
{
    m_personText = text;
    m_selectionPanel->SetTexts(m_groupText, m_personText);
}

void TVeltraMainForm::SetPrintExportHandlers(std::function<void(QObject *)> print,
                                             std::function<bool()> exportFn)
{
    m_print = std::move(print);
    m_export = std::move(exportFn);
    m_printTarget = nullptr;
}

void TVeltraMainForm::OpenAnalysis(const TestRef &test)
{
    TBaseAnalyzeForm *form =
        OpenAnalysisWindow(m_manager, test, ReportOptions::FromSettings(m_settings), this,
                           [this](QWidget *owner, const QString &suggestedName) {
                               QString folder = m_settings.ExportFolder();
                               std::optional<ExportChoice> choice = TExportForm::Choose(owner, suggestedName, folder);
                               m_settings.SetExportFolder(folder);
                               return choice;
                           });
    if (!form)
        return;
    const QPointer<TBaseAnalyzeForm> window(form);
    connect(form, &TBaseAnalyzeForm::activatedForPrintExport, this, [this, window](bool printOn, bool exportOn) {
        SetPrintExportHandlers(
            [this, window](QObject *) {
                if (window)
                    window->Print(m_reportOutput);
            },
            [window] { return window && window->Export(); });
        SetCloseTarget(window);
        EnablePrintExport(printOn, exportOn);
    });
}

void TVeltraMainForm::EnablePrintExport(bool print, bool exportOn)
{
    m_commands->Print->setEnabled(print);
    m_commands->Export->setEnabled(exportOn);
    m_commands->CloseWindow->setEnabled(print && m_closeTarget);
}

void TVeltraMainForm::SetCloseTarget(QWidget *window)
{
    m_closeTarget = window;
}

void TVeltraMainForm::RefreshNow()
{
    RegisterConnection *db = m_manager.Database();
    if ( m_refreshPause.IsHeld() || !db || db->IsUnchanged())
        return;
    // The reload rebuilds every record; the browser drops what it held and
    // selects the same person or group again.
    m_browser->Refresh();
}

void TVeltraMainForm::ShowSettings()
{
    RunOutOfMemoryGuarded([this] {
        TSettingsForm form(m_settings, this);
        form.exec();
    });
}

void TVeltraMainForm::ShowPrintSetup()
{
    RunOutOfMemoryGuarded([this] {
        QPageSetupDialog dialog(&m_reportOutput.Printer(), this);
        dialog.exec();
    });
}

void TVeltraMainForm::PrintActive()
{
    if (m_print)
        m_print(sender());
}

void TVeltraMainForm::ExportActive()
{
    if (m_export && m_export())
        UI().ShowMessage(LoadStr(Str::DataExportCompleted), UserInterface::Icon::Information);
}

void TVeltraMainForm::ShowAbout()
{
    TAboutBoxForm about(this);
    about.exec();
}

void TVeltraMainForm::Synchronize()
{
    TSyncForm form(m_manager.Database()->FileName(), m_settings, this);
    RunMaintenanceWindow(form);
    ShowBackupsMade(form.BackupsMade());
}

void TVeltraMainForm::ImportOldRegister()
{
    TDBConvertForm form(m_manager.Database()->FileName(), Paths::OldRegisterDir(), this);
    RunMaintenanceWindow(form);
    ShowBackupsMade(form.BackupsMade());
}

void TVeltraMainForm::RunMaintenanceWindow(QDialog &form)
{
    const bool timerWasOn = m_refreshTimer->isActive();
    m_refreshTimer->stop();
    if (form.exec() == QDialog::Accepted) {
        // The window wrote on a connection of its own; that change is
        // shown here, not taken for another program's at the next refresh.
        m_manager.Database()->IsUnchanged();
        m_browser->Refresh(); // keeps the level, the selection and the container
    }
    if (timerWasOn)
        m_refreshTimer->start();
}

void TVeltraMainForm::ShowBackupsMade(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const QString openRegister = m_manager.Database() ? m_manager.Database()->FileName() : QString();
    for (const QString &path : paths)
        m_backupNotes << RegisterBackup::MadeText(path, openRegister);
    // The latest in the bar, the earlier ones of this session in its tooltip:
    // a row of them would run off the screen.
    statusBar()->showMessage(m_backupNotes.last());
    statusBar()->setToolTip(m_backupNotes.join(QLatin1Char('\n')));
}

CQelPerson *TVeltraMainForm::TestPerson()
{
    if (!m_currentPerson)
        UI().ShowMessage(tr("Please select a test person from the database first."));
    return m_currentPerson;
}

void TVeltraMainForm::PerformTest()
{
    CQelPerson *person = TestPerson();
    if (!person)
        return;
    // No reload may free the person while the test runs; the refresh comes
    // back however the window ends.
    m_refreshTimer->stop();
    const std::unique_ptr<QTimer, void (*)(QTimer *)> restart(m_refreshTimer, [](QTimer *t) { t->start(); });
    RunOutOfMemoryGuarded([this, person] {
        QString error;
        std::unique_ptr<ErgometerDevice> device = CreateErgometerDevice(ErgometerChoice(), error);
        if (!device) {
            UI().ShowMessage(error, UserInterface::Icon::Error);
            return;
        }
        TBaseTestForm form(m_manager, *person, std::make_unique<ErgometerLink>(std::move(device)),
                           TestSettings::From(m_settings), this);
        form.exec();
        // The next end-of-test dialog starts with the supervisor entered last.
        if (form.Session().StoredTest() && form.Session().Supervisor() != m_settings.SupervisorName()) {
            m_settings.SetSupervisorName(form.Session().Supervisor());
            m_settings.Save();
        }
    });
    m_browser->ShowPerson(person);
}

void TVeltraMainForm::AddTestByHand()
{
    CQelPerson *person = TestPerson();
    if (!person)
        return;
    RunOutOfMemoryGuarded([this, person] {
        TAddTestForm form(m_manager, *person, TestSettings::From(m_settings), this);
        form.exec();
    });
    m_browser->ShowPerson(person);
}

void TVeltraMainForm::SetToolBarFlat(bool flat)
{
    m_toolBarFlat = flat;
    for (QToolButton *b : m_toolBar->findChildren<QToolButton *>())
        b->setAutoRaise(flat);
}

void TVeltraMainForm::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (m_welcomeShown)
        return;
    m_welcomeShown = true;
    // A window is not opened from inside a paint; right after it.
    QTimer::singleShot(0, this, &TVeltraMainForm::FormPaint);
}

void TVeltraMainForm::FormPaint()
{
    if (!m_settings.WelcomingScreen())
        return;
    auto *welcome = new TWelcomeScreenForm(m_settings, nullptr);
    welcome->setAttribute(Qt::WA_DeleteOnClose);
    m_welcome = welcome;
    welcome->show();
    welcome->activateWindow();
    welcome->setFocus();
}

void TVeltraMainForm::closeEvent(QCloseEvent *event)
{
    // The welcome window has no owner; it must not keep the program running.
    if (m_welcome)
        m_welcome->close();
    // The day's state, the test container's entries among it, comes back at the next start.
    KeepState();
    QMainWindow::closeEvent(event);
}
