// The keyboard of the main window: every key, typed on each command button and on the window
// itself, plays the key-down cue once and then does what its row of the key table says, and
// nothing else, characters beyond Latin-1 too; the header cycle.

#include "core/app_settings.h"
#include "side/top10.h"
#include "side/tuplanta.h"
#include "support/fixtures.h"

#include <QKeyEvent>
#include <QtTest>

namespace {

// What a key is expected to do. Lock1, Lock2 and Lock3 must stay consecutive and in this order,
// because the test subtracts Lock1 to get a zero-based reel index: Lock3 gives 2. The values
// travel through the data table as int.
enum class Effect { Nothing, Roll, Take, Double, Bet, Header, Top10, Lock1, Lock2, Lock3 };

// Where a key is typed: one of the four command buttons, or the window with none of them
// taking it.
enum class Target { Roll, Take, Bet, Double, Window };
constexpr Target Targets[] = {Target::Roll, Target::Take, Target::Bet, Target::Double, Target::Window};

// The result ends a row's tag, so two targets must not share a text, or a failing row could not be
// told from its neighbour. The empty string after the switch is reached by a value outside the
// enum alone.
const char* targetName(Target t)
{
    switch (t) {
    case Target::Roll:
        return "on Roll";
    case Target::Take:
        return "on Take";
    case Target::Bet:
        return "on Bet";
    case Target::Double:
        return "on Double";
    case Target::Window:
        return "on the window";
    }
    return "";
}

// The event is sent straight to the widget returned here, so no button needs the keyboard focus
// first. For Window the result is the form itself, which bypasses the buttons.
QWidget* widgetOf(Hedelma& w, Target t)
{
    switch (t) {
    case Target::Roll:
        return w.Pyöritä;
    case Target::Take:
        return w.Lunasta;
    case Target::Bet:
        return w.Nosta;
    case Target::Double:
        return w.Tuplaus;
    case Target::Window:
        return &w;
    }
    return nullptr;
}

// One key press as the window system delivers it: the key and the text it types.
void type(QWidget* target, int key, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    // sendEvent delivers at once and takes no ownership, so the event may live on the stack, and
    // the command has run by the time the call returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    // The release follows as it would from a real keyboard; if it triggered anything, the extra
    // effect would show in the state line or in the list of sounds.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// Everything a key could change, in one line, so that a failure shows all of it.
QString stateOf(const Hedelma& w, const QString& opened)
{
    // One character for each reel, its number when held and a dash otherwise: with reel 2 alone
    // held the text is "-2-".
    QString held;
    for (int k = 0; k < 3; ++k)
        held += w.isHeld(k) ? QChar(u'1' + k) : QChar(u'-');
    // Each arg call fills the lowest-numbered marker left, so the order of the calls must follow
    // the text. The last call fills %10 and %11 in one pass, so a percent sign in the caption is
    // not taken for a marker. The header mode comes from the global AppSettings, not from the
    // window passed in.
    return QStringLiteral("money %1 last %2 won %3 total %4 bet %5 | %6 | blink %7 | held %8 | "
                          "header %9 \"%10\" | opened %11")
        .arg(w.Rahat->value())
        .arg(w.Viime->value())
        .arg(w.Voitettu->value())
        .arg(w.Yhteen->value())
        .arg(w.Panos->value())
        .arg(w.spinning() ? QStringLiteral("spinning") : QStringLiteral("still"))
        .arg(w.Vilkku->enabled() ? QStringLiteral("on") : QStringLiteral("off"))
        .arg(held)
        .arg(AppSettings.Header)
        .arg(w.Otsike->caption(), opened.isEmpty() ? QStringLiteral("nothing") : opened);
}

// A machine that any command can act on: 20 money, 5 won on the last line and blinking, bet 1,
// and the locks available or not as the row says.
struct ReadyMachine : MachineFixture {
    // Run on both machines of a test so that they start alike. It reports failure by its result
    // because QVERIFY returns without a value and so cannot stand in a bool method; the caller has
    // to check it.
    bool prepare(bool locksAvailable)
    {
        if (!load())
            return false;
        Hedelma& w = *window;
        // These amounts make the results distinguishable: Take brings the money from 20 to 25, and
        // a doubled last win goes from 5 to 10.
        w.Viime->setValue(5);
        w.Voitettu->setValue(5);
        w.Vilkku->start();
        for (ImageBox* lock : w.Pitoa)
            lock->setEnabled(locksAvailable);
        // A king under the card: a Big guess on it doubles.
        random.script = {0.5 / 4, 12.5 / 13};
        // Cleared as the last step, so that sounds from loading and setting up stay out of the
        // list compared later.
        sound.played.clear();
        return true;
    }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every data row. The settings are one global record, so a header mode left by one
    // row would otherwise shift the start of the next.
    void init() { resetAppSettings(); }

    // Builds the product of keys and targets: 35 key rows on five targets give 175 test rows. The
    // enums and the modifiers are stored as int, and the test casts them back.
    void everyKeyPlaysTheCueOnceThenDoesItsOneCommand_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("locksAvailable");
        QTest::addColumn<int>("effect");

        struct Row {
            const char* name;
            int key;
            // UTF-16 text ended by a null unit, so a row can hold a character that needs two
            // units, as the cherry does.
            const char16_t* text;
            Qt::KeyboardModifiers modifiers;
            bool locks;
            Effect effect;
        };
        const Qt::KeyboardModifiers none{};
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // Pairs such as "r" and "R" share the same Qt key code and differ in text and modifier, so
        // a handler that went by the key code alone would fail one of them. The rows for 1, 2 and
        // 3 come twice, with locks and without, since availability decides their effect.
        const Row rows[] = {
            {"Enter rolls", Qt::Key_Return, u"\r", none, false, Effect::Roll},
            {"keypad Enter rolls", Qt::Key_Enter, u"\r", Qt::KeypadModifier, false, Effect::Roll},
            {"r rolls", Qt::Key_R, u"r", none, false, Effect::Roll},
            {"t takes", Qt::Key_T, u"t", none, false, Effect::Take},
            {"0 takes", Qt::Key_0, u"0", none, false, Effect::Take},
            {"keypad 0 takes", Qt::Key_0, u"0", Qt::KeypadModifier, false, Effect::Take},
            {"d doubles", Qt::Key_D, u"d", none, false, Effect::Double},
            {"+ doubles", Qt::Key_Plus, u"+", shift, false, Effect::Double},
            {"b bets", Qt::Key_B, u"b", none, false, Effect::Bet},
            {"comma bets", Qt::Key_Comma, u",", none, false, Effect::Bet},
            {"h cycles the header", Qt::Key_H, u"h", none, false, Effect::Header},
            {"c cycles the header", Qt::Key_C, u"c", none, false, Effect::Header},
            {"section sign opens the Top 10", Qt::Key_section, u"§", none, false, Effect::Top10},
            {"one half opens the Top 10", Qt::Key_onehalf, u"½", none, false, Effect::Top10},
            {"1 locks reel 1 when locks are available", Qt::Key_1, u"1", none, true, Effect::Lock1},
            {"2 locks reel 2 when locks are available", Qt::Key_2, u"2", none, true, Effect::Lock2},
            {"3 locks reel 3 when locks are available", Qt::Key_3, u"3", none, true, Effect::Lock3},
            {"1 without locks does nothing", Qt::Key_1, u"1", none, false, Effect::Nothing},
            {"2 without locks does nothing", Qt::Key_2, u"2", none, false, Effect::Nothing},
            {"3 without locks does nothing", Qt::Key_3, u"3", none, false, Effect::Nothing},
            {"4 does nothing", Qt::Key_4, u"4", none, true, Effect::Nothing},
            {"R does nothing", Qt::Key_R, u"R", shift, false, Effect::Nothing},
            {"T does nothing", Qt::Key_T, u"T", shift, false, Effect::Nothing},
            {"D does nothing", Qt::Key_D, u"D", shift, false, Effect::Nothing},
            {"B does nothing", Qt::Key_B, u"B", shift, false, Effect::Nothing},
            {"H does nothing", Qt::Key_H, u"H", shift, false, Effect::Nothing},
            {"C does nothing", Qt::Key_C, u"C", shift, false, Effect::Nothing},
            {"x does nothing", Qt::Key_X, u"x", none, true, Effect::Nothing},
            {"Space does nothing", Qt::Key_Space, u" ", none, true, Effect::Nothing},
            {"Escape does nothing", Qt::Key_Escape, u"\x1b", none, false, Effect::Nothing},
            {"a Latin-1 letter does nothing", Qt::Key_Adiaeresis, u"ä", none, false, Effect::Nothing},
            {"the euro sign does nothing", Qt::Key_unknown, u"€", none, false, Effect::Nothing},
            {"S caron does nothing", Qt::Key_unknown, u"Š", none, true, Effect::Nothing},
            {"a letter of no code page does nothing", Qt::Key_unknown, u"ж", none, true, Effect::Nothing},
            {"a character beyond 16 bits does nothing", Qt::Key_unknown, u"🍒", none, true, Effect::Nothing},
        };
        // The values must be streamed in the order of the addColumn calls and with the same types.
        // A tag reads like "r rolls on Bet".
        for (const Target target : Targets)
            for (const Row& r : rows)
                QTest::addRow("%s %s", r.name, targetName(target))
                    << int(target) << r.key << QString::fromUtf16(r.text) << int(r.modifiers) << r.locks
                    << int(r.effect);
    }
    // Compares two machines prepared alike: one gets the command by a direct call, the other gets
    // the key. Equal state lines and sound lists show that the key did that command and nothing
    // more.
    void everyKeyPlaysTheCueOnceThenDoesItsOneCommand()
    {
        QFETCH(int, target);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, locksAvailable);
        QFETCH(int, effect);

        ReadyMachine m;
        QVERIFY(m.prepare(locksAvailable));
        Hedelma& w = *m.window;

        // What the command should leave, made on a second machine by calling the command itself.
        ReadyMachine expected;
        QVERIFY(expected.prepare(locksAvailable));
        Hedelma& e = *expected.window;
        // Both machines share the global settings. The header command on the first machine sets
        // the mode to 1; without putting this copy back, the key on the second would go on from 1
        // to 2 and the comparison would fail.
        const AppSettingsRecord settings = AppSettings;

        QString opened;
        QString expectedOpened;
        // The side windows are answered as a player would: a Big guess on the card, played to
        // the end of its reveal; Close on the list.
        auto answer = [](QString& record) {
            // The record is captured by reference, so the strings are declared outside the blocks
            // in which the answers live.
            return [&record](QWidget* modal) {
                if (auto* card = qobject_cast<Tuplanta*>(modal)) {
                    record = QStringLiteral("the double-up");
                    QTest::keyClick(card, Qt::Key_B);
                    // Calls the timer's handler directly instead of waiting for real time. The
                    // limit of 100 ticks ends the loop even if the card stays open.
                    for (int tick = 0; card->isVisible() && tick < 100; ++tick)
                        card->Veto_Timer();
                } else if (auto* list = qobject_cast<Top10*>(modal)) {
                    record = QStringLiteral("the Top 10");
                    list->Poistu_Click();
                } else {
                    // A window of another kind is closed as well, so that it does not hold up the
                    // run, and its record shows in the state line.
                    record = QStringLiteral("something else");
                    modal->close();
                }
            };
        };
        {
            // The block ends this answer before the one for the second machine is made, so that a
            // window is recorded for the machine that opened it.
            const ModalAnswer side(answer(expectedOpened));
            switch (static_cast<Effect>(effect)) {
            case Effect::Nothing:
                break;
            case Effect::Roll:
                e.Pyöritä_Click();
                break;
            case Effect::Take:
                e.Lunasta_Click();
                break;
            case Effect::Double:
                e.Tuplaus_Click();
                break;
            case Effect::Bet:
                e.Nosta_Click();
                break;
            case Effect::Header:
                // The expected result is written out by hand, since the cycle itself is under
                // test: from the starting mode 0 one step leads to 1 and its caption.
                AppSettings.Header = 1;
                e.SetHeader(QStringLiteral("Header: Skin title"));
                break;
            case Effect::Top10:
                e.showTop10();
                break;
            case Effect::Lock1:
            case Effect::Lock2:
            case Effect::Lock3:
                e.Pitoa_MouseDown(effect - int(Effect::Lock1), 0, 0, 0, 0);
                break;
            }
        }
        // Must be taken before the settings are put back, because the state line reads the header
        // mode from them.
        const QString wanted = stateOf(e, expectedOpened);
        QStringList wantedSounds = expected.sound.played;
        // A direct call of the command does not go through the keyboard and so gives no key cue;
        // it is added in front, which also fixes that the cue comes before the command's own
        // sounds.
        wantedSounds.prepend(QStringLiteral("KeyDown.wav"));
        // The commands' own results, stated once so that the comparison below cannot pass on
        // a command that did nothing on either machine.
        switch (static_cast<Effect>(effect)) {
        case Effect::Roll:
            QVERIFY(e.spinning());
            break;
        case Effect::Take:
            QCOMPARE(e.Rahat->value(), 25);
            break;
        case Effect::Double:
            QCOMPARE(expectedOpened, QStringLiteral("the double-up"));
            QCOMPARE(e.Viime->value(), 10);
            break;
        case Effect::Bet:
            QCOMPARE(e.Panos->value(), 2);
            break;
        case Effect::Top10:
            QCOMPARE(expectedOpened, QStringLiteral("the Top 10"));
            break;
        case Effect::Lock1:
        case Effect::Lock2:
        case Effect::Lock3:
            QVERIFY(e.isHeld(effect - int(Effect::Lock1)));
            break;
        // Nothing has no result to check, and the header's steps are checked by the tests below.
        default:
            break;
        }
        AppSettings = settings;

        {
            const ModalAnswer side(answer(opened));
            type(widgetOf(w, static_cast<Target>(target)), key, text, Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(stateOf(w, opened), wanted);
        QCOMPARE(m.sound.played, wantedSounds);
    }

    // The rows fix the step at both ends of a 16-bit value: from 2 upwards the mode returns to 0,
    // so 32767 is never increased past its range, while a smaller value goes up by one, -1 to 0
    // and -2 to -1. A mode without a name leaves the caption alone.
    void headerCycleShowsTheNameOfTheNextMode_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("shown");
        const QString untouched = QStringLiteral("Orvanta Luckwell");
        QTest::newRow("game title to skin title") << 0 << 1 << QStringLiteral("Header: Skin title");
        QTest::newRow("skin title to help") << 1 << 2 << QStringLiteral("Header: Help");
        QTest::newRow("help to game title") << 2 << 0 << QStringLiteral("Header: Game title");
        QTest::newRow("3 to game title") << 3 << 0 << QStringLiteral("Header: Game title");
        QTest::newRow("32766 to game title") << 32766 << 0 << QStringLiteral("Header: Game title");
        QTest::newRow("32767 to game title") << 32767 << 0 << QStringLiteral("Header: Game title");
        QTest::newRow("-1 to game title") << -1 << 0 << QStringLiteral("Header: Game title");
        QTest::newRow("-2 climbs and shows nothing") << -2 << -1 << untouched;
        QTest::newRow("-32768 climbs and shows nothing") << -32768 << -32767 << untouched;
    }
    void headerCycleShowsTheNameOfTheNextMode()
    {
        QFETCH(int, stored);
        QFETCH(int, next);
        QFETCH(QString, shown);
        MachineFixture m;
        // Stored before load, which reads it; the check after loading makes sure that the odd
        // value arrived unchanged before the key is typed.
        m.store->saveSetting(StoreApp, StoreSection, QStringLiteral("Header"), QString::number(stored));
        QVERIFY(m.load());
        QCOMPARE(int(AppSettings.Header), stored);
        Hedelma& w = *m.window;
        type(w.Pyöritä, Qt::Key_H, QStringLiteral("h"));
        QCOMPARE(int(AppSettings.Header), next);
        QCOMPARE(w.Otsike->caption(), shown);
    }

    // The key code is unknown in all three presses, so the typed text alone has to select the
    // command. It also shows that "h" and "c" advance the same cycle.
    void threePressesOfTheCycleComeBackToTheFirstMode()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QStringList seen;
        for (const char* key : {"h", "c", "h"}) {
            type(w.Nosta, Qt::Key_unknown, QString::fromLatin1(key));
            seen << w.Otsike->caption();
        }
        QCOMPARE(seen, (QStringList{"Header: Skin title", "Header: Help", "Header: Game title"}));
        QCOMPARE(int(AppSettings.Header), 0);
    }
};

// Makes the main function that runs the slots. The moc file is included after it because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
