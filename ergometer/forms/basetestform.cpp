#include "ergometer/forms/basetestform.h"

#include "ergometer/forms/appendedcurves.h"

#include "ergometer/forms/newtestinfoform.h"
#include "ergometer/forms/testhelpform.h"
#include "ergometer/ergometerlink.h"
#include "register/cqelbdatamanager.h"
#include "register/registerconnection.h"
#include "ui/veltraicons.h"

#include "ui/chartcolours.h"
#include "ui/chartkeys.h"
#include "ui/palettecolours.h"
#include <qcustomplot.h>

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

void TTestStatusPanel::Set(const QString &status, int icon)
{
    m_status = status;
    m_icon = icon;
    update();
}

void TTestStatusPanel::paintEvent(QPaintEvent *)
{
    static const char *const icons[] = {"statusnotconnected", "statusready", "statusdata"};
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    const int y = (height() - 16) / 2;
    p.drawPixmap(2, y, VeltraIcons::Pixmap(QString::fromLatin1(icons[m_icon]), QSize(16, 16)));
    p.setPen(palette().color(QPalette::ButtonText));
    // A failed test's reason is longer than a link status: it takes the room there is.
    const int room = std::max(160, width() - 20);
    const QString text = p.fontMetrics().elidedText(m_status, Qt::ElideRight, room);
    p.drawText(QRect(18, 0, room, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
}

namespace {

// Ticks every minute, labelled in minutes.
class MinuteTicker : public QCPAxisTickerFixed
{
public:
    // A label a minute up to 12 minutes, then every few minutes: a label a
    // minute across an hour would overlap, and laying out that many labels
    // on every replot grows a packet's cost with the test's length.
    MinuteTicker()
    {
        setTickStep(60);
        setScaleStrategy(ssMultiples);
        setTickCount(12);
    }

protected:
    QString getTickLabel(double tick, const QLocale &, QChar, int) override
    {
        return QString::number(static_cast<int>(tick) / 60);
    }
};

// A large figure; in hue (kept readable in any palette) when one is given,
// else in the palette's text colour.
QLabel *ValueLabel(const QString &text, const QColor &hue, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(32);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    if (hue.isValid())
        PaletteColours::UseTextColour(*label, hue);
    return label;
}

// The heart rate in red; a rise red, a fall green; the time in the text
// colour (no hue).
QColor ProgressionHue(int column, const QString &text)
{
    if (column == 1 || (column == 2 && text.contains(QLatin1Char('+'))))
        return Qt::red;
    if (column == 2 && text.contains(QLatin1Char('-')))
        return Qt::darkGreen;
    return {};
}

} // namespace

TBaseTestForm::TBaseTestForm(CQelBDataManager &manager, CQelPerson &person, std::unique_ptr<ErgometerLink> link,
                             const TestSettings &settings, QWidget *parent)
    : QDialog(parent), m_person(person)
{
    setWindowTitle(QString());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CreateValues());
    layout->addWidget(CreateChart(), 1);
    // Shown only once an Astrand test's sixth minute broke the steadiness criterion.
    SteadyStateWarningLabel = new QLabel(this);
    SteadyStateWarningLabel->setWordWrap(true);
    QFont warningFont = SteadyStateWarningLabel->font();
    warningFont.setBold(true);
    SteadyStateWarningLabel->setFont(warningFont);
    SteadyStateWarningLabel->hide();
    layout->addWidget(SteadyStateWarningLabel);
    layout->addWidget(CreateBottom());
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    auto *caption = new QLabel(tr("Connection Status:"), StatusBar);
    caption->setMinimumWidth(110);
    StatusBar->addWidget(caption);
    StatusPanel = new TTestStatusPanel(StatusBar);
    StatusBar->addWidget(StatusPanel, 1);
    layout->addWidget(StatusBar);
    resize(633, 542);

    m_session = std::make_unique<TestSession>(manager, person, std::move(link), *this, settings);
    if (manager.Database() && !manager.Database()->FileName().isEmpty())
        m_session->SetJournalPath(TestJournal::PathFor(manager.Database()->FileName()));
    ProgressionReset();
    DrawReferenceLines();
    m_session->Start();
}

TBaseTestForm::~TBaseTestForm()
{
    // The session stops its link before the widgets it draws on go.
    m_session.reset();
}

QWidget *TBaseTestForm::CreateValues()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    const auto box = [&](const QString &title, QLabel *label) {
        auto *group = new QGroupBox(title, panel);
        auto *l = new QVBoxLayout(group);
        l->addWidget(label);
        row->addWidget(group);
    };
    HeartRateLabel = ValueLabel(QString(), Qt::red, panel);
    CaloriesLabel = ValueLabel(QString(), Qt::darkGreen, panel);
    AdjustedWorkloadLabel = ValueLabel(QString(), QColor(0, 0, 128), panel);
    TimeLabel = ValueLabel(QStringLiteral("00:00"), QColor(), panel);
    box(tr("Heart Rate [bpm]"), HeartRateLabel);
    box(tr("Calories [KCal]"), CaloriesLabel);
    box(tr("Workload [watt]"), AdjustedWorkloadLabel);
    box(tr("Test Time"), TimeLabel);
    return panel;
}

