#pragma once
// The frame a window manager puts around a top-level window, known before the window maps.

#include <QMargins>
#include <optional>

class QWidget;

namespace wmframe {

// The decoration the window manager will put around this window, asked of it before the
// window is shown (_NET_REQUEST_FRAME_EXTENTS: the window manager writes _NET_FRAME_EXTENTS on
// the window, unmapped as it is). Makes the native window. Nothing when the display is not
// X11, the window manager does not offer the request, or it does not answer within a few
// milliseconds. In device-independent pixels.
std::optional<QMargins> requestExtents(QWidget& window);

} // namespace wmframe
