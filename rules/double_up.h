#pragma once
// The double-up card: one card drawn from two random numbers (the suit first, then the
// value), a guess of bigger or smaller than 7, and the stake doubled or lost.

#include <QString>
#include <cstdint>

namespace doubleup {

inline constexpr int Big = 0;
inline constexpr int Small = 1;

// Suit 0 hearts, 1 spades, 2 diamonds, 3 clubs, from a number in [0, 1).
int suitOf(double r);
// Value 1 (ace) to 13 (king), from a number in [0, 1).
int valueOf(double r);
// "A", "2" .. "10", "J", "Q", "K".
QString valueText(int value);
// Hearts and diamonds are red, spades and clubs black.
bool isRedSuit(int suit);
// Big wins above 7, Small below; a 7 loses both.
bool guessWins(int value, int Isopieni);

struct Stake {
    std::int64_t Viime = 0;    // the last win, at stake
    std::int64_t Voitettu = 0; // winnings not yet moved to money
};
// A win adds the stake to the winnings and doubles it; a loss takes it back out. Sums
// that would overflow stop at the limits of 64 bits.
Stake settle(Stake before, bool won);

} // namespace doubleup
