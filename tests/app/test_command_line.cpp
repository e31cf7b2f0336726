// The command line: --help, --version, --odds and --odds --json, what it refuses, and the
// game's own messages for a strip file it cannot use.

#include "app/command_line.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps what one call of the command line leaves behind, its status and the text of both streams,
// in plain strings. The tests can so compare output and errors separately, without starting a
// process.
struct Run {
    // Empty means that no option ended the run and the game is to start, which differs from 0. The
    // tests below expect 0 for an answer given, 1 for a strip file that cannot be used and 2 for a
    // mistake in the arguments.
    std::optional<int> status;
    QString out;
    QString err;
};

// The two streams write into the strings of r, so r is declared before them and outlives them.
Run run(const QStringList& args)
{
    Run r;
    QTextStream out(&r.out), err(&r.err);
    r.status = commandline::run(args, out, err);
    return r;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before every test function and again for every data row, so the reset is
    // not shared by a whole table.
    void init() { resetAppSettings(); }

    void withoutOptionsTheGameStarts_data()
    {
        // Qt's own options are the toolkit's business, with one dash or two.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("platform") << QStringList{"-platform", "offscreen"};
        QTest::newRow("two dashes, joined value") << QStringList{"--platform=offscreen", "-reverse"};
        // The value of -geometry begins with a dash itself. It has to be taken together with its
        // option, or "-1" would be refused as unknown, as "-x" is below.
        QTest::newRow("style and geometry") << QStringList{"-style", "Fusion", "-geometry", "-1"};
    }
    void withoutOptionsTheGameStarts()
    {
        QFETCH(QStringList, args);
        const Run r = run(args);
        QCOMPARE(r.status, std::nullopt);
        QVERIFY(r.out.isEmpty() && r.err.isEmpty());
    }

    void versionIsTheProjectsOwn()
    {
        for (const QStringList& args :
             {QStringList{"--version"}, QStringList{"-platform", "xcb", "--version"}}) {
            const Run r = run(args);
            QCOMPARE(r.status, std::optional<int>(0));
            // LUCKWELL_VERSION is joined to its neighbours at compile time, so the build must
            // define it as a quoted string.
            QCOMPARE(r.out, QStringLiteral("Orvanta Luckwell " LUCKWELL_VERSION "\n"));
            QVERIFY(r.err.isEmpty());
        }
        QVERIFY(run({QStringLiteral("--help")}).out.contains(QStringLiteral("--version")));
    }

    void helpListsTheOddsOption()
    {
        for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const Run r = run({option});
            QCOMPARE(r.status, std::optional<int>(0));
            QVERIFY(r.out.contains(QStringLiteral("--odds [FILE]")));
            QVERIFY(r.out.contains(QStringLiteral("--json")));
            QVERIFY(r.err.isEmpty());
        }
    }

    void mistakesAreNamedWithStatusTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        QTest::newRow("json alone") << QStringList{"--json"} << "--json goes with --odds";
        QTest::newRow("unknown option, no odds") << QStringList{"--bogus"} << "unknown option '--bogus'";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "unknown option '-x'";
        // Dropping all leading dashes would turn this into Qt's own -platform. One or two are
        // accepted, and the message quotes all three.
        QTest::newRow("three dashes") << QStringList{"---platform", "xcb"} << "unknown option '---platform'";
        QTest::newRow("a Qt option without its value")
            << QStringList{"-platform"} << "-platform needs a value";
        QTest::newRow("an argument") << QStringList{"Rullat.txt"} << "takes no arguments, not 'Rullat.txt'";
        QTest::newRow("after a Qt option")
            << QStringList{"-style", "Fusion", "--fast"} << "unknown option '--fast'";
        // The file name after --odds is optional, so the next word must not be taken for one when
        // it is an option.
        QTest::newRow("unknown option") << QStringList{"--odds", "--fast"} << "unknown option '--fast'";
        QTest::newRow("two files") << QStringList{"--odds", "a.txt", "b.txt"} << "not 'b.txt' as well";
        // An equals sign with nothing after it is a mistake, while a bare --odds falls back on
        // Rullat.txt in the current folder.
        QTest::newRow("empty file name") << QStringList{"--odds="} << "--odds= needs a file name";
    }
    void mistakesAreNamedWithStatusTwo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const Run r = run(args);
        QCOMPARE(r.status, std::optional<int>(2));
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("--help")));
        QVERIFY(r.out.isEmpty());
    }

    void oddsReadTheStripFileOfTheCurrentFolder()
    {
        MachineFixture m; // its folder is the current one, with a good Rullat.txt
        const Run text = run({QStringLiteral("--odds")});
        QCOMPARE(text.status, std::optional<int>(0));
        QVERIFY(text.out.startsWith(QStringLiteral("Odds of \"Rullat.txt\"")));
        QVERIFY(text.out.contains(QStringLiteral("Return to player: ")));
        QVERIFY(text.err.isEmpty());

        const Run json = run({QStringLiteral("--odds"), QStringLiteral("--json")});
        QCOMPARE(json.status, std::optional<int>(0));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // toInt gives 0 when the key is absent or holds no number, so either case fails here too.
        QCOMPARE(doc.object()[QStringLiteral("combinations")].toInt(), 1800);

        // A file named on the command line, in either form.
        const QString path = QDir(m.dataDir()).filePath(QStringLiteral("Rullat.txt"));
        // Moves away from the fixture's folder, so that the file is found by the path given and
        // not by the default name. The path is built before the move.
        QDir::setCurrent(QDir::tempPath());
        const Run named = run({QStringLiteral("--odds"), path});
        QVERIFY(named.out.startsWith(QStringLiteral("Odds of \"%1\"").arg(path)));
        // The first line repeats the file name as it was given and so differs between the runs.
        // Section 1 onwards is everything after it.
        QCOMPARE(named.out.section(u'\n', 1), text.out.section(u'\n', 1));
        QCOMPARE(run({QStringLiteral("--odds=") + path}).status, std::optional<int>(0));
    }

    // The odds command tells of a bad strip file exactly as the game does at start-up, on
    // standard error, and ends with status 1.
    void aBadFileGivesTheGamesMessage_data()
    {
        QTest::addColumn<QString>("content"); // null: no file at all
        QTest::newRow("missing") << QString();
        QTest::newRow("not a number") << QStringLiteral("1,2,x\n");
        QTest::newRow("too few") << QStringLiteral("1,2,3\n4,5\n");
        // The line comes to 3 + 34 = 37 numbers, with the 9 in third place.
        QTest::newRow("no fruit") << QStringLiteral("0,1,9") + QStringLiteral(",1").repeated(34);
        // Whatever follows the numbers, however long, is not read.
        QTest::newRow("too few, then a long tail") << QStringLiteral("1,2,3\n") + QString(2 << 20, u'x');
    }
    void aBadFileGivesTheGamesMessage()
    {
        QFETCH(QString, content);
        MachineFixture m(content);
        QVERIFY(!m.load());
        // A failed QCOMPARE leaves the function, so shown[0] is read only when there is exactly
        // one message.
        QCOMPARE(m.messages.shown.size(), size_t(1));
        QString game = m.messages.shown[0].text;
        // The expected text is taken from the game itself, so the test holds no wording of its
        // own. Carriage returns become line feeds, as standard error has them.
        game.replace(u'\r', u'\n');

        // No path is given, so this reads the file in the current folder, the one the fixture m
        // has just failed to load.
        const Run r = run({QStringLiteral("--odds")});
        QCOMPARE(r.status, std::optional<int>(1));
        QCOMPARE(r.err, game + u'\n');
        QVERIFY(r.out.isEmpty());
    }

    // A name that is there but no readable text file is never called missing: the message
    // says what it is. Nothing is opened that could wait (a FIFO) or run away (a loop).
    void oddsSayWhatIsWrongWithAFileThatIsThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("folder") << "folder"
                                << "cannot be opened: it is a folder, not a file.";
        QTest::newRow("FIFO") << "fifo"
                              << "cannot be opened: it is not a regular file.";
        QTest::newRow("loop of links") << "loop"
                                       << "cannot be opened: too many levels of symbolic links.";
        QTest::newRow("larger than is read, no numbers at its start")
            << "large"
            << "cannot be opened: it is larger than 1048576 bytes";
        // No branch below matches "none", so the path stays without a file in the fresh folder.
        QTest::newRow("no such name") << "none"
                                      << "'Rullat.txt' missing!";
    }
    void oddsSayWhatIsWrongWithAFileThatIsThere()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Rullat.txt"));
        // mkfifo and symlink take the name as bytes in the file system's encoding. The array is
        // kept in a variable because constData points into it.
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("fifo")) {
            // No one opens the other end of this FIFO, so an ordinary blocking open for reading
            // would hang the test instead of failing it.
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        } else if (kind == QLatin1String("loop")) {
            // The link points to itself, so following it never reaches a file.
            QVERIFY(::symlink(native.constData(), native.constData()) == 0);
        } else if (kind == QLatin1String("large")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The numbers start beyond the limit: 1048576 + 10 letters come first, then a line
            // end. The file is closed, and its buffer written out, when f goes out of scope,
            // before the command runs.
            QVERIFY(f.write(QByteArray((1 << 20) + 10, 'x') + "\n1,2,3\n") > 0);
        }
        const Run r = run({QStringLiteral("--odds"), path});
        QCOMPARE(r.status, std::optional<int>(1));
        QVERIFY2(r.err.contains(told), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }
};

// Supplies main and runs the slots above. The class is declared in a .cpp file, so its moc output
// has to be included after it.
QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
