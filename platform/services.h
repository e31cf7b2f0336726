#pragma once
// The outside services the windows use, each a small interface. app/main.cpp fills one
// Platform bundle with the real ones; the tests hand in fakes.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

class QMenu;
class QWidget;

// Plays a wave file from the current folder without waiting. A new sound cuts the one still
// playing; a missing or unreadable file plays a short built-in chime. Never reports an error.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void playAsync(const QString& waveFile) = 0;
};

// One joystick record for the whole program: axes 0..65535 (32767 centred), the buttons
// held as a bit mask.
struct JoyInfo {
    std::uint32_t wXpos = 32767;
    std::uint32_t wYpos = 32767;
    std::uint32_t wZpos = 32767;
    std::uint32_t wButtons = 0;
};

class JoystickService {
public:
    virtual ~JoystickService() = default;
    // Fills record from joystick 0 and returns true; with no joystick the record reads
    // centred with no button and the answer is false.
    virtual bool joyGetPos(JoyInfo& record) = 0;
};

// The per-user settings store: text values by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString getSetting(const QString& app, const QString& section, const QString& key,
                               const QString& defaultValue) = 0;
    virtual void saveSetting(const QString& app, const QString& section, const QString& key,
                             const QString& value) = 0;
    // Makes what was saved durable; false when the store could not be written.
    virtual bool flush() = 0;
    // After a flush that failed: why, for the player ("there is no space left on the disk").
    virtual QString flushError() const { return {}; }
};

namespace msgbox {
inline constexpr int OkOnly = 0;
inline constexpr int YesNoQuestion = 36;
inline constexpr int Ok = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace msgbox

class MessageService {
public:
    virtual ~MessageService() = default;
    // style 0: OK only, no icon; 36: Yes and No with the question icon, Yes the default.
    // Returns 6 for Yes, 7 for No, 1 for OK.
    virtual int msgBox(QWidget* parent, const QString& text, int style, const QString& title) = 0;
};

class RandomService {
public:
    virtual ~RandomService() = default;
    virtual void randomize() = 0; // reseed from the clock
    virtual double rnd() = 0;     // uniform in [0, 1)
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    // The size of the screen the game plays on, in device-independent pixels.
    virtual QSize screenSize() = 0;
    // Every screen of the desktop, the primary one first, in device-independent pixels with
    // their offsets on the desktop (a second monitor to the right starts at a left above 0).
    virtual QList<QRect> screens() { return {QRect(QPoint(0, 0), screenSize())}; }
};

// Pops a menu up at a point of a window (window coordinates, device-independent pixels),
// its left edge at that point. Returns at once; the menu runs its entries itself.
class PopupService {
public:
    virtual ~PopupService() = default;
    virtual void popup(QMenu& menu, QWidget& window, QPoint at) = 0;
};

// --- colour and font pickers, and the volumes the folder lists browse ---

// A font as the font picker hands it over: points may have a fraction.
struct FontChoice {
    QString name;
    double points = 10;
    bool bold = false;
    bool italic = false;
};

// The desktop's colour and font pickers. The flags are kept as the callers give them: for
// colours 1 starts from the given colour and 2 opens the custom colours; for fonts 1 asks for
// screen fonts. Nothing comes back when the player cancels or the picker fails.
class PickerService {
public:
    virtual ~PickerService() = default;
    virtual std::optional<QColor> pickColor(QWidget* parent, const QString& title, const QColor& initial,
                                            int flags) = 0;
    virtual std::optional<FontChoice> pickFont(QWidget* parent, const QString& title,
                                               const FontChoice& initial, int flags) = 0;
};

// A place the drive list offers: the root, the home folder's volume, removable media.
struct Volume {
    QString name;       // as a file manager names it
    QString mountPoint; // an absolute folder
    bool removable = false;
};

class VolumeService {
public:
    virtual ~VolumeService() = default;
    // The volumes mounted now. Never waits on a volume: nothing is asked of the volumes
    // themselves, so a slow or dead network mount cannot hold the window up.
    virtual QList<Volume> volumes() = 0;
};

class TickSource;

struct Platform {
    SoundService& sound;
    JoystickService& joystick;
    SettingsStore& store;
    MessageService& messages;
    RandomService& random;
    ScreenService& screen;
    // colour and font pickers, volumes of the folder lists
    PickerService& pickers;
    VolumeService& volumes;
    // Where the timers get their ticks; null for Qt's event loop (tests pass a clock of their own).
    TickSource* ticks = nullptr;
    // Where popup menus open; null for Qt's own (tests record them instead).
    PopupService* popups = nullptr;
};
