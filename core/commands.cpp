// Bet, Take and Double, the captions that forward their clicks to the buttons, and what the
// side windows change on the machine.

#include "core/hedelma.h"
#include "core/window_parts.h"
#include "presentation/accessibility.h"
#include "rules/money.h"

void Hedelma::Nosta_Click()
{
    if (spinning())
        return;
    // The raised bet is set first and then checked: 5 becomes 6 and wraps to 1, and with 3 in
    // Rahat a bet of 3 becomes 4 and wraps to 1 as well. With no money left the bet still ends at
    // 1.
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
    // Emptied once both totals have been credited, so a second Take stops at the check above and
    // pays nothing twice.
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
    // The hold must be matched by the release below: a hold left over would keep the main timer
    // stopped, and no later spin would advance.
    m_dispatcher.hold();
    m_parts->showDoubleUp(*this);
    m_dispatcher.release();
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

void Hedelma::setDoubleUpResult(std::int64_t winnings, std::int64_t lastWin)
{
    // Both values replace what the counters showed; nothing is added, so the caller passes final
    // amounts.
    Voitettu->setValue(winnings);
    Viime->setValue(lastWin);
}

void Hedelma::startNewGame()
{
    Rahat->setValue(20);
    Voitettu->setValue(0);
    Yhteen->setValue(0);
    Panos->setValue(1);
}

void Hedelma::applyBuiltInSkin()
{
    m_pictures.restoreBuiltIn();
    ApplyButtonFaces();
}

void Hedelma::setCaptionFont(const QFont& font, double points)
{
    for (Label* l : Labs)
        l->setCaptionFont(font, points);
}

void Hedelma::setBlinkColour(const QColor& colour)
{
    Win->setBackColor(colour);
}
