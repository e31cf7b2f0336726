#pragma once
// Sound and joystick through SDL2. SDL runs without video, on the main thread.

#include "platform/services.h"
#include "platform/timer.h"

#include <cstdint>
#include <memory>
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
//
// The device is opened by the first cue (a millisecond or two; the cue's samples are queued
// before it runs), so a game that makes no sound never starts SDL's audio thread. Once a cue's
// samples have all gone to the device it is paused: fed silence, which an empty queue gives
// anyway, so pausing and resuming are never heard. SDL 2 still wakes the thread of a paused
// device for every buffer; closing it would stop that, but SDL's close waits for the device
// to drain, which held the program up to well over a second, measured on PulseAudio.
class SdlSound : public SoundService {
public:
    // ticks: where the check for a drained queue gets its tick; null for Qt's event loop.
    explicit SdlSound(const SdlSystem& sdl, TickSource* ticks = nullptr);
    ~SdlSound() override;
    void playAsync(const QString& waveFile) override;
    // The SDL audio device while it is open, else 0.
    std::uint32_t device() const { return m_device; }

private:
    bool open();
    void close();
    void queue(const std::uint8_t* data, std::uint32_t length);
    // Pauses the device once its queue is empty; else looks again when the rest has played.
    void pauseWhenDrained();
    // How long the samples of `bytes` take to play, with the device's own buffer on top.
    int playingMs(std::uint32_t bytes) const;
    // Samples in the given format converted to the device's; nothing when SDL cannot.
    std::optional<std::vector<std::uint8_t>> toDevice(const std::uint8_t* data, std::uint32_t length,
                                                      std::uint16_t format, std::uint8_t channels,
                                                      int freq) const;
    std::unique_ptr<Timer> m_drain;
    bool m_audio = false; // SDL's audio is there, and a device could be opened so far
    std::uint32_t m_device = 0;
    std::vector<std::uint8_t> m_chime; // the built-in default sound, in the device's format
    int m_freq = 0;
    std::uint16_t m_format = 0;
    std::uint8_t m_channels = 0;
    std::uint16_t m_bufferFrames = 0;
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

// The short chime played for a wave file that cannot be read: 16-bit mono samples.
std::vector<std::int16_t> defaultChime(int sampleRate);
