/*
 * Each window procedure hands its own cue to play, which drops it when sound is off and otherwise
 * turns it into a file name for the sound service.
 */
#include "core/sound_cues.h"

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/services.h"

const char* SoundCues::waveFile(Cue cue)
{
    switch (cue) {
    case Cue::Chih:
        return "Chih.wav";
    case Cue::Dou:
        return "Dou.wav";
    case Cue::ClickDown:
        return "ClickDown.wav";
    case Cue::ClickUp:
        return "ClickUp.wav";
    case Cue::KeyDown:
        return "KeyDown.wav";
    }
    // Reached only by a value outside the enumerators, since the switch names all five and has no
    // default.
    return "";
}

void SoundCues::play(Cue cue) const
{
    if (AppSettings.Sound != 1)
        return;
    m_sound.playAsync(QString::fromLatin1(waveFile(cue)));
}

// The main window's cue procedures, the names every other part plays a sound by.

void Hedelma::WChih()
{
    m_cues.play(SoundCues::Cue::Chih);
}
void Hedelma::WDou()
{
    m_cues.play(SoundCues::Cue::Dou);
}
void Hedelma::WClickDown()
{
    m_cues.play(SoundCues::Cue::ClickDown);
}
void Hedelma::WClickUp()
{
    m_cues.play(SoundCues::Cue::ClickUp);
}
void Hedelma::WKeyDown()
{
    m_cues.play(SoundCues::Cue::KeyDown);
}
