#pragma once

class QCustomPlot;

// A chart in a window is drawn in the palette in force, light or dark, as
// the window around it is; a printed chart stays black on white.
namespace ChartColours {

// Takes the chart's background, axes, grid, legend and texts from its
// palette (the base colour behind, the text colour on it) now and whenever
// the palette changes. The series and the texts over the plot keep their
// own hues, made lighter or darker where needed to stand out from the
// background: a series line by 3:1, a text by 4.5:1; also a series added
// or given a new colour later.
void FollowPalette(QCustomPlot *chart);

} // namespace ChartColours
