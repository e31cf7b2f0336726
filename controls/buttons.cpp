// The four command buttons press down like push buttons: while a mouse button is held on one,
// it shows the skin's down face, its caption sinks by one pixel and the click cues sound. The
// command itself runs on the click, which comes only with a release over the same control.
// Commands from the keyboard or the gamepad skip all of this.

#include "controls/buttons.h"
#include "controls/part_of.h"

#include "core/hedelma.h"

PressVisuals::PressVisuals(Hedelma& window) : QObject(&window), w(window)
{
    using P = PressVisuals;
    // A press and a release of a control to two handlers.
    auto wire = [this](Control* c, void (P::*down)(int, int, float, float),
                       void (P::*up)(int, int, float, float)) {
        connect(c, &Control::mouseDown, this,
                [this, down](int b, int s, float x, float y) { (this->*down)(b, s, x, y); });
        connect(c, &Control::mouseUp, this,
                [this, up](int b, int s, float x, float y) { (this->*up)(b, s, x, y); });
    };
    wire(w.Pyöritä, &P::Pyöritä_MouseDown, &P::Pyöritä_MouseUp);
    wire(w.Lunasta, &P::Lunasta_MouseDown, &P::Lunasta_MouseUp);
    wire(w.Nosta, &P::Nosta_MouseDown, &P::Nosta_MouseUp);
    wire(w.Tuplaus, &P::Tuplaus_MouseDown, &P::Tuplaus_MouseUp);
    for (int i = 0; i < 4; ++i) {
        connect(w.Nimit[static_cast<size_t>(i)], &Control::mouseDown, this,
                [this, i](int b, int s, float x, float y) { Nimit_MouseDown(i, b, s, x, y); });
        connect(w.Nimit[static_cast<size_t>(i)], &Control::mouseUp, this,
                [this, i](int b, int s, float x, float y) { Nimit_MouseUp(i, b, s, x, y); });
    }
}

PressVisuals& PressVisuals::of(Hedelma& window)
{
    return partOf<PressVisuals>(window);
}

void PressVisuals::pressButton(ImageBox* button, bool down)
{
    if (down)
        w.WClickDown();
    else
        w.WClickUp();
    // The button takes the size of the face it shows, so a skin's down face may be taller
    // or shorter than its up face; the caption is centred on whichever is shown.
    button->setPicture(w.pictures().But(down ? 1 : 0));
    for (Label* caption : w.Nimit) {
        if (caption->parentWidget() != button)
            continue;
        const int top =
            (button->heightTwips() - caption->heightTwips()) / 2 + (down ? units::TwipsPerPixel : 0);
        caption->move(caption->x(), units::px(top));
    }
}

void PressVisuals::Pyöritä_MouseDown(int, int, float, float)
{
    pressButton(w.Pyöritä, true);
}

void PressVisuals::Pyöritä_MouseUp(int, int, float, float)
{
    pressButton(w.Pyöritä, false);
}

void PressVisuals::Lunasta_MouseDown(int, int, float, float)
{
    pressButton(w.Lunasta, true);
}

void PressVisuals::Lunasta_MouseUp(int, int, float, float)
{
    pressButton(w.Lunasta, false);
}

void PressVisuals::Nosta_MouseDown(int, int, float, float)
{
    pressButton(w.Nosta, true);
}

void PressVisuals::Nosta_MouseUp(int, int, float, float)
{
    pressButton(w.Nosta, false);
}

void PressVisuals::Tuplaus_MouseDown(int, int, float, float)
{
    pressButton(w.Tuplaus, true);
}

void PressVisuals::Tuplaus_MouseUp(int, int, float, float)
{
    pressButton(w.Tuplaus, false);
}

// A press on a caption looks exactly like a press on its button: the caption calls the button's
// own handler.
namespace {
using Handler = void (PressVisuals::*)(int, int, float, float);
constexpr Handler Downs[4] = {&PressVisuals::Pyöritä_MouseDown, &PressVisuals::Lunasta_MouseDown,
                              &PressVisuals::Nosta_MouseDown, &PressVisuals::Tuplaus_MouseDown};
constexpr Handler Ups[4] = {&PressVisuals::Pyöritä_MouseUp, &PressVisuals::Lunasta_MouseUp,
                            &PressVisuals::Nosta_MouseUp, &PressVisuals::Tuplaus_MouseUp};
} // namespace

void PressVisuals::Nimit_MouseDown(int Index, int, int, float, float)
{
    if (Index >= 0 && Index < 4)
        (this->*Downs[Index])(0, 0, 0, 0);
}

void PressVisuals::Nimit_MouseUp(int Index, int, int, float, float)
{
    if (Index >= 0 && Index < 4)
        (this->*Ups[Index])(0, 0, 0, 0);
}
