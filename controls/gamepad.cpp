// The gamepad on the main window: a red arrow over one of ten targets (the three locks, the
// four command buttons and three places on the title bar), moved by the stick along fixed
// paths and pressed by any button. Max polls it between spins, ten times a second.

#include "core/app_settings.h"
#include "core/hedelma.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace {

constexpr int RestMs = 100;
// While the pad steers the window Max runs at its fastest, so the move is smooth.
constexpr int MoveMs = 1;
constexpr int MoveStepTwips = 15;

} // namespace

pad::Reading Hedelma::readPad()
{
    // Whatever the record holds after the call is what the pad shows; a failed read leaves it
    // as it was.
    m_platform.joystick.joyGetPos(m_joy);
    return pad::derive(m_joy.wXpos, m_joy.wYpos, m_joy.wButtons);
}

void Hedelma::Gamepad_Step()
{
    // While a press of the pad is still being answered (a question, a menu, a side window),
    // or a menu or a window of the mouse's stands over this one, the pad waits: a held button
    // never opens a second of anything, and nothing is pressed behind the player's back.
    // It waits at the rest interval: the fast one a spin leaves is for the first read after it.
    if (m_padBusy || QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
        if (Max->interval() != RestMs)
            Max->setInterval(RestMs);
        return;
    }

    pad::Reading r = readPad();
    // The first press only shows where the pad points.
    if (r.PadButton == 1 && Nuoli->isHidden()) {
        Nuoli->show();
        r.PadButton = 0;
    }
    if (Max->interval() != RestMs && (r.PadButton == 0 || padTarget() != pad::MoveTarget))
        Max->setInterval(RestMs);

    const int before = padTarget();
    // During a window move the stick steers the window, not the arrow.
    if (!(r.PadButton == 1 && before == pad::MoveTarget))
        Nuoli->setTarget(pad::nextTarget(before, r));
    if (padTarget() != before)
        padRedraw();

    if (r.PadButton == 0) {
        PadDragX = DragX;
        PadDragY = DragY;
        return;
    }
    padPress(r);
}

QWidget* Hedelma::padControl(pad::Spot spot) const
{
    switch (spot) {
    case pad::Spot::Lock0:
        return Pito[0];
    case pad::Spot::Lock1:
        return Pito[1];
    case pad::Spot::Lock2:
        return Pito[2];
    case pad::Spot::Take:
        return Lunasta;
    case pad::Spot::Double:
        return Tuplaus;
    case pad::Spot::Roll:
        return Pyöritä;
    case pad::Spot::Bet:
        return Nosta;
    case pad::Spot::None:
        break;
    }
    return nullptr;
}

void Hedelma::padRedraw()
{
    const int t = padTarget();
    const pad::Target& row = pad::target(t);
    Nuoli->setPicture(Arw[pad::upArrow(t) ? 1 : 0]);

    const QSizeF arrow(Nuoli->widthTwips(), Nuoli->heightTwips());
    if (QWidget* control = padControl(row.spot))
        Nuoli->placeTwips(pad::abovePlace(Nuoli->twipsRect(*control), arrow));
    else
        Nuoli->placeTwips(pad::titlePlace(row.place, units::twips(width()), Otsike->heightTwips(), arrow));

    QWidget* bold = nullptr;
    if (row.caption == pad::Caption::Lukitext)
        bold = Lukitext[static_cast<std::size_t>(row.captionIndex)];
    else if (row.caption == pad::Caption::Nimit)
        bold = Nimit[static_cast<std::size_t>(row.captionIndex)];
    boldOnly({Lukitext[0], Lukitext[1], Lukitext[2], Nimit[0], Nimit[1], Nimit[2], Nimit[3]}, bold);
}

void Hedelma::padPress(const pad::Reading& r)
{
    // A press can open a menu, a question or a window with a loop of its own, in which Max
    // goes on ticking; the steps wait until it is over.
    const QScopedValueRollback<bool> busy(m_padBusy, true);
    const int t = padTarget();
    const pad::Target& row = pad::target(t);
    switch (row.press) {
    case pad::Press::Lock:
        Lukitext_MouseDown(row.pressIndex, 1, 0, 0, 0);
        break;
    case pad::Press::Command:
        // As a click on the caption, without the press visuals and click cues of the mouse.
        Nimit_Click(row.pressIndex);
        break;
    case pad::Press::Menu:
        showPopupMenu();
        break;
    case pad::Press::MoveWindow:
        Max->setInterval(MoveMs);
        // Not set back while the button is held, so the offset grows and the window speeds
        // up; an addition past 16 bits is left undone and the window rests where it is.
        PadDragX = pad::addWithin16(PadDragX, MoveStepTwips * r.StickX);
        PadDragY = pad::addWithin16(PadDragY, MoveStepTwips * r.StickY);
        Otsike_MouseMove(1, 0, PadDragX, PadDragY);
        break;
    case pad::Press::Close:
        if (AppSettings.Quit == 0 &&
            m_platform.messages.msgBox(this, QStringLiteral("Are you sure you want to leave?"),
                                       msgbox::YesNoQuestion, GameTitle) != msgbox::Yes)
            break;
        Poistutaan_Click();
        return;
    }
    if (pad::pressCues(t))
        WKeyDown();
}
