// The rules behind the main window's own controls: the hover-help table, the header over the
// background, the paytable's words and values, and where a dragged window may stand.

#include "presentation/hover_help.h"
#include "presentation/paytable.h"
#include "presentation/window_place.h"
#include "rules/pay_rule.h"

#include <QSet>
#include <QtTest>

// Checks the lookup of hover texts, the choice of the background text, the paytable's strings and
// the arithmetic that places a window. The functions under test are called with plain values and
// their results compared, so the slots share no state and may run in any order. The slots declared
// with a _data twin run once per row of its table. For placing, screenFor picks one rectangle from
// a list of screens, and clamped takes one screen rectangle and returns the top-left corner that a
// window may have on it.
class TestWindowRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpTextOfEachControl_data();
    void helpTextOfEachControl();
    void controlsWithoutHelpHaveNoText_data();
    void controlsWithoutHelpHaveNoText();
    void everyTableRowIsFoundByItsNameOnce();
    void unavailableLockCaptionAddsItsRemark();
    void backgroundTextFollowsTheMode_data();
    void backgroundTextFollowsTheMode();

    void threeOfAKindValuesFromThePayRule();
    void explanationReadsAsWritten();

    void roundHalfEven_data();
    void roundHalfEven();
    void clampKeepsTheWindowOnTheScreen_data();
    void clampKeepsTheWindowOnTheScreen();
    void screenForPrefersTheWantedPlace();
};

void TestWindowRules::helpTextOfEachControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Adds one row; the values must be streamed in the order of the addColumn calls above.
    auto row = [](const char* name, const char* control, int index, const char* text) {
        QTest::newRow(name) << QString::fromUtf8(control) << index << QString::fromUtf8(text);
    };
    // Index -1 marks a control that stands alone. Controls in an array count from 0, which is why
    // "Lock roll 1" below belongs to index 0.
    row("roll", "Pyöritä", -1, "Roll!");
    row("take", "Lunasta", -1, "Move your won credits to money");
    row("bet", "Nosta", -1, "Increase your bet (max. 5)");
    row("double", "Tuplaus", -1, "Try to double your last won");
    // The four captions repeat the texts of the four buttons above, in the same order, so a text
    // changed for a button has to be changed for its caption too.
    row("roll caption", "Nimit", 0, "Roll!");
    row("take caption", "Nimit", 1, "Move your won credits to money");
    row("bet caption", "Nimit", 2, "Increase your bet (max. 5)");
    row("double caption", "Nimit", 3, "Try to double your last won");
    // Pitoa, Pito and Lukitext share one set of texts, with the roll number being the index plus
    // 1. Just some of the nine pairs are spelled out here.
    row("lock down 1", "Pitoa", 0, "Lock roll 1");
    row("lock down 3", "Pitoa", 2, "Lock roll 3");
    row("lock up 2", "Pito", 1, "Lock roll 2");
    row("lock caption 3", "Lukitext", 2, "Lock roll 3");
    row("money", "Labs", 0, "Your money");
    row("last", "Labs", 1, "Last won");
    row("won", "Labs", 2, "Total credits not moved to Money");
    row("total", "Labs", 3, "All won credits (for Top 10)");
    row("bet name", "Labs", 4, "Your bet at the moment");
    row("menu icon", "Kuvake", -1, "Open menu");
    row("shrink", "Kutistetaan", -1, "Shrink");
    row("centre", "Keskitetään", -1, "Center");
    row("exit", "Poistutaan", -1, "Exit the game");
    row("title", "Otsike", -1, "Move");
    row("filler", "Otsike1", -1, "Move");
}

void TestWindowRules::helpTextOfEachControl()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, text);
    // Comparing with a filled optional makes a control without help fail the comparison, with no
    // need to dereference an empty result.
    QCOMPARE(hover::helpText(control, index), std::optional<QString>(text));
}

void TestWindowRules::controlsWithoutHelpHaveNoText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::newRow("money counter") << QStringLiteral("Rahat") << -1;
    QTest::newRow("reel cell") << QStringLiteral("Rulla1") << 2;
    // There are three locks, 0 to 2, so index 3 is the first one past the end.
    QTest::newRow("fourth lock") << QStringLiteral("Pitoa") << 3;
    // The index has to match exactly in both directions: an array's name is not found with -1, nor
    // a single control's name with 0, as in the next row.
    QTest::newRow("array without index") << QStringLiteral("Labs") << -1;
    QTest::newRow("single with index") << QStringLiteral("Pyöritä") << 0;
    QTest::newRow("case matters") << QStringLiteral("pyöritä") << -1;
}

void TestWindowRules::controlsWithoutHelpHaveNoText()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QCOMPARE(hover::helpText(control, index), std::nullopt);
}

