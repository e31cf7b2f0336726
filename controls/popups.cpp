/*
 * Builds the popup menu and opens it under the menu icon. A chosen entry runs a handler here,
 * which passes the command on to the window or its title bar, so the entries and the window's own
 * controls share one behaviour. The menu is made at its first opening and kept in m_popups for
 * later ones.
 */
#include "controls/popups.h"

#include "controls/title_bar.h"

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/desktop.h"
#include "presentation/hover_help.h"

#include <QMenu>

Popups::Popups(Hedelma& main) : QObject(&main), m_main(main)
{
    Pop = new QMenu(&main);
    // The handler pointer is captured by value because the lambda outlives this call; with this as
    // the context object, the connection ends when Popups is destroyed.
    auto entry = [this](const char* caption, void (Popups::*handler)()) {
        QAction* a = Pop->addAction(QString::fromLatin1(caption));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    settingsEntry = entry("&Settings...", &Popups::Settings_Click);
    top10Entry = entry("&Top 10...", &Popups::Top10_Click);
    Pop->addSeparator();
    combinationsEntry = entry("&Winning combinations...", &Popups::Combinations_Click);
    keysEntry = entry("&Keys...", &Popups::Keys_Click);
    aboutEntry = entry("&About...", &Popups::About_Click);
    Pop->addSeparator();
    centerEntry = entry("C&enter window", &Popups::Center_Click);
    shrinkEntry = entry("&Shrink window", &Popups::Shrink_Click);
    Pop->addSeparator();
    closeEntry = entry("&Close", &Popups::Close_Click);
}

Popups::~Popups() = default;

void Popups::Settings_Click()
{
    m_main.showSettings();
}

void Popups::Top10_Click()
{
    m_main.showTop10();
}

void Popups::Combinations_Click()
{
    m_main.showPaytable();
}

void Popups::Keys_Click()
{
    m_main.showKeys();
}

void Popups::About_Click()
{
    m_main.showAbout();
}

void Popups::Center_Click()
{
    TitleBar::of(m_main).Keskitetään_Click(); // the same place as "+"
}

void Popups::Shrink_Click()
{
    TitleBar::of(m_main).Kutistetaan_Click();
}

void Popups::Close_Click()
{
    TitleBar::of(m_main).Poistutaan_Click();
}

// --- opened by the main window ---------------------------------------------------------------

Popups* Hedelma::popups()
{
    // Made on demand and once, so the menu also enters the reading order once.
    if (!m_popups) {
        m_popups = new Popups(*this);
        menuMadeAccessible(m_popups->Pop);
    }
    return m_popups;
}

void Hedelma::Kuvake_MouseDown(int, int, float, float)
{
    if (AppSettings.Header == hover::HelpMode)
        SetHeader(hover::menuOpening());
    // Below the icon at the window's left edge, wherever the pointer is.
    desktop::popup(m_platform.popups, *popups()->Pop, *this, QPoint(0, units::px(Kuvake->heightTwips())));
}

void Hedelma::showPopupMenu()
{
    // The arguments are placeholders: Kuvake_MouseDown ignores all four and places the menu by the
    // icon.
    Kuvake_MouseDown(1, 0, 0, 0);
}
