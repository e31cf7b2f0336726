// The paytable: its values come out of the pay rule on the machine's own middle row, which
// is borrowed and given back unseen; one window at a time, keeping what it showed at its
// opening.

#include "core/evaluation.h"
#include "side/voitot.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Row index 2 is the middle row, and the first index is the column. The pictures are returned by
// value, so a result taken earlier can be compared with a later one after the row has changed.
std::array<Picture, 3> middleRow(const Hedelma& w)
{
    return {w.cell(0, 2)->picture(), w.cell(1, 2)->picture(), w.cell(2, 2)->picture()};
}

// A new QImage has undefined pixels, so the fill has to come before the conversion. The result is
// built apart from the machine's fruits, which lets a test tell it from them.
Picture plainPicture(Qt::GlobalColor c)
{
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(c);
    return Picture::fromImage(image);
}

// Finds the window as a child of `w`, which therefore owns it; callers must not delete it. Null
// means that no paytable exists.
Voitot* openPaytable(Hedelma& w)
{
    w.showPaytable();
    return w.findChild<Voitot*>();
}

// A deferred delete waits for its event to be delivered, which does not happen by itself inside a
// running test function. The null receiver delivers it for every object that is waiting.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test builds a machine of its own, but AppSettings is global, so init() puts it back before
// each one.
class TestVoitot : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }

    void showsWhatThreeOfEachFruitPay()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Voitot v(*m.window);
        QStringList values;
        for (int i = 0; i < 8; ++i)
            values << v.Selite[static_cast<size_t>(i)]->caption();
        QCOMPARE(values, (QStringList{"20$ * bet", "17$ * bet", "15$ * bet", "12$ * bet", "10$ * bet",
                                      "7$ * bet", "5$ * bet", "2$ * bet"}));
        // Three pictures per fruit, row after row: fruit 2 fills slots 6, 7 and 8, and the eight
        // fruits together fill slots 0 to 23.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 3; ++j)
                QVERIFY(v.Kuvaa[static_cast<size_t>(3 * i + j)]->picture() == m.window->pictures().Kuvio(i));
        // Slots 24 to 29, after the triples, show fruits 0 to 5 once each.
        for (int n = 0; n < 6; ++n)
            QVERIFY(v.Kuvaa[static_cast<size_t>(24 + n)]->picture() == m.window->pictures().Kuvio(n));
        QVERIFY(v.Selite[8]->caption().startsWith(
            QStringLiteral("This is a bit hard to tell, but I try: One of those \"fruits\" above")));
        QCOMPARE(v.Frame->title(), QStringLiteral("Other combinations:"));
        QCOMPARE(v.windowTitle(), QStringLiteral("Winning combinations"));
        QCOMPARE(v.size(), QSize(329, 257));
        QCOMPARE(v.Ok->geometry(), QRect(168, 224, 153, 25));
        QVERIFY(v.Ok->isDefault());
    }

    void valuesFollowTheLiveRule()
    {
        // Fruits that are one picture twice pay as the rule finds them on the row, not as a
        // table says: a skin whose fruit 7 is fruit 0's picture makes row 7 pay like row 0.
        MachineFixture m;
        QVERIFY(m.load());
        // The swap must come before the window is built, because the window keeps the values of
        // its opening. Three of fruit 7 then match three of fruit 0, and the last label changes
        // from 2$ to 20$.
        m.window->pictures().setKuvio(7, m.window->pictures().Kuvio(0));
        Voitot v(*m.window);
        QCOMPARE(v.Selite[7]->caption(), QStringLiteral("20$ * bet"));
    }

    void theMiddleRowIsGivenBackAsItWas_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("idle") << QStringLiteral("idle");
        QTest::newRow("blinking") << QStringLiteral("blink");
        QTest::newRow("spinning") << QStringLiteral("spin");
    }
    void theMiddleRowIsGivenBackAsItWas()
    {
        QFETCH(QString, moment);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        if (moment == QStringLiteral("blink")) {
            // Three of fruit 2 win, 15 times the bet by the paytable. Paying that out with Rahaa
            // starts Vilkku, so the window opens while this timer runs.
            for (int k = 0; k < 3; ++k)
                w.cell(k, 2)->setPicture(w.pictures().Kuvio(2));
            w.Rahaa(evaluateMiddleRow(w), 1);
            QVERIFY(w.Vilkku->enabled());
        } else if (moment == QStringLiteral("spin")) {
            // The script is empty, so every draw gives 0.9. The check after 120 ms makes sure that
            // the window opens during a spin, not after one.
            m.random.fallback = 0.9;
            w.Pyöritä_Click();
            m.clock.advance(120);
            QVERIFY(w.spinning());
        }
        // A picture that is no fruit, from an earlier skin, must come back as itself.
        const Picture stranger = plainPicture(Qt::cyan);
        w.cell(1, 2)->setPicture(stranger);
        // The row and its factor are read once the stranger is in place and before the window
        // opens, so they describe exactly what has to come back.
        const auto before = middleRow(w);
        const int factor = evaluateMiddleRow(w);
        QVERIFY(openPaytable(w));
        const auto after = middleRow(w);
        for (size_t k = 0; k < 3; ++k)
            QVERIFY(after[k] == before[k]);
        QVERIFY(w.cell(1, 2)->picture() == stranger);
        QCOMPARE(evaluateMiddleRow(w), factor);
    }

    void anOpenWindowKeepsItsOpeningAndAFreshOneShowsTheNewSkin()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // A copy, since setKuvio below replaces the fruit that the open window must go on showing.
        const Picture oldCherry = w.pictures().Kuvio(0);
        Voitot* first = openPaytable(w);
        QVERIFY(first);
        QVERIFY(first->isVisible());
        w.pictures().setKuvio(0, plainPicture(Qt::red));
        Voitot* again = openPaytable(w);
        QCOMPARE(again, first); // showing it again loads nothing anew
        QVERIFY(first->Kuvaa[0]->picture() == oldCherry);
        QCOMPARE(w.findChildren<Voitot*>().size(), 1);
        QTest::mouseClick(first->Ok, Qt::LeftButton);
        // The click leaves the deletion pending. Until it is carried out, findChild could still
        // return the closed window. `first` dangles from here on.
        flushDeletes();
        QCOMPARE(w.findChildren<Voitot*>().size(), 0);
        Voitot* fresh = openPaytable(w);
        QVERIFY(fresh);
        QVERIFY(fresh->Kuvaa[0]->picture() == w.pictures().Kuvio(0));
        // Fruit 0 appears in its own triple and again in slot 24, so both places must show the new
        // skin.
        QVERIFY(fresh->Kuvaa[24]->picture() == w.pictures().Kuvio(0));
    }

    void enterAndEscapeCloseTheWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void enterAndEscapeCloseTheWindow()
    {
        QFETCH(int, key);
        MachineFixture m;
        QVERIFY(m.load());
        Voitot* v = openPaytable(*m.window);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        // The pointer turns null when the window is destroyed, so the final check tells a deleted
        // window from one that is merely hidden.
        QPointer<Voitot> guard(v);
        QTest::keyClick(v, static_cast<Qt::Key>(key));
        flushDeletes();
        QVERIFY(!guard);
    }
};

QTEST_MAIN(TestVoitot)
#include "test_voitot.moc"
