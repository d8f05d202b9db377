#pragma once

#include "register/cqelconversions.h"

#include <QDialog>
#include <QSpinBox>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class CQelPerson;

// An edit that the user changes only with its up/down arrows (or the arrow
// keys and the wheel), never by typing.
class TUpDownEdit : public QSpinBox
{
    Q_OBJECT

public:
    TUpDownEdit(int minimum, int maximum, int value, QWidget *parent = nullptr);
};

// The dialog in which a person is entered or changed. Height and weight are
// shown in centimetres and kilograms, or in feet, inches and pounds, as the
// controller prefers; the record always keeps centimetres and grams.
class TEditPersonForm : public QDialog
{
    Q_OBJECT

public:
    // The country list in the mapping's order; metric: centimetres and kilograms.
    TEditPersonForm(const QStringList &countryNames, bool metric, QWidget *parent = nullptr);

    bool MetricUnits() const { return m_metric; }

    void LoadFromPerson(const CQelPerson &person);
    // Copies the entries into the record; always succeeds.
    bool StoreToPerson(CQelPerson &person) const;

    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *FirstNameEdit = nullptr;
    QLineEdit *LastNameEdit = nullptr;
    QLineEdit *AddressEdit = nullptr;
    QLineEdit *TownEdit = nullptr;
    QLineEdit *PostCodeEdit = nullptr;
    QComboBox *CountryComboBox = nullptr;
    QLineEdit *PhoneEdit = nullptr;
    QLineEdit *EmailEdit = nullptr;
    QToolButton *MailBitBtn = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QLabel *HeightLabel = nullptr;
    TUpDownEdit *HeightUpDown = nullptr;
    TUpDownEdit *InchUpDown = nullptr;
    QLabel *WeightLabel = nullptr;
    TUpDownEdit *WeightUpDown = nullptr;
    QRadioButton *MaleRadioButton = nullptr;
    QRadioButton *FemaleRadioButton = nullptr;
    QDateEdit *DateTimePicker = nullptr;
    QPlainTextEdit *AddInfoMemo = nullptr;
    QPushButton *OKBitBtn = nullptr;
    QPushButton *CancelBitBtn = nullptr;

private:
    void ShowMetricUnits();
    void ShowImperialUnits();
    void OKBitBtnClick();

    CQelConversions m_conversions;
    bool m_metric = true;
};
