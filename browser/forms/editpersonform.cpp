#include "browser/forms/editpersonform.h"

#include "base/qeldate.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/cqelperson.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TUpDownEdit::TUpDownEdit(int minimum, int maximum, int value, QWidget *parent)
    : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(value);
    lineEdit()->setReadOnly(true);
}

namespace {

QLineEdit *NamedEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

TEditPersonForm::TEditPersonForm(const QStringList &countryNames, bool metric, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EditPersonForm"));
    setWindowTitle(QStringLiteral("Person Information"));

    GroupBox1 = new QGroupBox(QStringLiteral("General:"), this);
    FirstNameEdit = NamedEdit("FirstNameEdit", GroupBox1);
    LastNameEdit = NamedEdit("LastNameEdit", GroupBox1);
    AddressEdit = NamedEdit("AddressEdit", GroupBox1);
    TownEdit = NamedEdit("TownEdit", GroupBox1);
    PostCodeEdit = NamedEdit("PostCodeEdit", GroupBox1);
    CountryComboBox = new QComboBox(GroupBox1);
    CountryComboBox->setObjectName(QStringLiteral("CountryComboBox"));
    CountryComboBox->setMaxVisibleItems(10);
    PhoneEdit = NamedEdit("PhoneEdit", GroupBox1);
    EmailEdit = NamedEdit("EmailEdit", GroupBox1);
    MailBitBtn = new QToolButton(GroupBox1);
    MailBitBtn->setObjectName(QStringLiteral("MailBitBtn"));
    MailBitBtn->setText(QStringLiteral("@"));
    MailBitBtn->setToolTip(QStringLiteral("Send E-mail to this Person"));
    MailBitBtn->setFocusPolicy(Qt::NoFocus);
    auto *mailRow = new QHBoxLayout;
    mailRow->addWidget(EmailEdit);
    mailRow->addWidget(MailBitBtn);
    auto *general = new QFormLayout(GroupBox1);
    general->addRow(QStringLiteral("First Name:"), FirstNameEdit);
    general->addRow(QStringLiteral("Last Name:"), LastNameEdit);
    general->addRow(QStringLiteral("Street Address:"), AddressEdit);
    general->addRow(QStringLiteral("Town:"), TownEdit);
    general->addRow(QStringLiteral("PostCode (zip):"), PostCodeEdit);
    general->addRow(QStringLiteral("Country:"), CountryComboBox);
    general->addRow(QStringLiteral("Phone Number:"), PhoneEdit);
    general->addRow(QStringLiteral("E-Mail:"), mailRow);

    GroupBox2 = new QGroupBox(QStringLiteral("Physical Attributes:"), this);
    HeightLabel = new QLabel(GroupBox2);
    HeightUpDown = new TUpDownEdit(1, 250, 175, GroupBox2);
    HeightUpDown->setObjectName(QStringLiteral("HeightUpDown"));
    InchUpDown = new TUpDownEdit(0, 11, 0, GroupBox2);
    InchUpDown->setObjectName(QStringLiteral("InchUpDown"));
    WeightLabel = new QLabel(GroupBox2);
    WeightUpDown = new TUpDownEdit(1, 999, 70, GroupBox2);
    WeightUpDown->setObjectName(QStringLiteral("WeightUpDown"));
    MaleRadioButton = new QRadioButton(QStringLiteral("Male"), GroupBox2);
    MaleRadioButton->setObjectName(QStringLiteral("MaleRadioButton"));
    FemaleRadioButton = new QRadioButton(QStringLiteral("Female"), GroupBox2);
    FemaleRadioButton->setObjectName(QStringLiteral("FemaleRadioButton"));
    MaleRadioButton->setChecked(true);
    DateTimePicker = new QDateEdit(GroupBox2);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    DateTimePicker->setCalendarPopup(true);
    AddInfoMemo = new QPlainTextEdit(GroupBox2);
    AddInfoMemo->setObjectName(QStringLiteral("AddInfoMemo"));
    AddInfoMemo->setTabChangesFocus(true);

    auto *heightRow = new QHBoxLayout;
    heightRow->addWidget(HeightUpDown);
    heightRow->addWidget(InchUpDown);
    heightRow->addStretch();
    auto *weightRow = new QHBoxLayout;
    weightRow->addWidget(WeightUpDown);
    weightRow->addStretch();
    auto *sexRow = new QHBoxLayout;
    sexRow->addWidget(MaleRadioButton);
    sexRow->addWidget(FemaleRadioButton);
    sexRow->addStretch();
    auto *physical = new QFormLayout(GroupBox2);
    physical->addRow(HeightLabel, heightRow);
    physical->addRow(WeightLabel, weightRow);
    physical->addRow(QStringLiteral("Sex:"), sexRow);
    physical->addRow(QStringLiteral("Birth Date:"), DateTimePicker);
    physical->addRow(QStringLiteral("Additional Info:"), AddInfoMemo);

    auto *buttons = new QDialogButtonBox(this);
    OKBitBtn = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::ActionRole);
    OKBitBtn->setObjectName(QStringLiteral("OKBitBtn"));
    OKBitBtn->setDefault(true);
    CancelBitBtn = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    CancelBitBtn->setObjectName(QStringLiteral("CancelBitBtn"));
    connect(OKBitBtn, &QPushButton::clicked, this, &TEditPersonForm::OKBitBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(buttons);

    QWidget *order[] = {FirstNameEdit, LastNameEdit, AddressEdit, TownEdit, PostCodeEdit,
                        CountryComboBox, PhoneEdit, EmailEdit, HeightUpDown, InchUpDown,
                        WeightUpDown, MaleRadioButton, FemaleRadioButton, DateTimePicker,
                        AddInfoMemo, OKBitBtn, CancelBitBtn};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    CountryComboBox->addItems(countryNames);
    if (metric)
        ShowMetricUnits();
    else
        ShowImperialUnits();

    setMinimumSize(384, 514);
    resize(384, 514);
}

void TEditPersonForm::ShowMetricUnits()
{
    m_metric = true;
    HeightLabel->setText(LoadStr(6105) + QLatin1Char(' ') + LoadStr(6107));
    WeightLabel->setText(LoadStr(6106) + QLatin1Char(' ') + LoadStr(6108));
    InchUpDown->hide();
}

void TEditPersonForm::ShowImperialUnits()
{
    m_metric = false;
    HeightLabel->setText(LoadStr(6105) + QLatin1Char(' ') + LoadStr(6109));
    WeightLabel->setText(LoadStr(6106) + QLatin1Char(' ') + LoadStr(6110));
    InchUpDown->show();
}

void TEditPersonForm::LoadFromPerson(const CQelPerson &person)
{
    FirstNameEdit->setText(person.FirstName);
    LastNameEdit->setText(person.LastName);
    AddressEdit->setText(person.StreetAddress);
    TownEdit->setText(person.Town);
    PostCodeEdit->setText(person.PostCode);
    PhoneEdit->setText(person.Phone);
    EmailEdit->setText(person.EMail);
    AddInfoMemo->setPlainText(person.AdditionalInfo);
    if (person.Sex == QLatin1String("F"))
        FemaleRadioButton->setChecked(true);
    else
        MaleRadioButton->setChecked(true);
    DateTimePicker->setDate(QelDate::ToDate(person.DateOfBirth));
    CountryComboBox->setCurrentIndex(CountryComboBox->findText(person.Country, Qt::MatchExactly));
    if (m_metric) {
        HeightUpDown->setValue(person.Height);
        WeightUpDown->setValue(person.Weight / 1000);
    } else {
        int feet = 0, inches = 0;
        m_conversions.CmToFeetInches(person.Height, feet, inches);
        HeightUpDown->setValue(feet);
        InchUpDown->setValue(inches);
        WeightUpDown->setValue(person.Weight / 454);
    }
}

void TEditPersonForm::OKBitBtnClick()
{
    // Names made of spaces count as entered.
    if (FirstNameEdit->text().isEmpty() || LastNameEdit->text().isEmpty()) {
        UI().ShowMessage(LoadStr(6101), UserInterface::Icon::Information);
        return;
    }
    accept();
}

bool TEditPersonForm::StoreToPerson(CQelPerson &person) const
{
    person.FirstName = FirstNameEdit->text();
    person.LastName = LastNameEdit->text();
    person.AdditionalInfo = AddInfoMemo->toPlainText();
    person.StreetAddress = AddressEdit->text();
    person.Town = TownEdit->text();
    person.PostCode = PostCodeEdit->text();
    person.Phone = PhoneEdit->text();
    person.EMail = EmailEdit->text();
    person.Sex = FemaleRadioButton->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
    person.DateOfBirth = QelDate::FromDate(DateTimePicker->date());
    person.Country = CountryComboBox->currentText();
    if (m_metric) {
        person.Height = HeightUpDown->value();
        person.Weight = WeightUpDown->value() * 1000;
    } else {
        person.Height = m_conversions.FeetInchesToCm(HeightUpDown->value(), InchUpDown->value());
        // Pounds to the nearest half kilogram, halves upwards.
        const double kilograms = WeightUpDown->value() * 0.454;
        person.Weight = 500 * static_cast<int>(std::trunc(2 * (kilograms + 0.25)));
    }
    return true;
}
