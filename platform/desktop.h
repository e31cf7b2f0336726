#pragma once
// What the game's windows ask of the desktop beyond their controls: the custom pointers and
// popup menus.

#include <QCursor>
#include <QPoint>

class PopupService;
class QMenu;
class QWidget;

namespace desktop {

// The small hand of the main window's background and the About window's history entries,
// its hot spot at the fingertip, pixel (4, 1) of 11 x 11.
QCursor handCursor();

// The title label's pointer while it drags the window: 32 x 32, its hot spot at (0, 0), and
// nothing to see but that one pixel, so the pointer all but disappears while the window
// travels with it. (Windows could invert that pixel; X11 cursors cannot invert, so it is
// drawn in black.)
QCursor titleCursor();

// The faces the game's windows are laid out for, "Arial" and "MS Sans Serif", reached through
// Liberation Sans, which has their metrics; and that face, at the size of the windows' own
// buttons and texts, for the message boxes and the colour and font pickers, which would
// otherwise take the desktop's face. Call once, after the application is made.
void useGameFaces();

// Pops the menu up at `at` in the window's coordinates, its left edge there, through the
// service when there is one, else by Qt itself. Returns at once.
void popup(PopupService* service, QMenu& menu, QWidget& window, QPoint at);

} // namespace desktop
