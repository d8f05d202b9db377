// Window tests: the main window, the analysis, session and comparison
// windows under a light and a dark palette. Every text they show keeps a contrast of at least 4.5:1
// (WCAG relative luminance) against the colour behind it.
#include "analysis/forms/baseanalyzeform.h"
#include "app/forms/selectionpanel.h"
#include "app/forms/veltraapplication.h"
#include "app/forms/veltramainform.h"
#include "base/qeldate.h"
#include "base/settings.h"
#include "browser/forms/contentsdrawtree.h"
#include "browser/forms/mainbrowserform.h"
#include "browser/forms/registertreewidget.h"
#include "comparison/forms/compareform.h"
#include "comparison/reports/comparisonchart.h"
#include "ergometer/datapacket.h"
#include "ergometer/forms/basetestform.h"
#include "register/testref.h"
#include "support/mainwindowtest.h"
#include "support/testregister.h"
#include "support/windowcatalog.h"
#include "support/windowtest.h"
#include "ui/chartcolours.h"
#include "ui/palettecolours.h"
#include "ui/readonlyfield.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTabWidget>
#include <QDir>
#include <qcustomplot.h>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

QPalette DarkPalette()
{
    QPalette p;
    const QColor window(0x31, 0x36, 0x3b), base(0x23, 0x26, 0x29), text(0xef, 0xf0, 0xf1);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::Link, QColor(0x29, 0x80, 0xb9));
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    return p;
}

// The colour behind a widget: that of the nearest widget, itself included,
// that paints its background (a scroll area's viewport does; a window does).
QColor Behind(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
            area && area->viewport() == p && p->backgroundRole() != QPalette::NoRole)
            return p->palette().color(p->backgroundRole());
    }
    return QColor(Qt::white);
}

struct Text
{
    QString what;
    QColor fg, bg;
};

// The texts of a window: labels and buttons over what is behind them, edit
// fields over their base, the menu bar, toolbar and status bar. Disabled
// controls are left out, as contrast rules leave them out.
QList<Text> TextsOf(const QWidget &window)
{
    QList<Text> texts;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled())
            continue;
        const QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        if (const auto *label = qobject_cast<const QLabel *>(w); label && !label->text().isEmpty())
            texts << Text{name + QLatin1Char(' ') + label->text(), w->palette().color(w->foregroundRole()), Behind(w)};
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w); button && !button->text().isEmpty())
            texts << Text{name + QLatin1Char(' ') + button->text(), w->palette().color(QPalette::ButtonText),
                          w->palette().color(QPalette::Button)};
        else if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
            texts << Text{name, w->palette().color(QPalette::Text), w->palette().color(QPalette::Base)};
        else if (qobject_cast<const QMenuBar *>(w) || qobject_cast<const QStatusBar *>(w)
                 || qobject_cast<const QToolBar *>(w))
            texts << Text{name, w->palette().color(QPalette::WindowText), Behind(w)};
        else if (qobject_cast<const TSelectionPanel *>(w))
            texts << Text{name, w->palette().color(QPalette::ButtonText), w->palette().color(QPalette::Button)};
    }
    return texts;
}

// The cells of the window's grids over the grid's base, in their own
// colour where they have one.
QList<Text> GridTextsOf(const QWidget &window)
{
    QList<Text> texts;
    for (const QTableWidget *grid : window.findChildren<QTableWidget *>()) {
        if (!grid->isVisibleTo(&window))
            continue;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                if (const QTableWidgetItem *item = grid->item(row, column); item && !item->text().isEmpty()) {
                    const QBrush brush = item->foreground();
                    const QColor fg = brush.style() == Qt::NoBrush ? grid->palette().color(QPalette::Text) : brush.color();
                    texts << Text{grid->objectName() + QLatin1Char(' ') + item->text(), fg,
                                  grid->palette().color(QPalette::Base)};
                }
    }
    return texts;
}

