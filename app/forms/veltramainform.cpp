#include "app/forms/veltramainform.h"

#include "ui/helpmanual.h"
#include "app/forms/selectionpanel.h"
#include "app/forms/settingsform.h"
#include "app/forms/veltraapplication.h"
#include "ui/veltraicons.h"
#include "base/settings.h"
#include "app/startup.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "analysis/forms/analysiswindows.h"
#include "browser/forms/aboutboxform.h"
#include "browser/forms/dataexportform.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/qeldbtreeview.h"
#include "browser/forms/welcomescreenform.h"
#include "ergometer/forms/addtestform.h"
#include "ergometer/forms/basetestform.h"
#include "ergometer/journalrecovery.h"
#include "ergometer/w375_ctrl.h"
#include "comparison/forms/compareform.h"
#include "comparison/forms/comparisonwindows.h"
#include "maintenance/forms/dbconvertform.h"
#include "maintenance/forms/syncform.h"
#include "base/paths.h"
#include "register/cqeldatabase.h"
#include "register/registerbackup.h"
#include "register/cqelbdatamanager.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

const QString NoSelectionText = QStringLiteral(" - - - ");

QAction *NewAction(QObject *parent, const QString &text, const QString &icon = QString())
{
    auto *action = new QAction(text, parent);
    if (!icon.isEmpty())
        action->setIcon(VeltraIcons::Icon(icon));
    return action;
}

void SetHint(QAction *action, const QString &hint)
{
    action->setToolTip(hint);
    action->setStatusTip(hint);
}

} // namespace

TVeltraMainForm::TVeltraMainForm(QWidget *parent)
    : QMainWindow(parent)
    , m_groupText(NoSelectionText)
    , m_personText(NoSelectionText)
{
    setWindowTitle(ApplicationTitle());
    setWindowIcon(VeltraIcons::Icon(QStringLiteral("veltra")));
    setMinimumSize(680, 660);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    TriggerTimer = new QTimer(this);
    TriggerTimer->setInterval(5000);
    connect(TriggerTimer, &QTimer::timeout, this, &TVeltraMainForm::TriggerTimerTimer);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    setCentralWidget(new QWidget(this));

    m_startedUp = RunStartup();
}

TVeltraMainForm::~TVeltraMainForm()
{
    // Open comparisons take Print back as they go; the actions must still be there.
    qDeleteAll(findChildren<TCompareForm *>(Qt::FindDirectChildrenOnly));
    // The browser holds records of the data manager; it goes first.
    delete m_browser;
}

