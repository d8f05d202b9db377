#include "maintenance/forms/syncform.h"

#include "base/qeldate.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "browser/nameorder.h"
#include "register/registerconnection.h"
#include "register/cqelgroup.h"
#include "register/cqelperson.h"
#include "register/registerbackup.h"
#include "register/registernames.h"
#include "ui/veltraicons.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int RecentTargets = 5;

QString AddedText(Str id, const AddedRecords &added)
{
    return LoadStr(id).arg(added.groups).arg(added.persons).arg(added.tests.Total()).arg(added.tags);
}

constexpr int CreatedRole = Qt::UserRole;

// Groups and persons sort as the browser's tree sorts them; a person's tests
// by the time they were made.
class TargetNode : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const QVariant created = data(0, CreatedRole);
        const QVariant otherCreated = other.data(0, CreatedRole);
        if (created.isValid() && otherCreated.isValid())
            return created.toDouble() < otherCreated.toDouble();
        return CNameOrder::ForUser()(text(0), other.text(0));
    }
};

QTreeWidgetItem *Node(QTreeWidgetItem *parent, const QString &text, const char *icon)
{
    auto *item = new TargetNode(parent, QStringList{text});
    item->setIcon(0, VeltraIcons::Icon(QLatin1String(icon)));
    return item;
}

template <class T>
void TestNodes(QTreeWidgetItem *parent, const std::vector<T> &tests, const char *icon)
{
    for (const T &test : tests)
        Node(parent, QelDate::Format(QStringLiteral("dd.mm.yyyy  hh:nn:ss"), test.Created), icon)
            ->setData(0, CreatedRole, test.Created);
}

} // namespace

TSyncForm::TSyncForm(const QString &registerPath, Settings &settings, QWidget *parent)
    : QDialog(parent), m_registerPath(registerPath), m_settings(settings)
{
    setWindowTitle(tr("Synchronize Databases"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(CreateTargetBox(), 1);
    layout->addWidget(CreateInstructionsBox());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&m_worker, &CMaintenanceWorker::Label, InfoLabel, &QLabel::setText);
    connect(&m_worker, &CMaintenanceWorker::Bar, this, [this](int done, int total) {
        ProgressBar->setMaximum(total);
        ProgressBar->setValue(done);
    });
    connect(&m_worker, &CMaintenanceWorker::Finished, this, &TSyncForm::TransferFinished);
    m_sync.SetProgressCallback([this](const QString &text) { m_worker.ReportLabel(text); });
    m_sync.SetBarCallback([this](int done, int total) { m_worker.ReportBar(done, total); });
    m_sync.SetCancelCheck([this] { return m_worker.CancelRequested(); });

    for (int i = 0; i < RecentTargets; ++i) {
        if (!settings.SyncDB(i).isEmpty())
            DBComboBox->addItem(settings.SyncDB(i));
    }
    DBComboBox->setCurrentIndex(-1);
    connect(DBComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            OpenTarget(DBComboBox->itemText(index));
    });
    SetButtonsEnabled(true);
    if (settings.SyncSelection() < DBComboBox->count())
        DBComboBox->setCurrentIndex(settings.SyncSelection());
}

TSyncForm::~TSyncForm()
{
    Settings &settings = m_settings;
    for (int i = 0; i < RecentTargets; ++i)
        settings.SetSyncDB(i, i < DBComboBox->count() ? DBComboBox->itemText(i) : QString());
    settings.SetSyncSelection(DBComboBox->currentIndex());
    settings.Save();
}

