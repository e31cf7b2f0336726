#pragma once
// Keys: the keyboard help, and how the gamepad wakes. Modeless: the game goes on beside it, and
// opening it again while it is open brings it forward.

#include <QDialog>
#include <array>

class Hedelma;
class Label;
class QPushButton;

class Keys : public QDialog {
    Q_OBJECT
public:
    explicit Keys(Hedelma& main);
    ~Keys() override;

    void Form_Load();
    void Ok_Click();

    std::array<Label*, 10> HelpText{};
    QPushButton* Ok = nullptr;

private:
    Hedelma& m_main;
};
