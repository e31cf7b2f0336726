#pragma once
// Top10, the list of the ten best scores with their players' names. It judges the current
// score (the main window's Yhteen), lets the player enter a name for it, which starts a new
// game, and keeps the list in the settings store, scrambled.
//
// The rows live in the window's labels while it is open: names in Lista, scores in Tulos. The
// store is read when the window is created and written at every Close.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class Hedelma;
class ImageBox;
class Label;
class QLineEdit;
class QPushButton;

// The list's rules, free of the window.
namespace top10 {

inline constexpr int RowCount = 10;

struct Entry {
    QString name;
    std::int64_t score = 0;
};
using List = std::array<Entry, RowCount>;

// A fresh list: every row shows this name and score until a player beats it.
inline const QString PlaceholderName = QStringLiteral("Lady Luck");
inline constexpr std::int64_t PlaceholderScore = 10;

// Store keys of a row: "TOP10" + row for the name, "TOP10" + row + "Result" for the score.
QString nameKey(int row);
QString resultKey(int row);

// The number at the start of a text: leading blanks skipped, an optional sign, digits up to
// the first character that cannot continue them; a fraction is dropped (scores are whole).
// No number reads 0; a number beyond 64 bits saturates.
std::int64_t scoreValue(const QString& text);
// A score as the store keeps it: one leading blank for 0 or more, a minus sign otherwise.
QString storedScore(std::int64_t score);

// Whether score beats at least one row.
bool goodEnough(const List& list, std::int64_t score);
// Puts the entry above the first row it beats, so it goes below every equal score; the last
// row drops out. Returns the row it took, or nothing when it beats no row.
std::optional<int> enter(List& list, const QString& name, std::int64_t score);

} // namespace top10

class Top10 : public QDialog {
public:
    // Creating the window builds it as designed and loads it: it reads the store, judges the
    // score and stops the main window's Max timer until Close.
    explicit Top10(Hedelma& main);
    ~Top10() override;

    void Form_Load();
    void Lisää_Click();  // Add
    void Poistu_Click(); // Close: the window's only way out

    // Escape presses Close; the window never closes behind the player's back.
    void reject() override;

    Label* Typer = nullptr;
    std::array<Label*, top10::RowCount> Lista{}; // names
    std::array<Label*, top10::RowCount> Tulos{}; // scores
    QPushButton* Poistu = nullptr;               // "&Close"
    Label* Totuus = nullptr;                     // the verdict
    QLineEdit* Nimi = nullptr;                   // the player's name
    QPushButton* Lisää = nullptr;                // "Add"
    ImageBox* Nuoli = nullptr;                   // the gamepad arrow; its tag is the target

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
};
