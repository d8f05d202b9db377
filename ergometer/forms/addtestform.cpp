#include "ergometer/forms/addtestform.h"

#include "ergometer/forms/datepicker.h"
#include "base/userinterface.h"
#include "register/cqelperson.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QSpinBox *Spin(QWidget *parent, int minimum, int maximum, int value, int step = 1)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setSingleStep(step);
    return spin;
}

constexpr int AstrandTag = 1;

} // namespace

TAddTestForm::TAddTestForm(CQelBDataManager &manager, CQelPerson &person, const TestSettings &settings,
                           QWidget *parent)
    : QDialog(parent), m_person(person), m_entry(manager, person, settings.metric, settings.ranges)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QGridLayout(this);
    layout->addWidget(CreateParameters(), 0, 0, 2, 1);
    auto *specific = new QGroupBox(tr("Test's Specific Data"), this);
    auto *specificLayout = new QVBoxLayout(specific);
    TestTypePageControl = new QTabWidget(specific);
    TestTypePageControl->addTab(CreateAstrandPage(), tr("Åstrand"));
    TestTypePageControl->addTab(CreateYmcaPage(), tr("YMCA"));
    specificLayout->addWidget(TestTypePageControl);
    layout->addWidget(specific, 0, 1);
    layout->addWidget(CreateResults(), 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    OKButton = new QPushButton(tr("&Add Test"), this);
    CancelButton = new QPushButton(tr("&Cancel"), this);
    OKButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons, 2, 0, 1, 2);
    connect(OKButton, &QPushButton::clicked, this, &TAddTestForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // What the person and the settings give the form when it opens.
    setWindowTitle(tr("Add Manually Test for %1 %2").arg(person.FirstName, person.LastName));
    SupervisorEdit->setText(settings.supervisor);
    if (!settings.metric)
        WeightLabel->setText(tr("&Weight [lbs]"));
    WeightSpinBox->setValue(m_entry.InitialWeight());
    TestDateTimePicker->SetDate(QDate::currentDate());
    SetMaxHr();
    AWorkloadComboBox->addItems(m_entry.AstrandWorkloads());
    AWorkloadComboBox->setCurrentIndex(0);
    ARateSpinBox->setRange(120, std::max(120, MaxHRSpinBox->value()));
    ARateSpinBox->setValue(130);

    const auto recalc = [this] { OnCalculateResultChange(); };
    for (QSpinBox *s : {MaxHRSpinBox, WeightSpinBox, ARateSpinBox, YRate1SpinBox, YWorkload2SpinBox,
                        YRate2SpinBox, YWorkload3SpinBox, YRate3SpinBox})
        connect(s, &QSpinBox::valueChanged, this, recalc);
    connect(AWorkloadComboBox, &QComboBox::currentIndexChanged, this, recalc);
    connect(Passed3CheckBox, &QCheckBox::toggled, this, recalc);
    connect(TestTypePageControl, &QTabWidget::currentChanged, this, recalc);
    connect(TestDateTimePicker, &TDatePicker::DateChanged, this, &TAddTestForm::TestDateTimePickerChange);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    OnCalculateResultChange();
}

QWidget *TAddTestForm::CreateParameters()
{
    auto *group = new QGroupBox(tr("Test Parameters"), this);
    auto *form = new QFormLayout(group);
    MaxHRSpinBox = Spin(group, 0, 220, 180);
    form->addRow(tr("&Max Heart Rate [bpm]"), MaxHRSpinBox);
    WeightLabel = new QLabel(tr(" &Weight in Test [kg]"), group);
    WeightSpinBox = Spin(group, 0, 999, 70);
    WeightLabel->setBuddy(WeightSpinBox);
    form->addRow(WeightLabel, WeightSpinBox);
    TestDateTimePicker = new TDatePicker(group);
    form->addRow(tr("Test's &Date"), TestDateTimePicker);
    SupervisorEdit = new QLineEdit(group);
    form->addRow(tr("&Supervisor"), SupervisorEdit);
    AddInfoMemo = new QPlainTextEdit(group);
    AddInfoMemo->setTabChangesFocus(true);
    AddInfoMemo->setMinimumHeight(80);
    form->addRow(tr("Additional &Info"), AddInfoMemo);
    return group;
}

QWidget *TAddTestForm::CreateAstrandPage()
{
    auto *page = new QWidget(this);
    page->setProperty("tag", AstrandTag);
    auto *form = new QFormLayout(page);
    AWorkloadComboBox = new QComboBox(page);
    form->addRow(tr("Test Wor&kload [kpm/min]"), AWorkloadComboBox);
    ARateSpinBox = Spin(page, 120, 220, 130);
    form->addRow(tr("Accepted &Heart Rate [bpm]"), ARateSpinBox);
    // Kept with the entry form; no figure uses it.
    ATestTimeSpinBox = Spin(page, 4, 100, 6);
    form->addRow(tr("Test &Time [min]"), ATestTimeSpinBox);
    return page;
}

