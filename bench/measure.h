#pragma once
// The in-process benchmarks' clock: nanoseconds a call of `work(i)`, over `rounds` calls.

#include <QElapsedTimer>

template <typename F> double measure(int rounds, F&& work)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i)
        work(i);
    return double(clock.nsecsElapsed()) / rounds;
}
