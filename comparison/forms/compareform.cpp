#include "comparison/forms/compareform.h"

#include "base/stringtable.h"
#include "base/userinterface.h"
#include "report/bandreport.h"
#include "report/reportoutput.h"
#include "ui/cursors.h"
#include "ui/chartcolours.h"
#include "ui/chartkeys.h"
#include "ui/readonlyfield.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <qcustomplot.h>

namespace {

constexpr int DefaultWidth = 663;
constexpr int DefaultColumnWidths[] = {46, 267, 123, 95, 90};
// The widest date the grid and the statistics show.
const QString WidestDate = QStringLiteral("28.12.2088  23:58:58");

const char *const LegendNames[LegendEntries] = {
    "VeryPoorLabel", "PoorLabel", "FairLabel", "AverageLabel", "GoodLabel", "VeryGoodLabel", "ExcellentLabel",
    "ClassifyLabel", "SelectedLabel", "AverageLineLabel"};

QLineEdit *ReadOnlyEdit(QWidget *parent, const char *name)
{
    auto *edit = new TReadOnlyField(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// The chart of the comparison tab. A window being shown resizes it more than
// once (its page is shown at the tab widget's old size, then laid out again),
// and the chart would draw itself at each size: until it is first painted, a
// resize leaves the drawing to one replot from the event loop, at the last size.
class ComparisonPlot : public QCustomPlot
{
public:
    using QCustomPlot::QCustomPlot;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        if (m_painted) {
            QCustomPlot::resizeEvent(event);
            return;
        }
        setViewport(rect());
        replot(rpQueuedReplot);
    }
    void paintEvent(QPaintEvent *event) override
    {
        m_painted = true;
        QCustomPlot::paintEvent(event);
    }

private:
    bool m_painted = false;
};

} // namespace

// The entry table: one row an entry, numbered from 1.
class TCompareForm::GridModel : public QAbstractTableModel
{
public:
    explicit GridModel(const CComparisonData &data, QObject *parent) : QAbstractTableModel(parent), m_data(data) {}

    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_data.Count(); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 5; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const int i = index.row();
        switch (index.column()) {
        case 0: return QString::number(i + 1);
        case 1: return m_data.Names()[i];
        case 2: return ComparisonDateText(m_data.Dates()[i]);
        case 3: return QLocale().toString(m_data.VO2Values()[i], 'f', 2);
        default: return QLocale().toString(m_data.VO2PerKgValues()[i], 'f', 2);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static constexpr Str captions[] = {Str::ColumnTestNumber, Str::ColumnDoneBy, Str::ColumnDateTime,
                                           Str::VO2LitresPerMinute, Str::VO2MlPerKgPerMinute};
        return LoadStr(captions[section]);
    }

private:
    const CComparisonData &m_data;
};

TCompareForm::TCompareForm(CQelBDataManager &manager, TCompareKind kind, const ReportCompany &company,
                           const QString &caption, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_manager(manager)
    , m_company(company)
    , m_kind(kind)
    , m_data(manager)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setMinimumSize(DefaultWidth, 435);
    resize(DefaultWidth, 444);
    CreateControls();
}

TCompareForm::~TCompareForm() = default;

void TCompareForm::CreateControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    MainPageControl = new QTabWidget(this);
    MainPageControl->setObjectName(QStringLiteral("MainPageControl"));
    MainPageControl->setFixedHeight(316);
    StatisticsTabSheet = CreateStatisticsTab();
    ComparisonTabSheet = CreateComparisonTab();
    MainPageControl->addTab(StatisticsTabSheet, tr("Statistics"));
    MainPageControl->addTab(ComparisonTabSheet, tr("Comparison"));
    MainPageControl->setCurrentWidget(ComparisonTabSheet);
    layout->addWidget(MainPageControl);

