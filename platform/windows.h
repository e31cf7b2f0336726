#pragma once
// The two ways a window of the game opens.

#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace windows {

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

} // namespace windows