// Walks the real table, so rows that the hand-written cases leave out are covered as well.
void TestWindowRules::everyTableRowIsFoundByItsNameOnce()
{
    QSet<QString> seen;
    for (const hover::Entry& e : hover::table()) {
        // Name and index together identify a row. The slash keeps a name that ends in a digit,
        // such as "Otsike1", apart from the number after it.
        const QString key = QString::fromUtf8(e.control) + QLatin1Char('/') + QString::number(e.index);
        // This check has to come before the insert, or each row would find itself. Of two rows
        // with the same pair, the lookup could give back just one.
        QVERIFY2(!seen.contains(key), qPrintable(key));
        seen.insert(key);
        QCOMPARE(hover::helpText(QString::fromUtf8(e.control), e.index), QString::fromUtf8(e.text));
    }
    // Also catches an empty table, over which the loop would pass without checking anything. The
    // number has to follow when a row is added or removed; 28 fits ten single controls, four
    // Nimit, five Labs and three each of Pitoa, Pito and Lukitext.
    QCOMPARE(seen.size(), 28);
}

void TestWindowRules::unavailableLockCaptionAddsItsRemark()
{
    // The remark is added to the lock's ordinary text, so the two cannot drift apart.
    QCOMPARE(hover::unavailable(*hover::helpText(u"Lukitext", 2)),
             QStringLiteral("Lock roll 3 (unavailable)"));
    QCOMPARE(hover::menuOpening(), QStringLiteral("Menu"));
}

void TestWindowRules::backgroundTextFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("skin");
    // Tells whether a value comes back at all. Where it is false, the text column is not looked
    // at.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("game title") << 0 << QStringLiteral("Night") << true << QStringLiteral("Orvanta Luckwell");
    QTest::newRow("skin title") << 1 << QStringLiteral("Night") << true << QStringLiteral("Night");
    QTest::newRow("built-in skin") << 1 << QStringLiteral("<default>") << true << QStringLiteral("<default>");
    // An empty text is not the same as no value: mode 2 returns a string that is empty, while the
    // modes outside 0 to 2 return nothing.
    QTest::newRow("help is empty") << 2 << QStringLiteral("Night") << true << QString();
    QTest::newRow("mode 3 leaves it") << 3 << QStringLiteral("Night") << false << QString();
    QTest::newRow("negative leaves it") << -1 << QStringLiteral("Night") << false << QString();
}

void TestWindowRules::backgroundTextFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(QString, skin);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    const auto got = hover::backgroundText(mode, QStringLiteral("Orvanta Luckwell"), skin);
    // A failed QCOMPARE leaves the slot at once, so the dereference below is reached only when the
    // optional holds a value.
    QCOMPARE(got.has_value(), shown);
    if (shown)
        QCOMPARE(*got, text);
}

void TestWindowRules::threeOfAKindValuesFromThePayRule()
{
    // Listed by fruit number, from 20 for fruit 0 down to 2 for fruit 7. The lists are compared
    // whole, so a different FruitKinds fails here too.
    const QStringList expected{QStringLiteral("20$ * bet"), QStringLiteral("17$ * bet"),
                               QStringLiteral("15$ * bet"), QStringLiteral("12$ * bet"),
                               QStringLiteral("10$ * bet"), QStringLiteral("7$ * bet"),
                               QStringLiteral("5$ * bet"),  QStringLiteral("2$ * bet")};
    QStringList shown;
    for (int i = 0; i < FruitKinds; ++i)
        shown << paytable::valueText(payFactor(i, i, i));
    QCOMPARE(shown, expected);
    // A factor of 0 keeps the full form and does not become an empty string.
    QCOMPARE(paytable::valueText(0), QStringLiteral("0$ * bet"));
}

void TestWindowRules::explanationReadsAsWritten()
{
    // The literal pieces are joined without anything between them, so the space at the end of a
    // piece is part of the expected text.
    QCOMPARE(
        paytable::explanation(),
        QStringLiteral("This is a bit hard to tell, but I try: One of those \"fruits\" above is the first "
                       "one in the combination, last two are same to each other. The money gotten is "
                       "calculated as First fruit value / 8 * other fruits order (see values for first "
                       "fruits at left)."));
    QCOMPARE(paytable::frameCaption(), QStringLiteral("Other combinations:"));
}

void TestWindowRules::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("whole") << 120.0 << 120;
    QTest::newRow("below half") << 7.4 << 7;
    QTest::newRow("above half") << 7.6 << 8;
    QTest::newRow("half to even up") << 7.5 << 8;
    QTest::newRow("half to even down") << 6.5 << 6;
    QTest::newRow("zero and a half") << 0.5 << 0;
    QTest::newRow("negative half") << -2.5 << -2;
    QTest::newRow("negative half odd") << -3.5 << -4;
    QTest::newRow("negative") << -7.6 << -8;
}

void TestWindowRules::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(place::roundHalfEven(value), rounded);
}

