#pragma once
// The pay rule of the middle row: three of a kind, or a first fruit followed by a pair; and
// the sound that closes a spin.
//
// The rule sees symbols, not pictures. A symbol 0..7 is that fruit. Any other value is a
// picture that is no fruit now (one left over from before a skin change); such symbols are
// equal exactly when they stand for the same picture, and never pay.

#include <array>

using Symbol = int;
inline constexpr int FruitKinds = 8;

constexpr bool isFruit(Symbol s)
{
    return s >= 0 && s < FruitKinds;
}

// The factor of the three middle cells, left to right; 0 when the row pays nothing.
int payFactor(Symbol m1, Symbol m2, Symbol m3);

// The sound that closes a spin. Around a held roll that paid nothing, a near miss (the fruit
// that would have paid stopping just above or below the pay line) sounds sad.
enum class ClosingSound { None, Chih, Dou };
// column[k] holds reel k's symbols: the cell above the pay line, on it, and below it.
using ReelColumn = std::array<Symbol, 3>;
ClosingSound closingSound(const std::array<bool, 3>& held, int factor,
                          const std::array<ReelColumn, 3>& column);
