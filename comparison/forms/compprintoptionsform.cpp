#include "comparison/forms/compprintoptionsform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TCompareReportPrintOptionsForm::TCompareReportPrintOptionsForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Print Options"));
    auto *layout = new QVBoxLayout(this);
    auto *names = new QGroupBox(tr("Person Names"), this);
    names->setObjectName(QStringLiteral("ShowNamesRadioGroup"));
    auto *namesLayout = new QVBoxLayout(names);
    ShowAllNamesButton = new QRadioButton(tr("Show &All Names"), names);
    HideNamesButton = new QRadioButton(tr("&Hide Names"), names);
    ShowAllNamesButton->setChecked(true);
    namesLayout->addWidget(ShowAllNamesButton);
    namesLayout->addWidget(HideNamesButton);
    layout->addWidget(names);

    auto *buttons = new QHBoxLayout;
    PrintButton = new QPushButton(tr("&Print"), this);
    PrintButton->setDefault(true);
    CancelButton = new QPushButton(tr("&Cancel"), this);
    connect(PrintButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(PrintButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
}

bool TCompareReportPrintOptionsForm::ShowNames() const
{
    return ShowAllNamesButton->isChecked();
}
