#pragma once

#include <QString>

#include <functional>

class QCustomPlot;

namespace ChartKeys {

// Gives the chart the focus by Tab and keys for its zoom: + (or =) closer,
// - farther, 0 the whole chart again. A chart with a zoom of its own keeps
// its whole view: beforeZoom runs before each zoom by key and showWhole
// restores the chart. Without them the ranges from before the first zoom
// by key come back.
void AddZoomKeys(QCustomPlot *chart, std::function<void()> beforeZoom = {}, std::function<void()> showWhole = {});

// What a screen reader says of the chart: its name and what it shows now.
void Describe(QCustomPlot *chart, const QString &name, const QString &description);

} // namespace ChartKeys
