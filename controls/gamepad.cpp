// The gamepad on the main window: a red arrow over one of ten targets (the three locks, the
// four command buttons and three places on the title bar), moved by the stick along fixed
// paths and pressed by any button. Max polls it between spins, ten times a second.

#include "controls/gamepad.h"
#include "controls/part_of.h"

#include "controls/title_bar.h"
#include "core/app_settings.h"
#include "core/hedelma.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {

constexpr int MoveStepTwips = 15;

} // namespace

PadCursor::PadCursor(Hedelma& window) : QObject(&window), w(window) {}

PadCursor& PadCursor::of(Hedelma& window)
{
    return partOf<PadCursor>(window);
}

int PadCursor::padTarget() const
{
    return w.Nuoli->target();
}

pad::Reading PadCursor::readPad()
{
    // Whatever the record holds after the call is what the pad shows; a failed read leaves it
    // as it was.
    w.platform().joystick.joyGetPos(m_joy);
    return pad::derive(m_joy.wXpos, m_joy.wYpos, m_joy.wButtons);
}

void PadCursor::Gamepad_Step()
{
    // While a press of the pad is still being answered (a question, a menu, a side window),
    // or a menu or a window of the mouse's stands over this one, the pad waits: a held button
    // never opens a second of anything, and nothing is pressed behind the player's back.
    // It waits at the rest interval: the fast one a spin leaves is for the first read after it.
    if (m_padBusy || QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
        w.dispatcher().runAtRest();
        return;
    }

    pad::Reading r = readPad();
    // The first press only shows where the pad points.
    if (r.PadButton == 1 && w.Nuoli->isHidden()) {
        w.Nuoli->show();
        r.PadButton = 0;
    }
    // Max rests again, unless the pad is moving the window.
    if (r.PadButton == 0 || padTarget() != pad::MoveTarget)
        w.dispatcher().runAtRest();

    const int before = padTarget();
    // During a window move the stick steers the window, not the arrow.
    if (!(r.PadButton == 1 && before == pad::MoveTarget))
        w.Nuoli->setTarget(pad::nextTarget(before, r));
    if (padTarget() != before)
        padRedraw();

    if (r.PadButton == 0) {
        PadDragX = TitleBar::of(w).DragX;
        PadDragY = TitleBar::of(w).DragY;
        return;
    }
    padPress(r);
}

QWidget* PadCursor::padControl(pad::Spot spot) const
{
    switch (spot) {
    case pad::Spot::Lock0:
        return w.Pito[0];
    case pad::Spot::Lock1:
        return w.Pito[1];
    case pad::Spot::Lock2:
        return w.Pito[2];
    case pad::Spot::Take:
        return w.Lunasta;
    case pad::Spot::Double:
        return w.Tuplaus;
    case pad::Spot::Roll:
        return w.Pyöritä;
    case pad::Spot::Bet:
        return w.Nosta;
    case pad::Spot::None:
        break;
    }
    return nullptr;
}

void PadCursor::padRedraw()
{
    const int t = padTarget();
    const pad::Target& row = pad::target(t);
    w.Nuoli->setPicture(w.Arw[pad::upArrow(t) ? 1 : 0]);

    const QSizeF arrow(w.Nuoli->widthTwips(), w.Nuoli->heightTwips());
    if (QWidget* control = padControl(row.spot))
        w.Nuoli->placeTwips(pad::abovePlace(w.Nuoli->twipsRect(*control), arrow));
    else
        w.Nuoli->placeTwips(
            pad::titlePlace(row.place, units::twips(w.width()), w.Otsike->heightTwips(), arrow));

    QWidget* bold = nullptr;
    if (row.caption == pad::Caption::Lukitext)
        bold = w.Lukitext[static_cast<std::size_t>(row.captionIndex)];
    else if (row.caption == pad::Caption::Nimit)
        bold = w.Nimit[static_cast<std::size_t>(row.captionIndex)];
    boldOnly({w.Lukitext[0], w.Lukitext[1], w.Lukitext[2], w.Nimit[0], w.Nimit[1], w.Nimit[2], w.Nimit[3]},
             bold);
}

void PadCursor::padPress(const pad::Reading& r)
{
    // A press can open a menu, a question or a window with a loop of its own, in which Max
    // goes on ticking; the steps wait until it is over.
    const QScopedValueRollback<bool> busy(m_padBusy, true);
    const int t = padTarget();
    const pad::Target& row = pad::target(t);
    switch (row.press) {
    case pad::Press::Lock:
        w.Lukitext_MouseDown(row.pressIndex, 1, 0, 0, 0);
        break;
    case pad::Press::Command:
        // As a click on the caption, without the press visuals and click cues of the mouse.
        w.Nimit_Click(row.pressIndex);
        break;
    case pad::Press::Menu:
        w.showPopupMenu();
        break;
    case pad::Press::MoveWindow:
        // While the pad steers the window Max runs at its fastest, so the move is smooth.
        w.dispatcher().runFast();
        // Not set back while the button is held, so the offset grows and the window speeds
        // up; an addition past 16 bits is left undone and the window rests where it is.
        PadDragX = pad::addWithin16(PadDragX, MoveStepTwips * r.StickX);
        PadDragY = pad::addWithin16(PadDragY, MoveStepTwips * r.StickY);
        TitleBar::of(w).Otsike_MouseMove(1, 0, PadDragX, PadDragY);
        break;
    case pad::Press::Close:
        if (AppSettings.Quit == 0 &&
            w.platform().messages.msgBox(
                &w, QCoreApplication::translate("Hedelma", "Are you sure you want to leave?"),
                msgbox::YesNoQuestion, GameTitle) != msgbox::Yes)
            break;
        TitleBar::of(w).Poistutaan_Click();
        return;
    }
    if (pad::pressCues(t))
        w.WKeyDown();
}
