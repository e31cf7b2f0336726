#pragma once
// How a spin stops. Three phases run one after another; phase p moves every free reel from
// reel p - 1 to the right one and ends when reel p - 1 stops. At every step the phase draws
// a whole number T from 0 to bound - 1 afresh and ends once its step count reaches T, so it
// ends at step n with probability (n + 1) / bound when it has come that far. A held stopper
// ends its phase after one step, and a held reel never moves.

#include <array>

struct PhaseRule {
    int bound;     // the stop draw is a whole number from 0 to bound - 1
    int firstReel; // the phase moves reels firstReel..2 and ends when firstReel stops
};
inline constexpr std::array<PhaseRule, 3> SpinPhases = {{{1000, 0}, {800, 1}, {600, 2}}};
