// The Top 10 list: its scramble and store, its rules, and the window on a machine of fakes.

#include "core/app_settings.h"
#include "rules/scramble.h"
#include "side/top10.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <memory>
#include <optional>

namespace {

constexpr qint64 Max64 = std::numeric_limits<qint64>::max();
constexpr qint64 Min64 = std::numeric_limits<qint64>::min();

// A list written compactly: "100 90 80" gives rows r0:100, r1:90, r2:80 and the rest r3:0...
top10::List listOf(const QString& scores)
{
    // Rows past the end of the scores get 0 and scores past the last row are dropped, so an empty
    // string gives ten named rows of 0. A part that isn't a number becomes 0 too, since
    // toLongLong() returns 0 on failure.
    top10::List list;
    const QStringList parts = scores.split(u' ', Qt::SkipEmptyParts);
    for (int n = 0; n < top10::RowCount; ++n) {
        const auto i = static_cast<size_t>(n);
        list[i].name = QStringLiteral("r%1").arg(n);
        list[i].score = n < parts.size() ? parts[n].toLongLong() : 0;
    }
    return list;
}

// Reads the captions off the labels, not the stored list, so a comparison covers what the window
// puts on show. Each row is name:score and a blank separates the rows; a name that holds blanks,
// such as " Ann ", keeps them in the result.
QString shown(const Top10& t)
{
    QStringList out;
    for (int n = 0; n < top10::RowCount; ++n)
        out << t.Lista[static_cast<size_t>(n)]->caption() + u':' + t.Tulos[static_cast<size_t>(n)]->caption();
    return out.join(u' ');
}

// Writes name and score in the scrambled form that the window itself stores. Call it before the
// Top10 is constructed, since the window fills its rows as it opens.
void storeList(MachineFixture& m, const top10::List& list)
{
    for (int n = 0; n < top10::RowCount; ++n) {
        const top10::Entry& e = list[static_cast<size_t>(n)];
        m.store->saveSetting(StoreApp, StoreSection, top10::nameKey(n), scrambledForStore(e.name));
        m.store->saveSetting(StoreApp, StoreSection, top10::resultKey(n),
                             scrambledForStore(top10::storedScore(e.score)));
    }
}

// What the settings file itself holds for a key, read afresh from the disk and unscrambled.
QString fromFile(MachineFixture& m, const QString& key)
{
    // A second store on the same folder sees just what has reached the disk, so a value still
    // waiting in m.store would not pass for a written one. The default for an absent key goes
    // through the unscrambler as well, so compare with the expected value and don't search for the
    // default's text.
    IniSettingsStore fresh(m.configDir());
    return unscrambledFromStore(fresh.getSetting(StoreApp, StoreSection, key, QStringLiteral("<missing>")));
}

const QString NameMessage = QStringLiteral("Remember to give your name, please.");
const QString CloseQuestion = QStringLiteral("Are you sure you don't want to add your name to the TOP 10?");

// The machine with a score to enter, and money left when a test gives it, and the list opened
// on it. Each step returns false when the load fails, for the test to QVERIFY.
struct ScoredMachine : MachineFixture {
    // Loads the machine and sets the counters: the money first, when given, then the total.
    bool loadWith(qint64 total, std::optional<qint64> money = std::nullopt)
    {
        if (!load())
            return false;
        // With no value given the money stays as load() left it, which is 20. A test that enters a
        // score without wanting the money question has to pass 0 or less.
        if (money)
            window->Rahat->setValue(*money);
        window->Yhteen->setValue(total);
        return true;
    }

    // loadWith(), then the list opened on the machine.
    bool open(qint64 total, std::optional<qint64> money = std::nullopt)
    {
        if (!loadWith(total, money))
            return false;
        // The counters have to be set by now: the window takes its verdict from Yhteen as it opens
        // and does not work it out again when the counter changes later.
        listWindow = std::make_unique<Top10>(*window);
        return true;
    }

