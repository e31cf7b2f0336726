// The header line of the title bar and the hover help that feeds it: in help mode each control
// with a help text shows it while the pointer is over it, and the bare window shows the mode's
// own text. The glyphs "_", "+" and "X" light up under the pointer in every mode. Also the
// wiring of these handlers and of the press visuals (controls/buttons.cpp).

#include "controls/title_bar.h"
#include "core/app_settings.h"
#include "core/hedelma.h"
#include "presentation/hover_help.h"

namespace {

// In help mode the control's text goes to the header; in the other modes it stays as it is.
void help(Hedelma& w, const char* control, int index = -1)
{
    if (AppSettings.Header != hover::HelpMode)
        return;
    if (const auto text = hover::helpText(QString::fromUtf8(control), index))
        w.SetHeader(*text);
}

} // namespace

void Hedelma::SetHeader(const QString& Name)
{
    Otsike->setCaption(Name); // the label redraws only when the text really changes
}

void Hedelma::Form_MouseMove(int, int, float, float)
{
    for (Label* g : {Kutistetaan, Keskitetään, Poistutaan})
        TitleBar::of(*this).lightGlyph(g, false);
    const auto text = hover::backgroundText(AppSettings.Header, GameTitle, AppSettings.SkinName);
    if (text)
        SetHeader(*text);
}

void Hedelma::Pyöritä_MouseMove(int, int, float, float)
{
    help(*this, "Pyöritä");
}

void Hedelma::Lunasta_MouseMove(int, int, float, float)
{
    help(*this, "Lunasta");
}

void Hedelma::Nosta_MouseMove(int, int, float, float)
{
    help(*this, "Nosta");
}

void Hedelma::Tuplaus_MouseMove(int, int, float, float)
{
    help(*this, "Tuplaus");
}

void Hedelma::Nimit_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    // The caption speaks for the button it sits in.
    using Handler = void (Hedelma::*)(int, int, float, float);
    static constexpr Handler Moves[4] = {&Hedelma::Pyöritä_MouseMove, &Hedelma::Lunasta_MouseMove,
                                         &Hedelma::Nosta_MouseMove, &Hedelma::Tuplaus_MouseMove};
    if (Index >= 0 && Index < 4)
        (this->*Moves[Index])(Button, Shift, X, Y);
}

void Hedelma::Pitoa_MouseMove(int Index, int, int, float, float)
{
    help(*this, "Pitoa", Index);
}

void Hedelma::Pito_MouseMove(int Index, int, int, float, float)
{
    help(*this, "Pito", Index);
}

void Hedelma::Lukitext_MouseMove(int Index, int, int, float, float)
{
    if (AppSettings.Header != hover::HelpMode || Index < 0 || Index > 2)
        return;
    const auto text = hover::helpText(u"Lukitext", Index);
    if (!text)
        return;
    SetHeader(Pitoa[static_cast<size_t>(Index)]->isEnabled() ? *text : hover::unavailable(*text));
}

void Hedelma::Labs_MouseMove(int Index, int, int, float, float)
{
    help(*this, "Labs", Index);
}

void Hedelma::Kuvake_MouseMove(int, int, float, float)
{
    help(*this, "Kuvake");
}

void Hedelma::Kutistetaan_MouseMove(int, int, float, float)
{
    TitleBar::of(*this).lightOnly(Kutistetaan);
    help(*this, "Kutistetaan");
}

void Hedelma::Keskitetään_MouseMove(int, int, float, float)
{
    TitleBar::of(*this).lightOnly(Keskitetään);
    help(*this, "Keskitetään");
}

void Hedelma::Poistutaan_MouseMove(int, int, float, float)
{
    TitleBar::of(*this).lightOnly(Poistutaan);
    help(*this, "Poistutaan");
}

// --- wiring --------------------------------------------------------------------------------

void Hedelma::wireOwnControls()
{
    using H = Hedelma;
    // A control's three mouse signals to three handlers of the window.
    auto wire = [this](Control* c, void (H::*down)(int, int, float, float),
                       void (H::*moved)(int, int, float, float), void (H::*up)(int, int, float, float)) {
        if (down)
            connect(c, &Control::mouseDown, this,
                    [this, down](int b, int s, float x, float y) { (this->*down)(b, s, x, y); });
        if (moved)
            connect(c, &Control::mouseMove, this,
                    [this, moved](int b, int s, float x, float y) { (this->*moved)(b, s, x, y); });
        if (up)
            connect(c, &Control::mouseUp, this,
                    [this, up](int b, int s, float x, float y) { (this->*up)(b, s, x, y); });
    };
    auto wireIndexed = [this](Control* c, int i, void (H::*down)(int, int, int, float, float),
                              void (H::*moved)(int, int, int, float, float),
                              void (H::*up)(int, int, int, float, float)) {
        if (down)
            connect(c, &Control::mouseDown, this,
                    [this, down, i](int b, int s, float x, float y) { (this->*down)(i, b, s, x, y); });
        if (moved)
            connect(c, &Control::mouseMove, this,
                    [this, moved, i](int b, int s, float x, float y) { (this->*moved)(i, b, s, x, y); });
        if (up)
            connect(c, &Control::mouseUp, this,
                    [this, up, i](int b, int s, float x, float y) { (this->*up)(i, b, s, x, y); });
    };

    wire(Pyöritä, &H::Pyöritä_MouseDown, &H::Pyöritä_MouseMove, &H::Pyöritä_MouseUp);
    wire(Lunasta, &H::Lunasta_MouseDown, &H::Lunasta_MouseMove, &H::Lunasta_MouseUp);
    wire(Nosta, &H::Nosta_MouseDown, &H::Nosta_MouseMove, &H::Nosta_MouseUp);
    wire(Tuplaus, &H::Tuplaus_MouseDown, &H::Tuplaus_MouseMove, &H::Tuplaus_MouseUp);
    for (int i = 0; i < 4; ++i)
        wireIndexed(Nimit[i], i, &H::Nimit_MouseDown, &H::Nimit_MouseMove, &H::Nimit_MouseUp);
    for (int i = 0; i < 3; ++i) {
        // Their presses are the locks' own, wired with the machine.
        wireIndexed(Pitoa[i], i, nullptr, &H::Pitoa_MouseMove, nullptr);
        wireIndexed(Pito[i], i, nullptr, &H::Pito_MouseMove, nullptr);
        wireIndexed(Lukitext[i], i, nullptr, &H::Lukitext_MouseMove, nullptr);
    }
    for (int i = 0; i < 5; ++i)
        wireIndexed(Labs[i], i, nullptr, &H::Labs_MouseMove, nullptr);
    wire(Kuvake, &H::Kuvake_MouseDown, &H::Kuvake_MouseMove, nullptr);
    wire(Kutistetaan, nullptr, &H::Kutistetaan_MouseMove, nullptr);
    wire(Keskitetään, nullptr, &H::Keskitetään_MouseMove, nullptr);
    wire(Poistutaan, nullptr, &H::Poistutaan_MouseMove, nullptr);
}