QWidget *TBaseTestForm::CreateChart()
{
    auto *group = new QGroupBox(tr("Test Graph"), this);
    auto *l = new QVBoxLayout(group);
    TestDataChart = new QCustomPlot(group);
    TestDataChart->setMinimumHeight(200);
    // Curves of an hour's test are redrawn with every packet: drawn as one
    // polyline each, they stay far below a packet's time.
    TestDataChart->setPlottingHints(QCP::phFastPolylines | QCP::phCacheLabels);
    l->addWidget(TestDataChart);
    TestDataChart->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new MinuteTicker));
    TestDataChart->xAxis->setLabel(tr("Time [min]"));
    TestDataChart->yAxis->setLabel(tr("Heart Rate [bpm]"));
    TestDataChart->yAxis2->setVisible(true);
    TestDataChart->yAxis2->setLabel(tr("Workload [watt]"));
    TestDataChart->yAxis->setRange(40, 220);
    TestDataChart->yAxis2->setRange(0, 400);
    TestDataChart->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    TestDataChart->axisRect()->setRangeDrag(Qt::Horizontal);
    TestDataChart->axisRect()->setRangeZoom(Qt::Horizontal);
    ChartKeys::AddZoomKeys(TestDataChart);
    ChartKeys::Describe(TestDataChart, tr("Heart Rate [bpm]"), tr("No heart rate or workload yet."));

    const auto graph = [this](QCPAxis *value, const QPen &pen) {
        QCPGraph *g = TestDataChart->addGraph(TestDataChart->xAxis, value);
        g->setPen(pen);
        return g;
    };
    HeartRateSeries = graph(TestDataChart->yAxis, QPen(Qt::red, 2));
    WorkloadSeries = graph(TestDataChart->yAxis2, QPen(QColor(0, 0, 128), 2));
    // The two live curves grow by a point a packet: drawn from a kept image,
    // a packet's replot does not redraw the whole hour.
    new AppendedCurves(TestDataChart, {HeartRateSeries, WorkloadSeries});
    MaxHRSeries = graph(TestDataChart->yAxis, QPen(Qt::red, 1));
    QPen dashDot(Qt::red, 1);
    dashDot.setStyle(Qt::DashDotLine);
    SeventyFiveMaxHRSeries = graph(TestDataChart->yAxis, dashDot);
    for (QCPGraph *g : {MaxHRSeries, SeventyFiveMaxHRSeries})
        g->setLineStyle(QCPGraph::lsStepLeft);
    const auto text = [this](const QString &label) {
        auto *item = new QCPItemText(TestDataChart);
        item->setText(label);
        item->setColor(Qt::red);
        item->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        return item;
    };
    m_maxHrText = text(tr("Max HR"));
    m_seventyFiveText = text(tr("75% of Max HR"));

    // The band the test's heart rate is to stay in, across the whole axis.
    m_limitsBand = new QCPItemRect(TestDataChart);
    m_limitsBand->setLayer(QStringLiteral("background"));
    for (QCPItemPosition *corner : {m_limitsBand->topLeft, m_limitsBand->bottomRight}) {
        corner->setTypeX(QCPItemPosition::ptAxisRectRatio);
        corner->setTypeY(QCPItemPosition::ptPlotCoords);
    }
    m_limitsBand->setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
    m_limitsBand->setBrush(QColor(0, 160, 0, 28));
    m_limitsText = new QCPItemText(TestDataChart);
    m_limitsText->setColor(QColor(0, 110, 0));
    m_limitsText->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    m_limitsText->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    m_limitsText->position->setTypeY(QCPItemPosition::ptPlotCoords);
    ChartColours::FollowPalette(TestDataChart);
    HeartRateLimitsChanged(0, 0);
    SetTimeRange(720);
    return group;
}

