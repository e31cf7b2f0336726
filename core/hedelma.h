#pragma once
// Hedelma, the main window: the machine itself. It owns the five counters (as the captions of
// their labels), the reels, the command and lock buttons, the title bar and the timers that
// drive a spin; and three parts of its own in core/: the dispatcher (Max and who holds it,
// core/dispatcher.h), the skin's picture holders (core/skin_pictures.h) and the sound cues
// (core/sound_cues.h).
//
// The machine's members are defined in core/, one file a subsystem (core/startup.cpp the
// start-up and shut-down, core/reels.cpp the reels, and so on), and linked as the machine's
// own library. The members of the second half are the windows' side of the main window,
// defined in controls/, side/ and appearance/ and linked with the windows' library: the
// machine calls none of them, it reaches the windows only through WindowParts
// (core/window_parts.h), so core/ links and plays with no window library at all.

#include "core/dispatcher.h"
#include "core/skin_pictures.h"
#include "core/sound_cues.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/widgets.h"
#include "rules/gamepad.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class Keys;
class Popups;
class Voitot;
class WindowParts;

class Hedelma : public QWidget {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 4575;
    static constexpr int HeightTwips = 4095;

    // parts: the windows above the machine (controls/main_window_parts.h); without them the
    // machine plays alone, with no title bar behaviour, keys, gamepad or side windows.
    explicit Hedelma(const Platform& platform, WindowParts* parts = nullptr, QWidget* parent = nullptr);
    ~Hedelma() override;

    const Platform& platform() const { return m_platform; }
    WindowParts& parts() const { return *m_parts; }

    // ===== the machine: defined in core/, the machine's own library =====

    // --- start-up and shut-down (core/startup.cpp) ---
    // The start-up sequence. False when the program must end at once (no usable reel file);
    // the player has then been told why, and nothing has been written.
    bool Form_Load();
    // The shut-down sequence: Top 10 when asked for, the settings written, the program ended.
    void Form_Unload();
    bool FileExists(const QString& FileName) const;
    void centreOnScreen();
    // Puts the stored label font, blink colour and text colour on the seventeen captions: the
    // five names and five counters, the three "Lock" captions and the four button captions.
    void applyFontsAndColours();
    // Puts the text colour on the seventeen captions and counters.
    void applyTextColour(const QColor& text);
    // What ends the program after the shut-down; tests replace it.
    void setEndProgram(std::function<void()> end) { m_endProgram = std::move(end); }

    // --- reels (core/reels.cpp) ---
    void Rullat(int Index);
    void stepReel(int k);
    ImageBox* cell(int reel, int row) const;
    int reelPosition(int k) const { return ReelPos[static_cast<size_t>(k)]; }
    void setReelPosition(int k, int pos) { ReelPos[static_cast<size_t>(k)] = static_cast<std::int16_t>(pos); }
    const std::vector<int>& strip(int k) const { return m_strips[static_cast<size_t>(k)]; }

    // --- skin (core/skin.cpp; the picture holders in core/skin_pictures.h) ---
    void ApplyButtonFaces();
    // The picture holders of the current skin and the built-in set: the background, But,
    // Kuvio and Oripic.
    SkinPictures& pictures() { return m_pictures; }
    const SkinPictures& pictures() const { return m_pictures; }

    // --- spin (core/spin.cpp) ---
    void Pyöritä_Click(); // Roll
    void Vaihe1_Timer();
    void Vaihe2_Timer();
    void Vaihe3_Timer();
    bool spinning() const;
    // How far the running phase has come: its steps so far.
    int stepCount() const { return StepCount; }

    // --- payout (core/evaluation.cpp) ---
    void Rahaa(int xTulo, int xPanos);
    void Vilkku_Timer();

    // --- commands (core/commands.cpp) ---
    void Nosta_Click();   // Bet
    void Lunasta_Click(); // Take
    void Tuplaus_Click(); // Double
    void Nimit_Click(int Index);

    // --- what the side windows change (core/commands.cpp): they call these rather than
    // write the counters, captions and picture holders themselves ---
    // The double-up card settled: the winnings not yet taken and the last win.
    void setDoubleUpResult(std::int64_t winnings, std::int64_t lastWin);
    // A new game after a Top 10 entry: the money back at 20, bet 1, nothing won.
    void startNewGame();
    // The built-in skin over whatever skin is on.
    void applyBuiltInSkin();
    // The font of the five counter captions, and its size in points as the settings keep it.
    void setCaptionFont(const QFont& font, double points);
    // The colour of the blink band over the middle row.
    void setBlinkColour(const QColor& colour);

    // --- holds (core/holds.cpp) ---
    void Pitoa_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Lukitext_MouseDown(int Index, int Button, int Shift, float X, float Y);
    bool isHeld(int k) const;
    bool locksAvailable() const;
    void releaseAllHolds();

    // --- the dispatcher (core/dispatcher.h): Max, its interval and who holds it ---
    // The Timer handler of Max: one tick of the dispatcher.
    void Max_Timer();
    // Arming, holding and releasing Max, and its pace.
    Dispatcher& dispatcher() { return m_dispatcher; }

    // --- sound cues (core/sound_cues.h): each plays its wave file when the Sound setting is on ---
    void WChih();
    void WDou();
    void WClickDown();
    void WClickUp();
    void WKeyDown();

