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
