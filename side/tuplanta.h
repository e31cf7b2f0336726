#pragma once
// Tuplanta, the double-up window: one card, one guess (bigger or smaller than 7), the last
// win doubled or lost, the card revealed by sliding its back away, and the window closes.
//
// The window is made for one draw: the Double command creates it, sets the card back's
// colour, runs it modally and destroys it. A guess settles the counters at once; the reveal
// only shows what has already happened.

#include "platform/timer.h"
#include "platform/widgets.h"
#include "rules/double_up.h"
#include "side/side_pad.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Hedelma;
class QPushButton;

class Tuplanta : public QDialog {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 2895;
    static constexpr int HeightTwips = 1935;

    explicit Tuplanta(Hedelma& main);
    ~Tuplanta() override;

    // The colour under the card back's hatch: the main window's blink colour.
    void setCardBackColor(const QColor& c);
    QColor cardBackColor() const;
    // The guess: 0 Big, 1 Small. Taken once per opening.
    void Arvonta(int Isopieni);

    // Handlers.
    void Form_Load();
    void Form_KeyDown(int KeyCode, int Shift);
    void BIG_Click();
    void SMALL_Click();
    void BIG_MouseDown(int Button, int Shift, float X, float Y);
    void BIG_MouseUp(int Button, int Shift, float X, float Y);
    void SMALL_MouseDown(int Button, int Shift, float X, float Y);
    void SMALL_MouseUp(int Button, int Shift, float X, float Y);
    void Veto_Timer();
    void Joy_Timer(); // one poll of the gamepad

    // The window's controls, owned by it, under the names their handlers carry
    // (BIG_Click and the like).
    QWidget* Korttipohja = nullptr;      // the black card base; clips what slides below it
    QWidget* Kortti = nullptr;           // the card face
    Label* Koko = nullptr;               // the card's value
    std::array<ImageBox*, 2> County{};   // suit in the top-left and (turned) bottom-right corner
    QWidget* Takapuoli = nullptr;        // the card back, over the face until it slides away
    QWidget* Ympärys = nullptr;          // the white outline, sliding with the back
    QPushButton* BIG = nullptr;          // "&Big > 7"
    QPushButton* SMALL = nullptr;        // "&Small < 7"
    PadArrow* Nuoli = nullptr;           // the gamepad arrow; its tag is the selected button
    std::array<ImageBox*, 8> Counties{}; // hidden: four suits upright, then the same turned
    Timer* Veto = nullptr;               // the reveal: silent until a guess
    Timer* Joy = nullptr;                // the gamepad poll

    // The window cannot be left without a guess: Escape and the window manager's close
    // both arrive here and are refused. Only the end of the reveal closes it.
    void reject() override;
    // Closing ends the gamepad's polling with the window.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void loadSuits();

    Hedelma& m_main;

    // --- accessibility ---
    // The card for a screen reader: face down until the reveal has shown it all, then named.
    void setUpAccessibility();

public:
    // What the main window says once this window has closed: the card, what it did to the
    // stake and the money ("3 of diamonds. Lost 2. Money 18"); empty before the card shows.
    // Not said here: the window closes itself two seconds after the reveal, and a reader
    // speaking the main window coming back would cut it off.
    QString outcome() const;

private:
    struct SpokenDraw {
        int suit = -1;
        int value = 0;
        bool won = false;
        std::int64_t stake = 0;
        bool shown = false;
    };
    SpokenDraw m_spoken;
    QObject* m_spokenCard = nullptr;
    std::optional<SidePad> m_pad;
};