void TVeltraMainForm::CreateActions()
{
    AddGroupToolButton = NewAction(this, QStringLiteral("Add Group"), QStringLiteral("addgroup"));
    SetHint(AddGroupToolButton, QStringLiteral("Add new group"));
    EditGroupToolButton = NewAction(this, QStringLiteral("Edit Group"), QStringLiteral("editgroup"));
    SetHint(EditGroupToolButton, QStringLiteral("Edit current selected group"));
    AddPersonToolButton = NewAction(this, QStringLiteral("Add Person"), QStringLiteral("addperson"));
    SetHint(AddPersonToolButton, QStringLiteral("Add new person to selected group"));
    EditPersonToolButton = NewAction(this, QStringLiteral("Edit Person"), QStringLiteral("editperson"));
    SetHint(EditPersonToolButton, QStringLiteral("Edit current selected person"));
    RemoveToolButton = NewAction(this, QStringLiteral("Remove"), QStringLiteral("remove"));
    SetHint(RemoveToolButton, QStringLiteral("Remove selected object"));
    PrintToolButton = NewAction(this, QStringLiteral("Print"), QStringLiteral("print"));
    SetHint(PrintToolButton, QStringLiteral("Print Report"));
    ExportToolButton = NewAction(this, QStringLiteral("Export"), QStringLiteral("export"));
    SetHint(ExportToolButton, QStringLiteral("Export Data"));
    AnalyseToolButton = NewAction(this, QStringLiteral("Analyze"), QStringLiteral("analyze"));
    CompareToolButton = NewAction(this, QStringLiteral("Compare"), QStringLiteral("compare"));
    TestToolButton = NewAction(this, QStringLiteral("Connect to 526E"), QStringLiteral("connect"));

    for (QAction *a : {EditGroupToolButton, AddPersonToolButton, EditPersonToolButton, RemoveToolButton,
                       PrintToolButton, ExportToolButton, AnalyseToolButton, CompareToolButton})
        a->setEnabled(false);

    connect(AddGroupToolButton, &QAction::triggered, this, &TVeltraMainForm::AddGroupToolButtonClick);
    connect(EditGroupToolButton, &QAction::triggered, this, &TVeltraMainForm::EditGroupToolButtonClick);
    connect(AddPersonToolButton, &QAction::triggered, this, &TVeltraMainForm::AddPersonToolButtonClick);
    connect(EditPersonToolButton, &QAction::triggered, this, &TVeltraMainForm::EditPersonToolButtonClick);
    connect(RemoveToolButton, &QAction::triggered, this, &TVeltraMainForm::RemoveToolButtonClick);
    connect(PrintToolButton, &QAction::triggered, this, &TVeltraMainForm::PrintItemClick);
    connect(ExportToolButton, &QAction::triggered, this, &TVeltraMainForm::ExportItemClick);
    connect(AnalyseToolButton, &QAction::triggered, this, [this] {
        if (m_browser)
            m_browser->AnalyzeSelected();
    });
    connect(CompareToolButton, &QAction::triggered, this, &TVeltraMainForm::CompareToolButtonClick);

    ChangeDatabase1 = NewAction(this, QStringLiteral("&Change"));
    connect(ChangeDatabase1, &QAction::triggered, this, &TVeltraMainForm::ChangeDatabase1Click);
    Sychronize1 = NewAction(this, QStringLiteral("&Synchronize"));
    ImportOldParadoxDatabase1 = NewAction(this, QStringLiteral("&Import Old Paradox Database"));
    connect(Sychronize1, &QAction::triggered, this, &TVeltraMainForm::Sychronize1Click);
    connect(ImportOldParadoxDatabase1, &QAction::triggered, this, &TVeltraMainForm::ImportOldParadoxDatabase1Click);
    FilePrintSetupItem = NewAction(this, QStringLiteral("P&rint Setup..."));
    connect(FilePrintSetupItem, &QAction::triggered, this, &TVeltraMainForm::FilePrintSetupItemClick);
    FileSettingsItem = NewAction(this, QStringLiteral("&Settings"));
    connect(FileSettingsItem, &QAction::triggered, this, &TVeltraMainForm::FileSettingsItemClick);
    PrintItem = NewAction(this, QStringLiteral("&Print"));
    PrintItem->setEnabled(false);
    connect(PrintItem, &QAction::triggered, this, &TVeltraMainForm::PrintItemClick);
    ExportItem = NewAction(this, QStringLiteral("&Export"));
    ExportItem->setEnabled(false);
    connect(ExportItem, &QAction::triggered, this, &TVeltraMainForm::ExportItemClick);
    FileExitItem = NewAction(this, QStringLiteral("E&xit"));
    connect(FileExitItem, &QAction::triggered, this, &TVeltraMainForm::FileExitItemClick);
    TestItem = NewAction(this, QStringLiteral("&Perform Test"));
    TestItem->setShortcut(QKeySequence(Qt::Key_F4));
    TestAddManualylItem = NewAction(this, QStringLiteral("A&dd Manually..."));
    HelpContentsItem = NewAction(this, QStringLiteral("&Contents"));
    connect(HelpContentsItem, &QAction::triggered, this, &TVeltraMainForm::HelpContentsItemClick);
    HelpAboutItem = NewAction(this, QStringLiteral("&About..."));
    connect(HelpAboutItem, &QAction::triggered, this, &TVeltraMainForm::HelpAboutItemClick);

    SetHint(Sychronize1, QStringLiteral("Synchronize with another database"));
    SetHint(ImportOldParadoxDatabase1, QStringLiteral("Import the older Paradox database"));
    SetHint(TestItem, QStringLiteral("Perform a test on the 526E"));
    SetHint(TestAddManualylItem, QStringLiteral("Add a test by hand"));
    SetHint(TestToolButton, QStringLiteral("Connect to 526E"));
    connect(TestItem, &QAction::triggered, this, &TVeltraMainForm::TestItemClick);
    connect(TestToolButton, &QAction::triggered, this, &TVeltraMainForm::TestItemClick);
    connect(TestAddManualylItem, &QAction::triggered, this, &TVeltraMainForm::TestAddManualylItemClick);
    SetHint(AnalyseToolButton, QStringLiteral("Analyze selected test"));
    SetHint(CompareToolButton, QStringLiteral("Compare tests available from current selected object"));

    NormalButtonsItem = NewAction(this, QStringLiteral("&Normal Buttons"));
    FlatButtonsItem = NewAction(this, QStringLiteral("&Flat Buttons"));
    auto *buttonStyles = new QActionGroup(this);
    for (QAction *a : {NormalButtonsItem, FlatButtonsItem}) {
        a->setCheckable(true);
        buttonStyles->addAction(a);
    }
    connect(NormalButtonsItem, &QAction::triggered, this, &TVeltraMainForm::NormalButtonsItemClick);
    connect(FlatButtonsItem, &QAction::triggered, this, &TVeltraMainForm::FlatButtonsItemClick);
}

