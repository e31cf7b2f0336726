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
#include "platform/file_lists.h"
#include "presentation/accessibility.h"
#include "side/top10.h"
#include "side/tuplanta.h"
#include "side/voitot.h"
#include "support/fixtures.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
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

// The window whose announcer said a message: the announcer sits in the window's status bar.
QStringList announcedBy(QWidget* window)
{
    QStringList out;
    for (const Heard& h : g_heard)
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification && h.object->parent() &&
            h.object->parent()->parent() == window)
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

// The left reel all pineapple, the middle all grapes, the right grapes and plums in turn:
// a roll of the three reels (one, two and three steps with the draws at 0) alternates a
// pineapple and pair of grapes, which pays, with a plain loss.
const QString Alternating = QStringLiteral("2,2,2,2,2,2,2,2,2,2,2,2,2,2,2\n"
                                           "1,1,1,1,1,1,1,1,1,1,1,1\n"
                                           "1,3,1,3,1,3,1,3,1,3\n");

// The widgets Tab reaches from `first`, in order, until it comes back round.
QList<QWidget*> tabChain(QWidget* first)
{
    QList<QWidget*> out;
    QWidget* window = first->window();
    QWidget* f = first;
    do {
        if (window->isAncestorOf(f) && (f->focusPolicy() & Qt::TabFocus) && f->isEnabled() &&
            f->isVisibleTo(window))
            out << f;
        f = f->nextInFocusChain();
    } while (f != first && out.size() < 100);
    return out;
}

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
        // Read-only: no value to set, nothing to increase or decrease, nothing to press.
        QVERIFY(!i->valueInterface());
        QVERIFY(!i->actionInterface() || i->actionInterface()->actionNames().isEmpty());

        // Its text is the number it shows, which is what a review of the screen reads.
        QVERIFY(i->textInterface());
        QCOMPARE(i->textInterface()->text(0, -1), QString::number(value));
        QCOMPARE(i->textInterface()->characterCount(), QString::number(value).size());
        QVERIFY(i->textInterface()->characterRect(0).intersects(
            QRect(counter->mapToGlobal(QPoint(0, 0)), counter->size())));

        g_heard.clear();
        counter->setValue(value + 3);
        QCOMPARE(i->textInterface()->text(0, -1), QString::number(value + 3));
        QCOMPARE(eventsFor(counter, QAccessible::TextUpdated), 1);
        counter->setValue(value + 3); // no change, no event
        QCOMPARE(eventsFor(counter, QAccessible::TextUpdated), 1);
    }

    void commandButtonsArePushButtonsNamedByTheirCaptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("roll") << 0 << "Roll"
                              << "Alt+R";
        QTest::newRow("take") << 1 << "Take"
                              << "Alt+T";
        QTest::newRow("bet") << 2 << "Bet"
                             << "Alt+B";
        QTest::newRow("double") << 3 << "Double"
                                << "Alt+D";
    }
    void commandButtonsArePushButtonsNamedByTheirCaptions()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, key);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        ImageBox* buttons[4] = {w.Pyöritä, w.Lunasta, w.Nosta, w.Tuplaus};
        QAccessibleInterface* i = ifaceOf(buttons[index]);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(i->text(QAccessible::Accelerator), key);
        // Short: the name and its key, no description said again at every return of the focus.
        QVERIFY(i->text(QAccessible::Description).isEmpty());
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
        w.Key('t'); // nothing to take: nothing changes, and the player hears why
        QCOMPARE(announced(), QStringList{QStringLiteral("No winnings to take")});
        QCOMPARE(w.Rahat->value(), 45);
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
            "Plum | Lock roll 1 | Lock roll 2 | Lock roll 3 | Double | Bet | Take | Roll | ");
        QCOMPARE(childNames(window).join(QStringLiteral(" | ")), expected);
        // The last child is the announcer in a status bar of its own, silent until something
        // happens: inside a status bar a reader says a notification without its role.
        QAccessibleInterface* bar = window->child(window->childCount() - 1);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->childCount(), 1);
        QCOMPARE(bar->child(0)->role(), QAccessible::Notification);
        QCOMPARE(bar->child(0)->parent()->object(), bar->object());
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
        // A check box: the checkable state of a push button never reaches AT-SPI.
        QCOMPARE(lock->role(), QAccessible::CheckBox);
        QCOMPARE(lock->text(QAccessible::Name), QStringLiteral("Lock roll 1"));
        QCOMPARE(lock->text(QAccessible::Accelerator), QStringLiteral("1"));
        QCOMPARE(lock->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::toggleAction()),
                 QStringList{QStringLiteral("1")});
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
        QTest::newRow("39") << strips(2, 1, 1) << 3 << "Pineapple, Grapes, Grapes. Won 39. Money 17" << true;
        QTest::newRow("three watermelons")
            << strips(0, 0, 0) << 5 << "Watermelon, Watermelon, Watermelon. Won 100. Money 15" << true;
        QTest::newRow("plain loss") << strips(4, 7, 3) << 1 << "Pear, Cherries, Plum. Money 19" << false;
        QTest::newRow("a pair that pays nothing")
            << strips(6, 0, 0) << 1 << "Lemon, Watermelon, Watermelon. Money 19" << false;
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
        const int lastWinEvents = eventsFor(w.Viime, QAccessible::TextUpdated);
        finishSpin(w);
        QCOMPARE(announced(), QStringList{said});
        QCOMPARE(eventsFor(w.Viime, QAccessible::TextUpdated), lastWinEvents + (paid ? 1 : 0));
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

    void theDoubleUpsOutcomeIsSaidInFullByTheMainWindowOnceTheCardWindowHasClosed_data()
    {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("win") << 0 << 12 << "Queen of hearts. Won 78. Money 20";
        QTest::newRow("seven") << 1 << 7 << "7 of spades. Lost 39. Money 20";
        QTest::newRow("loss") << 2 << 3 << "3 of diamonds. Lost 39. Money 20";
    }
    void theDoubleUpsOutcomeIsSaidInFullByTheMainWindowOnceTheCardWindowHasClosed()
    {
        QFETCH(int, suit);
        QFETCH(int, value);
        QFETCH(QString, said);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Rahaa(13, 3); // a win of 39 blinks: Double is open
        g_heard.clear();
        QPointer<Tuplanta> seen;
        ModalAnswer guess([&](QWidget* window) {
            auto* t = qobject_cast<Tuplanta*>(window);
            QVERIFY(t);
            seen = t;
            QAccessibleInterface* iface = ifaceOf(t);
            QCOMPARE(iface->role(), QAccessible::Dialog);
            QCOMPARE(childNames(iface), (QStringList{"Card face down", "Big > 7", "Small < 7", ""}));
            m.random.script = {suitDraw(suit), valueDraw(value)};
            t->BIG_Click();
            QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("Card face down"));
            // The reveal up to the pause: the card is all shown and named, and nothing is said
            // in a window that closes itself two seconds later.
            for (int tick = 0; tick < 15; ++tick)
                t->Veto_Timer();
            QCOMPARE(iface->child(0)->text(QAccessible::Name), said.section(u'.', 0, 0));
            QCOMPARE(eventsFor(iface->child(0)->object(), QAccessible::NameChanged), 1);
            QVERIFY(announced().isEmpty());
            m.clock.advance(6000); // the pause runs out: the window closes itself
        });
        w.Tuplaus_Click();
        QVERIFY(guess.answered());
        QVERIFY(!seen); // closed and gone
        QCOMPARE(announcedBy(&w), QStringList{said});
    }

    void anOutcomeWaitsUntilTheMainWindowIsActiveAgain()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QDialog other(&w);
        other.show();
        other.activateWindow();
        // A dialog counts as active with its parent; the window system's own answer is wanted.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&other));
        g_heard.clear();
        w.announceOnReturn(QStringLiteral("7 of clubs. Lost 10. Money 18"));
        // Not while the side window still has the focus: a reader would cut it off.
        QVERIFY2(announced().isEmpty(), qPrintable(announced().join(u'|')));
        QCOMPARE(accessibility::pendingAnnouncement(&w), QStringLiteral("7 of clubs. Lost 10. Money 18"));
        other.close();
        w.activateWindow();
        QTRY_COMPARE(announcedBy(&w), QStringList{QStringLiteral("7 of clubs. Lost 10. Money 18")});
        QVERIFY(accessibility::pendingAnnouncement(&w).isEmpty());
    }

    void aWholeGameIsHeardInOrder()
    {
        MachineFixture m{Alternating};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        auto roll = [&] {
            w.Key('r');
            finishSpin(w);
        };
        w.Key('b'); // bet 2
        roll();     // a win: 13 a bet
        w.Key('t'); // take it
        w.Key('t'); // nothing more to take
        roll();     // a plain loss: the locks open
        w.Key('1');
        w.Key('2');
        w.Key('3'); // a third lock is refused
        w.Key('2'); // released again
        roll();     // with reel 1 held, a win: the locks close for a roll
        w.Key('1');
        // The win doubled: 3 is smaller than 7.
        ModalAnswer guess([&](QWidget* window) {
            auto* t = qobject_cast<Tuplanta*>(window);
            QVERIFY(t);
            m.random.script = {suitDraw(2), valueDraw(3)};
            t->SMALL_Click();
            m.clock.advance(6000);
        });
        w.Key('d');
        QVERIFY2(guess.answered(), qPrintable(announced().join(u'|')));
        w.Key('t');
        w.Key('d'); // nothing to double
        w.Key('h'); // the header shows the skin title
        w.Key('h'); // the help
        w.Key('h'); // and the game title again
        // Money short of the bet: Roll brings the bet back to 1.
        w.Rahat->setValue(3);
        w.Panos->setValue(5);
        roll();
        // The end of the money: game over, the Top 10, and a new game.
        w.Rahat->setValue(0);
        QString heardInList;
        ModalAnswer list([&](QWidget* window) {
            auto* t = qobject_cast<Top10*>(window);
            QVERIFY(t);
            const int before = int(announced().size());
            QTRY_VERIFY(int(announced().size()) > before);
            heardInList = announced().mid(before).join(u'|');
            m.messages.answers = {msgbox::Yes};
            t->Poistu_Click();
        });
        roll();
        QVERIFY(list.answered());
        QCOMPARE(heardInList, QStringLiteral("Game over. Your score (78) is good enough!"));

        const QStringList expected = {
            QStringLiteral("Bet 2"),
            QStringLiteral("Pineapple, Grapes, Grapes. Won 26. Money 18"),
            QStringLiteral("Money 44"),
            QStringLiteral("No winnings to take"),
            QStringLiteral("Pineapple, Grapes, Plum. Money 42"),
            QStringLiteral("Lock roll 1 on"),
            QStringLiteral("Lock roll 2 on"),
            QStringLiteral("Two locks at most"),
            QStringLiteral("Lock roll 2 off"),
            QStringLiteral("Pineapple, Grapes, Grapes. Won 26. Money 40"),
            QStringLiteral("Locks not available"),
            QStringLiteral("3 of diamonds. Won 52. Money 40"),
            QStringLiteral("Money 92"),
            QStringLiteral("Nothing to double"),
            QStringLiteral("Header: Skin title"),
            QStringLiteral("Header: Help"),
            QStringLiteral("Header: Game title"),
            QStringLiteral("Pineapple, Grapes, Plum. Money 2. Bet back to 1"),
            QStringLiteral("Game over. Your score (78) is good enough!"),
            QStringLiteral("New game. Money 20"),
        };
        QCOMPARE(announced(), expected);
    }

    void everyTextOnASystemColourHasAContrastOfAtLeast4_5_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("back");
        QTest::addColumn<bool>("plate"); // a lit glyph stands on a darker plate of the bar
        QTest::newRow("title on the active bar") << 9 << 2 << false;
        QTest::newRow("lit glyph on the active bar") << 15 << 2 << true;
        QTest::newRow("Top 10 text on its window") << 2 << 9 << false;
        QTest::newRow("title while dragged, on the inactive bar") << 15 << 3 << false;
        QTest::newRow("glyph on the inactive bar") << 9 << 3 << false;
        QTest::newRow("lit glyph on the inactive bar") << 15 << 3 << true;
    }
    void everyTextOnASystemColourHasAContrastOfAtLeast4_5()
    {
        QFETCH(int, text);
        QFETCH(int, back);
        QFETCH(bool, plate);
        const QPalette before = QApplication::palette();
        useSystemColours();
        const QColor under = plate ? systemColor(back).darker(140) : systemColor(back);
        const double ratio = contrastRatio(systemColor(text), under);
        QApplication::setPalette(before);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio, 'f', 2)));
        // The ratio itself, against the guidelines' own figures.
        QCOMPARE(qRound(contrastRatio(Qt::white, Qt::black) * 100), 2100);
        QCOMPARE(qRound(contrastRatio(Qt::white, QColor(0x30, 0x8C, 0xC6)) * 100), 369);
    }

    void tabGoesInReadingOrderInEveryWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main") << "main" << QStringList{"Roll", "Double", "Bet", "Take"};
        QTest::newRow("double-up") << "double-up" << QStringList{"Big > 7", "Small < 7"};
        QTest::newRow("Top 10") << "Top 10"
                                << QStringList{"Your name", "Add", "Close", "All time best scores"};
        QTest::newRow("paytable") << "paytable" << QStringList{"Winning combinations", "OK"};
        QTest::newRow("About") << "About"
                               << QStringList{"Close",
                                              "Other games by Orvanta Soft",
                                              "#1 | Orvanta Onni 0.9 (Jun 1998) FIN",
                                              "#2 | Orvanta Onni 1.0 (Dec 1998) FIN",
                                              "#3 | Orvanta Luckwell 1.02 (Apr 1999) ENG",
                                              "#4 | Orvanta Luckwell 1.04 (Nov 1999) ENG",
                                              "#5 | Orvanta Luckwell 1.05 (Jun 2000) ENG",
                                              "#6 | Orvanta Luckwell 1.08 (Mar 2002) ENG",
                                              "#7 | Orvanta Luckwell 1.10 (Jan 2004) ENG"};
        // The drive box is named by its drive, as a combo box is on Linux; "Folder:" labels it.
        QTest::newRow("settings") << "settings"
                                  << QStringList{"File System",
                                                 "Folder",
                                                 "Set Default",
                                                 "Select a skin",
                                                 "Create a skin",
                                                 "Choose font",
                                                 "Choose blink color",
                                                 "Choose text color",
                                                 "Header: Game title",
                                                 "Header: Skin title",
                                                 "Header: Help",
                                                 "Show TOP 10 when quitting",
                                                 "Sound effects",
                                                 "Enable gamepad (supports \"normal\" gamepads)",
                                                 "Show TOP 10",
                                                 "Save settings",
                                                 "Close"};
    }
    void tabGoesInReadingOrderInEveryWindow()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Viime->setValue(10);
        w.Voitettu->setValue(10);
        w.Yhteen->setValue(39); // good enough: the Top 10 starts on the name
        std::unique_ptr<QWidget> made;
        if (window == QStringLiteral("double-up"))
            made = std::make_unique<Tuplanta>(w);
        else if (window == QStringLiteral("Top 10"))
            made = std::make_unique<Top10>(w);
        else if (window == QStringLiteral("paytable"))
            made = std::make_unique<Voitot>(w);
        else if (window == QStringLiteral("About"))
            made = std::make_unique<AboutBox>(w);
        else if (window == QStringLiteral("settings"))
            made = std::make_unique<Asetukset>(w);
        QWidget* win = made ? made.get() : &w;
        // From where the focus starts when the window opens, round once.
        QWidget* first = win->focusWidget();
        // None chosen: the window's first control in the chain takes it, as when it shows.
        for (QWidget* f = win->nextInFocusChain(); !first && f != win; f = f->nextInFocusChain())
            if (win->isAncestorOf(f) && (f->focusPolicy() & Qt::TabFocus) && f->isEnabled() &&
                f->isVisibleTo(win))
                first = f;
        QVERIFY(first);
        QStringList names;
        for (QWidget* f : tabChain(first))
            names << a11y::withoutMnemonic(ifaceOf(f)->text(QAccessible::Name));
        QVERIFY2(names == order, qPrintable(names.join(QStringLiteral(" | "))));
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

    void theTop10IsOneFocusableListWhoseRowsSayPlaceNameAndScore()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.Yhteen->setValue(39);
        w.Rahat->setValue(-1); // opened at the end of the money
        auto list = std::make_unique<Top10>(w);
        QAccessibleInterface* window = ifaceOf(list.get());
        QCOMPARE(window->role(), QAccessible::Dialog);
        QAccessibleInterface* rows = window->child(0);
        QCOMPARE(rows->role(), QAccessible::List);
        QCOMPARE(rows->text(QAccessible::Name), QStringLiteral("All time best scores"));
        QVERIFY(rows->state().focusable);
        QCOMPARE(rows->childCount(), 10);
        for (int n = 0; n < 10; ++n) {
            QCOMPARE(rows->child(n)->role(), QAccessible::ListItem);
            QCOMPARE(rows->child(n)->text(QAccessible::Name), QStringLiteral("%1. Lady Luck, 10").arg(n + 1));
            QCOMPARE(rows->child(n)->parent()->object(), rows->object());
            QVERIFY(rows->child(n)->state().focusable);
        }
        QCOMPARE(childNames(window).mid(1), (QStringList{"Your name", "Add", "Close", ""}));
        // Only the list's own items and the window's controls: no label read twice.
        QCOMPARE(window->childCount(), 5);

        QVERIFY(announced().isEmpty());
        list->show();
        list->activateWindow();
        // Said once the window is active, after a reader has said the window and its focus; by
        // the main window's announcer, so a reader does not say the list's title before it.
        QTRY_COMPARE(announcedBy(&w),
                     QStringList{QStringLiteral("Game over. Your score (39) is good enough!")});

        // Tab from the name round to the list: the first row is the focus, and the arrows walk it.
        list->Nimi->setFocus();
        g_heard.clear();
        auto* spoken = static_cast<QWidget*>(rows->object());
        spoken->setFocus();
        QVERIFY(spoken->hasFocus());
        auto focusedRow = [&] {
            QString name;
            for (const Heard& h : g_heard)
                if (h.type == QAccessible::Focus && h.role == QAccessible::ListItem)
                    name = h.name;
            return name;
        };
        QTRY_COMPARE(focusedRow(), QStringLiteral("1. Lady Luck, 10")); // once Qt has told of the list
        QVERIFY(rows->child(0)->state().focused);
        QTest::keyClick(spoken, Qt::Key_Down);
        QCOMPARE(focusedRow(), QStringLiteral("2. Lady Luck, 10"));
        QVERIFY(!rows->child(0)->state().focused && rows->child(1)->state().focused);
        QTest::keyClick(spoken, Qt::Key_End);
        QCOMPARE(focusedRow(), QStringLiteral("10. Lady Luck, 10"));
        QTest::keyClick(spoken, Qt::Key_Down); // stays on the last
        QCOMPARE(focusedRow(), QStringLiteral("10. Lady Luck, 10"));
        QTest::keyClick(spoken, Qt::Key_Home);
        QCOMPARE(focusedRow(), QStringLiteral("1. Lady Luck, 10"));

        list->Nimi->setText(QStringLiteral("Keyboard Player"));
        list->Lisää_Click();
        QCOMPARE(announced().last(), QStringLiteral("Added to the Top 10 at place 1"));
        QCOMPARE(rows->child(0)->text(QAccessible::Name), QStringLiteral("1. Keyboard Player, 39"));
        QCOMPARE(rows->child(1)->text(QAccessible::Name), QStringLiteral("2. Lady Luck, 10"));
        m.messages.answers = {msgbox::Yes};
        list->Poistu_Click();
    }

    void thePaytableReadsEachRowWithItsFruitsAndValueAndTheOtherCombinations()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        auto table = std::make_unique<Voitot>(w);
        QAccessibleInterface* window = ifaceOf(table.get());
        QAccessibleInterface* rows = window->child(0);
        QCOMPARE(rows->role(), QAccessible::List);
        QCOMPARE(rows->text(QAccessible::Name), QStringLiteral("Winning combinations"));
        QCOMPARE(table->focusWidget(), rows->object()); // the list first: it is what the window is for
        QCOMPARE(rows->childCount(), 9);
        QCOMPARE(rows->child(0)->text(QAccessible::Name),
                 QStringLiteral("Watermelon, watermelon, watermelon: 20 times the bet"));
        QStringList names;
        for (int n = 0; n < 8; ++n)
            names << rows->child(n)->text(QAccessible::Name).section(u',', 0, 0);
        QCOMPARE(names, (QStringList{"Watermelon", "Grapes", "Pineapple", "Plum", "Pear", "Orange", "Lemon",
                                     "Cherries"}));
        for (int n = 0; n < 8; ++n)
            QVERIFY2(rows->child(n)
                         ->text(QAccessible::Name)
                         .endsWith(table->Selite[size_t(n)]->caption().section(u'$', 0, 0) +
                                   QStringLiteral(" times the bet")),
                     qPrintable(rows->child(n)->text(QAccessible::Name)));
        const QString other = rows->child(8)->text(QAccessible::Name);
        QVERIFY2(
            other.startsWith(QStringLiteral(
                "Other combinations: Watermelon, Grapes, Pineapple, Plum, Pear, Orange. This is a bit hard")),
            qPrintable(other));
        QCOMPARE(childNames(window), (QStringList{"Winning combinations", "OK", ""}));
    }

    void theMenuIsInTheTreeWithItsNameWhileOpen()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QMenu* menu = w.popups()->Pop;
        QAccessibleInterface* window = ifaceOf(&w);
        QCOMPARE(window->indexOfChild(ifaceOf(menu)), -1); // closed: not there
        w.show();
        menu->popup(w.mapToGlobal(QPoint(0, 16)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAccessibleInterface* item = ifaceOf(menu);
        QCOMPARE(item->role(), QAccessible::PopupMenu);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Menu"));
        QCOMPARE(window->indexOfChild(item), 1); // after the icon that opens it
        QCOMPARE(window->child(1)->object(), menu);
        QCOMPARE(item->child(0)->text(QAccessible::Name), QStringLiteral("Settings..."));
        menu->close();
        QCOMPARE(window->indexOfChild(item), -1);
    }

    void theSettingsSayTheirLabelsGroupsFontAndColours()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        AppSettings.Color = 0xFF0000;     // blue, stored blue-green-red
        AppSettings.TextColor = 0x00FFFF; // yellow
        Asetukset s(w);
        // The drive box, named by its drive, is labelled "Folder:".
        QStringList labels;
        for (const auto& [label, relation] : ifaceOf(s.lists->Dr)->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QVERIFY2(labels.contains(QStringLiteral("Folder:")), qPrintable(labels.join(u'|')));
        QCOMPARE(ifaceOf(s.lists->Di)->text(QAccessible::Name), QStringLiteral("Folder"));
        const QStringList options = {ifaceOf(s.SETheader[0])->text(QAccessible::Name),
                                     ifaceOf(s.SETheader[1])->text(QAccessible::Name),
                                     ifaceOf(s.SETheader[2])->text(QAccessible::Name)};
        QCOMPARE(options, (QStringList{"Header: Game title", "Header: Skin title", "Header: Help"}));
        // The current font and colours: on the buttons that change them, and the swatches.
        QCOMPARE(ifaceOf(s.SETfont)->text(QAccessible::Description), s.CURfont->text());
        QCOMPARE(ifaceOf(s.SETcolor)->text(QAccessible::Description), QStringLiteral("#0000FF"));
        QCOMPARE(ifaceOf(s.SETtext)->text(QAccessible::Description), QStringLiteral("#FFFF00"));
        QCOMPARE(ifaceOf(s.CURcolor)->text(QAccessible::Name), QStringLiteral("Blink colour: #0000FF"));
        QCOMPARE(ifaceOf(s.CURtext)->text(QAccessible::Name), QStringLiteral("Text colour: #FFFF00"));
        m.pickers.colors = {QColor(255, 0, 0)};
        s.SETcolor_Click();
        QCOMPARE(ifaceOf(s.CURcolor)->text(QAccessible::Name), QStringLiteral("Blink colour: #FF0000"));
        QCOMPARE(ifaceOf(s.SETcolor)->text(QAccessible::Description), QStringLiteral("#FF0000"));
    }

    void aboutsHistoryEntriesOpenByKeyboardAndBoldOnFocus()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        AboutBox about(w);
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        Label* third = about.InfoText[size_t(AboutBox::FirstEntry + 2)];
        QCOMPARE(ifaceOf(third)->role(), QAccessible::Button);
        third->setFocus();
        QVERIFY(third->captionFont().bold());
        QVERIFY(!about.InfoText[size_t(AboutBox::FirstEntry)]->captionFont().bold());
        QTest::keyClick(third, Qt::Key_Tab);
        Label* fourth = about.InfoText[size_t(AboutBox::FirstEntry + 3)];
        QVERIFY(fourth->hasFocus());
        QVERIFY(fourth->captionFont().bold() && !third->captionFont().bold());
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
            m.messages.shown.clear();
            QTest::keyClick(fourth, Qt::Key(key));
            QCOMPARE(m.messages.shown.size(), size_t(1));
            QCOMPARE(m.messages.shown[0].text, AboutBox::releaseNote(4));
        }
        QTest::keyClick(fourth, Qt::Key_Escape); // the window's key still
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
