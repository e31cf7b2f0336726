#pragma once
// The game's windows: their frame and fixed size, and the two ways one opens.

#include "platform/units.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace window_kit {

// The frame of the game's side windows: a title, a fixed border and no window buttons of
// their own (each closes through its own controls).
inline constexpr Qt::WindowFlags SideWindow = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A window's fixed client size, given in twips.
inline void setFixedTwips(QWidget& window, int widthTwips, int heightTwips)
{
    window.setFixedSize(units::px(widthTwips), units::px(heightTwips));
}

// Runs a freshly made modal window to its end and destroys it; returns what exec() gave. The
// window lives just for this call. It is held by a guarded pointer rather than on the stack:
// it is a child of the window that opened it, and should that one be torn down under the
// nested loop, it takes this one along and nothing is deleted twice.
template <typename W> int runModal(W* window)
{
    QPointer<W> guard(window);
    const int result = window->exec();
    delete guard.data();
    return result;
}

// A modeless window: made by make() on first use, deleted when it closes (the slot then reads
// null again), and only brought forward when it is opened while already open.
template <typename W, typename Make> W& showModeless(QPointer<W>& slot, Make make)
{
    if (!slot) {
        slot = make();
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return *slot;
}

} // namespace window_kit
