#include "core/dispatcher.h"

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "core/window_parts.h"

Dispatcher::Dispatcher(Hedelma& window)
    : m_window(window), m_max(new Timer(&window, RestMs, false, window.platform().ticks))
{
}

void Dispatcher::tick()
{
    // The main loop: a running spin phase first; the gamepad only between spins.
    if (m_window.Vaihe1->enabled())
        m_window.Vaihe1_Timer();
    else if (m_window.Vaihe2->enabled())
        m_window.Vaihe2_Timer();
    else if (m_window.Vaihe3->enabled())
        m_window.Vaihe3_Timer();
    else if (AppSettings.Pad != 0)
        m_window.parts().gamepadStep(m_window);
    else
        arm(); // nothing to do between spins with the gamepad off: Max sleeps
}

void Dispatcher::arm()
{
    const bool spin = m_window.spinning();
    const bool run = m_holds == 0 && (spin || AppSettings.Pad != 0);
    if (!run)
        m_max->stop();
    // With the gamepad off, Max sleeps between spins and wakes at its rest interval. With it
    // on, the interval the spin set stays until the pad's own step puts it back, so the first
    // read after a spin comes on the next tick, not a whole rest interval later.
    if (!spin && AppSettings.Pad == 0)
        m_max->setInterval(RestMs);
    if (run)
        m_max->start();
}

void Dispatcher::hold()
{
    ++m_holds;
    m_max->stop();
}

void Dispatcher::release()
{
    if (m_holds > 0)
        --m_holds;
    arm();
}

void Dispatcher::runFast()
{
    m_max->setInterval(FastMs);
}

void Dispatcher::runAtRest()
{
    m_max->setInterval(RestMs);
}
