#include "browser/forms/editpersonform.h"

#include "base/qeldate.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "browser/birthdate.h"
#include "browser/forms/formcolumns.h"
#include "register/cqelperson.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cmath>

namespace {

// Grams in a pound, as every window of the program converts them.
constexpr double GramsPerPound = 454.0;

QSpinBox *NamedSpinBox(const char *name, int minimum, int maximum, int value, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

QLineEdit *NamedEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

TDateField::TDateField(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this))
{
    m_edit->setPlaceholderText(tr("d.m.yyyy"));
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_edit);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_edit, 1);
    row->addWidget(m_button);
    connect(m_button, &QToolButton::clicked, this, &TDateField::ShowCalendar);
}

QDate TDateField::date() const
{
    return BirthDate::Parse(m_edit->text());
}

void TDateField::setDate(const QDate &date)
{
    m_edit->setText(BirthDate::Text(date));
}

void TDateField::ShowCalendar()
{
    QMenu popup(this);
    auto *calendar = new QCalendarWidget(&popup);
    calendar->setObjectName(QStringLiteral("BirthDateCalendar"));
    if (date().isValid())
        calendar->setSelectedDate(date());
    auto *holder = new QWidgetAction(&popup);
    holder->setDefaultWidget(calendar);
    popup.addAction(holder);
    connect(calendar, &QCalendarWidget::clicked, &popup, [this, &popup](const QDate &picked) {
        setDate(picked);
        popup.close();
    });
    popup.exec(mapToGlobal(QPoint(0, height())));
}

TEditPersonForm::TEditPersonForm(const QStringList &countryNames, bool metric, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EditPersonForm"));
    setWindowTitle(tr("Person Information"));

    GeneralGroupBox = new QGroupBox(tr("General:"), this);
    FirstNameEdit = NamedEdit("FirstNameEdit", GeneralGroupBox);
    LastNameEdit = NamedEdit("LastNameEdit", GeneralGroupBox);
    AddressEdit = NamedEdit("AddressEdit", GeneralGroupBox);
    TownEdit = NamedEdit("TownEdit", GeneralGroupBox);
    PostCodeEdit = NamedEdit("PostCodeEdit", GeneralGroupBox);
    CountryComboBox = new QComboBox(GeneralGroupBox);
    CountryComboBox->setObjectName(QStringLiteral("CountryComboBox"));
    CountryComboBox->setMaxVisibleItems(10);
    // Styles that open the list as a menu over the field show every entry;
    // a plain list honours the 10 rows.
    CountryComboBox->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    PhoneEdit = NamedEdit("PhoneEdit", GeneralGroupBox);
    EmailEdit = NamedEdit("EmailEdit", GeneralGroupBox);
    MailButton = new QToolButton(GeneralGroupBox);
    MailButton->setObjectName(QStringLiteral("MailButton"));
    MailButton->setText(QStringLiteral("@"));
    MailButton->setToolTip(tr("Send E-mail to this Person"));
    MailButton->setFocusPolicy(Qt::NoFocus);
    auto *mailRow = new QHBoxLayout;
    mailRow->addWidget(EmailEdit);
    mailRow->addWidget(MailButton);
    auto *general = new QFormLayout(GeneralGroupBox);
    general->addRow(tr("&First Name:"), FirstNameEdit);
    general->addRow(tr("&Last Name:"), LastNameEdit);
    general->addRow(tr("&Street Address:"), AddressEdit);
    general->addRow(tr("&Town:"), TownEdit);
    general->addRow(tr("&PostCode (zip):"), PostCodeEdit);
    general->addRow(tr("Co&untry:"), CountryComboBox);
    general->addRow(tr("P&hone Number:"), PhoneEdit);
    auto *mailLabel = new QLabel(tr("&E-Mail:"), GeneralGroupBox);
    mailLabel->setBuddy(EmailEdit);
    general->addRow(mailLabel, mailRow);

    PhysicalAttributesGroupBox = new QGroupBox(tr("Physical Attributes:"), this);
    HeightLabel = new QLabel(PhysicalAttributesGroupBox);
    HeightUpDown = NamedSpinBox("HeightUpDown", 1, 250, 175, PhysicalAttributesGroupBox);
    InchUpDown = NamedSpinBox("InchUpDown", 0, 11, 0, PhysicalAttributesGroupBox);
    WeightLabel = new QLabel(PhysicalAttributesGroupBox);
    WeightUpDown = new QDoubleSpinBox(PhysicalAttributesGroupBox);
    WeightUpDown->setObjectName(QStringLiteral("WeightUpDown"));
    WeightUpDown->setDecimals(1);
    WeightUpDown->setRange(1, 999.9);
    WeightUpDown->setSingleStep(1);
    WeightUpDown->setValue(70);
    MaleRadioButton = new QRadioButton(tr("&Male"), PhysicalAttributesGroupBox);
    MaleRadioButton->setObjectName(QStringLiteral("MaleRadioButton"));
    FemaleRadioButton = new QRadioButton(tr("Fem&ale"), PhysicalAttributesGroupBox);
    FemaleRadioButton->setObjectName(QStringLiteral("FemaleRadioButton"));
    MaleRadioButton->setChecked(true);
    DateTimePicker = new TDateField(PhysicalAttributesGroupBox);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setDate(QDate(1970, 1, 1));
    AddInfoMemo = new QPlainTextEdit(PhysicalAttributesGroupBox);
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
    auto *physical = new QFormLayout(PhysicalAttributesGroupBox);
    // The dialog's own texts, with mnemonics; the reports keep the string table's.
    HeightLabel->setBuddy(HeightUpDown);
    WeightLabel->setBuddy(WeightUpDown);
    physical->addRow(HeightLabel, heightRow);
    physical->addRow(WeightLabel, weightRow);
    physical->addRow(tr("Sex:"), sexRow);
    physical->addRow(tr("&Birth Date:"), DateTimePicker);
    physical->addRow(tr("Additional &Info:"), AddInfoMemo);
    AlignFormColumns({general, physical});

    auto *buttons = new QDialogButtonBox(this);
    OKButton = buttons->addButton(tr("&OK"), QDialogButtonBox::ActionRole);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(OKButton, &QPushButton::clicked, this, &TEditPersonForm::OKButtonClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GeneralGroupBox);
    layout->addWidget(PhysicalAttributesGroupBox);
    layout->addWidget(buttons);

    QWidget *order[] = {FirstNameEdit, LastNameEdit, AddressEdit, TownEdit, PostCodeEdit,
                        CountryComboBox, PhoneEdit, EmailEdit, HeightUpDown, InchUpDown,
                        WeightUpDown, MaleRadioButton, FemaleRadioButton, DateTimePicker,
                        AddInfoMemo, OKButton, CancelButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    CountryComboBox->addItems(countryNames);
    if (metric)
        ShowMetricUnits();
    else
        ShowImperialUnits();

    // The size the form is laid out at, or what the texts need in this
    // machine's fonts.
    setMinimumSize(QSize(384, 514).expandedTo(layout->totalMinimumSize()));
    resize(minimumSize());
}

void TEditPersonForm::ShowMetricUnits()
{
    m_metric = true;
    HeightLabel->setText(tr("Hei&ght [cm]"));
    WeightLabel->setText(tr("&Weight [kg]"));
    InchUpDown->hide();
}

void TEditPersonForm::ShowImperialUnits()
{
    m_metric = false;
    HeightLabel->setText(tr("Hei&ght [ft, in]"));
    WeightLabel->setText(tr("&Weight [lb]"));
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
        WeightUpDown->setValue(person.Weight / 1000.0);
    } else {
        int feet = 0, inches = 0;
        m_conversions.CmToFeetInches(person.Height, feet, inches);
        HeightUpDown->setValue(feet);
        InchUpDown->setValue(inches);
        WeightUpDown->setValue(person.Weight / GramsPerPound);
    }
    // What the boxes took after their own rounding, to know later whether
    // the user changed it.
    m_shown = {person.Height, person.Weight, HeightUpDown->value(), InchUpDown->value(), WeightUpDown->value()};
    m_shownBirth = person.DateOfBirth;
}

