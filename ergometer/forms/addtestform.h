#pragma once

#include "ergometer/addtest.h"

#include <QDialog>

class CQelBDataManager;
class CQelPerson;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDatePicker;

// Adds an Astrand or YMCA test measured without the computer connection.
// The estimate and class follow the values as they change (AddTestEntry
// computes them); "Add Test" stores the test through the data manager.
class TAddTestForm : public QDialog
{
    Q_OBJECT
public:
    // The manager and the person must outlive the dialog.
    TAddTestForm(CQelBDataManager &manager, CQelPerson &person, const TestSettings &settings,
                 QWidget *parent = nullptr);

    // The test stored by "Add Test"; nullopt until then.
    const std::optional<TestRef> &StoredTest() const { return m_stored; }
    AddTestEntry::Values CurrentValues() const;

    QSpinBox *MaxHRSpinBox = nullptr;
    QLabel *WeightLabel = nullptr;
    QSpinBox *WeightSpinBox = nullptr;
    TDatePicker *TestDateTimePicker = nullptr;
    QLineEdit *SupervisorEdit = nullptr;
    QPlainTextEdit *AddInfoMemo = nullptr;
    QTabWidget *TestTypePageControl = nullptr;
    QComboBox *AWorkloadComboBox = nullptr;
    QSpinBox *ARateSpinBox = nullptr;
    QSpinBox *ATestTimeSpinBox = nullptr;
    QSpinBox *YRate1SpinBox = nullptr;
    QSpinBox *YWorkload2SpinBox = nullptr;
    QSpinBox *YRate2SpinBox = nullptr;
    QSpinBox *YWorkload3SpinBox = nullptr;
    QSpinBox *YRate3SpinBox = nullptr;
    QCheckBox *Passed3CheckBox = nullptr;
    QLineEdit *VO2Edit = nullptr;
    QLineEdit *VO2mlkgminEdit = nullptr;
    QLineEdit *ClassifyEdit = nullptr;
    QFrame *ClassifyPanel = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

public slots:
    void OnCalculateResultChange();
    void TestDateTimePickerChange();
    void OKButtonClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *CreateParameters();
    QWidget *CreateAstrandPage();
    QWidget *CreateYmcaPage();
    QWidget *CreateResults();
    void SetMaxHr();

    CQelPerson &m_person;
    AddTestEntry m_entry;
    std::optional<TestRef> m_stored;
};
