#include "browser/forms/editgroupform.h"

#include "base/userinterface.h"
#include "browser/forms/formcolumns.h"
#include "register/cqelgroup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TEditGroupForm::TEditGroupForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EditGroupForm"));
    setWindowTitle(tr("Group Information"));

    GeneralGroupBox = new QGroupBox(tr("General:"), this);
    NameEdit = new QLineEdit(GeneralGroupBox);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    AddInfoMemo = new QPlainTextEdit(GeneralGroupBox);
    AddInfoMemo->setObjectName(QStringLiteral("AddInfoMemo"));
    AddInfoMemo->setTabChangesFocus(true);
    auto *general = new QFormLayout(GeneralGroupBox);
    general->addRow(tr("Group &Name:"), NameEdit);
    general->addRow(tr("Additional &Info:"), AddInfoMemo);

    ContactPersonGroupBox = new QGroupBox(tr("Contact Person:"), this);
    FNameEdit = new QLineEdit(ContactPersonGroupBox);
    FNameEdit->setObjectName(QStringLiteral("FNameEdit"));
    LNameEdit = new QLineEdit(ContactPersonGroupBox);
    LNameEdit->setObjectName(QStringLiteral("LNameEdit"));
    PhoneEdit = new QLineEdit(ContactPersonGroupBox);
    PhoneEdit->setObjectName(QStringLiteral("PhoneEdit"));
    EMailEdit = new QLineEdit(ContactPersonGroupBox);
    EMailEdit->setObjectName(QStringLiteral("EMailEdit"));
    MailButton = new QToolButton(ContactPersonGroupBox);
    MailButton->setObjectName(QStringLiteral("MailButton"));
    MailButton->setText(QStringLiteral("@"));
    MailButton->setToolTip(tr("Send E-mail to this Person"));
    MailButton->setFocusPolicy(Qt::NoFocus);
    auto *mailRow = new QHBoxLayout;
    mailRow->addWidget(EMailEdit);
    mailRow->addWidget(MailButton);
    auto *contact = new QFormLayout(ContactPersonGroupBox);
    contact->addRow(tr("&First Name:"), FNameEdit);
    contact->addRow(tr("&Last Name:"), LNameEdit);
    contact->addRow(tr("&Phone:"), PhoneEdit);
    auto *mailLabel = new QLabel(tr("&E-Mail:"), ContactPersonGroupBox);
    mailLabel->setBuddy(EMailEdit);
    contact->addRow(mailLabel, mailRow);
    AlignFormColumns({general, contact});

    auto *buttons = new QDialogButtonBox(this);
    OKButton = buttons->addButton(tr("&OK"), QDialogButtonBox::ActionRole);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(OKButton, &QPushButton::clicked, this, &TEditGroupForm::OKButtonClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GeneralGroupBox);
    layout->addWidget(ContactPersonGroupBox);
    layout->addWidget(buttons);

    setTabOrder(NameEdit, AddInfoMemo);
    setTabOrder(AddInfoMemo, FNameEdit);
    setTabOrder(FNameEdit, LNameEdit);
    setTabOrder(LNameEdit, PhoneEdit);
    setTabOrder(PhoneEdit, EMailEdit);
    setTabOrder(EMailEdit, OKButton);
    setTabOrder(OKButton, CancelButton);

    // The size the form is laid out at, or what the texts need in this
    // machine's fonts.
    setMinimumSize(QSize(364, 344).expandedTo(layout->totalMinimumSize()));
    resize(minimumSize());
}

// A group needs a name; one made only of spaces is none.
void TEditGroupForm::OKButtonClick()
{
    if (NameEdit->text().trimmed().isEmpty()) {
        UI().ShowMessage(tr("Please enter a name for the group."), UserInterface::Icon::Information);
        NameEdit->setFocus();
        return;
    }
    accept();
}

void TEditGroupForm::LoadFromGroup(const CQelGroup &group)
{
    FNameEdit->setText(group.ContactFirstName);
    LNameEdit->setText(group.ContactLastName);
    PhoneEdit->setText(group.ContactPhone);
    EMailEdit->setText(group.ContactEmail);
    AddInfoMemo->setPlainText(group.AdditionalInfo);
    NameEdit->setText(group.Name);
}

bool TEditGroupForm::StoreToGroup(CQelGroup &group) const
{
    group.ContactFirstName = FNameEdit->text();
    group.ContactLastName = LNameEdit->text();
    group.ContactPhone = PhoneEdit->text();
    group.ContactEmail = EMailEdit->text();
    group.AdditionalInfo = AddInfoMemo->toPlainText();
    group.Name = NameEdit->text();
    return true;
}
