#pragma once
// The sound cues: five short wave files that go with the game (reel stops, lost chances,
// presses and releases of the buttons, keys and gamepad presses). Every part of the program
// plays a sound only through the five cue procedures of the main window (WChih and the
// others), which come here. The Sound setting switches them all: only exactly 1 plays, and it
// is read at each cue, so a change in the settings window holds from the next cue on.

class SoundService;

class SoundCues {
public:
    enum class Cue { Chih, Dou, ClickDown, ClickUp, KeyDown };

    explicit SoundCues(SoundService& sound) : m_sound(sound) {}

    // Asks the platform to play the cue's wave file from the current folder, without waiting
    // for it; a cue cuts the one still sounding. Nothing is reported.
    void play(Cue cue) const;
    // The cue's wave file, a name relative to the current folder.
    static const char* waveFile(Cue cue);

private:
    SoundService& m_sound;
};
