// What a screen reader sees and hears: the role, name, value and state of every kind of
// control through Qt's accessibility, the reading order of the windows, and the events a
// spin, a lock, the double-up and the Top 10 send, recorded with an update handler.

#include "appearance/about.h"
#include "appearance/asetukset.h"
#include "appearance/iho.h"
#include "appearance/keys.h"
#include "controls/popups.h"
#include "core/app_settings.h"
#include "core/skin.h"
#include "platform/accessibility.h"
#include "side/top10.h"
#include "side/tuplanta.h"
#include "side/voitot.h"
#include "support/fixtures.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest>
#include <memory>

namespace {

// What a screen reader does when it starts listening. Qt offers no public switch for it, so
// this reaches the platform's accessibility as Qt's own tests do.
void readerListens(bool on)
{
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(on);
}

struct Heard {
    QAccessible::Event type;
    QObject* object;
    QAccessible::Role role;
    QString name;
};
std::vector<Heard> g_heard;

void record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    g_heard.push_back({event->type(), event->object(), iface ? iface->role() : QAccessible::NoRole,
                       iface ? iface->text(QAccessible::Name) : QString()});
}

// What was announced: the names of the notifications shown, in order.
QStringList announced()
{
    QStringList out;
    for (const Heard& h : g_heard)
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
            out << h.name;
    return out;
}

int eventsFor(QObject* object, QAccessible::Event type)
{
    int n = 0;
    for (const Heard& h : g_heard)
        n += h.object == object && h.type == type;
    return n;
}

QAccessibleInterface* ifaceOf(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QStringList childNames(QAccessibleInterface* iface)
{
    QStringList out;
    for (int i = 0; i < iface->childCount(); ++i)
        out << iface->child(i)->text(QAccessible::Name);
    return out;
}

// Strips of one fruit a reel: every roll stops on the same row.
QString strips(int left, int middle, int right)
{
    auto line = [](int fruit, int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QString::number(fruit);
        return l.join(u',');
    };
    return line(left, 15) + u'\n' + line(middle, 12) + u'\n' + line(right, 10) + u'\n';
}

// Strips where nothing ever pays: the left reel differs from the right, which has no pair.
const QString Losing = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                                      "1,2,1,2,1,2,1,2,1,2,1,2\n"
                                      "3,4,3,4,3,4,3,4,3,4\n");

