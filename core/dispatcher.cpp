// When the dispatcher Max runs at all. Its tick steps a running spin phase or, with the
// gamepad on, polls the pad; at any other time it would wake the program for nothing, so it
// is armed only while one of those can happen, and never while a side window holds it.

#include "core/app_settings.h"
#include "core/hedelma.h"

void Hedelma::armDispatcher()
{
    const bool spin = spinning();
    const bool run = m_dispatcherHolds == 0 && (spin || AppSettings.Pad != 0);
    if (!run)
        Max->stop();
    // With the gamepad off, Max sleeps between spins and wakes at its rest interval. With it
    // on, the interval the spin set stays until the pad's own step puts it back, so the first
    // read after a spin comes on the next tick, not a whole rest interval later.
    if (!spin && AppSettings.Pad == 0)
        Max->setInterval(100);
    if (run)
        Max->start();
}

void Hedelma::holdDispatcher()
{
    ++m_dispatcherHolds;
    Max->stop();
}

void Hedelma::releaseDispatcher()
{
    if (m_dispatcherHolds > 0)
        --m_dispatcherHolds;
    armDispatcher();
}
