#include "platform/sdl_services.h"

#include "platform/file_read.h"

#include <QFileInfo>
#include <QtEndian>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

SdlSystem::SdlSystem()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    m_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The game controller layer brings the joystick and the event queue along.
    m_joystick = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlSystem::~SdlSystem()
{
    SDL_Quit();
}

std::vector<std::int16_t> defaultChime(int sampleRate)
{
    // Two soft bell partials, a fifth apart, with a quick attack and an exponential decay.
    const int n = sampleRate * 18 / 100;
    std::vector<std::int16_t> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        const double attack = std::min(1.0, t / 0.004);
        const double env = attack * std::exp(-t * 18.0) * (1.0 - double(i) / n);
        const double s = std::sin(2 * M_PI * 880.0 * t) * 0.6 + std::sin(2 * M_PI * 1320.0 * t) * 0.3;
        out[static_cast<size_t>(i)] = static_cast<std::int16_t>(std::lround(s * env * 20000.0));
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> convertSamples(const std::uint8_t* data, std::uint32_t length,
                                                        const AudioFormat& from, const AudioFormat& to)
{
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.format, to.channels, to.freq);
    if (built < 0)
        return std::nullopt;
    std::vector<std::uint8_t> buf(static_cast<size_t>(length) *
                                  static_cast<size_t>(std::max(1, cvt.len_mult)));
    if (length > 0)
        std::memcpy(buf.data(), data, length);
    if (built == 0) { // already in the device's format
        buf.resize(length);
        return buf;
    }
    cvt.buf = buf.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0)
        return std::nullopt;
    buf.resize(static_cast<size_t>(cvt.len_cvt));
    return buf;
}

std::optional<QByteArray> boundedWave(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    QByteArray out = bytes.left(12);
    qsizetype at = 12;
    while (bytes.size() - at >= 8) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype room = bytes.size() - at - 8;
        qsizetype length = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (length > room) {
            if (id != "data")
                return std::nullopt;
            length = room;
        }
        const qsizetype padded = std::min(room, length + (length & 1));
        out.append(id);
        char field[4];
        qToLittleEndian<quint32>(quint32(length), field);
        out.append(field, 4);
        out.append(bytes.constData() + at + 8, padded);
        at += 8 + padded;
    }
    qToLittleEndian<quint32>(quint32(out.size() - 8), out.data() + 4);
    return out;
}

std::optional<std::vector<std::uint8_t>> waveToDevice(const QByteArray& file, const AudioFormat& device)
{
    if (file.isEmpty() || file.size() > MaxWaveFileBytes)
        return std::nullopt;
    const std::optional<QByteArray> bounded = boundedWave(file);
    if (!bounded)
        return std::nullopt;
    const QByteArray& bytes = *bounded;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    if (!rw)
        return std::nullopt;
    SDL_AudioSpec spec{};
    Uint8* wav = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &wav, &len))
        return std::nullopt;
    // Whole frames only, and no more of them than the cue may last.
    const std::uint64_t frame = std::uint64_t(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frame == 0 || spec.freq <= 0) {
        SDL_FreeWAV(wav);
        return std::nullopt;
    }
    const std::uint64_t most = frame * std::uint64_t(spec.freq) * MaxWaveSeconds;
    const auto kept = static_cast<std::uint32_t>(std::min<std::uint64_t>(len, most) / frame * frame);
    const auto converted =
        convertSamples(wav, kept, AudioFormat{spec.freq, spec.format, spec.channels}, device);
    SDL_FreeWAV(wav);
    return converted;
}

namespace {

std::int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class SteadyAudioClock : public AudioClock {
public:
    std::int64_t nowMs() override { return steadyNs() / 1000000; }
    void waitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                   std::int64_t untilMs) override
    {
        if (untilMs < 0)
            wake.wait(lock);
        else
            wake.wait_for(lock, std::chrono::milliseconds(std::max<std::int64_t>(0, untilMs - nowMs())));
    }
};

constexpr AudioFormat DeviceFormat{SdlSound::Rate, AUDIO_S16SYS, SdlSound::Channels};

// Gain of frame i of n at the ends of a cue: a short linear ramp in and out.
float edgeGain(std::size_t i, std::size_t n)
{
    const std::size_t fade = SdlSound::FadeFrames;
    const std::size_t fromEnd = n - 1 - i;
    const std::size_t nearest = std::min(i, fromEnd);
    return nearest >= fade ? 1.0f : float(nearest + 1) / float(fade + 1);
}

} // namespace

