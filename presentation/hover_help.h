#pragma once
// The hover help of the main window: the line the title bar shows in help mode for each control
// under the pointer, and what the header line reads over the bare window in each mode.
//
// Kept as a plain table by control name so that anything else that needs a short description
// of a control (an accessible name, say) reads the same words.

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace hover {

// One row: a control by its name and, for a control array, its index (-1 for a single
// control), and its help text.
struct Entry {
    const char* control; // UTF-8
    int index;
    const char* text;
};

// Every control that has hover help, in the order they sit on the window.
std::span<const Entry> table();

// The help text of a control, or nothing for a control without hover help (the counters,
// the reels) or an index out of range.
std::optional<QString> helpText(QStringView control, int index = -1);

// What the header shows while a press opens the popup menu (the icon's hover text is another).
QString menuOpening();

// What a "Lock" caption shows while its reel cannot be locked.
QString unavailable(const QString& text);

// The header modes.
inline constexpr int GameTitleMode = 0;
inline constexpr int SkinTitleMode = 1;
inline constexpr int HelpMode = 2;

// What the header line shows over the window background: the game title, the skin title, or
// nothing in help mode. An unknown mode gives no text at all, and the line is left alone.
std::optional<QString> backgroundText(int mode, const QString& gameTitle, const QString& skinName);

} // namespace hover