    // Held here rather than in the base, so it is destroyed before the main window, its parent.
    std::unique_ptr<Top10> listWindow;
};

// The gamepad switched on, as the settings window does: the dispatcher then runs between
// spins, and the list's stopping and restarting of it shows.
void gamepadOn(Hedelma& w)
{
    AppSettings.Pad = 1;
    w.dispatcher().arm();
}

// The message shown at index: its text, its buttons and icon, and the program's name as its
// title. On a failure the caller returns: if (QTest::currentTestFailed()) return;
void expectMessage(const MachineFixture& m, int index, const QString& text, int style)
{
    // QVERIFY returns from this helper alone. That keeps the indexing below in range, but the
    // calling test runs on unless it checks currentTestFailed() itself.
    QVERIFY(index < int(m.messages.shown.size()));
    const ScriptedMessages::Shown& message = m.messages.shown[static_cast<size_t>(index)];
    QCOMPARE(message.text, text);
    QCOMPARE(message.style, style);
    QCOMPARE(message.title, QStringLiteral("Orvanta Luckwell"));
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The window tests build a machine each, so no counter, message or stored
// list passes from one to the next. The list window is declared after its machine, or held in
// ScoredMachine, so that it goes before the main window it was opened on.
class TestTop10 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --- Scramble and the store ---

    // The scramble's own rules are tested with the other rules; here, what the settings file
    // keeps of its stored form.
    void scrambledTextSurvivesTheSettingsFile_data()
    {
        QTest::addColumn<QString>("plain");
        // The null string may come back from the file as an empty one; QString's comparison treats
        // the two as equal, so this row asks only that no text appears.
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("Lady Luck");
        QTest::newRow("utf-8") << QStringLiteral("Jyrki Ö. 😀");
        QTest::newRow("quotes, commas") << QStringLiteral("\"Ace\", 'King', Queen");
        // Scores are stored with a blank in front, as in " 500", so blanks lost at the start of a
        // value would change them.
        QTest::newRow("leading blanks") << QStringLiteral("   85");
        QTest::newRow("ini specials") << QStringLiteral("§½ ÄÖ; =\\#[x] %41");
        QTest::newRow("markup") << QStringLiteral("<b>x</b> & R&D");
    }
    void scrambledTextSurvivesTheSettingsFile()
    {
        QFETCH(QString, plain);
        QTemporaryDir dir;
        {
            // The first store is flushed and destroyed at the end of this block, so the second one
            // below has nothing but the file to read from.
            IniSettingsStore store(dir.path());
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("TOP100"), scrambledForStore(plain));
            QVERIFY(store.flush());
        }
        IniSettingsStore reread(dir.path());
        const QString stored =
            reread.getSetting(StoreApp, StoreSection, QStringLiteral("TOP100"), QStringLiteral("?"));
        QCOMPARE(unscrambledFromStore(stored), plain);
    }

    // --- the window ---

    void opensCentredAtItsFixedSizeWithTheStoredList()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        gamepadOn(w); // so that Max has a reason to run outside the list
        top10::List list = listOf("100 90 80 70 60 50 40 30 20 10");
        storeList(m, list);
        // Overwrites the last two results, so it has to follow storeList(). The reader takes the
        // number a text starts with: " 12abc" shows as 12 in place of 20, and "abc", with no
        // number, as 0 in place of 10.
        m.store->saveSetting(StoreApp, StoreSection, top10::resultKey(8),
                             scrambledForStore(QStringLiteral(" 12abc")));
        m.store->saveSetting(StoreApp, StoreSection, top10::resultKey(9),
                             scrambledForStore(QStringLiteral("abc")));
        // Checked before the window exists; otherwise the check after the opening could pass with
        // a timer that never ran.
        QVERIFY(w.Max->enabled());