SdlSound::SdlSound(const SdlSystem& sdl, AudioClock* clock) : m_clock(clock), m_audio(sdl.audio())
{
    if (!m_clock) {
        m_ownClock = std::make_unique<SteadyAudioClock>();
        m_clock = m_ownClock.get();
    }
    const std::vector<std::int16_t> chime = defaultChime(22050);
    const auto converted = convertSamples(reinterpret_cast<const std::uint8_t*>(chime.data()),
                                          static_cast<std::uint32_t>(chime.size() * sizeof(std::int16_t)),
                                          AudioFormat{22050, AUDIO_S16SYS, 1}, DeviceFormat);
    if (converted) {
        m_chime.resize(converted->size() / sizeof(std::int16_t));
        std::memcpy(m_chime.data(), converted->data(), m_chime.size() * sizeof(std::int16_t));
    }
    // SDL's audio was set up on this thread before the sound thread exists; from here on
    // only the sound thread touches it, until it has ended.
    if (m_audio)
        m_thread = std::thread([this] { run(); });
}

SdlSound::~SdlSound()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SdlSound::playAsync(const QString& waveFile)
{
    if (!m_audio)
        return;
    // The sound thread reads the file later: the folder it is in is the one of this moment.
    const QString file = QFileInfo(waveFile).absoluteFilePath();
    {
        const std::lock_guard lock(m_mutex);
        m_cues.push_back(Cue{file, steadyNs(), 0});
    }
    m_wake.notify_all();
}

void SdlSound::settle()
{
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable())
        return;
    const std::uint64_t mark = ++m_marksAsked;
    m_cues.push_back(Cue{QString(), 0, mark});
    m_wake.notify_all();
    m_settled.wait(lock, [&] { return m_marksDone >= mark; });
}

void SdlSound::setBeforeClose(std::function<void()> hook)
{
    const std::lock_guard lock(m_mutex);
    m_beforeClose = std::move(hook);
}

SdlSound::Stats SdlSound::stats() const
{
    const std::lock_guard lock(m_mutex);
    Stats out = m_stats;
    out.cuesStarted = m_started.load();
    out.lastStartDelayMs = double(m_startDelayNs.load()) / 1e6;
    return out;
}

void SdlSound::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        while (!m_cues.empty()) {
            const Cue cue = m_cues.front();
            m_cues.pop_front();
            if (cue.file.isEmpty())
                continue; // a settle() mark: done once the clock has been looked at below
            lock.unlock();
            handle(cue);
            lock.lock();
        }
        if (m_device != 0 && m_checkAtMs >= 0 && m_clock->nowMs() >= m_checkAtMs) {
            lock.unlock();
            SDL_LockAudioDevice(m_device);
            const bool playing = m_voice.live() || m_next.live();
            SDL_UnlockAudioDevice(m_device);
            const std::int64_t now = m_clock->nowMs();
            if (playing) {
                // Later than the cue's length said (a loaded machine, a slow server): look
                // again when the rest should be over.
                m_checkAtMs = now + playingMs() + CloseAfterMs;
            } else {
                lock.lock();
                const std::function<void()> hook = m_beforeClose;
                lock.unlock();
                if (hook)
                    hook();
                closeDevice();
            }
            lock.lock();
            m_stats.open = m_device != 0;
            m_stats.closeDueMs = m_device != 0 ? m_checkAtMs : -1;
            continue; // cues that came during the close are handled before any wait
        }
        if (m_device != 0) {
            SDL_LockAudioDevice(m_device);
            m_stats.playing = m_voice.live() || m_next.live();
            SDL_UnlockAudioDevice(m_device);
        } else {
            m_stats.playing = false;
        }
        m_marksDone = m_marksAsked;
        m_settled.notify_all();
        if (m_quit)
            break;
        m_clock->waitUntil(m_wake, lock, m_device != 0 ? m_checkAtMs : -1);
    }
    lock.unlock();
    closeDevice();
}

