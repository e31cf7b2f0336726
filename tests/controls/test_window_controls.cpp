// The main window's own controls: the hover help and the glyph highlight, the press of the
// command buttons, the drag of the title bar and the popup menu with its entries.

#include "controls/buttons.h"
#include "controls/header.h"
#include "controls/popups.h"
#include "controls/title_bar.h"
#include "core/app_settings.h"
#include "platform/desktop.h"
#include "presentation/hover_help.h"
#include "support/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QtTest>

namespace {

// A machine loaded and on the (offscreen) screen, its pointer driven through the window
// system, so hidden and disabled controls let the pointer through as they do for a player.
struct ShownMachine : MachineFixture {
    // The order matters: the mouse helpers below use the window's native handle, and events sent
    // before the window is exposed could be lost. The result must be checked, as a machine that
    // failed to load is never shown.
    bool show()
    {
        if (!load())
            return false;
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    Hedelma& w() { return *window; }
    // The mouse functions of QTest that take a window expect positions in that window's
    // coordinates, so a point inside a control is mapped first.
    QPoint at(QWidget* c, QPoint local) { return c->mapTo(window.get(), local); }
    QPoint centre(QWidget* c) { return at(c, c->rect().center()); }
    // The move goes to the window and not to the control, so Qt itself picks the receiver. A
    // control lying over the centre of this one, or this one being disabled, changes who gets it.
    void hover(QWidget* c) { QTest::mouseMove(window->windowHandle(), centre(c)); }
    void hoverAt(QPoint p) { QTest::mouseMove(window->windowHandle(), p); }
    void press(QWidget* c, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(window->windowHandle(), b, {}, centre(c));
    }
    // Takes a point instead of a control, so that a test can let go somewhere other than where it
    // pressed.
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(window->windowHandle(), b, {}, p);
    }
    // A spot of the window where no control lies.
    QPoint bare() const { return QPoint(195, 100); }
    QString header() const { return window->Otsike->caption(); }
};

// The control of the main window that a hover-help row names.
QWidget* control(Hedelma& w, const QString& name, int index)
{
    // Rows for single controls carry -1, which becomes a huge number here. That does no harm, as
    // the index is used in the array branches alone, and their rows must give a valid one.
    const auto i = static_cast<size_t>(index);
    if (name == QStringLiteral("Pyöritä"))
        return w.Pyöritä;
    if (name == QStringLiteral("Lunasta"))
        return w.Lunasta;
    if (name == QStringLiteral("Nosta"))
        return w.Nosta;
    if (name == QStringLiteral("Tuplaus"))
        return w.Tuplaus;
    if (name == QStringLiteral("Nimit"))
        return w.Nimit[i];
    if (name == QStringLiteral("Lukitext"))
        return w.Lukitext[i];
    if (name == QStringLiteral("Labs"))
        return w.Labs[i];
    if (name == QStringLiteral("Kuvake"))
        return w.Kuvake;
    if (name == QStringLiteral("Kutistetaan"))
        return w.Kutistetaan;
    if (name == QStringLiteral("Keskitetään"))
        return w.Keskitetään;
    if (name == QStringLiteral("Poistutaan"))
        return w.Poistutaan;
    if (name == QStringLiteral("Otsike"))
        return w.Otsike;
    // The hover helper uses the result without a check, so a new name in the table needs its own
    // branch above.
    return nullptr;
}

// Separators become "-", so a single list comparison covers texts, order and grouping. The
// ampersands that mark the access keys are kept.
QStringList entryTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* a : menu.actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    // The filter does not take ownership either way; Qt drops it when the counter is destroyed.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning false lets the paint go on to the widget; true would swallow it and change
        // what is being counted.
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// Tests that depend on how events find their control use ShownMachine and real pointer events.
// Those about the arithmetic or the state behind a handler use MachineFixture, which is not shown,
// and call the handler directly with its button, shift and position in twips, 15 to a pixel. Qt
// runs the slots in the order of their declaration, which the last one relies on.
class TestWindowControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Puts the global settings back before each row, so that a header mode or quitting option set
    // by one test does not reach the next.
    void init() { resetAppSettings(); }

    // --- hover help ---

