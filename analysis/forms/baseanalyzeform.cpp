#include "analysis/forms/baseanalyzeform.h"

#include "analysis/forms/analysischarts.h"
#include "analysis/reports/testreports.h"
#include "base/settings.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"
#include "report/reportoutput.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

// The size the window is laid out at, and its least.
constexpr QSize DesignedSize(663, 435);

QLineEdit *ReadOnlyEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    return edit;
}

TBaseAnalyzeForm::TBaseAnalyzeForm(CQelBDataManager &manager, const TestRef &ref, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_manager(manager)
    , m_ref(ref)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("BaseAnalyzeForm"));
    resize(DesignedSize);
    setMinimumSize(DesignedSize);
    PageControl = new QTabWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl);
    BuildGeneralPage();
    BuildAnalyzePage();
    // Nothing of the sample page is ever shown, so only the chart page exists.
    TestChart = new QCustomPlot;
    PageControl->addTab(TestChart, QStringLiteral("Test Graph"));
}

TBaseAnalyzeForm::~TBaseAnalyzeForm() = default;

void TBaseAnalyzeForm::BuildGeneralPage()
{
    auto *page = new QWidget;
    PageControl->addTab(page, QStringLiteral("General Information"));
    auto *pageLayout = new QHBoxLayout(page);

    PersonGroupBox = new QGroupBox(QStringLiteral("Person Information"), page);
    PersonGroupBox->setEnabled(false);
    auto *person = new QFormLayout(PersonGroupBox);
    FirstNameEdit = ReadOnlyEdit(PersonGroupBox);
    LastNameEdit = ReadOnlyEdit(PersonGroupBox);
    GroupNameEdit = ReadOnlyEdit(PersonGroupBox);
    person->addRow(QStringLiteral("First Name:"), FirstNameEdit);
    person->addRow(QStringLiteral("Last Name:"), LastNameEdit);
    person->addRow(QStringLiteral("Group Name:"), GroupNameEdit);
    SexRadioGroup = new QGroupBox(QStringLiteral("Sex"), PersonGroupBox);
    auto *sex = new QHBoxLayout(SexRadioGroup);
    MaleRadioButton = new QRadioButton(QStringLiteral("Male"), SexRadioGroup);
    FemaleRadioButton = new QRadioButton(QStringLiteral("Female"), SexRadioGroup);
    sex->addWidget(MaleRadioButton);
    sex->addWidget(FemaleRadioButton);
    person->addRow(SexRadioGroup);
    auto *birth = new QGroupBox(QStringLiteral("Date of Birth"), PersonGroupBox);
    auto *birthLayout = new QHBoxLayout(birth);
    DayEdit = ReadOnlyEdit(birth);
    MonthEdit = ReadOnlyEdit(birth);
    YearEdit = ReadOnlyEdit(birth);
    for (auto [label, edit] : {std::pair{QStringLiteral("Day"), DayEdit}, std::pair{QStringLiteral("Month"), MonthEdit},
                               std::pair{QStringLiteral("Year"), YearEdit}}) {
        birthLayout->addWidget(new QLabel(label, birth));
        birthLayout->addWidget(edit);
    }
    person->addRow(birth);
    HeightEdit = ReadOnlyEdit(PersonGroupBox);
    WeightEdit = ReadOnlyEdit(PersonGroupBox);
    WeightLabel = new QLabel(QStringLiteral("Weight [kg]:"), PersonGroupBox);
    person->addRow(QStringLiteral("Height:"), HeightEdit);
    person->addRow(WeightLabel, WeightEdit);
    pageLayout->addWidget(PersonGroupBox);

    TestGroupBox = new QGroupBox(QStringLiteral("Test Information"), page);
    TestGroupBox->setEnabled(false);
    auto *test = new QFormLayout(TestGroupBox);
    TestTypeEdit = ReadOnlyEdit(TestGroupBox);
    TestDateEdit = ReadOnlyEdit(TestGroupBox);
    SupervisorEdit = ReadOnlyEdit(TestGroupBox);
    AddInfoMemo = new QPlainTextEdit(TestGroupBox);
    AddInfoMemo->setReadOnly(true);
    test->addRow(QStringLiteral("Test Type:"), TestTypeEdit);
    test->addRow(QStringLiteral("Test Date and Time: "), TestDateEdit);
    test->addRow(QStringLiteral("Supervisor:"), SupervisorEdit);
    test->addRow(new QLabel(QStringLiteral("Additional info:"), TestGroupBox));
    test->addRow(AddInfoMemo);
    auto *figures = new QFrame(TestGroupBox);
    figures->setFrameShape(QFrame::StyledPanel);
    auto *figuresLayout = new QFormLayout(figures);
    TestWeightLabel = new QLabel(QStringLiteral("Weight in the Test [kg]:"), figures);
    TestWeightEdit = ReadOnlyEdit(figures);
    MaxHrEdit = ReadOnlyEdit(figures);
    HrDropLabel = new QLabel(QStringLiteral("HR Drop During Cooldown [bpm]:"), figures);
    HrDropEdit = ReadOnlyEdit(figures);
    figuresLayout->addRow(TestWeightLabel, TestWeightEdit);
    figuresLayout->addRow(QStringLiteral("Max HR in the Test [bpm]:"), MaxHrEdit);
    figuresLayout->addRow(HrDropLabel, HrDropEdit);
    HrDropLabel->hide();
    HrDropEdit->hide();
    test->addRow(figures);
    pageLayout->addWidget(TestGroupBox);
}

