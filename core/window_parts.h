#pragma once
// What the machine asks of the windows above it. The machine's library holds none of their
// code: the behaviours the window's own controls attach to it (the hover help, the press
// visuals and the title bar), the keys, the gamepad's step on the dispatcher's tick, and the
// side windows the machine opens itself (the Top 10 at the end of a game and on quitting, the
// double-up card, the popup menu). The program hands in the real ones
// (controls/main_window_parts.h); a test hands in what it needs, or nothing.

class Hedelma;

class WindowParts {
public:
    virtual ~WindowParts() = default;
    // Once, while the window is built, after its own wiring: the handlers of the title bar,
    // the hover help and the press visuals.
    virtual void attach(Hedelma& window) = 0;
    // A character key typed on the window.
    virtual void key(Hedelma& window, int KeyAscii) = 0;
    // The dispatcher's tick between spins with the gamepad on.
    virtual void gamepadStep(Hedelma& window) = 0;
    // A move over the window where no enabled control took it.
    virtual void backgroundMouseMove(Hedelma& window, int Button, int Shift, float X, float Y) = 0;
    // Modal side windows: the call returns once the window has closed.
    virtual void showTop10(Hedelma& window) = 0;
    virtual void showDoubleUp(Hedelma& window) = 0;
    // The popup menu as the menu icon opens it.
    virtual void showPopupMenu(Hedelma& window) = 0;
};
