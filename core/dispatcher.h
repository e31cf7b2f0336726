#pragma once
// The dispatcher: the main timer Max, its interval and who holds it. Each tick of Max steps a
// running spin phase or, between spins with the gamepad on, polls the pad. Max is armed only
// while one of those can happen, so an idle machine never wakes for nothing, and never while
// a side window holds it. Its interval is fast (1 ms, which the timers round up to their
// resolution) from phase 1 of a spin and while the gamepad moves the window. With the gamepad
// off it rests (100 ms) as soon as a spin ends; with it on, only the gamepad's own step puts it
// back at rest, so the first read of the pad after a spin comes on the next tick.

class Hedelma;
class Timer;

class Dispatcher {
public:
    static constexpr int RestMs = 100;
    static constexpr int FastMs = 1;

    // Makes Max on the window, stopped at its rest interval; the start-up arms it.
    explicit Dispatcher(Hedelma& window);
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // Max itself, a child of the window.
    Timer* timer() const { return m_max; }

    // One tick of Max, first match only: a step of the running spin phase, else the gamepad
    // step with the gamepad on, else nothing to do: Max sleeps.
    void tick();

    // Arms Max while its tick has work: a spin phase, or the gamepad poll with the gamepad on;
    // stops it otherwise, and with the gamepad off puts it at rest between spins. Called at
    // Roll, at the end of a spin, when a side window lets go of it and when the gamepad
    // setting changes.
    void arm();
    // The double-up and Top 10 windows stop Max while they are open and let it go on close;
    // holds nest, and Max runs again only when the last one is let go.
    void hold();
    void release();

    // Phase 1 of a spin and the gamepad's window move run Max at its fastest.
    void runFast();
    // The gamepad step puts it back at rest.
    void runAtRest();

private:
    Hedelma& m_window;
    Timer* const m_max;
    int m_holds = 0; // side windows open that keep Max stopped
};