// The controls of a window that show a figure but are disabled, so grey
// and passed over by Tab and a screen reader; a figure is read-only
// instead. Also the read-only figures that have lost the window colour
// behind their text, which sets them apart from the fields a user types in.
QStringList PoorFigures(const QWidget &window)
{
    QStringList poor;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        const QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        const auto *button = qobject_cast<const QAbstractButton *>(w);
        const bool figure = qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
                            || (button && button->isCheckable());
        if (figure && !w->isEnabled())
            poor << name + QStringLiteral(": disabled");
        if (qobject_cast<const TReadOnlyField *>(w)
            && w->palette().color(QPalette::Base) != w->palette().color(QPalette::Window))
            poor << name + QStringLiteral(": not on the window colour");
    }
    return poor;
}

// What a chart's texts stand on: its background as drawn, taken from its
// top-left corner, outside the plot.
QColor ChartBackground(QCustomPlot &chart)
{
    return chart.grab().toImage().pixelColor(QPoint(2, 2) * chart.devicePixelRatio());
}

// The texts of the window's charts over the background drawn behind them,
// and the charts whose background is not the palette's base colour.
QList<Text> ChartTextsOf(const QWidget &window, QStringList &offPalette)
{
    QList<Text> texts;
    for (QCustomPlot *chart : window.findChildren<QCustomPlot *>()) {
        if (!chart->isVisibleTo(&window))
            continue;
        const QColor background = ChartBackground(*chart);
        if (background != chart->palette().color(QPalette::Base))
            offPalette << chart->objectName() + QStringLiteral(": ") + background.name();
        for (QCPAxis *axis : chart->axisRect()->axes()) {
            if (!axis->visible())
                continue;
            texts << Text{QStringLiteral("axis ") + axis->label(), axis->labelColor(), background}
                  << Text{QStringLiteral("ticks of ") + axis->label(), axis->tickLabelColor(), background};
        }
        if (chart->legend->visible())
            for (int i = 0; i < chart->legend->itemCount(); ++i)
                texts << Text{QStringLiteral("legend"), chart->legend->item(i)->textColor(),
                              chart->legend->brush().color()};
    }
    return texts;
}

// The lines of the window's charts over their background: every series
// drawn as a line (points alone are left out) and every frame on the plot.
QList<Text> ChartLinesOf(const QWidget &window)
{
    QList<Text> lines;
    for (QCustomPlot *chart : window.findChildren<QCustomPlot *>()) {
        if (!chart->isVisibleTo(&window))
            continue;
        chart->replot();
        const QColor background = ChartBackground(*chart);
        for (int i = 0; i < chart->plottableCount(); ++i) {
            QCPAbstractPlottable *series = chart->plottable(i);
            const auto *graph = qobject_cast<QCPGraph *>(series);
            const QString what = chart->objectName() + QStringLiteral(" series ") + series->name();
            // A point's outline: its own pen, else the series'.
            if (graph && graph->scatterStyle().shape() != QCPScatterStyle::ssNone) {
                const QCPScatterStyle &point = graph->scatterStyle();
                const QColor outline = point.isPenDefined() ? point.pen().color() : graph->pen().color();
                lines << Text{what + QStringLiteral(" points"), outline, background};
            }
            if (series->pen().style() == Qt::NoPen || (graph && graph->lineStyle() == QCPGraph::lsNone))
                continue;
            lines << Text{what, series->pen().color(), background};
        }
        for (int i = 0; i < chart->itemCount(); ++i)
            if (auto *rect = qobject_cast<QCPItemRect *>(chart->item(i)); rect && rect->pen().style() != Qt::NoPen)
                lines << Text{chart->objectName() + QStringLiteral(" frame"), rect->pen().color(), background};
    }
    return lines;
}

// Hands a session window a heart rate for each second from..to: a row a
// minute in its progression grid.
void Feed(TBaseTestForm &form, int from, int to, int heartRate)
{
    for (int s = from; s <= to; ++s) {
        Packet::Fields f;
        f.workloadTenths = 1000;
        f.heartRate = static_cast<uint8_t>(heartRate);
        f.caloriesTenths = static_cast<uint16_t>(s);
        f.elapsedMinutes = static_cast<uint8_t>(s / 60);
        f.elapsedSeconds = static_cast<uint8_t>(s % 60);
        const QByteArray bytes = Packet::Encode(f);
        const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
        dataPacket p;
        Packet::Decode(data, static_cast<int>(bytes.size()), QString(), p);
        form.Session().OnPacket(Packet::RawText(data, static_cast<int>(bytes.size())), p);
        form.Session().TestTimerTimer();
    }
}