void TVeltraMainForm::CreateMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    QMenu *database = file->addMenu(QStringLiteral("&Database"));
    database->addAction(ChangeDatabase1);
    database->addAction(Sychronize1);
    database->addAction(ImportOldParadoxDatabase1);
    file->addAction(FilePrintSetupItem);
    file->addAction(FileSettingsItem);
    file->addSeparator();
    file->addAction(PrintItem);
    file->addAction(ExportItem);
    file->addSeparator();
    file->addAction(FileExitItem);
    for (QMenu *m : {file, database})
        m->setToolTipsVisible(true);

    QMenu *test = menuBar()->addMenu(QStringLiteral("&Test"));
    test->addAction(TestItem);
    test->addAction(TestAddManualylItem);
    test->setToolTipsVisible(true);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(HelpContentsItem);
    help->addAction(HelpAboutItem);
}

void TVeltraMainForm::CreateToolBar()
{
    MainToolBar = new QToolBar(QStringLiteral("MainToolBar"), this);
    MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    MainToolBar->setMovable(false);
    MainToolBar->setFloatable(false);
    MainToolBar->setIconSize(QSize(24, 24));
    MainToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    MainToolBar->addActions({AddGroupToolButton, EditGroupToolButton, AddPersonToolButton,
                             EditPersonToolButton, RemoveToolButton});
    MainToolBar->addSeparator();
    MainToolBar->addActions({PrintToolButton, ExportToolButton});
    MainToolBar->addSeparator();
    MainToolBar->addActions({AnalyseToolButton, CompareToolButton});
    MainToolBar->addSeparator();

    auto *testToolBar = new QToolBar(MainToolBar);
    testToolBar->setObjectName(QStringLiteral("TestToolBar"));
    testToolBar->setIconSize(MainToolBar->iconSize());
    testToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    testToolBar->addAction(TestToolButton);
    MainToolBar->addWidget(testToolBar);
    addToolBar(Qt::TopToolBarArea, MainToolBar);

    ToolBarPopupMenu = new QMenu(this);
    ToolBarPopupMenu->addAction(NormalButtonsItem);
    ToolBarPopupMenu->addAction(FlatButtonsItem);
    connect(ToolBarPopupMenu, &QMenu::aboutToShow, this, &TVeltraMainForm::ToolBarPopupMenuPopup);
    MainToolBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MainToolBar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ToolBarPopupMenu->popup(MainToolBar->mapToGlobal(pos)); });

    // A button is never narrower than its caption: where the window is too
    // narrow for all of them, the last ones move to the toolbar's extension
    // menu instead of showing cut captions.
    for (QToolBar *bar : {MainToolBar, testToolBar}) {
        for (QAction *action : bar->actions()) {
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
                button->setMinimumWidth(std::max(52, button->sizeHint().width()));
        }
    }
    SetToolBarFlat(true);
}

