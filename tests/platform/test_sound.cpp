// The sound thread: it opens the device at a cue, closes it once the last cue has played out
// and a short rest has passed, lets a cue that comes during the close wait and play, and cuts
// one cue with the next without a click. The rest is timed on a clock the test moves by hand;
// what is mixed comes from SDL's dummy and disk drivers, which play in real time.

#include "platform/sdl_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <cmath>

namespace {

// The sound thread's clock, moved by hand. Its waits end only when the thread is woken; the
// test wakes it with settle() after moving the clock.
class ManualAudioClock : public AudioClock {
public:
    std::int64_t nowMs() override { return m_now.load(); }
    void waitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, std::int64_t) override
    {
        wake.wait(lock);
    }
    void advance(std::int64_t ms) { m_now += ms; }
    void set(std::int64_t ms) { m_now = ms; }

private:
    std::atomic<std::int64_t> m_now{1000};
};

// A 16-bit mono wave of a cosine: it starts at its loudest, so a cue that is not faded in
// clicks at once.
void writeTone(const QString& path, int rate, double seconds, double hz, double amplitude)
{
    const int n = int(rate * seconds);
    QByteArray pcm(n * 2, '\0');
    for (int i = 0; i < n; ++i)
        qToLittleEndian<qint16>(qint16(std::lround(amplitude * std::cos(2 * M_PI * hz * i / rate))),
                                pcm.data() + 2 * i);
    QByteArray wav("RIFF");
    wav.append(QByteArray(4, '\0'));
    wav.append("WAVEfmt ");
    char field[16];
    qToLittleEndian<quint32>(16, field);
    qToLittleEndian<quint16>(1, field + 4); // PCM
    qToLittleEndian<quint16>(1, field + 6); // mono
    qToLittleEndian<quint32>(quint32(rate), field + 8);
    qToLittleEndian<quint32>(quint32(rate * 2), field + 12);
    wav.append(field, 16);
    qToLittleEndian<quint16>(2, field);
    qToLittleEndian<quint16>(16, field + 2);
    wav.append(field, 4);
    wav.append("data");
    qToLittleEndian<quint32>(quint32(pcm.size()), field);
    wav.append(field, 4);
    wav.append(pcm);
    qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

// Settles the sound thread until the mixer has nothing left to play (the dummy driver plays
// in real time); false when that has not happened within the time limit.
bool playedOut(SdlSound& sound, int limitMs = 10000)
{
    QDeadlineTimer deadline(limitMs);
    while (!deadline.hasExpired()) {
        sound.settle();
        if (!sound.stats().playing)
            return true;
        QThread::msleep(5);
    }
    return false;
}

bool started(SdlSound& sound, int cues, int limitMs = 10000)
{
    QDeadlineTimer deadline(limitMs);
    while (!deadline.hasExpired()) {
        if (sound.stats().cuesStarted >= cues)
            return true;
        QThread::msleep(2);
    }
    return false;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void init() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    void theDeviceOpensAtACueAndClosesOnceItHasRestedAfterTheLastOne()
    {
        writeTone(path("short.wav"), 22050, 0.05, 440, 8000);
        writeTone(path("long.wav"), 22050, 30, 440, 8000);
        ManualAudioClock clock;
        SdlSystem sdl;
        QVERIFY(sdl.audio());
        SdlSound sound(sdl, &clock);
        sound.settle();
        QCOMPARE(sound.stats().opens, 0); // nothing opened before the first cue

        sound.playAsync(path("short.wav"));
        sound.settle();
        QCOMPARE(sound.stats().opens, 1);
        QVERIFY(sound.stats().open);
        QVERIFY(started(sound, 1));
        QVERIFY(playedOut(sound));
        // Played out, but the device stays until its rest is over, on the sound thread's clock.
        const std::int64_t due = sound.stats().closeDueMs;
        QVERIFY(due > clock.nowMs());
        clock.set(due - 1);
        sound.settle();
        QVERIFY(sound.stats().open);
        clock.set(due);
        sound.settle();
        QVERIFY(!sound.stats().open);
        QCOMPARE(sound.stats().closes, 1);

        // The next cue opens it again; one still playing when the rest would be over (the
        // clock ran ahead of the sound here) keeps it open.
        sound.playAsync(path("long.wav"));
        sound.settle();
        QCOMPARE(sound.stats().opens, 2);
        QVERIFY(started(sound, 2));
        clock.set(sound.stats().closeDueMs);
        sound.settle();
        QVERIFY(sound.stats().open);
        QVERIFY(sound.stats().closeDueMs > clock.nowMs());
        QCOMPARE(sound.stats().closes, 1);
    }

    void aCueThatComesDuringTheCloseWaitsForItAndPlays()
    {
        writeTone(path("short.wav"), 22050, 0.05, 440, 8000);
        ManualAudioClock clock;
        SdlSystem sdl;
        SdlSound sound(sdl, &clock);
        // The window hands a cue over while the sound thread is about to close the device.
        std::atomic<int> closing{0};
        sound.setBeforeClose([&] {
            if (closing.fetch_add(1) == 0)
                sound.playAsync(path("missing.wav")); // the built-in chime
        });
        sound.playAsync(path("short.wav"));
        QVERIFY(started(sound, 1));
        QVERIFY(playedOut(sound));
        clock.set(sound.stats().closeDueMs);
        sound.settle();
        QCOMPARE(closing.load(), 1);
        const SdlSound::Stats after = sound.stats();
        QCOMPARE(after.closes, 1);
        QCOMPARE(after.opens, 2); // opened again for the cue that waited
        QVERIFY(after.open);
        QVERIFY(started(sound, 2));
    }

    void aCueCutsTheOnePlayingWithoutAClick()
    {
        // SDL's disk driver writes what would be heard to a file, in real time.
        const QString heard = path("heard.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", heard.toLocal8Bit());
        writeTone(path("first.wav"), 44100, 2, 440, 8000);
        writeTone(path("second.wav"), 44100, 0.1, 660, 16000);
        {
            SdlSystem sdl;
            QVERIFY(sdl.audio());
            SdlSound sound(sdl);
            sound.playAsync(path("first.wav"));
            QVERIFY(started(sound, 1));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(heard).size() > 20000, 10000);
            sound.playAsync(path("second.wav"));
            QVERIFY(started(sound, 2));
            QVERIFY(playedOut(sound));
            // Some silence after it, so the whole cue has reached the file.
            const qint64 before = QFileInfo(heard).size();
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(heard).size() > before + 8 * SdlSound::BufferFrames, 10000);
        }
        QFile out(heard);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        const auto frames = bytes.size() / 4;
        QVERIFY(frames > 44100 / 10);
        auto left = [&](qsizetype i) { return int(qFromLittleEndian<qint16>(bytes.constData() + 4 * i)); };
        // Both cues were heard, the second cut the first well before its end, and the
        // device is silent once it is over.
        qsizetype firstLoud = -1;
        int biggestStep = 0;
        for (qsizetype i = 0; i < frames; ++i) {
            if (std::abs(left(i)) > 12000) {
                if (firstLoud < 0)
                    firstLoud = i;
            }
            if (i > 0)
                biggestStep = std::max(biggestStep, std::abs(left(i) - left(i - 1)));
        }
        QVERIFY2(firstLoud > 0, "the second cue was not heard");
        QVERIFY2(firstLoud < 44100, qPrintable(QString::number(firstLoud)));
        for (qsizetype i = frames - 4 * SdlSound::BufferFrames; i < frames; ++i)
            QVERIFY2(left(i) == 0, qPrintable(QStringLiteral("sound after the last cue at %1").arg(i)));
        // A 660 Hz tone at 16000 steps by at most 1505 from one sample to the next; a cut, a
        // start or an end away from zero without a fade steps by thousands more.
        QVERIFY2(biggestStep < 2500, qPrintable(QString::number(biggestStep)));
    }
};

QTEST_MAIN(TestSound)
#include "test_sound.moc"
