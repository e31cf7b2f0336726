#pragma once
// Asetukset, the settings window: the skin browser, the built-in skin, the skin creator, the
// font of the counter captions, the blink and text colours, the header mode and the three
// switches. Every choice goes into AppSettings at once and, where it is a matter of looks,
// onto the main window too; nothing is undone on closing. The store is written by "S&ave
// settings", or at the end of the program.

#include <QDialog>
#include <array>

class FolderLists;
class Hedelma;
class Label;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Asetukset : public QDialog {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 5655;
    static constexpr int HeightTwips = 5415;

    // Builds the window and loads it from AppSettings and the main window's font.
    explicit Asetukset(Hedelma& main);
    ~Asetukset() override;

    void Form_Load();
    void Fi_DblClick(const QString& path); // a skin's description file chosen
    void NORMskin_Click();                 // Set Default
    void NEWskin_Click();                  // Create a skin
    void SETfont_Click();
    void SETcolor_Click();
    void SETtext_Click();
    void SETheader_Click(int Index);
    void TOPten_Click();
    void SAVEnow_Click();
    void CLOSEnow_Click();

    // Escape is Close.
    void reject() override;

    QGroupBox* Frame1 = nullptr;
    std::array<Label*, 8> HelpText{};
    FolderLists* lists = nullptr; // Dr, Di and Fi
    QLineEdit* Skin = nullptr;
    QPushButton* NORMskin = nullptr;
    QPushButton* NEWskin = nullptr;
    QLineEdit* CURfont = nullptr;
    QPushButton* SETfont = nullptr;
    QPushButton* TOPten = nullptr;
    Label* CURcolor = nullptr;
    QPushButton* SETcolor = nullptr;
    Label* CURtext = nullptr;
    QPushButton* SETtext = nullptr;
    std::array<QRadioButton*, 3> SETheader{};
    QPushButton* SAVEnow = nullptr;
    QCheckBox* SETquit = nullptr;
    QCheckBox* SETsound = nullptr;
    QPushButton* CLOSEnow = nullptr;
    QCheckBox* SETpad = nullptr;

private:
    void buildControls();
    void showFont(const QString& name, double points, bool bold, bool italic);
    // Tells a reader the font and colours shown: as the descriptions of their "..." buttons,
    // and the names of the swatches.
    void describeLook();

    Hedelma& m_main;
};