void TVeltraMainForm::CreateStatusBar()
{
    MainStatusBar = statusBar();
    MainStatusBar->setSizeGripEnabled(false);
    auto *caption = new QLabel(QStringLiteral(" Database Selection:"), MainStatusBar);
    caption->setMinimumWidth(110);
    MainStatusBar->addWidget(caption);
    SelectionPanel = new TSelectionPanel(MainStatusBar);
    SelectionPanel->SetTexts(m_groupText, m_personText);
    MainStatusBar->addWidget(SelectionPanel, 3);
    HintLabel = new QLabel(MainStatusBar);
    HintLabel->setObjectName(QStringLiteral("HintLabel"));
    // A long hint never takes room from the panel.
    HintLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    MainStatusBar->addWidget(HintLabel, 2);
}

// A hint goes to its own label: the status bar's message would hide the
// database selection panel while it shows.
bool TVeltraMainForm::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        HintLabel->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TVeltraMainForm::RunStartup()
{
    StartupSpine spine(CQelBDataManager::Instance());
    if (spine.Run().outcome != StartupSpine::Outcome::Opened)
        return false;

    if (!spine.SettingsExisted())
        FileSettingsItemClick();
    ShowBackupsMade(spine.BackupsMade()); // the one-time conversion's
    if (spine.ShouldOfferImport() && UI().AskYesNo(LoadStr(Str::ImportOldRegisterQuestion)))
        ImportOldParadoxDatabase1Click();
    // Tests that interrupted sessions left behind are offered once the
    // window is up, so that a stored one opens over it.
    QTimer::singleShot(0, this, [this, path = spine.RegisterPath()] { OfferInterruptedTests(path); });
    TriggerTimer->start();
    m_browser = new TMainBrowserForm(CQelBDataManager::Instance(), TriggerTimerPause, this);
    connect(m_browser, &TMainBrowserForm::SelectionChanged, this, &TVeltraMainForm::BrowserSelectionChanged);
    connect(m_browser, &TMainBrowserForm::ToolButtonsChanged, this, &TVeltraMainForm::ApplyBrowserToolButtons);
    connect(m_browser, &TMainBrowserForm::StatusMessage, this,
            [this](const QString &text) { MainStatusBar->showMessage(text, 10000); });
    connect(m_browser, &TMainBrowserForm::CompareRequested, this, &TVeltraMainForm::OpenComparison);
    connect(m_browser, &TMainBrowserForm::SynchronizeRequested, this, &TVeltraMainForm::Sychronize1Click);
    connect(m_browser, &TMainBrowserForm::ImportRequested, this, &TVeltraMainForm::ImportOldParadoxDatabase1Click);
    ApplyBrowserToolButtons(m_browser->CurrentToolButtons());
    setCentralWidget(m_browser);
    return true;
}

void TVeltraMainForm::BrowserSelectionChanged(CQelGroup *group, CQelPerson *person)
{
    SetPersonText(person ? CBrowserContents::DisplayName(*person) : NoSelectionText);
    SetGroupText(group ? group->Name : NoSelectionText);
    CurrentGroup = group;
    CurrentPerson = person;
}

void TVeltraMainForm::ApplyBrowserToolButtons(const CBrowserContents::ToolButtons &on)
{
    AddGroupToolButton->setEnabled(on.AddGroup);
    EditGroupToolButton->setEnabled(on.EditGroup);
    AddPersonToolButton->setEnabled(on.AddPerson);
    EditPersonToolButton->setEnabled(on.EditPerson);
    RemoveToolButton->setEnabled(on.Remove);
    AnalyseToolButton->setEnabled(on.Analyse);
    CompareToolButton->setEnabled(on.Compare);
}

void TVeltraMainForm::OpenComparison(const CompareRequest &request)
{
    TCompareForm *form = OpenComparisonWindow(
        CQelBDataManager::Instance(), request,
        ReportCompany{Settings::Instance().UserName(), Settings::Instance().UserPhone()}, this);
    if (!form)
        return;
    // Print prints the comparison window that was active last; closing it
    // takes Print back.
    connect(form, &TCompareForm::PrintTargetActivated, this, [this](TCompareForm *active) {
        const QPointer<TCompareForm> target(active);
        SetPrintExportHandlers([target](QObject *) { if (target) target->PrintComparison(); }, {});
        m_printTarget = active;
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
    SelectionPanel->SetTexts(m_groupText, m_personText);
}

void TVeltraMainForm::SetPersonText(const QString &text)
{
    m_personText = text;
    SelectionPanel->SetTexts(m_groupText, m_personText);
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
    TBaseAnalyzeForm *form = OpenAnalysisWindow(CQelBDataManager::Instance(), test,
                                                ReportOptions::FromSettings(Settings::Instance()), this,
                                                &TExportForm::Choose);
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
        EnablePrintExport(printOn, exportOn);
    });
}

