#pragma once
// Sound and joystick through SDL2. SDL runs without video, on the main thread.

#include "platform/services.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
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

// One audio device, one voice. Each sound is loaded from its file at the moment it is asked
// for, converted to the device's format, and replaces whatever is still queued.
class SdlSound : public SoundService {
public:
    explicit SdlSound(const SdlSystem& sdl);
    ~SdlSound() override;
    void playAsync(const QString& waveFile) override;

private:
    void queue(const std::uint8_t* data, std::uint32_t length);
    // Samples in the given format converted to the device's; nothing when SDL cannot.
    std::optional<std::vector<std::uint8_t>> toDevice(const std::uint8_t* data, std::uint32_t length,
                                                      std::uint16_t format, std::uint8_t channels,
                                                      int freq) const;
    std::uint32_t m_device = 0;
    std::vector<std::uint8_t> m_chime; // the built-in default sound, in the device's format
    int m_freq = 0;
    std::uint16_t m_format = 0;
    std::uint8_t m_channels = 0;
};

class SdlJoystick : public JoystickService {
public:
    explicit SdlJoystick(const SdlSystem& sdl);
    ~SdlJoystick() override;
    bool joyGetPos(JoyInfo& record) override;

private:
    bool m_available = false;
    void* m_joystick = nullptr; // SDL_Joystick*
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
