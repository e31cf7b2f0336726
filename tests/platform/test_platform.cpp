// The toolkit layer: picture identity and safe loading, the mouse rules of the controls,
// counter captions and text decoding.

#include "platform/desktop.h"
#include "platform/picture.h"
#include "platform/qt_pickers.h"
#include "platform/qt_services.h"
#include "platform/sdl_services.h"
#include "platform/svg_raster.h"
#include "platform/text_file.h"
#include "platform/widgets.h"
#include "support/fakes.h"

#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <limits>

// Drives the toolkit layer through its public calls and checks what comes out: dialog fonts, timer
// ticks, pictures, mouse and key signals, captions, sound and decoded text. QtTest runs the
// private slots as tests, and a slot with a `_data` partner runs once per row of that table,
// fetching its columns by name. The tests share one temporary directory, so a file written by one
// test or row is still there for the next. Timer tests move a clock by hand, while the sound test
// waits in real time and switches SDL's driver through the process environment.
class TestPlatform : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    // RGB32 has no transparency, and the fill is needed because a new QImage starts with undefined
    // pixels.
    static QImage solid(QSize size, QColor c)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(c);
        return img;
    }

    // The faces of every label and button of the modal dialog that opens while `open` runs;
    // the dialog is then closed.
    template <typename Open> static QStringList facesOfTheDialog(Open open)
    {
        QStringList faces;
        // Queued before open() because open() blocks in the dialog's own event loop, and the zero
        // timeout fires inside that loop. The callable must therefore open a modal dialog before
        // it returns: `faces` is captured by reference and belongs to this call.
        QTimer::singleShot(0, [&faces] {
            QWidget* dialog = QApplication::activeModalWidget();
            // With no modal dialog the list stays empty, which fails the callers' comparison with
            // a one-entry list.
            if (!dialog)
                return;
            for (QWidget* w : dialog->findChildren<QWidget*>())
                if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w))
                    faces << QFontInfo(w->font()).family();
            // Reduces the list to one entry per family, so equality with a single face means that
            // no label or button differs from it.
            faces.removeDuplicates();
            // Rejecting ends the dialog's event loop; without it open() would never return and the
            // test would hang.
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
        });
        open();
        return faces;
    }

