// The machine's start-up and shut-down, its reels and its file checks, on fakes.

#include "core/app_settings.h"
#include "rules/strip_file.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

// Checks a machine built on a fixture of fakes, from load() to close(): what it shows, what it
// stores, and how its reels and file checks behave. A test prepares the fixture first, with stored
// settings, a reel file, scripted random numbers or skin images, then loads the machine and reads
// the public parts of its window. Settings are judged by what a newly opened QSettings finds in
// the file after close(). Each test makes its own fixture, and the two data-driven ones make a new
// one for each row, so no machine carries over.
class TestMachine : public QObject {
    Q_OBJECT
private:
    // Looks a picture up among the eight fruits by comparing pictures and returns the lowest index
    // that matches, or -1. The answer is a usable fruit number only while all eight pictures
    // differ; two equal ones would both give the lower index.
    static int fruitOf(const Hedelma& w, const Picture& p)
    {
        for (int i = 0; i < 8; ++i)
            if (w.pictures().Kuvio(i) == p)
                return i;
        return -1;
    }

private Q_SLOTS:
    void firstRunStartsWithDefaultsAndWritesAllThirteenKeys()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QCOMPARE(w.Rahat->caption(), QStringLiteral("20"));
        QCOMPARE(w.Viime->caption(), QStringLiteral("0"));
        QCOMPARE(w.Voitettu->caption(), QStringLiteral("0"));
        QCOMPARE(w.Yhteen->caption(), QStringLiteral("0"));
        QCOMPARE(w.Panos->caption(), QStringLiteral("1"));
        QCOMPARE(w.Otsike->caption(), QStringLiteral("Orvanta Luckwell"));
        const QFont f = w.Labs[0]->captionFont();
        QCOMPARE(f.family(), QStringLiteral("Arial"));
        QVERIFY(f.bold() && f.italic());
        QCOMPARE(f.pixelSize(), 13); // 10 points
        QCOMPARE(w.Labs[3]->foreColor(), QColor(Qt::black));
        QCOMPARE(w.Win->backColor().value(), QColor(0, 0, 255));
        QVERIFY(w.Win->isHidden());
        QVERIFY(!w.Max->enabled()); // no spin and no gamepad: nothing for the dispatcher to do
        QCOMPARE(w.Max->interval(), 100);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(!w.Pito[k]->isHidden());
            QVERIFY(!w.Pitoa[k]->isEnabled());
        }
        for (int i = 0; i < 13; ++i)
            QVERIFY(!w.pictures().Oripic(i).isNull());
        // Fruit i has its original picture in slot 5 + i, so the eight fruits fill slots 5 to 12,
        // the last of the thirteen.
        QVERIFY(w.pictures().Oripic(5) == w.pictures().Kuvio(0));
        QVERIFY(w.Pyöritä->picture() == w.pictures().But(0));
        QVERIFY(w.Pitoa[2]->picture() == w.pictures().But(3));
        QVERIFY(w.Pito[1]->picture() == w.pictures().But(2));
        QCOMPARE(w.geometry(), QRect(359, 247, 305, 273));
        QCOMPARE(m.random.reseeds, 1);

        // Loading alone must not create the settings file; it is close() that writes it.
        QVERIFY(!QFile::exists(m.settingsFile()));
        w.close();
        QCOMPARE(m.programEnds, 1);
        QVERIFY(m.messages.shown.empty()); // Quit 0: no Top 10, no question
        QSettings ini(m.settingsFile(), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Luckwell"));
        const QStringList expected = {"SkinName", "SkinFile",   "SkinDir", "FontName", "FontSize",
                                      "FontBold", "FontItalic", "Header",  "Color",    "TextColor",
                                      "Quit",     "Sound",      "Pad"};
        // Both lists are sorted because only the set of keys matters. Comparing whole lists
        // catches a surplus key as well as a missing one.
        QStringList keys = ini.childKeys();
        keys.sort();
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(keys, sorted);
        QCOMPARE(ini.value("SkinName").toString(), QStringLiteral("<default>"));
        QCOMPARE(ini.value("SkinFile").toString(), QString());
        // Compared as QDir, so that two spellings of one folder, such as one with a slash at its
        // end, still count as equal.
        QCOMPARE(QDir(ini.value("SkinDir").toString()), QDir(m.dataDir()));
        QCOMPARE(ini.value("FontName").toString(), QStringLiteral("Arial"));
        // Colours are stored as one decimal number with red in the lowest byte: 16711680 is 255 *
        // 65536, which is pure blue, the QColor(0, 0, 255) seen on Win above.
        QCOMPARE(ini.value("Color").toString(), QStringLiteral("16711680"));
        QCOMPARE(ini.value("Sound").toString(), QStringLiteral("1"));
        QCOMPARE(ini.value("Pad").toString(), QStringLiteral("0"));
    }

    void quittingWithTheListSetShowsItBeforeSaving()
    {
        MachineFixture m;
        m.store->saveSetting(StoreApp, StoreSection, QStringLiteral("Quit"), QStringLiteral("1"));
        // Puts the setting into the file before the machine starts, so the file exists from here
        // on.
        QVERIFY(m.store->flush());
        QVERIFY(m.load());
        // Starts as true so that the check below also fails if the list never comes up.
        bool savedBefore = true;
        // Has to stand before close(), because the list opens inside that call and is answered
        // there.
        const ModalAnswer list([&](QWidget* modal) {
            // The file's existence proves nothing here, since the flush above already made it with
            // Quit alone. SkinName is a key that only the save at closing adds, so its absence
            // shows that the list came first.
            savedBefore = QFile::exists(m.settingsFile()) &&
                          QSettings(m.settingsFile(), QSettings::IniFormat).contains("Luckwell/SkinName");
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        m.window->close();
        QVERIFY(list.answered());
        QVERIFY(!savedBefore);
        QCOMPARE(m.programEnds, 1);
        QSettings ini(m.settingsFile(), QSettings::IniFormat);
        QCOMPARE(ini.value("Luckwell/Quit").toString(), QStringLiteral("1"));
        QVERIFY(ini.contains("Luckwell/TOP100")); // the list wrote its rows on Close
    }

    void storedSettingsShapeTheWindow()
    {
        MachineFixture m;
        auto put = [&](const char* k, const char* v) {
            m.store->saveSetting(StoreApp, StoreSection, QLatin1String(k), QLatin1String(v));
        };
        put("FontName", "Liberation Serif");
        put("FontSize", "12");
        put("FontBold", "0");
        // Any non-zero number should count as set, and -1 stands for that here; "0" for FontBold
        // is the opposite case.
        put("FontItalic", "-1");
        put("Color", "65280");   // green
        put("TextColor", "255"); // red
        put("Header", "7");
        QVERIFY(m.store->flush());
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const QFont f = w.Labs[4]->captionFont();
        QCOMPARE(f.family(), QStringLiteral("Liberation Serif"));
        // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels; by the same sum the default
        // 10 points give 13.3, cut to 13.
        QCOMPARE(f.pixelSize(), 16);
        QVERIFY(!f.bold());
        QVERIFY(f.italic());
        QCOMPARE(w.Win->backColor().value(), QColor(0, 255, 0));
        // The cast gives the braced list one element type; without it the loop could not deduce
        // one from pointers of different types.
        for (Label* l : {static_cast<Label*>(w.Rahat), w.Labs[1], w.Lukitext[2], w.Nimit[3]})
            QCOMPARE(l->foreColor(), QColor(255, 0, 0));
        QCOMPARE(AppSettings.Header, std::int16_t(7));
        w.close();
        QCOMPARE(QSettings(m.settingsFile(), QSettings::IniFormat).value("Luckwell/Header").toString(),
                 QStringLiteral("7"));
    }

    // Each row pairs a state of the settings file with whether closing can still save. Damaged
    // text alone must not count as a failure, because the file can be written anew; a folder under
    // the file's name must, whatever was there before.
    void shutDownTellsOfSettingsNotSavedOnlyWhenWritingFailed_data()
    {
        QTest::addColumn<QByteArray>("before");  // the settings file at start; empty: none
        QTest::addColumn<bool>("folderInPlace"); // a folder takes the file's place after start
        QTest::addColumn<bool>("saved");
        QTest::newRow("no file yet") << QByteArray() << false << true;
        QTest::newRow("damaged section header") << QByteArray("[Luckwell\nHeader=2\n") << false << true;
        QTest::newRow("damaged line") << QByteArray("[Luckwell]\nHeader\n=\n") << false << true;
        QTest::newRow("a folder where the file goes") << QByteArray() << true << false;
        QTest::newRow("damaged, then a folder where the file goes")
            << QByteArray("[Luckwell\nHeader=2\n") << true << false;
    }
    void shutDownTellsOfSettingsNotSavedOnlyWhenWritingFailed()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, folderInPlace);
        QFETCH(bool, saved);
        MachineFixture m;
        if (!before.isEmpty()) {
            QFile f(m.settingsFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QVERIFY(m.load());
        if (folderInPlace) {
            // The result is not checked, because in one of the folder rows there is no file to
            // remove. A file left in place would make the mkdir below fail.
            QFile::remove(m.settingsFile());
            QVERIFY(QDir().mkdir(m.settingsFile()));
        }
        // Changed only in memory after loading, so finding 255 in the file later proves that
        // close() wrote it.
        AppSettings.TextColor = 255;
        m.window->close();
        QCOMPARE(m.programEnds, 1);
        QStringList told;
        for (const auto& box : m.messages.shown)
            told << box.text;
        const QString notSaved =
            QStringLiteral("Your settings could not be saved: its name is taken by a folder, a link or "
                           "something else that is "
                           "not a regular file. Check that your configuration folder can be written.");
        // Compares all messages at once: a successful save must be silent, and a failed one must
        // tell exactly once.
        QCOMPARE(told, saved ? QStringList() : QStringList{notSaved});
        if (!saved)
            return;
        QSettings ini(m.settingsFile(), QSettings::IniFormat);
        // A damaged file must have been replaced by a well-formed one; leftovers of the broken
        // lines could show up here as a format error.
        QCOMPARE(ini.status(), QSettings::NoError);
        QCOMPARE(ini.value("Luckwell/TextColor").toString(), QStringLiteral("255"));
    }

    void missingReelFileExplainsAndWritesNothing()
    {
        // A null text leaves the fixture without a reel file. The braces matter: with round
        // brackets this line would declare a function.
        MachineFixture m{QString()};
        QVERIFY(!m.load());
        QCOMPARE(int(m.messages.shown.size()), 1);
        const auto& box = m.messages.shown[0];
        QCOMPARE(box.style, 0);
        QCOMPARE(box.title, QStringLiteral("Orvanta Luckwell"));
        // Alone on the screen: over no window, and no window of the machine made for it.
        QCOMPARE(box.parent, nullptr);
        // Qt sets this attribute when a widget gets its native window, so it shows that the
        // refusal came before the main window was ever created on screen.
        QVERIFY(!m.window->testAttribute(Qt::WA_WState_Created));
        const QString expectedStart =
            QStringLiteral("'Rullat.txt' missing! It should be found at directory '") + QDir::currentPath() +
            QStringLiteral("'.\rIf there're more problems, please contact creator at ");
        QVERIFY2(box.text.startsWith(expectedStart), qPrintable(box.text));
        QVERIFY(box.text.contains(QStringLiteral(".example or ")));
        QVERIFY(box.text.endsWith(
            QStringLiteral(". Remember to tell everything containing to the problem (error message etc.)")));
        // A refused start is reported by load() returning false; the machine does not end the
        // program itself.
        QCOMPARE(m.programEnds, 0);
        QVERIFY(!QFile::exists(m.settingsFile()));
    }

    void damagedReelFileIsRefusedLikeAMissingOne()
    {
        MachineFixture m{QStringLiteral("1,2,3,seven\n")};
        QVERIFY(!m.load());
        QCOMPARE(int(m.messages.shown.size()), 1);
        const QString text = m.messages.shown[0].text;
        QVERIFY2(text.contains(QStringLiteral("'Rullat.txt'")), qPrintable(text));
        QCOMPARE(m.messages.shown[0].parent, nullptr);
        // Entries and lines are counted from one: "seven" is the fourth value on the first line.
        QVERIFY2(text.contains(QStringLiteral("entry 4 (line 1) \"seven\" is not a whole number")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("please contact creator at ")));
        QVERIFY(!QFile::exists(m.settingsFile()));
    }

    // The strips need 15 + 12 + 10 = 37 numbers, and reading must stop there. Each row puts
    // something after them that would be refused or costly if it were read.
    void reelFileIsReadUpToItsLastNumberWhateverFollows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size"); // the file is made this long with a hole of zero bytes
        const QByteArray numbers = sampleStripText().toUtf8();
        const qsizetype big = 3 << 20; // well past any limit a reader might set
        QByteArray notes;
        while (notes.size() < big)
            notes += "Notes of the strip's maker, one line of many.\r\n";
        QTest::newRow("long tail of lines") << numbers + notes << qint64(0);
        QByteArray sameLine = numbers;
        sameLine.chop(1); // the tail goes on from the 37th number, on its line
        // The 99 would be a valid 38th number and "seven" is refused when it stands among the
        // first 37, so this row passes only if neither is taken in.
        QTest::newRow("long tail on the last number's line")
            << sameLine + ",99,seven" + QByteArray(big, 'x') << qint64(0);
        QTest::newRow("long tail of bytes of no text") << numbers + QByteArray(big, '\xff') << qint64(0);
        QTest::newRow("a hundred megabytes") << numbers << qint64(100) * 1024 * 1024;
    }
    void reelFileIsReadUpToItsLastNumberWhateverFollows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        // Starts without a reel file, because the test writes its own bytes under that name before
        // loading.
        MachineFixture m{QString()};
        QFile f(QDir(m.dataDir()).filePath(StripFileName));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        if (size > 0)
            QVERIFY(f.resize(size));
        // Closing pushes the buffered bytes to disk before the machine reads the file.
        f.close();
        QVERIFY(m.load());
        QVERIFY(m.messages.shown.empty());
        // parseStrips gives either strips or something else; std::get throws if the sample itself
        // did not parse, so a bad sample cannot pass unnoticed.
        const auto sample = std::get<Strips>(parseStrips(sampleStripText()));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(m.window->strip(k), sample[static_cast<size_t>(k)]);
    }

    void reelsShowTheirStripAroundTheStartPosition()
    {
        MachineFixture m;
        // Each draw is multiplied by the strip's length and cut to a whole number: 0.99 * 15 =
        // 14.85 gives 14, 0.5 * 12 gives 6, and 0.0 * 10 gives 0.
        m.random.script = {0.99, 0.5, 0.0}; // start positions 14, 6, 0
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // Five steps after the draw: each position moved on by five, cyclically.
        QCOMPARE(w.reelPosition(0), (14 + 5) % 15);
        QCOMPARE(w.reelPosition(1), (6 + 5) % 12);
        QCOMPARE(w.reelPosition(2), 5);
        for (int k = 0; k < 3; ++k) {
            const int len = StripLengths[k];
            for (int j = 0; j < 5; ++j) {
                // Cell j shows the strip entry j places before the reel's position. In C++ the
                // remainder of a negative number is negative, so the length is added and the
                // remainder taken again: position 2 with j = 4 on 15 entries gives -2, then 13.
                const int index = ((w.reelPosition(k) - j) % len + len) % len;
                QCOMPARE(fruitOf(w, w.cell(k, j)->picture()), w.strip(k)[index]);
            }
        }
    }

    void rullatWrapsAndIgnoresOtherIndexes()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // Reel 2 has 10 entries, so 9 is its last position and the next step must wrap to 0.
        w.setReelPosition(2, 9);
        w.Rullat(2);
        QCOMPARE(w.reelPosition(2), 0);
        QVERIFY(w.cell(2, 0)->picture() == w.pictures().Kuvio(w.strip(2)[0]));
        const std::array<int, 3> before = {w.reelPosition(0), w.reelPosition(1), w.reelPosition(2)};
        const Picture top = w.cell(0, 0)->picture();
        for (int bad : {-1, 3, 32767}) {
            w.Rullat(bad);
            // The extra brackets keep the commas inside the braces from splitting the macro's
            // arguments.
            QCOMPARE((std::array<int, 3>{w.reelPosition(0), w.reelPosition(1), w.reelPosition(2)}), before);
        }
        QVERIFY(w.cell(0, 0)->picture() == top);
        // A step moves the pictures themselves down the reel.
        const Picture second = w.cell(1, 1)->picture();
        w.stepReel(1);
        QVERIFY(w.cell(1, 2)->picture() == second);
    }

    void fileExistsOnlyForOrdinaryVisibleFiles()
    {
        MachineFixture m;
        // The window is made but not loaded, which is enough for FileExists.
        m.create();
        QDir(m.dataDir()).mkdir(QStringLiteral("folder"));
        QFile hidden(QDir(m.dataDir()).filePath(QStringLiteral(".hidden")));
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        hidden.close();
        const Hedelma& w = *m.window;
        QVERIFY(w.FileExists(QStringLiteral("Rullat.txt")));
        QVERIFY(w.FileExists(QDir(m.dataDir()).filePath(QStringLiteral("Rullat.txt"))));
        QVERIFY(!w.FileExists(QStringLiteral("folder")));
        QVERIFY(!w.FileExists(QStringLiteral(".hidden")));
        QVERIFY(!w.FileExists(QStringLiteral("nothing.txt")));
        QVERIFY(!w.FileExists(QString()));
    }

    void aMachineOnFakesLeavesNoFolderBehind()
    {
        // The paths are copied out because the fixture is gone when they are checked. The inner
        // block ends its life first, with a write still pending that must not bring a folder back.
        QString data, config;
        {
            MachineFixture m;
            QVERIFY(m.load());
            data = m.dataDir();
            config = m.configDir();
            // Saved but not yet written: the store writes it when it goes.
            m.store->saveSetting(StoreApp, StoreSection, QStringLiteral("Header"), QStringLiteral("1"));
        }
        QVERIFY2(!QFileInfo::exists(config), qPrintable(config));
        QVERIFY2(!QFileInfo::exists(data), qPrintable(data));
    }

    void storedSkinIsOnTheReelsFromTheStart()
    {
        MachineFixture m;
        const QString base = QDir(m.configDir()).filePath(QStringLiteral("Plain"));
        // Writes Plain5.bmp to Plain12.bmp, one for each fruit slot. The red value runs from 100
        // to 240 in steps of 20, so all eight pictures differ and fruitOf can tell them apart.
        for (int slot = 5; slot <= 12; ++slot) {
            QImage img(50, 50, QImage::Format_RGB32);
            img.fill(QColor(slot * 20, 0, 0));
            QVERIFY(img.save(base + QString::number(slot) + QStringLiteral(".bmp"), "BMP"));
        }
        m.store->saveSetting(StoreApp, StoreSection, QStringLiteral("SkinFile"), base);
        QVERIFY(m.store->flush());
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QCOMPARE(AppSettings.SkinName, QString()); // no description file
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 5; ++j) {
                // The cell must hold a fruit of the current set and, by the loop below, none of
                // the originals. Cells filled before the skin was read would fail here.
                QVERIFY(fruitOf(w, w.cell(k, j)->picture()) >= 0);
                for (int i = 0; i < 8; ++i)
                    QVERIFY(!(w.cell(k, j)->picture() == w.pictures().Oripic(5 + i)));
            }
        QVERIFY(w.pictures().Oripic(0) == w.pictures().background()); // the skin had no background
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestMachine)
#include "test_machine.moc"
