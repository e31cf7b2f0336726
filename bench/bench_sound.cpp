// Sound: how long from playAsync() until the cue's first sample is mixed for the device, for
// a cue that finds the device closed (the sound thread opens it first), one that finds it
// open and idle, and one that cuts a cue still playing. On whatever driver SDL picks: run it
// with SDL_AUDIODRIVER=pulseaudio against a sound server. Prints the medians in ms.
//
// usage: bench_sound DATADIR [ROUNDS]   (ROUNDS of each, 10 unless given)

#include "platform/sdl_services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Plays the cue and waits for its first sample; the delay in ms, or -1 when it never came.
double startDelay(SdlSound& sound, const QString& cue)
{
    const int before = sound.stats().cuesStarted;
    sound.playAsync(cue);
    QDeadlineTimer deadline(5000);
    while (sound.stats().cuesStarted == before && !deadline.hasExpired())
        QThread::usleep(200);
    return sound.stats().cuesStarted == before ? -1 : sound.stats().lastStartDelayMs;
}

void waitClosed(SdlSound& sound)
{
    QDeadlineTimer deadline(10000);
    while (sound.stats().open && !deadline.hasExpired())
        QThread::msleep(10);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATADIR [ROUNDS]\n", argv[0]);
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 10;
    SdlSystem sdl;
    SdlSound sound(sdl);
    std::vector<double> closed, open, cut;
    for (int i = 0; i < rounds; ++i) {
        waitClosed(sound);
        closed.push_back(startDelay(sound, data + QStringLiteral("/KeyDown.wav")));
        QThread::msleep(300); // played out, the device still open
        open.push_back(startDelay(sound, data + QStringLiteral("/Dou.wav")));
        QThread::msleep(50); // Dou still playing
        cut.push_back(startDelay(sound, data + QStringLiteral("/Chih.wav")));
    }
    std::printf(
        "sound rounds=%d closed_start_ms=%.2f open_start_ms=%.2f cut_start_ms=%.2f worst_ms=%.2f opens=%d\n",
        rounds, median(closed), median(open), median(cut),
        std::max({*std::max_element(closed.begin(), closed.end()),
                  *std::max_element(open.begin(), open.end()), *std::max_element(cut.begin(), cut.end())}),
        sound.stats().opens);
    return 0;
}