    m_model = new GridModel(m_data, this);
    InfoStringGrid = new QTableView(this);
    InfoStringGrid->setObjectName(QStringLiteral("InfoStringGrid"));
    InfoStringGrid->setAccessibleName(tr("Tests"));
    InfoStringGrid->setTabKeyNavigation(false);
    InfoStringGrid->setModel(m_model);
    InfoStringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    InfoStringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    InfoStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InfoStringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    InfoStringGrid->verticalHeader()->hide();
    InfoStringGrid->verticalHeader()->setDefaultSectionSize(16);
    InfoStringGrid->verticalHeader()->setMinimumSectionSize(16);
    InfoStringGrid->horizontalHeader()->setFixedHeight(20);
    InfoStringGrid->horizontalHeader()->setHighlightSections(false);
    InfoStringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    InfoStringGrid->setWordWrap(false);
    for (int c = 0; c < 5; ++c)
        InfoStringGrid->setColumnWidth(c, DefaultColumnWidths[c]);
    connect(InfoStringGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_data.Count() > 0 && !m_refreshing)
            DrawChart();
    });
    InfoStringGrid->viewport()->installEventFilter(this);
    layout->addWidget(InfoStringGrid, 1);

    GridPopupMenu = new QMenu(this);
    GridPopupMenu->setObjectName(QStringLiteral("GridPopupMenu"));
    RemoveItem = GridPopupMenu->addAction(tr("Remove selected test from list"), this,
                                          &TCompareForm::RemoveSelectedEntry);
    RemoveItem->setObjectName(QStringLiteral("Remove"));
    InfoStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(InfoStringGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { GridPopupMenu->popup(InfoStringGrid->viewport()->mapToGlobal(pos)); });

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    layout->addWidget(StatusBar);
}

QWidget *TCompareForm::CreateStatisticsTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("StatisticsTabSheet"));
    auto *grid = new QGridLayout(tab);

    // Read-only edits: the figures can be read and copied, not changed.
    auto *general = new QGroupBox(tr("General Information"), tab);
    general->setObjectName(QStringLiteral("GeneralInfoGroupBox"));
    auto *generalForm = new QFormLayout(general);
    SubjectEdit = ReadOnlyEdit(general, "SubjectEdit");
    WhoEdit = ReadOnlyEdit(general, "WhoEdit");
    TestTypeEdit = ReadOnlyEdit(general, "TestTypeEdit");
    generalForm->addRow(tr("Subject to compare:"), SubjectEdit);
    WhoLabel = new QLabel(tr("Name:"), general);
    generalForm->addRow(WhoLabel, WhoEdit);
    WhoLabel->setBuddy(WhoEdit);
    generalForm->addRow(tr("Test Type:"), TestTypeEdit);

    auto *amount = new QGroupBox(tr("Number and Time"), tab);
    amount->setObjectName(QStringLiteral("AmountAndTimeGroupBox"));
    auto *amountForm = new QFormLayout(amount);
    HowManyEdit = ReadOnlyEdit(amount, "HowManyEdit");
    DoneFromEdit = ReadOnlyEdit(amount, "DoneFromEdit");
    DoneToEdit = ReadOnlyEdit(amount, "DoneToEdit");
    amountForm->addRow(tr("Total amount of the tests:"), HowManyEdit);
    amountForm->addRow(tr("Done from:"), DoneFromEdit);
    amountForm->addRow(tr("to:"), DoneToEdit);

    auto *results = new QGroupBox(tr("Results"), tab);
    results->setObjectName(QStringLiteral("ResultsGroupBox"));
    auto *resultsGrid = new QGridLayout(results);
    AverageEdit = ReadOnlyEdit(results, "AverageEdit");
    BestResultEdit = ReadOnlyEdit(results, "BestResultEdit");
    DateBestEdit = ReadOnlyEdit(results, "DateBestEdit");
    BestNumberEdit = ReadOnlyEdit(results, "BestNumberEdit");
    WorstResultEdit = ReadOnlyEdit(results, "WorstResultEdit");
    DateWorstEdit = ReadOnlyEdit(results, "DateWorstEdit");
    WorstNumberEdit = ReadOnlyEdit(results, "WorstNumberEdit");
    const auto buddied = [results](const QString &text, QLineEdit *field) {
        auto *label = new QLabel(text, results);
        label->setBuddy(field);
        return label;
    };
    resultsGrid->addWidget(buddied(tr("Average of all tests [ml/kg/min]:"), AverageEdit), 0, 0);
    resultsGrid->addWidget(AverageEdit, 0, 1);
    int row = 1;
    for (const auto &[caption, value, date, number] :
         {std::tuple{tr("The best result  [ml/kg/min]:"), BestResultEdit, DateBestEdit, BestNumberEdit},
          std::tuple{tr("The worst result [ml/kg/min]:"), WorstResultEdit, DateWorstEdit, WorstNumberEdit}}) {
        resultsGrid->addWidget(buddied(caption, value), row, 0);
        resultsGrid->addWidget(value, row, 1);
        resultsGrid->addWidget(buddied(tr("Date:"), date), row, 2);
        resultsGrid->addWidget(date, row, 3);
        resultsGrid->addWidget(buddied(tr("Test number:"), number), row, 4);
        resultsGrid->addWidget(number, row, 5);
        ++row;
    }
    const int dateWidth = fontMetrics().horizontalAdvance(WidestDate) + 16;
    for (QLineEdit *date : {DateBestEdit, DateWorstEdit, DoneFromEdit, DoneToEdit})
        date->setMinimumWidth(dateWidth);
    for (QLineEdit *number : {BestNumberEdit, WorstNumberEdit})
        number->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("88888")) + 16);
    resultsGrid->setColumnStretch(3, 1);

    grid->addWidget(general, 0, 0);
    grid->addWidget(amount, 0, 1);
    grid->addWidget(results, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    return tab;
}

