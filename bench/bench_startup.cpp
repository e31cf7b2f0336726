// Start-up: how long from exec until the first top-level window is mapped, and until its
// first complete paint, and the peak resident memory at the map, for the game and for the
// bare baseline window, launched in turn under a private Xvfb. Prints the medians and the
// ratios of the times on one line, and in how many runs a wholly black frame was seen after
// the map. The window's pixels are polled about every millisecond from the map on: the paint
// is complete at the first grab of the picture that then stays unchanged for 200 ms.
// Run it under a D-Bus session with the AT-SPI bus to see what the accessibility bridge costs.
//
// usage: bench_startup GAME BASELINE DATADIR [RUNS]   (RUNS of each, 20 unless given)

#include "harness.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

struct Run {
    double ms = 0;
    double paintMs = 0;
    double peakKb = 0;
    bool black = false;
};

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // a grab of a window that is not viewable yet, or already gone
}

// The window's pixels, hashed; nothing when it cannot be grabbed. black: all of them zero.
std::optional<std::uint64_t> grab(Display* x, Window w, bool& black)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(x, w, &a) || a.map_state != IsViewable)
        return std::nullopt;
    XImage* image = XGetImage(x, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    std::uint64_t h = 1469598103934665603ull;
    bool zero = true;
    const std::size_t bytes = std::size_t(image->bytes_per_line) * std::size_t(image->height);
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto b = static_cast<unsigned char>(image->data[i]);
        zero = zero && (b == 0 || (image->bits_per_pixel == 32 && i % 4 == 3));
        h = (h ^ b) * 1099511628211ull;
    }
    XDestroyImage(image);
    black = zero;
    return h;
}

// From the map: the time of the first grab of the picture that then holds for 200 ms.
void waitPainted(Display* x, Window w, double start, Run& r)
{
    std::optional<std::uint64_t> last;
    double since = 0;
    while (bench::nowMs() - start < 20000) {
        bool black = false;
        const auto h = grab(x, w, black);
        const double now = bench::nowMs();
        if (h && black)
            r.black = true;
        if (h && !black) {
            if (h != last) {
                last = h;
                since = now;
            } else if (now - since >= 200) {
                r.paintMs = since - start;
                return;
            }
        }
        usleep(1000);
    }
}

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
                waitPainted(x, e.xmap.window, start, r);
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
    XSetErrorHandler(ignoreErrors);
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);

    // One warm-up of each, so that both find the libraries and fonts in the page cache.
    once(x, game, data);
    once(x, baseline, data);
    std::vector<double> gameMs, baseMs, gameKb, baseKb, gamePaint, basePaint;
    int gameBlack = 0, baseBlack = 0;
    for (int i = 0; i < runs; ++i) {
        const Run g = once(x, game, data);
        const Run b = once(x, baseline, data);
        gameMs.push_back(g.ms);
        gameKb.push_back(g.peakKb);
        baseMs.push_back(b.ms);
        baseKb.push_back(b.peakKb);
        gamePaint.push_back(g.paintMs);
        basePaint.push_back(b.paintMs);
        gameBlack += g.black;
        baseBlack += b.black;
    }
    const double gm = bench::median(gameMs), bm = bench::median(baseMs);
    const double gp = bench::median(gamePaint), bp = bench::median(basePaint);
    std::printf(
        "startup runs=%d game_ms=%.1f baseline_ms=%.1f ratio=%.3f game_paint_ms=%.1f baseline_paint_ms=%.1f "
        "paint_ratio=%.3f game_black_runs=%d baseline_black_runs=%d game_peak_kb=%.0f "
        "baseline_peak_kb=%.0f\n",
        runs, gm, bm, gm / bm, gp, bp, gp / bp, gameBlack, baseBlack, bench::median(gameKb),
        bench::median(baseKb));
    XCloseDisplay(x);
    return 0;
}
