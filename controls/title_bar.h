#pragma once
// The title bar of the main window: the drag of the title and its filler, the colours of the
// bar while it is dragged, the glyphs "_", "+" and "X" and their highlight. The labels are the
// window's own (Otsike, Otsike1, Kutistetaan, Keskitetään, Poistutaan); this part holds their
// behaviour and the drag's state.

#include <QColor>
#include <QObject>
#include <cstdint>

class Hedelma;
class Label;

class TitleBar : public QObject {
    Q_OBJECT
public:
    // Made by the windows' parts when the window is built; wires its handlers.
    explicit TitleBar(Hedelma& window);
    // The title bar of a window built with the real windows' parts.
    static TitleBar& of(Hedelma& window);

    void Kutistetaan_Click(); // "_" minimise
    void Keskitetään_Click(); // "+" centre
    void Poistutaan_Click();  // "X" close

    // The drag of the title; the filler forwards to the title.
    void Otsike_MouseDown(int Button, int Shift, float X, float Y);
    void Otsike_MouseMove(int Button, int Shift, float X, float Y);
    void Otsike_MouseUp(int Button, int Shift, float X, float Y);
    void Otsike1_MouseDown(int Button, int Shift, float X, float Y);
    void Otsike1_MouseMove(int Button, int Shift, float X, float Y);
    void Otsike1_MouseUp(int Button, int Shift, float X, float Y);
    // Moves the window to a new top-left corner (twips), clamped to the screen it belongs to.
    // The drag and the gamepad's move both go through it.
    void moveWindowTo(int leftTwips, int topTwips);

    // A glyph is lit while its text has the button-face colour.
    bool glyphLit(const Label* glyph) const;
    void lightGlyph(Label* glyph, bool lit);
    // Lights this glyph and puts the other two out.
    void lightOnly(Label* glyph);

    // Where the left button went down on the title, in twips: the drag measures from it.
    std::int16_t DragX = 0;
    std::int16_t DragY = 0;

private:
    void setTitleBarColours(const QColor& back);
    Hedelma& w;
};
