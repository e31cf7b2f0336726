#pragma once
// The gamepad of the double-up and Top 10 windows: two buttons one above the other, an arrow
// pointing down at the selected one, the stick moving it up or down, and a press of the pad
// pressing it. Each window polls through its own 100 ms timer for as long as it is open,
// whatever the gamepad setting of the main window says; the pad is read through the main
// window's one record.

#include <QWidget>
#include <array>
#include <functional>

class Hedelma;
class PadArrow;

class SidePad {
public:
    // targets: the upper button (target 0) and the lower one (target 1). press runs for every
    // poll that finds a button down, with the selected target. busy: while it answers true
    // (a message box of the window is open) the polls wait.
    SidePad(Hedelma& main, PadArrow& arrow, std::array<QWidget*, 2> targets,
            std::function<void(int target)> press, std::function<bool()> busy = {});

    // Shows the arrow where it starts, with its first target's caption bold, as a window
    // does when it opens while the main window's arrow shows.
    void showAtOpening();
    void poll();

private:
    Hedelma& m_main;
    PadArrow& m_arrow;
    std::array<QWidget*, 2> m_targets;
    std::function<void(int)> m_press;
    std::function<bool()> m_busy;
};
