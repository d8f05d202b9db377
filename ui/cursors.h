#pragma once

class QCursor;
class QCustomPlot;

// The mouse cursors of the analysis and comparison charts: a magnifier over
// the plotting area (a left drag zooms) and a cross of arrows for the whole
// screen while the right button drags the chart.
namespace ChartCursors {

// Makes the two cursors; later calls do nothing.
void LoadChartCursors();
const QCursor &ZoomCursor();
const QCursor &MoveCursor();
// Whether the move cursor currently stands for the whole screen.
bool ScreenCursorIsMove();

// Switches the chart's cursor as the mouse moves over it and its buttons
// are pressed and released.
void InstallChartCursors(QCustomPlot *chart);

} // namespace ChartCursors
