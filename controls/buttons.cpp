// The four command buttons press down like push buttons: while a mouse button is held on one,
// it shows the skin's down face, its caption sinks by one pixel and the click cues sound. The
// command itself runs on the click, which comes only with a release over the same control.
// Commands from the keyboard or the gamepad skip all of this. Also the wiring of these
// presses, and of the menu icon's.

#include "core/hedelma.h"

void Hedelma::pressButton(ImageBox* button, bool down)
{
    if (down)
        WClickDown();
    else
        WClickUp();
    // The button takes the size of the face it shows, so a skin's down face may be taller
    // or shorter than its up face; the caption is centred on whichever is shown.
    button->setPicture(But[down ? 1 : 0]);
    for (Label* caption : Nimit) {
        if (caption->parentWidget() != button)
            continue;
        const int top =
            (button->heightTwips() - caption->heightTwips()) / 2 + (down ? units::TwipsPerPixel : 0);
        caption->move(caption->x(), units::px(top));
    }
}

void Hedelma::Pyöritä_MouseDown(int, int, float, float)
{
    pressButton(Pyöritä, true);
}

void Hedelma::Pyöritä_MouseUp(int, int, float, float)
{
    pressButton(Pyöritä, false);
}

void Hedelma::Lunasta_MouseDown(int, int, float, float)
{
    pressButton(Lunasta, true);
}

void Hedelma::Lunasta_MouseUp(int, int, float, float)
{
    pressButton(Lunasta, false);
}

void Hedelma::Nosta_MouseDown(int, int, float, float)
{
    pressButton(Nosta, true);
}

void Hedelma::Nosta_MouseUp(int, int, float, float)
{
    pressButton(Nosta, false);
}

void Hedelma::Tuplaus_MouseDown(int, int, float, float)
{
    pressButton(Tuplaus, true);
}

void Hedelma::Tuplaus_MouseUp(int, int, float, float)
{
    pressButton(Tuplaus, false);
}

// A press on a caption looks exactly like a press on its button: the caption calls the button's
// own handler.
namespace {
using Handler = void (Hedelma::*)(int, int, float, float);
constexpr Handler Downs[4] = {&Hedelma::Pyöritä_MouseDown, &Hedelma::Lunasta_MouseDown,
                              &Hedelma::Nosta_MouseDown, &Hedelma::Tuplaus_MouseDown};
constexpr Handler Ups[4] = {&Hedelma::Pyöritä_MouseUp, &Hedelma::Lunasta_MouseUp, &Hedelma::Nosta_MouseUp,
                            &Hedelma::Tuplaus_MouseUp};
} // namespace

void Hedelma::Nimit_MouseDown(int Index, int, int, float, float)
{
    if (Index >= 0 && Index < 4)
        (this->*Downs[Index])(0, 0, 0, 0);
}

void Hedelma::Nimit_MouseUp(int Index, int, int, float, float)
{
    if (Index >= 0 && Index < 4)
        (this->*Ups[Index])(0, 0, 0, 0);
}

void Hedelma::wireOwnControls()
{
    using H = Hedelma;
    // A press and a release of a control to two handlers of the window.
    auto wire = [this](Control* c, void (H::*down)(int, int, float, float),
                       void (H::*up)(int, int, float, float)) {
        connect(c, &Control::mouseDown, this,
                [this, down](int b, int s, float x, float y) { (this->*down)(b, s, x, y); });
        if (up)
            connect(c, &Control::mouseUp, this,
                    [this, up](int b, int s, float x, float y) { (this->*up)(b, s, x, y); });
    };
    wire(Pyöritä, &H::Pyöritä_MouseDown, &H::Pyöritä_MouseUp);
    wire(Lunasta, &H::Lunasta_MouseDown, &H::Lunasta_MouseUp);
    wire(Nosta, &H::Nosta_MouseDown, &H::Nosta_MouseUp);
    wire(Tuplaus, &H::Tuplaus_MouseDown, &H::Tuplaus_MouseUp);
    for (int i = 0; i < 4; ++i) {
        connect(Nimit[i], &Control::mouseDown, this,
                [this, i](int b, int s, float x, float y) { Nimit_MouseDown(i, b, s, x, y); });
        connect(Nimit[i], &Control::mouseUp, this,
                [this, i](int b, int s, float x, float y) { Nimit_MouseUp(i, b, s, x, y); });
    }
    // The menu icon's press opens the popup menu (controls/popups.cpp).
    wire(Kuvake, &H::Kuvake_MouseDown, nullptr);
}
