// The rules of the game, without any window: the pay rule and the closing sound, the reel
// file, stored numbers, the card of the double-up, the Top 10 list, the scramble of its store,
// and the file names of a skin.

#include "presentation/folder_lists.h"
#include "presentation/font_caption.h"
#include "rules/double_up.h"
#include "rules/money.h"
#include "rules/pay_rule.h"
#include "rules/scramble.h"
#include "rules/skin_paths.h"
#include "rules/stored_number.h"
#include "rules/strip_file.h"
#include "rules/top10_list.h"

#include <QStringList>
#include <QtTest>
#include <limits>

namespace {

constexpr qint64 Max64 = std::numeric_limits<qint64>::max();
constexpr qint64 Min64 = std::numeric_limits<qint64>::min();
// The value the double-up tests expect when a stake would pass the top of the 64-bit range: it
// stays at the limit.
constexpr qint64 Most = Max64;

// The strips are compared as text, so one comparison covers both length and order, and a failure
// prints the two strips in full. An empty vector gives an empty string.
QString joined(const std::vector<int>& v)
{
    QStringList parts;
    for (int x : v)
        parts << QString::number(x);
    return parts.join(QLatin1Char(','));
}

// A middle row written as three characters: a digit is that fruit, a letter a picture that is
// no fruit (the same letter, the same picture).
std::array<Symbol, 3> row(const char* cells)
{
    std::array<Symbol, 3> r{};
    for (int i = 0; i < 3; ++i) {
        const char c = cells[i];
        // Letters count down from -1, so 'a' is -1 and 'b' is -2: two letters are equal just when
        // they name the same picture, and neither can be mistaken for fruit 0 to 7. "a33" becomes
        // -1, 3, 3. The text must hold at least three characters, as its length is not checked
        // here.
        r[static_cast<size_t>(i)] = c >= '0' && c <= '7' ? c - '0' : -1 - (c - 'a');
    }
    return r;
}

// A list written compactly: "100 90 80" gives rows r0:100, r1:90, r2:80 and the rest r3:0...
top10::List listOf(const QString& scores)
{
    top10::List list;
    const QStringList parts = scores.split(u' ', Qt::SkipEmptyParts);
    for (int n = 0; n < top10::RowCount; ++n) {
        const auto i = static_cast<size_t>(n);
        list[i].name = QStringLiteral("r%1").arg(n);
        // Scores that are left out become 0, and those beyond the last row are ignored. The names
        // carry the starting row number, so after an insertion a test can see which rows moved and
        // which one fell off.
        list[i].score = n < parts.size() ? parts[n].toLongLong() : 0;
    }
    return list;
}

// Gives "name:score" for each row in order, the form in which the expected lists below are
// written.
QString describe(const top10::List& list)
{
    QStringList out;
    for (const top10::Entry& e : list)
        out << e.name + u':' + QString::number(e.score);
    return out.join(u' ');
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data fills a table, and
// the slot of the same name without the ending runs once per row, reading it with QFETCH; the
// column names and types must match in both. The slots share no members, so their order does not
// matter. A failed QCOMPARE or QVERIFY leaves the slot at once, which is why checks that guard a
// later access come first.
class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --- the pay rule ---

    void payFactorOfEveryRowOfFruits()
    {
        const int Triple[8] = {20, 17, 15, 12, 10, 7, 5, 2};
        // The first index is the left fruit, the second the fruit of the pair in the middle and on
        // the right. Fruits 0, 1, 1 give FirstAndPair[0][1] = 17, and 5, 7, 7 give 0. The zeros on
        // the diagonal are not read, as equal fruits are three of a kind and use Triple.
        const int FirstAndPair[6][8] = {
            {0, 17, 15, 12, 10, 7, 5, 2}, {17, 0, 12, 10, 8, 6, 4, 2}, {15, 13, 0, 9, 7, 5, 3, 1},
            {12, 10, 9, 0, 6, 4, 3, 1},   {10, 8, 7, 6, 0, 3, 2, 1},   {7, 6, 5, 4, 3, 0, 1, 0},
        };
        // Goes through all 512 middle rows, so a change to any single factor shows up here.
        for (int a = 0; a < 8; ++a)
            for (int b = 0; b < 8; ++b)
                for (int c = 0; c < 8; ++c) {
                    // Zero stays for whatever the two branches leave out: a pair on the left such
                    // as 2, 2, 3, three different fruits, or a pair behind fruit 6 or 7. The limit
                    // a <= 5 also keeps the index inside the six rows of the table.
                    int expected = 0;
                    if (a == b && b == c)
                        expected = Triple[a];
                    else if (a != b && b == c && a <= 5)
                        expected = FirstAndPair[a][b];
                    QCOMPARE(payFactor(a, b, c), expected);
                }
    }

    // Two equal pictures are not enough for a win, they must be fruits as well. These rows put the
    // negative numbers in each place where the pay rule compares or looks up a fruit.
    void picturesThatAreNoFruitNeverPay_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::newRow("three of the same") << "aaa";
        QTest::newRow("best fruit, stale pair") << "0aa";
        QTest::newRow("stale first, pair") << "a33";
        QTest::newRow("pair on the left") << "22a";
        QTest::newRow("three different") << "abc";
    }
    void picturesThatAreNoFruitNeverPay()
    {
        QFETCH(QString, cells);
        // The Latin-1 bytes are a temporary that lives until the end of this statement. That is
        // long enough, because row() copies the three cells into an array.
        const auto r = row(cells.toLatin1().constData());
        QCOMPARE(payFactor(r[0], r[1], r[2]), 0);
    }

