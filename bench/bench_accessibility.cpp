// What a screen reader costs the spin: a whole spin from Roll to its end with nobody
// listening and with a reader listening, and the end-of-spin announcement alone. Not a test;
// run with QT_QPA_PLATFORM=offscreen from a build configured with -DLUCKWELL_BENCH=ON.

#include "bench/machine.h"
#include "platform/accessibility.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <cstdio>

template <typename F> static double nsPer(int rounds, F&& work)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i)
        work();
    return double(clock.nsecsElapsed()) / rounds;
}

// What a screen reader does when it starts listening, through Qt's platform layer.
static void readerListens(bool on)
{
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(on);
}

static int g_events = 0;
static void countEvent(QAccessibleEvent* event)
{
    // What a bridge does first with every event: find the interface it is about.
    if (event->accessibleInterface())
        ++g_events;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MachineFixture m;
    Hedelma* shown = loadShownMachine(m);
    if (!shown)
        return 1;
    Hedelma& w = *shown;
    // Every phase ends at its 40th step or so: about a hundred steps a spin, as a middling
    // real one.
    m.random.fallback = 39.5 / 1000;
    auto spin = [&] {
        w.Rahat->setValue(20);
        w.Pyöritä_Click();
        finishSpin(w);
    };
    constexpr int Spins = 1000;
    nsPer(300, spin); // warming up
    const double quiet = nsPer(Spins, spin);
    QAccessible::installUpdateHandler(countEvent);
    readerListens(true);
    const double listened = nsPer(Spins, spin);
    const double events = double(g_events) / Spins;
    readerListens(false);
    const double quietAgain = nsPer(Spins, spin);
    readerListens(true);
    const double announce = nsPer(3000, [&] { w.announceSpin(39); });
    std::printf("accessibility spin_no_reader_us=%.1f spin_reader_us=%.1f spin_no_reader_again_us=%.1f "
                "reader_events_per_spin=%.1f announcement_us=%.1f\n",
                quiet / 1000, listened / 1000, quietAgain / 1000, events, announce / 1000);
    return 0;
}