    // --- accessibility (core/accessibility.cpp) ---
    // What a screen reader sees of the machine: the controls' names and kinds, and the reading
    // order of the window. Made once, with the controls.
    void setUpAccessibility();
    // The keyboard focus mark of the command buttons, in the text colour of the settings.
    void applyFocusMarks();
    // What a screen reader calls the picture of a reel cell: the fruit's name.
    QString fruitName(const Picture& p) const;
    // Said at the end of a spin: the middle row, and `won` when the roll paid.
    void announceSpin(std::int64_t won);
    // Tells a reader that reel k has been held or released; `say` also speaks it.
    void holdChanged(int k, bool say);
    // Says a counter that a command has just changed, with its name: "Bet 2".
    void announceCounter(const CounterLabel* counter);
    // Says `text` now; or once the window is active again, after a side window: a reader
    // speaks the window coming back, and would cut off what was said before.
    void announce(const QString& text);
    void announceOnReturn(const QString& text);
    // Names the popup menu and puts it in the window's tree, after the icon.
    void menuMadeAccessible(QWidget* menu);
    // The menu key, or Shift+F10, opens the menu as on any desktop, so the keyboard reaches
    // its windows too; true when the key was one of those. They type no character, so the
    // keys of Key are untouched.
    bool menuKey(int KeyCode, int Shift);

    // ===== the windows' side of the main window: defined in controls/, side/ and
    // appearance/, the windows' library. The machine never calls these itself; it reaches
    // them through WindowParts (core/window_parts.h). =====

    // --- keyboard (controls/keyboard.cpp) ---
    void Key(int KeyAscii);

    // --- header line (controls/header.cpp; the hover help that feeds it is a part of its
    // own, controls/header.h) ---
    // The only writer of the header line.
    void SetHeader(const QString& Name);

    // --- popup menu (controls/popups.cpp), opened below the icon whatever the pointer's place ---
    void Kuvake_MouseDown(int Button, int Shift, float X, float Y);
    void showPopupMenu(); // the menu as the icon opens it, for the gamepad
    Popups* popups();     // made on first use

    // --- side windows, each opened by a member defined beside it ---
    void showTop10();    // side/top10.cpp, modal; the call returns when the window has closed
    void showDoubleUp(); // side/tuplanta.cpp, modal
    void showPaytable(); // side/voitot.cpp, modeless
    void showAbout();    // appearance/about.cpp, modal
    void showKeys();     // appearance/keys.cpp, modeless
    void showSettings(); // appearance/asetukset.cpp, modal

    // ===== the window's controls (built in core/hedelma.cpp), owned by it, under the names
    // their handlers carry (Pyöritä_Click and the like) =====
    std::array<Label*, 5> Labs{};
    CounterLabel* Rahat = nullptr;    // money
    CounterLabel* Viime = nullptr;    // last win
    CounterLabel* Voitettu = nullptr; // winnings not yet moved to money
    CounterLabel* Yhteen = nullptr;   // all winnings moved to money: the Top 10 score
    CounterLabel* Panos = nullptr;    // bet, 1 to 5
    ImageBox* Pyöritä = nullptr;      // Roll
    ImageBox* Lunasta = nullptr;      // Take
    ImageBox* Nosta = nullptr;        // Bet
    ImageBox* Tuplaus = nullptr;      // Double
    std::array<Label*, 4> Nimit{};    // captions of Roll, Take, Bet, Double
    std::array<ImageBox*, 5> Rulla1{};
    std::array<ImageBox*, 5> Rulla2{};
    std::array<ImageBox*, 5> Rulla3{};
    std::array<ImageBox*, 3> Pito{};  // lock button up: shown while the reel is free
    std::array<ImageBox*, 3> Pitoa{}; // lock button down: enabled while locks are available
    std::array<Label*, 3> Lukitext{}; // "Lock"
    ImageBox* Win = nullptr;          // the blink band over the middle row
    ImageBox* Kuvake = nullptr;       // menu icon
    Label* Otsike1 = nullptr;         // filler at the left end of the title bar
    Label* Otsike = nullptr;          // title label: the header line
    Label* Kutistetaan = nullptr;     // "_" minimise
    Label* Keskitetään = nullptr;     // "+" centre
    Label* Poistutaan = nullptr;      // "X" close
    PadArrow* Nuoli = nullptr;        // the gamepad arrow: hidden until a gamepad is used
    std::array<Picture, 2> Arw{};     // the arrow pointing down, and up

    Timer* Max = nullptr; // the dispatcher's (m_dispatcher)
    Timer* Vaihe1 = nullptr;
    Timer* Vaihe2 = nullptr;
    Timer* Vaihe3 = nullptr;
    Timer* Vilkku = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override; // the background: WindowParts

private:
    // --- the machine (core/) ---
    void buildControls();
    void buildTitleBar();
    void wireControls();
    void loadBuiltInPictures();
    void phaseStep(int phase);
    void endOfSpin(const std::array<bool, 3>& held);
    bool readStripFile();
    QString contactSentence() const;

    const Platform m_platform;
    WindowParts* const m_parts;
    Dispatcher m_dispatcher; // after m_platform: Max takes its ticks from there
    SkinPictures m_pictures;
    SoundCues m_cues;
    std::array<std::vector<int>, 3> m_strips;
    std::array<std::int16_t, 3> ReelPos{};
    std::int16_t StepCount = 0;
    bool m_unloaded = false;
    bool m_betDropped = false; // Roll brought the bet back to 1: said at the end of the spin
    std::function<void()> m_endProgram;

    // --- the windows' side (controls/, side/voitot.cpp, appearance/keys.cpp) ---
    Popups* m_popups = nullptr;
    QPointer<Voitot> m_voitot;
    QPointer<Keys> m_keys;
};
