#include "rules/pay_rule.h"

#include <cstddef>

namespace {

// (8 - i) parts of an eighth of the prize, cut toward zero; every value that occurs is exact
// in single precision.
int share(int i, float prize)
{
    return static_cast<int>(static_cast<float>(8 - i) * (prize / 8.0f));
}

} // namespace

int payFactor(Symbol m1, Symbol m2, Symbol m3)
{
    if (m1 == m2 && m1 == m3)
        return isFruit(m1) ? share(m1, 20.0f) : 0;
    if (m1 != m2 && m2 == m3) {
        if (!isFruit(m1) || m1 > 5) // a cheap first fruit, or none, pays nothing
            return 0;
        // A pair of pictures left over from an earlier skin is no fruit and pays nothing,
        // just as three of them pay nothing.
        return isFruit(m2) ? share(m2, static_cast<float>(share(m1, 20.0f))) : 0;
    }
    return 0;
}

ClosingSound closingSound(const std::array<bool, 3>& held, int factor,
                          const std::array<ReelColumn, 3>& column)
{
    const bool anyHeld = held[0] || held[1] || held[2];
    if (!anyHeld || factor > 0)
        return ClosingSound::Chih;
    // Reels numbered 1 (left) to 3 (right).
    auto M = [&](int reel) { return column[static_cast<std::size_t>(reel - 1)][1]; };
    auto nextTo = [&](int reel, Symbol s) {
        const ReelColumn& c = column[static_cast<std::size_t>(reel - 1)];
        return c[0] == s || c[2] == s;
    };
    const bool valuable = isFruit(M(1)) && M(1) <= 5;
    const bool leftHeld = held[0], middleHeld = held[1], rightHeld = held[2];
    using enum ClosingSound;
    if (M(1) == M(2) && !rightHeld)
        return nextTo(3, M(2)) ? Dou : Chih;
    if (M(1) == M(3) && !middleHeld)
        return nextTo(2, M(3)) ? Dou : leftHeld ? Chih : Dou;
    if (!rightHeld)
        return nextTo(3, M(2)) && valuable ? Dou : Chih;
    if (!middleHeld)
        return nextTo(2, M(3)) && valuable ? Dou : Chih;
    return None; // middle and right both held
}
