#pragma once
// What the program does with its command line before any window, sound device or display
// exists: --help, --version, and --odds, which prints the exact figures of a strip file and ends.

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace commandline {

// args without the program's name. The exit status when the command line asked for
// something other than the game (help, the version, the odds, or a mistake), nothing when the game starts.
std::optional<int> run(const QStringList& args, QTextStream& out, QTextStream& err);
// The same on main()'s arguments, printing to standard output and standard error.
std::optional<int> run(int argc, char* argv[]);

QString helpText();
// "Orvanta Luckwell" and the project's version, as --version prints it.
QString versionText();

} // namespace commandline