QWidget *TCompareForm::CreateComparisonTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("ComparisonTabSheet"));
    auto *row = new QHBoxLayout(tab);
    row->setContentsMargins(2, 2, 2, 2);

    auto *left = new QVBoxLayout;
    AllTestsChart = new ComparisonPlot(tab);
    AllTestsChart->setObjectName(QStringLiteral("AllTestsChart"));
    ComparisonChart::SetUp(*AllTestsChart);
    // Nothing is drawn on the overlay layer (no selection rectangle): kept in
    // the one paint buffer of the other layers, a replot fills and a paint
    // copies one chart-sized image, not two.
    AllTestsChart->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    ChartColours::FollowPalette(AllTestsChart);
    // A long comparison is dragged or zoomed along the tests; the values keep their scale.
    AllTestsChart->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    AllTestsChart->axisRect()->setRangeDrag(Qt::Horizontal);
    AllTestsChart->axisRect()->setRangeZoom(Qt::Horizontal);
    ChartKeys::AddZoomKeys(AllTestsChart);
    ChartKeys::Describe(AllTestsChart, tr("All Tests"), tr("The result of each compared test, in the order of the table."));
    connect(AllTestsChart, &QCustomPlot::plottableClick, this,
            [this](QCPAbstractPlottable *plottable, int dataIndex, QMouseEvent *) {
                for (int g = 0; g < AllTestsChart->graphCount(); ++g)
                    if (AllTestsChart->graph(g) == plottable)
                        ChartPointClicked(g, dataIndex);
            });
    left->addWidget(AllTestsChart, 1);
    ChartScrollBar = new QScrollBar(Qt::Horizontal, tab);
    ChartScrollBar->setObjectName(QStringLiteral("ChartScrollBar"));
    ChartScrollBar->hide();
    connect(ChartScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_first = value;
        AllTestsChart->xAxis->setRange(value + 0.5, value + ComparisonChart::PageSize + 0.5);
        AllTestsChart->replot();
    });
    // Dragging the chart moves the scroll bar along.
    connect(AllTestsChart->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange &range) {
                m_first = std::clamp(int(std::lround(range.lower - 0.5)), 0, ChartScrollBar->maximum());
                const QSignalBlocker block(ChartScrollBar);
                ChartScrollBar->setValue(m_first);
            });
    left->addWidget(ChartScrollBar);
    LeftOutLabel = new QLabel(tab);
    LeftOutLabel->setObjectName(QStringLiteral("LeftOutLabel"));
    LeftOutLabel->setWordWrap(true);
    LeftOutLabel->hide();
    left->addWidget(LeftOutLabel);
    row->addLayout(left, 1);

    LegendGroupBox = new QGroupBox(tr("Graph Legend "), tab);
    LegendGroupBox->setObjectName(QStringLiteral("LegendGroupBox"));
    auto *legend = new QGridLayout(LegendGroupBox);
    legend->setVerticalSpacing(2);
    for (int e = 0; e < LegendEntries; ++e) {
        LegendSwatches[e] = new QFrame(LegendGroupBox);
        LegendSwatches[e]->setFixedSize(14, 10);
        LegendSwatches[e]->setFrameShape(QFrame::Box);
        LegendSwatches[e]->setAutoFillBackground(true);
        LegendLabels[e] = new QLabel(LegendGroupBox);
        LegendLabels[e]->setObjectName(QString::fromLatin1(LegendNames[e]));
        legend->addWidget(LegendSwatches[e], e, 0);
        legend->addWidget(LegendLabels[e], e, 1);
    }
    legend->setRowStretch(LegendEntries, 1);
    row->addWidget(LegendGroupBox);
    ShowLegendColours();
    // The chart's lines take a shade that stands out from its background;
    // the legend follows them.
    connect(AllTestsChart, &QCustomPlot::afterReplot, this, &TCompareForm::ShowLegendColours);
    return tab;
}

