#pragma once

#include "base/settings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The settings dialog: user data for the reports, the age ranges of the
// maximum heart rate formulas, units, report type, language, default country
// and supervisor. OK stores the values and saves the settings file once the
// formula ranges are valid; until then nothing is stored. It edits the
// settings it is given.
class TSettingsForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSettingsForm(Settings &settings, QWidget *parent = nullptr);

    // One row of the "Maximum Heart Rate" page.
    struct FormulaRow
    {
        QCheckBox *CheckBox = nullptr;
        QLineEdit *LowEdit = nullptr;
        QLabel *DashLabel = nullptr;
        QLineEdit *HighEdit = nullptr;
    };

    QTabWidget *PageControl = nullptr;
    QLineEdit *UserEdit = nullptr;
    QLineEdit *PhoneEdit = nullptr;
    std::array<FormulaRow, 3> Formulas;
    QRadioButton *MetricRadioButton = nullptr;
    QRadioButton *USRadioButton = nullptr;
    QComboBox *ReportTypeComboBox = nullptr;
    // The language's code as item data; empty data follows the system.
    QComboBox *LanguageComboBox = nullptr;
    QComboBox *CountryComboBox = nullptr;
    QLineEdit *DefaultSupervisorNameEdit = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

public slots:
    void OKButtonClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *CreateUserPage();
    QWidget *CreateHeartRatePage();
    QWidget *CreateMiscPage();
    QWidget *CreatePersonPage();
    void FillCountries();
    void FormShow();
    void FormulaCheckBoxClick(int formula);
    // The ranges to store, or false (after its message) when they are refused.
    bool ValidateFormulas(Settings::FormulaRanges &ranges);
    void SwallowEnter(QWidget *widget);

    Settings &m_settings;
};
