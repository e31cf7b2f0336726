#pragma once
// Which of the game's translations a player gets, from the languages the desktop prefers.

#include <QString>
#include <QStringList>

namespace language {

// The first of `preferred` (the desktop's languages, best first, as "fi-FI", "fi_FI.UTF-8" or
// "fi") that the game has a translation for, as named in `shipped` ("fi"). English, or "C",
// ahead of any shipped one means the game's own English texts, and so does a list with no
// shipped language at all: both give an empty string.
QString choose(const QStringList& preferred, const QStringList& shipped);

} // namespace language