void TBaseAnalyzeForm::BuildAnalyzePage()
{
    AnalyzeTabSheet = new QWidget;
    PageControl->addTab(AnalyzeTabSheet, QStringLiteral("Analyze"));
    AnalyzeLayout = new QVBoxLayout(AnalyzeTabSheet);
    ResultsGroupBox = new QGroupBox(QStringLiteral("Test Results"), AnalyzeTabSheet);
    auto *results = new QGridLayout(ResultsGroupBox);
    VO2Edit = ReadOnlyEdit(ResultsGroupBox);
    VO2PerKgEdit = ReadOnlyEdit(ResultsGroupBox);
    ClassEdit = ReadOnlyEdit(ResultsGroupBox);
    QFont bold = ClassEdit->font();
    bold.setBold(true);
    ClassEdit->setFont(bold);
    ClassPanel = new QFrame(ResultsGroupBox);
    ClassPanel->setFrameShape(QFrame::Panel);
    ClassPanel->setFrameShadow(QFrame::Sunken);
    ClassPanel->setFixedSize(24, 24);
    ClassPanel->setAutoFillBackground(true);
    results->addWidget(new QLabel(QStringLiteral("Maximal VO2 Uptake [l/min] :"), ResultsGroupBox), 0, 0);
    results->addWidget(VO2Edit, 0, 1);
    results->addWidget(new QLabel(QStringLiteral("Maximal VO2 Uptake [ml/min/kg]:"), ResultsGroupBox), 1, 0);
    results->addWidget(VO2PerKgEdit, 1, 1);
    results->addWidget(new QLabel(QStringLiteral("Test Classification:"), ResultsGroupBox), 0, 2);
    results->addWidget(ClassEdit, 0, 3);
    results->addWidget(ClassPanel, 0, 4);
    AnalyzeLayout->addWidget(ResultsGroupBox);
}

