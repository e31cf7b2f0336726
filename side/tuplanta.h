#pragma once
// Tuplanta, the double-up window: one card, one guess (bigger or smaller than 7), the last
// win doubled or lost, the card revealed by sliding its back away, and the window closes.

#include <QColor>
#include <QDialog>

class Hedelma;

class Tuplanta : public QDialog {
public:
    explicit Tuplanta(Hedelma& main);
    ~Tuplanta() override;

    // The colour under the card back's hatch: the main window's blink colour.
    void setCardBackColor(const QColor& c);
    // The guess: 0 Big, 1 Small. Taken once per opening.
    void Arvonta(int Isopieni);

private:
    Hedelma& m_main;
};
