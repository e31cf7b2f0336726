#pragma once
// The press visuals of the main window's four command buttons and their captions: the down
// face, the caption one pixel lower and the click cues while a mouse button is held.

#include <QObject>

class Hedelma;
class ImageBox;

class PressVisuals : public QObject {
    Q_OBJECT
public:
    // Made by the windows' parts when the window is built; wires its handlers.
    explicit PressVisuals(Hedelma& window);
    // The press visuals of a window built with the real windows' parts.
    static PressVisuals& of(Hedelma& window);

    void Pyöritä_MouseDown(int Button, int Shift, float X, float Y);
    void Pyöritä_MouseUp(int Button, int Shift, float X, float Y);
    void Lunasta_MouseDown(int Button, int Shift, float X, float Y);
    void Lunasta_MouseUp(int Button, int Shift, float X, float Y);
    void Nosta_MouseDown(int Button, int Shift, float X, float Y);
    void Nosta_MouseUp(int Button, int Shift, float X, float Y);
    void Tuplaus_MouseDown(int Button, int Shift, float X, float Y);
    void Tuplaus_MouseUp(int Button, int Shift, float X, float Y);
    void Nimit_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Nimit_MouseUp(int Index, int Button, int Shift, float X, float Y);

private:
    void pressButton(ImageBox* button, bool down);
    Hedelma& w;
};
