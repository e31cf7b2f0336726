#pragma once
// The first frame of a top-level window, ready before the window maps.

class QWidget;

namespace firstframe {

// Shows the window with its first frame already on the screen: on X11 the window's picture is
// drawn beforehand (which also renders every picture it shows into their caches, so Qt's own
// first paint is quick) and made the native window's background, which the X server shows
// the moment the window maps, before Qt has painted anything. Without it, the window shows
// black from the map until Qt's first paint reaches the screen. Elsewhere it simply shows
// the window.
void show(QWidget& window);

} // namespace firstframe
