// The gamepad on the main window, through Max on the test's clock and a scripted joystick:
// the first press only reveals the arrow, the arrow's places and bold captions, the press of
// each target and its repeat while held, the window move with its growing offset, the close
// question, and when the pad is read at all.

#include "controls/gamepad.h"
#include "controls/title_bar.h"
#include "core/app_settings.h"
#include "side/top10.h"
#include "side/tuplanta.h"
#include "support/fixtures.h"

#include <QPushButton>
#include <QtTest>

namespace {

const JoyInfo Centred = padRecord(0, 0, false);
const JoyInfo Press = padRecord(0, 0, true);

// A machine with the gamepad switched on, its sound on, and the arrow where a test puts it.
struct PadMachine : MachineFixture {
    // The setting stored, as the settings window leaves it, so the machine starts with it.
    bool loadWithPad(int pad = 1)
    {
        store->saveSetting(StoreApp, StoreSection, QStringLiteral("Pad"), QString::number(pad));
        store->saveSetting(StoreApp, StoreSection, QStringLiteral("Sound"), QStringLiteral("1"));
        return load() && AppSettings.Pad == pad;
    }
    Hedelma& w() { return *window; }
    // The arrow shown at a target, as after a reveal and some moves.
    void pointAt(int target)
    {
        w().Nuoli->show();
        w().Nuoli->setTarget(target);
    }
    // One tick of Max, whatever its interval.
    void tick() { clock.advance(w().Max->activeInterval()); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }
    int cues(const char* wave) const { return int(sound.played.count(QString::fromLatin1(wave))); }
    void makeLocksAvailable()
    {
        for (ImageBox* p : w().Pitoa)
            p->setEnabled(true);
    }
};

QList<bool> boldCaptions(const Hedelma& w)
{
    QList<bool> bold;
    for (Label* l : w.Lukitext)
        bold << l->captionFont().bold();
    for (Label* l : w.Nimit)
        bold << l->captionFont().bold();
    return bold;
}

} // namespace

