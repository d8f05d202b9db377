#include "analysis/forms/baseanalyzeform.h"

#include "analysis/forms/analysischarts.h"
#include "analysis/reports/testreports.h"
#include "base/stringtable.h"
#include "base/userinterface.h"
#include "register/cqelbdatamanager.h"
#include "report/reportoutput.h"
#include "ui/readonlyfield.h"

#include "ui/chartkeys.h"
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
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

// The size the window is laid out at, and its least.
constexpr QSize DefaultSize(663, 435);

QLineEdit *ReadOnlyEdit(QWidget *parent)
{
    return new TReadOnlyField(parent);
}

TBaseAnalyzeForm::TBaseAnalyzeForm(CQelBDataManager &manager, const TestRef &ref, const ReportOptions &options,
                                   QWidget *parent)
    // A window of its owner's: it stays above the main window (the window
    // manager keeps it over its parent) but not above other programs or a
    // test session opened later.
    : QWidget(parent, Qt::Window)
    , m_manager(manager)
    , m_ref(ref)
    , m_options(options)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("BaseAnalyzeForm"));
    resize(DefaultSize);
    setMinimumSize(DefaultSize);
    PageControl = new QTabWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl);
    BuildGeneralPage();
    BuildAnalyzePage();
    // Nothing of the sample page is ever shown, so only the chart page exists.
    TestChart = new QCustomPlot;
    PageControl->addTab(TestChart, tr("Test Graph"));
    ChartKeys::AddZoomKeys(TestChart);
    ChartKeys::Describe(TestChart, tr("Test Graph"),
                        tr("The heart rate, pedalling rate and power recorded during the test."));
}

TBaseAnalyzeForm::~TBaseAnalyzeForm() = default;

void TBaseAnalyzeForm::BuildGeneralPage()
{
    auto *page = new QWidget;
    PageControl->addTab(page, tr("General Information"));
    auto *pageLayout = new QHBoxLayout(page);

    PersonGroupBox = new QGroupBox(tr("Person Information"), page);
    auto *person = new QFormLayout(PersonGroupBox);
    FirstNameEdit = ReadOnlyEdit(PersonGroupBox);
    LastNameEdit = ReadOnlyEdit(PersonGroupBox);
    GroupNameEdit = ReadOnlyEdit(PersonGroupBox);
    person->addRow(tr("First Name:"), FirstNameEdit);
    person->addRow(tr("Last Name:"), LastNameEdit);
    person->addRow(tr("Group Name:"), GroupNameEdit);
    // The sex is a figure read here like the others, not a choice.
    SexEdit = ReadOnlyEdit(PersonGroupBox);
    auto *sexLabel = new QLabel(tr("Sex:"), PersonGroupBox);
    sexLabel->setBuddy(SexEdit);
    person->addRow(sexLabel, SexEdit);
    auto *birth = new QGroupBox(tr("Date of Birth"), PersonGroupBox);
    auto *birthLayout = new QHBoxLayout(birth);
    DayEdit = ReadOnlyEdit(birth);
    MonthEdit = ReadOnlyEdit(birth);
    YearEdit = ReadOnlyEdit(birth);
    for (auto [label, edit] : {std::pair{tr("Day"), DayEdit}, std::pair{tr("Month"), MonthEdit},
                               std::pair{tr("Year"), YearEdit}}) {
        auto *caption = new QLabel(label, birth);
        caption->setBuddy(edit);
        birthLayout->addWidget(caption);
        birthLayout->addWidget(edit);
    }
    person->addRow(birth);
    HeightEdit = ReadOnlyEdit(PersonGroupBox);
    WeightEdit = ReadOnlyEdit(PersonGroupBox);
    WeightLabel = new QLabel(tr("Weight [kg]:"), PersonGroupBox);
    person->addRow(tr("Height:"), HeightEdit);
    person->addRow(WeightLabel, WeightEdit);
    WeightLabel->setBuddy(WeightEdit);
    pageLayout->addWidget(PersonGroupBox);

    TestGroupBox = new QGroupBox(tr("Test Information"), page);
    auto *test = new QFormLayout(TestGroupBox);
    TestTypeEdit = ReadOnlyEdit(TestGroupBox);
    TestDateEdit = ReadOnlyEdit(TestGroupBox);
    SupervisorEdit = ReadOnlyEdit(TestGroupBox);
    AddInfoMemo = new QPlainTextEdit(TestGroupBox);
    AddInfoMemo->setReadOnly(true);
    AddInfoMemo->setTabChangesFocus(true);
    // The style's frame line falls under the text area at a fractional
    // scale factor and the box looks cut off; a border of its own, drawn
    // as a filled edge, stays whole at every scale.
    AddInfoMemo->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid palette(mid); }"));
    test->addRow(tr("Test Type:"), TestTypeEdit);
    test->addRow(tr("Test Date and Time: "), TestDateEdit);
    test->addRow(tr("Supervisor:"), SupervisorEdit);
    auto *addInfoLabel = new QLabel(tr("Additional info:"), TestGroupBox);
    addInfoLabel->setBuddy(AddInfoMemo);
    test->addRow(addInfoLabel);
    test->addRow(AddInfoMemo);
    auto *figures = new QFrame(TestGroupBox);
    figures->setFrameShape(QFrame::StyledPanel);
    auto *figuresLayout = new QFormLayout(figures);
    TestWeightLabel = new QLabel(tr("Weight in the Test [kg]:"), figures);
    TestWeightEdit = ReadOnlyEdit(figures);
    MaxHrEdit = ReadOnlyEdit(figures);
    HrDropLabel = new QLabel(tr("HR Drop During Cooldown [bpm]:"), figures);
    HrDropEdit = ReadOnlyEdit(figures);
    figuresLayout->addRow(TestWeightLabel, TestWeightEdit);
    figuresLayout->addRow(tr("Max HR in the Test [bpm]:"), MaxHrEdit);
    figuresLayout->addRow(HrDropLabel, HrDropEdit);
    TestWeightLabel->setBuddy(TestWeightEdit);
    HrDropLabel->setBuddy(HrDropEdit);
    HrDropLabel->hide();
    HrDropEdit->hide();
    test->addRow(figures);
    pageLayout->addWidget(TestGroupBox);
}

