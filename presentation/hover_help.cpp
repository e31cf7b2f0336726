/*
 * Looks up help texts in a constant table keyed by control name and index, and picks the header
 * line for a mode. Lookups scan the table from the top, and nothing here changes at run time.
 */
#include "presentation/hover_help.h"

#include <array>

namespace hover {

namespace {

// Shared by a button and the caption inside it, so one edit changes both.
constexpr const char* Roll = "Roll!";
constexpr const char* Take = "Move your won credits to money";
constexpr const char* Bet = "Increase your bet (max. 5)";
constexpr const char* Double = "Try to double your last won";

// The size is written out: an extra row needs it raised, and a removed row needs it lowered, or an
// entry with null strings is left at the end.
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
    {"Pitoa", 0, "Lock roll 1"},
    {"Pitoa", 1, "Lock roll 2"},
    {"Pitoa", 2, "Lock roll 3"},
    {"Pito", 0, "Lock roll 1"},
    {"Pito", 1, "Lock roll 2"},
    {"Pito", 2, "Lock roll 3"},
    {"Lukitext", 0, "Lock roll 1"},
    {"Lukitext", 1, "Lock roll 2"},
    {"Lukitext", 2, "Lock roll 3"},
    {"Labs", 0, "Your money"},
    {"Labs", 1, "Last won"},
    {"Labs", 2, "Total credits not moved to Money"},
    {"Labs", 3, "All won credits (for Top 10)"},
    {"Labs", 4, "Your bet at the moment"},
    {"Kuvake", -1, "Open menu"},
    {"Otsike1", -1, "Move"},
    {"Otsike", -1, "Move"},
    {"Kutistetaan", -1, "Shrink"},
    {"Keskitetään", -1, "Center"},
    {"Poistutaan", -1, "Exit the game"},
}};

} // namespace

std::span<const Entry> table()
{
    // The span points into the constant table, so it stays valid while the program runs.
    return Rows;
}

std::optional<QString> helpText(QStringView control, int index)
{
    // Name and index must both match, so "Nimit" without an index finds nothing. Names are decoded
    // as UTF-8 for letters such as "ö".
    for (const Entry& e : Rows)
        if (e.index == index && control == QString::fromUtf8(e.control))
            return QString::fromLatin1(e.text);
    return std::nullopt;
}

QString menuOpening()
{
    return QStringLiteral("Menu");
}

QString unavailable(const QString& text)
{
    return text + QStringLiteral(" (unavailable)");
}

std::optional<QString> backgroundText(int mode, const QString& gameTitle, const QString& skinName)
{
    switch (mode) {
    case GameTitleMode:
        return gameTitle;
    case SkinTitleMode:
        return skinName;
    case HelpMode:
        // An empty text, which blanks the line; nullopt below means no change.
        return QString();
    default:
        return std::nullopt;
    }
}

} // namespace hover
