#pragma once
// Hedelma, the main window: the machine itself. It owns the five counters (as the captions of
// their labels), the reels, the command and lock buttons, the title bar, the picture holders
// of the current skin and the timers that drive a spin.
//
// The window's behaviour is split by subsystem: every folder defines the members of its own
// subsystem (core/startup.cpp the start-up and shut-down, core/reels.cpp the reels, and so on).
// Each side window is opened by a member defined beside that window, in its own folder; a
// file of core/ includes nothing of the folders above it.

#include "platform/controls.h"
#include "platform/picture.h"
#include "platform/services.h"
#include "platform/timer.h"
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

class Hedelma : public QWidget {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 4575;
    static constexpr int HeightTwips = 4095;

    explicit Hedelma(const Platform& platform, QWidget* parent = nullptr);
    ~Hedelma() override;

    const Platform& platform() const { return m_platform; }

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
    // What ends the program after the shut-down; tests replace it.
    void setEndProgram(std::function<void()> end) { m_endProgram = std::move(end); }

    // --- reels (core/reels.cpp) ---
    void Rullat(int Index);
    void stepReel(int k);
    ImageBox* cell(int reel, int row) const;
    int reelPosition(int k) const { return ReelPos[static_cast<size_t>(k)]; }
    void setReelPosition(int k, int pos) { ReelPos[static_cast<size_t>(k)] = static_cast<std::int16_t>(pos); }
    const std::vector<int>& strip(int k) const { return m_strips[static_cast<size_t>(k)]; }

    // --- skin (core/skin.cpp) ---
    void ApplyButtonFaces();
    Picture backgroundPicture() const { return m_background; }
    void setBackgroundPicture(const Picture& p);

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

    // --- holds (core/holds.cpp) ---
    void Pitoa_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Lukitext_MouseDown(int Index, int Button, int Shift, float X, float Y);
    bool isHeld(int k) const;
    bool locksAvailable() const;
    void releaseAllHolds();

    // --- keyboard (controls/keyboard.cpp) ---
    void Key(int KeyAscii);

    // --- header line (controls/header.cpp) ---
    // The only writer of the header line.
    void SetHeader(const QString& Name);

    // --- title bar (controls/title_bar.cpp) ---
    void Kutistetaan_Click(); // "_" minimise
    void Keskitetään_Click(); // "+" centre
    void Poistutaan_Click();  // "X" close

    // --- the window's own controls: hover help, press visuals, title bar, popup menu ---
    // Hover help and the glyph highlight (controls/header.cpp). The background handler runs
    // for a move over the window where no enabled control takes it.
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void Pyöritä_MouseMove(int Button, int Shift, float X, float Y);
    void Lunasta_MouseMove(int Button, int Shift, float X, float Y);
    void Nosta_MouseMove(int Button, int Shift, float X, float Y);
    void Tuplaus_MouseMove(int Button, int Shift, float X, float Y);
    void Nimit_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Pitoa_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Pito_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Lukitext_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Labs_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Kuvake_MouseMove(int Button, int Shift, float X, float Y);
    void Kutistetaan_MouseMove(int Button, int Shift, float X, float Y);
    void Keskitetään_MouseMove(int Button, int Shift, float X, float Y);
    void Poistutaan_MouseMove(int Button, int Shift, float X, float Y);
    // A glyph is lit while its text has the button-face colour.
    bool glyphLit(const Label* glyph) const;
    // Press visuals of the four command buttons (controls/buttons.cpp).
    void Pyöritä_MouseDown(int Button, int Shift, float X, float Y);
    void Pyöritä_MouseUp(int Button, int Shift, float X, float Y);
    void Lunasta_MouseDown(int Button, int Shift, float X, float Y);
    void Lunasta_MouseUp(int Button, int Shift, float X, float Y);
    void Nosta_MouseDown(int Button, int Shift, float X, float Y);
    void Nosta_MouseUp(int Button, int Shift, float X, float Y);
    void Tuplaus_MouseDown(int Button, int Shift, float X, float Y);
    void Tuplaus_MouseUp(int Button, int Shift, float X, float Y);
    void Nimit_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Nimit_MouseUp(int Index, int Button, int Shift, float X, float Y);
    // The drag of the title (controls/title_bar.cpp); the filler forwards to the title.
    void Otsike_MouseDown(int Button, int Shift, float X, float Y);
    void Otsike_MouseMove(int Button, int Shift, float X, float Y);
    void Otsike_MouseUp(int Button, int Shift, float X, float Y);
    void Otsike1_MouseDown(int Button, int Shift, float X, float Y);
    void Otsike1_MouseMove(int Button, int Shift, float X, float Y);
    void Otsike1_MouseUp(int Button, int Shift, float X, float Y);
    // Moves the window to a new top-left corner (twips), clamped to the screen it belongs to.
    // The drag and the gamepad's move both go through it.
    void moveWindowTo(int leftTwips, int topTwips);
    // The popup menu (controls/popups.cpp), opened below the icon whatever the pointer's place.
    void Kuvake_MouseDown(int Button, int Shift, float X, float Y);
    void showPopupMenu();      // the menu as the icon opens it, for the gamepad
    void showPopupMenuByKey(); // the same, starting on its first entry, for the menu key
    Popups* popups();          // made on first use
    // The side windows of the menu, each defined beside its window.
    void showPaytable(); // side/voitot.cpp, modeless
    void showAbout();    // appearance/about.cpp, modal
    void showKeys();     // appearance/keys.cpp, modeless
    // Where the left button went down on the title, in twips: the drag measures from it.
    std::int16_t DragX = 0;
    std::int16_t DragY = 0;
    // --- end of the window's own controls ---

