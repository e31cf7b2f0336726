// The gamepad in the double-up and Top 10 windows, polled by their own timers on the test's
// clock: the first press only wakes the pad, up and down between the two buttons and nothing
// else, the press rules of each window and its cue, and the polling whatever the setting.

#include "core/app_settings.h"
#include "side/top10.h"
#include "side/tuplanta.h"
#include "support/fixtures.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <memory>

namespace {

const JoyInfo Press = padRecord(0, 0, true);
const QString NameMessage = QStringLiteral("Remember to give your name, please.");

struct SideMachine : MachineFixture {
    bool loadFor(qint64 score = 0)
    {
        if (!load())
            return false;
        AppSettings.Sound = 1;
        window->Yhteen->setValue(score);
        window->Viime->setValue(10);
        window->Voitettu->setValue(10);
        return true;
    }
    // One poll of every open side window.
    void poll() { clock.advance(100); }
    void polls(int n)
    {
        for (int i = 0; i < n; ++i)
            poll();
    }
    int keyCues() const { return int(sound.played.count(QStringLiteral("KeyDown.wav"))); }

    // Destroyed before the main window, their parent.
    std::unique_ptr<Tuplanta> card;
    std::unique_ptr<Top10> list;
};

// What both windows have in common, for the tests that run on either.
struct SideView {
    PadArrow* arrow;
    QWidget* upper;
    QWidget* lower;
};

SideView open(SideMachine& m, const QByteArray& which)
{
    if (which == "double-up") {
        m.window->Max->stop(); // as the Double command does while the card is open
        m.card = std::make_unique<Tuplanta>(*m.window);
        return {m.card->Nuoli, m.card->BIG, m.card->SMALL};
    }
    m.list = std::make_unique<Top10>(*m.window);
    return {m.list->Nuoli, m.list->Poistu, m.list->Lisää};
}

} // namespace