    void closingSoundRules_data()
    {
        // Each reel written as three fruit digits: above, on and below the pay line; "H" marks
        // a held reel. Fruit 9 stands for a picture that is no fruit.
        QTest::addColumn<QString>("reels");
        // The factor is handed in and not worked out from the reels. The "paid" row has 1, 4, 7 on
        // the pay line, which pays nothing, yet passes 5 to show that a win gives Chih even with a
        // reel held.
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("sound"); // 0 none, 1 Chih, 2 Dou
        QTest::newRow("no hold") << "012 345 670" << 0 << 1;
        QTest::newRow("paid") << "H012 345 670" << 5 << 1;
        // Left and middle both show 3, and the free right reel stopped on 4 with a 3 right above
        // and below the line. One step more or less would have made three of a kind, hence Dou. In
        // the next row the right reel shows 4, 5, 4, with no 3 in sight, hence Chih.
        QTest::newRow("pair left-middle, right free, near miss") << "H030 H131 343" << 0 << 2;
        QTest::newRow("pair left-middle, right free, no near miss") << "H030 H131 454" << 0 << 1;
        QTest::newRow("left=right, middle free, near miss") << "H131 343 H232" << 0 << 2;
        QTest::newRow("left=right, middle free, left held, far") << "H131 555 H232" << 0 << 1;
        // Differs from the row above only in the left reel being free, and that alone turns Chih
        // into Dou, although the middle reel shows no 3 at all.
        QTest::newRow("left=right, middle free, left free, far") << "131 555 H232" << 0 << 2;
        // A 6 next to the line on the right would have given 5, 6, 6, which pays 1. With 7 in
        // front, as in the next row, the same pair pays nothing, so the near miss does not count.
        QTest::newRow("right free, near miss, valuable first") << "H050 161 626" << 0 << 2;
        QTest::newRow("right free, near miss, cheap first") << "H070 161 626" << 0 << 1;
        QTest::newRow("right free, no near miss") << "H050 161 222" << 0 << 1;
        // Here the middle reel is the one that just missed: a 6 on the line would have given 4, 6,
        // 6. The row below has a picture that is no fruit on the left, so that pair could not have
        // paid.
        QTest::newRow("right held, middle free, near miss") << "040 626 H262" << 0 << 2;
        QTest::newRow("right held, middle free, near miss, no fruit first") << "090 626 H262" << 0 << 1;
        QTest::newRow("right held, middle free, far") << "040 626 H777" << 0 << 1;
        // With just the left reel free no sound is expected at all, unlike the other rows that pay
        // nothing.
        QTest::newRow("middle and right held") << "040 H626 H262" << 0 << 0;
    }
    void closingSoundRules()
    {
        QFETCH(QString, reels);
        QFETCH(int, factor);
        QFETCH(int, sound);
        std::array<bool, 3> held{};
        std::array<ReelColumn, 3> column;
        const QStringList parts = reels.split(QLatin1Char(' '));
        for (int k = 0; k < 3; ++k) {
            QString p = parts[k];
            // The mark has to be taken off before the digits are read, otherwise p[0] would be the
            // "H" and each picture would move down one place.
            held[k] = p.startsWith(QLatin1Char('H'));
            if (held[k])
                p.remove(0, 1);
            for (int r = 0; r < 3; ++r) {
                const int f = p[r].digitValue();
                // The digit 9 becomes -1, a value outside the fruits 0 to 7.
                column[k][r] = f < 8 ? f : -1;
            }
        }
        // The result is compared as a number, so the sound column depends on the numeric values of
        // the enumerators: 0, 1 and 2 must keep their meaning.
        QCOMPARE(int(closingSound(held, factor, column)), sound);
    }