    void helpModeShowsTheTextOfTheControlUnderThePointer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("Roll") << QStringLiteral("Pyöritä") << -1 << QStringLiteral("Roll!");
        QTest::newRow("Take") << QStringLiteral("Lunasta") << -1
                              << QStringLiteral("Move your won credits to money");
        QTest::newRow("Bet") << QStringLiteral("Nosta") << -1 << QStringLiteral("Increase your bet (max. 5)");
        QTest::newRow("Double") << QStringLiteral("Tuplaus") << -1
                                << QStringLiteral("Try to double your last won");
        QTest::newRow("Roll caption") << QStringLiteral("Nimit") << 0 << QStringLiteral("Roll!");
        QTest::newRow("Double caption")
            << QStringLiteral("Nimit") << 3 << QStringLiteral("Try to double your last won");
        // Index 2 is the third lock: the arrays count from 0 and the help text from 1. No test
        // step makes the locks available here, so the longer text is expected.
        QTest::newRow("Lock 3, unavailable")
            << QStringLiteral("Lukitext") << 2 << QStringLiteral("Lock roll 3 (unavailable)");
        QTest::newRow("Money:") << QStringLiteral("Labs") << 0 << QStringLiteral("Your money");
        QTest::newRow("Won:") << QStringLiteral("Labs") << 2
                              << QStringLiteral("Total credits not moved to Money");
        QTest::newRow("Total:") << QStringLiteral("Labs") << 3
                                << QStringLiteral("All won credits (for Top 10)");
        QTest::newRow("Bet:") << QStringLiteral("Labs") << 4 << QStringLiteral("Your bet at the moment");
        QTest::newRow("menu icon") << QStringLiteral("Kuvake") << -1 << QStringLiteral("Open menu");
        QTest::newRow("_") << QStringLiteral("Kutistetaan") << -1 << QStringLiteral("Shrink");
        QTest::newRow("+") << QStringLiteral("Keskitetään") << -1 << QStringLiteral("Center");
        QTest::newRow("X") << QStringLiteral("Poistutaan") << -1 << QStringLiteral("Exit the game");
        QTest::newRow("title") << QStringLiteral("Otsike") << -1 << QStringLiteral("Move");
    }
    void helpModeShowsTheTextOfTheControlUnderThePointer()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, text);
        ShownMachine m;
        QVERIFY(m.show());
        // Mode 2 is the help mode. It is set after the machine is shown, because loading fills the
        // settings from the store.
        AppSettings.Header = 2;
        // Going over the background first empties the header, so the text found afterwards must
        // come from the hover and cannot be left over.
        m.hoverAt(m.bare());
        QCOMPARE(m.header(), QString());
        m.hover(control(m.w(), name, index));
        QCOMPARE(m.header(), text);
    }

    // In mode 1 a control writes nothing. The skin's name appears when the pointer crosses the
    // background, and not at the moment the setting changes; moving on to a caption then leaves it
    // there.
    void otherModesLeaveTheHeaderToTheBackground()
    {
        ShownMachine m;
        QVERIFY(m.show());
        AppSettings.Header = 1;
        AppSettings.SkinName = QStringLiteral("Night Fruit");
        m.hover(m.w().Pyöritä);
        QCOMPARE(m.header(),
                 QStringLiteral("Orvanta Luckwell")); // the caption it starts with, until the background
        m.hoverAt(m.bare());
        QCOMPARE(m.header(), QStringLiteral("Night Fruit"));
        m.hover(m.w().Labs[0]);
        QCOMPARE(m.header(), QStringLiteral("Night Fruit"));
    }

    void backgroundShowsTheModesText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("game title") << 0 << QStringLiteral("Orvanta Luckwell");
        QTest::newRow("skin title") << 1 << QStringLiteral("<default>");
        QTest::newRow("help") << 2 << QString();
        // Mode 7 has no text of its own, so the "Roll!" that the test puts there beforehand has to
        // survive.
        QTest::newRow("unknown mode keeps the line") << 7 << QStringLiteral("Roll!");
    }
    void backgroundShowsTheModesText()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // A caption that differs from the results of modes 0 to 2 shows whether the background
        // wrote one.
        w.SetHeader(QStringLiteral("Roll!"));
        // Lights the "X" while the mode is still the default, so that the last check has a
        // highlight to see removed in each row.
        HoverHelp::of(w).Poistutaan_MouseMove(0, 0, 0, 0);
        AppSettings.Header = static_cast<std::int16_t>(mode);
        HoverHelp::of(w).Form_MouseMove(0, 0, 0, 0);
        QCOMPARE(w.Otsike->caption(), text);
        QVERIFY(!TitleBar::of(w).glyphLit(w.Poistutaan)); // the highlight goes whatever the mode
    }

    // Reels and counters neither set nor clear the help. After the background the header therefore
    // stays empty over a reel, and after a jump from Bet straight to the money counter and a reel
    // it keeps the text of Bet.
    void aMoveOverAReelOrACounterKeepsTheText()
    {
        ShownMachine m;
        QVERIFY(m.show());
        AppSettings.Header = 2;
        m.hover(m.w().Pyöritä);
        m.hoverAt(m.bare());
        QCOMPARE(m.header(), QString());
        m.hover(m.w().cell(1, 2));
        QCOMPARE(m.header(), QString());
        m.hover(m.w().Nosta);
        m.hover(m.w().Rahat);
        m.hover(m.w().cell(0, 0));
        QCOMPARE(m.header(), QStringLiteral("Increase your bet (max. 5)"));
    }

    void lockCaptionTellsWhetherItsReelCanBeLocked()
    {
        ShownMachine m;
        QVERIFY(m.show());
        AppSettings.Header = 2;
        Hedelma& w = m.w();
        // The lock's own faces are disabled while locks are unavailable: the pointer passes
        // through them to the window.
        m.hoverAt(m.at(w.Pitoa[2], QPoint(3, 3)));
        // The start caption has given way to an empty one, which shows that the window's own
        // handler got the move.
        QCOMPARE(m.header(), QString());
        m.hover(w.Lukitext[2]);
        QCOMPARE(m.header(), QStringLiteral("Lock roll 3 (unavailable)"));
        for (ImageBox* p : w.Pitoa)
            p->setEnabled(true);
        // Enabling the locks does not rewrite the header. The pointer leaves and comes back so
        // that the caption's handler runs again and sees the new state.
        m.hoverAt(m.bare());
        m.hover(w.Lukitext[2]);
        QCOMPARE(m.header(), QStringLiteral("Lock roll 3"));
        m.hoverAt(m.at(w.Pitoa[0], QPoint(3, 3)));
        QCOMPARE(m.header(), QStringLiteral("Lock roll 1"));
        // The handler takes the zero-based index, so 1 gives the text for roll 2.
        HoverHelp::of(w).Pito_MouseMove(1, 0, 0, 0, 0);
        QCOMPARE(m.header(), QStringLiteral("Lock roll 2"));
    }

    void glyphHighlightFollowsThePointerAndOutlastsTheWindow()
    {
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        // One character per glyph, from shrink to exit, with a dot for an unlit one. Comparing the
        // whole string also proves that lighting one glyph puts out the one before: ".+." after
        // "_..".
        auto lit = [&w] {
            QString s;
            for (Label* g : {w.Kutistetaan, w.Keskitetään, w.Poistutaan})
                s += TitleBar::of(w).glyphLit(g) ? g->caption() : QStringLiteral(".");
            return s;
        };
        QCOMPARE(lit(), QStringLiteral("..."));
        m.hover(w.Kutistetaan);
        QCOMPARE(lit(), QStringLiteral("_.."));
        QCOMPARE(w.Kutistetaan->foreColor(), systemColor(15));
        m.hover(w.Keskitetään);
        QCOMPARE(lit(), QStringLiteral(".+."));
        m.hover(w.Poistutaan);
        QCOMPARE(lit(), QStringLiteral("..X"));
        QCOMPARE(m.header(), QStringLiteral("Orvanta Luckwell")); // mode 0: no help text
        // Straight out of the window: nothing crosses the background, so "X" stays lit.
        QEvent leave(QEvent::Leave);
        // Leave events are sent by hand, since no pointer move inside the window can stand for a
        // pointer that has gone straight out.
        QCoreApplication::sendEvent(w.Poistutaan, &leave);
        QCoreApplication::sendEvent(&w, &leave);
        QCOMPARE(lit(), QStringLiteral("..X"));
        // The roll button does not clear the highlight, while the title does in the next step and
        // gives the glyph back its unlit colours.
        m.hover(w.Pyöritä);
        QCOMPARE(lit(), QStringLiteral("..X"));
        m.hover(w.Otsike);
        QCOMPARE(lit(), QStringLiteral("..."));
        QCOMPARE(w.Poistutaan->foreColor(), systemColor(9));
        QCOMPARE(w.Poistutaan->backColor(), systemColor(2));
        // The second way to clear it: lit once more, then over the bare background.
        m.hover(w.Poistutaan);
        m.hoverAt(m.bare());
        QCOMPARE(lit(), QStringLiteral("..."));
    }

    void setHeaderWithTheSameTextDoesNotRepaint()
    {
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        PaintCounter counter(w.Otsike);
        // Paints still pending from showing the window are delivered first and the count is then
        // set to zero; otherwise they would be taken for repaints caused by SetHeader.
        QCoreApplication::processEvents();
        counter.paints = 0;
        w.SetHeader(QStringLiteral("Orvanta Luckwell"));
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        w.SetHeader(QStringLiteral("Move"));
        // A repaint is scheduled and comes later through the event loop, so the check waits for
        // it. This half also proves that the counter works, which gives the zero above its
        // meaning.
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(w.Otsike->caption(), QStringLiteral("Move"));
    }

    // --- press visuals ---

    void pressShowsTheDownFaceAndSinksTheCaption_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onCaption");
        QTest::newRow("left on the button") << int(Qt::LeftButton) << false;
        QTest::newRow("right on the button") << int(Qt::RightButton) << false;
        QTest::newRow("middle on the button") << int(Qt::MiddleButton) << false;
        QTest::newRow("left on the caption") << int(Qt::LeftButton) << true;
        QTest::newRow("right on the caption") << int(Qt::RightButton) << true;
    }
    void pressShowsTheDownFaceAndSinksTheCaption()
    {
        QFETCH(int, button);
        QFETCH(bool, onCaption);
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        const auto b = static_cast<Qt::MouseButton>(button);
        // The third caption belongs to the bet button, which suits the test because a click there
        // changes one number by one.
        Label* caption = w.Nimit[2];
        const int upTop = caption->y();
        // The caption stands in the middle, rounded down to a whole pixel of 15 twips. With a
        // button of 450 and a caption of 225, half the difference is 112, which makes 7 pixels or
        // 105 twips.
        QCOMPARE(caption->topTwips(), (w.Nosta->heightTwips() - caption->heightTwips()) / 2 / 15 * 15);
        // The cast gives both branches the common type QWidget*, which the conditional operator
        // cannot find by itself.
        m.press(onCaption ? static_cast<QWidget*>(caption) : w.Nosta, b);
        QVERIFY(w.Nosta->picture() == w.pictures().But(1));
        QCOMPARE(caption->y(), upTop + 1);
        QCOMPARE(m.sound.played, QStringList{QStringLiteral("ClickDown.wav")});
        // Let go over the button in every row: the widget that took the press also gets the
        // release, so a press on the caption ends on the caption.
        m.release(m.centre(w.Nosta), b);
        QVERIFY(w.Nosta->picture() == w.pictures().But(0));
        QCOMPARE(caption->y(), upTop);
        QCOMPARE(m.sound.played,
                 (QStringList{QStringLiteral("ClickDown.wav"), QStringLiteral("ClickUp.wav")}));
        // Only a left click is a click; released on the caption it is the caption's.
        const bool command = b == Qt::LeftButton;
        // The bet starts at 1. Right and middle presses show the face and play both sounds like
        // the left one but leave the bet alone.
        QCOMPARE(w.Panos->value(), command ? 2 : 1);
    }

    void pressDraggedOffTheButtonRestoresTheFaceWithoutTheCommand_data()
    {
        QTest::addColumn<bool>("onCaption");
        QTest::newRow("button") << false;
        QTest::newRow("caption") << true;
    }
    // The release is off the button, yet it still reaches the widget that was pressed. So the face
    // and the up sound must come back there, while untouched money and still reels show that the
    // roll did not start.
    void pressDraggedOffTheButtonRestoresTheFaceWithoutTheCommand()
    {
        QFETCH(bool, onCaption);
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        m.press(onCaption ? static_cast<QWidget*>(w.Nimit[0]) : w.Pyöritä);
        QVERIFY(w.Pyöritä->picture() == w.pictures().But(1));
        // The pointer leaves before the button is let go, as in a real drag, so that the release
        // point is not the first news of the new position.
        QTest::mouseMove(w.windowHandle(), m.bare());
        m.release(m.bare());
        QVERIFY(w.Pyöritä->picture() == w.pictures().But(0));
        QCOMPARE(m.sound.played.last(), QStringLiteral("ClickUp.wav"));
        QCOMPARE(w.Rahat->value(), 20);
        QVERIFY(!w.spinning());
    }

    // The caption is placed by the height of the face on show, not by a fixed one. For a caption
    // of 225 twips on the 40-pixel face, (600 - 225) / 2 is 187, the sinking adds 15, and 202 / 15
    // gives pixel 13. Back on the 30-pixel face, 112 / 15 gives pixel 7.
    void aTallerDownFaceGrowsTheButtonAndCentresTheCaptionOnIt()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QImage tall(50, 40, QImage::Format_RGB32);
        tall.fill(Qt::darkRed);
        w.pictures().setBut(1, Picture::fromImage(tall));
        Label* caption = w.Nimit[1];
        // Calls the visuals' handlers alone, so no click follows and nothing but the face and the
        // caption changes.
        PressVisuals::of(w).Lunasta_MouseDown(1, 0, 0, 0);
        QCOMPARE(w.Lunasta->height(), 40);
        QCOMPARE(caption->y(), ((600 - caption->heightTwips()) / 2 + 15) / 15);
        PressVisuals::of(w).Lunasta_MouseUp(1, 0, 0, 0);
        QCOMPARE(w.Lunasta->height(), 30);
        QCOMPARE(caption->y(), ((450 - caption->heightTwips()) / 2) / 15);
    }

    // The command arrives through Key, past the mouse handlers. The raised bet proves that it ran;
    // the up face, the unmoved caption and the single key cue prove that no press was imitated.
    void keyboardCommandsGiveNoPressVisuals()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const int top = w.Nimit[2]->y();
        w.Key('b');
        QCOMPARE(w.Panos->value(), 2);
        QVERIFY(w.Nosta->picture() == w.pictures().But(0));
        QCOMPARE(w.Nimit[2]->y(), top);
        QCOMPARE(m.sound.played, QStringList{QStringLiteral("KeyDown.wav")});
    }

    // --- the drag ---

    void dragStopsAtTheScreenEdges_data()
    {
        // The window is 305 by 273 pixels on a screen of 1024 by 768, so its corner can go no
        // further than 719 across and 495 down. Each of the four "past" rows exceeds one edge, and
        // the other coordinate must stay at 200.
        QTest::addColumn<QPoint>("travel"); // pixels
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("inside") << QPoint(40, -30) << QPoint(240, 170);
        QTest::newRow("past left") << QPoint(-500, 0) << QPoint(0, 200);
        QTest::newRow("past top") << QPoint(0, -500) << QPoint(200, 0);
        QTest::newRow("past right") << QPoint(900, 0) << QPoint(1024 - 305, 200);
        QTest::newRow("past bottom") << QPoint(0, 900) << QPoint(200, 768 - 273);
    }
    void dragStopsAtTheScreenEdges()
    {
        QFETCH(QPoint, travel);
        QFETCH(QPoint, placed);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.move(200, 200);
        // The grab point is remembered in twips, and a move shifts the window by the distance from
        // it. For the row "inside" the pointer comes to 1500 + 600 across and 105 - 450 down; less
        // the grab point that is 40 and -30 pixels, so 200, 200 becomes 240, 170.
        TitleBar::of(w).Otsike_MouseDown(1, 0, 1500, 105);
        QCOMPARE(TitleBar::of(w).DragX, 1500);
        QCOMPARE(TitleBar::of(w).DragY, 105);
        // The label moves with the window: the next event measures from its new place.
        TitleBar::of(w).Otsike_MouseMove(1, 0, 1500 + 15 * travel.x(), 105 + 15 * travel.y());
        QCOMPARE(w.pos(), placed);
        TitleBar::of(w).Otsike_MouseUp(1, 0, 0, 0);
        // The release ends the drag without wiping the grab point, so these fields cannot be used
        // to tell whether a drag is going on.
        QCOMPARE(TitleBar::of(w).DragX, 1500); // kept after the drag
    }

    void dragWithThePointerMovesByItsTravelFromTitleOrFiller_data()
    {
        QTest::addColumn<bool>("filler");
        QTest::newRow("title") << false;
        QTest::newRow("filler") << true;
    }
    // Drags by real pointer events from either of the two labels that serve as a grip. Both must
    // move the window by the same travel and change the colours of the whole bar while the button
    // is down.
    void dragWithThePointerMovesByItsTravelFromTitleOrFiller()
    {
        QFETCH(bool, filler);
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        w.move(100, 100);
        QWidget* grip = filler ? static_cast<QWidget*>(w.Otsike1) : w.Otsike;
        // The filler's "_" is title-bar text, as the glyphs are, before, during and after.
        QCOMPARE(w.Otsike1->foreColor(), systemColor(9));
        const QPoint start = m.at(grip, filler ? QPoint(20, 8) : QPoint(60, 8));
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, start);
        // A grab on the filler is stored 25 pixels less than its own position, so 20 becomes -5
        // pixels or -75 twips. On the title the position is stored as it is.
        QCOMPARE(int(TitleBar::of(w).DragX), filler ? (20 - 25) * 15 : 60 * 15);
        QCOMPARE(w.Otsike->foreColor(), systemColor(15));
        // During the drag title, filler and glyphs share the other background. The title's text
        // colour changes with it, and the filler's does not.
        QCOMPARE(w.Otsike1->backColor(), systemColor(3));
        QCOMPARE(w.Otsike1->foreColor(), systemColor(9));
        QCOMPARE(w.Poistutaan->backColor(), systemColor(3));
        QCOMPARE(w.Otsike->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(w.Otsike->cursor().hotSpot(), QPoint(0, 0));
        QCOMPARE(w.Otsike->cursor().bitmap().size(), QSize(32, 32));
        // Window coordinates of the pointer: the window moves under it, so the same travel is
        // seen again from the moved window.
        QTest::mouseMove(w.windowHandle(), start + QPoint(30, 20));
        // The window moves by the pointer's travel: 100 + 30 and 100 + 20.
        QCOMPARE(w.pos(), QPoint(130, 120));
        QTest::mouseMove(w.windowHandle(), start + QPoint(-10, 5));
        // This position is measured from the window as the first move left it, so the travel adds
        // up: 130 - 10 is 120 and 120 + 5 is 125.
        QCOMPARE(w.pos(), QPoint(120, 125));
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, start + QPoint(-10, 5));
        QCOMPARE(w.Otsike->foreColor(), systemColor(9));
        QCOMPARE(w.Otsike->backColor(), systemColor(2));
        QCOMPARE(w.Kutistetaan->backColor(), systemColor(2));
        QCOMPARE(w.Otsike1->foreColor(), systemColor(9));
        // The drag cursor is gone, and the title shows the same shape as the window again.
        QCOMPARE(w.Otsike->cursor().shape(), w.cursor().shape());
    }

    // A half goes to the even neighbour: 7.5 to 8, 6.5 to 6 and 0.5 to 0, where plain rounding up
    // would give 7 and 1 for the last two. On the filler 375 twips come off before the rounding,
    // so 382.5 is 7.5 and gives 8. These fractions are exact in binary, so they are true ties.
    void dragPointRoundsHalfToEven()
    {
        MachineFixture m;
        QVERIFY(m.load());
        TitleBar::of(*m.window).Otsike_MouseDown(1, 0, 7.5f, 6.5f);
        QCOMPARE(int(TitleBar::of(*m.window).DragX), 8);
        QCOMPARE(int(TitleBar::of(*m.window).DragY), 6);
        TitleBar::of(*m.window).Otsike1_MouseDown(1, 0, 382.5f, 0.5f);
        QCOMPARE(int(TitleBar::of(*m.window).DragX), 8);
        QCOMPARE(int(TitleBar::of(*m.window).DragY), 0);
    }

    // The first argument is the button on a press or release, with 1 left, 2 right and 4 middle,
    // but the sum of the held buttons on a move, so 3 means left and right together.
    void onlyTheLeftButtonAloneDrags()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        AppSettings.Header = 2;
        w.move(200, 200);
        TitleBar::of(w).Otsike_MouseDown(4, 0, 900, 90); // middle: nothing at all
        QCOMPARE(int(TitleBar::of(w).DragX), 0);
        QCOMPARE(w.Otsike->backColor(), systemColor(2));
        QVERIFY(m.popups.shown.empty());
        TitleBar::of(w).Otsike_MouseDown(1, 0, 900, 90);
        // Lights a glyph and changes the caption during the drag, to give the next move something
        // to undo: even a move that may not shift the window clears the highlight and shows the
        // title's own help text.
        HoverHelp::of(w).Kutistetaan_MouseMove(0, 0, 0, 0);
        w.SetHeader(QStringLiteral("Shrink"));
        TitleBar::of(w).Otsike_MouseMove(3, 0, 1500, 600); // left and right held: no move
        QCOMPARE(w.pos(), QPoint(200, 200));
        QVERIFY(!TitleBar::of(w).glyphLit(w.Kutistetaan));
        QCOMPARE(w.Otsike->caption(), QStringLiteral("Move"));
        TitleBar::of(w).Otsike_MouseUp(2, 0, 0, 0); // a right release leaves the drag as it is
        QCOMPARE(w.Otsike->backColor(), systemColor(3));
        TitleBar::of(w).Otsike_MouseUp(1, 0, 0, 0);
        // The left release ends the drag; the right one before it left the dragging colours in
        // place.
        QCOMPARE(w.Otsike->backColor(), systemColor(2));
    }

    void aScreenSmallerThanTheWindowKeepsItsCornerOnTheScreen()
    {
        MachineFixture m;
        // Set before loading, because the window is placed while it loads.
        m.screen.size = QSize(200, 150);
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        QCOMPARE(w.pos(), QPoint(0, 0));
        // Here the right limit, 200 - 305, lies left of the left one. The left and top limits must
        // win, so a pull of 40 pixels either way leaves the corner at 0, 0, with the title bar in
        // reach.
        TitleBar::of(w).Otsike_MouseDown(1, 0, 900, 90);
        TitleBar::of(w).Otsike_MouseMove(1, 0, 900 + 15 * 40, 90 + 15 * 40);
        QCOMPARE(w.pos(), QPoint(0, 0));
        TitleBar::of(w).Otsike_MouseMove(1, 0, 900 - 15 * 40, 90 - 15 * 40);
        QCOMPARE(w.pos(), QPoint(0, 0));
    }

    void dragKeepsToAScreenWithAnOffset()
    {
        MachineFixture m;
        // A second screen to the right of the first, taller and with its left edge at 1024, so
        // that limits measured from zero would give wrong places.
        m.screen.others = {QRect(1024, 0, 1280, 1024)};
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        w.move(1500, 300);
        TitleBar::of(w).Otsike_MouseDown(1, 0, 900, 90);
        TitleBar::of(w).Otsike_MouseMove(1, 0, 900 + 15 * 2000, 90 + 15 * 2000);
        // The limits are those of the second screen: 1999 across and 751 down.
        QCOMPARE(w.pos(), QPoint(1024 + 1280 - 305, 1024 - 273));
        // From 1999 the travel of 1100 would lead to 899. The middle of the window would then be
        // at about 1051, still right of 1024, so the second screen's left edge stops it.
        TitleBar::of(w).Otsike_MouseMove(1, 0, 900 - 15 * 1100, 90);
        QCOMPARE(w.pos(), QPoint(1024, 1024 - 273)); // its centre still on the second screen
        // Carried on until its centre is over the first screen, it goes over to that one whole.
        TitleBar::of(w).Otsike_MouseMove(1, 0, 900 - 15 * 300, 90 - 15 * 400);
        // From 1024 a travel of 300 leads to 724 and the middle to about 876, over the first
        // screen. That screen's limits now apply: 719 across, while 751 - 400 = 351 is within its
        // height and stays.
        QCOMPARE(w.pos(), QPoint(1024 - 305, 1024 - 273 - 400));
        // Centring works on the screen the window is on.
        TitleBar::of(w).moveWindowTo(15 * 1800, 15 * 100);
        TitleBar::of(w).Keskitetään_Click();
        // Half of the free 975 by 751 pixels, rounded down, is 487 and 375; with the screen's
        // offset the corner lands at 1511, 375.
        QCOMPARE(w.pos(), QPoint(1024 + (1280 - 305) / 2, (1024 - 273) / 2));
    }

    // --- the popup menu and the window commands ---

    void rightClickOnTheTitleOpensTheMenuAtTheIcon()
    {
        // The fixture records each request for the menu with its window and place. The place is
        // the same wherever the click fell, on the title, on the filler or on the icon.
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        AppSettings.Header = 2;
        QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, m.at(w.Otsike, QPoint(150, 9)));
        QCOMPARE(m.popups.shown.size(), size_t(1));
        QCOMPARE(m.popups.shown[0].menu, w.popups()->Pop);
        QCOMPARE(m.popups.shown[0].window, &w);
        QCOMPARE(m.popups.shown[0].at, QPoint(0, 16));
        // In help mode the header tells of the menu while the click is handled.
        QCOMPARE(m.header(), QStringLiteral("Menu"));
        // Every press gets its release; with a button still down, Qt would go on sending the mouse
        // events to the widget that was pressed first.
        QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, m.at(w.Otsike, QPoint(150, 9)));
        QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, m.at(w.Otsike1, QPoint(20, 3)));
        QCOMPARE(m.popups.shown.size(), size_t(2));
        QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, m.at(w.Otsike1, QPoint(20, 3)));
        // The icon opens the menu with the middle button too, unlike the title, where that button
        // does nothing.
        QTest::mousePress(w.windowHandle(), Qt::MiddleButton, {}, m.centre(w.Kuvake));
        QCOMPARE(m.popups.shown.size(), size_t(3));
        QCOMPARE(m.popups.shown[2].at, QPoint(0, 16));
        QTest::mouseRelease(w.windowHandle(), Qt::MiddleButton, {}, m.centre(w.Kuvake));
        w.showPopupMenu();
        QCOMPARE(m.popups.shown.size(), size_t(4));
    }

    void menuHoldsEveryEntryInOrder()
    {
        MachineFixture m;
        QVERIFY(m.load());
        const QMenu& menu = *m.window->popups()->Pop;
        // Compared as one list, so a missing, added or moved entry or separator fails.
        QCOMPARE(entryTexts(menu),
                 (QStringList{"&Settings...", "&Top 10...", "-", "&Winning combinations...", "&Keys...",
                              "&About...", "-", "C&enter window", "&Shrink window", "-", "&Close"}));
        for (const QAction* a : menu.actions())
            QVERIFY(a->isEnabled());
    }

    void modalEntriesBlockTheMainWindow_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("Top 10") << 0 << QStringLiteral("TOP 10 of Orvanta Luckwell");
        QTest::newRow("About") << 1 << QStringLiteral("About");
        QTest::newRow("Settings") << 2 << QStringLiteral("Settings");
    }
    void modalEntriesBlockTheMainWindow()
    {
        QFETCH(int, entry);
        QFETCH(QString, title);
        MachineFixture m;
        QVERIFY(m.load());
        Popups& p = *m.window->popups();
        QString seen;
        bool blocked = false;
        // Has to exist before the entry is triggered: a modal window keeps the trigger from
        // returning until it is closed. The checks are stored in variables and made afterwards,
        // since a failed QVERIFY in here would leave just the lambda.
        ModalAnswer answer([&](QWidget* modal) {
            seen = modal->windowTitle();
            // Both conditions count: the window is marked as modal, and Qt treats it as the one
            // that blocks the others at this moment.
            blocked = modal->isModal() && QApplication::activeModalWidget() == modal;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // The order must match the numbers in the entry column.
        QAction* entries[] = {p.top10Entry, p.aboutEntry, p.settingsEntry};
        entries[entry]->trigger();
        // Without this an entry that opened nothing would show up as a mere difference in titles.
        QVERIFY(answer.answered());
        QCOMPARE(seen, title);
        QVERIFY(blocked);
    }

    void modelessEntriesLeaveTheMainWindowUsable_data()
    {
        QTest::addColumn<bool>("keys");
        QTest::newRow("Winning combinations") << false;
        QTest::newRow("Keys") << true;
    }
    void modelessEntriesLeaveTheMainWindowUsable()
    {
        QFETCH(bool, keys);
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        Popups& p = *w.popups();
        (keys ? p.keysEntry : p.combinationsEntry)->trigger();
        // The trigger returns with the window still open, so it is looked up among the program's
        // top-level windows. Visibility is part of the condition because a hidden window may bear
        // the same title.
        QWidget* side = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle() == (keys ? QStringLiteral("Keys")
                                                                : QStringLiteral("Winning combinations")))
                side = top;
        QVERIFY(side);
        QVERIFY(!side->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The click goes through the main window's handle, so a bet of 2 shows that its input is
        // not blocked while the other window is open.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, m.centre(w.Nosta));
        QCOMPARE(w.Panos->value(), 2);
    }

    void centreGlyphAndMenuEntryPutTheWindowAtTheSamePlace()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // Integer halves of the free space: 719 / 2 is 359 and 495 / 2 is 247. The window is moved
        // to a different place before each of the two commands, so that neither passes by leaving
        // it where it was.
        const QPoint centred((1024 - 305) / 2, (768 - 273) / 2);
        w.move(3, 4);
        TitleBar::of(w).Keskitetään_Click();
        QCOMPARE(w.pos(), centred);
        w.move(600, 400);
        w.popups()->centerEntry->trigger();
        QCOMPARE(w.pos(), centred);
    }

    void shrinkMinimisesAndKeepsTitleAndIcon_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("glyph") << false;
        QTest::newRow("menu") << true;
    }
    void shrinkMinimisesAndKeepsTitleAndIcon()
    {
        QFETCH(bool, fromMenu);
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        if (fromMenu)
            w.popups()->shrinkEntry->trigger();
        else
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, m.centre(w.Kutistetaan));
        // The title and the icon are checked while the window is minimised, when they are what a
        // player has to find it by.
        QVERIFY(w.isMinimized());
        QCOMPARE(w.windowTitle(), QStringLiteral("Orvanta Luckwell"));
        QVERIFY(!w.windowIcon().isNull());
        // Shows that the window can be brought back and was not closed or hidden for good.
        w.showNormal();
        QVERIFY(!w.isMinimized());
    }

    void closeEndsTheProgramWithoutAskingAndSavesTheSettings_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("quitList");
        QTest::newRow("X") << false << false;
        QTest::newRow("menu") << true << false;
        QTest::newRow("X with the Top 10 on quitting") << false << true;
        QTest::newRow("menu with the Top 10 on quitting") << true << true;
    }
    void closeEndsTheProgramWithoutAskingAndSavesTheSettings()
    {
        QFETCH(bool, fromMenu);
        QFETCH(bool, quitList);
        ShownMachine m;
        QVERIFY(m.show());
        Hedelma& w = m.w();
        // Decides whether the Top 10 comes up on the way out. The settings are changed in memory
        // alone, so the value found in the file later must have been written by closing.
        AppSettings.Quit = quitList ? 1 : 0;
        AppSettings.Header = 2;
        QString listed;
        // Closes the list so that the program's end can go on. Without a list the title stays
        // empty, which is what the other two rows expect.
        ModalAnswer answer([&](QWidget* modal) {
            listed = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        if (fromMenu)
            w.popups()->closeEntry->trigger();
        else
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, m.centre(w.Poistutaan));
        // Exactly one end is counted, so a close that ran its course twice would fail as well; the
        // empty message list shows that no question was asked.
        QCOMPARE(m.programEnds, 1);
        QCOMPARE(m.messages.shown.size(), size_t(0));
        QCOMPARE(listed, quitList ? QStringLiteral("TOP 10 of Orvanta Luckwell") : QString());
        // A separate QSettings object reads the file itself, so the check does not depend on what
        // the machine holds in memory.
        QSettings ini(m.settingsFile(), QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Luckwell/Header")).toString(), QStringLiteral("2"));
    }

    // Last: it sets the program's faces for the rest of the run.
    void eachCounterStandsInTheMiddleOfItsBox_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("counter"); // 0 Money .. 4 Bet
        static const char* const Names[] = {"Money", "Last", "Won", "Total", "Bet"};
        // Twice the scale stands for a screen with two device pixels to each logical one, where
        // positions rounded to logical pixels could still put the number off centre.
        for (int scale : {1, 2})
            for (int c = 0; c < 5; ++c)
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(QLatin1String(Names[c])).arg(scale)))
                    << scale << c;
    }
    // Judges the drawn picture instead of the geometry: it renders the window, finds the extent of
    // the digits, walks outward to the edge of the box on four sides and compares the two centres.
    void eachCounterStandsInTheMiddleOfItsBox()
    {
        QFETCH(int, scale);
        QFETCH(int, counter);
        // Called before the machine is made, so that its labels are created and laid out with
        // these faces.
        desktop::useGameFaces();
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const Label* label = std::array<Label*, 5>{w.Rahat, w.Viime, w.Voitettu, w.Yhteen,
                                                   w.Panos}[static_cast<size_t>(counter)];
        // The image has the size in device pixels and is told its ratio, so render draws in the
        // window's own coordinates, while pixel reads below use device pixels.
        QImage shot(w.size() * scale, QImage::Format_RGB32);
        shot.setDevicePixelRatio(scale);
        w.render(&shot);
        auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 150; };
        // The number's ink, inside its label.
        const QRect at(label->geometry().topLeft() * scale, label->geometry().size() * scale);
        // Starts as a null rectangle, which uniting ignores, so the first dark pixel defines it
        // and later ones stretch it.
        QRect ink;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                if (dark(x, y))
                    ink |= QRect(x, y, 1, 1);
        // With no ink there would be no extent to start from, and the centre below would mean
        // nothing.
        QVERIFY(!ink.isEmpty());
        // The box's rim: the first pixel of its brown edge outward from the ink on each side
        // (the ink is grey, the box and the panel around it far lighter).
        auto edge = [&](QPoint p) {
            // Brown has clearly more red than blue, while grey has equal parts. A colour of 180,
            // 130, 80 differs by 100 and has a grey value of 139, so it counts; a grey of 120
            // differs by 0 and does not.
            const QRgb c = shot.pixel(p);
            return qRed(c) - qBlue(c) > 40 && qGray(c) < 215;
        };
        auto rim = [&](QPoint from, QPoint step) {
            // Starts one step outside the ink and goes at most 20 logical pixels. The test for the
            // image's bounds stands before the colour test, so that no pixel outside is read. If
            // no edge is found, the point where the walk ended is returned.
            QPoint p = from + step;
            for (int n = 0; n < 20 * scale && shot.rect().contains(p) && !edge(p); ++n)
                p += step;
            return p;
        };
        // The walks start from the middle of each side of the ink, which keeps them away from the
        // corners of the box.
        const QPoint middle = ink.center();
        const int left = rim({ink.left(), middle.y()}, {-1, 0}).x(),
                  right = rim({ink.right(), middle.y()}, {1, 0}).x(),
                  top = rim({middle.x(), ink.top()}, {0, -1}).y(),
                  bottom = rim({middle.x(), ink.bottom()}, {0, 1}).y();
        // Given to each of the checks below, so that a failure shows the measured pixels and not
        // just a false condition.
        const QString where = QStringLiteral("ink %1..%2 x %3..%4, box %5..%6 x %7..%8")
                                  .arg(ink.left())
                                  .arg(ink.right())
                                  .arg(ink.top())
                                  .arg(ink.bottom())
                                  .arg(left)
                                  .arg(right)
                                  .arg(top)
                                  .arg(bottom);
        // Centred to within a pixel of the window, and with room on every side.
        QVERIFY2(std::abs((left + right) - (ink.left() + ink.right())) <= 2 * scale, qPrintable(where));
        // Sums of opposite sides are twice the centre, which avoids halves, so the allowance of
        // one window pixel is doubled too. At scale 1 a box of 100 to 120 and ink of 105 to 113
        // give 220 and 218: the difference of 2 just passes.
        QVERIFY2(std::abs((top + bottom) - (ink.top() + ink.bottom())) <= 2 * scale, qPrintable(where));
        // Centring alone would also accept digits that fill the box, so at least three window
        // pixels are required above and below.
        QVERIFY2(ink.top() - top >= 3 * scale && bottom - ink.bottom() >= 3 * scale, qPrintable(where));
    }
};

// Makes the main function with a QApplication, which the widgets and their rendering need, and
// runs the slots in order.
QTEST_MAIN(TestWindowControls)
#include "test_window_controls.moc"
