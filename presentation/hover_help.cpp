#include "presentation/hover_help.h"

#include <QCoreApplication>
#include <array>

namespace hover {

namespace {

constexpr const char* DefaultSkinName = QT_TRANSLATE_NOOP("HoverHelp", "<default>");

constexpr const char* Roll = QT_TRANSLATE_NOOP("HoverHelp", "Roll!");
constexpr const char* Take = QT_TRANSLATE_NOOP("HoverHelp", "Move your won credits to money");
constexpr const char* Bet = QT_TRANSLATE_NOOP("HoverHelp", "Increase your bet (max. 5)");
constexpr const char* Double = QT_TRANSLATE_NOOP("HoverHelp", "Try to double your last won");

constexpr std::array<Entry, 28> Rows{{
    {"Pyöritä", -1, Roll},
    {"Lunasta", -1, Take},
    {"Nosta", -1, Bet},
    {"Tuplaus", -1, Double},
    // The caption inside each button says what its button says.
    {"Nimit", 0, Roll},
    {"Nimit", 1, Take},
    {"Nimit", 2, Bet},
    {"Nimit", 3, Double},
    {"Pitoa", 0, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 1")},
    {"Pitoa", 1, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 2")},
    {"Pitoa", 2, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 3")},
    {"Pito", 0, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 1")},
    {"Pito", 1, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 2")},
    {"Pito", 2, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 3")},
    {"Lukitext", 0, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 1")},
    {"Lukitext", 1, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 2")},
    {"Lukitext", 2, QT_TRANSLATE_NOOP("HoverHelp", "Lock roll 3")},
    {"Labs", 0, QT_TRANSLATE_NOOP("HoverHelp", "Your money")},
    {"Labs", 1, QT_TRANSLATE_NOOP("HoverHelp", "Last won")},
    {"Labs", 2, QT_TRANSLATE_NOOP("HoverHelp", "Total credits not moved to Money")},
    {"Labs", 3, QT_TRANSLATE_NOOP("HoverHelp", "All won credits (for Top 10)")},
    {"Labs", 4, QT_TRANSLATE_NOOP("HoverHelp", "Your bet at the moment")},
    {"Kuvake", -1, QT_TRANSLATE_NOOP("HoverHelp", "Open menu")},
    //: dragging the window by its title
    {"Otsike1", -1, QT_TRANSLATE_NOOP("HoverHelp", "Move")},
    //: dragging the window by its title
    {"Otsike", -1, QT_TRANSLATE_NOOP("HoverHelp", "Move")},
    //: minimise the window
    {"Kutistetaan", -1, QT_TRANSLATE_NOOP("HoverHelp", "Shrink")},
    //: centre the window on the screen
    {"Keskitetään", -1, QT_TRANSLATE_NOOP("HoverHelp", "Center")},
    {"Poistutaan", -1, QT_TRANSLATE_NOOP("HoverHelp", "Exit the game")},
}};

} // namespace

std::span<const Entry> table()
{
    return Rows;
}

std::optional<QString> helpText(QStringView control, int index)
{
    for (const Entry& e : Rows)
        if (e.index == index && control == QString::fromUtf8(e.control))
            return QCoreApplication::translate("HoverHelp", e.text);
    return std::nullopt;
}

QString menuOpening()
{
    return QCoreApplication::translate("HoverHelp", "Menu", "the menu icon, as a screen reader names it");
}

QString unavailable(const QString& text)
{
    return QCoreApplication::translate("HoverHelp", "%1 (unavailable)").arg(text);
}

std::optional<QString> backgroundText(int mode, const QString& gameTitle, const QString& skinName)
{
    switch (mode) {
    case GameTitleMode:
        return gameTitle;
    case SkinTitleMode:
        return shownSkinName(skinName);
    case HelpMode:
        return QString();
    default:
        return std::nullopt;
    }
}

QString shownSkinName(const QString& stored)
{
    if (stored == QLatin1String(DefaultSkinName))
        return QCoreApplication::translate("HoverHelp", DefaultSkinName);
    return stored;
}

} // namespace hover
