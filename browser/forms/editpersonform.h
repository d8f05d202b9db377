#pragma once

#include "register/cqelconversions.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class CQelPerson;

// A date field that takes a whole typed date ("22.7.1979", also with '/'
// or '-') or a date picked from its drop-down calendar.
class TDateField : public QWidget
{
    Q_OBJECT

public:
    explicit TDateField(QWidget *parent = nullptr);

    // The typed date; invalid while the text is not a date.
    QDate date() const;
    void setDate(const QDate &date);
    QLineEdit *lineEdit() const { return m_edit; }

private:
    void ShowCalendar();

    QLineEdit *m_edit;
    QToolButton *m_button;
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

    void LoadFromPerson(const CQelPerson &person);
    // Copies the entries into the record; always succeeds. A height or
    // weight the user left as shown keeps its stored value.
    bool StoreToPerson(CQelPerson &person) const;

    QGroupBox *GeneralGroupBox = nullptr;
    QLineEdit *FirstNameEdit = nullptr;
    QLineEdit *LastNameEdit = nullptr;
    QLineEdit *AddressEdit = nullptr;
    QLineEdit *TownEdit = nullptr;
    QLineEdit *PostCodeEdit = nullptr;
    QComboBox *CountryComboBox = nullptr;
    QLineEdit *PhoneEdit = nullptr;
    QLineEdit *EmailEdit = nullptr;
    QToolButton *MailButton = nullptr;
    QGroupBox *PhysicalAttributesGroupBox = nullptr;
    QLabel *HeightLabel = nullptr;
    QSpinBox *HeightUpDown = nullptr;
    QSpinBox *InchUpDown = nullptr;
    QLabel *WeightLabel = nullptr;
    // Kilograms or pounds with one decimal.
    QDoubleSpinBox *WeightUpDown = nullptr;
    QRadioButton *MaleRadioButton = nullptr;
    QRadioButton *FemaleRadioButton = nullptr;
    TDateField *DateTimePicker = nullptr;
    QPlainTextEdit *AddInfoMemo = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

private:
    void ShowMetricUnits();
    void ShowImperialUnits();
    void OKButtonClick();

    // The height and weight as loaded and as shown then.
    struct Shown
    {
        int Height = 0, Weight = 0;
        int HeightValue = 0, InchValue = 0;
        double WeightValue = 0;
    };

    CQelConversions m_conversions;
    bool m_metric = true;
    Shown m_shown;
    double m_shownBirth = 0;
};
