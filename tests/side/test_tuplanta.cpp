// The double-up window: the card's rules, the window as it opens, one guess settling the
// counters once, the keys and the mouse, the reveal tick by tick and the window closing by
// itself.

#include "side/tuplanta.h"
#include "support/fixtures.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <limits>
#include <memory>

namespace {

// Random numbers that deal a given card: the suit is drawn first, then the value.
double suitDraw(int suit)
{
    return (suit + 0.5) / 4;
}
double valueDraw(int value)
{
    return (value - 0.5) / 13;
}

void deal(MachineFixture& m, int suit, int value)
{
    m.random.script = {suitDraw(suit), valueDraw(value)};
}

bool hasPixel(const QImage& image, const QColor& colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixelColor(x, y) == colour)
                return true;
    return false;
}

QImage pixels(const Picture& p, int side)
{
    return p.rendered(QSize(side, side), 1.0).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

constexpr qint64 Most = std::numeric_limits<qint64>::max();

// The machine with something at stake, 10 won on the last line and in all unless a test says
// otherwise, and the double-up window opened on it. Each step returns false when the load or
// the wait fails, for the test to QVERIFY.
struct StakedMachine : MachineFixture {
    // Loads the machine and sets the two counters.
    bool loadWith(qint64 viime = 10, qint64 voitettu = 10)
    {
        if (!load())
            return false;
        window->Viime->setValue(viime);
        window->Voitettu->setValue(voitettu);
        return true;
    }

    // loadWith(), then the window opened on the machine.
    bool open(qint64 viime = 10, qint64 voitettu = 10)
    {
        if (!loadWith(viime, voitettu))
            return false;
        tuplanta = std::make_unique<Tuplanta>(*window);
        return true;
    }

    // open(), then the window shown and on the screen.
    bool openShown()
    {
        if (!open())
            return false;
        tuplanta->show();
        return QTest::qWaitForWindowExposed(tuplanta.get());
    }

    // open(), then the window shown and active, for keys sent to its window handle.
    bool openActive()
    {
        if (!open())
            return false;
        tuplanta->show();
        return QTest::qWaitForWindowActive(tuplanta.get());
    }

    // Held here rather than in the base, so it is destroyed before the main window, its parent.
    std::unique_ptr<Tuplanta> tuplanta;
};

} // namespace

