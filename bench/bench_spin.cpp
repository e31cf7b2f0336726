// Step: how long the machine's hot paths take, in nanoseconds a call: the pay rule of the
// middle row; one step of all three reels (the spin runs about 125 of them a second); and that
// step with the repaint of the whole window, which is what a player's screen pays. On the test
// fakes; run with QT_QPA_PLATFORM=offscreen from a build configured with -DLUCKWELL_BENCH=ON.
// Prints one line.

#include "bench/machine.h"
#include "bench/measure.h"
#include "core/evaluation.h"
#include "support/fixtures.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MachineFixture m;
    Hedelma* shown = loadShownMachine(m);
    if (!shown)
        return 1;
    Hedelma& w = *shown;

    const double pay = measure(200000, [&](int) { (void)evaluateMiddleRow(w); });
    const double step = measure(20000, [&](int) {
        for (int k = 0; k < 3; ++k)
            w.stepReel(k);
    });
    const double painted = measure(2000, [&](int) {
        for (int k = 0; k < 3; ++k)
            w.stepReel(k);
        w.repaint();
    });
    std::printf("step pay_rule_ns=%.0f reel_step_ns=%.0f reel_step_repaint_ns=%.0f\n", pay, step, painted);
    return 0;
}
