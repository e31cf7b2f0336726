#pragma once
// The machine's side of the pay rule: reel cells hold pictures, and a cell is fruit i when it
// holds the picture that is fruit i now, so a picture from before a skin change is no fruit.

#include "platform/picture.h"
#include "rules/pay_rule.h"

#include <array>
#include <vector>

class Hedelma;

// Turns pictures into the rule's symbols: the fruit's index for a current fruit, and for any
// other picture a negative number of its own, the same for the same picture.
class SymbolReader {
public:
    explicit SymbolReader(const std::array<Picture, 8>& fruits) : m_fruits(fruits) {}
    Symbol operator()(const Picture& p);

private:
    const std::array<Picture, 8>& m_fruits;
    std::vector<Picture> m_others;
};

// The factor of three middle cells, 0 when the row pays nothing.
int evaluateRow(const Picture& m1, const Picture& m2, const Picture& m3,
                const std::array<Picture, 8>& fruits);
// The factor of the middle row of the main window as it stands.
int evaluateMiddleRow(const Hedelma& window);
