#include "ui/chartkeys.h"

#include <QAction>
#include <qcustomplot.h>

#include <memory>

namespace ChartKeys {

namespace {

void Scale(QCustomPlot *chart, double factor)
{
    // Along the directions the chart zooms in with the wheel.
    for (QCPAxis *axis : chart->axisRect()->axes())
        if (chart->axisRect()->rangeZoom() & axis->orientation())
            axis->scaleRange(factor, axis->range().center());
    chart->replot();
}

QAction *KeyAction(QCustomPlot *chart, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, chart);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    chart->addAction(action);
    return action;
}

} // namespace

void AddZoomKeys(QCustomPlot *chart, std::function<void()> beforeZoom, std::function<void()> showWhole)
{
    chart->setFocusPolicy(Qt::StrongFocus);
    // The ranges before the first zoom by key, when no showWhole is given.
    auto home = std::make_shared<QList<QCPRange>>();
    const auto remember = [chart, home, beforeZoom] {
        if (beforeZoom)
            beforeZoom();
        else if (home->isEmpty())
            for (QCPAxis *axis : chart->axisRect()->axes())
                *home << axis->range();
    };
    QObject::connect(KeyAction(chart, QCoreApplication::translate("ChartKeys", "Zoom In"),
                               {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}),
                     &QAction::triggered, chart, [chart, remember] {
                         remember();
                         Scale(chart, 0.8);
                     });
    QObject::connect(KeyAction(chart, QCoreApplication::translate("ChartKeys", "Zoom Out"),
                               {QKeySequence(Qt::Key_Minus)}),
                     &QAction::triggered, chart, [chart, remember] {
                         remember();
                         Scale(chart, 1.25);
                     });
    QObject::connect(KeyAction(chart, QCoreApplication::translate("ChartKeys", "Whole Chart"), {QKeySequence(Qt::Key_0)}),
                     &QAction::triggered, chart, [chart, home, showWhole] {
                         if (showWhole) {
                             showWhole();
                         } else {
                             const QList<QCPAxis *> axes = chart->axisRect()->axes();
                             for (int i = 0; i < home->size() && i < axes.size(); ++i)
                                 axes[i]->setRange(home->at(i));
                             home->clear();
                         }
                         chart->replot();
                     });
}

void Describe(QCustomPlot *chart, const QString &name, const QString &description)
{
    chart->setAccessibleName(name);
    chart->setAccessibleDescription(description);
}

} // namespace ChartKeys