void SdlSound::handle(const Cue& cue)
{
    if (!openDevice())
        return;
    // Read bounded, and only from an ordinary file, then let SDL parse the bytes.
    const fileread::Result file = fileread::readRegular(cue.file, MaxWaveFileBytes);
    const auto converted = file.ok ? waveToDevice(file.bytes, DeviceFormat) : std::nullopt;
    auto samples = std::make_shared<std::vector<std::int16_t>>();
    if (converted && converted->size() >= sizeof(std::int16_t) * Channels) {
        samples->resize(converted->size() / sizeof(std::int16_t) / Channels * Channels);
        std::memcpy(samples->data(), converted->data(), samples->size() * sizeof(std::int16_t));
    } else {
        *samples = m_chime;
    }
    std::shared_ptr<const std::vector<std::int16_t>> old;
    SDL_LockAudioDevice(m_device);
    if (m_voice.live()) {
        // Cut the one playing: it fades out first, then this one starts. A cue that comes
        // during a fade replaces the one waiting for it.
        old = std::move(m_next.samples);
        if (m_cutLeft <= 0)
            m_cutLeft = FadeFrames;
        m_next = Voice{std::move(samples), 0};
    } else {
        old = std::move(m_voice.samples);
        m_voice = Voice{std::move(samples), 0};
        m_cutLeft = 0;
    }
    m_nextCalledNs = cue.calledNs;
    SDL_UnlockAudioDevice(m_device);
    SDL_PauseAudioDevice(m_device, 0);
    m_checkAtMs = m_clock->nowMs() + playingMs() + CloseAfterMs;
    const std::lock_guard lock(m_mutex);
    m_stats.open = true;
    m_stats.closeDueMs = m_checkAtMs;
}

std::int64_t SdlSound::playingMs() const
{
    // What is left of the cue playing and the one waiting, and the device's buffer twice.
    SDL_LockAudioDevice(m_device);
    std::int64_t frames = 2 * BufferFrames;
    for (const Voice* v : {&m_voice, &m_next})
        if (v->live())
            frames += std::int64_t(v->frames() - v->frame);
    SDL_UnlockAudioDevice(m_device);
    return frames * 1000 / Rate + 1;
}

bool SdlSound::openDevice()
{
    if (m_device != 0)
        return true;
    SDL_AudioSpec want{};
    want.freq = Rate;
    want.format = AUDIO_S16SYS;
    want.channels = Channels;
    want.samples = BufferFrames;
    want.callback = &SdlSound::mixCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the server wants, and the mixer always works
    // in one format.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_device == 0) {
        // Tried again at the next cue: a sound server that is restarting, or busy with the
        // close just before, refuses for a moment only. Told once a run.
        if (!m_openFailed)
            qWarning("No sound device: %s", SDL_GetError());
        m_openFailed = true;
        return false;
    }
    m_voice = Voice{};
    m_next = Voice{};
    m_cutLeft = 0;
    const std::lock_guard lock(m_mutex);
    ++m_stats.opens;
    return true;
}

void SdlSound::closeDevice()
{
    if (m_device == 0)
        return;
    SDL_CloseAudioDevice(m_device);
    m_device = 0;
    m_checkAtMs = -1;
    m_voice = Voice{};
    m_next = Voice{};
    const std::lock_guard lock(m_mutex);
    ++m_stats.closes;
    m_stats.open = false;
    m_stats.closeDueMs = -1;
}

void SdlSound::mixCallback(void* self, std::uint8_t* stream, int length)
{
    static_cast<SdlSound*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                      length / int(sizeof(std::int16_t) * Channels));
}

void SdlSound::mix(std::int16_t* out, int frames)
{
    // On SDL's mixing thread, with the device locked. Nothing is freed here: a cue that has
    // played out keeps its samples, marked done, until the sound thread replaces them.
    for (int f = 0; f < frames; ++f) {
        std::int16_t* frame = out + std::ptrdiff_t(f) * Channels;
        frame[0] = frame[1] = 0;
        if (m_cutLeft > 0) {
            if (m_voice.live()) {
                const float gain =
                    float(m_cutLeft) / float(FadeFrames + 1) * edgeGain(m_voice.frame, m_voice.frames());
                for (int c = 0; c < Channels; ++c)
                    frame[c] = static_cast<std::int16_t>(
                        std::lround(float((*m_voice.samples)[m_voice.frame * Channels + c]) * gain));
                ++m_voice.frame;
            }
            if (--m_cutLeft == 0 || !m_voice.live()) {
                m_cutLeft = 0;
                std::swap(m_voice, m_next);
                m_next.frame = m_next.frames(); // the cut cue, done with
            }
            continue;
        }
        if (!m_voice.live())
            continue;
        if (m_voice.frame == 0) {
            m_started.fetch_add(1);
            m_startDelayNs.store(steadyNs() - m_nextCalledNs);
        }
        const float gain = edgeGain(m_voice.frame, m_voice.frames());
        for (int c = 0; c < Channels; ++c)
            frame[c] = static_cast<std::int16_t>(
                std::lround(float((*m_voice.samples)[m_voice.frame * Channels + c]) * gain));
        ++m_voice.frame;
    }
}

