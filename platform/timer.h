#pragma once
// A window timer: an interval in milliseconds and an on/off switch, one tick at a time on the
// user-interface thread. Timers tick at most 64 times a second, so an interval below 16 ms
// ticks every 16 ms; this is what sets the speed of the reels.
//
// Ticks come from Qt's event loop, or from a TickSource handed in, which is how the tests run
// the blink, the card reveal and the spin phases on a clock of their own.

#include <QObject>
#include <QTimer>

class Timer;

class TickSource {
public:
    virtual ~TickSource() = default;
    // Starts or restarts the timer: its next tick is intervalMs from now, then every intervalMs.
    virtual void arm(Timer& timer, int intervalMs) = 0;
    virtual void disarm(Timer& timer) = 0;
};

class Timer : public QObject {
    Q_OBJECT
public:
    static constexpr int ResolutionMs = 16;

    // ticks: where the ticks come from; null for Qt's event loop.
    explicit Timer(QObject* parent, int intervalMs = 0, bool enabled = false, TickSource* ticks = nullptr);
    ~Timer() override;

    // The interval as it was asked for.
    int interval() const { return m_interval; }
    // The interval the timer really ticks at: never under 16 ms, and 0 (never) for an
    // interval of 0 or less.
    int activeInterval() const;
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    // Enabled with an interval that ticks.
    bool active() const { return m_enabled && activeInterval() > 0; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    // One tick, as the tick source delivers it.
    void tick() { Q_EMIT timeout(); }

Q_SIGNALS:
    void timeout();

private:
    void apply();
    QTimer m_timer;
    TickSource* m_ticks = nullptr;
    int m_interval = 0;
    bool m_enabled = false;
};