QWidget *TBaseTestForm::CreateBottom()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto *info = new QVBoxLayout;
    auto *instructions = new QLabel(tr("&Instructions:"), panel);
    info->addWidget(instructions);
    InfoMemo = new QPlainTextEdit(panel);
    instructions->setBuddy(InfoMemo);
    InfoMemo->setTabChangesFocus(true);
    InfoMemo->setReadOnly(true);
    InfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    info->addWidget(InfoMemo);
    row->addLayout(info, 1);

    auto *grid = new QVBoxLayout;
    auto *progression = new QLabel(tr("Heart Rate &Progression:"), panel);
    grid->addWidget(progression);
    HrProgressStringGrid = new QTableWidget(0, 3, panel);
    progression->setBuddy(HrProgressStringGrid);
    HrProgressStringGrid->setAccessibleName(tr("Heart Rate Progression"));
    HrProgressStringGrid->setTabKeyNavigation(false);
    HrProgressStringGrid->verticalHeader()->hide();
    HrProgressStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HrProgressStringGrid->setSelectionMode(QAbstractItemView::NoSelection);
    HrProgressStringGrid->setColumnWidth(0, 70);
    HrProgressStringGrid->setColumnWidth(1, 64);
    HrProgressStringGrid->setColumnWidth(2, 62);
    HrProgressStringGrid->setMinimumWidth(70 + 64 + 62 + 24);
    grid->addWidget(HrProgressStringGrid);
    row->addLayout(grid);

    auto *buttons = new QVBoxLayout;
    HelpButton = new QPushButton(tr("&Help"), panel);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    CloseButton = new QPushButton(tr("&Close"), panel);
    HelpButton->setAutoDefault(false);
    CloseButton->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(HelpButton);
    buttons->addWidget(CloseButton);
    row->addLayout(buttons);
    connect(HelpButton, &QPushButton::clicked, this, &TBaseTestForm::HelpButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &TBaseTestForm::CloseButtonClick);
    return panel;
}

void TBaseTestForm::SetTimeRange(int maximum)
{
    m_timeMaximum = maximum;
    TestDataChart->xAxis->setRange(0, maximum);
    DrawReferenceLines();
}

void TBaseTestForm::DrawReferenceLines()
{
    if (!m_session)
        return;
    const double maxHr = m_session->MaxHr();
    const double max = m_timeMaximum;
    MaxHRSeries->setData({0, max}, {maxHr, maxHr});
    SeventyFiveMaxHRSeries->setData({0, max}, {maxHr * 0.75, maxHr * 0.75});
    m_maxHrText->position->setCoords(max * 0.2, maxHr);
    m_seventyFiveText->position->setCoords(max * 0.2, maxHr * 0.75);
    TestDataChart->replot(QCustomPlot::rpQueuedReplot);
}

void TBaseTestForm::StatusChanged(const QString &status, int icon)
{
    StatusPanel->Set(status, icon);
}

void TBaseTestForm::ValuesChanged()
{
    HeartRateLabel->setText(m_session->HeartRateLabel());
    CaloriesLabel->setText(m_session->CaloriesLabel());
    AdjustedWorkloadLabel->setText(m_session->AdjustedWorkloadLabel());
    TimeLabel->setText(m_session->TimeLabel());
}

void TBaseTestForm::CaptionChanged(const QString &caption)
{
    setWindowTitle(caption);
}

void TBaseTestForm::InfoCleared()
{
    InfoMemo->clear();
}

void TBaseTestForm::InfoAdded(const QString &line)
{
    InfoMemo->appendPlainText(line);
}

void TBaseTestForm::SteadyStateWarningChanged(const QString &warning)
{
    SteadyStateWarningLabel->setText(warning);
    SteadyStateWarningLabel->setVisible(!warning.isEmpty());
}

void TBaseTestForm::ProgressionReset()
{
    // The session resets its table while it is being made, before it is ours.
    if (!m_session)
        return;
    const auto &rows = m_session->Progression();
    HrProgressStringGrid->setHorizontalHeaderLabels(rows.at(0));
    HrProgressStringGrid->setRowCount(static_cast<int>(rows.size()) - 1);
    HrProgressStringGrid->clearContents();
    HrProgressStringGrid->scrollToTop();
}

void TBaseTestForm::ProgressionRowAdded(int row)
{
    const auto &rows = m_session->Progression();
    HrProgressStringGrid->setRowCount(static_cast<int>(rows.size()) - 1);
    const QStringList &cells = rows.at(row);
    for (int column = 0; column < 3; ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        item->setTextAlignment(Qt::AlignCenter);
        ColourProgressionItem(*item, column);
        HrProgressStringGrid->setItem(row - 1, column, item);
    }
    HrProgressStringGrid->scrollToItem(HrProgressStringGrid->item(row - 1, 0));
}

void TBaseTestForm::ColourProgressionItem(QTableWidgetItem &item, int column) const
{
    const QColor hue = ProgressionHue(column, item.text());
    if (hue.isValid())
        item.setForeground(PaletteColours::Readable(hue, palette().color(QPalette::Base)));
    else
        item.setData(Qt::ForegroundRole, QVariant());
}

