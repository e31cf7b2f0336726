#include "rules/double_up.h"

#include "rules/money.h"

namespace doubleup {

namespace {

// The generator promises [0, 1); a number on or past the edge still gives a real card.
int wholePart(double r, int count)
{
    const double scaled = r * count;
    if (!(scaled >= 0.0)) // also catches NaN
        return 0;
    if (scaled >= count)
        return count - 1;
    return static_cast<int>(scaled);
}

} // namespace

int suitOf(double r)
{
    return wholePart(r, 4);
}

int valueOf(double r)
{
    return wholePart(r, 13) + 1;
}

QString valueText(int value)
{
    switch (value) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(value);
    }
}

bool isRedSuit(int suit)
{
    return suit == 0 || suit == 2;
}

bool guessWins(int value, int Isopieni)
{
    return (value > 7 && Isopieni == Big) || (value < 7 && Isopieni == Small);
}

Stake settle(Stake before, bool won)
{
    // A stake doubled often enough outgrows 64 bits; the sums then stay at the limit rather
    // than wrapping round to a debt.
    if (won)
        return {money::mul(before.Viime, 2), money::add(before.Voitettu, before.Viime)};
    return {0, money::sub(before.Voitettu, before.Viime)};
}

} // namespace doubleup
