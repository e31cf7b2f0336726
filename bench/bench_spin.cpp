// How long the machine's hot paths take: one reel step with its repaint (the spin runs about
// 125 of them a second), the pay rule, and a whole spin's worth of steps. Not a test; run
// with QT_QPA_PLATFORM=offscreen from a build configured with -DLUCKWELL_BENCH=ON.

#include "core/evaluation.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

template <typename F> static void measure(const char* name, int rounds, F&& work)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i)
        work(i);
    const double ns = double(clock.nsecsElapsed()) / rounds;
    std::printf("%-40s %12.0f ns\n", name, ns);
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

    measure("evaluateMiddleRow", 200000, [&](int) { (void)evaluateMiddleRow(w); });
    measure("step all three reels", 20000, [&](int) {
        for (int k = 0; k < 3; ++k)
            w.stepReel(k);
    });
    measure("step three reels + repaint", 2000, [&](int) {
        for (int k = 0; k < 3; ++k)
            w.stepReel(k);
        w.repaint();
    });
    return 0;
}
