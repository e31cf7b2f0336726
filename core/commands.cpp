// Bet, Take and Double, and the captions that forward their clicks to the buttons.

#include "core/hedelma.h"
#include "rules/accessible_names.h"
#include "rules/money.h"

void Hedelma::Nosta_Click()
{
    if (spinning())
        return;
    Panos->setValue(Panos->value() + 1);
    if (Panos->value() >= 6 || Rahat->value() < Panos->value())
        Panos->setValue(1);
    announceCounter(Panos);
}

void Hedelma::Lunasta_Click()
{
    // Take acts during a spin too, and leaves the blink alone.
    const std::int64_t won = Voitettu->value();
    if (won <= 0) {
        announce(a11y::noWinningsToTake());
        return;
    }
    Rahat->setValue(money::add(Rahat->value(), won));
    Yhteen->setValue(money::add(won, Yhteen->value()));
    Voitettu->setValue(0);
    announceCounter(Rahat);
}

void Hedelma::Tuplaus_Click()
{
    if (spinning())
        return;
    if (!Vilkku->enabled() || Voitettu->value() <= 0) {
        announce(a11y::nothingToDouble());
        return;
    }
    holdDispatcher();
    showDoubleUp();
    releaseDispatcher();
}

void Hedelma::Nimit_Click(int Index)
{
    switch (Index) {
    case 0:
        Pyöritä_Click();
        break;
    case 1:
        Lunasta_Click();
        break;
    case 2:
        Nosta_Click();
        break;
    case 3:
        Tuplaus_Click();
        break;
    default:
        break;
    }
}
