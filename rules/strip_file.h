#pragma once
// The reel strip file: 37 fruit indexes 0..7, separated by commas or line breaks, blanks
// around a number ignored: 15 for the left reel, 12 for the middle, 10 for the right.
// Anything after the 37th number is not read.

#include <QString>
#include <array>
#include <variant>
#include <vector>

inline const QString StripFileName = QStringLiteral("Rullat.txt");
inline constexpr std::array<int, 3> StripLengths = {15, 12, 10};
inline constexpr int StripEntries = 15 + 12 + 10;
inline constexpr int FruitCount = 8;

using Strips = std::array<std::vector<int>, 3>;

struct StripError {
    int entry = 0; // 1-based number of the first bad entry (one past the last for too few)
    int line = 0;  // 1-based line it stands on
    QString what;  // what is wrong with it, for the player
};

std::variant<Strips, StripError> parseStrips(const QString& text);

// --- what the player is told when the reel file cannot be used ---
// name is the file's name and folder where it was looked for. The texts break their lines
// with a lone carriage return, as message boxes take them.
QString stripFileMissingMessage(const QString& name, const QString& folder);
// problem: stripErrorText of a parse error, or StripFileUnreadable.
QString stripFileDamagedMessage(const QString& name, const QString& folder, const QString& problem);
QString stripErrorText(const StripError& error);
inline const QString StripFileUnreadable = QStringLiteral("it cannot be read");
// The closing sentence of the fatal start-up messages: whom to ask for help.
QString contactSentence();