void TestWindowRules::clampKeepsTheWindowOnTheScreen_data()
{
    // A window of 4575 x 4095 twips on a screen of 1024 x 768 pixels (15360 x 11520 twips).
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QPoint>("placed");
    // On this screen the corner may go as far as 15360 - 4575 = 10785 across and 11520 - 4095 =
    // 7425 down.
    const QRect s(0, 0, 15360, 11520);
    const QSize w(4575, 4095);
    QTest::newRow("inside") << s << w << QPoint(3000, 2000) << QPoint(3000, 2000);
    QTest::newRow("past left") << s << w << QPoint(-300, 2000) << QPoint(0, 2000);
    QTest::newRow("past top") << s << w << QPoint(3000, -1) << QPoint(3000, 0);
    QTest::newRow("past right") << s << w << QPoint(12000, 2000) << QPoint(15360 - 4575, 2000);
    QTest::newRow("past bottom") << s << w << QPoint(3000, 9000) << QPoint(3000, 11520 - 4095);
    // Exactly on both limits, so nothing moves. A limit taken from QRect::right(), which is left +
    // width - 1, would be one twip short and fail here.
    QTest::newRow("flush right") << s << w << QPoint(10785, 7425) << QPoint(10785, 7425);
    // The two axes are limited independently: -5 becomes 0 while 99999 becomes 7425.
    QTest::newRow("past a corner") << s << w << QPoint(-5, 99999) << QPoint(0, 7425);
    // A second monitor to the right of the first, and one above it.
    const QRect right(15360, 0, 19200, 16200);
    // This screen spans 15360 to 34560, so the limits must be counted from its own left edge and
    // not from 0.
    QTest::newRow("offset screen left edge") << right << w << QPoint(15000, 100) << QPoint(15360, 100);
    QTest::newRow("offset screen right edge")
        << right << w << QPoint(40000, 100) << QPoint(34560 - 4575, 100);
    const QRect above(0, -11520, 15360, 11520);
    // Coordinates on this screen are negative, from -11520 up to 0; the lowest place for the
    // window is 0 - 4095.
    QTest::newRow("screen above, top") << above << w << QPoint(100, -20000) << QPoint(100, -11520);
    QTest::newRow("screen above, bottom") << above << w << QPoint(100, 0) << QPoint(100, -4095);
    // A screen smaller than the window: the top-left corner stays on it.
    const QRect tiny(0, 0, 3000, 3000);
    // Here the right limit, 3000 - 4575 = -1575, lies left of the left edge. The left and top
    // edges must win, so they have to be applied last: 500 is cut to -1575, then raised to 0.
    QTest::newRow("tiny screen, dragged right") << tiny << w << QPoint(500, 500) << QPoint(0, 0);
    QTest::newRow("tiny screen, dragged left") << tiny << w << QPoint(-500, -500) << QPoint(0, 0);
    const QRect tinyOffset(15360, 0, 3000, 3000);
    // The same with an offset: the limit is 15360 + 3000 - 4575 = 13785, and the left edge raises
    // it to 15360.
    QTest::newRow("tiny offset screen") << tinyOffset << w << QPoint(16000, 10) << QPoint(15360, 0);
}

void TestWindowRules::clampKeepsTheWindowOnTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, wanted);
    QFETCH(QPoint, placed);
    QCOMPARE(place::clamped(screen, window, wanted), placed);
}

void TestWindowRules::screenForPrefersTheWantedPlace()
{
    const QRect left(0, 0, 1000, 800), right(1000, 0, 1200, 900);
    const QList<QRect> both{left, right};
    // The arguments after the screens are the wanted place, then the present one. The centre of
    // this rectangle is near x = 250, on the left screen.
    const QRect now(100, 100, 300, 270);
    QCOMPARE(place::screenFor(both, now, now), left);
    QCOMPARE(place::screenFor(both, now.translated(1000, 0), now), right);
    // Half over the edge: the centre decides.
    QCOMPARE(place::screenFor(both, QRect(800, 100, 300, 270), now), left);
    // The centre is near 900 + 150 = 1050, past the border at 1000; the row before has it near
    // 950.
    QCOMPARE(place::screenFor(both, QRect(900, 100, 300, 270), now), right);
    // Dragged off every screen: the window stays on the one it is on.
    QCOMPARE(place::screenFor(both, QRect(-5000, 100, 300, 270), QRect(1500, 10, 300, 270)), right);
    // Neither the wanted nor the present place is on a screen, so the first screen of the list is
    // taken.
    QCOMPARE(place::screenFor(both, QRect(-5000, 100, 300, 270), QRect(-5000, 100, 300, 270)), left);
    // With no screens there is nothing to choose, and a null rectangle comes back.
    QCOMPARE(place::screenFor({}, now, now), QRect());
}

// QRect, QSize and QPoint belong to QtCore, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestWindowRules)
#include "test_window_rules.moc"