void TCompareForm::ShowLegendColours()
{
    for (int e = 0; e < LegendEntries; ++e) {
        const QColor colour = ComparisonChart::ShownColour(*AllTestsChart, ComparisonLegendEntry(e));
        if (LegendSwatches[e]->palette().color(QPalette::Window) == colour)
            continue;
        QPalette pal = LegendSwatches[e]->palette();
        pal.setColor(QPalette::Window, colour);
        LegendSwatches[e]->setPalette(pal);
    }
}

bool TCompareForm::Open()
{
    if (!CollectEntries()) {
        UI().ShowMessage(LoadStr(Str::NoTestsToCompare), UserInterface::Icon::Error, LoadStr(Str::ComparisonInfoTitle));
        return false;
    }
    ChartCursors::LoadChartCursors();
    ChartCursors::InstallChartCursors(AllTestsChart);
    RefreshAll();
    if (m_data.Count() > 0)
        InfoStringGrid->selectRow(0);
    return true;
}

int TCompareForm::SelectedEntry() const
{
    const QModelIndex current = InfoStringGrid->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : 0;
}

void TCompareForm::SelectEntry(int entry)
{
    if (entry < 0 || entry >= m_data.Count())
        return;
    const int top = InfoStringGrid->rowAt(0);
    InfoStringGrid->selectRow(entry);
    // A row out of the four at the top of the view becomes the top row.
    if (top < 0 || entry < top || entry > top + 3)
        InfoStringGrid->scrollTo(m_model->index(entry, 0), QAbstractItemView::PositionAtTop);
    DrawChart();
}

void TCompareForm::ChartPointClicked(int graphIndex, int dataIndex)
{
    const int entry = ComparisonChart::EntryOfClick(*AllTestsChart, graphIndex, dataIndex);
    if (entry >= 0)
        SelectEntry(entry);
}

