// The title bar the borderless window draws for itself: the title label drags the window and
// never lets it leave the screen, the filler at the left end acts as part of the title, the
// glyphs at the right end minimise, centre and close, and the menu icon (or a right click on
// the title) opens the popup menu.

#include "controls/title_bar.h"
#include "controls/part_of.h"

#include "controls/popups.h"
#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/desktop.h"
#include "presentation/hover_help.h"
#include "presentation/window_place.h"

namespace {

// A lit glyph also sits on a darker plate: on today's desktops the button face and the title
// text are both near white, and the colour change alone would not show.
QColor plateUnder(const QColor& bar)
{
    return bar.darker(140);
}

} // namespace

TitleBar::TitleBar(Hedelma& window) : QObject(&window), w(window)
{
    connect(w.Poistutaan, &Control::clicked, this, [this] { Poistutaan_Click(); });
    connect(w.Kutistetaan, &Control::clicked, this, [this] { Kutistetaan_Click(); });
    connect(w.Keskitetään, &Control::clicked, this, [this] { Keskitetään_Click(); });
    using T = TitleBar;
    auto wire = [this](Control* c, void (T::*down)(int, int, float, float),
                       void (T::*moved)(int, int, float, float), void (T::*up)(int, int, float, float)) {
        connect(c, &Control::mouseDown, this,
                [this, down](int b, int s, float x, float y) { (this->*down)(b, s, x, y); });
        connect(c, &Control::mouseMove, this,
                [this, moved](int b, int s, float x, float y) { (this->*moved)(b, s, x, y); });
        connect(c, &Control::mouseUp, this,
                [this, up](int b, int s, float x, float y) { (this->*up)(b, s, x, y); });
    };
    wire(w.Otsike, &T::Otsike_MouseDown, &T::Otsike_MouseMove, &T::Otsike_MouseUp);
    wire(w.Otsike1, &T::Otsike1_MouseDown, &T::Otsike1_MouseMove, &T::Otsike1_MouseUp);
}

TitleBar& TitleBar::of(Hedelma& window)
{
    return partOf<TitleBar>(window);
}

void TitleBar::Kutistetaan_Click()
{
    // The window keeps its caption and icon, so the task switcher brings it back.
    w.showMinimized();
}

void TitleBar::Keskitetään_Click()
{
    w.centreOnScreen();
}

void TitleBar::Poistutaan_Click()
{
    w.close(); // the close event runs the shut-down, with no question
}

// --- glyph highlight -------------------------------------------------------------------------

bool TitleBar::glyphLit(const Label* glyph) const
{
    return glyph->foreColor() != systemColor(9);
}

void TitleBar::lightGlyph(Label* glyph, bool lit)
{
    const QColor text = systemColor(lit ? 15 : 9);
    if (glyph->foreColor() == text)
        return;
    glyph->setForeColor(text);
    glyph->setBackColor(lit ? plateUnder(w.Otsike->backColor()) : w.Otsike->backColor());
}

void TitleBar::lightOnly(Label* glyph)
{
    for (Label* g : {w.Kutistetaan, w.Keskitetään, w.Poistutaan})
        lightGlyph(g, g == glyph);
}

// --- the drag ------------------------------------------------------------------------------

void TitleBar::setTitleBarColours(const QColor& back)
{
    for (Label* l : {w.Otsike, w.Otsike1, w.Kutistetaan, w.Keskitetään, w.Poistutaan})
        l->setBackColor(glyphLit(l) && l != w.Otsike && l != w.Otsike1 ? plateUnder(back) : back);
}

void TitleBar::Otsike_MouseDown(int Button, int Shift, float X, float Y)
{
    if (Button == 1) {
        DragX = static_cast<std::int16_t>(place::roundHalfEven(X));
        DragY = static_cast<std::int16_t>(place::roundHalfEven(Y));
        w.Otsike->setCursor(desktop::titleCursor());
        w.Otsike->setForeColor(systemColor(15));
        setTitleBarColours(systemColor(3));
    } else if (Button == 2) {
        w.Kuvake_MouseDown(1, Shift, 0, 0);
    }
}

void TitleBar::Otsike_MouseMove(int Button, int, float X, float Y)
{
    if (Button == 1)
        moveWindowTo(units::twips(w.x()) + place::roundHalfEven(X) - DragX,
                     units::twips(w.y()) + place::roundHalfEven(Y) - DragY);
    for (Label* g : {w.Kutistetaan, w.Keskitetään, w.Poistutaan})
        lightGlyph(g, false);
    if (AppSettings.Header == hover::HelpMode)
        w.SetHeader(*hover::helpText(u"Otsike"));
}

void TitleBar::Otsike_MouseUp(int Button, int, float, float)
{
    if (Button != 1)
        return;
    w.Otsike->unsetCursor();
    w.Otsike->setForeColor(systemColor(9));
    setTitleBarColours(systemColor(2));
}

// The filler sits left of the title and partly under the icon; it is the title's own left end.
void TitleBar::Otsike1_MouseDown(int Button, int Shift, float X, float Y)
{
    Otsike_MouseDown(Button, Shift, X - static_cast<float>(w.Otsike1->widthTwips()), Y);
}

void TitleBar::Otsike1_MouseMove(int Button, int Shift, float X, float Y)
{
    Otsike_MouseMove(Button, Shift, X - static_cast<float>(w.Otsike1->widthTwips()), Y);
}

void TitleBar::Otsike1_MouseUp(int Button, int Shift, float X, float Y)
{
    Otsike_MouseUp(Button, Shift, X - static_cast<float>(w.Otsike1->widthTwips()), Y);
}

void TitleBar::moveWindowTo(int leftTwips, int topTwips)
{
    using units::twips;
    const QRect outer = w.frameGeometry();
    const QRect now(twips(outer.x()), twips(outer.y()), twips(outer.width()), twips(outer.height()));
    QList<QRect> screens;
    for (const QRect& s : w.platform().screen.screens())
        screens << QRect(twips(s.x()), twips(s.y()), twips(s.width()), twips(s.height()));
    const QRect wanted(QPoint(leftTwips, topTwips), now.size());
    const QPoint at = place::clamped(place::screenFor(screens, wanted, now), now.size(), wanted.topLeft());
    w.move(units::px(at.x()), units::px(at.y()));
}