void TVeltraMainForm::EnablePrintExport(bool print, bool exportOn)
{
    PrintItem->setEnabled(print);
    PrintToolButton->setEnabled(print);
    ExportItem->setEnabled(exportOn);
    ExportToolButton->setEnabled(exportOn);
}

void TVeltraMainForm::TriggerTimerTimer()
{
    CaQelDatabase *db = CQelBDataManager::Instance().Database();
    if (!m_browser || TriggerTimerPause.IsHeld() || !db || db->IsUnchanged())
        return;
    // The reload rebuilds every record; the browser drops what it held and
    // selects the same person or group again.
    m_browser->Refresh();
}

void TVeltraMainForm::FileSettingsItemClick()
{
    RunOutOfMemoryGuarded([this] {
        // At the first start the window is not shown yet: the dialog is
        // centred on the screen, not on where the window will be.
        TSettingsForm form(Settings::Instance(), isVisible() ? this : nullptr);
        form.exec();
    });
}

void TVeltraMainForm::FilePrintSetupItemClick()
{
    RunOutOfMemoryGuarded([this] {
        QPageSetupDialog dialog(&m_reportOutput.Printer(), this);
        dialog.exec();
    });
}

void TVeltraMainForm::PrintItemClick()
{
    if (m_print)
        m_print(sender());
}

void TVeltraMainForm::ExportItemClick()
{
    if (m_export && m_export())
        UI().ShowMessage(LoadStr(Str::DataExportCompleted), UserInterface::Icon::Warning);
}

void TVeltraMainForm::FileExitItemClick()
{
    close();
}

void TVeltraMainForm::HelpContentsItemClick()
{
    OpenManual();
}

void TVeltraMainForm::HelpAboutItemClick()
{
    TAboutBoxForm about(this);
    about.exec();
}

void TVeltraMainForm::ChangeDatabase1Click()
{
    if (m_browser)
        m_browser->ChangeDatabase();
}

void TVeltraMainForm::Sychronize1Click()
{
    TSyncForm form(CQelBDataManager::Instance().Database()->FileName(), Settings::Instance(), this);
    RunMaintenanceWindow(form);
    ShowBackupsMade(form.BackupsMade());
}

void TVeltraMainForm::ImportOldParadoxDatabase1Click()
{
    TDBConvertForm form(CQelBDataManager::Instance().Database()->FileName(), Paths::OldRegisterDir(), this);
    RunMaintenanceWindow(form);
    ShowBackupsMade(form.BackupsMade());
}

void TVeltraMainForm::RunMaintenanceWindow(QDialog &form)
{
    const bool timerWasOn = TriggerTimer->isActive();
    TriggerTimer->stop();
    if (form.exec() == QDialog::Accepted) {
        CQelBDataManager &manager = CQelBDataManager::Instance();
        // The window wrote on a connection of its own; that change is
        // shown here, not taken for another program's at the next refresh.
        manager.Database()->IsUnchanged();
        if (m_browser)
            m_browser->Refresh(); // keeps the level, the selection and the container
        else
            manager.Reload(); // at start-up, before the browser exists
    }
    if (timerWasOn)
        TriggerTimer->start();
}

void TVeltraMainForm::ShowBackupsMade(const QStringList &paths)
{
    QStringList texts;
    for (const QString &path : paths)
        texts << RegisterBackup::MadeText(path);
    if (!texts.isEmpty())
        MainStatusBar->showMessage(texts.join(QStringLiteral("; ")));
}

void TVeltraMainForm::AddGroupToolButtonClick()
{
    if (m_browser)
        m_browser->Tree()->EditGroup(true);
}

void TVeltraMainForm::EditGroupToolButtonClick()
{
    if (m_browser)
        m_browser->Tree()->EditGroup(false);
}

