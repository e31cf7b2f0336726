#pragma once
// The pay rule of the middle row: three of a kind, or a first fruit followed by a pair.
// Cells are compared by the identity of their pictures; a cell is fruit i when it holds the
// picture that is fruit i now, so a picture from before a skin change is no fruit at all.

#include "platform/picture.h"

#include <array>

class Hedelma;

// The factor of the three middle cells, 0 when the row pays nothing.
int evaluateRow(const Picture& m1, const Picture& m2, const Picture& m3,
                const std::array<Picture, 8>& fruits);
// The factor of the middle row of the main window as it stands.
int evaluateMiddleRow(const Hedelma& window);

// The sound that closes a spin. Around a held roll that paid nothing, a near miss (the fruit
// that would have paid stopping just above or below the pay line) sounds sad.
enum class ClosingSound { None, Chih, Dou };
// column[k] holds the pictures of reel k: the cell above the pay line, on it, and below it.
using ReelColumn = std::array<Picture, 3>;
ClosingSound closingSound(const std::array<bool, 3>& held, int factor,
                          const std::array<ReelColumn, 3>& column, const std::array<Picture, 8>& fruits);