private Q_SLOTS:
    void messagesAndPickersShowTheFaceOfTheGamesWindows()
    {
        desktop::useGameFaces();
        // QFontInfo reports the family the font system really picked, not the one asked for. That
        // is how two different requests, MS Sans Serif and Arial, can both be seen to end up as
        // Liberation Sans.
        const QString face = QFontInfo(units::font(QStringLiteral("MS Sans Serif"), 8.25)).family();
        QCOMPARE(face, QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(units::font(QStringLiteral("Arial"), 8.25)).family(), face);
        QtMessageService messages;
        QCOMPARE(
            facesOfTheDialog([&] { messages.msgBox(nullptr, QStringLiteral("A note"), msgbox::OkOnly, {}); }),
            QStringList{face});
        QCOMPARE(facesOfTheDialog(
                     [&] { messages.msgBox(nullptr, QStringLiteral("Sure?"), msgbox::YesNoQuestion, {}); }),
                 QStringList{face});
        QtPickers pickers;
        QCOMPARE(facesOfTheDialog([&] { pickers.pickColor(nullptr, QStringLiteral("Colour"), Qt::red, 1); }),
                 QStringList{face});
        QCOMPARE(facesOfTheDialog([&] {
                     pickers.pickFont(nullptr, QStringLiteral("Font"),
                                      FontChoice{QStringLiteral("Arial"), 9.75, false, false}, 0);
                 }),
                 QStringList{face});
    }

    void timersTickNoFasterThan64TimesASecondAndNeverAtZero_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("active");
        // Zero and negative requests give an active interval of 0, meaning never armed. Positive
        // requests below 16 ms are raised to 16, and longer ones pass unchanged.
        QTest::newRow("0 never ticks") << 0 << 0;
        QTest::newRow("negative never ticks") << -5 << 0;
        QTest::newRow("1 ms") << 1 << 16;
        QTest::newRow("15 ms") << 15 << 16;
        QTest::newRow("16 ms") << 16 << 16;
        QTest::newRow("100 ms") << 100 << 100;
    }
    void timersTickNoFasterThan64TimesASecondAndNeverAtZero()
    {
        QFETCH(int, asked);
        QFETCH(int, active);
        ManualTicks clock;
        Timer t(nullptr, asked, true, &clock);
        int ticks = 0;
        connect(&t, &Timer::timeout, [&] { ++ticks; });
        // The requested interval is reported back as it was given, even where the timer really
        // runs at another: asked for 1, interval() stays 1 while activeInterval() is 16.
        QCOMPARE(t.interval(), asked);
        QCOMPARE(t.activeInterval(), active);
        QCOMPARE(clock.armed(t), active > 0);
        clock.advance(160);
        // A 16 ms timer gives 160 / 16 = 10 ticks, and a 100 ms one gives 1, as the division drops
        // the remainder. The condition also keeps the zero rows from dividing by zero.
        QCOMPARE(ticks, active > 0 ? 160 / active : 0);
        t.stop();
        QVERIFY(!clock.armed(t));
        // The longer advance after stop() would show up as extra ticks if the timer were still
        // being served.
        clock.advance(1000);
        QCOMPARE(ticks, active > 0 ? 160 / active : 0);
    }

    void aNewIntervalRestartsTheCount()
    {
        ManualTicks clock;
        Timer t(nullptr, 100, true, &clock);
        int ticks = 0;
        connect(&t, &Timer::timeout, [&] { ++ticks; });
        // The change comes at 90 ms, so the new tick is due at 90 + 50 = 140. Stopping at 139 goes
        // past the old due time of 100, which shows that the old count was dropped.
        clock.advance(90);
        t.setInterval(50); // counted from now, not from the last tick
        clock.advance(49);
        QCOMPARE(ticks, 0);
        clock.advance(1);
        QCOMPARE(ticks, 1);
    }

    void picturesCompareByIdentityNotContent()
    {
        QVERIFY(solid({4, 4}, Qt::red).save(path("red.bmp"), "BMP"));
        const Picture a = Picture::load(path("red.bmp"));
        const Picture b = Picture::load(path("red.bmp"));
        const Picture copy = a;
        QVERIFY(!a.isNull());
        QVERIFY(a == copy);
        QVERIFY(!(a == b)); // same file, two loads: two pictures
        // Two empty pictures count as the same one, although two loads of one file do not.
        QVERIFY(Picture() == Picture());
        QVERIFY(!(a == Picture()));
        QCOMPARE(a.size(), QSize(4, 4));
    }

    // Each raster the build made stands in for the SVG at its own size and pixel ratio, and is
    // what rendering the SVG there gives, to the pixel; other ratios still render the SVG.
    void builtInRastersAreTheSvgToThePixel()
    {
        const QStringList files = QDir(QStringLiteral(":/art/raster")).entryList(QDir::Files);
        // These two names keep the loop below from passing on an empty or missing resource
        // directory.
        QVERIFY(files.contains(QStringLiteral("background-305x273@1.argb")));
        QVERIFY(files.contains(QStringLiteral("background-305x273@2.argb")));
        static const QRegularExpression pattern(QStringLiteral("^(\\w+)-(\\d+)x(\\d+)@(\\d)\\.argb$"));
        for (const QString& file : files) {
            const QRegularExpressionMatch m = pattern.match(file);
            QVERIFY2(m.hasMatch(), qPrintable(file));
            const QString name = m.captured(1);
            const QSize logical(m.captured(2).toInt(), m.captured(3).toInt());
            const int ratio = m.captured(4).toInt();
            const QString source = QStringLiteral(":/art/%1.svg").arg(name);
            QSvgRenderer svg(source);
            QVERIFY2(svg.isValid(), qPrintable(source));
            // Three images are compared: a fresh rendering, the stored raster asked for directly,
            // and what Picture hands out. Checking `chosen` for null matters, since Picture could
            // otherwise render the SVG and hide a raster that is never found.
            const QImage expected = svgraster::render(svg, svgraster::deviceSize(logical, ratio));
            const QImage chosen = svgraster::builtIn(name, logical, ratio);
            QVERIFY2(!chosen.isNull(), qPrintable(file));
            QVERIFY2(chosen == expected, qPrintable(file));
            const QImage drawn = Picture::fromSvg(source).rendered(logical, ratio);
            QVERIFY2(drawn == expected, qPrintable(file));
            // Checked separately because QImage's equality compares the pixels and not the device
            // pixel ratio.
            QCOMPARE(drawn.devicePixelRatio(), qreal(ratio));
        }
        // No raster for ratios between and beyond, nor for sizes the window does not draw at:
        // the SVG is rendered, at the device size.
        const QString fruit = QStringLiteral(":/art/fruit3.svg");
        QSvgRenderer svg(fruit);
        for (qreal ratio : {1.25, 1.5, 3.0}) {
            QVERIFY(svgraster::builtIn(QStringLiteral("fruit3"), QSize(50, 50), ratio).isNull());
            const QImage drawn = Picture::fromSvg(fruit).rendered(QSize(50, 50), ratio);
            QCOMPARE(drawn.size(), svgraster::deviceSize(QSize(50, 50), ratio));
            QVERIFY(drawn == svgraster::render(svg, drawn.size()));
        }
        QVERIFY(svgraster::builtIn(QStringLiteral("fruit3"), QSize(40, 40), 1).isNull());
    }

    void formatIsRecognisedFromTheContent()
    {
        // A PNG under a .bmp name, as skins made with other tools often are.
        QVERIFY(solid({7, 3}, Qt::green).save(path("really_png.bmp"), "PNG"));
        const Picture p = Picture::load(path("really_png.bmp"));
        QVERIFY(!p.isNull());
        QCOMPARE(p.size(), QSize(7, 3));
    }

    void unusablePictureFilesGiveNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture at all");
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        solid({16, 16}, Qt::blue).save(&buf, "PNG");
        // Half the file still holds the PNG signature, so the format is recognised and the failure
        // has to come from the missing data.
        QTest::newRow("truncated png") << png.left(png.size() / 2);
        // A bitmap header announcing 60000 x 60000 pixels: refused before anything is decoded.
        QByteArray bmp(54, '\0');
        bmp[0] = 'B';
        bmp[1] = 'M';
        // The pixel data starts at 54, after a 14-byte file header and a 40-byte info header. The
        // fields that follow are header size, width, height, planes and bits per pixel. At 24 bits
        // the announced picture would need 60000 x 60000 x 3 = 10.8 billion bytes.
        qToLittleEndian<quint32>(54, bmp.data() + 10);
        qToLittleEndian<quint32>(40, bmp.data() + 14);
        qToLittleEndian<qint32>(60000, bmp.data() + 18);
        qToLittleEndian<qint32>(60000, bmp.data() + 22);
        qToLittleEndian<quint16>(1, bmp.data() + 26);
        qToLittleEndian<quint16>(24, bmp.data() + 28);
        QTest::newRow("huge bitmap") << bmp;
        // Changing the height here leaves the row already added untouched, because data() detaches
        // the array from the copy held by the table.
        qToLittleEndian<qint32>(-60000, bmp.data() + 22);
        QTest::newRow("huge top-down bitmap") << bmp;
        // The lowest 32-bit value has no positive counterpart in 32 bits, so a size check that
        // simply negates a top-down height would overflow on it.
        qToLittleEndian<qint32>(std::numeric_limits<qint32>::min(), bmp.data() + 22);
        QTest::newRow("bitmap of the most negative height") << bmp;
    }
    void unusablePictureFilesGiveNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QFile f(path("bad.bmp"));
        // The rows reuse one file name, so truncating keeps bytes of a longer earlier row out. The
        // empty row leaves a file of length zero, a different case from the missing file checked
        // at the end.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closing flushes the buffered bytes, so that load() sees the whole file.
        f.close();
        QVERIFY(Picture::load(path("bad.bmp")).isNull());
        QVERIFY(Picture::load(path("missing.bmp")).isNull());
    }

    void topDownBitmapLoadsTheRightWayUp()
    {
        // A bitmap whose rows are stored from the top: a negative height in its header. Three
        // 24-bit pixels wide, two high, red on the top row and blue under it.
        const int width = 3, height = 2, stride = 12;
        // Bitmap rows are padded to a multiple of four bytes: 3 pixels x 3 bytes = 9, rounded up
        // to 12. The file is thus 54 + 12 x 2 = 78 bytes, and the zero fill supplies the padding
        // and the unset colour channels.
        QByteArray bmp(54 + stride * height, '\0');
        bmp[0] = 'B';
        bmp[1] = 'M';
        qToLittleEndian<quint32>(quint32(bmp.size()), bmp.data() + 2);
        qToLittleEndian<quint32>(54, bmp.data() + 10);
        qToLittleEndian<quint32>(40, bmp.data() + 14);
        qToLittleEndian<qint32>(width, bmp.data() + 18);
        qToLittleEndian<qint32>(-height, bmp.data() + 22);
        qToLittleEndian<quint16>(1, bmp.data() + 26);
        qToLittleEndian<quint16>(24, bmp.data() + 28);
        for (int x = 0; x < width; ++x) {
            // For x = 1 the red byte of the top row is at 54 + 3 + 2 = 59, and the blue byte of
            // the bottom row at 54 + 12 + 3 = 69.
            bmp[54 + x * 3 + 2] = char(255);      // top row: red (stored blue, green, red)
            bmp[54 + stride + x * 3] = char(255); // bottom row: blue
        }
        QFile f(path("top_down.bmp"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bmp);
        f.close();
        const Picture p = Picture::load(path("top_down.bmp"));
        QVERIFY(!p.isNull());
        QCOMPARE(p.size(), QSize(width, height));
        // Drawn at its own size and ratio 1, the picture is not scaled, so the two pixels read
        // below come straight from the two rows. A loader that ignored the sign of the height
        // would swap the colours.
        const QImage img = p.rendered(QSize(width, height), 1.0);
        QCOMPARE(img.pixelColor(1, 0), QColor(Qt::red));
        QCOMPARE(img.pixelColor(1, 1), QColor(Qt::blue));
    }

    void savedPictureIsAWindowsBitmap()
    {
        const Picture p = Picture::fromImage(solid({5, 6}, Qt::yellow));
        QVERIFY(p.saveBmp(path("saved.bmp")));
        QFile f(path("saved.bmp"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(2), QByteArray("BM"));
        QCOMPARE(Picture::load(path("saved.bmp")).size(), QSize(5, 6));
    }

    void clickNeedsReleaseOverTheSameControl()
    {
        QWidget window;
        window.resize(200, 100);
        ImageBox a(&window), b(&window);
        a.setGeometry(0, 0, 50, 50);
        b.setGeometry(100, 0, 50, 50);
        window.show();
        QSignalSpy clicks(&a, &Control::clicked);
        QSignalSpy downs(&a, &Control::mouseDown);
        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(10, 20));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(downs.count(), 1);
        // Button 1, no shift, position in twips relative to the control.
        QCOMPARE(downs[0][0].toInt(), 1);
        // One pixel is 15 twips here: x is 10 x 15 = 150 and y is 20 x 15 = 300.
        QCOMPARE(downs[0][2].toFloat(), 150.0f);
        QCOMPARE(downs[0][3].toFloat(), 300.0f);

        QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(10, 10));
        // The point is relative to `a`, which sits at the window's origin, so x = 120 is outside
        // its 50 pixels and inside `b`, which spans 100 to 150. The release still goes to `a`,
        // which has to judge by the position.
        QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(120, 10)); // over b now
        QCOMPARE(clicks.count(), 1);

        // The right button reports a press, as button 2, but does not produce a click.
        QTest::mouseClick(&a, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(downs.last()[0].toInt(), 2);
    }

    void disabledControlLetsThePressThroughToTheOneBeneath()
    {
        QWidget window;
        window.resize(100, 100);
        // Siblings stack in the order they are created, so `above` covers `below` over the same
        // rectangle.
        ImageBox below(&window), above(&window);
        below.setGeometry(0, 0, 50, 50);
        above.setGeometry(0, 0, 50, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy belowDowns(&below, &Control::mouseDown);
        QSignalSpy aboveDowns(&above, &Control::mouseDown);
        above.setEnabled(false);
        // The click goes to the native window rather than to a widget, so Qt itself looks up the
        // control under the point. Sending it straight to one of the boxes would bypass the
        // routing under test.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(aboveDowns.count(), 0);
        QCOMPARE(belowDowns.count(), 1);
        above.setEnabled(true);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(aboveDowns.count(), 1);
        QCOMPARE(belowDowns.count(), 1);
    }

    void typedCharactersArriveAsTheirWindows1252Codes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("letter") << int(Qt::Key_R) << QStringLiteral("r") << 114;
        QTest::newRow("upper-case letter") << int(Qt::Key_R) << QStringLiteral("R") << 82;
        QTest::newRow("Return") << int(Qt::Key_Return) << QStringLiteral("\r") << 13;
        // This key arrives without text, so its code has to come from the key value.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << QString() << 13;
        QTest::newRow("section sign") << int(Qt::Key_section) << QStringLiteral("§") << 167;
        QTest::newRow("one half") << int(Qt::Key_onehalf) << QStringLiteral("½") << 189;
        QTest::newRow("y diaeresis") << int(Qt::Key_ydiaeresis) << QStringLiteral("ÿ") << 255;
        QTest::newRow("euro sign") << int(Qt::Key_unknown) << QStringLiteral("€") << 128;
        QTest::newRow("S caron") << int(Qt::Key_unknown) << QStringLiteral("Š") << 138;
        QTest::newRow("Y diaeresis") << int(Qt::Key_unknown) << QStringLiteral("Ÿ") << 159;
        // 0x81 stands for no character in Windows-1252 and passes through as itself. U+0080 in the
        // next row cannot, because code 128 already means the euro sign, so it becomes a question
        // mark.
        QTest::newRow("control U+0081, undefined in the code page")
            << int(Qt::Key_unknown) << QStringLiteral("\u0081") << 0x81;
        QTest::newRow("control U+0080, which the euro took")
            << int(Qt::Key_unknown) << QStringLiteral("\u0080") << int('?');
        QTest::newRow("Cyrillic letter") << int(Qt::Key_unknown) << QStringLiteral("ж") << int('?');
        // This is one character held as two UTF-16 units. It must give a question mark, unlike the
        // two separate characters of the last row, which give 0.
        QTest::newRow("beyond 16 bits") << int(Qt::Key_unknown) << QStringLiteral("🍒") << int('?');
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << QString() << 0;
        QTest::newRow("two characters at once") << int(Qt::Key_unknown) << QStringLiteral("ab") << 0;
    }
    void typedCharactersArriveAsTheirWindows1252Codes()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, code);
        const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // The conversion is checked on its own first, then through a real event sent to a control,
        // so a failure shows which of the two is wrong.
        QCOMPARE(Control::keyAsciiOf(press), code);
        ImageBox box(nullptr);
        QSignalSpy presses(&box, &Control::keyPress);
        QKeyEvent sent(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&box, &sent);
        // Code 0 means that no character was typed, and then no keyPress signal may be sent at
        // all.
        QCOMPARE(presses.count(), code ? 1 : 0);
        if (code)
            QCOMPARE(presses[0][0].toInt(), code);
    }

    void counterCaptionIsTheValue()
    {
        CounterLabel c(nullptr, QStringLiteral("20"));
        QCOMPARE(c.value(), 20);
        c.setValue(-1);
        QCOMPARE(c.caption(), QStringLiteral("-1"));
        // Larger than a 32-bit integer can hold (2147483647), so the value must stay 64 bits wide
        // on its way into the caption and back.
        c.setValue(9000000000LL);
        QCOMPARE(c.value(), 9000000000LL);
        // The value is read back from the caption, and text that is not a number counts as 0.
        c.setCaption(QStringLiteral("garbage"));
        QCOMPARE(c.value(), 0);
    }

    void labelsShowMarkupAsPlainText()
    {
        Label l(nullptr, QStringLiteral("<b>x</b>"));
        l.setAutoSize(true);
        const int plainWidth = l.width();
        // Shown as markup the label would be about one x wide, while the plain text has eight
        // characters. Three times the width of an x lies well between the two.
        QVERIFY(plainWidth > QFontMetrics(l.captionFont()).horizontalAdvance(QStringLiteral("x")) * 3);
    }

    void soundPlaysTheFileOrTheChime_data()
    {
        QTest::addColumn<QByteArray>("wave");
        QTest::newRow("missing file: the chime") << QByteArray();
        // A tenth of a second of a loud square wave, 8 kHz mono, 8-bit.
        QByteArray pcm(800, '\0');
        // Ten samples high and ten low make a period of 20, which is 400 Hz at 8000 samples a
        // second. Unsigned 8-bit silence is 128, so 32 and 224 swing 96 either way, or 96 x 256 =
        // 24576 in 16-bit terms.
        for (int i = 0; i < pcm.size(); ++i)
            pcm[i] = char((i / 10) % 2 ? 224 : 32);
        QByteArray wav = "RIFF" + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(4, '\0');
        wav.append(QByteArray::fromHex("10000000"));
        // Drops the four placeholder bytes after "fmt ", so the chunk size of 16 just appended
        // moves into their place.
        wav.remove(16, 4);
        wav.append(QByteArray::fromHex("0100"
                                       "0100"
                                       "401f0000"
                                       "401f0000"
                                       "0100"
                                       "0800"));
        wav.append("data");
        wav.append(QByteArray::fromHex("20030000"));
        wav.append(pcm);
        // Patched last because it needs the final length: 44 header bytes + 800 samples = 844,
        // less the 8 bytes before the RIFF content, gives 836.
        qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
        QTest::newRow("wave file") << wav;
    }
    void soundPlaysTheFileOrTheChime()
    {
        QFETCH(QByteArray, wave);
        // SDL's disk driver writes what would be heard to a file.
        const QString heard = path("heard.raw");
        // Output left by an earlier row must go, or its loud samples could pass for this one's.
        QFile::remove(heard);
        // Both variables must be set before SdlSystem is created, since SDL chooses its audio
        // driver when audio is initialised.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", heard.toLocal8Bit());
        const QString file = path("cue.wav");
        QFile::remove(file);
        if (!wave.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(wave);
        }
        {
            // The inner block destroys the sound first and then the SDL system it refers to,
            // before the output file is read.
            SdlSystem sdl;
            QVERIFY(sdl.audio());
            SdlSound sound(sdl);
            sound.playAsync(file);
            QTest::qWait(400);
        }
        QFile out(heard);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        int loudest = 0;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(bytes.constData() + i))));
        // Silence would give 0. The bound is far below the wave's swing of about 24576, which
        // leaves room for conversion and volume.
        QVERIFY2(loudest > 3000, qPrintable(QString::number(loudest)));
        // The environment outlives this test, so later users of SDL audio in the process are put
        // back on a driver that writes no file.
        qputenv("SDL_AUDIODRIVER", "dummy");
    }

    void textFilesDecodeUtf8ElseWindows1252()
    {
        QCOMPARE(textfile::decode(QByteArray("Y\xc3\xb6 \xe2\x82\xac")), QString::fromUtf8("Yö €"));
        // 0xF6 followed by a space is not valid UTF-8, so the whole text is read as Windows-1252,
        // where 0xF6 is ö and 0x80 is the euro sign.
        QCOMPARE(textfile::decode(QByteArray("Y\xf6 \x80")), QString::fromUtf8("Yö €"));
        QFile f(path("lines.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("first, \"line\"\rsecond\r\n");
        f.close();
        // The lone carriage return ends the line, and the comma and quotes are kept as they are.
        QCOMPARE(textfile::readFirstLine(path("lines.txt")).value(), QStringLiteral("first, \"line\""));
        QVERIFY(!textfile::readFirstLine(path("none.txt")));
        // The start of a longer file never cuts a word or a character in two.
        QFile numbers(path("numbers.txt"));
        QVERIFY(numbers.open(QIODevice::WriteOnly));
        numbers.write("12,345\r\n678 \xc3\xa4\xc3\xa4");
        numbers.close();
        QCOMPARE(textfile::readStart(path("numbers.txt"), 100).value(),
                 QString::fromUtf8("12,345\r\n678 ää"));
        // The file is 16 bytes long: 8 up to the line feed, 4 for "678 " and 2 for each ä.
        // Fourteen bytes end cleanly after the first ä but inside the word, so the text is cut
        // back to the space at 12.
        QCOMPARE(textfile::readStart(path("numbers.txt"), 14).value(), QString::fromUtf8("12,345\r\n678 "));
        QCOMPARE(textfile::readStart(path("numbers.txt"), 9).value(), QStringLiteral("12,345\r\n"));
        // Five bytes are "12,34", and the cut falls back to the comma, which counts as a break
        // like a space or line end.
        QCOMPARE(textfile::readStart(path("numbers.txt"), 5).value(), QStringLiteral("12,"));
        // With no break within the limit the result is an empty string that still counts as a
        // successful read, whereas a missing file gives no value.
        QCOMPARE(textfile::readStart(path("numbers.txt"), 1).value(), QString());
        QVERIFY(!textfile::readStart(path("none.txt")));
        QVERIFY(textfile::writeLines(path("out.txt"), {QStringLiteral("a"), QStringLiteral("b")}));
        QFile o(path("out.txt"));
        QVERIFY(o.open(QIODevice::ReadOnly));
        // Each line gets a carriage return and line feed, the last one included.
        QCOMPARE(o.readAll(), QByteArray("a\r\nb\r\n"));
    }
};

// Supplies main() with the QApplication that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