QWidget *TAddTestForm::CreateYmcaPage()
{
    auto *page = new QWidget(this);
    page->setProperty("tag", 3);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(tr("Level"), page), 0, 0);
    grid->addWidget(new QLabel(tr(" Workload "), page), 0, 1);
    grid->addWidget(new QLabel(tr("Rate [bpm]"), page), 0, 2);
    grid->addWidget(new QLabel(tr("1st  [1 - 3 min]"), page), 1, 0);
    grid->addWidget(new QLabel(tr("2nd [3 - 6 min]"), page), 2, 0);
    grid->addWidget(new QLabel(tr("3rd  [6 - 9 min]"), page), 3, 0);
    YRate1SpinBox = Spin(page, 0, 250, 100);
    YWorkload2SpinBox = Spin(page, 0, 2100, 600, 25);
    YRate2SpinBox = Spin(page, 0, 250, 130);
    YWorkload3SpinBox = Spin(page, 0, 2100, 900, 25);
    YRate3SpinBox = Spin(page, 0, 250, 150);
    // The grid's row and column titles are no buddies: each field carries its own name.
    YRate1SpinBox->setAccessibleName(tr("Heart rate at the 1st level [bpm]"));
    YWorkload2SpinBox->setAccessibleName(tr("Workload at the 2nd level"));
    YRate2SpinBox->setAccessibleName(tr("Heart rate at the 2nd level [bpm]"));
    YWorkload3SpinBox->setAccessibleName(tr("Workload at the 3rd level"));
    YRate3SpinBox->setAccessibleName(tr("Heart rate at the 3rd level [bpm]"));
    grid->addWidget(YRate1SpinBox, 1, 2);
    grid->addWidget(YWorkload2SpinBox, 2, 1);
    grid->addWidget(YRate2SpinBox, 2, 2);
    grid->addWidget(YWorkload3SpinBox, 3, 1);
    grid->addWidget(YRate3SpinBox, 3, 2);
    Passed3CheckBox = new QCheckBox(tr("&Passed all three levels"), page);
    Passed3CheckBox->setChecked(true);
    grid->addWidget(Passed3CheckBox, 4, 0, 1, 3);
    return page;
}

QWidget *TAddTestForm::CreateResults()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *results = new QGroupBox(tr("Test Results"), box);
    auto *form = new QFormLayout(results);
    VO2Edit = new QLineEdit(results);
    VO2mlkgminEdit = new QLineEdit(results);
    for (QLineEdit *e : {VO2Edit, VO2mlkgminEdit})
        e->setReadOnly(true);
    form->addRow(tr("Ma&ximal O2 Uptake [l/min]:"), VO2Edit);
    form->addRow(tr("Maximal &O2 Uptake [ml/kg/min]:"), VO2mlkgminEdit);
    column->addWidget(results);
    auto *classification = new QGroupBox(tr("Test Classification"), box);
    auto *row = new QHBoxLayout(classification);
    ClassifyEdit = new QLineEdit(classification);
    ClassifyEdit->setReadOnly(true);
    QFont bold = ClassifyEdit->font();
    bold.setBold(true);
    ClassifyEdit->setFont(bold);
    ClassifyPanel = new QFrame(classification);
    ClassifyPanel->setFrameShape(QFrame::Panel);
    ClassifyPanel->setFixedSize(40, 22);
    ClassifyPanel->setAutoFillBackground(true);
    row->addWidget(ClassifyEdit, 1);
    row->addWidget(ClassifyPanel);
    column->addWidget(classification);
    return box;
}

void TAddTestForm::SetMaxHr()
{
    MaxHRSpinBox->setValue(m_entry.MaxHrFor(m_entry.AgeAt(TestDateTimePicker->Date())));
}

AddTestEntry::Values TAddTestForm::CurrentValues() const
{
    AddTestEntry::Values v;
    v.kind = TestTypePageControl->currentWidget()->property("tag").toInt() == AstrandTag ? AddTestEntry::Kind::Astrand
                                                                                          : AddTestEntry::Kind::YMCA;
    v.maxHr = MaxHRSpinBox->value();
    v.weight = WeightSpinBox->value();
    v.created = QDateTime(TestDateTimePicker->Date(), QTime::currentTime());
    v.supervisor = SupervisorEdit->text();
    v.additionalInfo = AddInfoMemo->toPlainText();
    v.astrandWorkload = AWorkloadComboBox->currentText().toInt();
    v.astrandRate = ARateSpinBox->value();
    v.rate1 = YRate1SpinBox->value();
    v.rate2 = YRate2SpinBox->value();
    v.rate3 = YRate3SpinBox->value();
    v.workload2 = YWorkload2SpinBox->value();
    v.workload3 = YWorkload3SpinBox->value();
    v.passed3 = Passed3CheckBox->isChecked();
    return v;
}

void TAddTestForm::OnCalculateResultChange()
{
    const AddTestEntry::Estimate e = m_entry.Calculate(CurrentValues());
    VO2Edit->setText(e.vo2);
    VO2mlkgminEdit->setText(e.vo2PerKg);
    ClassifyEdit->setText(e.classText);
    QPalette pal = ClassifyPanel->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(e.colour));
    ClassifyPanel->setPalette(pal);
}

void TAddTestForm::TestDateTimePickerChange()
{
    OnCalculateResultChange();
    SetMaxHr();
}

void TAddTestForm::OKButtonClick()
{
    m_stored = m_entry.Store(CurrentValues());
    if (!m_stored) {
        // The dialog stays open with what was typed.
        UI().ShowMessage(tr("Unable to update database."), UserInterface::Icon::Error);
        return;
    }
    accept();
}

bool TAddTestForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
