#pragma once
// The Top 10 list: ten rows of a name and a score, best first, and how a new score enters.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace top10 {

inline constexpr int RowCount = 10;

struct Entry {
    QString name;
    std::int64_t score = 0;
};
using List = std::array<Entry, RowCount>;

// A fresh list: every row shows this name and score until a player beats it.
inline const QString PlaceholderName = QStringLiteral("Lady Luck");
inline constexpr std::int64_t PlaceholderScore = 10;

// Store keys of a row: "TOP10" + row for the name, "TOP10" + row + "Result" for the score.
QString nameKey(int row);
QString resultKey(int row);

// The number at the start of a text: leading blanks skipped, an optional sign, digits up to
// the first character that cannot continue them; a fraction is dropped (scores are whole).
// No number reads 0; a number beyond 64 bits saturates.
std::int64_t scoreValue(const QString& text);
// A score as the store keeps it: one leading blank for 0 or more, a minus sign otherwise.
QString storedScore(std::int64_t score);

// Whether score beats at least one row.
bool goodEnough(const List& list, std::int64_t score);
// Puts the entry above the first row it beats, so it goes below every equal score; the last
// row drops out. Returns the row it took, or nothing when it beats no row.
std::optional<int> enter(List& list, const QString& name, std::int64_t score);

} // namespace top10
