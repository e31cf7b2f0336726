/*
 * Both setters and the constructor end in apply(), which starts or stops whichever source drives
 * the ticks: the one handed in, else the QTimer.
 */
#include "platform/timer.h"

#include <algorithm>

Timer::Timer(QObject* parent, int intervalMs, bool enabled, TickSource* ticks)
    : QObject(parent), m_ticks(ticks), m_interval(intervalMs), m_enabled(enabled)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
    apply();
}

Timer::~Timer()
{
    // The source was armed with a reference to this object, so it is disarmed before that dies.
    if (m_ticks)
        m_ticks->disarm(*this);
}

int Timer::activeInterval() const
{
    // 5 gives 16, 40 stays 40, and -1 gives 0.
    return m_interval <= 0 ? 0 : std::max(m_interval, ResolutionMs);
}

void Timer::setInterval(int ms)
{
    // Applying an unchanged interval would restart the running countdown and put off the next
    // tick.
    if (ms == m_interval)
        return;
    m_interval = ms;
    apply();
}

void Timer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    apply();
}

void Timer::apply()
{
    // An interval of 0 keeps a timer silent even while it is switched on.
    const bool run = active();
    if (m_ticks) {
        if (run)
            m_ticks->arm(*this, activeInterval());
        else
            m_ticks->disarm(*this);
        return;
    }
    if (run)
        m_timer.start(activeInterval());
    else
        m_timer.stop();
}
