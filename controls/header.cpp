// The header line of the title bar and the hover help that feeds it: in help mode each control
// with a help text shows it while the pointer is over it, and the bare window shows the mode's
// own text. The glyphs "_", "+" and "X" light up under the pointer in every mode.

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
        lightGlyph(g, false);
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
    lightOnly(Kutistetaan);
    help(*this, "Kutistetaan");
}

void Hedelma::Keskitetään_MouseMove(int, int, float, float)
{
    lightOnly(Keskitetään);
    help(*this, "Keskitetään");
}

void Hedelma::Poistutaan_MouseMove(int, int, float, float)
{
    lightOnly(Poistutaan);
    help(*this, "Poistutaan");
}
