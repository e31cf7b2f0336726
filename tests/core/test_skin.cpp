// Skins over the built-in set: what each file replaces, how skins layer, and what a broken
// file leaves alone.

#include "core/app_settings.h"
#include "core/skin.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Writes small skins to disk with makeSkin, loads them into a real machine window with LoadSkin,
// and compares the window's pictures and AppSettings.SkinName with what was there before. Slot
// numbers tie the tests together: slot 0 is the background, slots 1 to 4 are the button faces
// But(0) to But(3), and slots 5 to 12 are the fruits Kuvio(0) to Kuvio(7). Oripic takes the slot
// number itself and gives the built-in picture. Each test loads a MachineFixture of its own, so
// skins pile up only within one test.
class TestSkin : public QObject {
    Q_OBJECT
private:
    // Writes the given slots of a skin as solid bitmaps, and its description when title is set.
    static QString makeSkin(const QString& folder, const QString& name, const QList<int>& slots,
                            const QByteArray* title = nullptr, QSize faceSize = {50, 30})
    {
        const QString base = skinBasePath(folder, name);
        for (int slot : slots) {
            const QSize size = slot == 0 ? QSize(305, 273) : slot <= 4 ? faceSize : QSize(50, 50);
            QImage img(size, QImage::Format_RGB32);
            // The colour follows from the slot, so slots of one skin differ: slot 5 gives (95,
            // 160, 128). Both changing parts stay within 0 to 255 up to slot 13.
            img.fill(QColor(slot * 19, 255 - slot * 19, 128));
            img.save(skinPictureFile(base, slot), "BMP");
        }
        // A null title writes no description file at all, which is a different case from an empty
        // one.
        if (title) {
            QFile f(skinDescriptionFile(base));
            f.open(QIODevice::WriteOnly);
            f.write(*title);
        }
        return base;
    }
    static QList<int> allSlots()
    {
        QList<int> s;
        for (int i = 0; i < SkinSlots; ++i)
            s << i;
        return s;
    }

private Q_SLOTS:
    void fullSkinReplacesEverySlotAndTheFaces()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const QByteArray title = " Night, \"blue\" edition\r\nsecond line\r\n";
        const QString base = makeSkin(m.configDir(), QStringLiteral("Night"), allSlots(), &title);
        const Picture oldTop = w.cell(0, 2)->picture();
        LoadSkin(w, base);
        QCOMPARE(AppSettings.SkinName, QStringLiteral(" Night, \"blue\" edition"));
        QVERIFY(!(w.pictures().background() == w.pictures().Oripic(0)));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!(w.pictures().But(i) == w.pictures().Oripic(1 + i)));
        for (int i = 0; i < 8; ++i)
            QVERIFY(!(w.pictures().Kuvio(i) == w.pictures().Oripic(5 + i)));
        // The new faces must reach the widgets too, not just the picture set: the four command
        // buttons share face 0, and each lock pair takes faces 2 and 3.
        for (ImageBox* b : {w.Pyöritä, w.Lunasta, w.Nosta, w.Tuplaus})
            QVERIFY(b->picture() == w.pictures().But(0));
        for (int k = 0; k < 3; ++k) {
            QVERIFY(w.Pito[k]->picture() == w.pictures().But(2));
            QVERIFY(w.Pitoa[k]->picture() == w.pictures().But(3));
        }
        QVERIFY(w.cell(0, 2)->picture() == oldTop); // reels keep their fruits until they move
        QCOMPARE(AppSettings.SkinFile, QString());  // the caller keeps SkinFile
    }

    void skinsLayerSlotBySlot()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const QByteArray a = "A\r\n", b = "B\r\n";
        LoadSkin(w, makeSkin(m.configDir(), QStringLiteral("A"), allSlots(), &a));
        const auto fruitsOfA = w.pictures().fruits();
        const Picture faceOfA = w.pictures().But(0);
        LoadSkin(w, makeSkin(m.configDir(), QStringLiteral("B"), {0, 1, 2, 3, 4}, &b));
        QCOMPARE(AppSettings.SkinName, QStringLiteral("B"));
        QVERIFY(w.pictures().fruits() == fruitsOfA);
        // Both skins draw slot 1 with the same size and colour, so this holds only because
        // Picture's comparison tells two loads apart even when their pixels are equal.
        QVERIFY(!(w.pictures().But(0) == faceOfA));
    }

    void descriptionAloneAndPicturesAlone()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const QByteArray t = "Only words\r\n";
        const auto before = w.pictures().fruits();
        LoadSkin(w, makeSkin(m.configDir(), QStringLiteral("Words"), {}, &t));
        QCOMPARE(AppSettings.SkinName, QStringLiteral("Only words"));
        QVERIFY(w.pictures().fruits() == before);
        QVERIFY(w.pictures().background() == w.pictures().Oripic(0));

        LoadSkin(w, makeSkin(m.configDir(), QStringLiteral("Pictures"), {5, 6}));
        // Without a description the name becomes empty; "Only words" from the skin before must not
        // linger.
        QCOMPARE(AppSettings.SkinName, QString());
        QVERIFY(!(w.pictures().Kuvio(0) == before[0]));
        // Slots 5 and 6 are fruits 0 and 1, so fruit 2 is the first one left alone.
        QVERIFY(w.pictures().Kuvio(2) == before[2]);
    }

    void windowsTitleAndBrokenPicturesAreHandled()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // The byte F6 before a plain "t" is not valid UTF-8, so the title has to be read one byte
        // per letter, where F6 is "ö".
        const QByteArray latin = "Y\xf6taivas\r\n"; // made on Windows: one byte per letter
        const QString base = makeSkin(m.configDir(), QStringLiteral("Win"), {}, &latin);
        QFile broken(skinPictureFile(base, 7));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Starts with the two letters of a real bitmap, so a look at the signature alone would
        // accept it. Slot 7 is Kuvio(2), checked below.
        broken.write("BM this is not a bitmap");
        broken.close();
        // A whole fruit cut in half on its way: its top half would show over black.
        QImage fruit(50, 50, QImage::Format_RGB32);
        fruit.fill(Qt::yellow);
        QVERIFY(fruit.save(skinPictureFile(base, 8), "BMP"));
        QFile half(skinPictureFile(base, 8));
        QVERIFY(half.resize(half.size() / 2));
        const Picture before = w.pictures().Kuvio(2), halfBefore = w.pictures().Kuvio(3);
        LoadSkin(w, base);
        QCOMPARE(AppSettings.SkinName, QString::fromUtf8("Yötaivas"));
        QVERIFY(w.pictures().Kuvio(2) == before);
        QVERIFY(w.pictures().Kuvio(3) == halfBefore);
    }

    void theTitleIsTheFirstLineWhateverFollows_data()
    {
        QTest::addColumn<QByteArray>("description");
        // 3 << 20 is 3145728 bytes, far more than any title.
        const QByteArray tail(3 << 20, 'x');
        QTest::newRow("long tail after CR LF") << "Night sky\r\n" + tail;
        // A reader that ends lines only at LF would take the whole tail into the title here.
        QTest::newRow("long tail after a lone CR") << "Night sky\r" + tail + "\r\n";
        QTest::newRow("long tail of bytes of no text") << "Night sky\n" + QByteArray(3 << 20, '\xff');
    }
    void theTitleIsTheFirstLineWhateverFollows()
    {
        QFETCH(QByteArray, description);
        MachineFixture m;
        QVERIFY(m.load());
        LoadSkin(*m.window, makeSkin(m.configDir(), QStringLiteral("Long"), {}, &description));
        QCOMPARE(AppSettings.SkinName, QStringLiteral("Night sky"));
    }

    void biggerFacesResizeButtonsInPlace()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        // Noted before the load, since growing from 50x30 to 60x40 must leave each button's top
        // left corner in place.
        const QPoint rollAt = w.Pyöritä->pos(), lockAt = w.Pitoa[1]->pos();
        LoadSkin(w, makeSkin(m.configDir(), QStringLiteral("Big"), {1, 2, 3, 4}, nullptr, {60, 40}));
        for (ImageBox* b : {w.Pyöritä, w.Lunasta, w.Nosta, w.Tuplaus, w.Pito[0], w.Pitoa[2]})
            QCOMPARE(b->size(), QSize(60, 40));
        QCOMPARE(w.Pyöritä->pos(), rollAt);
        QCOMPARE(w.Pitoa[1]->pos(), lockAt);
        // The caption stays in the middle of its button.
        const QRect caption = w.Nimit[0]->geometry();
        // The middle of a 60x40 button is (30, 20). QRect::center() rounds to whole pixels, so a
        // caption 20 wide at x = 20 reports 29, hence the tolerance of one.
        QVERIFY(qAbs(caption.center().x() - 30) <= 1);
        QVERIFY(qAbs(caption.center().y() - 20) <= 1);
    }
};

// These tests build the game's window, so they need the full application object with widgets.
QTEST_MAIN(TestSkin)
#include "test_skin.moc"
