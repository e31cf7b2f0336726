// The About window's history entries, their bold marking and release notes; the Keys window's
// texts; both closing from the keyboard; the game going on beside Keys.

#include "appearance/about.h"
#include "appearance/keys.h"
#include "platform/desktop.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Gives the numbers of the bold entries as digits run together, counted from 1: if only
// `InfoText[7]` is bold, the result is "2", because the entries start at index 6. There are seven
// entries, so each number is one digit and the string stays unambiguous. An empty string means no
// entry is bold.
QString boldEntries(const AboutBox& a)
{
    QString s;
    for (int i = AboutBox::FirstEntry; i <= AboutBox::LastEntry; ++i)
        if (a.InfoText[static_cast<size_t>(i)]->captionFont().bold())
            s += QString::number(i - AboutBox::FirstEntry + 1);
    return s;
}

// A loaded game with its About window on screen, for tests that need real pointer events. `open`
// has to succeed before the other methods are called, since `about` is null until then. As a
// member of the derived struct, `about` is destroyed before the fixture's own members, so the
// window never outlives the game window it was built on.
struct ShownAbout : MachineFixture {
    bool open()
    {
        if (!load())
            return false;
        about = std::make_unique<AboutBox>(*window);
        about->show();
        return QTest::qWaitForWindowExposed(about.get());
    }
    // Moves the pointer to a point inside `c`, given in that control's own coordinates. The
    // default (-1, -1) stands for the control's centre. The point is mapped to the About window
    // because the event goes to the native window, and Qt then picks the control under it.
    void hover(QWidget* c, QPoint local = QPoint(-1, -1))
    {
        if (local == QPoint(-1, -1))
            local = c->rect().center();
        QTest::mouseMove(about->windowHandle(), c->mapTo(about.get(), local));
    }
    // The entries begin at x = 320, so x = 310 falls just left of them, on the window's
    // background.
    void hoverBare() { QTest::mouseMove(about->windowHandle(), QPoint(310, 100)); }
    // Takes the entry's number from 1, not the label index: `entry(2)` is `InfoText[7]`.
    Label* entry(int n) { return about->InfoText[static_cast<size_t>(AboutBox::FirstEntry + n - 1)]; }
    std::unique_ptr<AboutBox> about;
};

} // namespace

class TestAboutKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }

    void aboutShowsTitleAndSevenEditionsOldestFirst()
    {
        MachineFixture m;
        QVERIFY(m.load());
        AboutBox a(*m.window);
        QCOMPARE(a.windowTitle(), QStringLiteral("About"));
        QCOMPARE(a.size(), QSize(625, 193));
        QCOMPARE(a.InfoText[0]->caption(), QStringLiteral("Orvanta Luckwell - version 1.10"));
        QCOMPARE(a.InfoText[5]->caption(), QStringLiteral("History:"));
        QCOMPARE(a.InfoText[14]->caption(), QStringLiteral("FIN = Finnish | ENG = English"));
        // Captures the entry's number, its year and its language mark. The number and year are
        // checked in the loop below.
        const QRegularExpression form(
            QStringLiteral(R"(^#([1-7]) \| .+ [0-9.]+ \([A-Z][a-z]{2} (\d{4})\) (FIN|ENG)$)"));
        int lastYear = 0;
        for (int n = 1; n <= 7; ++n) {
            const Label* e = a.InfoText[static_cast<size_t>(AboutBox::FirstEntry + n - 1)];
            const auto match = form.match(e->caption());
            QVERIFY2(match.hasMatch(), qPrintable(e->caption()));
            QCOMPARE(match.captured(1).toInt(), n);
            // Years may repeat but not go back; only the year is compared, so the order of months
            // within one year is not checked.
            QVERIFY(match.captured(2).toInt() >= lastYear);
            lastYear = match.captured(2).toInt();
            // One row every 16 pixels: entry 1 has its top at 24, entry 7 at 24 + 16 * 6 = 120.
            QCOMPARE(e->geometry().topLeft(), QPoint(320, 24 + 16 * (n - 1)));
            QCOMPARE(e->cursor().hotSpot(), QPoint(4, 1));
            QVERIFY(!AboutBox::releaseNote(n).isEmpty());
        }
        QVERIFY(a.Other->isReadOnly());
        QVERIFY(a.Other->toPlainText().contains(QStringLiteral(".example")));
        QVERIFY(a.InfoText[2]->caption().contains(QStringLiteral(".example")));
        QVERIFY(a.InfoText[3]->caption().contains(QStringLiteral("@games.example.org")));
        QVERIFY(a.Ok->isDefault());
    }

    void onlyTheEntryUnderThePointerIsBold()
    {
        ShownAbout t;
        QVERIFY(t.open());
        QCOMPARE(boldEntries(*t.about), QString());
        t.hover(t.entry(2), QPoint(3, 5));
        QCOMPARE(boldEntries(*t.about), QStringLiteral("2"));
        t.hover(t.entry(5), QPoint(3, 5));
        QCOMPARE(boldEntries(*t.about), QStringLiteral("5"));
        // Other controls leave it, as long as the pointer reaches them without the background.
        t.hover(t.about->InfoText[5]);
        t.hover(t.about->InfoText[0]);
        t.hover(t.about->InfoText[13]);
        // The viewport is the child of the text box that receives its mouse events, so the pointer
        // is aimed there.
        t.hover(t.about->Other->viewport());
        t.hover(t.about->Ok);
        QCOMPARE(boldEntries(*t.about), QStringLiteral("5"));
        t.hoverBare();
        QCOMPARE(boldEntries(*t.about), QString());
    }

    // Calls the handlers directly, so the window need not be shown. Index 7 makes entry 2 bold;
    // the indices after it, including the impossible -1, must neither move nor clear that mark.
    void handlerIgnoresLabelsThatAreNoEntry()
    {
        MachineFixture m;
        QVERIFY(m.load());
        AboutBox a(*m.window);
        a.InfoText_MouseMove(7, 0, 0, 0, 0);
        for (int i : {0, 5, 13, 14, -1, 15})
            a.InfoText_MouseMove(i, 0, 0, 0, 0);
        QCOMPARE(boldEntries(a), QStringLiteral("2"));
        a.Form_MouseMove(0, 0, 0, 0);
        QCOMPARE(boldEntries(a), QString());
    }

    void clickingAnEntryShowsItsReleaseNote()
    {
        ShownAbout t;
        QVERIFY(t.open());
        QTest::mouseClick(t.about->windowHandle(), Qt::LeftButton, {},
                          t.entry(3)->mapTo(t.about.get(), QPoint(4, 5)));
        QCOMPARE(t.messages.shown.size(), size_t(1));
        const auto& shown = t.messages.shown[0];
        QCOMPARE(shown.style, 0);
        QCOMPARE(shown.title, QStringLiteral("Orvanta Luckwell"));
        QCOMPARE(shown.text, AboutBox::releaseNote(3));
        // Note 3 is the only one with a blank line in it, written as two CR LF pairs, so it splits
        // into exactly two paragraphs.
        const QStringList paragraphs = shown.text.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), 2);
        QVERIFY(!paragraphs[0].isEmpty() && !paragraphs[1].isEmpty());
        for (int n : {1, 2, 4, 5, 6, 7})
            QVERIFY(!AboutBox::releaseNote(n).contains(QStringLiteral("\r\n\r\n")));
        // Numbers outside 1 to 7 give an empty text instead of failing.
        QCOMPARE(AboutBox::releaseNote(0), QString());
        QCOMPARE(AboutBox::releaseNote(8), QString());
    }

    void clickingALabelThatIsNoEntryShowsNothing()
    {
        MachineFixture m;
        QVERIFY(m.load());
        AboutBox a(*m.window);
        for (int i : {0, 1, 2, 3, 4, 5, 13, 14})
            a.InfoText_Click(i);
        QCOMPARE(m.messages.shown.size(), size_t(0));
        // The last entry's index, 12, shows note 12 - 6 + 1 = 7. This also proves that the zero
        // messages above come from the indices and not from a handler that never shows anything.
        a.InfoText_Click(12);
        QCOMPARE(m.messages.shown.size(), size_t(1));
        QCOMPARE(m.messages.shown[0].text, AboutBox::releaseNote(7));
    }

    void enterAndEscapeCloseTheAboutWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void enterAndEscapeCloseTheAboutWindow()
    {
        QFETCH(int, key);
        MachineFixture m;
        QVERIFY(m.load());
        // Has to exist before `showAbout` is called, because that call blocks until the window
        // closes and the key press must come from inside it.
        ModalAnswer answer([key](QWidget* modal) { QTest::keyClick(modal, static_cast<Qt::Key>(key)); });
        m.window->showAbout(); // returns once the window has closed
        QVERIFY(answer.answered());
        QCOMPARE(m.window->findChildren<AboutBox*>().size(), 0);
    }

    void keysListsEveryShortcutAsWritten()
    {
        // Comes before the window is built, because the checks at the end measure the wrapped
        // texts with the labels' fonts.
        desktop::useGameFaces(); // the texts wrap as they do in the program
        MachineFixture m;
        QVERIFY(m.load());
        Keys k(*m.window);
        QCOMPARE(k.windowTitle(), QStringLiteral("Keys"));
        QCOMPARE(k.size(), QSize(297, 322));
        const QStringList texts{
            "This game has some shortcut keys and also a support for gamepads. Here's a list of all "
            "supported keys:",
            "1, 2 or 3 = Lock a roll",
            "0 or T = Take money",
            "B or , = Bet (or big when doubling)",
            "R or Enter = Roll",
            "D or + = Double",
            "H = Change mode of header",
            "S = Small (when doubling)",
            "Gamepad can be activated by pushing any of it's buttons. Usually special cursor for it appears "
            "above Lock (roll 1) button.",
            QStringLiteral("§ = Shows TOP 10")};
        // The wording is compared letter for letter, so a text changed in the window has to be
        // changed here too.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(k.HelpText[static_cast<size_t>(i)]->caption(), texts[i]);
        // Top to bottom: 0, 1, 2, 3, 5, 6, 4, 7, 9, 8.
        int lastTop = -1;
        // Label indices do not follow the layout: 4 stands below 6, and 8 comes last. Each top
        // must lie strictly below the one before.
        for (int i : {0, 1, 2, 3, 5, 6, 4, 7, 9, 8}) {
            QVERIFY(k.HelpText[static_cast<size_t>(i)]->y() > lastTop);
            lastTop = k.HelpText[static_cast<size_t>(i)]->y();
        }
        QVERIFY(k.Ok->isDefault());
        QCOMPARE(k.Ok->text(), QStringLiteral("&Close"));
        // Every text as it wraps stays inside the window and clear of the Close button.
        for (const Label* l : k.HelpText) {
            // Measures the text itself, not the label's box: it wraps at the label's width, and
            // the height of 10000 leaves room for every line. A text that runs past the bottom of
            // its label is therefore still caught.
            const QRect lines =
                QFontMetrics(l->captionFont())
                    .boundingRect(QRect(l->pos(), QSize(l->width(), 10000)),
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, l->caption());
            QVERIFY2(!lines.intersects(k.Ok->geometry()), qPrintable(l->caption()));
            QVERIFY2(k.rect().contains(lines), qPrintable(l->caption()));
        }
    }

    // A second call while the window is open must reuse it, not add another.
    void keysOpensOnceAndComesForward()
    {
        MachineFixture m;
        QVERIFY(m.load());
        m.window->showKeys();
        m.window->showKeys();
        QCOMPARE(m.window->findChildren<Keys*>().size(), 1);
        QVERIFY(m.window->findChild<Keys*>()->isVisible());
    }

    void enterAndEscapeCloseKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void enterAndEscapeCloseKeys()
    {
        QFETCH(int, key);
        MachineFixture m;
        QVERIFY(m.load());
        m.window->showKeys();
        Keys* k = m.window->findChild<Keys*>();
        QVERIFY(QTest::qWaitForWindowExposed(k));
        QTest::keyClick(k, static_cast<Qt::Key>(key));
        // Closing only schedules the window's deletion. No event loop runs here to carry it out,
        // so it is forced; otherwise `findChildren` could still find the closed window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m.window->findChildren<Keys*>().size(), 0);
        m.window->showKeys(); // a fresh one after closing
        QCOMPARE(m.window->findChildren<Keys*>().size(), 1);
    }

    // Unlike `showAbout`, `showKeys` returns while its window is open, and the main window must
    // still take clicks.
    void theGameGoesOnWithKeysOpen()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.showKeys();
        m.random.fallback = 0.5;
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.Pyöritä->mapTo(&w, QPoint(20, 15)));
        QVERIFY(w.spinning());
        QCOMPARE(w.Rahat->value(), 19);
        // The reels follow the fixture's clock, so the test moves time on by hand instead of
        // waiting.
        m.clock.advance(200);
        QVERIFY(w.stepCount() > 0); // the reels go round beside the open window
        QVERIFY(w.findChild<Keys*>()->isVisible());
    }
};

// The class with `Q_OBJECT` is defined in this source file, so its moc code has to be included
// after it for the test to link.
QTEST_MAIN(TestAboutKeys)
#include "test_about_keys.moc"
