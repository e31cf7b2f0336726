#pragma once
// What a screen reader says for the machine: the names of the controls and fruits, and the
// sentences announced when something happens that a sighted player sees at a glance.
//
// Plain text only: nothing here is ever shown as markup. The names and descriptions that are
// also hover help come from presentation/hover_help.h, so the two never drift apart.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace a11y {

// The built-in fruits by index, 0 to 7: "Watermelon" to "Cherries".
QString builtInFruitName(int index);
// A skin's fruits have no names of their own: "fruit 1" to "fruit 8".
QString skinFruitName(int index);
// A picture that is no fruit now: one left in a reel from before a skin change.
QString unknownFruitName();

// The settings window's three "..." buttons, which show no words of their own, and the folder
// list of the skin creator, which has no caption.
QString fontPickerName();
QString blinkColourPickerName();
QString textColourPickerName();
QString folderListName();

// A caption without its access-key marks: "&Roll" reads "Roll", "&&" reads "&".
QString withoutMnemonic(const QString& caption);
// The access key of a caption, upper case ("&Roll" gives 'R'), or a null character.
QChar mnemonicOf(const QString& caption);
// The name of a counter from the caption beside it: "Money:" reads "Money".
QString counterName(const QString& caption);

// Said when the player holds or releases a reel, by the name of its lock: "Lock roll 1 on",
// "Lock roll 1 off".
QString lockAnnouncement(const QString& lockName, bool held);

// Said when a command has changed a counter: "Bet 2", "Money 45".
QString counterAnnouncement(const QString& name, std::int64_t value);

// The middle row read left to right: "Pear, Cherries, Plum".
QString rowText(const QStringList& fruits);
// Said at the end of a spin: the middle row, and the win when the roll paid ("Won 39").
QString spinAnnouncement(const QStringList& middleRow, std::int64_t won);

// A card of the double-up: "Queen of hearts", "Ace of spades", "7 of clubs". Suits as the
// card rule numbers them: 0 hearts, 1 spades, 2 diamonds, 3 clubs.
QString cardName(int suit, int value);
// Said when the card is all shown: the card and what it did to the stake.
QString doubleUpAnnouncement(int suit, int value, bool won, std::int64_t lastWinAfter, std::int64_t stake);

// One row of the Top 10 as a list item: "Lady Luck, 10".
QString top10Row(const QString& name, std::int64_t score);
// Said when a name has entered the list at row `row` (0 the best).
QString top10Entered(int row);

} // namespace a11y