void TBaseAnalyzeForm::BuildAnalyzePage()
{
    AnalyzeTabSheet = new QWidget;
    PageControl->addTab(AnalyzeTabSheet, tr("Analyze"));
    AnalyzeLayout = new QVBoxLayout(AnalyzeTabSheet);
    ResultsGroupBox = new QGroupBox(tr("Test Results"), AnalyzeTabSheet);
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
    const auto caption = [this](const QString &text, QLineEdit *field) {
        auto *label = new QLabel(text, ResultsGroupBox);
        label->setBuddy(field);
        return label;
    };
    results->addWidget(caption(tr("Maximal VO2 Uptake [l/min] :"), VO2Edit), 0, 0);
    results->addWidget(VO2Edit, 0, 1);
    results->addWidget(caption(tr("Maximal VO2 Uptake [ml/min/kg]:"), VO2PerKgEdit), 1, 0);
    results->addWidget(VO2PerKgEdit, 1, 1);
    results->addWidget(caption(tr("Test Classification:"), ClassEdit), 0, 2);
    results->addWidget(ClassEdit, 0, 3);
    results->addWidget(ClassPanel, 0, 4);
    FootnoteLabel = new QLabel(ResultsGroupBox);
    FootnoteLabel->setWordWrap(true);
    FootnoteLabel->setObjectName(QStringLiteral("FootnoteLabel"));
    FootnoteLabel->hide();
    results->addWidget(FootnoteLabel, 2, 0, 1, 5);
    AnalyzeLayout->addWidget(ResultsGroupBox);
}

void TBaseAnalyzeForm::ShowFootnotes(const std::vector<Footnote> &notes)
{
    QStringList texts;
    for (const Footnote &note : notes)
        texts << note.Text;
    FootnoteLabel->setText(texts.join(QLatin1Char('\n')));
    FootnoteLabel->setVisible(!notes.empty());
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
    SexEdit->setText(info.Male ? tr("Male") : tr("Female"));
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
    // The analysis chart tells a screen reader the estimate it stands for.
    const QString estimate = results.VO2.isEmpty()
                                 ? tr("No estimate could be made from this test.")
                                 : tr("Estimated maximal VO2 uptake %1 l/min, %2 ml/min/kg; class %3.")
                                       .arg(results.VO2, results.VO2PerKg, results.ClassName);
    for (QCustomPlot *chart : AnalyzeTabSheet->findChildren<QCustomPlot *>())
        ChartKeys::Describe(chart, tr("Analyze"), estimate);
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
    setWindowTitle(LoadStr(Str::AnalysisWindowTitle).arg(kindWord, info.FirstName, info.LastName, info.TestDateTime));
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
    UI().ShowMessage(LoadStr(Str::TestNoLongerInRegister), UserInterface::Icon::Warning);
    close();
}

void TBaseAnalyzeForm::Print(TReportOutput &output)
{
    // Kept until the next Print: the preview draws from them.
    m_reports = StoredTestReports(m_manager, m_ref, m_options);
    if (!m_reports) {
        UI().ShowMessage(LoadStr(Str::NoDefaultPrinter), UserInterface::Icon::Warning);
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
    setMinimumSize(layout()->minimumSize().expandedTo(DefaultSize));
    QWidget::showEvent(event);
}

void TBaseAnalyzeForm::closeEvent(QCloseEvent *event)
{
    emit activatedForPrintExport(false, false);
    QWidget::closeEvent(event);
}
