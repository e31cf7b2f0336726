#pragma once
// Sound and joystick through SDL2. SDL runs without video, on the main thread.

#include "platform/services.h"

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Initialises the SDL subsystems the game uses and shuts them down again. SDL is told to
// leave the signal handlers alone, so Ctrl+C and SIGTERM still end the program.
class SdlSystem {
public:
    SdlSystem();
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    bool audio() const { return m_audio; }
    bool joystick() const { return m_joystick; }

private:
    bool m_audio = false;
    bool m_joystick = false;
};

// Where the sound thread reads the time and waits. The real one is the steady clock; the
// tests hand in one they move by hand.
class AudioClock {
public:
    virtual ~AudioClock() = default;
    virtual std::int64_t nowMs() = 0;
    // Blocks on `wake` (whose mutex `lock` holds) until it is notified or the clock reads
    // untilMs; untilMs < 0 waits for a notification alone. May return early.
    virtual void waitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                           std::int64_t untilMs) = 0;
};

// One audio device, one voice, and one thread that owns them: every SDL audio call (open,
// mix, close) is made on it, since SDL 2's open and close are not safe against each other,
// and since closing waits for the sound server to drain the stream (from 50 ms to nearly two
// seconds, measured), which must never hold up the window.
//
// playAsync() only hands the cue's file over. The sound thread opens the device when a cue
// comes and none is open, reads the file (bounded), converts it to the device's format and
// mixes it in. A cue cuts the one still playing after a fade of a few milliseconds, and
// every cue fades in and out as briefly, so neither a cut nor a cue that starts or ends away
// from zero clicks. Once the last cue has played out and CloseAfterMs more have passed
// without one, the device is closed: SDL 2 keeps waking a paused device's thread for every
// buffer, hundreds of times a second on PulseAudio, for as long as it is open. A cue that
// comes while the device closes waits for the close and then opens it again.
class SdlSound : public SoundService {
public:
    // How long a device stays open after its last cue has played: short enough that the
    // program sleeps soon after the last sound, long enough that quick key presses share one
    // opening.
    static constexpr int CloseAfterMs = 500;
    // The device's own buffer: 512 frames, under 12 ms, so a cue starts well within 20 ms.
    static constexpr int BufferFrames = 512;
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;
    // The fades of a cut and of every cue's ends: 3 ms.
    static constexpr int FadeFrames = Rate * 3 / 1000;

    // clock: the sound thread's clock; null for the steady clock.
    explicit SdlSound(const SdlSystem& sdl, AudioClock* clock = nullptr);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    void playAsync(const QString& waveFile) override;

    // What the sound thread has done so far, for the tests and the benchmarks.
    struct Stats {
        int opens = 0;
        int closes = 0;
        int cuesStarted = 0;          // cues whose first sample has gone to the device
        bool open = false;            // a device is open
        bool playing = false;         // a cue is still being mixed
        std::int64_t closeDueMs = -1; // when the device closes if nothing comes, on the clock
        double lastStartDelayMs = 0;  // from the last playAsync() to its first sample mixed
    };
    Stats stats() const;
    // Returns once the sound thread has handled every cue handed to it so far and looked at
    // the clock since.
    void settle();
    // Runs on the sound thread just before each close (tests: a cue that comes during one).
    void setBeforeClose(std::function<void()> hook);

private:
    struct Voice {
        std::shared_ptr<const std::vector<std::int16_t>> samples; // interleaved frames
        std::size_t frame = 0;                                    // the next to mix
        std::size_t frames() const { return samples ? samples->size() / Channels : 0; }
        bool live() const { return frame < frames(); }
    };
    struct Cue {
        QString file; // empty: a settle() mark
        std::int64_t calledNs = 0;
        std::uint64_t mark = 0;
    };
    void run();
    void handle(const Cue& cue);
    bool openDevice();
    void closeDevice();
    static void mixCallback(void* self, std::uint8_t* stream, int length);
    void mix(std::int16_t* out, int frames);
    std::int64_t playingMs() const;

    AudioClock* m_clock;
    std::unique_ptr<AudioClock> m_ownClock;
    bool m_audio = false;              // SDL's audio is there
    bool m_openFailed = false;         // a device would not open once (on the sound thread)
    std::vector<std::int16_t> m_chime; // the built-in default sound, in the device's format

    // Between the window's thread and the sound thread.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_settled;
    std::deque<Cue> m_cues;
    std::uint64_t m_marksAsked = 0;
    std::uint64_t m_marksDone = 0;
    bool m_quit = false;
    Stats m_stats;
    std::function<void()> m_beforeClose;

    // The sound thread's own.
    std::uint32_t m_device = 0;
    std::int64_t m_checkAtMs = -1;

    // Between the sound thread and SDL's mixing thread, under SDL's device lock.
    Voice m_voice;
    Voice m_next;      // the cue that replaces m_voice once it has faded out
    int m_cutLeft = 0; // frames of m_voice's fade-out still to mix before m_next
    std::int64_t m_nextCalledNs = 0;
    std::atomic<int> m_started{0};
    std::atomic<std::int64_t> m_startDelayNs{0};

    std::thread m_thread;
};

// Joystick 0 of the game: the first pad SDL finds. Where SDL knows the pad (a mapping in its
// controller database: Xbox, PlayStation, Switch Pro, 8BitDo and most others) it is read as a
// game controller, whose left stick, D-pad and buttons sit in the same place on every make;
// any other is read as a raw joystick, axes 0 and 1 and hat 0. A pad plugged in later is
// opened at the next read, and one pulled out is dropped.
class SdlJoystick : public JoystickService {
public:
    explicit SdlJoystick(const SdlSystem& sdl);
    ~SdlJoystick() override;
    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;
    bool joyGetPos(JoyInfo& record) override;
    // Read as a game controller (SDL has a mapping for it), rather than as a raw joystick.
    bool isController() const { return m_controller != nullptr; }

private:
    void close();
    bool m_available = false;
    void* m_controller = nullptr; // SDL_GameController*, when SDL has a mapping for the pad
    void* m_joystick = nullptr;   // SDL_Joystick*: the controller's own, or the raw one
};

// Reading wave files, apart from any device so that it can be tried on any bytes.
struct AudioFormat {
    int freq = 0;
    std::uint16_t format = 0; // an SDL_AudioFormat
    std::uint8_t channels = 0;
};
// A wave file is read only up to this size, and only this much of its sound is played: the
// cues are short, and a long file converted to the device's rate would take its length many
// times over in memory.
inline constexpr qint64 MaxWaveFileBytes = 4 * 1024 * 1024;
inline constexpr int MaxWaveSeconds = 10;
// SDL trusts the length a wave file's chunk claims and allocates it before reading: a file
// of a few hundred bytes whose data claims a gigabyte takes a gigabyte. So the chunks are
// walked first: data that claims more than the file holds is cut to what is there (a file
// cut off plays what it has); any other chunk that does refuses the file.
std::optional<QByteArray> boundedWave(const QByteArray& bytes);
// Samples in one format converted to another; nothing when SDL cannot convert them.
std::optional<std::vector<std::uint8_t>> convertSamples(const std::uint8_t* data, std::uint32_t length,
                                                        const AudioFormat& from, const AudioFormat& to);
// The bytes of a wave file as samples in the device's format, at most MaxWaveSeconds of
// them; nothing when they are not a wave SDL can read.
std::optional<std::vector<std::uint8_t>> waveToDevice(const QByteArray& bytes, const AudioFormat& device);

// The short chime played for a wave file that cannot be read: 16-bit mono samples.
std::vector<std::int16_t> defaultChime(int sampleRate);
