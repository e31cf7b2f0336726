// A machine at rest wakes nobody: no timer of the main window runs while its tick could do
// nothing (the sound device's own rest is tested with the sound). And what is opened
// again and again leaves nothing behind.

#include "appearance/asetukset.h"
#include "core/app_settings.h"
#include "side/top10.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Strips where every cell of a reel is one fruit: (0, 1, 2) never pays, (0, 0, 0) always does.
QString stripsOf(int left, int middle, int right)
{
    auto strip = [](int fruit, int n) { return QStringList(n, QString::number(fruit)).join(u','); };
    return strip(left, 15) + u'\n' + strip(middle, 12) + u'\n' + strip(right, 10) + u'\n';
}

// The timers of the main window that would tick if time ran on, by name.
QStringList activeTimers(const Hedelma& w)
{
    QStringList names;
    const std::pair<const char*, Timer*> timers[] = {{"Max", w.Max},
                                                     {"Vaihe1", w.Vaihe1},
                                                     {"Vaihe2", w.Vaihe2},
                                                     {"Vaihe3", w.Vaihe3},
                                                     {"Vilkku", w.Vilkku}};
    for (const auto& [name, t] : timers)
        if (t->active())
            names << QString::fromLatin1(name);
    // No timer of the window outside the five either.
    for (const Timer* t : w.findChildren<Timer*>())
        if (t->active() && std::none_of(std::begin(timers), std::end(timers),
                                        [t](const auto& named) { return named.second == t; }))
            names << QStringLiteral("unnamed");
    return names;
}

// Runs the clock until the spin is over; false if it never ends.
bool finishSpin(MachineFixture& m)
{
    for (int i = 0; i < 100000 && m.window->spinning(); ++i)
        m.clock.next();
    return !m.window->spinning();
}

// After a spin with the gamepad on, the interval the spin set stays until the pad's own step:
// the next tick, a tick of Max, reads the pad, and only that read puts Max back to 100 ms.
void firstPadReadComesOnTheNextTick(MachineFixture& m)
{
    const int reads = m.joystick.reads;
    const qint64 before = m.clock.now();
    QCOMPARE(m.window->Max->activeInterval(), Timer::ResolutionMs);
    QCOMPARE(m.clock.next(), m.window->Max);
    QVERIFY(m.clock.now() - before <= Timer::ResolutionMs);
    QCOMPARE(m.joystick.reads, reads + 1);
    QCOMPARE(m.window->Max->activeInterval(), 100);
}

void gamepadSetting(MachineFixture& m, int pad)
{
    m.store->saveSetting(StoreApp, StoreSection, QStringLiteral("Pad"), QString::number(pad));
}

} // namespace

