#pragma once
// Voitot, the paytable: what three of each fruit pay on the middle row, and how a first fruit
// followed by a pair pays, drawn with the current skin's fruits. The values are worked out at
// the opening by running the pay rule on the main window's own middle row, so they always
// agree with what the game pays. Modeless: the game goes on while it is open, and the window
// keeps the fruits and values of its opening.

#include <QDialog>
#include <array>

class Hedelma;
class ImageBox;
class Label;
class QGroupBox;
class QPushButton;

class Voitot : public QDialog {
    Q_OBJECT
public:
    // Creating the window builds and loads it.
    explicit Voitot(Hedelma& main);
    ~Voitot() override;

    void Form_Load();
    void Ok_Click();

    std::array<ImageBox*, 30> Kuvaa{}; // 0..23 the rows of three, 24..29 the first fruits
    std::array<Label*, 9> Selite{};    // 0..7 the values, 8 the explanation
    QGroupBox* Frame = nullptr;
    // What a reader walks: one row a combination, its fruits and what it pays, and last the
    // other combinations with their first fruits and explanation.
    QWidget* spokenRows = nullptr;
    QPushButton* Ok = nullptr;

private:
    std::array<int, 8> m_factors{}; // what each row pays a bet of one
    void buildControls();
    Hedelma& m_main;
};
