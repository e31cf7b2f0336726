// The pay rule of the middle row, and the payout with its blink.

#include "core/evaluation.h"

#include "core/hedelma.h"
#include "core/money.h"

namespace {

int fruitIndex(const Picture& p, const std::array<Picture, 8>& fruits)
{
    for (int i = 0; i < 8; ++i)
        if (!p.isNull() && p == fruits[static_cast<size_t>(i)])
            return i;
    return -1;
}

// (8 - i) parts of an eighth of the prize, cut toward zero; every value that occurs is exact
// in single precision.
int share(int i, float prize)
{
    return static_cast<int>(static_cast<float>(8 - i) * (prize / 8.0f));
}

} // namespace

int evaluateRow(const Picture& m1, const Picture& m2, const Picture& m3, const std::array<Picture, 8>& fruits)
{
    if (m1 == m2 && m1 == m3) {
        const int i = fruitIndex(m1, fruits);
        return i < 0 ? 0 : share(i, 20.0f);
    }
    if (!(m1 == m2) && m2 == m3) {
        const int first = fruitIndex(m1, fruits);
        if (first < 0 || first > 5) // a cheap first fruit, or none, pays nothing
            return 0;
        const int a = share(first, 20.0f);
        // A pair of pictures left over from an earlier skin is no fruit and pays nothing,
        // just as three of them pay nothing.
        const int pair = fruitIndex(m2, fruits);
        return pair < 0 ? 0 : share(pair, static_cast<float>(a));
    }
    return 0;
}

ClosingSound closingSound(const std::array<bool, 3>& held, int factor,
                          const std::array<ReelColumn, 3>& column, const std::array<Picture, 8>& fruits)
{
    const bool anyHeld = held[0] || held[1] || held[2];
    if (!anyHeld || factor > 0)
        return ClosingSound::Chih;
    // Reels numbered 1 (left) to 3 (right).
    auto M = [&](int reel) { return column[static_cast<size_t>(reel - 1)][1]; };
    auto nextTo = [&](int reel, const Picture& p) {
        const ReelColumn& c = column[static_cast<size_t>(reel - 1)];
        return c[0] == p || c[2] == p;
    };
    const int first = fruitIndex(M(1), fruits);
    const bool valuable = first >= 0 && first <= 5;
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

int evaluateMiddleRow(const Hedelma& w)
{
    return evaluateRow(w.cell(0, 2)->picture(), w.cell(1, 2)->picture(), w.cell(2, 2)->picture(), w.Kuvio);
}

void Hedelma::Rahaa(int xTulo, int xPanos)
{
    if (xTulo == 0)
        return;
    Viime->setValue(money::mul(xTulo, xPanos));
    Voitettu->setValue(money::add(Voitettu->value(), Viime->value()));
    Vilkku->start();
}

void Hedelma::Vilkku_Timer()
{
    for (ImageBox* p : Pitoa)
        if (p->isEnabled())
            p->setEnabled(false);
    Win->setVisible(Win->isHidden());
}