QWidget *TSyncForm::CreateTargetBox()
{
    auto *box = new QGroupBox(tr("Target Database"), this);
    auto *column = new QVBoxLayout(box);
    auto *locationLabel = new QLabel(tr("&Location:"), box);
    column->addWidget(locationLabel);
    auto *row = new QHBoxLayout;
    DBComboBox = new QComboBox(box);
    DBComboBox->setObjectName(QStringLiteral("DBComboBox"));
    locationLabel->setBuddy(DBComboBox);
    DBComboBox->setMinimumContentsLength(40);
    DBComboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    BrowseButton = new QPushButton(QStringLiteral("..."), box);
    BrowseButton->setObjectName(QStringLiteral("BrowseButton"));
    BrowseButton->setAccessibleName(tr("Browse"));
    connect(BrowseButton, &QPushButton::clicked, this, &TSyncForm::BrowseButtonClick);
    row->addWidget(DBComboBox, 1);
    row->addWidget(BrowseButton);
    column->addLayout(row);
    auto *contentsLabel = new QLabel(tr("Co&ntents:"), box);
    column->addWidget(contentsLabel);
    DBTreeWidget = new QTreeWidget(box);
    contentsLabel->setBuddy(DBTreeWidget);
    DBTreeWidget->setAccessibleName(tr("Contents"));
    DBTreeWidget->setObjectName(QStringLiteral("DBTreeWidget"));
    DBTreeWidget->setHeaderHidden(true);
    DBTreeWidget->setMinimumSize(360, 260);
    column->addWidget(DBTreeWidget, 1);

    // An animated busy bar, the steps' texts and a real bar of the groups
    // and persons done.
    AnimationPanel = new QWidget(box);
    AnimationPanel->setObjectName(QStringLiteral("AnimationPanel"));
    auto *panel = new QVBoxLayout(AnimationPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    auto *busyRow = new QHBoxLayout;
    BusyIndicator = new QProgressBar(AnimationPanel);
    BusyIndicator->setRange(0, 0);
    BusyIndicator->setTextVisible(false);
    busyRow->addWidget(new QLabel(tr("Synchronizing..."), AnimationPanel));
    busyRow->addWidget(BusyIndicator, 1);
    panel->addLayout(busyRow);
    InfoLabel = new QLabel(tr("Starting"), AnimationPanel);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    panel->addWidget(InfoLabel);
    auto *barRow = new QHBoxLayout;
    ProgressBar = new QProgressBar(AnimationPanel);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    CancelButton = new QPushButton(tr("C&ancel"), AnimationPanel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(CancelButton, &QPushButton::clicked, this, &TSyncForm::CancelButtonClick);
    barRow->addWidget(ProgressBar, 1);
    barRow->addWidget(CancelButton);
    panel->addLayout(barRow);
    AnimationPanel->hide();
    column->addWidget(AnimationPanel);

    ResultLabel = new QLabel(box);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    ResultLabel->setWordWrap(true);
    ResultLabel->hide();
    column->addWidget(ResultLabel);
    return box;
}

QWidget *TSyncForm::CreateInstructionsBox()
{
    auto *box = new QGroupBox(tr("Instructions"), this);
    auto *column = new QVBoxLayout(box);
    for (const QString &text :
         {tr("Synchronize - Both databases, current and target, will be merged."),
          tr("Export - Data from current database will be exported into target database."),
          tr("Import - Data from target database will be imported into current database.")}) {
        auto *label = new QLabel(text, box);
        label->setWordWrap(true);
        label->setMinimumWidth(220);
        column->addWidget(label);
    }
    column->addStretch();
    auto button = [box, column](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, box);
        b->setObjectName(name);
        column->addWidget(b);
        return b;
    };
    SyncButton = button(QStringLiteral("SyncButton"), tr("&Synchronize"));
    ExportButton = button(QStringLiteral("ExportButton"), tr("&Export"));
    ImportButton = button(QStringLiteral("ImportButton"), tr("&Import"));
    CloseButton = button(QStringLiteral("CloseButton"), tr("&Close"));
    connect(SyncButton, &QPushButton::clicked, this, [this] { StartTransfer(Direction::Both); });
    connect(ExportButton, &QPushButton::clicked, this, [this] { StartTransfer(Direction::Export); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { StartTransfer(Direction::Import); });
    connect(CloseButton, &QPushButton::clicked, this, &TSyncForm::CloseButtonClick);
    return box;
}

void TSyncForm::BrowseButtonClick()
{
    QFileDialog dialog(this, tr("Load database"), QFileInfo(m_registerPath).absolutePath(),
                       tr("SQLite-database files (*.s3db)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a new file becomes an empty register
    dialog.setDefaultSuffix(QStringLiteral("s3db"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        AddTarget(dialog.selectedFiles().constFirst());
}

void TSyncForm::AddTarget(const QString &path)
{
    if (DBComboBox->count() >= RecentTargets)
        DBComboBox->removeItem(0);
    DBComboBox->addItem(path);
    DBComboBox->setCurrentIndex(DBComboBox->count() - 1);
}

void TSyncForm::OpenTarget(const QString &path)
{
    if (m_worker.IsRunning() || !m_sync.OpenTarget(path))
        return;
    m_backups << m_sync.TargetBackups();
    FillTree();
    SetButtonsEnabled(true);
}

void TSyncForm::FillTree()
{
    DBTreeWidget->clear();
    CQelBDataManager *target = m_sync.Target();
    if (!target)
        return;
    BusyCursor busy;
    auto *root = new QTreeWidgetItem(DBTreeWidget, {target->Database()->FileName()});
    root->setIcon(0, VeltraIcons::Icon(QStringLiteral("database")));
    for (CQelGroup &group : target->Groups()) {
        QTreeWidgetItem *groupNode = Node(root, group.Name, "group");
        for (CQelPerson &person : group.PersonList) {
            QTreeWidgetItem *personNode = Node(groupNode, person.LastName + QLatin1Char(' ') + person.FirstName, "person");
            TestNodes(personNode, target->Tests<TestKind::Astrand>(&person), "astrandtest");
            TestNodes(personNode, target->Tests<TestKind::YMCA>(&person), "ymcatest");
            TestNodes(personNode, target->Tests<TestKind::Manual>(&person), "manualtest");
        }
    }
    DBTreeWidget->sortItems(0, Qt::AscendingOrder);
    root->setExpanded(true);
}

bool TSyncForm::StartTransfer(Direction direction)
{
    if (m_worker.IsRunning() || !m_sync.Target())
        return false;
    m_direction = direction;
    m_backupRefused = false;
    m_backupError.clear();
    SetButtonsEnabled(false);
    ResultLabel->hide();
    InfoLabel->setText(tr("Starting"));
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    BusyIndicator->setRange(0, 0);
    AnimationPanel->show();
    return m_worker.Start([this, direction] { return RunTransfer(direction); });
}

// On the worker thread: nothing here touches a widget.
bool TSyncForm::RunTransfer(Direction direction)
{
    auto connection = std::make_unique<SqliteConnection>(QString::fromLatin1(RegisterNames::DatabaseName));
    connection->Open(m_registerPath);
    m_backups << m_work.SetDatabase(std::move(connection));

    std::vector<RegisterConnection *> written;
    if (direction != Direction::Export)
        written.push_back(m_work.Database());
    if (direction != Direction::Import)
        written.push_back(m_sync.Target()->Database());
    for (RegisterConnection *db : written) {
        RegisterBackup::Result backup;
        if (!RegisterBackup::BeforeBulkChange(db, RegisterBackup::WithoutCopy::Ask, backup)) {
            m_backupRefused = true;
            m_backupError = backup.error;
            return false;
        }
        if (backup.made)
            m_backups << backup.path;
    }
    switch (direction) {
    case Direction::Import: return m_sync.Import();
    case Direction::Export: return m_sync.Export();
    case Direction::Both: return m_sync.Synchronize();
    }
    return false;
}

void TSyncForm::TransferFinished(bool ok, bool cancelled)
{
    m_transferred = true;
    AnimationPanel->hide();
    SetButtonsEnabled(true);
    ResultLabel->setText(ResultText());
    ResultLabel->show();
    if (!ok && !cancelled && !m_backupRefused) {
        const Str id = m_direction == Direction::Import   ? Str::SyncErrorImporting
                       : m_direction == Direction::Export ? Str::SyncErrorExporting
                                                          : Str::SyncErrorSynchronizing;
        UI().ShowMessage(LoadStr(id) + QLatin1Char('\n') + m_sync.Error(), UserInterface::Icon::Error);
    }
    FillTree();
    emit TransferEnded(ok);
}

QString TSyncForm::ResultText() const
{
    if (m_backupRefused)
        return m_backupError;
    if (!m_sync.Error().isEmpty())
        return m_sync.Error();
    QStringList lines;
    if (m_direction != Direction::Export)
        lines << AddedText(Str::AddedToThis, m_sync.AddedToCurrent());
    if (m_direction != Direction::Import)
        lines << AddedText(Str::AddedToTarget, m_sync.AddedToTarget());
    return lines.join(QLatin1Char('\n'));
}

void TSyncForm::CancelButtonClick()
{
    m_worker.AskToCancel(LoadStr(Str::CancelTransferQuestion));
}

// The transfers need a target.
void TSyncForm::SetButtonsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(DBComboBox), static_cast<QWidget *>(BrowseButton),
                       static_cast<QWidget *>(CloseButton)})
        w->setEnabled(on);
    for (QPushButton *b : {SyncButton, ExportButton, ImportButton})
        b->setEnabled(on && m_sync.Target());
}

void TSyncForm::CloseButtonClick()
{
    if (m_worker.IsRunning())
        return;
    // After a transfer the caller reloads whatever was stored.
    done(m_transferred ? QDialog::Accepted : QDialog::Rejected);
}

void TSyncForm::reject()
{
    CloseButtonClick();
}

void TSyncForm::closeEvent(QCloseEvent *event)
{
    if (m_worker.IsRunning()) {
        event->ignore();
        return;
    }
    event->accept();
    CloseButtonClick();
}
