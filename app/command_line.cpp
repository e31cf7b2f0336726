/*
 * Sorts the command line into help, version, an odds report or a start of the game, and turns the
 * outcome into an exit status. The run() on main()'s arguments decodes them and hands them to the
 * other run(), which tries these in turn, so an earlier kind hides mistakes meant for a later one.
 * An empty optional means the game goes on to start; otherwise the status is 0 for a finished
 * request, 1 for a strip file that was refused and 2 for a usage error. Results go to out and
 * complaints to err, flushed before returning.
 */
#include "app/command_line.h"

#include "core/app_settings.h"
#include "core/strip_reader.h"
#include "presentation/odds_report.h"
#include "rules/odds.h"

#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace commandline {

namespace {

const QString Odds = QStringLiteral("--odds");
const QString Json = QStringLiteral("--json");

// Message box texts break their lines with a lone carriage return.
QString forTerminal(QString message)
{
    // The pair goes first: replacing lone returns first would turn "\r\n" into two line breaks.
    return message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

int usageError(QTextStream& err, const QString& what)
{
    err << "orvanta-luckwell: " << what << "\nTry 'orvanta-luckwell --help'.\n";
    err.flush();
    return 2;
}

// The toolkit's own options, which QApplication takes off the command line itself: the
// game lets them through and refuses everything else before a display is opened. Qt reads
// each with one dash or two.
const QStringList QtOptionsWithValue =
    QStringLiteral("platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon "
                   "qwindowtitle session display name title geometry style stylesheet visual")
        .split(u' ');
const QStringList QtFlags = QStringLiteral("reverse widgetcount nograb dograb sync").split(u' ');

// The toolkit option's name without its dashes and any "=value", or a null string.
QString qtOptionName(const QString& arg)
{
    // Null tells the caller that the argument is not a toolkit option. A lone "-" passes this
    // test, but its empty name is in neither list, so it ends as null too.
    if (!arg.startsWith(u'-') || arg.startsWith(QStringLiteral("---")))
        return {};
    QString name = arg.mid(arg.startsWith(QStringLiteral("--")) ? 2 : 1);
    // "--style=fusion" gives "style", and so does "-style".
    name = name.section(u'=', 0, 0);
    return QtOptionsWithValue.contains(name) || QtFlags.contains(name) ? name : QString();
}

// Nothing when the game may start with these arguments, else the usage error's status.
std::optional<int> checkGameArguments(const QStringList& args, QTextStream& err)
{
    // Indexed rather than range-based, because an option may use up the argument after it.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString qt = qtOptionName(a);
        if (qt.isNull()) {
            if (a.startsWith(u'-') && a.size() > 1)
                return usageError(err, QStringLiteral("unknown option '%1'.").arg(a));
            return usageError(err, QStringLiteral("the game takes no arguments, not '%1'.").arg(a));
        }
        // In "-style fusion" the value is a separate argument: it is skipped here unchecked, or
        // the next turn would refuse it as a game argument. "-style=fusion" carries its own, so
        // nothing is skipped.
        if (QtOptionsWithValue.contains(qt) && !a.contains(u'=')) {
            if (i + 1 == args.size())
                return usageError(err, QStringLiteral("%1 needs a value.").arg(a));
            ++i;
        }
    }
    return std::nullopt;
}

// Reads and checks the strip file as the game does at start-up, with the game's messages.
int printOdds(const QString& path, bool json, QTextStream& out, QTextStream& err)
{
    auto loaded = loadStripFile(path);
    // The result holds either an error text or the strips. The text must be ruled out first, as
    // std::get<Strips> throws when the other one is held.
    if (const auto* message = std::get_if<QString>(&loaded)) {
        err << forTerminal(*message) << '\n';
        err.flush();
        return 1;
    }
    const odds::Figures figures = odds::compute(std::get<Strips>(loaded));
    if (json)
        out << QString::fromUtf8(odds::jsonReport(figures, path));
    else
        out << odds::textReport(figures, path);
    out.flush();
    return 0;
}

} // namespace

QString versionText()
{
    // QStringLiteral takes only a literal, so LUCKWELL_VERSION must expand to quoted text.
    return GameTitle + u' ' + QStringLiteral(LUCKWELL_VERSION);
}

QString helpText()
{
    return QStringLiteral(
        "Usage: orvanta-luckwell [--odds [FILE] [--json]]\n"
        "\n"
        "Without options, starts the game. It reads the reel strips from Rullat.txt and its\n"
        "sounds from the current folder.\n"
        "\n"
        "  --odds [FILE]  print the exact odds of a reel strip file and exit, without opening\n"
        "                 a window: the chance of every paying middle row, the hit rate, the\n"
        "                 return to player, the best use of the holds and the value of a\n"
        "                 double. FILE defaults to Rullat.txt in the current folder.\n"
        "  --json         with --odds: the same figures as JSON, for scripts\n"
        "  -h, --help     show this help and exit\n"
        "  --version      show the version and exit\n");
}

std::optional<int> run(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Found anywhere in the line, even beside an unknown option: "--bogus --help" prints the help
    // and returns 0.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << helpText();
        out.flush();
        return 0;
    }
    if (args.contains(QStringLiteral("--version"))) {
        out << versionText() << '\n';
        out.flush();
        return 0;
    }
    // Only the exact word or the "--odds=" form counts, so "--oddsfoo" falls through to the game's
    // check and is refused there.
    const bool odds = std::any_of(args.begin(), args.end(),
                                  [](const QString& a) { return a == Odds || a.startsWith(Odds + u'='); });
    if (!odds) {
        if (args.contains(Json))
            return usageError(err, QStringLiteral("--json goes with --odds."));
        return checkGameArguments(args, err); // the game; Qt takes its own options from the line
    }
    bool json = false;
    QString file;
    // Order does not matter: any bare argument is the strip file, so "my.txt --odds" equals
    // "--odds my.txt". The toolkit's options are refused here, as no QApplication follows to take
    // them.
    for (const QString& a : args) {
        QString value = a;
        if (a == Odds) {
            continue;
        } else if (a == Json) {
            json = true;
            continue;
        } else if (a.startsWith(Odds + u'=')) {
            // Skips the six characters of "--odds" and the equals sign: "--odds=my.txt" leaves
            // "my.txt".
            value = a.mid(Odds.size() + 1);
            if (value.isEmpty())
                return usageError(err, QStringLiteral("--odds= needs a file name."));
        } else if (a.startsWith(u'-') && a.size() > 1) {
            return usageError(err, QStringLiteral("unknown option '%1'.").arg(a));
        }
        // A null file means that none has been named yet, so a second name is refused rather than
        // replacing the first.
        if (!file.isNull())
            return usageError(err,
                              QStringLiteral("--odds takes one strip file, not '%1' as well.").arg(value));
        file = value;
    }
    return printOdds(file.isNull() ? StripFileName : file, json, out, err);
}

std::optional<int> run(int argc, char* argv[])
{
    QStringList args;
    // Starts at 1 to leave out the program's name, which would otherwise be refused as an
    // argument.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return run(args, out, err);
}

} // namespace commandline
