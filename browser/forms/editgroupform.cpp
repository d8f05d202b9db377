#include "browser/forms/editgroupform.h"

#include "base/userinterface.h"
#include "browser/forms/formcolumns.h"
#include "register/cqelgroup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

    GroupBox1 = new QGroupBox(tr("General:"), this);
    NameEdit = new QLineEdit(GroupBox1);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    AddInfoMemo = new QPlainTextEdit(GroupBox1);
    AddInfoMemo->setObjectName(QStringLiteral("AddInfoMemo"));
    AddInfoMemo->setTabChangesFocus(true);
    auto *general = new QFormLayout(GroupBox1);
    general->addRow(tr("Group Name:"), NameEdit);
    general->addRow(tr("Additional Info:"), AddInfoMemo);

    GroupBox2 = new QGroupBox(tr("Contact Person:"), this);
    FNameEdit = new QLineEdit(GroupBox2);
    FNameEdit->setObjectName(QStringLiteral("FNameEdit"));
    LNameEdit = new QLineEdit(GroupBox2);
    LNameEdit->setObjectName(QStringLiteral("LNameEdit"));
    PhoneEdit = new QLineEdit(GroupBox2);
    PhoneEdit->setObjectName(QStringLiteral("PhoneEdit"));
    EMailEdit = new QLineEdit(GroupBox2);
    EMailEdit->setObjectName(QStringLiteral("EMailEdit"));
    MailBitBtn = new QToolButton(GroupBox2);
    MailBitBtn->setObjectName(QStringLiteral("MailBitBtn"));
    MailBitBtn->setText(QStringLiteral("@"));
    MailBitBtn->setToolTip(tr("Send E-mail to this Person"));
    MailBitBtn->setFocusPolicy(Qt::NoFocus);
    auto *mailRow = new QHBoxLayout;
    mailRow->addWidget(EMailEdit);
    mailRow->addWidget(MailBitBtn);
    auto *contact = new QFormLayout(GroupBox2);
    contact->addRow(tr("First Name:"), FNameEdit);
    contact->addRow(tr("Last Name:"), LNameEdit);
    contact->addRow(tr("Phone:"), PhoneEdit);
    contact->addRow(tr("E-Mail:"), mailRow);
    AlignFormColumns({general, contact});

    auto *buttons = new QDialogButtonBox(this);
    OKBitBtn = buttons->addButton(tr("OK"), QDialogButtonBox::ActionRole);
    OKBitBtn->setObjectName(QStringLiteral("OKBitBtn"));
    OKBitBtn->setDefault(true);
    CancelBitBtn = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelBitBtn->setObjectName(QStringLiteral("CancelBitBtn"));
    connect(OKBitBtn, &QPushButton::clicked, this, &TEditGroupForm::OKBitBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(buttons);

    setTabOrder(NameEdit, AddInfoMemo);
    setTabOrder(AddInfoMemo, FNameEdit);
    setTabOrder(FNameEdit, LNameEdit);
    setTabOrder(LNameEdit, PhoneEdit);
    setTabOrder(PhoneEdit, EMailEdit);
    setTabOrder(EMailEdit, OKBitBtn);
    setTabOrder(OKBitBtn, CancelBitBtn);

    // The size the form is laid out at, or what the texts need in this
    // machine's fonts.
    setMinimumSize(QSize(364, 344).expandedTo(layout->totalMinimumSize()));
    resize(minimumSize());
}

// A group needs a name; one made only of spaces is none.
void TEditGroupForm::OKBitBtnClick()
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
