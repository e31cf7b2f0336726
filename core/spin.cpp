// Roll and the three phases of a spin: phase 1 moves every free reel until the left one
// stops, phase 2 the middle and right until the middle stops, phase 3 the right one.

#include "core/evaluation.h"
#include "core/hedelma.h"
#include "core/window_parts.h"
#include "presentation/accessibility.h"
#include "rules/money.h"
#include "rules/spin_rule.h"

bool Hedelma::spinning() const
{
    return Vaihe1->enabled() || Vaihe2->enabled() || Vaihe3->enabled();
}

void Hedelma::Pyöritä_Click()
{
    Vilkku->stop();
    Win->hide();
    if (spinning())
        return;
    if (Voitettu->value() > 0 && Rahat->value() < Panos->value())
        Lunasta_Click();
    if (Rahat->value() < Panos->value()) {
        m_betDropped = Panos->value() > 1;
        Panos->setValue(1);
    }
    Rahat->setValue(money::sub(Rahat->value(), Panos->value()));
    if (Rahat->value() >= 0) {
        Vaihe1->start();
        m_dispatcher.arm();
        return;
    }
    // Game over: no money and nothing to take. The list sees the money at -1.
    m_parts->showTop10(*this);
    Rahat->setValue(20);
    Voitettu->setValue(0);
    Yhteen->setValue(0);
    releaseAllHolds();
    m_betDropped = false;
    announceOnReturn(a11y::newGameAnnouncement(Rahat->value()));
}

void Hedelma::Vaihe1_Timer()
{
    phaseStep(1);
}
void Hedelma::Vaihe2_Timer()
{
    phaseStep(2);
}
void Hedelma::Vaihe3_Timer()
{
    phaseStep(3);
}

void Hedelma::phaseStep(int phase)
{
    const PhaseRule& rule = SpinPhases[static_cast<size_t>(phase - 1)];
    const int stopper = rule.firstReel;
    if (phase == 1)
        m_dispatcher.runFast();

    RandomService& random = m_platform.random;
    random.randomize();
    const int T = static_cast<int>(random.rnd() * rule.bound);

    // Holds are read once: the end of the spin is the only place that releases them.
    const std::array<bool, 3> held = {isHeld(0), isHeld(1), isHeld(2)};
    for (int k = stopper; k < 3; ++k)
        if (!held[static_cast<size_t>(k)])
            stepReel(k);
    if (held[static_cast<size_t>(stopper)])
        StepCount = static_cast<std::int16_t>(T - 1);
    ++StepCount;
    if (StepCount < T)
        return;

    StepCount = 0;
    if (phase == 1) {
        Vaihe1->stop();
        Vaihe2->start();
    } else if (phase == 2) {
        Vaihe2->stop();
        Vaihe3->start();
    } else {
        Vaihe3->stop();
        m_dispatcher.arm();
        endOfSpin(held);
        return;
    }
    if (!held[static_cast<size_t>(stopper)])
        WChih();
}

void Hedelma::endOfSpin(const std::array<bool, 3>& held)
{
    releaseAllHolds();
    const bool anyHeld = held[0] || held[1] || held[2];
    for (ImageBox* p : Pitoa)
        p->setEnabled(!anyHeld);

    const int factor = evaluateMiddleRow(*this);
    Rahaa(factor, static_cast<int>(Panos->value()));
    announceSpin(factor != 0 ? Viime->value() : 0);

    SymbolReader symbol(m_pictures.fruits());
    std::array<ReelColumn, 3> column;
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 3; ++r)
            column[static_cast<size_t>(k)][static_cast<size_t>(r)] = symbol(cell(k, r + 1)->picture());
    switch (closingSound(held, factor, column)) {
    case ClosingSound::Chih:
        WChih();
        break;
    case ClosingSound::Dou:
        WDou();
        break;
    case ClosingSound::None:
        break;
    }
}
