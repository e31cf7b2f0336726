#pragma once
// The words and the arrangement of the paytable. The values themselves are never stored: the
// window runs the pay rule on the machine's own middle row, so it always shows what the game
// pays.

#include <QString>
#include <array>

namespace paytable {

// A value as the table shows it: the factor a bet of one wins, "$ * bet".
QString valueText(int factor);

// The first fruits that can open a win of a first fruit and a pair, in the order shown.
inline constexpr std::array<int, 6> FirstFruits{0, 1, 2, 3, 4, 5};

// The frame's caption and the explanation of the second kind of win.
QString frameCaption();
QString explanation();

} // namespace paytable
