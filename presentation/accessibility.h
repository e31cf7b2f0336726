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
// Said at the end of a spin: the middle row, the win when the roll paid ("Won 39"), the money
// left, and the bet when Roll had to bring it back to 1 for want of money.
QString spinAnnouncement(const QStringList& middleRow, std::int64_t won, std::int64_t money, bool betDropped);

// A card of the double-up: "Queen of hearts", "Ace of spades", "7 of clubs". Suits as the
// card rule numbers them: 0 hearts, 1 spades, 2 diamonds, 3 clubs.
QString cardName(int suit, int value);
// Said when the card window has closed: the card, what it did to the stake, and the money.
QString doubleUpAnnouncement(int suit, int value, bool won, std::int64_t lastWinAfter, std::int64_t stake,
                             std::int64_t money);

// Said when the money has run out and the Top 10 opens: before its verdict.
QString gameOver();
// Said when the Top 10 of a game over has closed and the next game starts.
QString newGameAnnouncement(std::int64_t money);

// Why a command did nothing, said instead of silence.
QString noWinningsToTake();
QString nothingToDouble();
QString locksNotAvailable();
QString twoLocksAtMost();

// The popup menu's name.
QString menuName();

// One row of the paytable: its three fruits and what it pays ("Watermelon, watermelon,
// watermelon: 20 times the bet"), and the frame of the other combinations with its text.
QString paytableRow(const QStringList& fruits, int factor);
QString otherCombinations(const QString& caption, const QStringList& firstFruits, const QString& text);
QString paytableListName();

// A colour as a swatch of the settings says it, from its caption and its "#RRGGBB":
// "Blink colour: #0000FF".
QString swatchName(const QString& caption, const QString& hex);

// One row of the Top 10 as a list item, from place 1: "1. Lady Luck, 10".
QString top10Row(int place, const QString& name, std::int64_t score);
// Said when a name has entered the list at row `row` (0 the best).
QString top10Entered(int row);

} // namespace a11y