    // --- the reel file ---

    void commasAndLineBreaksGiveTheSameStrips_data()
    {
        QTest::addColumn<QString>("text");
        QStringList numbers;
        // Steps of 5 modulo 8 give 0, 5, 2, 7, 4, 1, 6, 3 and then repeat. The three strips take
        // 15, 12 and 10 entries, so they start at entries 0, 15 and 27 with fruits 0, 3 and 7. A
        // strip cut one entry too early or too late would differ at once.
        for (int i = 0; i < StripEntries; ++i)
            numbers << QString::number((i * 5) % 8);
        QTest::newRow("one line") << numbers.join(QLatin1Char(','));
        QTest::newRow("one per line, CR LF") << numbers.join(QStringLiteral("\r\n"));
        QTest::newRow("one per line, LF, blanks")
            << QStringLiteral("  ") + numbers.join(QStringLiteral(" \n\t"));
        // A comma followed by a line break is one separator, not an empty field between two. Two
        // commas in a row are an error, as the "empty field" row of the next test shows.
        QTest::newRow("mixed, trailing commas")
            << numbers.mid(0, 15).join(QLatin1Char(',')) + QStringLiteral(",\n") +
                   numbers.mid(15).join(QStringLiteral(" , ")) + QStringLiteral("\n");
        // Reading stops being strict after the 37th number: 9, x and -4 would each be refused
        // earlier in the file.
        QTest::newRow("blank lines, extra numbers after the 37th")
            << QStringLiteral("\n\n") + numbers.join(QStringLiteral("\n\n")) + QStringLiteral("\n9,x,-4\n");
    }
    void commasAndLineBreaksGiveTheSameStrips()
    {
        QFETCH(QString, text);
        const auto parsed = parseStrips(text);
        // Has to come before std::get, which throws when the variant holds the error instead.
        QVERIFY(std::holds_alternative<Strips>(parsed));
        const Strips& s = std::get<Strips>(parsed);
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
        // When numbers run out, the entry named is the first one absent: 17 were found, so 18. The
        // line stays 2 although the text ends with a line break.
        QTest::newRow("too few") << fifteen + QStringLiteral("2,2\n") << 18 << 2
                                 << QStringLiteral("only 17 of the 37");
        QTest::newRow("empty file") << QString() << 1 << 1 << QStringLiteral("only 0 of the 37");
        QTest::newRow("word") << fifteen + QStringLiteral("2,pear,2") << 17 << 2
                              << QStringLiteral("\"pear\" is not a whole number");
        QTest::newRow("fraction") << QStringLiteral("1.5") << 1 << 1 << QStringLiteral("not a whole number");
        QTest::newRow("eight") << fifteen + QStringLiteral("8") << 16 << 2
                               << QStringLiteral("8 is not a fruit number");
        QTest::newRow("negative") << QStringLiteral("3\n-1") << 2 << 2
                                  << QStringLiteral("-1 is not a fruit number");
        QTest::newRow("empty field") << QStringLiteral("1,,2") << 2 << 1 << QStringLiteral("is empty");
        // This number is larger than a 64-bit integer can hold, but it is still a whole number.
        // The message must call it out of range and quote every digit, not treat it as a word.
        QTest::newRow("twenty digits")
            << QStringLiteral("3,12345678901234567890") << 2 << 1
            << QStringLiteral("12345678901234567890 is not a fruit number from 0 to 7");
        QTest::newRow("sign alone") << QStringLiteral("3,-") << 2 << 1
                                    << QStringLiteral("\"-\" is not a whole number");
        // The quotation marks on both sides of the cut word pin down exactly how much of it is
        // kept, so a file of junk cannot make a message of endless length.
        QTest::newRow("long word is cut") << QStringLiteral("x").repeated(5000) << 1 << 1
                                          << QStringLiteral("\"xxxxxxxxxxxxxxxxxxxx\u2026\" is not");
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
        // Compares just the telling part, so the rest of the sentence may be reworded. On failure
        // the whole message is printed.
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
        // A half goes to the even neighbour: 10.5 gives 10, where rounding halves up would give
        // 11.
        QTest::newRow("decimal rounds to even")
            << QStringLiteral("10.5") << -32768LL << 32767LL << true << 10LL;
        // A number outside the range gives no value at all. It is neither clamped to 32767 nor
        // wrapped to a negative number.
        QTest::newRow("16-bit overflow") << QStringLiteral("40000") << -32768LL << 32767LL << false << 0LL;
        QTest::newRow("32-bit colour")
            << QStringLiteral("16711680") << -2147483648LL << 2147483647LL << true << 16711680LL;
        QTest::newRow("text") << QStringLiteral("blue") << -32768LL << 32767LL << false << 0LL;
        QTest::newRow("empty") << QStringLiteral("") << -32768LL << 32767LL << false << 0LL;
        // Text-to-double conversions commonly accept "nan", and converting that to an integer is
        // undefined, so it must be turned down like any other text.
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
        // The value column means nothing in the refused rows, and reading an empty optional is
        // undefined.
        if (valid)
            QCOMPARE(*v, value);
    }

