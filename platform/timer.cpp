#include "platform/timer.h"

#include <algorithm>

Timer::Timer(QObject* parent, int intervalMs, bool enabled) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    m_interval = intervalMs;
    m_enabled = enabled;
    apply();
}

void Timer::setInterval(int ms)
{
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
    // An interval of 0 keeps a timer silent, as on the platform this game was born on.
    if (!m_enabled || m_interval <= 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(std::max(m_interval, ResolutionMs));
}
