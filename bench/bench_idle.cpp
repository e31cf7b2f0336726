// Idle: what the game costs while nothing moves on its screen, next to the bare baseline
// window. Each program is started under a private Xvfb and left 5 s to settle; then its CPU
// time and its context switches (every thread's, from /proc) are counted over 30 s: the
// baseline; the game just started; the game 5 s after the reels of one losing spin stopped;
// the game while a win blinks (from 5 s after its reels stopped). The two games play on reel files made for
// the purpose: one where no roll can pay, one where every roll pays. Prints one line: CPU milliseconds and
// wakeups a second of each.
//
// usage: bench_idle GAME BASELINE DATADIR [SECONDS]   (30 unless given; xdotool presses Roll)

#include "harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct Figures {
    double cpuMs = 0;
    double wakeupsPerS = 0;
};

Figures measure(pid_t pid, int seconds)
{
    const double cpu = bench::procStat(pid).cpuMs;
    bench::WakeupCounter wakeups(pid);
    for (int i = 0; i < seconds; ++i) {
        sleep(1);
        wakeups.sample();
    }
    return {bench::procStat(pid).cpuMs - cpu, double(wakeups.total()) / seconds};
}

// A folder for the game: its reel file, with every strip entry given, and the wave files.
std::string gameFolder(const std::string& data, int left, int middle, int right)
{
    const std::string dir = bench::tempDir();
    std::string text;
    auto strip = [&](int fruit, int n) {
        for (int i = 0; i < n; ++i)
            text += std::to_string(fruit) + (i + 1 < n ? "," : "\r\n");
    };
    strip(left, 15);
    strip(middle, 12);
    strip(right, 10);
    bench::writeFile(dir + "/Rullat.txt", text);
    for (const char* wave : {"Chih.wav", "Dou.wav", "ClickDown.wav", "ClickUp.wav", "KeyDown.wav"})
        std::filesystem::copy_file(data + "/" + wave, dir + "/" + wave);
    return dir;
}

void roll()
{
    const int rc = std::system("xdotool search --sync --onlyvisible --name '^Orvanta Luckwell$' "
                               "windowfocus --sync key Return >/dev/null 2>&1");
    if (rc != 0)
        std::fprintf(stderr, "xdotool failed\n");
}

// Waits until the reels have stopped: the first second in which the game uses less than 30 ms
// of CPU (the reels cost several times that), then the same 5 s as after the start.
void waitForSpinEnd(pid_t pid)
{
    for (int i = 0; i < 60; ++i) {
        const double cpu = bench::procStat(pid).cpuMs;
        sleep(1);
        if (bench::procStat(pid).cpuMs - cpu < 30)
            break;
    }
    sleep(5);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s GAME BASELINE DATADIR [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1], baseline = argv[2], data = argv[3];
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 30;
    bench::startXvfb();

    pid_t pid = bench::launch(baseline, data);
    sleep(5);
    const Figures base = measure(pid, seconds);
    bench::stop(pid);

    // Left all fruit 0, middle all 1, right all 2: no roll pays.
    pid = bench::launch(game, gameFolder(data, 0, 1, 2));
    sleep(5);
    const Figures start = measure(pid, seconds);
    roll();
    waitForSpinEnd(pid);
    const Figures spin = measure(pid, seconds);
    bench::stop(pid);

    // Every strip all fruit 0: every roll pays, and the win blinks until the next roll.
    pid = bench::launch(game, gameFolder(data, 0, 0, 0));
    sleep(5);
    roll();
    waitForSpinEnd(pid);
    const Figures blink = measure(pid, seconds);
    bench::stop(pid);

    std::printf("idle seconds=%d baseline_cpu_ms=%.0f baseline_wakeups_s=%.2f start_cpu_ms=%.0f "
                "start_wakeups_s=%.2f after_spin_cpu_ms=%.0f after_spin_wakeups_s=%.2f blink_cpu_ms=%.0f "
                "blink_wakeups_s=%.2f\n",
                seconds, base.cpuMs, base.wakeupsPerS, start.cpuMs, start.wakeupsPerS, spin.cpuMs,
                spin.wakeupsPerS, blink.cpuMs, blink.wakeupsPerS);
    return 0;
}
