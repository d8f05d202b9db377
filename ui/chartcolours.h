#pragma once

class QCustomPlot;

// A chart in a window is drawn in the palette in force, light or dark, as
// the window around it is; a printed chart stays black on white.
namespace ChartColours {

// Takes the chart's background, axes, grid, legend and texts from its
// palette (the base colour behind, the text colour on it) now and whenever
// the palette changes. The series keep their own colours.
void FollowPalette(QCustomPlot *chart);

} // namespace ChartColours