class TestIdle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void withTheGamepadOffNoTimerRunsBeforeOrAfterASpin()
    {
        MachineFixture m(stripsOf(0, 1, 2));
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QCOMPARE(activeTimers(w), QStringList());
        QCOMPARE(m.clock.armedCount(), 0);

        w.Pyöritä_Click();
        QCOMPARE(activeTimers(w), (QStringList{QStringLiteral("Max"), QStringLiteral("Vaihe1")}));
        QVERIFY(finishSpin(m));
        QCOMPARE(w.Viime->value(), 0); // nothing paid, so nothing blinks
        QCOMPARE(activeTimers(w), QStringList());
        QCOMPARE(m.clock.armedCount(), 0);
        QCOMPARE(w.Max->interval(), 100);
    }

    void aWinBlinksWithVilkkuAloneUntilTheNextRoll()
    {
        MachineFixture m(stripsOf(0, 0, 0));
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Pyöritä_Click();
        QVERIFY(finishSpin(m));
        QVERIFY(w.Viime->value() > 0);
        QCOMPARE(activeTimers(w), QStringList{QStringLiteral("Vilkku")});
        m.clock.advance(1000); // the blink goes on, and nothing else wakes
        QCOMPARE(activeTimers(w), QStringList{QStringLiteral("Vilkku")});

        w.Pyöritä_Click();
        QVERIFY(!w.Vilkku->active());
        QVERIFY(w.Win->isHidden());
    }

    void withTheGamepadOnOnlyMaxRunsAt100MsBetweenSpins()
    {
        MachineFixture m(stripsOf(0, 1, 2));
        gamepadSetting(m, 1);
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QCOMPARE(activeTimers(w), QStringList{QStringLiteral("Max")});
        QCOMPARE(w.Max->activeInterval(), 100);

        w.Pyöritä_Click();
        m.clock.next();
        QCOMPARE(w.Max->activeInterval(), Timer::ResolutionMs); // the spin runs at full speed
        QVERIFY(finishSpin(m));
        QCOMPARE(activeTimers(w), QStringList{QStringLiteral("Max")});
        firstPadReadComesOnTheNextTick(m);

        // Switched off in the settings: the dispatcher goes to sleep at once.
        AppSettings.Pad = 0;
        w.dispatcher().arm();
        QCOMPARE(activeTimers(w), QStringList());
    }

    void aPadWaitingBehindAWindowWaitsAtTheRestInterval()
    {
        MachineFixture m(stripsOf(0, 1, 2));
        gamepadSetting(m, 1);
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Pyöritä_Click();
        QVERIFY(finishSpin(m));
        QDialog modal;
        modal.setModal(true);
        modal.show();
        QVERIFY(QApplication::activeModalWidget());
        const int reads = m.joystick.reads;
        QCOMPARE(m.clock.next(), w.Max);
        QCOMPARE(m.joystick.reads, reads); // nothing is read behind the window
        QCOMPARE(w.Max->activeInterval(), 100);
    }

    void theGamepadBoxOfTheSettingsWindowWakesAndStillsTheDispatcher()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        Asetukset settings(w);
        QCOMPARE(activeTimers(w), QStringList());
        settings.SETpad->setChecked(true);
        QCOMPARE(activeTimers(w), QStringList{QStringLiteral("Max")});
        QCOMPARE(w.Max->activeInterval(), 100);
        settings.SETpad->setChecked(false);
        QCOMPARE(activeTimers(w), QStringList());
    }

    void aSideWindowKeepsMaxStoppedAndItsCloseGoesThroughTheRule()
    {
        MachineFixture m(stripsOf(0, 1, 2));
        gamepadSetting(m, 1);
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Pyöritä_Click();
        {
            // The list opened while the reels run (its key works during a spin): the spin
            // ends under it on its phase timers, and Max stays stopped until the list closes.
            Top10 list(w);
            QVERIFY(!w.Max->enabled());
            QVERIFY(finishSpin(m));
            QVERIFY(!w.Max->enabled());
            list.show();
            list.Poistu_Click();
        }
        QCOMPARE(activeTimers(w), QStringList{QStringLiteral("Max")});
        firstPadReadComesOnTheNextTick(m);

        AppSettings.Pad = 0;
        w.dispatcher().arm();
        {
            Top10 list(w);
            list.show();
            list.Poistu_Click();
        }
        QCOMPARE(activeTimers(w), QStringList()); // closing wakes nothing that has no work
    }

    void everyOpeningOfTheListSharesOnePalette()
    {
        // The style caches the buttons' drawn images by palette: one palette for all openings
        // keeps that cache from growing with every opening.
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        auto keys = [&] {
            Top10 list(w);
            return std::pair(list.palette().cacheKey(), list.Poistu->palette().cacheKey());
        };
        const auto first = keys();
        QCOMPARE(first.second, first.first);
        QCOMPARE(keys(), first);
        QCOMPARE(keys(), first);
        Top10 list(w);
        QCOMPARE(list.palette().color(QPalette::Window), systemColor(9));
        QCOMPARE(list.Nimi->palette().color(QPalette::Window), systemColor(9));
    }
};

QTEST_MAIN(TestIdle)
#include "test_idle.moc"