double suitDraw(int suit)
{
    return (suit + 0.5) / 4;
}
double valueDraw(int value)
{
    return (value - 0.5) / 13;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(record);
        readerListens(true);
        QVERIFY(accessibility::listening());
    }
    void init()
    {
        resetAppSettings();
        g_heard.clear();
    }

    void countersAreStaticTextWithTheirNameAndValue_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        QTest::addColumn<qint64>("value");
        QTest::newRow("money") << 0 << "Money"
                               << "Your money" << qint64(20);
        QTest::newRow("last") << 1 << "Last"
                              << "Last won" << qint64(0);
        QTest::newRow("won") << 2 << "Won"
                             << "Total credits not moved to Money" << qint64(0);
        QTest::newRow("total") << 3 << "Total"
                               << "All won credits (for Top 10)" << qint64(0);
        QTest::newRow("bet") << 4 << "Bet"
                             << "Your bet at the moment" << qint64(1);
    }
    void countersAreStaticTextWithTheirNameAndValue()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, help);
        QFETCH(qint64, value);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const std::array<CounterLabel*, 5> counters = {w.Rahat, w.Viime, w.Voitettu, w.Yhteen, w.Panos};
        CounterLabel* counter = counters[static_cast<size_t>(index)];
        QAccessibleInterface* i = ifaceOf(counter);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::StaticText);
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(i->text(QAccessible::Description), help);
        QCOMPARE(i->text(QAccessible::Value), QString::number(value));
        QVERIFY(i->valueInterface());
        QCOMPARE(i->valueInterface()->currentValue().toLongLong(), value);

        // Its text is the number it shows, which is what a review of the screen reads.
        QVERIFY(i->textInterface());
        QCOMPARE(i->textInterface()->text(0, -1), QString::number(value));
        QCOMPARE(i->textInterface()->characterCount(), QString::number(value).size());
        QVERIFY(i->textInterface()->characterRect(0).intersects(
            QRect(counter->mapToGlobal(QPoint(0, 0)), counter->size())));

        g_heard.clear();
        counter->setValue(value + 3);
        QCOMPARE(i->valueInterface()->currentValue().toLongLong(), value + 3);
        QCOMPARE(eventsFor(counter, QAccessible::ValueChanged), 1);
        counter->setValue(value + 3); // no change, no event
        QCOMPARE(eventsFor(counter, QAccessible::ValueChanged), 1);
    }

    void commandButtonsArePushButtonsNamedByTheirCaptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("help");
        QTest::newRow("roll") << 0 << "Roll"
                              << "Alt+R"
                              << "Roll!";
        QTest::newRow("take") << 1 << "Take"
                              << "Alt+T"
                              << "Move your won credits to money";
        QTest::newRow("bet") << 2 << "Bet"
                             << "Alt+B"
                             << "Increase your bet (max. 5)";
        QTest::newRow("double") << 3 << "Double"
                                << "Alt+D"
                                << "Try to double your last won";
    }
    void commandButtonsArePushButtonsNamedByTheirCaptions()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, help);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        ImageBox* buttons[4] = {w.Pyöritä, w.Lunasta, w.Nosta, w.Tuplaus};
        QAccessibleInterface* i = ifaceOf(buttons[index]);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(i->text(QAccessible::Accelerator), key);
        QCOMPARE(i->text(QAccessible::Description), help);
        QVERIFY(i->state().focusable);
        // The caption is the button's name, not a second thing to read.
        QCOMPARE(i->childCount(), 0);
        QVERIFY(i->actionInterface());
        QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(i->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{key});
    }

    void pressingAButtonThroughTheReaderClicksIt()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        ifaceOf(w.Nosta)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.Panos->value(), 1); // pressed from the event loop, once the reader has its answer
        QCoreApplication::processEvents();
        QCOMPARE(w.Panos->value(), 2);
        m.sound.played.clear();
        ifaceOf(w.Pyöritä)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QVERIFY(w.spinning());
        QCOMPARE(w.Rahat->value(), 18);
        // It sounds like a click, down and up.
        QCOMPARE(m.sound.played,
                 (QStringList{QStringLiteral("ClickDown.wav"), QStringLiteral("ClickUp.wav")}));
    }

    void aPressThatOpensAWindowLeavesTheReaderFreeAtOnce()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Rahaa(13, 3); // a win blinks: Double is open
        ifaceOf(w.Tuplaus)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!QApplication::activeModalWidget()); // the reader's call is over already
        ModalAnswer guess([&m](QWidget* window) {
            auto* card = qobject_cast<Tuplanta*>(window);
            QVERIFY(card);
            m.random.script = {suitDraw(0), valueDraw(12)};
            card->BIG_Click();
            m.clock.advance(6000); // the reveal to its end: the window closes itself
        });
        QTRY_VERIFY(guess.answered());
        QTRY_COMPARE(w.Viime->value(), 78);
    }

    void betAndTakeSayTheCounterTheyChanged()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Key('b');
        QCOMPARE(announced(), QStringList{QStringLiteral("Bet 2")});
        w.Voitettu->setValue(25);
        w.Key('t');
        QCOMPARE(announced().last(), QStringLiteral("Money 45"));
        g_heard.clear();
        w.Key('t'); // nothing to take: nothing changes, nothing is said
        QVERIFY(announced().isEmpty());
    }

    void titleBarGlyphsAreButtonsAndTheHeaderIsAStatusBar()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const std::pair<Label*, QString> glyphs[3] = {{w.Kutistetaan, QStringLiteral("Shrink")},
                                                      {w.Keskitetään, QStringLiteral("Center")},
                                                      {w.Poistutaan, QStringLiteral("Exit the game")}};
        for (const auto& [glyph, name] : glyphs) {
            QAccessibleInterface* i = ifaceOf(glyph);
            QCOMPARE(i->role(), QAccessible::Button);
            QCOMPARE(i->text(QAccessible::Name), name);
            QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        QAccessibleInterface* header = ifaceOf(w.Otsike);
        QCOMPARE(header->role(), QAccessible::StatusBar);
        QCOMPARE(header->text(QAccessible::Name), QStringLiteral("Orvanta Luckwell"));
        g_heard.clear();
        // A skin title is read exactly as written, "&" included.
        w.SetHeader(QStringLiteral("Salt & Pepper"));
        QCOMPARE(header->text(QAccessible::Name), QStringLiteral("Salt & Pepper"));
        QCOMPARE(eventsFor(w.Otsike, QAccessible::NameChanged), 1);
    }

    void reelCellsAreImagesNamedByTheirFruit()
    {
        MachineFixture m{strips(4, 7, 3)};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QAccessibleInterface* middle[3] = {ifaceOf(w.cell(0, 2)), ifaceOf(w.cell(1, 2)),
                                           ifaceOf(w.cell(2, 2))};
        for (QAccessibleInterface* i : middle)
            QCOMPARE(i->role(), QAccessible::Graphic);
        QCOMPARE(middle[0]->text(QAccessible::Name), QStringLiteral("Pear"));
        QCOMPARE(middle[1]->text(QAccessible::Name), QStringLiteral("Cherries"));
        QCOMPARE(middle[2]->text(QAccessible::Name), QStringLiteral("Plum"));

        // A skin's fruit is numbered; a cell still showing the built-in one keeps its name
        // until the reel moves on.
        const Picture skinPear = Picture::fromImage(QImage(4, 4, QImage::Format_RGB32));
        w.pictures().setKuvio(4, skinPear);
        QCOMPARE(middle[0]->text(QAccessible::Name), QStringLiteral("Pear"));
        w.cell(0, 2)->setPicture(skinPear);
        QCOMPARE(middle[0]->text(QAccessible::Name), QStringLiteral("fruit 5"));
    }

    void theMainWindowReadsInOrderWithoutItsDecorations()
    {
        MachineFixture m{strips(4, 7, 3)};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QAccessibleInterface* window = ifaceOf(&w);
        QCOMPARE(window->role(), QAccessible::Window);
        // Written as one line, as a reader moving through the window would hear it.
        const QString expected = QStringLiteral(
            "Open menu | Orvanta Luckwell | Shrink | Center | Exit the game | Money: | Money | Last: | "
            "Last | Won: | Won | "
            "Total: | Total | Bet: | Bet | Pear | Cherries | Plum | Pear | Cherries | Plum | "
            "Pear | Cherries | "
            "Plum | Lock roll 1 | Lock roll 2 | Lock roll 3 | Roll | Take | Bet | Double | ");
        QCOMPARE(childNames(window).join(QStringLiteral(" | ")), expected);
        // The last child is the announcer, silent until something happens.
        QCOMPARE(window->child(window->childCount() - 1)->role(), QAccessible::Notification);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* c = window->child(i);
            QCOMPARE(c->parent()->object(), &w);
            QCOMPARE(window->indexOfChild(c), i);
        }
        for (QObject* decoration : {static_cast<QObject*>(w.Nimit[0]), static_cast<QObject*>(w.Pito[0]),
                                    static_cast<QObject*>(w.Lukitext[0]), static_cast<QObject*>(w.Win),
                                    static_cast<QObject*>(w.Otsike1)})
            QCOMPARE(window->indexOfChild(ifaceOf(decoration)), -1);
    }

    void theLockIsAToggleThatFollowsItsAvailabilityAndHold()
    {
        MachineFixture m{Losing};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QAccessibleInterface* lock = ifaceOf(w.Pitoa[0]);
        QCOMPARE(lock->role(), QAccessible::Button);
        QCOMPARE(lock->text(QAccessible::Name), QStringLiteral("Lock roll 1"));
        QVERIFY(lock->state().checkable);
        QVERIFY(lock->state().disabled); // no locks at start-up
        QVERIFY(!lock->state().checked);
        lock->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCoreApplication::processEvents();
        QVERIFY(!w.isHeld(0)); // unavailable: pressing does nothing

        w.Pyöritä_Click();
        finishSpin(w); // a plain loss: locks are available
        QVERIFY(!lock->state().disabled);
        g_heard.clear();
        lock->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCoreApplication::processEvents();
        QVERIFY(w.isHeld(0));
        QVERIFY(lock->state().checked);
        QCOMPARE(eventsFor(w.Pitoa[0], QAccessible::StateChanged), 1);
        QCOMPARE(announced(), QStringList{QStringLiteral("Lock roll 1 on")});

        w.Key('1'); // the key works as before, and is heard the same way
        QVERIFY(!lock->state().checked);
        QCOMPARE(announced().last(), QStringLiteral("Lock roll 1 off"));
        w.Key('1');

        g_heard.clear();
        w.Pyöritä_Click();
        finishSpin(w); // the hold is released, and used up the locks for one roll
        QVERIFY(!lock->state().checked);
        QVERIFY(lock->state().disabled);
        QVERIFY(eventsFor(w.Pitoa[0], QAccessible::StateChanged) >= 2);
    }

    void theEndOfASpinAnnouncesTheRowAndTheWin_data()
    {
        QTest::addColumn<QString>("reels");
        QTest::addColumn<int>("bets");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("paid");
        QTest::newRow("39") << strips(2, 1, 1) << 3 << "Pineapple, Grapes, Grapes. Won 39" << true;
        QTest::newRow("three watermelons")
            << strips(0, 0, 0) << 5 << "Watermelon, Watermelon, Watermelon. Won 100" << true;
        QTest::newRow("plain loss") << strips(4, 7, 3) << 1 << "Pear, Cherries, Plum" << false;
        QTest::newRow("a pair that pays nothing")
            << strips(6, 0, 0) << 1 << "Lemon, Watermelon, Watermelon" << false;
    }
    void theEndOfASpinAnnouncesTheRowAndTheWin()
    {
        QFETCH(QString, reels);
        QFETCH(int, bets);
        QFETCH(QString, said);
        QFETCH(bool, paid);
        MachineFixture m{reels};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Panos->setValue(bets);
        w.Pyöritä_Click();
        // Nothing is said, and no cell tells of its picture, while the reels run.
        while (w.Vaihe1->enabled() || w.Vaihe2->enabled())
            w.Max_Timer();
        QVERIFY(announced().isEmpty());
        for (int reel = 0; reel < 3; ++reel)
            QCOMPARE(eventsFor(w.cell(reel, 2), QAccessible::NameChanged), 0);
        const int lastWinEvents = eventsFor(w.Viime, QAccessible::ValueChanged);
        finishSpin(w);
        QCOMPARE(announced(), QStringList{said});
        QCOMPARE(eventsFor(w.Viime, QAccessible::ValueChanged), lastWinEvents + (paid ? 1 : 0));
        // Once the reels stand, their cells' names are new to any reader that kept the old.
        QCOMPARE(eventsFor(w.cell(1, 2), QAccessible::NameChanged), 1);
    }

    void noReaderNoWork()
    {
        MachineFixture m{strips(2, 1, 1)};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        readerListens(false);
        g_heard.clear();
        w.Pyöritä_Click();
        finishSpin(w);
        readerListens(true);
        QVERIFY(g_heard.empty());
        QCOMPARE(w.Viime->value(), 13); // the game itself is the same
    }

    void theFocusMarkOutlinesTheButtonInTheTextColourAndLeavesTheCaption()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        AppSettings.TextColor = 0x0000FF; // red, in the stored blue-green-red order
        w.applyFontsAndColours();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Lunasta->setFocus();
        QVERIFY(w.Lunasta->hasFocus());
        const QImage focused = w.Lunasta->grab().toImage().convertToFormat(QImage::Format_RGB32);
        w.Nosta->setFocus();
        const QImage plain = w.Lunasta->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(focused != plain);
        const QRect caption = w.Nimit[1]->geometry();
        const qreal dpr = focused.devicePixelRatio();
        bool red = false;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                const QPoint logical(int(x / dpr), int(y / dpr));
                if (caption.contains(logical))
                    QCOMPARE(focused.pixel(x, y), plain.pixel(x, y)); // the caption untouched
                else if (focused.pixel(x, y) != plain.pixel(x, y))
                    red = red || (qRed(focused.pixel(x, y)) > 150 && qGreen(focused.pixel(x, y)) < 100);
            }
        QVERIFY(red);
    }

    void theGameKeysStillReachTheMachineWithTheFocusAnywhere()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Tuplaus->setFocus();
        QTest::keyClick(w.Tuplaus, Qt::Key_B);
        QCOMPARE(w.Panos->value(), 2);
        // The access key the reader names works as well as the plain key.
        QTest::keyClick(w.Tuplaus, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(w.Panos->value(), 3);
        QTest::keyClick(w.Lunasta, Qt::Key_R, Qt::AltModifier);
        QVERIFY(w.spinning());
    }

    void theMenuKeyOpensTheMenuAndTypesNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("menu") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::newRow("shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
        QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << false;
    }
    void theMenuKeyOpensTheMenuAndTypesNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (QWidget* target : {static_cast<QWidget*>(w.Nosta), static_cast<QWidget*>(&w)}) {
            m.popups.shown.clear();
            m.sound.played.clear();
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(m.popups.shown.size(), size_t(opens ? 1 : 0));
            if (opens)
                QCOMPARE(m.popups.shown[0].menu, w.popups()->Pop);
            QCOMPARE(w.Panos->value(), 1);
            QVERIFY(!m.sound.played.contains(QStringLiteral("KeyDown.wav"))); // no character typed
        }
    }

    void theDoubleUpKeepsTheCardHiddenUntilShownThenSaysIt_data()
    {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("win") << 0 << 12 << "Queen of hearts. Won 20";
        QTest::newRow("seven") << 1 << 7 << "7 of spades. Lost 10";
    }
    void theDoubleUpKeepsTheCardHiddenUntilShownThenSaysIt()
    {
        QFETCH(int, suit);
        QFETCH(int, value);
        QFETCH(QString, said);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Viime->setValue(10);
        w.Voitettu->setValue(10);
        auto t = std::make_unique<Tuplanta>(w);
        QAccessibleInterface* window = ifaceOf(t.get());
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(childNames(window), (QStringList{"Card face down", "Big > 7", "Small < 7", ""}));
        QCOMPARE(t->focusWidget(), t->BIG);

        m.random.script = {suitDraw(suit), valueDraw(value)};
        t->BIG_Click();
        QCOMPARE(window->child(0)->text(QAccessible::Name), QStringLiteral("Card face down"));
        QVERIFY(announced().isEmpty());
        // The reveal up to the pause: the card is all shown, and said.
        for (int tick = 0; tick < 14; ++tick)
            t->Veto_Timer();
        QVERIFY(announced().isEmpty());
        t->Veto_Timer();
        QCOMPARE(announced(), QStringList{said});
        QCOMPARE(eventsFor(window->child(0)->object(), QAccessible::NameChanged), 1);
        QCOMPARE(window->child(0)->text(QAccessible::Name), said.section(u'.', 0, 0));
    }

    void doubleUpFocusMovesByTabAndNoOtherKeyPresses()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Viime->setValue(10);
        w.Voitettu->setValue(10);
        auto t = std::make_unique<Tuplanta>(w);
        t->show();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        QVERIFY(t->BIG->hasFocus());
        QTest::keyClick(t->BIG, Qt::Key_Tab);
        QVERIFY(t->SMALL->hasFocus());
        QTest::keyClick(t->SMALL, Qt::Key_Space);
        QTest::keyClick(t->SMALL, Qt::Key_Return);
        QVERIFY(t->BIG->isEnabled() && t->SMALL->isEnabled());
        QCOMPARE(w.Viime->value(), 10);
        // The guess takes the focus off both buttons rather than onto the other, greyed one.
        m.random.script = {suitDraw(0), valueDraw(3)};
        QTest::keyClick(t->SMALL, Qt::Key_S);
        QVERIFY(!t->SMALL->isEnabled());
        QVERIFY(!t->BIG->hasFocus() && !t->SMALL->hasFocus());
    }

    void everyControlTheKeyboardReachesHasAName()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Viime->setValue(10);
        w.Voitettu->setValue(10);
        const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
            {"main", [&]() -> QWidget* { return nullptr; }},
            {"double-up", [&]() -> QWidget* { return new Tuplanta(w); }},
            {"Top 10", [&]() -> QWidget* { return new Top10(w); }},
            {"paytable", [&]() -> QWidget* { return new Voitot(w); }},
            {"About", [&]() -> QWidget* { return new AboutBox(w); }},
            {"Keys", [&]() -> QWidget* { return new Keys(w); }},
            {"settings", [&]() -> QWidget* { return new Asetukset(w); }},
            {"skin creator", [&]() -> QWidget* { return new Iho(w, &w); }},
        };
        for (const auto& [title, make] : windows) {
            std::unique_ptr<QWidget> made(make());
            QWidget* window = made ? made.get() : &w;
            int reached = 0;
            for (QWidget* f = window->nextInFocusChain(); f != window; f = f->nextInFocusChain()) {
                if (!window->isAncestorOf(f) || !(f->focusPolicy() & Qt::TabFocus) || !f->isEnabled() ||
                    !f->isVisibleTo(window))
                    continue;
                ++reached;
                const QString name = ifaceOf(f)->text(QAccessible::Name);
                QVERIFY2(
                    !name.trimmed().isEmpty() && name != QStringLiteral("..."),
                    qPrintable(
                        QStringLiteral("%1: a %2 without a name").arg(title, f->metaObject()->className())));
            }
            QVERIFY2(reached > 0, title);
        }
    }

    void theTop10ReadsAsAListAndSaysItsVerdict()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Yhteen->setValue(39);
        w.Rahat->setValue(-1);
        auto list = std::make_unique<Top10>(w);
        QAccessibleInterface* window = ifaceOf(list.get());
        QCOMPARE(window->role(), QAccessible::Dialog);
        QAccessibleInterface* rows = window->child(0);
        QCOMPARE(rows->role(), QAccessible::List);
        QCOMPARE(rows->text(QAccessible::Name), QStringLiteral("All time best scores"));
        QCOMPARE(rows->childCount(), 10);
        for (int n = 0; n < 10; ++n) {
            QCOMPARE(rows->child(n)->role(), QAccessible::ListItem);
            QCOMPARE(rows->child(n)->text(QAccessible::Name), QStringLiteral("Lady Luck, 10"));
            QCOMPARE(rows->child(n)->parent()->object(), rows->object());
        }
        QCOMPARE(childNames(window).mid(1), (QStringList{"Your name", "Add", "Close", ""}));
        // Tab goes from the name to Add to Close, and round again.
        QList<QWidget*> tabs;
        for (QWidget* f = list->Nimi; tabs.size() < 4; f = f->nextInFocusChain())
            if (f->focusPolicy() & Qt::TabFocus)
                tabs << f;
        QCOMPARE(tabs, (QList<QWidget*>{list->Nimi, list->Lisää, list->Poistu, list->Nimi}));

        QVERIFY(announced().isEmpty());
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QCOMPARE(announced(), QStringList{QStringLiteral("Your score (39) is good enough!")});

        list->Nimi->setText(QStringLiteral("Keyboard Player"));
        list->Lisää_Click();
        QCOMPARE(announced().last(), QStringLiteral("Added to the Top 10 at place 1"));
        QCOMPARE(rows->child(0)->text(QAccessible::Name), QStringLiteral("Keyboard Player, 39"));
        QCOMPARE(rows->child(1)->text(QAccessible::Name), QStringLiteral("Lady Luck, 10"));
        m.messages.answers = {msgbox::Yes};
        list->Poistu_Click();
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
