/*
 * Turns raw joystick numbers into a small reading and uses it to walk an arrow between targets. A
 * reading from derive goes to nextTarget or nextSideTarget, which return the new target number;
 * the main window's moves come from one constant table. Nothing is remembered between calls, so
 * the caller keeps the current target and passes it back in. The rest is plain arithmetic for the
 * arrow's place and for 16-bit coordinates.
 */
#include "rules/gamepad.h"

#include <limits>

namespace pad {

namespace {

int axis(std::uint32_t raw)
{
    // Values from 0x80000000 up turn negative here, so 0xFFFFFFFF becomes -1 and counts as below
    // Low.
    const auto v = static_cast<std::int32_t>(raw);
    if (v < Low)
        return -1;
    if (v > High)
        return 1;
    return 0;
}

using D = Direction;

// Each row: the moves in the order they are tested, where the arrow stands, the caption that
// goes bold, and what a press does.
// clang-format off
constexpr std::array<Target, TargetCount> Targets = {{
    // moves, tested in order                        place               points at      bold caption         press
    {{{{D::Right, 1}, {D::Up, 7}}},               2, Place::AboveControl, Spot::Lock0,   Caption::Lukitext, 0, Press::Lock, 0},
    {{{{D::Left, 0}, {D::Right, 2}}},             2, Place::AboveControl, Spot::Lock1,   Caption::Lukitext, 1, Press::Lock, 1},
    {{{{D::Left, 1}, {D::Right, 3}}},             2, Place::AboveControl, Spot::Lock2,   Caption::Lukitext, 2, Press::Lock, 2},
    {{{{D::Up, 4}, {D::Right, 5}, {D::Left, 2}}}, 3, Place::AboveControl, Spot::Take, Caption::Nimit,    1, Press::Command, 1},
    {{{{D::Down, 3}, {D::Up, 8}, {D::Right, 6}}}, 3, Place::AboveControl, Spot::Double, Caption::Nimit,    3, Press::Command, 3},
    {{{{D::Up, 6}, {D::Left, 3}}},                2, Place::AboveControl, Spot::Roll, Caption::Nimit,    0, Press::Command, 0},
    {{{{D::Down, 5}, {D::Up, 9}, {D::Left, 4}}},  3, Place::AboveControl, Spot::Bet,   Caption::Nimit,    2, Press::Command, 2},
    {{{{D::Down, 0}, {D::Right, 8}}},             2, Place::TitleLeft,    Spot::None,    Caption::None,     0, Press::Menu, 0},
    {{{{D::Down, 4}, {D::Left, 7}, {D::Right, 9}}}, 3, Place::TitleMiddle, Spot::None,   Caption::None,     0, Press::MoveWindow, 0},
    {{{{D::Down, 6}, {D::Left, 8}}},              2, Place::TitleRight,   Spot::None,    Caption::None,     0, Press::Close, 0},
}};
// clang-format on

} // namespace

Reading derive(std::uint32_t xPos, std::uint32_t yPos, std::uint32_t buttons)
{
    // Which button is down is lost: masks 1 and 6 both give 1.
    return {axis(xPos), axis(yPos), static_cast<std::int32_t>(buttons) > 0 ? 1 : 0};
}

bool holds(Direction d, const Reading& r)
{
    switch (d) {
    case Direction::Right:
        return r.StickX == 1;
    case Direction::Left:
        return r.StickX == -1;
    case Direction::Down:
        return r.StickY == 1;
    case Direction::Up:
        return r.StickY == -1;
    }
    return false;
}

const Target& target(int t)
{
    // A tag that is not a target reads as the first lock, where the arrow starts.
    if (t < 0 || t >= TargetCount)
        t = 0;
    // The reference points into the constant table, so it stays valid for the whole run.
    return Targets[static_cast<std::size_t>(t)];
}

int nextTarget(int current, const Reading& r)
{
    const Target& row = target(current);
    // Stop at moveCount: a row's unused entries are zero-filled and would read as a move Right to
    // target 0.
    for (int i = 0; i < row.moveCount; ++i) {
        const Move& m = row.moves[static_cast<std::size_t>(i)];
        // On a diagonal the row's order decides: at target 4, down and right together go to 3, not
        // 6.
        if (holds(m.direction, r))
            return m.to;
    }
    return current;
}

QPointF abovePlace(const QRectF& control, const QSizeF& arrow)
{
    // A control at left 100, 60 wide, with an arrow 20 wide puts the arrow at 120.
    return {control.left() + (control.width() - arrow.width()) / 2, control.top() - arrow.height()};
}

QPointF titlePlace(Place place, double innerWidth, double titleHeight, const QSizeF& arrow)
{
    switch (place) {
    case Place::TitleMiddle:
        return {(innerWidth - arrow.width()) / 2, titleHeight};
    case Place::TitleRight:
        return {innerWidth - arrow.width(), titleHeight};
    case Place::TitleLeft:
    case Place::AboveControl:
        break;
    }
    return {0, titleHeight};
}

std::int16_t addWithin16(std::int16_t value, int delta)
{
    // Added as int so the sum can pass the 16-bit range and be tested: 32760 plus 10 leaves 32760,
    // not 32767.
    const int sum = int(value) + delta;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
        return value;
    return static_cast<std::int16_t>(sum);
}

int nextSideTarget(int current, const Reading& r)
{
    // Returning at once keeps one reading to one step.
    if (current == 0 && r.StickY == 1)
        return 1;
    if (current == 1 && r.StickY == -1)
        return 0;
    return current;
}

} // namespace pad
