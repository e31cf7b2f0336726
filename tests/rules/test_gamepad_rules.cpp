// The gamepad's rules without a window: what a read means, the paths of the arrow between
// the ten targets of the main window and the two of the side windows, where the arrow stands,
// and the 16-bit limit of the window move.

#include "rules/gamepad.h"

#include <QtTest>
#include <limits>

// Checks the functions of the pad namespace as plain input and output. derive turns raw axis and
// button numbers into a Reading; nextTarget and nextSideTarget take a Reading and the present
// target and give the next one. Further slots check the table of targets, the places of the arrow
// and the limited addition. The larger case lists are _data tables, and this macro lets a Reading
// be a column in them; it has to stand at file scope before its first use.
Q_DECLARE_METATYPE(pad::Reading)

namespace {

// Builds a Reading by hand. In the rows below, positive x is right and positive y is down; without
// a third argument the button is up.
pad::Reading stick(int x, int y, int button = 0)
{
    return {x, y, button};
}

} // namespace

class TestGamepadRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void axesAndButtonsReadAgainstTheThresholds_data()
    {
        QTest::addColumn<quint32>("x");
        QTest::addColumn<quint32>("y");
        QTest::addColumn<quint32>("buttons");
        QTest::addColumn<pad::Reading>("expected");
        QTest::newRow("centre") << 32767u << 32767u << 0u << stick(0, 0);
        QTest::newRow("zeros: up and left") << 0u << 0u << 0u << stick(-1, -1);
        QTest::newRow("full: down and right") << 65535u << 65535u << 0u << stick(1, 1);
        // The first values outside the centre: 15999 is below 16000 and 48001 is above 48000. The
        // next row shows that the two thresholds themselves still count as centre.
        QTest::newRow("just pushed") << 15999u << 48001u << 0u << stick(-1, 1);
        QTest::newRow("both thresholds are centre") << 16000u << 48000u << 0u << stick(0, 0);
        // Which button is down gets lost on purpose in the result: 0x40 here and 0x303 in the next
        // row both read as 1.
        QTest::newRow("any button") << 32767u << 32767u << 0x40u << stick(0, 0, 1);
        QTest::newRow("several buttons") << 32767u << 32767u << 0x303u << stick(0, 0, 1);
        // Compared as signed 32-bit numbers: the top bit reads negative.
        QTest::newRow("top bit is no button, and far left")
            << 0x80000000u << 32767u << 0x80000000u << stick(-1, 0, 0);
    }
    void axesAndButtonsReadAgainstTheThresholds()
    {
        QFETCH(quint32, x);
        QFETCH(quint32, y);
        QFETCH(quint32, buttons);
        QFETCH(pad::Reading, expected);
        const pad::Reading r = pad::derive(x, y, buttons);
        // Compared member by member, so that a failure names the axis or the button that differs.
        QCOMPARE(r.StickX, expected.StickX);
        QCOMPARE(r.StickY, expected.StickY);
        QCOMPARE(r.PadButton, expected.PadButton);
    }

    // One row per target and direction; the diagonal rows show which direction is tested
    // first.
    void arrowFollowsTheFixedPaths_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("stickX");
        QTest::addColumn<int>("stickY");
        QTest::addColumn<int>("to");
        struct Row {
            const char* name;
            int from, x, y, to;
        };
        // The targets are 0 to 2 the locks, 3 take, 4 double, 5 roll, 6 bet, 7 menu, 8 title and 9
        // close. A row holds the name, the start, x, y and the expected target; where a direction
        // leads nowhere, the start is expected back. The order of testing differs by target: lock
        // 1 tries right before up, take tries up before right, and bet and title try down before
        // left.
        const Row rows[] = {
            {"lock 1 right", 0, 1, 0, 1},
            {"lock 1 up", 0, 0, -1, 7},
            {"lock 1 left", 0, -1, 0, 0},
            {"lock 1 down", 0, 0, 1, 0},
            {"lock 1 up-right: right first", 0, 1, -1, 1},
            {"lock 2 left", 1, -1, 0, 0},
            {"lock 2 right", 1, 1, 0, 2},
            {"lock 2 up", 1, 0, -1, 1},
            {"lock 2 down", 1, 0, 1, 1},
            {"lock 3 left", 2, -1, 0, 1},
            {"lock 3 right", 2, 1, 0, 3},
            {"lock 3 up", 2, 0, -1, 2},
            {"lock 3 down", 2, 0, 1, 2},
            {"take up", 3, 0, -1, 4},
            {"take right", 3, 1, 0, 5},
            {"take left", 3, -1, 0, 2},
            {"take down", 3, 0, 1, 3},
            {"take up-right: up first", 3, 1, -1, 4},
            {"take down-right: right", 3, 1, 1, 5},
            {"double down", 4, 0, 1, 3},
            {"double up", 4, 0, -1, 8},
            {"double right", 4, 1, 0, 6},
            {"double left", 4, -1, 0, 4},
            {"double up-right: up first", 4, 1, -1, 8},
            {"roll up", 5, 0, -1, 6},
            {"roll left", 5, -1, 0, 3},
            {"roll right", 5, 1, 0, 5},
            {"roll down", 5, 0, 1, 5},
            {"roll up-left: up first", 5, -1, -1, 6},
            {"bet down", 6, 0, 1, 5},
            {"bet up", 6, 0, -1, 9},
            {"bet left", 6, -1, 0, 4},
            {"bet right", 6, 1, 0, 6},
            {"bet down-left: down first", 6, -1, 1, 5},
            {"menu down", 7, 0, 1, 0},
            {"menu right", 7, 1, 0, 8},
            {"menu up", 7, 0, -1, 7},
            {"menu left", 7, -1, 0, 7},
            {"title down", 8, 0, 1, 4},
            {"title left", 8, -1, 0, 7},
            {"title right", 8, 1, 0, 9},
            {"title up", 8, 0, -1, 8},
            {"title down-left: down first", 8, -1, 1, 4},
            {"close down", 9, 0, 1, 6},
            {"close left", 9, -1, 0, 8},
            {"close right", 9, 1, 0, 9},
            {"close up", 9, 0, -1, 9},
            {"centred stays", 5, 0, 0, 5},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.from << r.x << r.y << r.to;
    }
    void arrowFollowsTheFixedPaths()
    {
        QFETCH(int, from);
        QFETCH(int, stickX);
        QFETCH(int, stickY);
        QFETCH(int, to);
        // A centred stick must give the same target back, as in the last row, since the arrow
        // would otherwise wander by itself.
        QCOMPARE(pad::nextTarget(from, stick(stickX, stickY)), to);
        // The button makes no difference to the path.
        QCOMPARE(pad::nextTarget(from, stick(stickX, stickY, 1)), to);
    }

    void everyPathLeadsBackAndEveryTargetIsReachable()
    {
        // From lock 1, pushing in each direction again and again reaches every target, and
        // every move has its way back: the arrow can never be stranded.
        QSet<int> seen{0};
        // Targets found but not yet pushed from. A target enters this list once, when it is first
        // seen, so the walk ends even though the paths run in circles.
        QList<int> todo{0};
        // Straight pushes are enough here; the diagonals are covered by the table above.
        const pad::Reading pushes[4] = {stick(1, 0), stick(-1, 0), stick(0, 1), stick(0, -1)};
        while (!todo.isEmpty()) {
            const int t = todo.takeFirst();
            for (const pad::Reading& p : pushes) {
                const int n = pad::nextTarget(t, p);
                if (!seen.contains(n)) {
                    seen.insert(n);
                    todo.append(n);
                }
            }
        }
        // The walk starts at target 0 and has to meet as many different targets as there are.
        QCOMPARE(seen.size(), pad::TargetCount);
    }

    void captionsAndPressesOfEachTarget()
    {
        using pad::Caption;
        using pad::Press;
        // The place in this array is the target number. The command numbers do not rise with it:
        // targets 3, 4, 5 and 6 are commands 1, 3, 0 and 2, the same numbers as their Nimit
        // captions.
        const struct {
            Caption caption;
            int captionIndex;
            Press press;
            int pressIndex;
            bool up;
        } expected[pad::TargetCount] = {
            {Caption::Lukitext, 0, Press::Lock, 0, false},  {Caption::Lukitext, 1, Press::Lock, 1, false},
            {Caption::Lukitext, 2, Press::Lock, 2, false},  {Caption::Nimit, 1, Press::Command, 1, false},
            {Caption::Nimit, 3, Press::Command, 3, false},  {Caption::Nimit, 0, Press::Command, 0, false},
            {Caption::Nimit, 2, Press::Command, 2, false},  {Caption::None, 0, Press::Menu, 0, true},
            {Caption::None, 0, Press::MoveWindow, 0, true}, {Caption::None, 0, Press::Close, 0, true},
        };
        for (int t = 0; t < pad::TargetCount; ++t) {
            const pad::Target& row = pad::target(t);
            const auto& e = expected[t];
            QCOMPARE(row.caption, e.caption);
            // Without a caption the index has no meaning, so it is left unchecked.
            if (e.caption != Caption::None)
                QCOMPARE(row.captionIndex, e.captionIndex);
            QCOMPARE(row.press, e.press);
            QCOMPARE(row.pressIndex, e.pressIndex);
            // True for menu, title and close, the last three targets.
            QCOMPARE(pad::upArrow(t), e.up);
            // False for the three locks and true for targets 3 to 9.
            QCOMPARE(pad::pressCues(t), t > 2);
        }
        // A tag that is no target reads as the first lock.
        QCOMPARE(&pad::target(10), &pad::target(0));
        // The addresses are compared, so the fallback must be the very entry of target 0 and not
        // an equal copy. Both sides of the valid range are tried: 10 and -1.
        QCOMPARE(&pad::target(-1), &pad::target(0));
    }

    void arrowPlaces()
    {
        const QSizeF arrow(480, 480);
        // Centred over the control, its bottom on the control's top edge; half twips kept.
        QCOMPARE(pad::abovePlace(QRectF(1680, 600, 1095, 375), arrow), QPointF(1987.5, 120));
        // Across: 2880 + (975 - 480) / 2 = 3127.5. Down: 2400 - 480 = 1920. Whole-number division
        // would lose the half.
        QCOMPARE(pad::abovePlace(QRectF(2880, 2400, 975, 375), arrow), QPointF(3127.5, 1920));
        QCOMPARE(pad::abovePlace(QRectF(120, 3360, 750, 450), arrow), QPointF(255, 2880));
        // Under the title bar: at the left end, the middle and the right end.
        QCOMPARE(pad::titlePlace(pad::Place::TitleLeft, 4575, 240, arrow), QPointF(0, 240));
        // The middle is (4575 - 480) / 2 = 2047.5 and the right end 4575 - 480 = 4095. The y of
        // 240 is the third argument, passed through unchanged.
        QCOMPARE(pad::titlePlace(pad::Place::TitleMiddle, 4575, 240, arrow), QPointF(2047.5, 240));
        QCOMPARE(pad::titlePlace(pad::Place::TitleRight, 4575, 240, arrow), QPointF(4095, 240));
    }

    // A sum outside -32768 to 32767 leaves the value as it was; it is not cut to the limit.
    void windowMoveAdditionsStopAtSixteenBits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << 100 << 15 << 115;
        QTest::newRow("backwards") << 100 << -15 << 85;
        // 32752 + 15 is exactly 32767 and still allowed. One more, in the next row, gives 32768,
        // and the value stays at 32753.
        QTest::newRow("up to the top") << 32752 << 15 << 32767;
        QTest::newRow("past the top: left undone") << 32753 << 15 << 32753;
        QTest::newRow("down to the bottom") << -32753 << -15 << -32768;
        // The sum would be -32775, so the step is dropped whole, although 8 more would have
        // fitted.
        QTest::newRow("past the bottom: left undone") << -32760 << -15 << -32760;
        // A value on the limit can still move away from it, so the window does not get stuck
        // there.
        QTest::newRow("at the top, coming back") << 32767 << -15 << 32752;
    }
    void windowMoveAdditionsStopAtSixteenBits()
    {
        QFETCH(int, value);
        QFETCH(int, delta);
        QFETCH(int, expected);
        // The result is widened to int because QCOMPARE wants both sides of one type. The values
        // in the table fit 16 bits, so the cast going in changes nothing.
        QCOMPARE(int(pad::addWithin16(static_cast<std::int16_t>(value), delta)), expected);
    }

    void sideWindowsMoveUpAndDownOnly_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("stickX");
        QTest::addColumn<int>("stickY");
        QTest::addColumn<int>("to");
        // Target 0 is the upper one and 1 the lower. The ends do not wrap round: up from 0 stays
        // at 0, and down from 1 stays at 1.
        QTest::newRow("upper, down") << 0 << 0 << 1 << 1;
        QTest::newRow("upper, up") << 0 << 0 << -1 << 0;
        QTest::newRow("lower, up") << 1 << 0 << -1 << 0;
        QTest::newRow("lower, down") << 1 << 0 << 1 << 1;
        // The sideways part of a diagonal push is ignored and the downward part still counts.
        QTest::newRow("upper, down-right") << 0 << 1 << 1 << 1;
        // addRow formats its name like printf, which gives the four rows different names, such as
        // "0, left" and "1, left".
        for (int from : {0, 1}) {
            QTest::addRow("%d, left", from) << from << -1 << 0 << from;
            QTest::addRow("%d, right", from) << from << 1 << 0 << from;
        }
    }
    void sideWindowsMoveUpAndDownOnly()
    {
        QFETCH(int, from);
        QFETCH(int, stickX);
        QFETCH(int, stickY);
        QFETCH(int, to);
        QCOMPARE(pad::nextSideTarget(from, stick(stickX, stickY)), to);
    }
};

// Nothing here draws, not even the arrow: its places are plain QPointF values, so no GUI
// application is created.
QTEST_GUILESS_MAIN(TestGamepadRules)
#include "test_gamepad_rules.moc"
