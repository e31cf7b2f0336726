// The names and sentences a screen reader says, without any window.

#include "presentation/accessibility.h"

#include <QtTest>

// Compares the strings built by the a11y functions with full literals, so that a changed space,
// comma, capital or full stop fails a test. QtTest calls the private slots itself; a slot with a
// twin ending in _data runs once per row of the twin's table and fetches the row's columns by
// name. The slots keep nothing between them, so their order does not matter. A change of wording
// in a11y has to be repeated in the literals here.
class TestAccessibleNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builtInFruitsHaveOurNamesAndSkinFruitsTheirNumbers()
    {
        // The place in this list is the fruit number: 0 is Watermelon and 7 is Cherries, so the
        // order matters as much as the words.
        const QStringList builtIn = {QStringLiteral("Watermelon"), QStringLiteral("Grapes"),
                                     QStringLiteral("Pineapple"),  QStringLiteral("Plum"),
                                     QStringLiteral("Pear"),       QStringLiteral("Orange"),
                                     QStringLiteral("Lemon"),      QStringLiteral("Cherries")};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(a11y::builtInFruitName(i), builtIn[i]);
            // Fruits are numbered from 0 in code but from 1 in speech: index 2 is said as "fruit
            // 3".
            QCOMPARE(a11y::skinFruitName(i), QStringLiteral("fruit %1").arg(i + 1));
        }
        // Outside the eight: no fruit of either set.
        QCOMPARE(a11y::builtInFruitName(8), a11y::unknownFruitName());
        // One function is tried just past the top end and the other just below zero. The expected
        // name comes from unknownFruitName(), so its wording may change without touching this
        // test.
        QCOMPARE(a11y::skinFruitName(-1), a11y::unknownFruitName());
    }

    void captionsLoseTheirAccessKeyMarks_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        // The key is a string and not a QChar, so that an empty string can stand for a caption
        // without a key.
        QTest::addColumn<QString>("key");
        QTest::newRow("Roll") << "&Roll"
                              << "Roll"
                              << "R";
        // The marked letter is a small k, yet the key is expected as a capital K, while the name
        // keeps the letter as it was written.
        QTest::newRow("inside") << "S&kin title"
                                << "Skin title"
                                << "K";
        // The pair "&&" has to be consumed as one character. Reading its second half as a mark
        // would make the space after it the key instead of P.
        QTest::newRow("literal ampersand") << "Salt && &Pepper"
                                           << "Salt & Pepper"
                                           << "P";
        QTest::newRow("no key") << "Add"
                                << "Add"
                                << "";
        // A mark at the very end has no letter to point at: it vanishes from the name and gives no
        // key.
        QTest::newRow("trailing mark") << "Odd&"
                                       << "Odd"
                                       << "";
        // The same pair with a letter straight after it: B must not be taken for a key.
        QTest::newRow("only a literal") << "A&&B"
                                        << "A&B"
                                        << "";
    }
    void captionsLoseTheirAccessKeyMarks()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(a11y::withoutMnemonic(caption), name);
        const QChar k = a11y::mnemonicOf(caption);
        // A null QChar has to be turned into an empty string by hand, because QString(QChar()) is
        // one character long and would not equal "".
        QCOMPARE(k.isNull() ? QString() : QString(k), key);
    }

    void countersAreNamedByTheCaptionBesideThem()
    {
        QCOMPARE(a11y::counterName(QStringLiteral("Money:")), QStringLiteral("Money"));
        // The space after the colon has to go too, or it would end up inside the announcement
        // built from the name.
        QCOMPARE(a11y::counterName(QStringLiteral("Bet: ")), QStringLiteral("Bet"));
        QCOMPARE(a11y::counterName(QStringLiteral("All time best scores:")),
                 QStringLiteral("All time best scores"));
    }

    void aChangedCounterIsSaidWithItsName()
    {
        QCOMPARE(a11y::counterAnnouncement(QStringLiteral("Bet"), 2), QStringLiteral("Bet 2"));
        // A negative number keeps its sign directly before the digits.
        QCOMPARE(a11y::counterAnnouncement(QStringLiteral("Money"), -1), QStringLiteral("Money -1"));
    }

    void aLockIsSaidOnOrOffByItsName()
    {
        // The 2 belongs to the name of the lock; the state comes last, as a word of its own.
        QCOMPARE(a11y::lockAnnouncement(QStringLiteral("Lock roll 2"), true),
                 QStringLiteral("Lock roll 2 on"));
        QCOMPARE(a11y::lockAnnouncement(QStringLiteral("Lock roll 2"), false),
                 QStringLiteral("Lock roll 2 off"));
    }

    // The sentence is built from up to four parts joined by ". ": the row, "Won n", "Money n" and
    // "Bet back to 1". The row and the money are in every case here, and no full stop ends the
    // sentence.
    void theEndOfASpinSaysTheRowAnyWinTheMoneyAndABetDrop_data()
    {
        QTest::addColumn<QStringList>("row");
        // The type streamed into a row must be the column's own type, hence the qint64(...) around
        // the numbers below; a bare 0 would be an int and stop the test.
        QTest::addColumn<qint64>("won");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("said");
        const QStringList loss = {QStringLiteral("Pear"), QStringLiteral("Cherries"), QStringLiteral("Plum")};
        const QStringList win = {QStringLiteral("Pineapple"), QStringLiteral("Grapes"),
                                 QStringLiteral("Grapes")};
        QTest::newRow("loss") << loss << qint64(0) << qint64(17) << false << "Pear, Cherries, Plum. Money 17";
        QTest::newRow("win") << win << qint64(39) << qint64(17) << false
                             << "Pineapple, Grapes, Grapes. Won 39. Money 17";
        // Money of 0 is still said, whereas a win of 0 in the "loss" row leaves its part out.
        QTest::newRow("skin") << QStringList{"fruit 1", "fruit 1", "fruit 1"} << qint64(100) << qint64(0)
                              << false << "fruit 1, fruit 1, fruit 1. Won 100. Money 0";
        QTest::newRow("bet back to 1")
            << loss << qint64(0) << qint64(1) << true << "Pear, Cherries, Plum. Money 1. Bet back to 1";
    }
    void theEndOfASpinSaysTheRowAnyWinTheMoneyAndABetDrop()
    {
        QFETCH(QStringList, row);
        QFETCH(qint64, won);
        QFETCH(qint64, money);
        QFETCH(bool, dropped);
        QFETCH(QString, said);
        QCOMPARE(a11y::spinAnnouncement(row, won, money, dropped), said);
    }

    // Suits count 0 hearts, 1 spades, 2 diamonds, 3 clubs. Value 1 is the ace, 11 to 13 are the
    // picture cards, and the numbers between are said as digits.
    void cardsAreNamedAsPlayersNameThem_data()
    {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("ace") << 1 << 1 << "Ace of spades";
        QTest::newRow("seven") << 3 << 7 << "7 of clubs";
        QTest::newRow("ten") << 2 << 10 << "10 of diamonds";
        QTest::newRow("jack") << 0 << 11 << "Jack of hearts";
        QTest::newRow("queen") << 0 << 12 << "Queen of hearts";
        QTest::newRow("king") << 1 << 13 << "King of spades";
    }
    void cardsAreNamedAsPlayersNameThem()
    {
        QFETCH(int, suit);
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(a11y::cardName(suit, value), name);
    }

    void theDoubleUpSaysTheCardWhatItDidAndTheMoney()
    {
        QCOMPARE(a11y::doubleUpAnnouncement(0, 12, true, 20, 10, 18),
                 QStringLiteral("Queen of hearts. Won 20. Money 18"));
        QCOMPARE(a11y::doubleUpAnnouncement(3, 7, false, 0, 10, 18),
                 QStringLiteral("7 of clubs. Lost 10. Money 18"));
        // With a lost amount of 0 the number is dropped: "Lost", not "Lost 0". In the winning call
        // above, the 10 in the same position is not said at all.
        QCOMPARE(a11y::doubleUpAnnouncement(3, 7, false, 0, 0, 0),
                 QStringLiteral("7 of clubs. Lost. Money 0"));
        QCOMPARE(a11y::newGameAnnouncement(20), QStringLiteral("New game. Money 20"));
    }

    void top10RowsReadPlaceNameThenScore()
    {
        QCOMPARE(a11y::top10Row(1, QStringLiteral("Lady Luck"), 10), QStringLiteral("1. Lady Luck, 10"));
        // A player's name is read as typed, "&" included.
        QCOMPARE(a11y::top10Row(10, QStringLiteral("M&M"), 85), QStringLiteral("10. M&M, 85"));
        // Here the place counts from 0, while top10Row takes it from 1; passing one's number to
        // the other would be off by one.
        QCOMPARE(a11y::top10Entered(0), QStringLiteral("Added to the Top 10 at place 1"));
    }

    void paytableRowsSayTheirFruitsAndWhatTheyPay()
    {
        // The first name keeps its capital and the later ones are lowered, so that the row reads
        // as one sentence.
        QCOMPARE(a11y::paytableRow({"Watermelon", "Watermelon", "Watermelon"}, 20),
                 QStringLiteral("Watermelon, watermelon, watermelon: 20 times the bet"));
        QCOMPARE(a11y::paytableRow({"fruit 3", "fruit 3", "fruit 3"}, 5),
                 QStringLiteral("fruit 3, fruit 3, fruit 3: 5 times the bet"));
    }

    void swatchesSayTheirCaptionAndColour()
    {
        // Unlike counterName, swatchName keeps the colon, and it turns the hex digits into
        // capitals.
        QCOMPARE(a11y::swatchName(QStringLiteral("Blink colour:"), QStringLiteral("#0000ff")),
                 QStringLiteral("Blink colour: #0000FF"));
    }
};

QTEST_GUILESS_MAIN(TestAccessibleNames)
#include "test_accessibility_text.moc"