namespace {

constexpr std::uint32_t Centre = 32767;

std::uint32_t fromAxis(Sint16 v)
{
    return static_cast<std::uint32_t>(int(v) + 32768);
}

// Any button down sets a bit of the field. The field is read as a signed number and must stay
// above 0 while any button is held, so buttons past the 31st share the 31st bit.
void press(JoyInfo& r, int button)
{
    r.wButtons |= 1u << std::min(button, 30);
}

// The D-pad or hat moves the stick as far as it goes.
void dpad(JoyInfo& r, bool left, bool right, bool up, bool down)
{
    if (left)
        r.wXpos = 0;
    if (right)
        r.wXpos = 65535;
    if (up)
        r.wYpos = 0;
    if (down)
        r.wYpos = 65535;
}

JoyInfo readController(SDL_GameController* pad)
{
    JoyInfo r;
    r.wXpos = fromAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
    r.wYpos = fromAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
    r.wZpos = fromAxis(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX));
    auto down = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    dpad(r, down(SDL_CONTROLLER_BUTTON_DPAD_LEFT), down(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
         down(SDL_CONTROLLER_BUTTON_DPAD_UP), down(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    int bit = 0;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const auto button = static_cast<SDL_GameControllerButton>(b);
        const bool isDpad =
            button == SDL_CONTROLLER_BUTTON_DPAD_UP || button == SDL_CONTROLLER_BUTTON_DPAD_DOWN ||
            button == SDL_CONTROLLER_BUTTON_DPAD_LEFT || button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
        if (isDpad)
            continue;
        if (down(button))
            press(r, bit);
        ++bit;
    }
    // The triggers are axes on a controller; pulled past half they count as buttons, as the
    // player thinks of them.
    for (auto trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        if (SDL_GameControllerGetAxis(pad, trigger) > 16384)
            press(r, bit);
        ++bit;
    }
    return r;
}

JoyInfo readJoystick(SDL_Joystick* joy)
{
    auto axis = [joy](int i) -> std::uint32_t {
        return i < SDL_JoystickNumAxes(joy) ? fromAxis(SDL_JoystickGetAxis(joy, i)) : Centre;
    };
    JoyInfo r;
    r.wXpos = axis(0);
    r.wYpos = axis(1);
    r.wZpos = axis(2);
    if (SDL_JoystickNumHats(joy) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(joy, 0);
        dpad(r, hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT, hat & SDL_HAT_UP, hat & SDL_HAT_DOWN);
    }
    const int buttons = SDL_JoystickNumButtons(joy);
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(joy, b))
            press(r, b);
    return r;
}

} // namespace

SdlJoystick::SdlJoystick(const SdlSystem& sdl) : m_available(sdl.joystick())
{
    // Plugging and unplugging are only seen through the event queue, which each read drains.
    if (m_available) {
        SDL_JoystickEventState(SDL_ENABLE);
        SDL_GameControllerEventState(SDL_ENABLE);
    }
}

SdlJoystick::~SdlJoystick()
{
    close();
}

void SdlJoystick::close()
{
    if (m_controller)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(m_controller));
    else if (m_joystick)
        SDL_JoystickClose(static_cast<SDL_Joystick*>(m_joystick));
    m_controller = nullptr;
    m_joystick = nullptr;
}

bool SdlJoystick::joyGetPos(JoyInfo& record)
{
    // With no pad the record rests at the centre with no button, so nothing moves by itself
    // and a pad pulled out while a button was down leaves nothing held.
    record = JoyInfo{};
    if (!m_available)
        return false;
    // Updates the pads and notices the ones plugged in or pulled out. Nothing else looks at
    // SDL's events, so they are drained here: a queue left to fill would grow for ever.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    if (m_joystick && !SDL_JoystickGetAttached(static_cast<SDL_Joystick*>(m_joystick)))
        close();
    if (!m_joystick && SDL_NumJoysticks() > 0) {
        if (SDL_IsGameController(0)) {
            if (SDL_GameController* pad = SDL_GameControllerOpen(0)) {
                m_controller = pad;
                m_joystick = SDL_GameControllerGetJoystick(pad);
            }
        }
        if (!m_joystick)
            m_joystick = SDL_JoystickOpen(0);
    }
    if (!m_joystick)
        return false;

    record = m_controller ? readController(static_cast<SDL_GameController*>(m_controller))
                          : readJoystick(static_cast<SDL_Joystick*>(m_joystick));
    return true;
}