void TEditPersonForm::OKButtonClick()
{
    // A name made only of spaces is no name.
    if (FirstNameEdit->text().trimmed().isEmpty() || LastNameEdit->text().trimmed().isEmpty()) {
        UI().ShowMessage(LoadStr(Str::EnterFirstAndLastName), UserInterface::Icon::Information);
        return;
    }
    // A stored date the user left alone passes: a register of the older
    // program may hold none (30.12.1899), and it is stored back unchanged.
    const QDate born = DateTimePicker->date();
    const QString refusal = BirthDate::Refusal(born, QDate::currentDate());
    if (!refusal.isEmpty() && born != QelDate::ToDate(m_shownBirth)) {
        UI().ShowMessage(refusal, UserInterface::Icon::Information);
        DateTimePicker->setFocus();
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
    const QDate born = DateTimePicker->date();
    person.DateOfBirth = born == QelDate::ToDate(m_shownBirth) ? m_shownBirth : QelDate::FromDate(born);
    person.Country = CountryComboBox->currentText();
    // A value shown in other units or rounded for the box is stored again
    // only when the user changed it.
    if (HeightUpDown->value() == m_shown.HeightValue && (m_metric || InchUpDown->value() == m_shown.InchValue))
        person.Height = m_shown.Height;
    else if (m_metric)
        person.Height = HeightUpDown->value();
    else
        person.Height = m_conversions.FeetInchesToCm(HeightUpDown->value(), InchUpDown->value());
    if (WeightUpDown->value() == m_shown.WeightValue)
        person.Weight = m_shown.Weight;
    else
        person.Weight = int(std::lround(WeightUpDown->value() * (m_metric ? 1000.0 : GramsPerPound)));
    return true;
}
