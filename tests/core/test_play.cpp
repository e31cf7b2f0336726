// Playing the machine: the pay rule, the payout and its blink, Roll and the three phases,
// the closing sound, Bet, Take and Double, the holds and the sound switch.

#include "core/app_settings.h"
#include "core/evaluation.h"
#include "rules/money.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

class TestPlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }

    void payTablesComeOutOfTheRule()
    {
        std::array<Picture, 8> fruits;
        for (int i = 0; i < 8; ++i)
            fruits[i] = Picture::fromImage(QImage(2, 2, QImage::Format_RGB32));
        for (int a = 0; a < 8; ++a)
            for (int b = 0; b < 8; ++b)
                for (int c = 0; c < 8; ++c)
                    QCOMPARE(evaluateRow(fruits[a], fruits[b], fruits[c], fruits), payFactor(a, b, c));
    }

    void cellsFromAnEarlierSkinAreNoFruit()
    {
        std::array<Picture, 8> fruits;
        for (auto& f : fruits)
            f = Picture::fromImage(QImage(2, 2, QImage::Format_RGB32));
        const Picture stale = Picture::fromImage(QImage(2, 2, QImage::Format_RGB32));
        QCOMPARE(evaluateRow(stale, stale, stale, fruits), 0);
        QCOMPARE(evaluateRow(fruits[0], stale, stale, fruits), 0);
        QCOMPARE(evaluateRow(stale, fruits[3], fruits[3], fruits), 0);
        QCOMPARE(evaluateRow(fruits[2], fruits[2], stale, fruits), 0);
    }

    void payoutSetsLastWinAddsToWonAndBlinks()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Voitettu->setValue(7);
        w.Viime->setValue(3);
        w.Rahaa(0, 5);
        QCOMPARE(w.Viime->value(), 3); // a roll that pays nothing leaves the last win
        QVERIFY(!w.Vilkku->enabled());
        w.Rahaa(20, 5);
        QCOMPARE(w.Viime->value(), 100);
        QCOMPARE(w.Voitettu->value(), 107);
        QVERIFY(w.Vilkku->enabled());
        QVERIFY(w.Win->isHidden()); // first shown at the first tick
        for (ImageBox* p : w.Pitoa)
            p->setEnabled(true);
        w.Vilkku_Timer();
        QVERIFY(!w.Win->isHidden());
        QVERIFY(!w.locksAvailable());
        w.Vilkku_Timer();
        QVERIFY(w.Win->isHidden());
    }

    void paidSpinShowsTheBlinkingBandOverTheMiddleRow()
    {
        // Every strip holds fruit 2 only: every spin is three of a kind.
        QStringList twos;
        for (int i = 0; i < 37; ++i)
            twos << QStringLiteral("2");
        MachineFixture m{twos.join(QLatin1Char(','))};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Nosta_Click(); // bet 2
        w.Pyöritä_Click();
        finishSpin(w);
        QCOMPARE(w.Viime->value(), 30);
        QCOMPARE(w.Voitettu->value(), 30);
        QCOMPARE(w.Rahat->value(), 18);
        QVERIFY(w.Vilkku->enabled());
        QVERIFY(w.locksAvailable()); // until the blink's first tick
        QCOMPARE(m.sound.played.last(), QStringLiteral("Chih.wav"));
        w.Vilkku_Timer();
        QVERIFY(!w.locksAvailable());
        QCOMPARE(w.Win->geometry(), QRect(8, 96, 182, 50));
        w.Pyöritä_Click(); // Roll stops the blink
        QVERIFY(!w.Vilkku->enabled());
        QVERIFY(w.Win->isHidden());
    }

    void rollBranches_data()
    {
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("won");
        QTest::addColumn<int>("moneyAfter");
        QTest::addColumn<int>("betAfter");
        QTest::addColumn<int>("wonAfter");
        QTest::addColumn<int>("totalAfter");
        QTest::newRow("plain roll") << 20 << 3 << 0 << 17 << 3 << 0 << 4;
        QTest::newRow("money short: takes first") << 0 << 1 << 5 << 4 << 1 << 0 << 9;
        QTest::newRow("bet above money drops to 1") << 3 << 5 << 0 << 2 << 1 << 0 << 4;
        QTest::newRow("money covers bet: no take") << 12 << 2 << 10 << 10 << 2 << 10 << 4;
    }
    void rollBranches()
    {
        QFETCH(int, money);
        QFETCH(int, bet);
        QFETCH(int, won);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Rahat->setValue(money);
        w.Panos->setValue(bet);
        w.Voitettu->setValue(won);
        w.Yhteen->setValue(4);
        w.Pyöritä_Click();
        QVERIFY(w.spinning());
        QTEST(int(w.Rahat->value()), "moneyAfter");
        QTEST(int(w.Panos->value()), "betAfter");
        QTEST(int(w.Voitettu->value()), "wonAfter");
        QTEST(int(w.Yhteen->value()), "totalAfter");
    }

    void gameOverShowsTop10WithMoneyMinusOneThenStartsOver()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Rahat->setValue(0);
        w.Panos->setValue(3);
        w.Viime->setValue(8);
        w.Yhteen->setValue(12);
        for (ImageBox* p : w.Pitoa)
            p->setEnabled(true);
        w.Pito[1]->hide();
        const auto before = w.reelPosition(0);
        QString moneyShown;
        const ModalAnswer list([&](QWidget* modal) {
            moneyShown = w.Rahat->caption();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        w.Pyöritä_Click();
        QVERIFY(list.answered());
        QCOMPARE(moneyShown, QStringLiteral("-1"));
        QVERIFY(!w.spinning());
        QCOMPARE(w.Rahat->value(), 20);
        QCOMPARE(w.Voitettu->value(), 0);
        QCOMPARE(w.Yhteen->value(), 0);
        QCOMPARE(w.Panos->value(), 1); // the bet fell to 1 before the money ran out
        QCOMPARE(w.Viime->value(), 8);
        QVERIFY(!w.isHeld(1));
        QVERIFY(w.locksAvailable()); // availability is left as it was
        QCOMPARE(w.reelPosition(0), before);
    }

    void phaseLengthsFollowTheStopDraw()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const int p0 = w.reelPosition(0), p1 = w.reelPosition(1), p2 = w.reelPosition(2);
        w.Pyöritä_Click();
        m.sound.played.clear();
        // Phase 1 ends at its 4th step, phase 2 at its 2nd, phase 3 at its 5th.
        for (int i = 0; i < 4; ++i)
            m.random.script.push_back(stopAt(4, 1000));
        for (int i = 0; i < 2; ++i)
            m.random.script.push_back(stopAt(2, 800));
        for (int i = 0; i < 5; ++i)
            m.random.script.push_back(stopAt(5, 600));
        for (int i = 0; i < 3; ++i)
            w.Vaihe1_Timer();
        QVERIFY(w.Vaihe1->enabled());
        QCOMPARE(w.Max->interval(), 1);
        w.Max_Timer(); // the dispatcher runs the same step
        QVERIFY(!w.Vaihe1->enabled());
        QVERIFY(w.Vaihe2->enabled());
        QCOMPARE(m.sound.played, QStringList{QStringLiteral("Chih.wav")});
        QCOMPARE(finishSpin(w), 2 + 5);
        auto moved = [](int now, int then, int len) { return ((now - then) % len + len) % len; };
        QCOMPARE(moved(w.reelPosition(0), p0, 15), 4);
        QCOMPARE(moved(w.reelPosition(1), p1, 12), 6);
        QCOMPARE(moved(w.reelPosition(2), p2, 10), 11 % 10);
        QVERIFY(m.random.reseeds >= 1 + 11); // reseeded at every step
    }

    void onTheClockASpinTakesTwoStepsPerTickAndTheBlinkTogglesEvery100Ms()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // Every phase ends at its 10th step: 30 steps, two per 16 ms tick (the phase timer
        // and the dispatcher both run one), after the first tick that the phase timer has alone.
        for (int bound : {1000, 800, 600})
            for (int i = 0; i < 10; ++i)
                m.random.script.push_back(stopAt(10, bound));
        QCOMPARE(w.Vaihe1->activeInterval(), 16);
        QCOMPARE(w.Max->activeInterval(), 100);
        w.Pyöritä_Click();
        m.clock.advance(255);
        QVERIFY(w.spinning());
        m.clock.advance(1);
        QVERIFY(!w.spinning());

        w.Rahaa(5, 1);
        const qint64 start = m.clock.now();
        m.clock.advance(99);
        QVERIFY(w.Win->isHidden());
        m.clock.advance(1);
        QVERIFY(!w.Win->isHidden());
        m.clock.advance(100);
        QVERIFY(w.Win->isHidden());
        QCOMPARE(m.clock.now() - start, 200);
    }

    void heldReelsShortenTheirPhase()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        for (ImageBox* p : w.Pitoa)
            p->setEnabled(true);
        w.Pitoa_MouseDown(0, 1, 0, 0, 0); // hold left
        w.Pitoa_MouseDown(2, 1, 0, 0, 0); // hold right
        const int p0 = w.reelPosition(0), p1 = w.reelPosition(1), p2 = w.reelPosition(2);
        m.random.fallback = stopAt(3, 1000); // would be three steps if free
        m.sound.played.clear();
        w.Pyöritä_Click();
        w.Vaihe1_Timer();
        // One step: the free middle and right... of which only the middle is free.
        QVERIFY(!w.Vaihe1->enabled());
        QCOMPARE(w.reelPosition(0), p0);
        QCOMPARE(w.reelPosition(1), (p1 + 1) % 12);
        QCOMPARE(w.reelPosition(2), p2);
        QVERIFY(m.sound.played.isEmpty()); // the held left reel's stop is silent
        m.random.fallback = stopAt(2, 800);
        w.Vaihe2_Timer();
        w.Vaihe2_Timer();
        QVERIFY(w.Vaihe3->enabled());
        QCOMPARE(m.sound.played, QStringList{QStringLiteral("Chih.wav")});
        w.Vaihe3_Timer(); // the held right reel: one step that moves nothing
        QVERIFY(!w.spinning());
        QCOMPARE(w.reelPosition(2), p2);
        QVERIFY(!w.isHeld(0) && !w.isHeld(2)); // released at the end
        QVERIFY(!w.locksAvailable());          // a held roll makes the next one lock-free
    }

    void betCyclesWithinTheMoney_data()
    {
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("after");
        QTest::newRow("up") << 20 << 1 << 2;
        QTest::newRow("5 wraps to 1") << 100 << 5 << 1;
        QTest::newRow("beyond the money") << 2 << 2 << 1;
        QTest::newRow("up to the money") << 3 << 2 << 3;
        QTest::newRow("no money keeps 1") << 0 << 1 << 1;
    }
    void betCyclesWithinTheMoney()
    {
        QFETCH(int, money);
        QFETCH(int, bet);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Rahat->setValue(money);
        w.Panos->setValue(bet);
        w.Nosta_Click();
        QTEST(int(w.Panos->value()), "after");
    }

    void takeMovesTheWinnings()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Rahat->setValue(15);
        w.Voitettu->setValue(0);
        w.Yhteen->setValue(4);
        w.Lunasta_Click();
        QCOMPARE(w.Rahat->value(), 15);
        w.Voitettu->setValue(10);
        w.Vilkku->start();
        w.Lunasta_Click();
        QCOMPARE(w.Rahat->value(), 25);
        QCOMPARE(w.Yhteen->value(), 14);
        QCOMPARE(w.Voitettu->value(), 0);
        QVERIFY(w.Vilkku->enabled()); // Take leaves the blink alone
        // Far beyond what a 16-bit counter holds, and at the very top: no wrap, no crash.
        w.Rahat->setValue(32767);
        w.Voitettu->setValue(40000);
        w.Lunasta_Click();
        QCOMPARE(w.Rahat->value(), 72767);
        w.Rahat->setValue(money::Most - 5);
        w.Voitettu->setValue(10);
        w.Yhteen->setValue(money::Most);
        w.Lunasta_Click();
        QCOMPARE(w.Rahat->value(), money::Most);
        QCOMPARE(w.Yhteen->value(), money::Most);
    }

    void commandsDuringASpin()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        for (ImageBox* p : w.Pitoa)
            p->setEnabled(true);
        w.Voitettu->setValue(6);
        w.Pyöritä_Click();
        QVERIFY(w.spinning());
        const auto bet = w.Panos->value();
        w.Nosta_Click();
        QCOMPARE(w.Panos->value(), bet);
        w.Pitoa_MouseDown(0, 1, 0, 0, 0);
        QVERIFY(!w.isHeld(0));
        w.Vilkku->start();
        w.Tuplaus_Click(); // refused: no window opens while the reels run
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(w.Max->enabled());
        w.Lunasta_Click(); // Take still works
        QCOMPARE(w.Voitettu->value(), 0);
        QCOMPARE(w.Rahat->value(), 19 + 6);
    }

    void doubleNeedsTheBlinkAndWinnings()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        AppSettings.Pad = 1; // the dispatcher runs between spins, so its stop and restart show
        w.dispatcher().arm();
        w.Voitettu->setValue(10);
        w.Viime->setValue(10);
        w.Tuplaus_Click(); // blink off: nothing
        QVERIFY(w.Max->enabled());
        w.Vilkku->start();
        bool maxStopped = false;
        const ModalAnswer card([&](QWidget* modal) {
            maxStopped = !w.Max->enabled();
            static_cast<QDialog*>(modal)->done(0);
        });
        w.Nimit_Click(3); // the caption acts as its button
        QVERIFY(card.answered());
        QVERIFY(maxStopped);
        QVERIFY(w.Max->enabled());
        QVERIFY(w.Vilkku->enabled());
    }

    void holdsToggleUpToTwo()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Pressed the way a player does: on the lock button, and on its "Lock" caption.
        auto press = [&w](QPoint at) {
            QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
        };
        const QPoint onButton = w.Pito[0]->geometry().topLeft() + QPoint(3, 3);
        const QPoint onCaption = w.Lukitext[1]->geometry().center();
        press(onButton);
        press(onCaption);
        QVERIFY(!w.isHeld(0) && !w.isHeld(1)); // unavailable at start: nothing
        QVERIFY(m.sound.played.isEmpty());
        for (ImageBox* p : w.Pitoa)
            p->setEnabled(true);
        press(onButton);
        QVERIFY(w.isHeld(0));
        press(onCaption);
        QVERIFY(w.isHeld(1));
        w.Pitoa_MouseDown(2, 1, 0, 0, 0); // a third: nothing, silently
        QVERIFY(!w.isHeld(2));
        QCOMPARE(m.sound.played,
                 (QStringList{QStringLiteral("ClickDown.wav"), QStringLiteral("ClickDown.wav")}));
        press(onButton); // a held reel releases even with two held
        QVERIFY(!w.isHeld(0));
        QCOMPARE(m.sound.played.last(), QStringLiteral("ClickUp.wav"));
    }

    void locksAvailableOnlyAfterAPlainLosingRoll()
    {
        // Strips where the left reel always differs from the pair-less right: nothing pays.
        MachineFixture m{QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                                        "1,2,1,2,1,2,1,2,1,2,1,2\n"
                                        "3,4,3,4,3,4,3,4,3,4\n")};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Pyöritä_Click();
        finishSpin(w);
        QVERIFY(w.locksAvailable());
        w.Pitoa_MouseDown(1, 1, 0, 0, 0);
        w.Pyöritä_Click();
        finishSpin(w);
        QVERIFY(!w.isHeld(1));
        QVERIFY(!w.locksAvailable());
        w.Pyöritä_Click();
        finishSpin(w);
        QVERIFY(w.locksAvailable());
    }

    void onlySoundOneMakesSound_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("plays");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void onlySoundOneMakesSound()
    {
        QFETCH(int, setting);
        QFETCH(bool, plays);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        AppSettings.Sound = static_cast<std::int16_t>(setting);
        w.WChih();
        w.WDou();
        w.WClickDown();
        w.WClickUp();
        w.WKeyDown();
        const QStringList all = {"Chih.wav", "Dou.wav", "ClickDown.wav", "ClickUp.wav", "KeyDown.wav"};
        QCOMPARE(m.sound.played, plays ? all : QStringList());
    }
};

QTEST_MAIN(TestPlay)
#include "test_play.moc"