void TBaseTestForm::changeEvent(QEvent *event)
{
    // The grid's hues are worked out against its base, which has changed.
    if (event->type() == QEvent::PaletteChange && HrProgressStringGrid) {
        for (int row = 0; row < HrProgressStringGrid->rowCount(); ++row)
            for (int column = 0; column < HrProgressStringGrid->columnCount(); ++column)
                if (QTableWidgetItem *item = HrProgressStringGrid->item(row, column))
                    ColourProgressionItem(*item, column);
    }
    QDialog::changeEvent(event);
}

void TBaseTestForm::CurvesCleared()
{
    HeartRateSeries->data()->clear();
    WorkloadSeries->data()->clear();
    for (QCPItemRect *mark : std::as_const(m_gapMarks))
        TestDataChart->removeItem(mark);
    for (QCPItemText *label : std::as_const(m_gapLabels))
        TestDataChart->removeItem(label);
    m_gapMarks.clear();
    m_gapLabels.clear();
    TestDataChart->replot(QCustomPlot::rpQueuedReplot);
}

void TBaseTestForm::CurvePointAdded(int seconds, int heartRate, float workload)
{
    HeartRateSeries->addData(seconds, heartRate);
    WorkloadSeries->addData(seconds, workload);
    ChartKeys::Describe(TestDataChart, TestDataChart->accessibleName(),
                        tr("Heart rate %1 bpm and workload %2 watt at %3:%4.")
                            .arg(heartRate)
                            .arg(workload, 0, 'f', 0)
                            .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                            .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    // A test longer than the protocol's axis widens it by half its length,
    // in whole minutes: each widening draws the whole curve again, so it
    // must come seldom enough that a packet costs as much at the end of a
    // long test as at its start.
    if (seconds > m_timeMaximum)
        SetTimeRange(std::max(seconds / 60 + 1, (m_timeMaximum * 3 / 2 + 59) / 60) * 60);
    TestDataChart->replot(QCustomPlot::rpQueuedReplot);
}

void TBaseTestForm::TimeAxisChanged(int maximum)
{
    SetTimeRange(maximum);
}

void TBaseTestForm::HeartRateLimitsChanged(int low, int high)
{
    const bool shown = high > 0;
    m_limitsBand->setVisible(shown);
    m_limitsText->setVisible(shown);
    if (shown) {
        m_limitsBand->topLeft->setCoords(0, high);
        m_limitsBand->bottomRight->setCoords(1, low);
        m_limitsText->position->setCoords(0.99, high);
        m_limitsText->setText(tr("HR limits %1 - %2").arg(low).arg(high));
    }
    TestDataChart->replot(QCustomPlot::rpQueuedReplot);
}

void TBaseTestForm::DataGapAdded(int fromSeconds, int toSeconds)
{
    // The curves break over the gap instead of joining its two ends.
    const double middle = (fromSeconds + toSeconds) / 2.0;
    HeartRateSeries->addData(middle, qQNaN());
    WorkloadSeries->addData(middle, qQNaN());
    auto *mark = new QCPItemRect(TestDataChart);
    mark->setLayer(QStringLiteral("background"));
    mark->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
    mark->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    mark->topLeft->setCoords(fromSeconds, 0);
    mark->bottomRight->setCoords(toSeconds, 1);
    mark->setPen(Qt::NoPen);
    mark->setBrush(QColor(128, 128, 128, 70));
    m_gapMarks << mark;
    auto *label = new QCPItemText(TestDataChart);
    label->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    label->position->setCoords(middle, 0.02);
    label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setColor(Qt::darkGray);
    label->setText(tr("No data"));
    m_gapLabels << label;
    TestDataChart->replot(QCustomPlot::rpQueuedReplot);
}

bool TBaseTestForm::AskTestInfo(QString &supervisor, QString &additionalInfo)
{
    TNewTestInfoForm form(supervisor, additionalInfo, this);
    form.exec();
    supervisor = form.Supervisor();
    additionalInfo = form.AdditionalInfo();
    return true;
}

void TBaseTestForm::CloseRequested()
{
    // Called from inside the session's handlers: the window goes afterwards.
    m_closing = true;
    QTimer::singleShot(0, this, &QDialog::accept);
}

// The help stays beside the window while the test goes on, and goes with it.
void TBaseTestForm::HelpButtonClick()
{
    if (!m_help) {
        m_help = new TTestHelpForm(this);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void TBaseTestForm::done(int result)
{
    if (m_help)
        m_help->close();
    QDialog::done(result);
}

void TBaseTestForm::CloseButtonClick()
{
    close();
}

void TBaseTestForm::reject()
{
    if (m_closing || m_session->CloseQuery()) {
        m_closing = true;
        QDialog::reject();
    }
}

void TBaseTestForm::closeEvent(QCloseEvent *event)
{
    if (m_closing || m_session->CloseQuery()) {
        m_closing = true;
        QDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}