    // --- the double-up card ---

    void cardRulesGiveSuitValueTextAndColour()
    {
        // The suit is one of four equal quarters of [0, 1): 0.2499 is still in the first, 0.25
        // opens the second. The value cuts the same range into thirteen parts and counts from 1,
        // so 0.9999 gives 13.
        QCOMPARE(doubleup::suitOf(0.0), 0);
        QCOMPARE(doubleup::suitOf(0.2499), 0);
        QCOMPARE(doubleup::suitOf(0.25), 1);
        QCOMPARE(doubleup::suitOf(0.9999), 3);
        QCOMPARE(doubleup::valueOf(0.0), 1);
        QCOMPARE(doubleup::valueOf(0.9999), 13);
        // A generator that strays off [0, 1) still deals a real card.
        QCOMPARE(doubleup::suitOf(1.0), 3);
        QCOMPARE(doubleup::valueOf(-0.5), 1);
        // The number must be limited while it is still a double, as converting one this large to
        // an integer is undefined.
        QCOMPARE(doubleup::valueOf(1e300), 13);
        const QStringList texts = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        for (int v = 1; v <= 13; ++v)
            QCOMPARE(doubleup::valueText(v), texts[v - 1]);
        QVERIFY(doubleup::isRedSuit(0) && doubleup::isRedSuit(2));   // hearts, diamonds
        QVERIFY(!doubleup::isRedSuit(1) && !doubleup::isRedSuit(3)); // spades, clubs
    }

    void hugeStakesSaturateInsteadOfOverflowing()
    {
        // Two to the power 62 is the smallest power of two whose double, 2 to the power 63, no
        // longer fits: it is one more than the largest value. Signed overflow is undefined, so the
        // limit must be tested before the sum is made.
        const std::int64_t half = std::int64_t{1} << 62;
        auto won = doubleup::settle({half, half}, true);
        QCOMPARE(won.Viime, Most);
        QCOMPARE(won.Voitettu, Most);
        won = doubleup::settle({Most, Most}, true);
        QCOMPARE(won.Viime, Most);
        QCOMPARE(won.Voitettu, Most);
        // A loss clears both amounts, however large they were.
        const auto lost = doubleup::settle({Most, Most}, false);
        QCOMPARE(lost.Viime, 0);
        QCOMPARE(lost.Voitettu, 0);
    }

    // --- the rules ---

    void scoreValueReadsTheNumberAtTheStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("blank, digits, junk") << QStringLiteral(" 12abc") << qint64(12);
        QTest::newRow("no number") << QStringLiteral("abc") << qint64(0);
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("negative") << QStringLiteral("-5") << qint64(-5);
        QTest::newRow("plus") << QStringLiteral("+7") << qint64(7);
        QTest::newRow("blanks and tab") << QStringLiteral("  \t 40") << qint64(40);
        QTest::newRow("fraction dropped") << QStringLiteral("12.9") << qint64(12);
        // The fraction is cut off and not rounded down, so the result is -12 and not -13.
        QTest::newRow("negative fraction") << QStringLiteral("-12.9") << qint64(-12);
        QTest::newRow("blank inside ends it") << QStringLiteral("1 2") << qint64(1);
        // A sign counts only with a digit directly behind it. Blanks are skipped before the
        // number, not inside it.
        QTest::newRow("sign alone") << QStringLiteral("- 5") << qint64(0);
        QTest::newRow("largest") << QStringLiteral(" 9223372036854775807") << Max64;
        // The smallest value has no positive counterpart in 64 bits, so reading the digits as a
        // positive number and negating at the end would not reach it without overflow.
        QTest::newRow("smallest") << QStringLiteral("-9223372036854775808") << Min64;
        QTest::newRow("too large saturates") << QStringLiteral(" 9223372036854775808") << Max64;
        QTest::newRow("far too large") << QStringLiteral("123456789012345678901234567890") << Max64;
        QTest::newRow("too small saturates") << QStringLiteral("-99999999999999999999") << Min64;
    }
    void scoreValueReadsTheNumberAtTheStart()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        QCOMPARE(qint64(top10::scoreValue(text)), value);
    }

    void storedScoreHasOneBlankBeforeANonNegativeNumber_data()
    {
        QTest::addColumn<qint64>("score");
        QTest::addColumn<QString>("text");
        // The blank stands where a negative number has its minus sign.
        QTest::newRow("zero") << qint64(0) << QStringLiteral(" 0");
        QTest::newRow("positive") << qint64(85) << QStringLiteral(" 85");
        QTest::newRow("negative") << qint64(-5) << QStringLiteral("-5");
        QTest::newRow("largest") << Max64 << QStringLiteral(" 9223372036854775807");
        QTest::newRow("smallest") << Min64 << QStringLiteral("-9223372036854775808");
    }
    void storedScoreHasOneBlankBeforeANonNegativeNumber()
    {
        QFETCH(qint64, score);
        QFETCH(QString, text);
        QCOMPARE(top10::storedScore(score), text);
        // Reads the stored text back, which ties the two functions together: the leading blank
        // must not disturb scoreValue, and both ends of the range must survive.
        QCOMPARE(qint64(top10::scoreValue(text)), score);
    }

    // Row -1 means that the score did not make the list, which must then stay as it was.
    void enterGoesAboveTheFirstRowItBeats_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<qint64>("score");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        // The rows with 100 and 90 are not beaten, 80 is the first that is, so 85 takes row 2. The
        // rest move down one and r9:10 drops off the end.
        QTest::newRow("85 into 100..10") << "100 90 80 70 60 50 40 30 20 10" << qint64(85) << 2
                                         << "r0:100 r1:90 new:85 r2:80 r3:70 r4:60 r5:50 r6:40 r7:30 r8:20";
        // An equal score does not beat a row, so the new 50 goes below the three already there and
        // whoever came first stays ahead.
        QTest::newRow("ties go below") << "100 50 50 50 40 30 20 10 5 1" << qint64(50) << 4
                                       << "r0:100 r1:50 r2:50 r3:50 new:50 r4:40 r5:30 r6:20 r7:10 r8:5";
        QTest::newRow("best of all") << "100 90 80 70 60 50 40 30 20 10" << qint64(101) << 0
                                     << "new:101 r0:100 r1:90 r2:80 r3:70 r4:60 r5:50 r6:40 r7:30 r8:20";
        QTest::newRow("just beats the last")
            << "100 90 80 70 60 50 40 30 20 10" << qint64(11) << 9
            << "r0:100 r1:90 r2:80 r3:70 r4:60 r5:50 r6:40 r7:30 r8:20 new:11";
        QTest::newRow("equal to the last") << "100 90 80 70 60 50 40 30 20 10" << qint64(10) << -1
                                           << "r0:100 r1:90 r2:80 r3:70 r4:60 r5:50 r6:40 r7:30 r8:20 r9:10";
    }
    void enterGoesAboveTheFirstRowItBeats()
    {
        QFETCH(QString, before);
        QFETCH(qint64, score);
        QFETCH(int, row);
        QFETCH(QString, after);
        top10::List list = listOf(before);
        // Must be asked before enter() changes the list. Once 11 has taken the last row, for
        // example, another 11 would no longer be good enough.
        QCOMPARE(top10::goodEnough(list, score), row >= 0);
        const std::optional<int> took = top10::enter(list, QStringLiteral("new"), score);
        QCOMPARE(took.value_or(-1), row);
        QCOMPARE(describe(list), after);
    }

    // The texts cover several bytes per letter, blanks at the start, and characters with a meaning
    // of their own in ini files or markup, since any of these could be lost on the way through a
    // store.
    void scrambleTwiceGivesTheBytesBack_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("Lady Luck");
        QTest::newRow("utf-8") << QStringLiteral("Jyrki Ö. 😀");
        QTest::newRow("quotes, commas") << QStringLiteral("\"Ace\", 'King', Queen");
        QTest::newRow("leading blanks") << QStringLiteral("   85");
        QTest::newRow("ini specials") << QStringLiteral("§½ ÄÖ; =\\#[x] %41");
        QTest::newRow("markup") << QStringLiteral("<b>x</b> & R&D");
    }
    void scrambleTwiceGivesTheBytesBack()
    {
        QFETCH(QString, plain);
        const QByteArray bytes = plain.toUtf8();
        const QByteArray once = Scramble(bytes);
        QCOMPARE(once.size(), bytes.size());
        // An empty text has nothing to change, so it is left out of the check that scrambling
        // alters the bytes.
        QVERIFY(bytes.isEmpty() || once != bytes);
        // Code that takes the result as zero-terminated text would cut it short at such a byte.
        QVERIFY(!once.contains('\0'));
        // The scramble is its own inverse: the same function goes both ways, with no separate step
        // to undo it.
        QCOMPARE(Scramble(once), bytes);
        // The store functions work on text, not bytes, so this also covers the conversions there
        // and back.
        QCOMPARE(unscrambledFromStore(scrambledForStore(plain)), plain);
    }

    // --- skin files ---

    void skinBasePathAddsOneSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("base");
        QTest::newRow("folder") << QStringLiteral("/home/me/skins") << QStringLiteral("/home/me/skins/Night");
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/Night");
        // A backslash at the end counts as a separator too, so no slash is added behind it. The
        // row has no platform condition and must hold everywhere.
        QTest::newRow("drive root") << QStringLiteral("C:\\") << QStringLiteral("C:\\Night");
        QTest::newRow("trailing slash")
            << QStringLiteral("/home/me/skins/") << QStringLiteral("/home/me/skins/Night");
    }
    void skinBasePathAddsOneSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, base);
        QCOMPARE(skinBasePath(folder, QStringLiteral("Night")), base);
        // The picture number and the ending are joined straight to the base path, giving
        // "/Night12.bmp" for the root folder.
        QCOMPARE(skinPictureFile(base, 12), base + QStringLiteral("12.bmp"));
        QCOMPARE(skinDescriptionFile(base), base + QStringLiteral(".rlk"));
    }

    void globsSplitAtSemicolonsAndMatchInEitherCase_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("matches");
        QTest::newRow("one glob") << "*.rlk"
                                  << "Night.rlk" << true;
        QTest::newRow("letters in the other case") << "*.rlk"
                                                   << "NIGHT.RLK" << true;
        QTest::newRow("only at the end") << "*.rlk"
                                         << "Night.rlk.bak" << false;
        QTest::newRow("the second of several") << "*.bmp;*.gif;*.jpg"
                                               << "photo.jpg" << true;
        QTest::newRow("blanks around a glob") << " *.bmp ; *.png "
                                              << "a.png" << true;
        // An empty glob would fit an empty file name, so the parts left by doubled or trailing
        // semicolons have to be dropped.
        QTest::newRow("an empty part matches nothing") << "*.bmp;;"
                                                       << "" << false;
        QTest::newRow("a question mark is one letter") << "?.rlk"
                                                       << "ab.rlk" << false;
        // The dot must be taken literally. As a regular expression it would accept the x in
        // "Nightxrlk".
        QTest::newRow("a dot is a dot") << "*.rlk"
                                        << "Nightxrlk" << false;
    }
    void globsSplitAtSemicolonsAndMatchInEitherCase()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, fileName);
        QFETCH(bool, matches);
        QCOMPARE(folders::matchesAny(fileName, folders::globsOf(pattern)), matches);
    }

    // The volume is an index into the list of mounts in the test below, and -1 means that none can
    // be named.
    void theVolumeOfAFolderIsTheDeepestMountHoldingIt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("volume");
        QTest::newRow("on the root") << "/usr/share" << true << 0;
        QTest::newRow("on the home volume") << "/home/me/skins" << true << 1;
        QTest::newRow("the mount point itself") << "/home" << true << 1;
        // Comparing the first letters is not enough: "/home" must be followed by a slash or by the
        // end of the path, otherwise this folder would land on volume 1.
        QTest::newRow("a name that only begins like it") << "/homework" << true << 0;
        QTest::newRow("on a stick") << "/media/me/USB/skins" << false << 2;
        // Only "/" is left to hold this path, but a missing folder below /media points to a stick
        // that is not mounted, so the root is not named in its place. The next row has the same
        // mount folder present, and there the root is right.
        QTest::newRow("a stick taken away") << "/media/me/OLD/skins" << false << -1;
        QTest::newRow("an empty mount folder still there") << "/media/me/OLD" << true << 0;
        // Outside the places for removable media, a missing folder still belongs to the root.
        QTest::newRow("a folder gone from the root") << "/opt/gone" << false << 0;
        QTest::newRow("not a full path") << "skins" << true << -1;
    }
    void theVolumeOfAFolderIsTheDeepestMountHoldingIt()
    {
        QFETCH(QString, path);
        QFETCH(bool, exists);
        QFETCH(int, volume);
        // The root holds every full path, so taking the first mount that fits would give 0 each
        // time. The longest one must win.
        const QStringList mounts{QStringLiteral("/"), QStringLiteral("/home"),
                                 QStringLiteral("/media/me/USB")};
        QCOMPARE(folders::volumeHolding(mounts, path, exists), volume);
    }

    void fontCaptionShowsTheWholePoints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("stored");
        QTest::newRow("both") << "Arial" << 10.0 << true << true << "Arial, 10, bold, italic" << 10;
        QTest::newRow("a half point") << "Arial" << 10.5 << true << false << "Arial, 10, bold" << 10;
        QTest::newRow("italic only") << "DejaVu Serif" << 8.25 << false << true << "DejaVu Serif, 8, italic"
                                     << 8;
        // The points are cut, not rounded: 12.9 shows as 12 and is stored as 12, so the caption
        // and the stored size agree.
        QTest::newRow("neither, nearly 13")
            << "Liberation Sans" << 12.9 << false << false << "Liberation Sans, 12" << 12;
    }
    void fontCaptionShowsTheWholePoints()
    {
        QFETCH(QString, name);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, caption);
        QFETCH(int, stored);
        QCOMPARE(fonts::caption(name, points, bold, italic), caption);
        QCOMPARE(int(fonts::storedSize(points)), stored);
    }

    void skinFileNamesMustBePlainNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("plain") << "Newskin" << false;
        QTest::newRow("with an extension, kept") << "Night.rlk" << false;
        // The blank at the start and the letters outside ASCII are no reason to refuse a name.
        QTest::newRow("blanks and letters beyond ASCII") << " Yö ja päivä" << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("a slash") << "skins/Night" << true;
        QTest::newRow("a backslash") << "C:\\Night" << true;
        QTest::newRow("out of the folder") << "../Night" << true;
        QTest::newRow("a full path") << "/etc/Night" << true;
        // The two dot names contain no separator, so looking for slashes would let them through,
        // yet they stand for folders and not files.
        QTest::newRow("dot") << "." << true;
        QTest::newRow("dot dot") << ".." << true;
    }
    void skinFileNamesMustBePlainNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // The function returns a text that says what is wrong, and an empty one means that the
        // name is accepted. The wording is left open here.
        QCOMPARE(!skinNameProblem(name).isEmpty(), refused);
    }
};

// Starts the tests with a QCoreApplication, so they run without a display. The include below
// brings in the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRules)
#include "test_rules.moc"