    // --- side windows, each opened modally; the call returns when the window has closed ---
    void showTop10();    // side/top10.cpp
    void showDoubleUp(); // side/tuplanta.cpp

    // --- settings window and skin creator ---
    void showSettings(); // appearance/asetukset.cpp, modal
    // Puts the text colour on the seventeen captions and counters (core/startup.cpp).
    void applyTextColour(const QColor& text);

    // --- sound cues ---
    void WChih();
    void WDou();
    void WClickDown();
    void WClickUp();
    void WKeyDown();

    // --- timers ---
    void Max_Timer();

    // --- accessibility (core/accessible.cpp) ---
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

    // --- when the dispatcher runs (core/dispatcher.cpp) ---
    // Arms Max while its tick has work: a spin phase, or the gamepad poll with the gamepad on
    // (then at 100 ms between spins); stops it otherwise. Called at Roll, at the end of a spin,
    // when a side window lets go of it and when the gamepad setting changes.
    void armDispatcher();
    // The double-up and Top 10 windows stop Max while they are open and let it go on close.
    void holdDispatcher();
    void releaseDispatcher();

    // The window's controls, owned by it, under the names their handlers carry
    // (Pyöritä_Click and the like).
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

    // Picture holders of the current skin and the built-in set.
    std::array<Picture, 4> But{};
    std::array<Picture, 8> Kuvio{};
    std::array<Picture, 13> Oripic{};

    Timer* Max = nullptr;
    Timer* Vaihe1 = nullptr;
    Timer* Vaihe2 = nullptr;
    Timer* Vaihe3 = nullptr;
    Timer* Vilkku = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override; // controls/header.cpp: the background

private:
    void buildControls();
    void buildTitleBar();
    void wireControls();
    void loadBuiltInPictures();
    void playCue(const char* waveFile);
    void phaseStep(int phase);
    void endOfSpin(const std::array<bool, 3>& held);
    bool readStripFile();
    QString contactSentence() const;

    const Platform m_platform;
    Picture m_background;
    std::array<std::vector<int>, 3> m_strips;
    std::array<std::int16_t, 3> ReelPos{};
    std::int16_t StepCount = 0;
    bool m_unloaded = false;
    bool m_betDropped = false; // Roll brought the bet back to 1: said at the end of the spin
    int m_dispatcherHolds = 0; // side windows open that keep Max stopped
    std::function<void()> m_endProgram;

    // The window's own controls (controls/, side/voitot.cpp, appearance/keys.cpp).
    void wireOwnControls();
    void setTitleBarColours(const QColor& back);
    void lightGlyph(Label* glyph, bool lit);
    void lightOnly(Label* glyph);
    void pressButton(ImageBox* button, bool down);
    Popups* m_popups = nullptr;
    QPointer<Voitot> m_voitot;
    QPointer<Keys> m_keys;

    // --- gamepad of the main window (controls/gamepad.cpp) ---
public:
    // One step of the pad between spins, while the gamepad setting is on: read, reveal the
    // arrow, move it, press what it points at.
    void Gamepad_Step();
    // Reads joystick 0 into the program's one joystick record and tells what it shows. The
    // double-up and Top 10 windows read the pad through this too.
    pad::Reading readPad();
    // The target under the arrow, 0 to 9.
    int padTarget() const { return Nuoli->target(); }
    // The emulated pointer of the window move, in twips; back at the title drag's origin
    // whenever a step sees no button.
    std::int16_t PadDragX = 0;
    std::int16_t PadDragY = 0;

private:
    void padRedraw();
    void padPress(const pad::Reading& r);
    QWidget* padControl(pad::Spot spot) const;
    JoyInfo m_joy;          // the one joystick record; starts centred with no button
    bool m_padBusy = false; // a menu or question the pad opened is still open
};
