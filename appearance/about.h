#pragma once
// AboutBox: the game's title and version, the maker's contact lines, a remark of the author,
// the maker's other games and the history of the game's editions. Each history entry turns
// bold under the pointer and, clicked, shows the release note of its edition. Modal.

#include <QDialog>
#include <array>

class Hedelma;
class Label;
class QPlainTextEdit;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(Hedelma& main);
    ~AboutBox() override;

    void Form_Load();
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void InfoText_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void InfoText_Click(int Index);
    void Ok_Click();

    // The release note of edition n (1 to 7), or an empty text for any other number.
    static QString releaseNote(int n);

    static constexpr int FirstEntry = 6; // InfoText(6) to InfoText(12): editions #1 to #7
    static constexpr int LastEntry = 12;

    std::array<Label*, 15> InfoText{};
    QPlainTextEdit* Other = nullptr;
    QPushButton* Ok = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // The history entries by keyboard: Tab reaches each, the focus makes it bold as the
    // pointer does, Enter or Space opens it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    Hedelma& m_main;
};
