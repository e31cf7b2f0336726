// Rules that need no window: the reel file, stored numbers, the settings round trip and
// skin paths.

#include "appearance/skin.h"
#include "core/app_settings.h"
#include "core/strip_file.h"
#include "platform/qt_services.h"
#include "support/fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

// Turns a strip into comma text, so a failing QCOMPARE prints readable numbers and the expected
// strips can be written as plain strings.
static QString joined(const std::vector<int>& v)
{
    QStringList parts;
    for (int x : v)
        parts << QString::number(x);
    return parts.join(QLatin1Char(','));
}

// Qt Test runs each slot on its own and, where a slot of the same name with _data exists, once per
// row of that table. There is no init() here, so a test that touches the global AppSettings has to
// reset it itself.
class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commasAndLineBreaksGiveTheSameStrips_data()
    {
        QTest::addColumn<QString>("text");
        // Multiplying by 5 modulo 8 visits all eight fruits before repeating: 0,5,2,7,4,1,6,3.
        // Neighbours always differ, so a lost, doubled or shifted entry changes the strips
        // compared below.
        QStringList numbers;
        for (int i = 0; i < StripEntries; ++i)
            numbers << QString::number((i * 5) % 8);
        QTest::newRow("one line") << numbers.join(QLatin1Char(','));
        QTest::newRow("one per line, CR LF") << numbers.join(QStringLiteral("\r\n"));
        QTest::newRow("one per line, LF, blanks")
            << QStringLiteral("  ") + numbers.join(QStringLiteral(" \n\t"));
        // The comma that ends the first line and the line break after it must count as one
        // separator; read as two, they would leave an empty 16th entry.
        QTest::newRow("mixed, trailing commas")
            << numbers.mid(0, 15).join(QLatin1Char(',')) + QStringLiteral(",\n") +
                   numbers.mid(15).join(QStringLiteral(" , ")) + QStringLiteral("\n");
        // The tail holds a number out of range, a word and a negative. Each would be an error
        // among the first 37 entries, so this row passes only if nothing after them is checked.
        QTest::newRow("blank lines, extra numbers after the 37th")
            << QStringLiteral("\n\n") + numbers.join(QStringLiteral("\n\n")) + QStringLiteral("\n9,x,-4\n");
    }
    void commasAndLineBreaksGiveTheSameStrips()
    {
        QFETCH(QString, text);
        const auto parsed = parseStrips(text);
        // QVERIFY leaves the test on failure, so std::get below is reached only when the variant
        // holds strips.
        QVERIFY(std::holds_alternative<Strips>(parsed));
        const Strips& s = std::get<Strips>(parsed);
        // The 37 entries are cut into 15, 12 and 10. The second strip starts at i = 15, where 75 %
        // 8 = 3, and the third at i = 27, where 135 % 8 = 7.
        QCOMPARE(joined(s[0]), QStringLiteral("0,5,2,7,4,1,6,3,0,5,2,7,4,1,6"));
        QCOMPARE(joined(s[1]), QStringLiteral("3,0,5,2,7,4,1,6,3,0,5,2"));
        QCOMPARE(joined(s[2]), QStringLiteral("7,4,1,6,3,0,5,2,7,4"));
    }

    void badStripFilesNameTheFirstBadEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("what");
        const QString fifteen = QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n");
        // With 15 + 2 entries present, the error points at the first missing one, the 18th. The
        // final line break does not move the reported line on to 3.
        QTest::newRow("too few") << fifteen + QStringLiteral("2,2\n") << 18 << 2
                                 << QStringLiteral("only 17 of the 37");
        QTest::newRow("empty file") << QString() << 1 << 1 << QStringLiteral("only 0 of the 37");
        // This text is also too short, but the bad word at entry 15 + 2 = 17 is reported ahead of
        // the shortage.
        QTest::newRow("word") << fifteen + QStringLiteral("2,pear,2") << 17 << 2
                              << QStringLiteral("\"pear\" is not a whole number");
        QTest::newRow("fraction") << QStringLiteral("1.5") << 1 << 1 << QStringLiteral("not a whole number");
        // Fruit numbers run from 0 to 7, so 8 is the smallest one refused.
        QTest::newRow("eight") << fifteen + QStringLiteral("8") << 16 << 2
                               << QStringLiteral("8 is not a fruit number");
        QTest::newRow("negative") << QStringLiteral("3\n-1") << 2 << 2
                                  << QStringLiteral("-1 is not a fruit number");
        QTest::newRow("empty field") << QStringLiteral("1,,2") << 2 << 1 << QStringLiteral("is empty");
    }
    void badStripFilesNameTheFirstBadEntry()
    {
        QFETCH(QString, text);
        QFETCH(int, entry);
        QFETCH(int, line);
        QFETCH(QString, what);
        const auto parsed = parseStrips(text);
        QVERIFY(std::holds_alternative<StripError>(parsed));
        const StripError& e = std::get<StripError>(parsed);
        QCOMPARE(e.entry, entry);
        QCOMPARE(e.line, line);
        // Only a fragment has to match, so the wording around it may change; on failure the whole
        // message is printed.
        QVERIFY2(e.what.contains(what), qPrintable(e.what));
    }

    void storedNumbersConvertOrFallBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << QStringLiteral("12") << -32768LL << 32767LL << true << 12LL;
        QTest::newRow("blanks") << QStringLiteral(" -1 ") << -32768LL << 32767LL << true << -1LL;
        // A tie goes to the even neighbour: 10.5 gives 10, where rounding half up would give 11.
        QTest::newRow("decimal rounds to even")
            << QStringLiteral("10.5") << -32768LL << 32767LL << true << 10LL;
        // A number outside the limits yields no value at all. Wrapped to 16 bits, 40000 would have
        // come out as -25536.
        QTest::newRow("16-bit overflow") << QStringLiteral("40000") << -32768LL << 32767LL << false << 0LL;
        QTest::newRow("32-bit colour")
            << QStringLiteral("16711680") << -2147483648LL << 2147483647LL << true << 16711680LL;
        QTest::newRow("text") << QStringLiteral("blue") << -32768LL << 32767LL << false << 0LL;
        QTest::newRow("empty") << QStringLiteral("") << -32768LL << 32767LL << false << 0LL;
        // Qt's own text-to-double conversion accepts "nan", so a successful conversion alone does
        // not make a usable number.
        QTest::newRow("nan") << QStringLiteral("nan") << -32768LL << 32767LL << false << 0LL;
    }
    void storedNumbersConvertOrFallBack()
    {
        QFETCH(QString, text);
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(bool, valid);
        QFETCH(qint64, value);
        const auto v = settingNumber(text, min, max);
        QCOMPARE(v.has_value(), valid);
        // An empty optional must not be dereferenced; the 0 in the invalid rows only fills the
        // column.
        if (valid)
            QCOMPARE(*v, value);
    }

    void settingsRoundTripAndBadValuesReadAsDefaults()
    {
        QTemporaryDir dir;
        resetAppSettings();
        {
            // The inner block ends this store's life before a second one opens the same folder, so
            // the values checked later have to come from what was saved there.
            IniSettingsStore store(dir.path());
            ReadSettings(store, QStringLiteral("/games/here"));
            // With nothing stored yet, the folder passed in becomes the skin folder. In the second
            // half "/elsewhere" loses to the saved one.
            QCOMPARE(AppSettings.SkinDir, QStringLiteral("/games/here"));
            QCOMPARE(AppSettings.Color, 16711680);
            // Outer blanks, a comma and quotes all have a meaning in INI text, so this name
            // survives only if it is escaped on writing and restored on reading.
            AppSettings.SkinName = QStringLiteral(" Night, \"blue\" ");
            AppSettings.FontBold = -1;
            AppSettings.Header = 2;
            AppSettings.TextColor = 255;
            QVERIFY(WriteSettings(store));
        }
        // Without this reset the values set above would still be in memory, and the checks would
        // pass even if nothing had been read back.
        resetAppSettings();
        {
            IniSettingsStore store(dir.path());
            ReadSettings(store, QStringLiteral("/elsewhere"));
            QCOMPARE(AppSettings.SkinName, QStringLiteral(" Night, \"blue\" "));
            QCOMPARE(AppSettings.SkinDir, QStringLiteral("/games/here"));
            QCOMPARE(AppSettings.FontBold, std::int16_t(-1));
            QCOMPARE(AppSettings.Header, std::int16_t(2));
            QCOMPARE(AppSettings.TextColor, 255);
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("FontSize"), QStringLiteral("huge"));
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("Quit"), QStringLiteral("99999"));
            // This is 2 to the power 32, one past what 32 bits can hold. Cut to 32 bits it would
            // read as 0, not as the default 16711680 expected below.
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("Color"), QStringLiteral("4294967296"));
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("Sound"), QStringLiteral("2"));
            ReadSettings(store, QString());
            QCOMPARE(AppSettings.FontSize, std::int16_t(10));
            QCOMPARE(AppSettings.Quit, std::int16_t(0));
            QCOMPARE(AppSettings.Color, 16711680);
            QCOMPARE(AppSettings.Sound, std::int16_t(2)); // a number in range is kept as it is
        }
    }

    void skinBasePathAddsOneSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("base");
        QTest::newRow("folder") << QStringLiteral("/home/me/skins") << QStringLiteral("/home/me/skins/Night");
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/Night");
        // A closing backslash counts as a separator too, so no slash is added after it.
        QTest::newRow("drive root") << QStringLiteral("C:\\") << QStringLiteral("C:\\Night");
        QTest::newRow("trailing slash")
            << QStringLiteral("/home/me/skins/") << QStringLiteral("/home/me/skins/Night");
    }
    void skinBasePathAddsOneSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, base);
        QCOMPARE(skinBasePath(folder, QStringLiteral("Night")), base);
        // The picture number and the extension join the base directly, as in
        // "/home/me/skins/Night12.bmp"; the base is a file name prefix, not a folder.
        QCOMPARE(skinPictureFile(base, 12), base + QStringLiteral("12.bmp"));
        QCOMPARE(skinDescriptionFile(base), base + QStringLiteral(".rlk"));
    }
};

// This main creates only a QCoreApplication, so a test that needs a widget or a window cannot be
// added to this class as it stands.
QTEST_GUILESS_MAIN(TestRules)
#include "test_rules.moc"