class TestSideGamepad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }

    void firstPressOnlyWakesThePad_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::newRow("double-up") << QByteArray("double-up");
        QTest::newRow("top10") << QByteArray("top10");
    }
    void firstPressOnlyWakesThePad()
    {
        QFETCH(QByteArray, window);
        SideMachine m;
        QVERIFY(m.loadFor());
        const SideView v = open(m, window);
        QVERIFY(v.arrow->isHidden());
        m.joystick.hold(Press, 1);
        m.poll();
        QVERIFY(!v.arrow->isHidden());
        QCOMPARE(m.keyCues(), 0);
        QCOMPARE(m.window->Viime->value(), 10);
        if (m.card)
            QVERIFY(m.card->BIG->isEnabled());
    }

    void stickMovesTheArrowUpAndDownOnly_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QPoint>("upperPlace");
        QTest::addColumn<QPoint>("lowerPlace");
        // Above each button, centred: half twips fall to the left pixel.
        QTest::newRow("double-up") << QByteArray("double-up") << QPoint(132, 8) << QPoint(132, 64);
        QTest::newRow("top10") << QByteArray("top10") << QPoint(208, 128) << QPoint(208, 176);
    }
    void stickMovesTheArrowUpAndDownOnly()
    {
        QFETCH(QByteArray, window);
        QFETCH(QPoint, upperPlace);
        QFETCH(QPoint, lowerPlace);
        SideMachine m;
        QVERIFY(m.loadFor());
        m.window->Nuoli->show();
        const SideView v = open(m, window);
        const int start = v.arrow->target();
        const QPoint startPlace = v.arrow->pos();
        // Pushed further the way it already points, and left or right: nothing changes.
        const int further = start == 0 ? -1 : 1;
        m.joystick.script = {padRecord(0, further, false), padRecord(-1, 0, false), padRecord(1, 0, false)};
        m.polls(3);
        QCOMPARE(v.arrow->target(), start);
        QCOMPARE(v.arrow->pos(), startPlace);

        m.joystick.script = {padRecord(1, -further, false)};
        m.poll();
        const int other = 1 - start;
        QCOMPARE(v.arrow->target(), other);
        QCOMPARE(v.arrow->pos(), other == 0 ? upperPlace : lowerPlace);
        QCOMPARE(v.upper->font().bold(), other == 0);
        QCOMPARE(v.lower->font().bold(), other == 1);

        m.joystick.script = {padRecord(0, further, false)};
        m.poll();
        QCOMPARE(v.arrow->target(), start);
        QCOMPARE(v.arrow->pos(), start == 0 ? upperPlace : lowerPlace);
        QCOMPARE(v.upper->font().bold(), start == 0);
        QCOMPARE(v.lower->font().bold(), start == 1);
        QCOMPARE(m.keyCues(), 0);
    }

    void cardPressGuessesTheSelectedButtonOnceThroughAHeldPress()
    {
        SideMachine m;
        QVERIFY(m.loadFor());
        m.window->Nuoli->show();
        open(m, "double-up");
        Tuplanta& t = *m.card;
        m.random.script = {0.1, 0.01}; // hearts, ace: Small wins
        m.joystick.script = {padRecord(0, 1, false)};
        m.poll();
        QVERIFY(!t.BIG->font().bold());
        // Held from here to the end of the reveal.
        m.joystick.hold(Press, 60);
        m.poll();
        QVERIFY(!t.SMALL->isEnabled());
        QVERIFY(t.SMALL->font().bold());
        QCOMPARE(m.window->Viime->value(), 20);
        QCOMPARE(m.window->Voitettu->value(), 20);
        QCOMPARE(m.keyCues(), 1);
        m.polls(20);
        QCOMPARE(m.window->Viime->value(), 20);
        QCOMPARE(m.keyCues(), 1);
        QCOMPARE(m.random.reseeds, 2); // the machine's start-up and the one guess
        // The reveal ends and the window closes, and with it its polling.
        m.clock.advance(6000);
        QVERIFY(!t.Veto->enabled());
        QVERIFY(!t.Joy->enabled());
        const int reads = m.joystick.reads;
        m.clock.advance(1000);
        QCOMPARE(m.joystick.reads, reads);
    }

    void listPressOnADisabledAddOnlySounds()
    {
        SideMachine m;
        QVERIFY(m.loadFor(0)); // not good enough: Add stays disabled
        m.window->Nuoli->show();
        open(m, "top10");
        QVERIFY(!m.list->Lisää->isEnabled());
        m.joystick.hold(Press, 3);
        m.polls(3);
        QVERIFY(m.messages.shown.empty());
        QCOMPARE(m.keyCues(), 3);
        QVERIFY(m.list->Nuoli->target() == 1);
    }

    void listPressOnAddGivesTheNameMessageAndNeverASecond()
    {
        SideMachine m;
        QVERIFY(m.loadFor(50));
        open(m, "top10");
        Top10& t = *m.list;
        QVERIFY(t.Lisää->isEnabled());
        int shownInside = 0;
        m.messages.whileShown = [&] {
            // The box's own loop: the polls go on, and the button is still down.
            m.joystick.hold(Press, 5);
            m.polls(5);
            shownInside = int(m.messages.shown.size());
        };
        m.joystick.hold(Press, 2); // wake, then press Add
        m.polls(2);
        QCOMPARE(shownInside, 1);
        QCOMPARE(int(m.messages.shown.size()), 1);
        QCOMPARE(m.messages.shown[0].text, NameMessage);
        QCOMPARE(m.keyCues(), 1);
    }

    void listPressOnCloseClosesAfterTheQuestion()
    {
        SideMachine m;
        QVERIFY(m.loadFor(50));
        m.window->Nuoli->show();
        open(m, "top10");
        Top10& t = *m.list;
        t.show();
        m.messages.answers = {msgbox::No, msgbox::Yes};
        m.joystick.script = {padRecord(0, -1, true), Press};
        m.poll(); // up to Close, and pressed in the same poll: No keeps the list open
        QCOMPARE(t.Nuoli->target(), 0);
        QVERIFY(t.isVisible());
        m.poll();
        QVERIFY(!t.isVisible());
        QCOMPARE(int(m.messages.shown.size()), 2);
        QCOMPARE(m.keyCues(), 2);
        QVERIFY(!t.Joy->enabled());
    }

    void listPollsOnceAtOpeningBeforeAddIsEnabled()
    {
        SideMachine m;
        QVERIFY(m.loadFor(50));
        m.window->Nuoli->show();
        m.joystick.hold(Press, 1);
        open(m, "top10");
        // The poll ran in the opening, on Add while still disabled: only the cue.
        QCOMPARE(m.joystick.reads, 1);
        QCOMPARE(m.keyCues(), 1);
        QVERIFY(m.messages.shown.empty());
        QVERIFY(m.list->Lisää->isEnabled());
        QVERIFY(m.list->Lisää->font().bold());
    }

    void listClosedByTheOpeningReadIsNeverShownAndLeavesMaxRunning()
    {
        SideMachine m;
        // With the gamepad on, so that the main window's dispatcher runs between spins.
        m.store->saveSetting(StoreApp, StoreSection, QStringLiteral("Pad"), QStringLiteral("1"));
        QVERIFY(m.loadFor(0));
        m.window->Nuoli->show();
        QVERIFY(m.window->Max->enabled());
        // Stick up and a button down at the moment the list opens: up to Close, pressed.
        m.joystick.script = {padRecord(0, -1, true)};
        const ModalAnswer shown([](QWidget* modal) { modal->close(); });
        m.window->showTop10();
        QVERIFY(!shown.answered());
        QVERIFY(m.window->Max->enabled());
        QVERIFY(QSettings(m.settingsFile(), QSettings::IniFormat).contains("Luckwell/TOP100"));
        QCOMPARE(m.keyCues(), 1);
    }

    void sideWindowsPollWhateverTheGamepadSetting_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<int>("padSetting");
        for (const char* w : {"double-up", "top10"})
            for (int pad : {0, 1})
                QTest::addRow("%s, gamepad %s", w, pad ? "on" : "off") << QByteArray(w) << pad;
    }
    void sideWindowsPollWhateverTheGamepadSetting()
    {
        QFETCH(QByteArray, window);
        QFETCH(int, padSetting);
        SideMachine m;
        QVERIFY(m.loadFor());
        AppSettings.Pad = static_cast<std::int16_t>(padSetting);
        const SideView v = open(m, window);
        m.clock.advance(1000);
        QCOMPARE(m.joystick.reads, 10);
        m.joystick.hold(Press, 2);
        m.polls(2);
        QVERIFY(!v.arrow->isHidden());
        QCOMPARE(m.keyCues(), 1);
    }
};

QTEST_MAIN(TestSideGamepad)
#include "test_side_gamepad.moc"
