#pragma once
// Top10, the list of the ten best scores with their players' names. It judges the current
// score (the main window's Yhteen), lets the player enter a name for it, which starts a new
// game, and keeps the list in the settings store, scrambled.
//
// The rows live in the window's labels while it is open: names in Lista, scores in Tulos. The
// store is read when the window is created and written at every Close.

#include "rules/top10_list.h"
#include "side/side_pad.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class Hedelma;
class PadArrow;
class Timer;
class Label;
class QLineEdit;
class QPushButton;

class Top10 : public QDialog {
    Q_OBJECT
public:
    // Creating the window builds its controls and loads it: it reads the store, judges the
    // score and stops the main window's Max timer until Close.
    explicit Top10(Hedelma& main);
    ~Top10() override;

    void Form_Load();
    void Lisää_Click();  // Add
    void Poistu_Click(); // Close: the window's only way out
    void Joy_Timer();    // one poll of the gamepad
    // Close has closed the window; the gamepad can do that while the window opens.
    bool closed() const { return m_closing; }

    // Escape presses Close; the window never closes behind the player's back.
    void reject() override;
    // Closing ends the gamepad's polling with the window.
    void done(int result) override;

    Label* Typer = nullptr;
    std::array<Label*, top10::RowCount> Lista{}; // names
    std::array<Label*, top10::RowCount> Tulos{}; // scores
    QPushButton* Poistu = nullptr;               // "&Close"
    Label* Totuus = nullptr;                     // the verdict
    QLineEdit* Nimi = nullptr;                   // the player's name
    QPushButton* Lisää = nullptr;                // "Add"
    PadArrow* Nuoli = nullptr;                   // the gamepad arrow; its tag is the target
    Timer* Joy = nullptr;                        // the gamepad poll

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    top10::List rows() const;
    void setRows(const top10::List& list);
    int ask(const QString& text, int style);

    Hedelma& m_main;
    bool m_closing = false; // set by Poistu_Click just before it closes the window
    bool m_asking = false;  // a message box of this window is open

    // --- accessibility ---
    // The rows for a screen reader: one list of names and scores. The verdict is said when
    // the window shows.
    void setUpAccessibility();
    void showEvent(QShowEvent* event) override;
    QObject* m_spokenList = nullptr;
    bool m_verdictSpoken = false;
    std::optional<SidePad> m_pad;
};
