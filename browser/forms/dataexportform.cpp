#include "browser/forms/dataexportform.h"

#include "base/stringtable.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QGroupBox *RadioGroup(const QString &title, const QStringList &items, QButtonGroup *&buttons, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items[i], box);
        buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    buttons->button(0)->setChecked(true);
    return box;
}

// An edit that only its arrows change, in seconds from 0 to 1000.
QSpinBox *Seconds(int start, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(0, 1000);
    spin->setValue(start);
    spin->findChild<QLineEdit *>()->setReadOnly(true);
    return spin;
}

} // namespace

TExportForm::TExportForm(QWidget *parent, const QString &suggestedName, const QString &folder)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_suggestedName(suggestedName)
    , m_folder(folder)
{
    setWindowTitle(tr("Select Destination"));
    auto *layout = new QVBoxLayout(this);
    exportRadioGroup = RadioGroup(tr(" Export Data To "),
                                  {tr("Clip&board"), tr("&Text File"), tr("E&xcel File")},
                                  exportButtons, this);
    layout->addWidget(exportRadioGroup);
    TimeRadioGroup = RadioGroup(tr(" Test Data from "),
                                {tr("&Whole Test"), tr("Chart's &Limits"),
                                 tr("Custom &Period:")},
                                timeButtons, this);
    auto *period = new QHBoxLayout;
    MinUpDown = Seconds(0, TimeRadioGroup);
    MaxUpDown = Seconds(360, TimeRadioGroup);
    period->addSpacing(16);
    period->addWidget(MinUpDown);
    period->addWidget(new QLabel(QStringLiteral("_"), TimeRadioGroup));
    period->addWidget(MaxUpDown);
    period->addWidget(new QLabel(tr("[s]"), TimeRadioGroup));
    period->addStretch();
    static_cast<QVBoxLayout *>(TimeRadioGroup->layout())->addLayout(period);
    layout->addWidget(TimeRadioGroup);
    auto *buttons = new QHBoxLayout;
    OKButton = new QPushButton(tr("&OK"), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(tr("&Cancel"), this);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(OKButton, &QPushButton::clicked, this, &TExportForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TExportForm::OKButtonClick()
{
    const int destination = exportButtons->checkedId();
    if (destination != 0) {
        const bool text = destination == 1;
        const QString suffix = text ? QStringLiteral("txt") : QStringLiteral("xlsx");
        // The desktop's own file dialog where it has one.
        QFileDialog save(this);
        save.setAcceptMode(QFileDialog::AcceptSave);
        save.setNameFilter(text ? LoadStr(Str::TextFilesFilter) : LoadStr(Str::ExcelFilesFilter));
        save.setDefaultSuffix(suffix);
        const QDir start(!m_folder.isEmpty() && QDir(m_folder).exists() ? m_folder : save.directory().absolutePath());
        save.setDirectory(start);
        if (!m_suggestedName.isEmpty())
            save.selectFile(start.filePath(m_suggestedName + QLatin1Char('.') + suffix));
        // Cancelled, the file dialog leaves the user here to choose again.
        if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
            return;
        m_fileName = save.selectedFiles().first();
        m_folder = QFileInfo(m_fileName).absolutePath();
    }
    accept();
}

ExportChoice TExportForm::Choice() const
{
    ExportChoice choice;
    choice.destination = static_cast<ExportDestination>(exportButtons->checkedId());
    choice.fileName = m_fileName;
    choice.period = static_cast<ExportChoice::Period>(timeButtons->checkedId());
    choice.first = MinUpDown->value();
    choice.last = MaxUpDown->value();
    return choice;
}

std::optional<ExportChoice> TExportForm::Choose(QWidget *owner, const QString &suggestedName, QString &folder)
{
    TExportForm form(owner, suggestedName, folder);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    folder = form.Folder();
    return form.Choice();
}