class TestTuplanta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }

    void opensCentredAtItsFixedSizeWithTheCardFaceDown()
    {
        MachineFixture m;
        m.screen.size = QSize(1280, 800);
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        Tuplanta t(w);
        QCOMPARE(t.windowTitle(), QStringLiteral("Double"));
        QCOMPARE(t.size(), QSize(193, 129));
        QCOMPARE(t.minimumSize(), t.maximumSize());
        QVERIFY(!(t.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        QVERIFY(!(t.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Centred from the outer size, which before the first show is the client area.
        QCOMPARE(t.pos(), QPoint((1280 - 193) / 2, (800 - 129) / 2));

        QCOMPARE(t.Korttipohja->geometry(), QRect(0, 0, 97, 129));
        for (QWidget* part : {t.Kortti, t.Takapuoli, t.Ympärys})
            QCOMPARE(part->geometry(), QRect(8, 8, 81, 113));
        QCOMPARE(t.County[0]->geometry(), QRect(14, 14, 17, 17));
        QCOMPARE(t.County[1]->geometry(), QRect(66, 98, 17, 17));
        QCOMPARE(t.Koko->geometry(), QRect(16, 36, 65, 59));
        QCOMPARE(t.Koko->caption(), QStringLiteral("A"));
        QCOMPARE(t.Koko->captionFont().pixelSize(), 48);
        QVERIFY(!t.Koko->captionFont().bold());
        QCOMPARE(t.Koko->backColor(), QColor(Qt::white));
        // Bottom of the pile first: face, value, corner suits, back, outline.
        const QObjectList pile = t.Korttipohja->children();
        const QObjectList expected = {t.Kortti, t.Koko, t.County[0], t.County[1], t.Takapuoli, t.Ympärys};
        QCOMPARE(pile, expected);

        QCOMPARE(t.BIG->text(), QStringLiteral("&Big > 7"));
        QCOMPARE(t.SMALL->text(), QStringLiteral("&Small < 7"));
        QCOMPARE(t.BIG->geometry(), QRect(112, 40, 73, 25));
        QCOMPARE(t.SMALL->geometry(), QRect(112, 96, 73, 25));
        for (QPushButton* b : {t.BIG, t.SMALL}) {
            QVERIFY(b->isEnabled());
            QVERIFY(b->font().bold());
            QCOMPARE(b->font().pixelSize(), 11);
        }
        QVERIFY(t.Nuoli->isHidden());
        QCOMPARE(t.Nuoli->property("tag").toString(), QStringLiteral("0"));
        QVERIFY(t.Nuoli->picture() == w.Arw[0]);
        QCOMPARE(t.Veto->interval(), 0);
        // The gamepad is polled from the opening on, whatever the gamepad setting.
        QVERIFY(t.Joy->enabled());
        QCOMPARE(t.Joy->interval(), 100);
    }

    void arrowShowsAboveBigWhenTheGamepadIsInUse()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Nuoli->setVisible(true);
        Tuplanta t(w);
        QVERIFY(!t.Nuoli->isHidden());
        QCOMPARE(t.Nuoli->geometry(), QRect(136, 8, 32, 32));
        QCOMPARE(t.Nuoli->geometry().bottom() + 1, t.BIG->geometry().top());
        QVERIFY(t.BIG->font().bold());
        QCOMPARE(t.Nuoli->property("tag").toString(), QStringLiteral("0"));
    }

    void suitPicturesAreUprightThenTurned()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Tuplanta t(*m.window);
        const char* names[] = {"hearts", "spades", "diamonds", "clubs"};
        for (int s = 0; s < 4; ++s) {
            const Picture upright = t.Counties[s]->picture();
            const Picture turned = t.Counties[s + 4]->picture();
            QVERIFY(t.Counties[s]->isHidden() && t.Counties[s + 4]->isHidden());
            QVERIFY(!upright.isNull() && !turned.isNull());
            QCOMPARE(upright.size(), QSize(17, 17));
            const Picture art =
                Picture::fromSvg(QStringLiteral(":/art/suit_%1.svg").arg(QLatin1String(names[s])));
            QCOMPARE(pixels(upright, 17), pixels(art, 17));
            // Turned, and drawn at four times the detail so it stays sharp when scaled up.
            QCOMPARE(pixels(turned, 68), pixels(art, 68).mirrored(true, true));
        }
    }

    void dealShowsTheSuitInBothCornersAndColoursTheValue_data()
    {
        QTest::addColumn<int>("suit");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("hearts") << 0 << QColor(255, 0, 0);
        QTest::newRow("spades") << 1 << QColor(0, 0, 0);
        QTest::newRow("diamonds") << 2 << QColor(255, 0, 0);
        QTest::newRow("clubs") << 3 << QColor(0, 0, 0);
    }

    void dealShowsTheSuitInBothCornersAndColoursTheValue()
    {
        QFETCH(int, suit);
        QFETCH(QColor, colour);
        MachineFixture m;
        QVERIFY(m.load());
        Tuplanta t(*m.window);
        deal(m, suit, 12);
        t.BIG_Click();
        QVERIFY(t.County[0]->picture() == t.Counties[suit]->picture());
        QVERIFY(t.County[1]->picture() == t.Counties[suit + 4]->picture());
        QCOMPARE(t.Koko->foreColor(), colour);
        QCOMPARE(t.Koko->caption(), QStringLiteral("Q"));
    }

    void valueAgainstGuessDecidesTheDraw_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("guess");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wins");
        QTest::newRow("ace on Small") << 1 << 1 << "A" << true;
        QTest::newRow("ace on Big") << 1 << 0 << "A" << false;
        QTest::newRow("6 on Small") << 6 << 1 << "6" << true;
        QTest::newRow("6 on Big") << 6 << 0 << "6" << false;
        QTest::newRow("7 on Big") << 7 << 0 << "7" << false;
        QTest::newRow("7 on Small") << 7 << 1 << "7" << false;
        QTest::newRow("8 on Big") << 8 << 0 << "8" << true;
        QTest::newRow("8 on Small") << 8 << 1 << "8" << false;
        QTest::newRow("10 on Big") << 10 << 0 << "10" << true;
        QTest::newRow("J on Big") << 11 << 0 << "J" << true;
        QTest::newRow("Q on Big") << 12 << 0 << "Q" << true;
        QTest::newRow("K on Big") << 13 << 0 << "K" << true;
        QTest::newRow("K on Small") << 13 << 1 << "K" << false;
    }

    void valueAgainstGuessDecidesTheDraw()
    {
        QFETCH(int, value);
        QFETCH(int, guess);
        QFETCH(QString, text);
        QFETCH(bool, wins);
        QCOMPARE(doubleup::guessWins(value, guess), wins);

        StakedMachine m;
        QVERIFY(m.loadWith());
        Hedelma& w = *m.window;
        const int reseeds = m.random.reseeds;
        Tuplanta t(w);
        deal(m, 3, value);
        guess == 0 ? t.BIG_Click() : t.SMALL_Click();
        QCOMPARE(m.random.reseeds, reseeds + 1);
        QCOMPARE(t.Koko->caption(), text);
        QVERIFY(!t.BIG->isEnabled() && !t.SMALL->isEnabled());
        QCOMPARE(w.Viime->value(), wins ? 20 : 0);
        QCOMPARE(w.Voitettu->value(), wins ? 20 : 0);
        QCOMPARE(w.Rahat->value(), 20); // no other counter moves
        QCOMPARE(w.Yhteen->value(), 0);
        QCOMPARE(t.Veto->interval(), 300);
        QVERIFY(t.Veto->enabled());
    }

    void countersSettleAtTheGuessAndTheLossSoundsAtTheEnd_data()
    {
        QTest::addColumn<qint64>("viime");
        QTest::addColumn<qint64>("voitettu");
        QTest::addColumn<int>("value"); // guessed Big
        QTest::addColumn<qint64>("viimeAfter");
        QTest::addColumn<qint64>("voitettuAfter");
        QTest::addColumn<bool>("lossSound");
        QTest::newRow("won, fresh win") << 10LL << 10LL << 9 << 20LL << 20LL << false;
        QTest::newRow("lost, fresh win") << 10LL << 10LL << 3 << 0LL << 0LL << true;
        QTest::newRow("lost, earlier winnings kept") << 5LL << 25LL << 7 << 0LL << 20LL << true;
        QTest::newRow("won, nothing at stake") << 0LL << 12LL << 13 << 0LL << 12LL << true;
        QTest::newRow("lost, nothing at stake") << 0LL << 12LL << 1 << 0LL << 12LL << true;
        QTest::newRow("won, past 64 bits") << Most << Most << 11 << Most << Most << false;
        QTest::newRow("won, into the limit")
            << (Most / 2 + 1) << (Most / 2 + 7) << 11 << Most << Most << false;
    }

    void countersSettleAtTheGuessAndTheLossSoundsAtTheEnd()
    {
        QFETCH(qint64, viime);
        QFETCH(qint64, voitettu);
        QFETCH(int, value);
        QFETCH(qint64, viimeAfter);
        QFETCH(qint64, voitettuAfter);
        QFETCH(bool, lossSound);
        StakedMachine m;
        QVERIFY(m.open(viime, voitettu));
        Hedelma& w = *m.window;
        Tuplanta& t = *m.tuplanta;
        deal(m, 0, value);
        t.BIG_Click();
        QCOMPARE(w.Viime->value(), viimeAfter);
        QCOMPARE(w.Voitettu->value(), voitettuAfter);
        for (int tick = 1; tick <= 14; ++tick)
            t.Veto_Timer();
        QVERIFY(m.sound.played.isEmpty());
        t.Veto_Timer(); // the back leaves the face: the pause, and the sound of a loss
        QCOMPARE(m.sound.played, lossSound ? QStringList{"Dou.wav"} : QStringList{});
        t.Veto_Timer();
        QCOMPARE(m.sound.played.size(), lossSound ? 1 : 0);
        QCOMPARE(w.Viime->value(), viimeAfter);
        QCOMPARE(w.Voitettu->value(), voitettuAfter);
    }

    void aSecondGuessChangesNothing()
    {
        StakedMachine m;
        QVERIFY(m.openShown());
        Hedelma& w = *m.window;
        Tuplanta& t = *m.tuplanta;
        m.random.script = {suitDraw(1), valueDraw(13), suitDraw(1), valueDraw(1)};
        QTest::keyClick(&t, Qt::Key_B);
        QCOMPARE(w.Viime->value(), 20);
        QCOMPARE(w.Voitettu->value(), 20);
        const int reseeds = m.random.reseeds;
        // Now a Small would win on the ace that is left in the script: it must not be drawn.
        t.SMALL_Click();
        t.BIG_Click();
        QTest::keyClick(&t, Qt::Key_S);
        QTest::mouseClick(t.SMALL, Qt::LeftButton);
        t.Arvonta(1);
        t.Veto_Timer();
        t.Arvonta(0);
        QCOMPARE(w.Viime->value(), 20);
        QCOMPARE(w.Voitettu->value(), 20);
        QCOMPARE(m.random.reseeds, reseeds);
        QCOMPARE(m.random.script.size(), std::size_t{2});
        QCOMPARE(t.Koko->caption(), QStringLiteral("K"));
        QCOMPARE(t.Veto->interval(), 300);
    }

    void bAndSGuessWhateverModifiersAreHeld_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<qint64>("viimeAfter"); // a king: Big wins, Small loses
        QTest::newRow("b") << int(Qt::Key_B) << int(Qt::NoModifier) << 20LL;
        QTest::newRow("B") << int(Qt::Key_B) << int(Qt::ShiftModifier) << 20LL;
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << 20LL;
        QTest::newRow("Alt+B, the access key") << int(Qt::Key_B) << int(Qt::AltModifier) << 20LL;
        QTest::newRow("s") << int(Qt::Key_S) << int(Qt::NoModifier) << 0LL;
        QTest::newRow("Ctrl+Shift+S")
            << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0LL;
        QTest::newRow("Alt+S, the access key") << int(Qt::Key_S) << int(Qt::AltModifier) << 0LL;
    }

    void bAndSGuessWhateverModifiersAreHeld()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(qint64, viimeAfter);
        StakedMachine m;
        QVERIFY(m.openActive());
        Hedelma& w = *m.window;
        Tuplanta& t = *m.tuplanta;
        deal(m, 2, 13);
        QTest::keyClick(t.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // An access key presses its button the way a click does, after a moment's animation.
        QTRY_VERIFY(!t.BIG->isEnabled());
        QCOMPARE(w.Viime->value(), viimeAfter);
        QVERIFY((key == Qt::Key_B ? t.BIG : t.SMALL)->font().bold());
    }

    void otherKeysDoNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier);
        QTest::newRow("a") << int(Qt::Key_A) << int(Qt::NoModifier);
        QTest::newRow("n") << int(Qt::Key_N) << int(Qt::NoModifier);
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
    }

    void otherKeysDoNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        StakedMachine m;
        QVERIFY(m.openActive());
        Hedelma& w = *m.window;
        Tuplanta& t = *m.tuplanta;
        const int reseeds = m.random.reseeds;
        QTest::keyClick(t.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::qWait(0); // any click an access key might have queued
        QVERIFY(t.isVisible());
        QVERIFY(t.BIG->isEnabled() && t.SMALL->isEnabled());
        QCOMPARE(m.random.reseeds, reseeds);
        QCOMPARE(w.Viime->value(), 10);
        QCOMPARE(w.Voitettu->value(), 10);
        QCOMPARE(t.Veto->interval(), 0);
    }

    void keysOnTheButtonsAndTheCardGoToTheWindowsHandler()
    {
        StakedMachine m;
        QVERIFY(m.openShown());
        Hedelma& w = *m.window;
        Tuplanta& t = *m.tuplanta;
        // The buttons take the focus (to show it and to be read), and still no key of theirs
        // presses them.
        QVERIFY((t.BIG->focusPolicy() & Qt::TabFocus) && (t.SMALL->focusPolicy() & Qt::TabFocus));
        QTest::keyClick(t.BIG, Qt::Key_Space);
        QTest::keyClick(t.SMALL, Qt::Key_Return);
        QTest::keyClick(t.Korttipohja, Qt::Key_Escape);
        QVERIFY(t.BIG->isEnabled() && t.SMALL->isEnabled());
        QVERIFY(t.isVisible());
        deal(m, 3, 5);
        QTest::keyClick(t.BIG, Qt::Key_S); // S on the Big button still means Small
        QVERIFY(!t.SMALL->isEnabled());
        QCOMPARE(w.Viime->value(), 20);
    }

    void theWindowCannotBeClosedWithoutAGuess()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Tuplanta t(*m.window);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QVERIFY(!t.close());
        t.reject();
        QVERIFY(t.isVisible());
    }

    void mousePressBoldensReleaseLightensClickGuesses()
    {
        StakedMachine m;
        QVERIFY(m.openShown());
        Hedelma& w = *m.window;
        Tuplanta& t = *m.tuplanta;
        const QPoint inside = t.SMALL->rect().center();
        // Pressed, then released off the button: no click, no guess.
        QTest::mousePress(t.SMALL, Qt::LeftButton, {}, inside);
        QVERIFY(t.SMALL->font().bold());
        QTest::mouseRelease(t.SMALL, Qt::LeftButton, {}, QPoint(-4, -4));
        QVERIFY(!t.SMALL->font().bold());
        QVERIFY(t.SMALL->isEnabled());
        QTest::mousePress(t.SMALL, Qt::RightButton, {}, inside);
        QVERIFY(t.SMALL->font().bold());
        QTest::mouseRelease(t.SMALL, Qt::RightButton, {}, inside);
        QVERIFY(!t.SMALL->font().bold());
        QVERIFY(t.SMALL->isEnabled());
        QVERIFY(t.BIG->font().bold()); // the other button is left alone

        deal(m, 0, 2);
        QTest::mouseClick(t.SMALL, Qt::LeftButton, {}, inside);
        QVERIFY(t.SMALL->font().bold());
        QVERIFY(!t.SMALL->isEnabled());
        QCOMPARE(w.Viime->value(), 20);
        QCOMPARE(w.Voitettu->value(), 20);
        // A disabled button takes no mouse: its caption stays as the guess left it.
        QTest::mousePress(t.SMALL, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(t.SMALL, Qt::LeftButton, {}, inside);
        QVERIFY(t.SMALL->font().bold());
    }

    void revealSlidesTheBackAwayAndClosesAfterTheSixteenthTick()
    {
        StakedMachine m;
        QVERIFY(m.openShown());
        Tuplanta& t = *m.tuplanta;
        t.Veto_Timer(); // before a guess there is nothing to reveal
        QCOMPARE(t.Takapuoli->y() * 15, 120);
        deal(m, 0, 13);
        t.BIG_Click();
        QCOMPARE(t.Veto->interval(), 300);
        const QRect face = t.Kortti->geometry();
        // Interval after each tick: slow while the value is uncovered, quick past half the
        // base, then the pause with the face in full view.
        const int interval[17] = {0,   300, 300, 300, 300, 300, 300,  300, 100,
                                  100, 100, 100, 100, 100, 100, 2000, 2000};
        for (int tick = 1; tick <= 15; ++tick) {
            t.Veto_Timer();
            const int top = 120 + 120 * tick;
            QCOMPARE(t.Takapuoli->y() * 15, top);
            QCOMPARE(t.Ympärys->y(), t.Takapuoli->y());
            QCOMPARE(t.Ympärys->x(), t.Takapuoli->x());
            QCOMPARE(t.Veto->interval(), interval[tick]);
            QVERIFY(t.isVisible());
            QVERIFY(t.Veto->enabled());
        }
        QVERIFY(t.Takapuoli->y() > face.bottom());
        QCOMPARE(t.Kortti->geometry(), face); // only the back moves
        t.Veto_Timer();
        QCOMPARE(t.Takapuoli->y() * 15, 2040);
        QVERIFY(!t.isVisible());
        QCOMPARE(t.result(), int(QDialog::Accepted));
        QVERIFY(!t.Veto->enabled());
    }

    void theBackHidesTheFaceUntilItSlidesAway()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Tuplanta t(*m.window);
        t.setCardBackColor(QColor(0, 160, 0));
        QCOMPARE(t.cardBackColor(), QColor(0, 160, 0));
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        deal(m, 0, 13); // a red king of hearts
        t.BIG_Click();
        QImage card = t.Korttipohja->grab().toImage();
        QVERIFY(hasPixel(card, QColor(0, 160, 0)));
        QVERIFY(!hasPixel(card, QColor(255, 0, 0)));
        for (int tick = 1; tick <= 15; ++tick)
            t.Veto_Timer();
        card = t.Korttipohja->grab().toImage();
        QVERIFY(hasPixel(card, QColor(255, 0, 0)));
        QVERIFY(!hasPixel(card, QColor(0, 160, 0)));
    }

    void oneOpeningIsOneDraw()
    {
        // As the Double command runs it: modal, one guess, the reveal, and back.
        StakedMachine m;
        QVERIFY(m.open());
        Hedelma& w = *m.window;
        Tuplanta& t = *m.tuplanta;
        deal(m, 1, 4);
        int ticks = 0;
        QTimer::singleShot(0, &t, [&] {
            QTest::keyClick(&t, Qt::Key_S);
            while (t.isVisible() && ticks < 100) {
                t.Veto_Timer();
                ++ticks;
            }
        });
        QCOMPARE(t.exec(), int(QDialog::Accepted));
        QCOMPARE(ticks, 16);
        QCOMPARE(w.Viime->value(), 20);
        QCOMPARE(w.Voitettu->value(), 20);
    }
};

QTEST_MAIN(TestTuplanta)
#include "test_tuplanta.moc"