        Top10 t(w);
        QCOMPARE(shown(t), QStringLiteral("r0:100 r1:90 r2:80 r3:70 r4:60 r5:50 r6:40 r7:30 r8:12 r9:0"));
        // Constructing the window is enough to stop the dispatcher; it has not been shown yet.
        QVERIFY(!w.Max->enabled());
        QCOMPARE(t.windowTitle(), QStringLiteral("TOP 10 of Orvanta Luckwell"));
        QCOMPARE(t.size(), QSize(265, 233));
        QCOMPARE(t.minimumSize(), t.maximumSize());
        QVERIFY(!(t.windowFlags() & Qt::WindowCloseButtonHint));
        // The fixture's screen is 1024 by 768 here, so integer division puts the window at (379,
        // 267).
        QCOMPARE(t.pos(), QPoint((1024 - 265) / 2, (768 - 233) / 2));
        // Rows start 240 units apart and are 255 high, so each overlaps the next by 15. Row 3
        // starts at 360 + 720 = 1080.
        QCOMPARE(t.Lista[3]->geometry(), units::rect(120, 360 + 240 * 3, 2055, 255));
        QCOMPARE(t.Tulos[9]->geometry(), units::rect(2280, 360 + 240 * 9, 495, 255));
        QCOMPARE(t.Typer->caption(), QStringLiteral("All time best scores:"));
        QCOMPARE(t.Poistu->text(), QStringLiteral("&Close"));
        QCOMPARE(t.Lisää->text(), QStringLiteral("Add"));
        QCOMPARE(t.Nimi->text(), QStringLiteral("Your Name"));
        QVERIFY(t.Lisää->isDefault());
        QVERIFY(t.Nuoli->isHidden());
        QCOMPARE(t.Nuoli->property("tag").toString(), QStringLiteral("1"));
        QCOMPARE(t.Nuoli->geometry(), units::rect(3120, 2640, 480, 480));
        QVERIFY(t.Nuoli->picture() == w.Arw[0]);
        QVERIFY(!t.Lisää->font().bold());
        QCOMPARE(t.palette().color(QPalette::Window), systemColor(9));
        QCOMPARE(t.Lista[0]->foreColor(), systemColor(2));
        const QFont name = t.Lista[0]->captionFont();
        QVERIFY(name.bold() && name.italic());
        QCOMPARE(name.family(), QStringLiteral("Arial"));
        QVERIFY(t.Tulos[0]->captionFont().bold() && !t.Tulos[0]->captionFont().italic());
        // grab() paints the window without showing it, so the drawing code runs here as well.
        QVERIFY(!t.grab().isNull());
    }

    void mainWindowsArrowShowsThisWindowsArrowOnAdd()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // Must come before the window is constructed, which looks at the main window's arrow as it
        // opens.
        w.Nuoli->show();
        Top10 t(w);
        // isHidden() and not isVisible(): a child of a window that has not been shown is never
        // visible, whatever its own setting.
        QVERIFY(!t.Nuoli->isHidden());
        QCOMPARE(t.Nuoli->geometry(), units::rect(3120, 2640, 480, 480));
        QCOMPARE(t.Nuoli->property("tag").toString(), QStringLiteral("1"));
        QVERIFY(t.Lisää->font().bold());
        QVERIFY(!t.Poistu->font().bold());
    }

    void verdictAndAddFollowTheScore_data()
    {
        QTest::addColumn<QString>("scores"); // empty: a fresh list of placeholders
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("good");
        const QString ladder = QStringLiteral("100 90 80 70 60 50 40 30 20 10");
        // The casts are needed because Qt Test checks each value's type against its column, and a
        // plain int would not match qint64.
        QTest::newRow("fresh list, beaten") << QString() << qint64(top10::PlaceholderScore + 1) << true;
        QTest::newRow("fresh list, equal") << QString() << qint64(top10::PlaceholderScore) << false;
        // The score has to be higher than the last row, not level with it: against a tenth of 10,
        // a total of 10 fails and 11 is good enough.
        QTest::newRow("equal to the tenth") << ladder << qint64(10) << false;
        QTest::newRow("beats the tenth") << ladder << qint64(11) << true;
        QTest::newRow("nothing won") << ladder << qint64(0) << false;
        // The largest 64-bit value has to survive both the comparison and the verdict's text, so
        // neither may pass through a narrower type.
        QTest::newRow("huge") << ladder << Max64 << true;
    }
    void verdictAndAddFollowTheScore()
    {
        QFETCH(QString, scores);
        QFETCH(qint64, total);
        QFETCH(bool, good);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // With nothing stored the window falls back on its placeholder rows, which is what the
        // fresh list rows need.
        if (!scores.isEmpty())
            storeList(m, listOf(scores));
        w.Yhteen->setValue(total);
        Top10 t(w);
        // %1 without the L flag gives plain digits, so the window's text must not group thousands
        // either.
        const QString verdict = good ? QStringLiteral("Your score (%1) is good enough!")
                                     : QStringLiteral("Your score (%1) isn't good enough.");
        QCOMPARE(t.Totuus->caption(), verdict.arg(total));
        QCOMPARE(t.Lisää->isEnabled(), good);
    }

    void addRefusesAnEmptyOrUntouchedName_data()
    {
        QTest::addColumn<QString>("name");
        // The text the box opens with counts as no name at all.
        QTest::newRow("untouched") << QStringLiteral("Your Name");
        QTest::newRow("empty") << QString();
    }
    void addRefusesAnEmptyOrUntouchedName()
    {
        QFETCH(QString, name);
        ScoredMachine m;
        QVERIFY(m.open(50));
        Hedelma& w = *m.window;
        Top10& t = *m.listWindow;
        const QString before = shown(t);
        t.Nimi->setText(name);
        t.Lisää_Click();
        // The machine still holds 20 of money, yet the name message is the only one, so the name
        // is checked before the money question is asked.
        QCOMPARE(int(m.messages.shown.size()), 1);
        expectMessage(m, 0, NameMessage, msgbox::OkOnly);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shown(t), before);
        // A refusal leaves Add enabled, so the player can type a name and press again.
        QVERIFY(t.Lisää->isEnabled());
        QCOMPARE(w.Yhteen->value(), 50);
        QCOMPARE(w.Rahat->value(), 20);
    }

    void moneyQuestionNoChangesNothing()
    {
        ScoredMachine m;
        QVERIFY(m.open(50, /*money=*/35));
        Hedelma& w = *m.window;
        Top10& t = *m.listWindow;
        const QString before = shown(t);
        t.Nimi->setText(QStringLiteral("Ann"));
        // The fake takes its answers from this list, so it has to be filled before the click that
        // raises the question.
        m.messages.answers = {msgbox::No};
        t.Lisää_Click();
        QCOMPARE(int(m.messages.shown.size()), 1);
        expectMessage(m, 0,
                      QStringLiteral("You have 35$ of money. Do you want to continue and start a new game?"),
                      msgbox::YesNoQuestion);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shown(t), before);
        QVERIFY(t.Lisää->isEnabled());
        QCOMPARE(w.Rahat->value(), 35);
        QCOMPARE(w.Yhteen->value(), 50);
    }

    void moneyQuestionYesEntersTheScoreAndStartsANewGame()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        storeList(m, listOf("100 90 80 70 60 50 40 30 20 10"));
        // Each counter starts at a value a new game would not give it, so every reset shows. Viime
        // is the exception: it must keep its 6.
        w.Rahat->setValue(7);
        w.Yhteen->setValue(85);
        w.Voitettu->setValue(12);
        w.Panos->setValue(4);
        w.Viime->setValue(6);
        Top10 t(w);
        t.Nimi->setText(QStringLiteral(" Ann "));
        m.messages.answers = {msgbox::Yes};
        t.Lisää_Click();
        QCOMPARE(int(m.messages.shown.size()), 1);
        // 85 goes in between 90 and 80, the rows below move down one and the old tenth, 10, drops
        // off. The blanks around the name are kept, not trimmed.
        QCOMPARE(shown(t), QStringLiteral("r0:100 r1:90  Ann :85 r2:80 r3:70 r4:60 r5:50 r6:40 r7:30 r8:20"));
        QVERIFY(!t.Lisää->isEnabled());
        // The default passes from Add to Close, so the next Enter closes the window.
        QVERIFY(t.Poistu->isDefault());
        QVERIFY(!t.Lisää->isDefault());
        QCOMPARE(w.Rahat->value(), 20);
        QCOMPARE(w.Panos->value(), 1);
        QCOMPARE(w.Voitettu->value(), 0);
        QCOMPARE(w.Yhteen->value(), 0);
        QCOMPARE(w.Viime->value(), 6);
        // Yhteen is 0 by now, but the verdict still gives the score the window opened with.
        QCOMPARE(t.Totuus->caption(), QStringLiteral("Your score (85) is good enough!"));
        // One score enters once: Add is done for this opening.
        t.Lisää_Click();
        // The new game holds 20 of money, so a second entry would have asked the money question
        // again. The count staying at 1 shows that the press did nothing.
        QCOMPARE(int(m.messages.shown.size()), 1);
    }

    void noMoneyQuestionWithoutMoney_data()
    {
        QTest::addColumn<qint64>("money");
        QTest::newRow("none left") << qint64(0);
        // The question depends on money above 0, not merely different from 0, so -1 must not raise
        // it.
        QTest::newRow("end of a game") << qint64(-1);
    }
    void noMoneyQuestionWithoutMoney()
    {
        QFETCH(qint64, money);
        ScoredMachine m;
        QVERIFY(m.open(30, money));
        Hedelma& w = *m.window;
        Top10& t = *m.listWindow;
        t.Nimi->setText(QStringLiteral("Bo"));
        t.Lisää_Click();
        QVERIFY(m.messages.shown.empty());
        // 30 beats the placeholders, so the name takes the first row.
        QCOMPARE(t.Lista[0]->caption(), QStringLiteral("Bo"));
        QCOMPARE(t.Tulos[0]->caption(), QStringLiteral("30"));
        // A new game starts even though no question was asked.
        QCOMPARE(w.Rahat->value(), 20);
    }

    void closeQuestionNoKeepsTheWindowOpenYesCloses()
    {
        ScoredMachine m;
        QVERIFY(m.open(50));
        Hedelma& w = *m.window;
        gamepadOn(w); // so that Max has a reason to run outside the list
        Top10& t = *m.listWindow;
        // Shown first, as isVisible() below would otherwise be false whether or not the window had
        // closed.
        t.show();
        m.messages.answers = {msgbox::No};
        t.Poistu_Click();
        QCOMPARE(int(m.messages.shown.size()), 1);
        QCOMPARE(m.messages.shown[0].text, CloseQuestion);
        QCOMPARE(m.messages.shown[0].style, msgbox::YesNoQuestion);
        QVERIFY(t.isVisible());
        // Answering No leaves the list open, so the dispatcher has to stay stopped.
        QVERIFY(!w.Max->enabled());
        // The list was written before the question.
        QCOMPARE(fromFile(m, top10::nameKey(0)), top10::PlaceholderName);

        // The score is still not entered, so Close asks again; only this answer lets the window go
        // and the dispatcher start.
        m.messages.answers = {msgbox::Yes};
        t.Poistu_Click();
        QCOMPARE(int(m.messages.shown.size()), 2);
        QVERIFY(!t.isVisible());
        QVERIFY(w.Max->enabled());
    }

    void firstCloseWritesThePlaceholders()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        gamepadOn(w); // so that Max has a reason to run outside the list
        Top10 t(w);
        const QString placeholder = top10::PlaceholderName + u':' + QString::number(top10::PlaceholderScore);
        QCOMPARE(shown(t), QStringList(top10::RowCount, placeholder).join(u' '));
        QCOMPARE(t.Totuus->caption(), QStringLiteral("Your score (0) isn't good enough."));
        t.show();
        t.Poistu_Click();
        // A score of 0 is not good enough, so there is nothing to lose and Close asks no question.
        QVERIFY(m.messages.shown.empty());
        QVERIFY(!t.isVisible());
        QVERIFY(w.Max->enabled());
        // Read with QSettings directly, not through the store, so the group, the key names and the
        // scrambled text are checked as the file has them.
        QSettings ini(m.settingsFile(), QSettings::IniFormat);
        ini.beginGroup(StoreSection);
        for (int n = 0; n < top10::RowCount; ++n) {
            QCOMPARE(ini.value(top10::nameKey(n)).toString(), scrambledForStore(top10::PlaceholderName));
            QCOMPARE(ini.value(top10::resultKey(n)).toString(),
                     scrambledForStore(top10::storedScore(top10::PlaceholderScore)));
        }
    }

    void enteredNamesReachTheSettingsFileAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("utf-8") << QStringLiteral("Jyrki Ö. 😀");
        QTest::newRow("markup") << QStringLiteral("<b>x</b>");
        QTest::newRow("ampersand") << QStringLiteral("R&D \"the best\", ever");
        // 40,008 characters in all. A QLineEdit cuts text at 32,767 unless its limit is raised, so
        // this row fails if the box keeps the default.
        QTest::newRow("longer than 32767 characters") << QString(40000, u'n') + QStringLiteral(" the end");
    }
    void enteredNamesReachTheSettingsFileAsTyped()
    {
        QFETCH(QString, name);
        ScoredMachine m;
        // No money, so Add enters the score without a question that would need an answer.
        QVERIFY(m.loadWith(500, /*money=*/0));
        Hedelma& w = *m.window;
        {
            // The block destroys this window before the next one opens, so the later rows come
            // from the store and not from a window still alive.
            Top10 t(w);
            t.Nimi->setText(name);
            t.Lisää_Click();
            QCOMPARE(t.Lista[0]->caption(), name); // shown literally, never as markup
            t.Poistu_Click();
        }
        QCOMPARE(fromFile(m, top10::nameKey(0)), name);
        // The stored score carries a blank in front, which the next opening drops when it shows
        // 500.
        QCOMPARE(fromFile(m, top10::resultKey(0)), QStringLiteral(" 500"));
        // The new entry pushes the former first row down to the second.
        QCOMPARE(fromFile(m, top10::nameKey(1)), top10::PlaceholderName);
        // And a new opening reads it back.
        Top10 again(w);
        QCOMPARE(again.Lista[0]->caption(), name);
        QCOMPARE(again.Tulos[0]->caption(), QStringLiteral("500"));
    }

    void aNameOfAnyLengthIsTakenAsTypedOrPasted()
    {
        ScoredMachine m;
        QVERIFY(m.loadWith(500, /*money=*/0));
        Top10 t(*m.window);
        // Exactly a QLineEdit's default limit, so the two letters typed after it would be refused
        // if that limit still held.
        const QString pasted = QString(32767, u'p');
        QGuiApplication::clipboard()->setText(pasted);
        // The paste replaces the selection, so the text the box opened with does not end up in the
        // name.
        t.Nimi->selectAll();
        t.Nimi->paste();
        QCOMPARE(t.Nimi->text(), pasted);
        QTest::keyClicks(t.Nimi, QStringLiteral("ab"));
        QCOMPARE(t.Nimi->text().size(), 32769);
        t.Nimi->end(false);
        t.Nimi->paste();
        // 32,767 + 2 + 32,767 = 65,536 characters.
        QCOMPARE(t.Nimi->text(), pasted + QStringLiteral("ab") + pasted);
        t.Lisää_Click();
        QCOMPARE(t.Lista[0]->caption(), pasted + QStringLiteral("ab") + pasted);
        t.Poistu_Click();
    }

    void anAmpersandInANameIsDrawnNotTakenForAnAccessKey()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        storeList(m, listOf(QString()));
        m.store->saveSetting(StoreApp, StoreSection, top10::nameKey(0),
                             scrambledForStore(QStringLiteral("A&B")));
        Top10 t(w);
        QCOMPARE(t.Lista[0]->caption(), QStringLiteral("A&B"));
        // An ordinary label shows "A&B" only when the ampersand is doubled.
        Label probe(&t, QStringLiteral("A&&B"));
        // Whatever affects the drawing is copied from the row: place, transparency, font and
        // colour. The images can then differ only in how the ampersand is treated.
        probe.setGeometry(t.Lista[0]->geometry());
        probe.setTransparent(true);
        probe.setCaptionFont(t.Lista[0]->captionFont());
        probe.setForeColor(t.Lista[0]->foreColor());
        // Compared as images because the caption is "A&B" either way; an ampersand taken for an
        // access key would be missing only from the drawing.
        QCOMPARE(t.Lista[0]->grab().toImage(), probe.grab().toImage());
    }

    void onlyCloseClosesTheWindow()
    {
        ScoredMachine m;
        QVERIFY(m.open(50));
        Hedelma& w = *m.window;
        gamepadOn(w); // so that Max has a reason to run outside the list
        Top10& t = *m.listWindow;
        t.show();
        QVERIFY(!t.close()); // the window manager's close is refused
        QVERIFY(t.isVisible());
        QVERIFY(m.messages.shown.empty());
        // Used in order: the first Escape gets No and leaves the window open, the second gets Yes
        // and closes it.
        m.messages.answers = {msgbox::No, msgbox::Yes};
        QTest::keyClick(t.Nimi, Qt::Key_Escape); // Escape is Close, with its question
        QCOMPARE(int(m.messages.shown.size()), 1);
        QCOMPARE(m.messages.shown[0].text, CloseQuestion);
        QVERIFY(t.isVisible());
        QTest::keyClick(t.Nimi, Qt::Key_Escape);
        QVERIFY(!t.isVisible());
        QVERIFY(w.Max->enabled());
    }

    void enterAddsThenCloses()
    {
        ScoredMachine m;
        QVERIFY(m.open(40, /*money=*/0));
        Top10& t = *m.listWindow;
        t.show();
        // Without this the typed letters would join the text already in the box.
        t.Nimi->clear();
        QTest::keyClicks(t.Nimi, QStringLiteral("Cy"));
        // The line edit passes Enter on to the dialog, which presses its default button, Add at
        // this point.
        QTest::keyClick(t.Nimi, Qt::Key_Return);
        QCOMPARE(t.Lista[0]->caption(), QStringLiteral("Cy"));
        QVERIFY(t.isVisible());
        // Entering the score made Close the default, so the same key now closes. No question comes
        // up, since the score is already in the list.
        QTest::keyClick(&t, Qt::Key_Return);
        QVERIFY(!t.isVisible());
        QVERIFY(m.messages.shown.empty());
    }

    void aSecondPressWhileAMessageIsOpenIsIgnored()
    {
        ScoredMachine m;
        QVERIFY(m.open(50));
        Top10& t = *m.listWindow;
        // Runs while the fake message is open, as a second press from the player would. If the
        // handlers let it through, Add would show the name message again and Close would ask its
        // question, and the count below would pass 1.
        m.messages.whileShown = [&] {
            t.Lisää_Click();
            t.Poistu_Click();
        };
        t.Lisää_Click();
        QCOMPARE(int(m.messages.shown.size()), 1);
        QCOMPARE(m.messages.shown[0].text, NameMessage);
    }

    void showTop10WaitsUntilTheListIsClosed()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        gamepadOn(w); // so that Max has a reason to run outside the list
        bool wasOpen = false;
        // Queued before showTop10(), which blocks until the list closes; the timer fires inside
        // that wait, the one moment the open list can be examined.
        QTimer::singleShot(0, &w, [&] {
            // Asking for the active modal widget also proves that the list opened as a modal
            // window.
            auto* t = dynamic_cast<Top10*>(QApplication::activeModalWidget());
            wasOpen = t && t->isVisible() && !w.Max->enabled();
            // Closed whatever happened, so that a failure cannot hang the test in the loop.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* list = dynamic_cast<Top10*>(top))
                    QTest::keyClick(list, Qt::Key_Escape);
        });
        w.showTop10();
        QVERIFY(wasOpen);
        QVERIFY(w.Max->enabled());
        // The total is 0, so Escape closes the list without a question and the test needs no
        // scripted answer.
        QVERIFY(m.messages.shown.empty());
        // The last row is the one checked, so a write that stopped partway down the list would
        // show.
        QCOMPARE(fromFile(m, top10::nameKey(9)), top10::PlaceholderName);
    }
};

// Supplies a main() with the QApplication that the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this .cpp file and not in a header.
QTEST_MAIN(TestTop10)
#include "test_top10.moc"