void KeepPicture(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTRA_WINDOW_PICTURES");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

class PaletteContrastTest : public QObject
{
    Q_OBJECT

    WindowTestEnvironment m_env;
    RecordingUserInterface &m_ui = m_env.ui;
    QPalette m_original;

    static void Check(const QList<Text> &texts, double minimum = PaletteColours::MinimumTextContrast)
    {
        QVERIFY(!texts.isEmpty());
        QStringList poor;
        for (const Text &t : texts) {
            const double ratio = PaletteColours::ContrastRatio(t.fg, t.bg);
            if (ratio < minimum)
                poor << QStringLiteral("%1: %2 on %3 (%4)").arg(t.what, t.fg.name(), t.bg.name()).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        // Fusion takes every colour from the palette, as desktop styles do.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_original = QApplication::palette();
    }
    void init() { QVERIFY(m_env.Start()); }
    void cleanup()
    {
        QApplication::setPalette(m_original);
        const QStringList unheeded = m_env.Finish();
        QVERIFY2(unheeded.isEmpty(), qPrintable(unheeded.join(QLatin1Char('\n'))));
    }

    void contrastTable_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("alike") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        QTest::newRow("grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }

    void contrastTable()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY(qAbs(PaletteColours::ContrastRatio(a, b) - ratio) < 0.01);
        QVERIFY(qAbs(PaletteColours::ContrastRatio(b, a) - ratio) < 0.01);
    }

    // A colour too close to its background is moved only as far as needed.
    void readableKeepsWhatReads()
    {
        const QColor dark(0x23, 0x26, 0x29);
        const QColor link(0x29, 0x50, 0x89);
        QVERIFY(PaletteColours::ContrastRatio(link, dark) < PaletteColours::MinimumTextContrast);
        const QColor fixed = PaletteColours::Readable(link, dark);
        QVERIFY(PaletteColours::ContrastRatio(fixed, dark) >= PaletteColours::MinimumTextContrast);
        QVERIFY(fixed.lightness() > link.lightness());
        QCOMPARE(PaletteColours::Readable(QColor(Qt::black), QColor(Qt::white)), QColor(Qt::black));
    }

    // A chart redraws itself in a palette that changes while it is shown.
    void chartFollowsThePalette()
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        QCustomPlot chart;
        chart.resize(300, 200);
        chart.addGraph()->setName(QStringLiteral("Heart Rate"));
        chart.legend->setVisible(true);
        ChartColours::FollowPalette(&chart);
        QCOMPARE(ChartBackground(chart), chart.palette().color(QPalette::Base));
        const QPalette dark = DarkPalette();
        QApplication::setPalette(dark);
        QApplication::processEvents();
        QCOMPARE(ChartBackground(chart), dark.color(QPalette::Base));
        QCOMPARE(chart.xAxis->tickLabelColor(), dark.color(QPalette::Text));
        QCOMPARE(chart.legend->item(0)->textColor(), dark.color(QPalette::Text));
    }

    // A read-only figure keeps the window's colour behind its text when the
    // desktop's palette changes under a window that is shown.
    void readOnlyFieldFollowsThePalette()
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        QWidget window;
        auto *field = new TReadOnlyField(&window);
        field->setText(QStringLiteral("42.5"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPalette dark = DarkPalette();
        for (const QPalette &palette : {dark, QApplication::style()->standardPalette()}) {
            QApplication::setPalette(palette);
            QApplication::processEvents();
            QCOMPARE(field->palette().color(QPalette::Base), palette.color(QPalette::Window));
            QCOMPARE(field->palette().color(QPalette::Text), palette.color(QPalette::Text));
            // As drawn: inside the frame, right of the short text, the window's colour.
            const QImage shown = field->grab().toImage();
            QCOMPARE(shown.pixelColor(QPoint(shown.width() - 4, shown.height() / 2)).rgb(),
                     palette.color(QPalette::Window).rgb());
        }
    }

    // A series keeps its hue and only as much lightness as its background
    // allows: navy on a dark chart turns a lighter blue, on white it stays.
    void seriesStandOutInEveryPalette()
    {
        QCustomPlot chart;
        chart.resize(300, 200);
        const QColor navy(0, 0, 128);
        QCPGraph *workload = chart.addGraph();
        workload->setPen(QPen(navy, 2));
        ChartColours::FollowPalette(&chart);
        const QPalette dark = DarkPalette();
        for (const QPalette &palette : {dark, QApplication::style()->standardPalette(), dark}) {
            chart.setPalette(palette);
            chart.replot();
            const QColor shown = workload->pen().color();
            const QColor background = palette.color(QPalette::Base);
            QVERIFY(PaletteColours::ContrastRatio(shown, background) >= PaletteColours::MinimumGraphicContrast);
            QVERIFY2(shown.blue() > shown.red() && shown.blue() > shown.green(), qPrintable(shown.name()));
            if (PaletteColours::ContrastRatio(navy, background) >= PaletteColours::MinimumGraphicContrast)
                QCOMPARE(shown, navy);
        }
        // A series given another colour later is kept visible from that colour.
        workload->setPen(QPen(QColor(0, 0, 255), 2));
        chart.replot();
        QVERIFY(PaletteColours::ContrastRatio(workload->pen().color(), dark.color(QPalette::Base))
                >= PaletteColours::MinimumGraphicContrast);
        QVERIFY(workload->pen().color() != chart.palette().color(QPalette::Text));
    }

    // The session and comparison windows' charts under a light and a dark palette.
    void chartLinesStandOut_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("window");
        for (const QString &window : {QStringLiteral("test session"), QStringLiteral("person comparison")}) {
            QTest::newRow(qPrintable(QStringLiteral("light ") + window)) << QApplication::style()->standardPalette() << window;
            QTest::newRow(qPrintable(QStringLiteral("dark ") + window)) << DarkPalette() << window;
        }
    }

    void chartLinesStandOut()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, window);
        QApplication::setPalette(palette);
        WindowCatalog catalog(m_env.RegisterPath());
        const std::unique_ptr<QWidget> shown = catalog.Open(window);
        QVERIFY(shown);
        Check(ChartLinesOf(*shown), PaletteColours::MinimumGraphicContrast);
        KeepPicture(*shown, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    // The session window's figures and grid read in the palette it opens in
    // and in the other one it is switched to while shown: the heart rate
    // red, a fall green, the workload blue.
    void sessionReadsInEveryPalette_data()
    {
        QTest::addColumn<QPalette>("first");
        QTest::addColumn<QPalette>("then");
        QTest::newRow("light then dark") << QApplication::style()->standardPalette() << DarkPalette();
        QTest::newRow("dark then light") << DarkPalette() << QApplication::style()->standardPalette();
    }

    void sessionReadsInEveryPalette()
    {
        QFETCH(QPalette, first);
        QFETCH(QPalette, then);
        QApplication::setPalette(first);
        WindowCatalog catalog(m_env.RegisterPath());
        const std::unique_ptr<QWidget> shown = catalog.Open(QStringLiteral("test session"));
        auto *form = qobject_cast<TBaseTestForm *>(shown.get());
        QVERIFY(form);
        Feed(*form, 1, 60, 110);
        Feed(*form, 61, 120, 125);
        Feed(*form, 121, 180, 118);
        QApplication::processEvents();
        QVERIFY(form->HrProgressStringGrid->item(2, 2));
        QVERIFY(form->HrProgressStringGrid->item(2, 2)->text().startsWith(QLatin1Char('-')));
        const auto hueOf = [](const QColor &c) { return c.hue(); };
        for (const QPalette &palette : {first, then}) {
            QSignalSpy replotted(form->TestDataChart, &QCustomPlot::afterReplot);
            QApplication::setPalette(palette);
            QApplication::processEvents();
            // Switched while shown, the chart redraws itself once the
            // palette's events are through.
            if (palette == then && replotted.isEmpty())
                QVERIFY(replotted.wait());
            QStringList poor;
            Check(TextsOf(*form) + GridTextsOf(*form) + ChartTextsOf(*form, poor));
            QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
            // The plot itself is drawn anew, not only the margin around it.
            const QRect plot = form->TestDataChart->axisRect()->rect();
            QCOMPARE(form->TestDataChart->grab().toImage().pixelColor(plot.topRight() + QPoint(-3, 3)).rgb(),
                     palette.color(QPalette::Base).rgb());
            QCOMPARE(hueOf(form->HeartRateLabel->palette().color(QPalette::WindowText)), 0);
            QCOMPARE(hueOf(form->AdjustedWorkloadLabel->palette().color(QPalette::WindowText)), 240);
            QCOMPARE(hueOf(form->HrProgressStringGrid->item(0, 1)->foreground().color()), 0);
            QCOMPARE(hueOf(form->HrProgressStringGrid->item(2, 2)->foreground().color()), 120);
            KeepPicture(*form, QStringLiteral("session-%1-%2")
                                   .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))
                                   .arg(palette == first ? 1 : 2));
        }
    }

    // In a comparison window every class's squares show on the chart, their
    // fill still the class colour of the legend, and the legend's swatch of
    // the average line is the line as drawn.
    void comparisonLegendShowsTheChart_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("window");
        for (const QString &window : {QStringLiteral("group comparison"), QStringLiteral("person comparison")}) {
            QTest::newRow(qPrintable(QStringLiteral("light ") + window)) << QApplication::style()->standardPalette() << window;
            QTest::newRow(qPrintable(QStringLiteral("dark ") + window)) << DarkPalette() << window;
        }
    }

    void comparisonLegendShowsTheChart()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, window);
        QApplication::setPalette(palette);
        WindowCatalog catalog(m_env.RegisterPath());
        const std::unique_ptr<QWidget> shown = catalog.Open(window);
        auto *form = qobject_cast<TCompareForm *>(shown.get());
        QVERIFY(form);
        form->MainPageControl->setCurrentWidget(form->ComparisonTabSheet);
        QApplication::processEvents();
        QCustomPlot &chart = *form->AllTestsChart;
        chart.replot();
        QStringList poor;
        Check(TextsOf(*form) + ChartTextsOf(*form, poor));
        QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
        Check(ChartLinesOf(*form), PaletteColours::MinimumGraphicContrast);

        const auto swatch = [form](ComparisonLegendEntry e) {
            return form->LegendSwatches[e]->palette().color(QPalette::Window);
        };
        QList<QCPGraph *> lines;
        for (int g = 0; g < chart.graphCount(); ++g) {
            QCPGraph *graph = chart.graph(g);
            if (graph->lineStyle() != QCPGraph::lsNone)
                lines << graph;
            else if (graph->dataCount() > 0)
                // The squares' fill is one of the legend's colours.
                QVERIFY2(std::any_of(std::begin(form->LegendSwatches), std::end(form->LegendSwatches),
                                     [&](const QFrame *s) {
                                         return s->palette().color(QPalette::Window) == graph->scatterStyle().brush().color();
                                     }),
                         qPrintable(graph->scatterStyle().brush().color().name()));
        }
        QCOMPARE(lines.size(), 1);
        QCOMPARE(swatch(leAverageLine), lines.first()->pen().color());
        for (int e = 0; e < LegendEntries; ++e)
            if (e != leAverageLine)
                QCOMPARE(swatch(ComparisonLegendEntry(e)), ComparisonChart::LegendColour(ComparisonLegendEntry(e)));
        KeepPicture(*form, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    void windowsReadInEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << DarkPalette();
    }

    void windowsReadInEveryPalette()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        QList<TestRef> refs;
        int64_t personId = -1;
        {
            auto m = TestRegister::Create(m_env.RegisterPath());
            CQelGroup &group = TestRegister::AddGroup(*m, QStringLiteral("Runners"));
            CQelPerson &person = TestRegister::AddPerson(*m, group, QStringLiteral("Berg"), QStringLiteral("Anna"),
                                                         [](CQelPerson &p) {
                                                             p.Sex = QStringLiteral("F");
                                                             p.DateOfBirth = QelDate::Encode(1980, 5, 1);
                                                         });
            personId = person.ID;
            refs << TestRef::Of(TestKind::Astrand,
                                TestRegister::AddAstrand(*m, person,
                                                         {.created = QelDate::Encode(2024, 1, 10), .weight = 62,
                                                          .maxHr = 180, .workload = 600, .acceptedHr = 140}))
                 << TestRef::Of(TestKind::YMCA,
                                TestRegister::AddYMCA(*m, person,
                                                      {.created = QelDate::Encode(2024, 1, 11), .weight = 62,
                                                       .maxHr = 180, .passed3 = true, .workload2 = 600,
                                                       .workload3 = 750, .rate1 = 95, .rate2 = 120, .rate3 = 140}))
                 << TestRef::Of(TestKind::Manual, TestRegister::AddManual(*m, person));
        }
        Settings::Instance().SetWelcomingScreen(false);
        QVERIFY(Settings::Instance().Save());
        const std::unique_ptr<TVeltraMainForm> program = MainWindowTest::StartProgram();
        QVERIFY(program);
        TVeltraMainForm &form = *program;
        form.resize(1000, 760);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The person level: the test kind's header row and a test row.
        form.Browser()->Tree()->setCurrentItem(form.Browser()->Tree()->PersonNode(personId));
        form.statusBar()->showMessage(QStringLiteral("Backup of the register: x"));
        Check(TextsOf(form));

        TContentsDrawTree *list = form.Browser()->ContentsDrawTree();
        TBrowserContentsModel *model = form.Browser()->ContentsModel();
        QList<Text> rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex header = model->index(r, 0);
            for (const QModelIndex &index : {header, model->index(0, 0, header)}) {
                if (!index.isValid())
                    continue;
                const QVariant brush = index.data(Qt::BackgroundRole);
                const QColor bg = brush.isValid() ? brush.value<QBrush>().color() : list->palette().color(QPalette::Base);
                rows << Text{index.data().toString(), list->palette().color(QPalette::Text), bg};
            }
        }
        QVERIFY(rows.size() >= 2);
        Check(rows);
        // The header rows stand apart from the others.
        QVERIFY(model->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color() != list->palette().color(QPalette::Base));

        // Each analysis window, page by page: the figures are read as
        // text, never shown disabled and so left out of the check above.
        for (const TestRef &ref : refs) {
            form.OpenAnalysis(ref);
            TBaseAnalyzeForm *analysis = form.findChild<TBaseAnalyzeForm *>();
            QVERIFY(analysis);
            QVERIFY(QTest::qWaitForWindowExposed(analysis));
            for (int page = 0; page < analysis->PageControl->count(); ++page) {
                analysis->PageControl->setCurrentIndex(page);
                const QString where = analysis->windowTitle() + QStringLiteral(", ")
                                      + analysis->PageControl->tabText(page);
                QStringList poor = PoorFigures(*analysis);
                const QList<Text> chartTexts = ChartTextsOf(*analysis, poor);
                QVERIFY2(poor.isEmpty(), qPrintable(where + QLatin1Char('\n') + poor.join(QLatin1Char('\n'))));
                Check(TextsOf(*analysis) + chartTexts);
                if (const QList<Text> lines = ChartLinesOf(*analysis); !lines.isEmpty())
                    Check(lines, PaletteColours::MinimumGraphicContrast);
                KeepPicture(*analysis, QStringLiteral("%1-%2-%3")
                                           .arg(QString::fromLatin1(QTest::currentDataTag()))
                                           .arg(int(refs.indexOf(ref)))
                                           .arg(page));
            }
            delete analysis;
        }
    }
};

int main(int argc, char **argv)
{
    TVeltraApplication app(argc, argv);
    PaletteContrastTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "palettecontrast_test.moc"
