#pragma once

#include <QRect>

class QWidget;

// Where a new window of the program opens: inside the owner's working area
// (below its menu bar and toolbar, so that Print and Export stay in reach),
// cascaded over the owner's other open windows, and never over a modal
// window that is open; always on the owner's screen.
namespace WindowPlacement {

// The part of the owner window that a new window may cover, in global
// coordinates: a main window's central widget, else the whole window.
QRect WorkingArea(const QWidget &owner);

// The top-left corner for a window of frame size `size` opening over
// `area`, the n-th of the owner's open windows (cascade), keeping clear of
// `avoid` (a modal window; empty for none) when the screen `screen` has
// room beside it.
QPoint Position(const QRect &area, QSize size, int n, const QRect &avoid, const QRect &screen);

// Moves window (a top-level with owner as parent, not yet shown) to its
// place over owner.
void Place(QWidget &window, const QWidget &owner);

// Moves window (not yet shown) to its place: over its parent as above, or,
// when it has none (before the main window exists), centred on the screen
// that holds the mouse pointer, else on the primary screen.
void Place(QWidget &window);

} // namespace WindowPlacement
