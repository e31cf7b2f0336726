#pragma once
// The gamepad's rules, free of any window: what one read of the pad means (the stick's
// direction and whether a button is down), the ten targets of the main window with their
// moves, arrow places, captions and presses, the two targets of the double-up and Top 10
// windows, and the additions of the window move that stop at the limits of 16 bits.

#include <QPointF>
#include <QRectF>
#include <array>
#include <cstdint>

namespace pad {

// What one read of the pad gives, as the windows use it: -1, 0 or +1 on each axis (up is
// -1), and 1 while any button is held.
struct Reading {
    int StickX = 0;
    int StickY = 0;
    int PadButton = 0;
    bool operator==(const Reading&) const = default;
};

// Axis values below Low or above High count as pushed; Low to High inclusive is the centre.
inline constexpr std::int32_t Low = 16000;
inline constexpr std::int32_t High = 48000;

// The fields of the joystick record are compared as signed 32-bit numbers, as they stand:
// no calibration, no use of the device's own range.
Reading derive(std::uint32_t xPos, std::uint32_t yPos, std::uint32_t buttons);

// --- the main window --------------------------------------------------------------------------

inline constexpr int TargetCount = 10;
inline constexpr int FirstTitleTarget = 7; // 7, 8 and 9 lie on the title bar
inline constexpr int MoveTarget = 8;       // the middle of the title bar: the window move
inline constexpr int CloseTarget = 9;

enum class Direction { Right, Left, Down, Up };
bool holds(Direction d, const Reading& r);

struct Move {
    Direction direction;
    int to;
};

// Where the arrow stands: centred over a control with its tip on the control's top edge, or
// under one of three places on the title bar.
enum class Place { AboveControl, TitleLeft, TitleMiddle, TitleRight };

// The control a target points at, for the targets placed above a control.
enum class Spot { Lock0, Lock1, Lock2, Take, Double, Roll, Bet, None };

// Which caption goes bold while the arrow stands at the target.
enum class Caption { None, Lukitext, Nimit };

// What a press does there.
enum class Press { Lock, Command, Menu, MoveWindow, Close };

struct Target {
    std::array<Move, 3> moves; // tested in this order; the first the stick shows wins
    int moveCount;
    Place place;
    Spot spot;
    Caption caption;
    int captionIndex; // into Lukitext or Nimit
    Press press;
    int pressIndex; // the reel of a lock, the Nimit index of a command
};

const Target& target(int t);
// The target the arrow goes to from `current` for this reading: at most one step.
int nextTarget(int current, const Reading& r);
// The title-bar targets show the arrow pointing up from below the bar; the others the one
// pointing down onto their control.
inline bool upArrow(int t)
{
    return t >= FirstTitleTarget;
}
// The key-down cue after a press: every target but the locks, which sound their own.
inline bool pressCues(int t)
{
    return t > 2;
}

// The arrow's top-left corner, in twips of the window. AboveControl: centred over the
// control, its bottom on the control's top edge. The title places lie under the title bar.
QPointF abovePlace(const QRectF& control, const QSizeF& arrow);
QPointF titlePlace(Place place, double innerWidth, double titleHeight, const QSizeF& arrow);

// One addition to a 16-bit coordinate of the window move: left undone when the result
// would not fit.
std::int16_t addWithin16(std::int16_t value, int delta);

// --- the double-up and Top 10 windows ---------------------------------------------------------

// Two targets, 0 the upper button and 1 the lower: down goes from 0 to 1, up from 1 to 0, and
// nothing else moves.
int nextSideTarget(int current, const Reading& r);

} // namespace pad
