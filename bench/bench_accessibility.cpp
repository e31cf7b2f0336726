// What a screen reader costs the spin: a whole spin from Roll to its end with nobody
// listening and with a reader listening, and the end-of-spin announcement alone. Not a test;
// run with QT_QPA_PLATFORM=offscreen from a build configured with -DLUCKWELL_BENCH=ON.

#include "platform/accessibility.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <cstdio>

template <typename F> static void measure(const char* name, int rounds, F&& work)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i)
        work(i);
    const double ns = double(clock.nsecsElapsed()) / rounds;
    std::printf("%-44s %12.0f ns\n", name, ns);
}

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
    if (!m.load())
        return 1;
    Hedelma& w = *m.window;
    w.show();
    QApplication::processEvents();
    // Every phase ends at its 40th step: 120 steps a spin, as a middling real one.
    auto spin = [&](int) {
        m.random.script.clear();
        m.random.fallback = 39.5 / 1000;
        w.Rahat->setValue(20);
        w.Pyöritä_Click();
        finishSpin(w);
    };
    measure("a spin, no reader (warming up)", 300, spin);
    measure("a spin, no reader", 1000, spin);
    QAccessible::installUpdateHandler(countEvent);
    readerListens(true);
    measure("a spin, a reader listening", 1000, spin);
    std::printf("%-44s %12.1f\n", "events a spin sends a reader", g_events / 1000.0);
    readerListens(false);
    measure("a spin, no reader again", 1000, spin);
    readerListens(true);
    measure("the end-of-spin announcement alone", 3000, [&](int) { w.announceSpin(39); });
    return 0;
}
