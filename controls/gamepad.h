#pragma once
// The gamepad cursor of the main window: one read of the pad between spins, the arrow (the
// window's Nuoli) moved over its ten targets, the press of what it points at, and the
// window's move while the pad holds the title. It keeps the program's one joystick record.

#include "platform/services.h"
#include "rules/gamepad.h"

#include <QObject>
#include <cstdint>

class Hedelma;
class QWidget;

class PadCursor : public QObject {
    Q_OBJECT
public:
    // Made by the windows' parts when the window is built.
    explicit PadCursor(Hedelma& window);
    // The gamepad cursor of a window built with the real windows' parts.
    static PadCursor& of(Hedelma& window);

    // One step of the pad between spins, while the gamepad setting is on: read, reveal the
    // arrow, move it, press what it points at.
    void Gamepad_Step();
    // Reads joystick 0 into the program's one joystick record and tells what it shows. The
    // double-up and Top 10 windows read the pad through this too.
    pad::Reading readPad();
    // The target under the arrow, 0 to 9.
    int padTarget() const;
    // The emulated pointer of the window move, in twips; back at the title drag's origin
    // whenever a step sees no button.
    std::int16_t PadDragX = 0;
    std::int16_t PadDragY = 0;

private:
    void padRedraw();
    void padPress(const pad::Reading& r);
    QWidget* padControl(pad::Spot spot) const;
    Hedelma& w;
    JoyInfo m_joy;          // the one joystick record; starts centred with no button
    bool m_padBusy = false; // a menu or question the pad opened is still open
};