class TestGamepad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }

    void firstPressOnlyShowsTheArrowTheNextTogglesTheLock()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        m.makeLocksAvailable();
        const QRect atStart = w.Nuoli->geometry();
        m.joystick.hold(Press, 2);

        m.tick();
        QVERIFY(!w.Nuoli->isHidden());
        QCOMPARE(PadCursor::of(w).padTarget(), 0);
        QCOMPARE(w.Nuoli->geometry(), atStart);
        QVERIFY(!w.isHeld(0));
        QVERIFY(m.sound.played.isEmpty());

        // The same button still held on the next tick presses the lock under the arrow.
        m.tick();
        QVERIFY(w.isHeld(0));
        QCOMPARE(m.sound.played, QStringList{QStringLiteral("ClickDown.wav")});
    }

    void withNoPadNothingMovesByItself()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        m.ticks(20);
        QCOMPARE(m.joystick.reads, 20);
        QVERIFY(m.w().Nuoli->isHidden());
        QCOMPARE(PadCursor::of(m.w()).padTarget(), 0);
        QVERIFY(m.sound.played.isEmpty());
    }

    // A walk over all ten targets, each step from where the last one left the arrow: its
    // place, its picture and the one bold caption.
    void arrowStandsOverEachTargetWithItsCaptionBold()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        AppSettings.Header = 2;
        w.SetHeader(QStringLiteral("Orvanta Luckwell"));
        m.pointAt(0);
        const struct Step {
            const char* name;
            int stickX, stickY, target;
            QPoint place; // pixels of the window
            bool up;
            int bold; // 0..2 Lukitext, 3..6 Nimit(0..3), -1 none
        } walk[] = {
            {"lock 2", 1, 0, 1, {83, 192}, false, 1},
            {"lock 3", 1, 0, 2, {149, 192}, false, 2},
            {"take", 1, 0, 3, {201, 192}, false, 3 + 1},
            {"roll", 1, 0, 5, {257, 192}, false, 3 + 0},
            {"bet", 0, -1, 6, {257, 144}, false, 3 + 2},
            {"double", -1, 0, 4, {201, 144}, false, 3 + 3},
            {"title middle", 0, -1, 8, {136, 16}, true, -1},
            {"menu icon", -1, 0, 7, {0, 16}, true, -1},
            {"lock 1", 0, 1, 0, {17, 192}, false, 0},
            {"menu icon again", 0, -1, 7, {0, 16}, true, -1},
            {"title middle again", 1, 0, 8, {136, 16}, true, -1},
            {"close glyph", 1, 0, 9, {273, 16}, true, -1},
            {"bet from the close glyph", 0, 1, 6, {257, 144}, false, 3 + 2},
        };
        for (const Step& step : walk) {
            m.joystick.hold(padRecord(step.stickX, step.stickY, false), 1);
            m.tick();
            QVERIFY2(PadCursor::of(w).padTarget() == step.target, step.name);
            QVERIFY2(w.Nuoli->pos() == step.place, step.name);
            QVERIFY2(w.Nuoli->picture() == w.Arw[step.up ? 1 : 0], step.name);
            QList<bool> bold(7, false);
            if (step.bold >= 0)
                bold[step.bold] = true;
            QVERIFY2(boldCaptions(w) == bold, step.name);
        }
        QCOMPARE(w.Nuoli->size(), QSize(32, 32));
        // Moving the arrow is silent and, in help mode, leaves the header alone.
        QVERIFY(m.sound.played.isEmpty());
        QCOMPARE(w.Otsike->caption(), QStringLiteral("Orvanta Luckwell"));
    }

    void stickUpRightAtTakeGoesToDoubleAndOneTickMovesThenPresses()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        m.pointAt(3);
        w.Panos->setValue(1);
        // Up is tested before right at Take. Then one tick both moves the arrow, right to
        // Bet, and presses the target it has moved to: the move comes first.
        m.joystick.hold(padRecord(1, -1, false), 1);
        m.tick();
        QCOMPARE(PadCursor::of(w).padTarget(), 4);
        m.joystick.hold(padRecord(1, 0, true), 1);
        m.tick();
        QCOMPARE(PadCursor::of(w).padTarget(), 6);
        QCOMPARE(w.Panos->value(), 2);
        QCOMPARE(m.cues("KeyDown.wav"), 1);
    }

    void pressesActOnTheirTargetAndCueAboveTheLocks_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("lock 1") << 0;
        QTest::newRow("lock 2") << 1;
        QTest::newRow("lock 3") << 2;
        QTest::newRow("take") << 3;
        QTest::newRow("roll") << 5;
        QTest::newRow("bet") << 6;
    }
    void pressesActOnTheirTargetAndCueAboveTheLocks()
    {
        QFETCH(int, target);
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        m.makeLocksAvailable();
        w.Rahat->setValue(10);
        w.Voitettu->setValue(7);
        w.Panos->setValue(2);
        m.pointAt(target);
        m.joystick.hold(Press, 1);
        m.tick();

        for (int k = 0; k < 3; ++k)
            QCOMPARE(w.isHeld(k), k == target);
        QCOMPARE(w.Rahat->value(), target == 3 ? 17 : target == 5 ? 8 : 10);
        QCOMPARE(w.Voitettu->value(), target == 3 ? 0 : 7);
        QCOMPARE(w.spinning(), target == 5);
        QCOMPARE(w.Panos->value(), target == 6 ? 3 : 2);
        // The pad presses like a click on the caption: no press visuals, no click cues.
        QCOMPARE(m.cues("KeyDown.wav"), target > 2 ? 1 : 0);
        QCOMPARE(m.cues("ClickDown.wav"), target <= 2 ? 1 : 0);
        QCOMPARE(m.cues("ClickUp.wav"), 0);
        QVERIFY(w.Pyöritä->picture() == w.pictures().But(0));
    }

    void lockPressDoesNothingWhileLocksAreUnavailable()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        m.pointAt(1);
        m.joystick.hold(Press, 3);
        m.ticks(3);
        QVERIFY(!m.w().isHeld(1));
        QVERIFY(m.sound.played.isEmpty());
    }

    void doublePressOpensTheCardAndTheCardTakesThePadAtOnce()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        w.Rahaa(2, 5); // a win of 10: blinking, and 10 won
        QVERIFY(w.Vilkku->enabled());
        m.pointAt(4);
        m.random.script = {0.9, 12.5 / 13}; // clubs, king: Big wins
        // The button stays down: one press opens the card, and the card's own poll guesses.
        m.joystick.hold(Press, 3);
        bool arrowShown = false;
        const ModalAnswer card([&](QWidget* modal) {
            auto* t = qobject_cast<Tuplanta*>(modal);
            QVERIFY(t);
            arrowShown = !t->Nuoli->isHidden();
            QVERIFY(!w.Max->enabled());
            m.clock.advance(100); // the card's first poll: Big, held
            QVERIFY(!t->BIG->isEnabled());
            m.clock.advance(6000); // the reveal, and the window closes itself
        });
        m.tick();
        QVERIFY(card.answered());
        QVERIFY(arrowShown);
        QCOMPARE(w.Viime->value(), 20);
        QCOMPARE(w.Voitettu->value(), 20);
        QVERIFY(w.Max->enabled());
    }

    void holdingBetStepsTheBetOnEveryTick()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        m.pointAt(6);
        m.joystick.hold(Press, 6);
        QList<qint64> bets;
        for (int i = 0; i < 6; ++i) {
            m.tick();
            bets << w.Panos->value();
        }
        QCOMPARE(bets, (QList<qint64>{2, 3, 4, 5, 1, 2}));
        QCOMPARE(m.cues("KeyDown.wav"), 6);
        QCOMPARE(m.clock.now(), 600); // ten times a second
    }

    void holdingRollRollsAgainOnTheFirstTickAfterTheSpinAndNeverReadsDuringIt()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        m.pointAt(5);
        m.random.fallback = 0.004; // every phase lasts a few steps
        m.joystick.hold(Press, 100);
        m.tick();
        QVERIFY(w.spinning());
        QCOMPARE(w.Rahat->value(), 19);
        const int readsAtStart = m.joystick.reads;
        while (w.spinning())
            m.clock.advance(1);
        // Every tick of the spin went to its phases: the pad was not read once.
        QCOMPARE(m.joystick.reads, readsAtStart);
        m.tick();
        QCOMPARE(m.joystick.reads, readsAtStart + 1);
        QVERIFY(w.spinning());
        QCOMPARE(w.Rahat->value(), 18);
        QCOMPARE(m.cues("KeyDown.wav"), 2);
    }

    void maxWakesNoMoreThanTenTimesASecondBetweenSpins_data()
    {
        QTest::addColumn<int>("padSetting");
        QTest::newRow("gamepad off") << 0;
        QTest::newRow("gamepad on") << 1;
    }
    void maxWakesNoMoreThanTenTimesASecondBetweenSpins()
    {
        QFETCH(int, padSetting);
        PadMachine m;
        QVERIFY(m.loadWithPad(padSetting));
        Hedelma& w = m.w();
        m.random.fallback = 0.004;
        w.Pyöritä_Click();
        while (w.spinning())
            m.clock.advance(1);
        // The spin left Max at its fastest; the first tick after it puts Max back at rest.
        m.clock.advance(16);
        const QSignalSpy ticks(w.Max, &Timer::timeout);
        const int before = m.joystick.reads;
        m.clock.advance(1000);
        QVERIFY(ticks.count() <= 10);
        QCOMPARE(m.joystick.reads - before, padSetting ? 10 : 0);
    }

    void gamepadOffNeverReadsThePadAndLeavesTheArrowWhereItStands()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        m.pointAt(5);
        AppSettings.Pad = 0;
        m.joystick.hold(padRecord(-1, 0, true), 10);
        m.clock.advance(1000);
        QCOMPARE(m.joystick.reads, 0);
        QVERIFY(!w.Nuoli->isHidden());
        QCOMPARE(PadCursor::of(w).padTarget(), 5);
        QVERIFY(!w.spinning());
    }

    void windowMoveSpeedsUpRestsAtTheEdgeAndStopsOnRelease()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        AppSettings.Header = 2;
        m.pointAt(8);
        const QPoint start = w.pos();
        QCOMPARE(start, QPoint((1024 - 305) / 2, (768 - 273) / 2));

        const JoyInfo right = padRecord(1, 0, true);
        m.joystick.hold(right, 3);
        QList<int> lefts;
        for (int i = 0; i < 3; ++i) {
            m.tick();
            lefts << w.x();
        }
        // 15, 30 and 45 twips: one, two and three pixels on successive ticks.
        QCOMPARE(lefts, (QList<int>{start.x() + 1, start.x() + 3, start.x() + 6}));
        QCOMPARE(w.y(), start.y());
        QCOMPARE(PadCursor::of(w).padTarget(), 8); // the stick steers the window, not the arrow
        QCOMPARE(w.Max->interval(), 1);
        QCOMPARE(w.Otsike->caption(), QStringLiteral("Move"));
        QCOMPARE(m.cues("KeyDown.wav"), 3);

        // Centred, the speed stays; held on, the window reaches the right edge and rests.
        m.joystick.hold(Press, 2);
        m.ticks(2);
        QCOMPARE(w.x(), start.x() + 6 + 3 + 3);
        m.joystick.hold(right, 40);
        m.ticks(40);
        QCOMPARE(w.x(), 1024 - 305);
        QCOMPARE(w.y(), start.y());
        QCOMPARE(int(PadCursor::of(w).PadDragX), 15 * 43); // the offset grows on against the edge

        // Released: the first tick sets the interval back and the offset to nothing.
        m.joystick.hold(Centred, 1);
        m.tick();
        QCOMPARE(w.Max->interval(), 100);
        QCOMPARE(int(PadCursor::of(w).PadDragX), 0);
        m.joystick.hold(padRecord(-1, 0, true), 1);
        m.tick();
        QCOMPARE(w.x(), 1024 - 305 - 1);
    }

    void windowMoveStopsAtEveryEdgeAndItsOffsetAtSixteenBits()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        m.pointAt(8);
        m.joystick.hold(padRecord(-1, -1, true), 30);
        m.ticks(30);
        QCOMPARE(w.pos(), QPoint(0, 0));

        // Near the limit of 16 bits the next addition is left undone and nothing overflows.
        PadCursor::of(w).PadDragX = 32760;
        PadCursor::of(w).PadDragY = -32760;
        m.joystick.hold(padRecord(1, -1, true), 3);
        m.ticks(3);
        QCOMPARE(int(PadCursor::of(w).PadDragX), 32760);
        QCOMPARE(int(PadCursor::of(w).PadDragY), -32760);
        QCOMPARE(w.pos(), QPoint(1024 - 305, 0));
        m.joystick.hold(padRecord(-1, 1, true), 1);
        m.tick();
        // Pushed back, the offset shrinks by one step; still huge, it keeps the window in the
        // corner.
        QCOMPARE(int(PadCursor::of(w).PadDragX), 32745);
        QCOMPARE(int(PadCursor::of(w).PadDragY), -32745);
        QCOMPARE(w.pos(), QPoint(1024 - 305, 0));
    }

    void closeQuestionNoKeepsRunningAndCuesYesCloses()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        m.pointAt(9);
        m.messages.answers = {msgbox::No, msgbox::Yes};
        m.joystick.hold(Press, 1);
        m.tick();
        QCOMPARE(m.programEnds, 0);
        QCOMPARE(m.messages.shown.size(), size_t(1));
        QCOMPARE(m.messages.shown[0].text, QStringLiteral("Are you sure you want to leave?"));
        QCOMPARE(m.messages.shown[0].style, 36);
        QCOMPARE(m.messages.shown[0].title, QStringLiteral("Orvanta Luckwell"));
        QCOMPARE(m.cues("KeyDown.wav"), 1);

        m.joystick.hold(Press, 1);
        m.tick();
        QCOMPARE(m.programEnds, 1);
        QCOMPARE(m.cues("KeyDown.wav"), 1);
    }

    void heldButtonNeverOpensASecondQuestionWhileOneIsOpen()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        m.pointAt(9);
        m.messages.answers = {msgbox::No};
        int shownInside = 0;
        m.messages.whileShown = [&] {
            // The question's own loop: Max ticks on and the button is still down.
            m.joystick.hold(Press, 5);
            m.ticks(5);
            shownInside = int(m.messages.shown.size());
        };
        m.joystick.hold(Press, 1);
        m.tick();
        QCOMPARE(shownInside, 1);
        QCOMPARE(m.messages.shown.size(), size_t(1));
        QCOMPARE(m.programEnds, 0);
    }

    void withQuitSetTheCloseAsksNothingAndShowsTheTop10First()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        AppSettings.Quit = 1;
        m.pointAt(9);
        bool listShown = false;
        const ModalAnswer list([&](QWidget* modal) {
            listShown = qobject_cast<Top10*>(modal) != nullptr;
            QCOMPARE(m.programEnds, 0);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        m.joystick.hold(Press, 1);
        m.tick();
        QVERIFY(list.answered());
        QVERIFY(listShown);
        QVERIFY(m.messages.shown.empty());
        QCOMPARE(m.programEnds, 1);
    }

    void menuPressOpensThePopupMenuAtTheIconAndNeverASecond()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        AppSettings.Header = 2;
        m.pointAt(7);
        size_t shownInside = 0;
        m.popups.whileShown = [&] {
            // The menu's own loop: Max ticks on and the button is still down.
            m.joystick.hold(Press, 5);
            m.ticks(5);
            shownInside = m.popups.shown.size();
        };
        m.joystick.hold(Press, 1);
        m.tick();
        QCOMPARE(m.popups.shown.size(), size_t(1));
        QCOMPARE(shownInside, size_t(1));
        QCOMPARE(m.popups.shown[0].at, QPoint(0, 16));
        QCOMPARE(m.w().Otsike->caption(), QStringLiteral("Menu"));
        QCOMPARE(m.cues("KeyDown.wav"), 1);
    }

    void windowMoveMeasuresFromTheLastTitleDragsGrabPoint()
    {
        PadMachine m;
        QVERIFY(m.loadWithPad());
        Hedelma& w = m.w();
        // A drag by the mouse grabbed the title at (1500, 105) twips and let go.
        TitleBar::of(w).Otsike_MouseDown(1, 0, 1500, 105);
        TitleBar::of(w).Otsike_MouseUp(1, 0, 1500, 105);
        const QPoint start = w.pos();
        m.pointAt(8);
        // A tick with no button takes up the grab point; held, the offset grows from it.
        m.joystick.hold(Centred, 1);
        m.tick();
        QCOMPARE(int(PadCursor::of(w).PadDragX), 1500);
        m.joystick.hold(padRecord(0, 1, true), 2);
        m.ticks(2);
        QCOMPARE(int(PadCursor::of(w).PadDragY), 105 + 30);
        QCOMPARE(w.pos(), start + QPoint(0, 1 + 2));
        m.joystick.hold(Centred, 1);
        m.tick();
        QCOMPARE(int(PadCursor::of(w).PadDragX), 1500);
        QCOMPARE(int(PadCursor::of(w).PadDragY), 105);
    }
};

QTEST_MAIN(TestGamepad)
#include "test_gamepad.moc"
