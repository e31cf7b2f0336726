#pragma once
// Reading the reel strip file, as the game does at start-up and as the odds command does, so
// that both see the same strips and tell the same about a file they cannot use.

#include "rules/strip_file.h"

#include <QString>
#include <variant>

// The strips of the file at path, or what the player is told: that it is missing (no such
// ordinary file), cannot be read, or does not hold 37 fruit numbers. The message names the
// file and the folder it was looked for in.
std::variant<Strips, QString> loadStripFile(const QString& path);
