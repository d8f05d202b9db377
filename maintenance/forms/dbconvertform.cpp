#include "maintenance/forms/dbconvertform.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/registerconnection.h"
#include "register/registerbackup.h"
#include "register/registernames.h"
#include "ui/windowplacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The folder with a closing separator, as the old tables are addressed.
QString FolderPath(const QString &text)
{
    const QString path = QDir::fromNativeSeparators(text.trimmed());
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString RecordsText(Str id, const AddedRecords &records)
{
    return LoadStr(id).arg(records.groups).arg(records.persons).arg(records.tests.Total()).arg(records.tags);
}

} // namespace

TDBConvertForm::TDBConvertForm(const QString &registerPath, const QString &folder, QWidget *parent)
    : QDialog(parent), m_registerPath(registerPath)
{
    setWindowTitle(tr("Database Conversion"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *folderBox = new QGroupBox(tr("Select or use the default QelDB20 directory"), this);
    auto *folderColumn = new QVBoxLayout(folderBox);
    folderColumn->addWidget(
        new QLabel(tr("Conversion can take several minutes depending on the size of the database."), folderBox));
    auto *row = new QHBoxLayout;
    auto *locationLabel = new QLabel(tr("&Location:"), folderBox);
    row->addWidget(locationLabel);
    DirEdit = new QLineEdit(QDir::toNativeSeparators(FolderPath(folder)), folderBox);
    locationLabel->setBuddy(DirEdit);
    DirEdit->setObjectName(QStringLiteral("DirEdit"));
    DirEdit->setMinimumWidth(360);
    DirButton = new QPushButton(QStringLiteral("..."), folderBox);
    DirButton->setObjectName(QStringLiteral("DirButton"));
    connect(DirButton, &QPushButton::clicked, this, &TDBConvertForm::DirButtonClick);
    row->addWidget(DirEdit, 1);
    row->addWidget(DirButton);
    folderColumn->addLayout(row);
    layout->addWidget(folderBox);

    auto *partsBox = new QGroupBox(tr("Select the components you wish to import from the old database"), this);
    auto *parts = new QVBoxLayout(partsBox);
    GroupsCheckBox = new QCheckBox(tr("&Groups and Persons"), partsBox);
    GroupsCheckBox->setObjectName(QStringLiteral("GroupsCheckBox"));
    GroupsCheckBox->setChecked(true);
    OtherCheckBox = new QCheckBox(tr("&Tests, Test Settings and Custom Protocols"), partsBox);
    OtherCheckBox->setObjectName(QStringLiteral("OtherCheckBox"));
    OtherCheckBox->setChecked(true);
    // Groups and persons are always imported.
    connect(GroupsCheckBox, &QCheckBox::clicked, GroupsCheckBox, [this] { GroupsCheckBox->setChecked(true); });
    connect(OtherCheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            GroupsCheckBox->setChecked(true);
    });
    ConvertButton = new QPushButton(tr("Con&vert"), partsBox);
    ConvertButton->setObjectName(QStringLiteral("ConvertButton"));
    connect(ConvertButton, &QPushButton::clicked, this, &TDBConvertForm::ConvertButtonClick);
    parts->addWidget(GroupsCheckBox);
    parts->addWidget(OtherCheckBox);
    parts->addWidget(ConvertButton, 0, Qt::AlignRight);
    layout->addWidget(partsBox);

    ResultLabel = new QLabel(this);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    ResultLabel->setWordWrap(true);
    ResultLabel->hide();
    layout->addWidget(ResultLabel);

    auto *strip = new QHBoxLayout;
    ProgressLabel = new QLabel(this);
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    ProgressLabel->setMinimumWidth(120);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    CancelButton = new QPushButton(tr("&Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setEnabled(false);
    connect(CancelButton, &QPushButton::clicked, this, &TDBConvertForm::CancelButtonClick);
    strip->addWidget(ProgressLabel);
    strip->addWidget(ProgressBar, 1);
    strip->addWidget(CancelButton);
    layout->addLayout(strip);
    CloseButton = new QPushButton(tr("Cl&ose"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &TDBConvertForm::CloseButtonClick);
    layout->addWidget(CloseButton, 0, Qt::AlignRight);

    connect(&m_worker, &CMaintenanceWorker::Label, this, &TDBConvertForm::SetProgressLabel);
    connect(&m_worker, &CMaintenanceWorker::Bar, this, &TDBConvertForm::SetProgressBar);
    connect(&m_worker, &CMaintenanceWorker::Finished, this, &TDBConvertForm::ImportFinished);
    m_import.SetLabelCallback([this](const QString &text) { m_worker.ReportLabel(text); });
    m_import.SetBarCallback([this](int position, int maximum) { m_worker.ReportBar(position, maximum); });
    m_import.SetCancelCheck([this] { return m_worker.CancelRequested(); });
    adjustSize();
    // Opened at start-up before the main window exists, or from its menu.
    WindowPlacement::Place(*this);
}

void TDBConvertForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

void TDBConvertForm::DirButtonClick()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Select old database"), DirEdit->text(),
                                                      tr("Database files (*.db)"));
    if (!file.isEmpty())
        DirEdit->setText(QDir::toNativeSeparators(FolderPath(QFileInfo(file).absolutePath())));
}

void TDBConvertForm::SetProgressLabel(const QString &text)
{
    ProgressLabel->setText(text);
}

// The order keeps the position inside the range at every step.
void TDBConvertForm::SetProgressBar(int position, int maximum)
{
    if (ProgressBar->maximum() < position) {
        ProgressBar->setMaximum(maximum);
        ProgressBar->setValue(position);
    } else {
        ProgressBar->setValue(position);
        ProgressBar->setMaximum(maximum);
    }
}

void TDBConvertForm::ConvertButtonClick()
{
    if (m_worker.IsRunning())
        return;
    m_result.clear();
    m_backupError.clear();
    ResultLabel->hide();
    SetControlsEnabled(false);
    const QString folder = FolderPath(DirEdit->text());
    const bool importTests = OtherCheckBox->isChecked();
    m_worker.Start([this, folder, importTests] { return RunImport(folder, importTests); });
}

// On the worker thread: nothing here touches a widget.
bool TDBConvertForm::RunImport(const QString &folder, bool importTests)
{
    auto connection = std::make_unique<SqliteConnection>(QString::fromLatin1(RegisterNames::DatabaseName));
    connection->Open(m_registerPath);
    m_backups << m_work.SetDatabase(std::move(connection));
    RegisterBackup::Result backup;
    if (!RegisterBackup::BeforeBulkChange(m_work.Database(), RegisterBackup::WithoutCopy::Ask, backup)) {
        m_backupError = backup.error;
        return false;
    }
    if (backup.made)
        m_backups << backup.path;
    return m_import.ImportOld(folder, importTests);
}

void TDBConvertForm::ImportFinished(bool ok, bool cancelled)
{
    SetControlsEnabled(true);
    if (ok) {
        m_imported = true;
        m_result = RecordsText(Str::AddedToThis, m_import.Added());
        const AddedRecords &present = m_import.AlreadyPresent();
        if (present.groups + present.persons + present.tests.Total() + present.tags > 0)
            m_result += QLatin1Char('\n') + RecordsText(Str::AlreadyInThis, present);
    } else {
        m_result = m_backupError.isEmpty() ? m_import.Error() : m_backupError;
    }
    emit ImportEnded(ok);
    if (ok) {
        ProgressLabel->setText(tr("Done"));
        ResultLabel->setText(m_result);
        ResultLabel->show();
        CloseButton->setFocus();
        return;
    }
    // A refused backup was answered already; a cancel was asked for.
    if (!cancelled && m_backupError.isEmpty())
        UI().ShowMessage(m_result, UserInterface::Icon::Error);
    ProgressLabel->setText(m_result.section(QLatin1Char('\n'), 0, 0));
}

void TDBConvertForm::CancelButtonClick()
{
    m_worker.AskToCancel(LoadStr(Str::CancelTransferQuestion));
}

void TDBConvertForm::SetControlsEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(DirEdit), static_cast<QWidget *>(DirButton),
                       static_cast<QWidget *>(GroupsCheckBox), static_cast<QWidget *>(OtherCheckBox),
                       static_cast<QWidget *>(ConvertButton), static_cast<QWidget *>(CloseButton)})
        w->setEnabled(on);
    CancelButton->setEnabled(!on);
}

void TDBConvertForm::CloseButtonClick()
{
    if (m_worker.IsRunning())
        return;
    // After a stored import the caller reloads the register.
    done(m_imported ? QDialog::Accepted : QDialog::Rejected);
}

void TDBConvertForm::reject()
{
    CloseButtonClick();
}

void TDBConvertForm::closeEvent(QCloseEvent *event)
{
    if (m_worker.IsRunning()) {
        event->ignore();
        return;
    }
    event->accept();
    CloseButtonClick();
}
