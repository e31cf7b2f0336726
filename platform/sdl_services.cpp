#include "platform/sdl_services.h"

#include <QFile>
#include <SDL.h>
#include <cmath>
#include <cstring>

SdlSystem::SdlSystem()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    m_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    m_joystick = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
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

SdlSound::SdlSound(const SdlSystem& sdl, TickSource* ticks)
    : m_drain(std::make_unique<Timer>(nullptr, 0, false, ticks)), m_audio(sdl.audio())
{
    QObject::connect(m_drain.get(), &Timer::timeout, [this] { pauseWhenDrained(); });
}

bool SdlSound::open()
{
    if (m_device != 0 || !m_audio)
        return m_device != 0;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (m_device == 0) {
        m_audio = false; // no device now is no device for the rest of the run
        return false;
    }
    const bool sameFormat = have.freq == m_freq && have.format == m_format && have.channels == m_channels;
    m_freq = have.freq;
    m_format = have.format;
    m_channels = have.channels;
    m_bufferFrames = have.samples;
    if (!sameFormat || m_chime.empty()) {
        const std::vector<std::int16_t> chime = defaultChime(22050);
        m_chime =
            toDevice(reinterpret_cast<const std::uint8_t*>(chime.data()),
                     static_cast<std::uint32_t>(chime.size() * sizeof(std::int16_t)), AUDIO_S16SYS, 1, 22050)
                .value_or(std::vector<std::uint8_t>());
    }
    // The device opens paused; the cue that opened it resumes it once its samples are queued.
    return true;
}

void SdlSound::close()
{
    m_drain->stop();
    if (m_device)
        SDL_CloseAudioDevice(m_device);
    m_device = 0;
}

std::optional<std::vector<std::uint8_t>> SdlSound::toDevice(const std::uint8_t* data, std::uint32_t length,
                                                            std::uint16_t format, std::uint8_t channels,
                                                            int freq) const
{
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, format, channels, freq, m_format, m_channels, m_freq);
    if (built < 0)
        return std::nullopt;
    std::vector<std::uint8_t> buf(static_cast<size_t>(length) *
                                  static_cast<size_t>(std::max(1, cvt.len_mult)));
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

SdlSound::~SdlSound()
{
    close();
}

void SdlSound::queue(const std::uint8_t* data, std::uint32_t length)
{
    SDL_ClearQueuedAudio(m_device);
    SDL_QueueAudio(m_device, data, length);
    // Queued first, then resumed: the next buffer the device asks for already holds the cue.
    SDL_PauseAudioDevice(m_device, 0);
    m_drain->setInterval(playingMs(length));
    m_drain->start();
}

int SdlSound::playingMs(std::uint32_t bytes) const
{
    const std::int64_t frameBytes = std::int64_t(m_channels) * (SDL_AUDIO_BITSIZE(m_format) / 8);
    if (frameBytes <= 0 || m_freq <= 0)
        return 1000;
    const std::int64_t frames = bytes / frameBytes + 2 * std::int64_t(m_bufferFrames);
    return int(std::min<std::int64_t>(frames * 1000 / m_freq + 1, 60 * 60 * 1000));
}

void SdlSound::pauseWhenDrained()
{
    const std::uint32_t left = SDL_GetQueuedAudioSize(m_device);
    if (left > 0) {
        m_drain->setInterval(playingMs(left));
        return;
    }
    m_drain->stop();
    SDL_PauseAudioDevice(m_device, 1);
}

void SdlSound::playAsync(const QString& waveFile)
{
    if (!open())
        return;
    // Read through Qt so that any file name works, then let SDL parse the bytes.
    QFile file(waveFile);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() < 16 * 1024 * 1024)
        bytes = file.readAll();
    SDL_AudioSpec spec{};
    Uint8* wav = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = bytes.isEmpty() ? nullptr : SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &wav, &len)) {
        queue(m_chime.data(), static_cast<std::uint32_t>(m_chime.size()));
        return;
    }
    const auto converted = toDevice(wav, len, spec.format, spec.channels, spec.freq);
    SDL_FreeWAV(wav);
    if (converted)
        queue(converted->data(), static_cast<std::uint32_t>(converted->size()));
    else
        queue(m_chime.data(), static_cast<std::uint32_t>(m_chime.size()));
}

SdlJoystick::SdlJoystick(const SdlSystem& sdl) : m_available(sdl.joystick())
{
    if (m_available)
        SDL_JoystickEventState(SDL_ENABLE); // hot-plug is only seen through the event queue
}

SdlJoystick::~SdlJoystick()
{
    if (m_joystick)
        SDL_JoystickClose(static_cast<SDL_Joystick*>(m_joystick));
}

bool SdlJoystick::joyGetPos(JoyInfo& record)
{
    if (!m_available)
        return false;
    // The queue is drained on every read: nothing else looks at SDL events, and a queue
    // left to fill would hold the joystick's motion forever.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto* joy = static_cast<SDL_Joystick*>(m_joystick);
    if (joy && !SDL_JoystickGetAttached(joy)) {
        SDL_JoystickClose(joy);
        joy = nullptr;
    }
    if (!joy && SDL_NumJoysticks() > 0)
        joy = SDL_JoystickOpen(0);
    m_joystick = joy;
    if (!joy)
        return false;

    auto axis = [joy](int i) -> std::uint32_t {
        if (i >= SDL_JoystickNumAxes(joy))
            return 32767;
        return static_cast<std::uint32_t>(int(SDL_JoystickGetAxis(joy, i)) + 32768);
    };
    JoyInfo r;
    r.wXpos = axis(0);
    r.wYpos = axis(1);
    r.wZpos = axis(2);
    if (SDL_JoystickNumHats(joy) > 0) {
        const Uint8 hat = SDL_JoystickGetHat(joy, 0);
        if (hat & SDL_HAT_LEFT)
            r.wXpos = 0;
        if (hat & SDL_HAT_RIGHT)
            r.wXpos = 65535;
        if (hat & SDL_HAT_UP)
            r.wYpos = 0;
        if (hat & SDL_HAT_DOWN)
            r.wYpos = 65535;
    }
    const int buttons = std::min(SDL_JoystickNumButtons(joy), 32);
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(joy, b))
            r.wButtons |= 1u << b;
    record = r;
    return true;
}
