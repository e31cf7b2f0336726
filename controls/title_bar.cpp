// The title bar the borderless window draws for itself: the title label drags the window and
// never lets it leave the screen, the filler at the left end acts as part of the title, the
// glyphs at the right end minimise, centre and close, and the menu icon (or a right click on
// the title) opens the popup menu. Also the wiring of every handler of the window's own
// controls: hover help, press visuals and the title bar.

#include "controls/popups.h"
#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/desktop.h"
#include "rules/hover_help.h"
#include "rules/window_place.h"

namespace {

// A lit glyph also sits on a darker plate: on today's desktops the button face and the title
// text are both near white, and the colour change alone would not show.
QColor plateUnder(const QColor& bar)
{
    return bar.darker(140);
}

} // namespace

void Hedelma::Kutistetaan_Click()
{
    // The window keeps its caption and icon, so the task switcher brings it back.
    showMinimized();
}

void Hedelma::Keskitetään_Click()
{
    centreOnScreen();
}

void Hedelma::Poistutaan_Click()
{
    close(); // the close event runs the shut-down, with no question
}

// --- glyph highlight -------------------------------------------------------------------------

bool Hedelma::glyphLit(const Label* glyph) const
{
    return glyph->foreColor() != systemColor(9);
}

void Hedelma::lightGlyph(Label* glyph, bool lit)
{
    const QColor text = systemColor(lit ? 15 : 9);
    if (glyph->foreColor() == text)
        return;
    glyph->setForeColor(text);
    glyph->setBackColor(lit ? plateUnder(Otsike->backColor()) : Otsike->backColor());
}

void Hedelma::lightOnly(Label* glyph)
{
    for (Label* g : {Kutistetaan, Keskitetään, Poistutaan})
        lightGlyph(g, g == glyph);
}

// --- the drag ------------------------------------------------------------------------------

void Hedelma::setTitleBarColours(const QColor& back)
{
    for (Label* l : {Otsike, Otsike1, Kutistetaan, Keskitetään, Poistutaan})
        l->setBackColor(glyphLit(l) && l != Otsike && l != Otsike1 ? plateUnder(back) : back);
}

void Hedelma::Otsike_MouseDown(int Button, int Shift, float X, float Y)
{
    if (Button == 1) {
        DragX = static_cast<std::int16_t>(place::roundHalfEven(X));
        DragY = static_cast<std::int16_t>(place::roundHalfEven(Y));
        Otsike->setCursor(desktop::titleCursor());
        Otsike->setForeColor(systemColor(15));
        setTitleBarColours(systemColor(3));
    } else if (Button == 2) {
        Kuvake_MouseDown(1, Shift, 0, 0);
    }
}

void Hedelma::Otsike_MouseMove(int Button, int, float X, float Y)
{
    if (Button == 1)
        moveWindowTo(units::twips(x()) + place::roundHalfEven(X) - DragX,
                     units::twips(y()) + place::roundHalfEven(Y) - DragY);
    for (Label* g : {Kutistetaan, Keskitetään, Poistutaan})
        lightGlyph(g, false);
    if (AppSettings.Header == hover::HelpMode)
        SetHeader(*hover::helpText(u"Otsike"));
}

void Hedelma::Otsike_MouseUp(int Button, int, float, float)
{
    if (Button != 1)
        return;
    Otsike->unsetCursor();
    Otsike->setForeColor(systemColor(9));
    setTitleBarColours(systemColor(2));
}

// The filler sits left of the title and partly under the icon; it is the title's own left end.
void Hedelma::Otsike1_MouseDown(int Button, int Shift, float X, float Y)
{
    Otsike_MouseDown(Button, Shift, X - static_cast<float>(Otsike1->widthTwips()), Y);
}

void Hedelma::Otsike1_MouseMove(int Button, int Shift, float X, float Y)
{
    Otsike_MouseMove(Button, Shift, X - static_cast<float>(Otsike1->widthTwips()), Y);
}

void Hedelma::Otsike1_MouseUp(int Button, int Shift, float X, float Y)
{
    Otsike_MouseUp(Button, Shift, X - static_cast<float>(Otsike1->widthTwips()), Y);
}

void Hedelma::moveWindowTo(int leftTwips, int topTwips)
{
    using units::twips;
    const QRect outer = frameGeometry();
    const QRect now(twips(outer.x()), twips(outer.y()), twips(outer.width()), twips(outer.height()));
    QList<QRect> screens;
    for (const QRect& s : m_platform.screen.screens())
        screens << QRect(twips(s.x()), twips(s.y()), twips(s.width()), twips(s.height()));
    const QRect wanted(QPoint(leftTwips, topTwips), now.size());
    const QPoint at = place::clamped(place::screenFor(screens, wanted, now), now.size(), wanted.topLeft());
    move(units::px(at.x()), units::px(at.y()));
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
    wire(Otsike, &H::Otsike_MouseDown, &H::Otsike_MouseMove, &H::Otsike_MouseUp);
    wire(Otsike1, &H::Otsike1_MouseDown, &H::Otsike1_MouseMove, &H::Otsike1_MouseUp);
    wire(Kutistetaan, nullptr, &H::Kutistetaan_MouseMove, nullptr);
    wire(Keskitetään, nullptr, &H::Keskitetään_MouseMove, nullptr);
    wire(Poistutaan, nullptr, &H::Poistutaan_MouseMove, nullptr);
}
