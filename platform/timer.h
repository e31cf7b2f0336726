#pragma once
// A window timer: an interval in milliseconds and an on/off switch, one tick at a time on the
// user-interface thread. The platform's timers tick at most 64 times a second, so an interval
// below 16 ms ticks every 16 ms; this is what sets the speed of the reels.

#include <QObject>
#include <QTimer>

class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr int ResolutionMs = 16;

    explicit Timer(QObject* parent, int intervalMs = 0, bool enabled = false);

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

Q_SIGNALS:
    void timeout();

private:
    void apply();
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};
