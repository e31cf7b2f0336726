// The pay rule of the middle row, and the payout with its blink.

#include "core/evaluation.h"

#include "core/hedelma.h"
#include "rules/money.h"

Symbol SymbolReader::operator()(const Picture& p)
{
    // The lowest index wins when two fruits share a picture; a null one is never a fruit.
    for (int i = 0; i < FruitKinds; ++i)
        if (!p.isNull() && p == m_fruits[static_cast<size_t>(i)])
            return i;
    for (size_t j = 0; j < m_others.size(); ++j)
        if (m_others[j] == p)
            return -1 - static_cast<int>(j);
    // The second stranger gets -2 here, and -1 - 1 from the loop above next time.
    m_others.push_back(p);
    return -static_cast<int>(m_others.size());
}

int evaluateRow(const Picture& m1, const Picture& m2, const Picture& m3, const std::array<Picture, 8>& fruits)
{
    // One reader serves all three cells, so a picture repeated in the row repeats its negative
    // number.
    SymbolReader symbol(fruits);
    const Symbol a = symbol(m1), b = symbol(m2), c = symbol(m3);
    return payFactor(a, b, c);
}

int evaluateMiddleRow(const Hedelma& w)
{
    return evaluateRow(w.cell(0, 2)->picture(), w.cell(1, 2)->picture(), w.cell(2, 2)->picture(),
                       w.pictures().fruits());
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
    // From the first blink the locks are off, so locksAvailable() is false until Pitoa is enabled
    // again.
    for (ImageBox* p : Pitoa)
        if (p->isEnabled())
            p->setEnabled(false);
    Win->setVisible(Win->isHidden());
}
