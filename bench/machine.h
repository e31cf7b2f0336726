#pragma once
// The machine the in-process benchmarks play: the tests' machine on fakes, loaded and shown,
// with its first paint done.

#include "support/fixtures.h"

#include <QApplication>

inline Hedelma* loadShownMachine(MachineFixture& m)
{
    if (!m.load())
        return nullptr;
    m.window->show();
    QApplication::processEvents();
    return m.window.get();
}
