// Start-up: how long from exec until the first top-level window is mapped, and the peak
// resident memory at that moment, for the game and for the bare baseline window, launched in
// turn under a private Xvfb. Prints the medians and the ratio of the two times on one line.
//
// usage: bench_startup GAME BASELINE DATADIR [RUNS]   (RUNS of each, 20 unless given)

#include "harness.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>

namespace {

struct Run {
    double ms = 0;
    double peakKb = 0;
};

// Launches the program and waits for a window to be mapped on the root: with no window
// manager, a top level is mapped as a child of the root.
Run once(Display* x, const std::string& program, const std::string& dir)
{
    while (XPending(x)) {
        XEvent e;
        XNextEvent(x, &e);
    }
    const double start = bench::nowMs();
    const pid_t pid = bench::launch(program, dir);
    Run r;
    for (;;) {
        while (XPending(x)) {
            XEvent e;
            XNextEvent(x, &e);
            if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(x)) {
                r.ms = bench::nowMs() - start;
                r.peakKb = double(bench::procStat(pid).peakKb);
                bench::stop(pid);
                return r;
            }
        }
        if (bench::nowMs() - start > 20000) {
            std::fprintf(stderr, "%s mapped no window\n", program.c_str());
            bench::stop(pid);
            std::exit(1);
        }
        pollfd p{ConnectionNumber(x), POLLIN, 0};
        poll(&p, 1, 50);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s GAME BASELINE DATADIR [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1], baseline = argv[2], data = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 20;
    bench::startXvfb();
    Display* x = XOpenDisplay(nullptr);
    if (!x)
        return 1;
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);

    // One warm-up of each, so that both find the libraries and fonts in the page cache.
    once(x, game, data);
    once(x, baseline, data);
    std::vector<double> gameMs, baseMs, gameKb, baseKb;
    for (int i = 0; i < runs; ++i) {
        const Run g = once(x, game, data);
        const Run b = once(x, baseline, data);
        gameMs.push_back(g.ms);
        gameKb.push_back(g.peakKb);
        baseMs.push_back(b.ms);
        baseKb.push_back(b.peakKb);
    }
    const double gm = bench::median(gameMs), bm = bench::median(baseMs);
    std::printf(
        "startup runs=%d game_ms=%.1f baseline_ms=%.1f ratio=%.3f game_peak_kb=%.0f baseline_peak_kb=%.0f\n",
        runs, gm, bm, gm / bm, bench::median(gameKb), bench::median(baseKb));
    XCloseDisplay(x);
    return 0;
}
