#include "browser/forms/movepersonform.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TMovePersonForm::TMovePersonForm(const QString &personName, const QStringList &groupNames, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MovePersonForm"));
    setWindowTitle(tr("Move to Group"));

    // The label names the list, so an '&' of the name is doubled to show as itself.
    auto *label = new QLabel(tr("Move %1 to the &group:").arg(QString(personName).replace(QLatin1Char('&'), QStringLiteral("&&"))), this);
    label->setTextFormat(Qt::PlainText);
    GroupList = new QListWidget(this);
    GroupList->setObjectName(QStringLiteral("GroupList"));
    GroupList->addItems(groupNames);
    GroupList->setCurrentRow(0);
    label->setBuddy(GroupList);
    GroupList->setAccessibleName(tr("Group"));
    connect(GroupList, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKButton = buttons->button(QDialogButtonBox::Ok);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = buttons->button(QDialogButtonBox::Cancel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(GroupList);
    layout->addWidget(buttons);
    GroupList->setFocus();
}

std::optional<int> TMovePersonForm::ChosenGroup() const
{
    const int row = GroupList->currentRow();
    return row >= 0 ? std::optional<int>(row) : std::nullopt;
}

std::optional<int> TMovePersonForm::Choose(const QString &personName, const QStringList &groupNames, QWidget *parent)
{
    TMovePersonForm form(personName, groupNames, parent);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.ChosenGroup();
}
