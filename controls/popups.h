#pragma once
// Popups holds the main window's popup menu Pop. It is never shown itself: it only keeps the
// menu and the handlers of its entries, which lead to every side window and repeat the title
// bar's window commands.

#include <QObject>

class Hedelma;
class QAction;
class QMenu;

class Popups : public QObject {
    Q_OBJECT
public:
    explicit Popups(Hedelma& main);
    ~Popups() override;

    void Settings_Click();     // "&Settings...", modal
    void Top10_Click();        // "&Top 10...", modal
    void Combinations_Click(); // "&Winning combinations...", modeless
    void Keys_Click();         // "&Keys...", modeless
    void About_Click();        // "&About...", modal
    void Center_Click();       // "C&enter window"
    void Shrink_Click();       // "&Shrink window"
    void Close_Click();        // "&Close"

    QMenu* Pop = nullptr;
    QAction* settingsEntry = nullptr;
    QAction* top10Entry = nullptr;
    QAction* combinationsEntry = nullptr;
    QAction* keysEntry = nullptr;
    QAction* aboutEntry = nullptr;
    QAction* centerEntry = nullptr;
    QAction* shrinkEntry = nullptr;
    QAction* closeEntry = nullptr;

private:
    Hedelma& m_main;
};