void TBaseAnalyzeForm::ShowGeneral(const AnalysisView::GeneralInformation &info)
{
    FirstNameEdit->setText(info.FirstName);
    LastNameEdit->setText(info.LastName);
    GroupNameEdit->setText(info.GroupName);
    WeightLabel->setText(info.WeightCaption);
    TestWeightLabel->setText(info.TestWeightCaption);
    HeightEdit->setText(info.Height);
    WeightEdit->setText(info.Weight);
    TestWeightEdit->setText(info.TestWeight);
    (info.Male ? MaleRadioButton : FemaleRadioButton)->setChecked(true);
    DayEdit->setText(info.Day);
    MonthEdit->setText(info.Month);
    YearEdit->setText(info.Year);
    TestTypeEdit->setText(info.TestType);
    TestDateEdit->setText(info.TestDateTime);
    SupervisorEdit->setText(info.Supervisor);
    AddInfoMemo->setPlainText(info.AdditionalInfo);
    MaxHrEdit->setText(info.MaxHeartRate);
}

void TBaseAnalyzeForm::ShowResults(const AnalysisView::Results &results)
{
    VO2Edit->setText(results.VO2);
    VO2PerKgEdit->setText(results.VO2PerKg);
    ClassEdit->setText(results.ClassName);
    QPalette palette = ClassPanel->palette();
    palette.setColor(QPalette::Window, results.HasColour ? QColor(QRgb(results.ClassColour))
                                                         : palette.color(QPalette::Button));
    ClassPanel->setPalette(palette);
}

void TBaseAnalyzeForm::ShowCoolDownDrop(std::optional<int> drop)
{
    HrDropLabel->setVisible(drop.has_value());
    HrDropEdit->setVisible(drop.has_value());
    if (drop)
        HrDropEdit->setText(QString::number(*drop));
}

void TBaseAnalyzeForm::ShowMaxHrLines(int maxHr)
{
    AnalysisCharts::ShowMaxHrLines(TestChart, maxHr);
}

void TBaseAnalyzeForm::SetCaption(const QString &kindWord, const AnalysisView::GeneralInformation &info)
{
    setWindowTitle(kindWord + QLatin1Char(' ') + LoadStr(9129) + QStringLiteral(" - ") + info.FirstName
                   + QLatin1Char(' ') + info.LastName + QLatin1Char(' ') + info.TestDateTime);
}

void TBaseAnalyzeForm::ShowAnalyzePage()
{
    PageControl->removeTab(PageControl->indexOf(TestChart));
    TestChart->hide();
    PageControl->setCurrentWidget(AnalyzeTabSheet);
}

bool TBaseAnalyzeForm::Deliver(const ExportSheet &sheet, const ExportChoice &choice)
{
    if (choice.destination == ExportDestination::Clipboard) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(sheet.Text());
        return true;
    }
    return WriteExport(sheet, choice.fileName,
                       choice.destination == ExportDestination::ExcelFile ? ExportFormat::Xlsx : ExportFormat::Text);
}

void TBaseAnalyzeForm::CheckTestStored()
{
    if (m_gone)
        return;
    if (m_manager.Resolve(m_ref)) {
        emit activatedForPrintExport(true, true);
        return;
    }
    m_gone = true;
    UI().ShowMessage(LoadStr(13101), UserInterface::Icon::Warning);
    close();
}

void TBaseAnalyzeForm::Print(TReportOutput &output)
{
    // Kept until the next Print: the preview draws from them.
    m_reports = StoredTestReports(m_manager, m_ref, ReportOptions::FromSettings(Settings::Instance()));
    if (!m_reports) {
        UI().ShowMessage(LoadStr(5001), UserInterface::Icon::Warning);
        return;
    }
    output.Print(m_reports->All(), this);
}

bool TBaseAnalyzeForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        CheckTestStored();
    return QWidget::event(event);
}

void TBaseAnalyzeForm::showEvent(QShowEvent *event)
{
    // That size holds the texts in the font the window is laid out for; in
    // a wider one the window grows instead of cutting them.
    setMinimumSize(layout()->minimumSize().expandedTo(DesignedSize));
    QWidget::showEvent(event);
}

void TBaseAnalyzeForm::closeEvent(QCloseEvent *event)
{
    emit activatedForPrintExport(false, false);
    QWidget::closeEvent(event);
}