void TVeltraMainForm::AddPersonToolButtonClick()
{
    if (m_browser)
        m_browser->Tree()->EditPerson(true);
}

void TVeltraMainForm::EditPersonToolButtonClick()
{
    if (m_browser)
        m_browser->Tree()->EditPerson(false);
}

void TVeltraMainForm::RemoveToolButtonClick()
{
    if (m_browser)
        m_browser->RemoveSelected();
}

void TVeltraMainForm::CompareToolButtonClick()
{
    if (!m_browser)
        return;
    QWidget *button = MainToolBar->widgetForAction(CompareToolButton);
    switch (m_browser->Level()) {
    case blGroup: m_browser->ShowGroupCompareMenu(button); break;
    case blPerson: m_browser->ShowPersonCompareMenu(button); break;
    case blContainer: m_browser->ShowContainerCompareMenu(button); break;
    case blDatabase: break;
    }
}

void TVeltraMainForm::OfferInterruptedTests(const QString &registerPath)
{
    bool offered = false;
    JournalRecovery::OfferAll(registerPath, CQelBDataManager::Instance(), TestSettings::From(Settings::Instance()), [this, &offered](const QString &question) {
        offered = true;
        QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::NoButton, this);
        QPushButton *store = box.addButton(QStringLiteral("Store"), QMessageBox::AcceptRole);
        QPushButton *keep = box.addButton(QStringLiteral("Keep as trace file"), QMessageBox::ActionRole);
        box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(store);
        box.exec();
        return box.clickedButton() == store  ? JournalRecovery::Choice::Store
               : box.clickedButton() == keep ? JournalRecovery::Choice::KeepTrace
                                             : JournalRecovery::Choice::Discard;
    });
    // A stored test appears under its person.
    if (offered && m_browser)
        m_browser->Refresh();
}

CQelPerson *TVeltraMainForm::TestPerson()
{
    if (!CurrentPerson)
        UI().ShowMessage(QStringLiteral("Please select a test person from the database first."));
    return CurrentPerson;
}

void TVeltraMainForm::TestItemClick()
{
    CQelPerson *person = TestPerson();
    if (!person)
        return;
    // No reload may free the person while the test runs; the refresh comes
    // back however the window ends.
    TriggerTimer->stop();
    const std::unique_ptr<QTimer, void (*)(QTimer *)> restart(TriggerTimer, [](QTimer *t) { t->start(); });
    RunOutOfMemoryGuarded([this, person] {
        QString error;
        std::unique_ptr<ErgometerDevice> device = CreateErgometerDevice(ErgometerChoice(), error);
        if (!device) {
            UI().ShowMessage(error, UserInterface::Icon::Error);
            return;
        }
        TBaseTestForm form(CQelBDataManager::Instance(), *person, std::make_unique<W375_Ctrl>(std::move(device)),
                           TestSettings::From(Settings::Instance()));
        form.exec();
    });
    if (m_browser)
        m_browser->ShowPerson(person);
}

void TVeltraMainForm::TestAddManualylItemClick()
{
    CQelPerson *person = TestPerson();
    if (!person)
        return;
    RunOutOfMemoryGuarded([this, person] {
        TAddTestForm form(CQelBDataManager::Instance(), *person, TestSettings::From(Settings::Instance()), this);
        form.exec();
    });
    if (m_browser)
        m_browser->ShowPerson(person);
}

void TVeltraMainForm::ToolBarPopupMenuPopup()
{
    NormalButtonsItem->setChecked(!m_toolBarFlat);
    FlatButtonsItem->setChecked(m_toolBarFlat);
}

void TVeltraMainForm::NormalButtonsItemClick()
{
    SetToolBarFlat(false);
}

void TVeltraMainForm::FlatButtonsItemClick()
{
    SetToolBarFlat(true);
}

void TVeltraMainForm::SetToolBarFlat(bool flat)
{
    m_toolBarFlat = flat;
    for (QToolButton *b : MainToolBar->findChildren<QToolButton *>())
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
    if (!Settings::Instance().WelcomingScreen())
        return;
    auto *welcome = new TWelcomeScreenForm(Settings::Instance(), nullptr);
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
    QMainWindow::closeEvent(event);
}