void TCompareForm::RefreshAll()
{
    const int selected = SelectedEntry();
    {
        // The chart is drawn once, below.
        const QScopedValueRollback refreshing(m_refreshing, true);
        m_model->Reset();
        if (m_data.Count() > 0)
            InfoStringGrid->selectRow(std::min(selected, m_data.Count() - 1));
    }
    FitNameColumn();

    const ComparisonStatistics s = m_data.Statistics();
    if (m_kind == cmpAstrand)
        TestTypeEdit->setText(tr("\u00c5strand"));
    else if (m_kind == cmpYMCA)
        TestTypeEdit->setText(tr("YMCA"));
    HowManyEdit->setText(QString::number(s.Count));
    BestResultEdit->setText(QLocale().toString(s.Best, 'f', 2));
    BestNumberEdit->setText(QString::number(s.BestPosition));
    DateBestEdit->setText(ComparisonDateText(s.BestDate));
    WorstResultEdit->setText(QLocale().toString(s.Worst, 'f', 2));
    WorstNumberEdit->setText(QString::number(s.WorstPosition));
    DateWorstEdit->setText(ComparisonDateText(s.WorstDate));
    AverageEdit->setText(QLocale().toString(s.Average, 'f', 2));
    DoneFromEdit->setText(ComparisonDateText(s.FirstDate));
    DoneToEdit->setText(ComparisonDateText(s.LastDate));

    const std::vector<QString> legend = m_data.LegendTexts(ClassLimitsInLegend());
    for (int e = 0; e < LegendEntries; ++e)
        LegendLabels[e]->setText(legend[e]);
    DrawChart();
}

void TCompareForm::DrawChart()
{
    const ComparisonChartView view = ComparisonChartView::Of(m_data, SelectedEntry(), m_first);
    m_first = view.First;
    const int count = m_data.Count();
    ChartScrollBar->setVisible(count > ComparisonChart::PageSize);
    {
        const QSignalBlocker block(ChartScrollBar);
        ChartScrollBar->setRange(0, std::max(0, count - ComparisonChart::PageSize));
        ChartScrollBar->setPageStep(ComparisonChart::PageSize);
        ChartScrollBar->setValue(m_first);
    }
    ComparisonChart::Draw(*AllTestsChart, view);
    LeftOutLabel->setText(view.LeftOut);
    LeftOutLabel->setVisible(!view.LeftOut.isEmpty());
}

void TCompareForm::FitNameColumn()
{
    // The other columns as wide as their texts (at least their preset
    // widths); the name column takes the rest of the grid's width.
    const QFontMetrics metrics = InfoStringGrid->fontMetrics();
    const int padding = 2 * InfoStringGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    int others = 0;
    for (int c : {0, 2, 3, 4}) {
        const QString caption = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const QString widest = c == 2 ? WidestDate : c == 0 ? QString::number(m_data.Count()) : QStringLiteral("888.88");
        const int w = std::max({DefaultColumnWidths[c], metrics.horizontalAdvance(caption) + padding,
                                metrics.horizontalAdvance(widest) + padding});
        InfoStringGrid->setColumnWidth(c, w);
        others += w;
    }
    InfoStringGrid->setColumnWidth(1, std::max(DefaultColumnWidths[1] / 2, InfoStringGrid->viewport()->width() - others));
}

bool TCompareForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == InfoStringGrid->viewport() && event->type() == QEvent::Resize)
        FitNameColumn();
    return QWidget::eventFilter(watched, event);
}

void TCompareForm::RemoveSelectedEntry()
{
    if (m_data.RemoveEntry(SelectedEntry() + 1))
        RefreshAll();
}

void TCompareForm::DropGoneTests()
{
    const int dropped = m_data.DropGone();
    if (dropped == 0)
        return;
    if (m_data.Count() == 0) {
        UI().ShowMessage(LoadStr(Str::NoTestsToCompare), UserInterface::Icon::Error, LoadStr(Str::ComparisonInfoTitle));
        close();
        return;
    }
    StatusBar->showMessage(LoadStr(Str::TestsLeftOut).arg(dropped));
    RefreshAll();
}

ComparisonReportView TCompareForm::ReportView() const
{
    ComparisonReportView view;
    view.Company = m_company;
    view.Chart = ComparisonChartView::Of(m_data, SelectedEntry(), m_first);
    for (QLabel *label : LegendLabels)
        view.Legend.push_back(label->text());
    return view;
}

void TCompareForm::PrintComparison(TReportOutput &output)
{
    DropGoneTests();
    if (m_data.Count() == 0)
        return;
    const std::unique_ptr<TBandReport> report = MakeReport();
    if (!report)
        return;
    output.Print({report.get()}, this);
}

bool TCompareForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        DropGoneTests();
        emit PrintTargetActivated(this);
    }
    return QWidget::event(event);
}
