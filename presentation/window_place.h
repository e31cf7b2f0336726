#pragma once
// Where the main window may stand: the drag and the gamepad move it, and it never leaves the
// screen. All places and sizes in twips.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace place {

// Rounds to the nearest whole number, a half to the even neighbour (2.5 to 2, 3.5 to 4).
int roundHalfEven(double value);

// The screen a window belongs to: the one holding the centre of the place it is moved to, else
// the one holding its centre now, else the first (primary) screen. An empty list gives an empty
// rectangle.
QRect screenFor(const QList<QRect>& screens, const QRect& wanted, const QRect& now);

// The wanted top-left corner clamped so the window stays on the screen: flush with an edge it
// would cross. On a screen smaller than the window the top-left corner stays on the screen,
// so the title bar is always in reach.
QPoint clamped(const QRect& screen, QSize window, QPoint wanted);

} // namespace place
