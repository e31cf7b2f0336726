// Files the game reads from disk, made hostile: every one is read only as an ordinary file,
// only up to a sane size, and a picture or a wave the decoders could choke on is refused
// (or cut down to what the game needs) before they see it.

#include "core/app_settings.h"
#include "core/skin.h"
#include "platform/file_read.h"
#include "platform/picture.h"
#include "platform/picture_guard.h"
#include "platform/qt_services.h"
#include "platform/sdl_services.h"
#include "platform/text_file.h"
#include "rules/strip_file.h"
#include "support/fixtures.h"
#include "support/hostile_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <SDL.h>
#include <sys/stat.h>

// Feeds disk readers and decoders FIFOs, folders, oversized files, truncated pictures and waves
// with false lengths, and checks that each is refused, cut down or replaced by what was there
// before. Inputs come from three places: the corpus folder, helpers that build files in one
// temporary folder shared by the tests, and bytes assembled in memory. Tests go from the reader
// itself, through the picture and wave guards, up to a whole machine loading its skin and reel
// file. Qt Test runs each private slot on its own, and a slot ending in _data fills the table of
// rows for its namesake.
class TestFileBounds : public QObject {
    Q_OBJECT
private:
    // All tests write into this one folder, so each needs file names of its own: a leftover from
    // one test would otherwise be met by the next.
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    // LUCKWELL_FUZZ_CORPUS has to be defined as a quoted string, since it is joined to "/" as
    // adjacent literals at compile time.
    static QString corpus(const char* target) { return QStringLiteral(LUCKWELL_FUZZ_CORPUS "/") + target; }
    static QByteArray readAll(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened gives the same empty array as an empty file, so a test that
        // depends on the contents has to check them first.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A file of the given size that takes no room on disk.
    QString sparse(const char* name, qint64 size) const
    {
        QFile f(path(name));
        // Growing an emptied file with resize leaves a hole that reads as zeros, which is why 100
        // MB costs neither time nor space here. An empty name reports failure.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.resize(size))
            return {};
        return f.fileName();
    }
    QString fifo(const char* name) const
    {
        const QString p = path(name);
        // mkfifo fails when the name is taken, so an old entry has to go first. An empty result
        // means that no pipe was made.
        QFile::remove(p);
        return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0 ? p : QString();
    }
    // A wave file of 8-bit mono samples at 8 kHz.
    static QByteArray wave(int seconds)
    {
        // One byte is one sample, so a second takes 8000 bytes. The samples are unsigned with
        // silence at 128, so 200 is a steady level away from silence.
        const QByteArray pcm(8000 * seconds, char(200));
        QByteArray w = "RIFF" + QByteArray(4, '\0') + "WAVEfmt ";
        // The format chunk, little-endian: its length 16, then PCM, one channel, 8000 samples a
        // second (0x1f40), 8000 bytes a second, one byte a frame and 8 bits a sample.
        w.append(QByteArray::fromHex("10000000"
                                     "0100"
                                     "0100"
                                     "401f0000"
                                     "401f0000"
                                     "0100"
                                     "0800"));
        w.append("data");
        w.append(QByteArray(4, '\0'));
        // The length goes in before the samples are appended, while its field is still the last
        // four bytes of the array.
        qToLittleEndian<quint32>(quint32(pcm.size()), w.data() + w.size() - 4);
        w.append(pcm);
        // The RIFF length leaves out its own eight-byte header, and can be set only once
        // everything is in place. For one second the file is 44 + 8000 = 8044 bytes and the field
        // holds 8036.
        qToLittleEndian<quint32>(quint32(w.size() - 8), w.data() + 4);
        return w;
    }

private Q_SLOTS:
    void onlyOrdinaryFilesAreRead()
    {
        const QString pipe = fifo("pipe");
        QVERIFY(!pipe.isEmpty());
        // Nobody ever writes to it: a reader that waited for a writer would never return.
        const fileread::Result r = fileread::readRegular(pipe, 1024);
        QVERIFY(!r.ok);
        QCOMPARE(r.why, QStringLiteral("it is not a regular file"));
        // A folder gets a reason of its own instead of the general one for things that are not
        // regular files, because these texts are shown to the player.
        const fileread::Result folder = fileread::readRegular(m_dir.path(), 1024);
        QVERIFY(!folder.ok);
        QCOMPARE(folder.why, QStringLiteral("it is a folder, not a file"));
        const fileread::Result missing = fileread::readRegular(path("none"), 1024);
        QCOMPARE(missing.why, QStringLiteral("it does not exist"));
    }

    void aFileOverTheLimitIsRefusedOrReadAsAPrefix()
    {
        const QString big = sparse("big", 100LL * 1024 * 1024);
        QVERIFY(!big.isEmpty());
        const fileread::Result refused = fileread::readRegular(big, 4096);
        QVERIFY(!refused.ok);
        // A refusal hands over no bytes at all, so a caller cannot mistake the start of a large
        // file for the whole.
        QVERIFY(refused.bytes.isEmpty());
        QVERIFY2(refused.why.startsWith(QStringLiteral("it is too large")), qPrintable(refused.why));
        // With Prefix the same file succeeds: the first 4096 bytes arrive, and cut tells the
        // caller that more was left behind.
        const fileread::Result prefix = fileread::readRegular(big, 4096, fileread::Oversize::Prefix);
        QVERIFY(prefix.ok);
        QVERIFY(prefix.cut);
        QCOMPARE(prefix.bytes.size(), 4096);
        // The limit is inclusive. A file of exactly 4096 bytes is whole under a limit of 4096: not
        // marked as cut with Prefix, and not refused without it.
        QFile exact(path("exact"));
        QVERIFY(exact.open(QIODevice::WriteOnly));
        exact.write(QByteArray(4096, 'x'));
        exact.close();
        const fileread::Result whole =
            fileread::readRegular(exact.fileName(), 4096, fileread::Oversize::Prefix);
        QVERIFY(whole.ok);
        QVERIFY(!whole.cut);
        QCOMPARE(fileread::readRegular(exact.fileName(), 4096).bytes.size(), 4096);
    }

    void aFileThePlayerMayNotReadSaysSo()
    {
        // Permission bits do not stop root, so the file would open and the test would fail for no
        // fault of the reader.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QFile f(path("secret"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        // An empty set of permissions takes away reading even from the owner. It comes after the
        // write, which needs the file open for writing.
        QVERIFY(f.setPermissions(QFileDevice::Permissions()));
        const fileread::Result r = fileread::readRegular(f.fileName(), 1024);
        QVERIFY(!r.ok);
        QCOMPARE(r.why, QStringLiteral("you have no permission to read it"));
    }

    void everyFormatTheLoaderAcceptsLoads_data()
    {
        QTest::addColumn<QString>("file");
        const QDir d(corpus("picture"));
        for (const QString& name : d.entryList({QStringLiteral("seed*")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << d.filePath(name);
    }
    void everyFormatTheLoaderAcceptsLoads()
    {
        QFETCH(QString, file);
        const Picture p = Picture::load(file);
        QVERIFY(!p.isNull());
        // The seeds come in two sizes only, so a new seed must be 12 x 9 or 16 x 16, or its size
        // must be added here.
        QVERIFY2(p.size() == QSize(12, 9) || p.size() == QSize(16, 16),
                 qPrintable(QDebug::toString(p.size())));
    }

    // A picture whose data ends before the picture does has not loaded, in any format: a
    // skin's fruit must not turn into the top half of one over black or grey.
    void aPictureCutShortGivesNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QDir d(corpus("picture"));
        for (const QString& name : d.entryList({QStringLiteral("seed*")}, QDir::Files)) {
            const QByteArray whole = readAll(d.filePath(name));
            QTest::newRow(qPrintable(name + QStringLiteral(", half"))) << whole.left(whole.size() / 2);
            // The last byte of an uncompressed bitmap is pixels, that of a JPEG its end marker.
            // (A run-length bitmap whose every row has ended is whole without its end mark.)
            const bool lastByteCounts = name.endsWith(QLatin1String(".jpg")) ||
                                        (name.endsWith(QLatin1String(".bmp")) && !name.contains(u'8'));
            // The choice rests on the file name alone: seed-24.bmp gets both rows, while a bitmap
            // with an 8 anywhere in its name gets only the half. Name new seeds with that in mind.
            if (lastByteCounts)
                QTest::newRow(qPrintable(name + QStringLiteral(", all but its last byte")))
                    << whole.left(whole.size() - 1);
        }
        // Cut in half as a player's copy would be: a 50 x 50 fruit of each depth the skin
        // creator and common editors write, and a JPEG of the same.
        for (const QImage::Format f :
             {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8}) {
            QImage fruit(50, 50, QImage::Format_RGB32);
            fruit.fill(Qt::red);
            QByteArray bmp;
            QBuffer out(&bmp);
            out.open(QIODevice::WriteOnly);
            QVERIFY(fruit.convertToFormat(f).save(&out, "BMP"));
            // The whole picture must decode first. Otherwise a null result for its half would
            // prove nothing about the cut.
            QVERIFY(!Picture::decode(bmp).isNull());
            QTest::newRow(qPrintable(QStringLiteral("50 x 50 bitmap of format %1, half").arg(int(f))))
                << bmp.left(bmp.size() / 2);
        }
        QImage photo(50, 50, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        QVERIFY(photo.save(&out, "JPEG"));
        QVERIFY(!Picture::decode(jpeg).isNull());
        QTest::newRow("50 x 50 JPEG, half") << jpeg.left(jpeg.size() / 2);
    }
    void aPictureCutShortGivesNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(Picture::decode(bytes).isNull());
    }

    void hostilePicturesGiveNoPictureOrOnlyTheirPixels_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loads");
        const QDir d(corpus("picture"));
        // The prefix of the corpus file's name is the expected result, so a new hostile picture
        // needs only the right name to be tested.
        for (const QString& name : d.entryList({QStringLiteral("refused-*")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << d.filePath(name) << false;
        for (const QString& name : d.entryList({QStringLiteral("kept-*")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << d.filePath(name) << true;
    }
    void hostilePicturesGiveNoPictureOrOnlyTheirPixels()
    {
        QFETCH(QString, file);
        QFETCH(bool, loads);
        QCOMPARE(!Picture::load(file).isNull(), loads);
    }

    void pngTextAndProfilesNeverReachTheDecoder()
    {
        const QByteArray bytes =
            readAll(corpus("picture") + QStringLiteral("/kept-png-ztxt-and-iccp-bombs.png"));
        // Makes sure that the sample still carries both chunks. Without them the checks below that
        // they are gone would pass on their own.
        QVERIFY(bytes.contains("zTXt") && bytes.contains("iCCP"));
        const auto essential = pictureguard::essentialPng(bytes);
        QVERIFY(essential);
        QVERIFY(!essential->contains("zTXt"));
        QVERIFY(!essential->contains("iCCP"));
        QVERIFY(essential->size() < 1024);
        // The original bytes go in here, not the reduced ones, so this shows that decoding copes
        // with the chunks by itself and still gives the picture.
        QCOMPARE(Picture::decode(bytes).size(), QSize(4, 3));
    }

    // Image data that inflates far past what the pixels need stops at the image's end: the
    // picture shows, and what follows is never inflated. (The time it takes is measured in
    // bench/bench_hostile_files.)
    void pngDataBeyondThePictureIsNeverInflated_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<qint64>("inflated");
        QTest::addColumn<bool>("interlaced");
        QTest::newRow("2 x 2, 256 MB of data") << 2 << 2 << (qint64(256) << 20) << false;
        QTest::newRow("2 x 2 interlaced, 256 MB of data") << 2 << 2 << (qint64(256) << 20) << true;
        QTest::newRow("13 x 7 interlaced, data as long as it needs") << 13 << 7 << qint64(0) << true;
        QTest::newRow("50 x 50, data as long as it needs") << 50 << 50 << qint64(0) << false;
        // A row is one filter byte and 50 x 3 colour bytes, 151 in all, so the picture needs 7550
        // bytes and the data inflates to 9598.
        QTest::newRow("50 x 50, 2 kB too much") << 50 << 50 << qint64(50 * 151 + 2048) << false;
    }
    void pngDataBeyondThePictureIsNeverInflated()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qint64, inflated);
        QFETCH(bool, interlaced);
        const QByteArray png = pngBomb(width, height, inflated, interlaced);
        // The bulk lies in the inflated data only: deflate can shrink uniform data about a
        // thousandfold, so 256 MB fits in well under 1 MB of file.
        QVERIFY(png.size() < 1024 * 1024);
        const Picture p = Picture::decode(png);
        QCOMPARE(p.size(), QSize(width, height));
        // Size alone would not show that inflating stopped too early or that interlaced passes
        // were misplaced, so every pixel is compared.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(p.pixelAt({x, y}), pngBombColourAt(x, y));
    }

    void pngImageBytesAreWhatTheHeaderNeeds_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("interlace");
        QTest::addColumn<qint64>("bytes");
        // Each row is a filter byte plus 2 pixels of 3 bytes: 7 bytes, twice, makes 14.
        QTest::newRow("2 x 2 RGB") << 2 << 2 << 8 << 2 << 0 << qint64(2 * (1 + 6));
        // Only three of the seven Adam7 passes hold pixels at this size: one pixel (1 + 3), one
        // pixel (1 + 3) and a row of two (1 + 6), 15 in all. Empty passes add nothing, not even a
        // filter byte.
        QTest::newRow("2 x 2 RGB, Adam7") << 2 << 2 << 8 << 2 << 1 << qint64(4 + 4 + 7);
        QTest::newRow("1 x 1 grey 1-bit") << 1 << 1 << 1 << 0 << 0 << qint64(2);
        // Rows are padded to whole bytes: 9 bits take 2 bytes, and the filter byte makes 3.
        QTest::newRow("9 x 1 grey 1-bit") << 9 << 1 << 1 << 0 << 0 << qint64(3);
        QTest::newRow("3 x 2 RGBA 16-bit") << 3 << 2 << 16 << 6 << 0 << qint64(2 * (1 + 24));
        // The terms are the seven passes in order, rows times bytes per row. The last has 4 rows
        // of 8 pixels, each 4 bytes and a filter byte, so 20. The sum is 48.
        QTest::newRow("8 x 8 palette 4-bit, Adam7")
            << 8 << 8 << 4 << 3 << 1 << qint64(2 + 2 + 2 + 2 * 2 + 2 * 3 + 4 * 3 + 4 * 5);
    }
    void pngImageBytesAreWhatTheHeaderNeeds()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, depth);
        QFETCH(int, colour);
        QFETCH(int, interlace);
        QFETCH(qint64, bytes);
        // The 13 data bytes of an IHDR chunk, without its length and type. Width and height are
        // big-endian; bytes 10 and 11, compression and filter method, stay at 0, the only value
        // PNG defines for them.
        QByteArray header(13, '\0');
        qToBigEndian<quint32>(quint32(width), header.data());
        qToBigEndian<quint32>(quint32(height), header.data() + 4);
        header[8] = char(depth);
        header[9] = char(colour);
        header[12] = char(interlace);
        QCOMPARE(pictureguard::pngImageBytes(header), std::optional<qint64>(bytes));
    }

    void jpegScansAreCounted()
    {
        const QByteArray progressive = readAll(corpus("picture") + QStringLiteral("/seed-progressive.jpg"));
        // A progressive JPEG has several scans by design, so the bound must leave room for an
        // ordinary one and still refuse the file with far too many.
        QVERIFY(pictureguard::jpegWithinBounds(progressive));
        QVERIFY(!pictureguard::jpegWithinBounds(
            readAll(corpus("picture") + QStringLiteral("/refused-jpeg-many-scans.jpg"))));
    }

    void picturesThatAreNoFilesOrTooLargeAreRefused()
    {
        // Opening a pipe for reading normally waits for a writer, so this call must return as well
        // as give no picture.
        QVERIFY(Picture::load(fifo("slot.bmp")).isNull());
        QVERIFY(Picture::load(m_dir.path()).isNull());
        // A valid bitmap header in front of a file over the limit.
        const QString big = sparse("big.bmp", Picture::MaxFileBytes + 1);
        QVERIFY(!big.isEmpty());
        QFile f(big);
        // ReadWrite matters: WriteOnly alone would empty the file, leaving just the small seed,
        // which loads. This way the header overwrites the start and the size stays one byte over
        // the limit.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.write(readAll(corpus("picture") + QStringLiteral("/seed-24.bmp")));
        f.close();
        QVERIFY(Picture::load(big).isNull());
    }

    void aHostileSkinLeavesItsSlotsAsTheyWere()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const QString base = skinBasePath(m.configDir(), QStringLiteral("Trap"));
        const QDir pictures(corpus("picture"));
        // Each copy takes the file name of its slot whatever the source was called, so the loader
        // meets the contents under a name it looks for.
        QVERIFY(QFile::copy(pictures.filePath(QStringLiteral("refused-svgz-bomb.svgz")),
                            skinPictureFile(base, 0)));
        QVERIFY(QFile::copy(pictures.filePath(QStringLiteral("refused-png-text-claims-2gb.png")),
                            skinPictureFile(base, 1)));
        QVERIFY(::mkfifo(QFile::encodeName(skinPictureFile(base, 5)).constData(), 0600) == 0);
        QVERIFY(::mkfifo(QFile::encodeName(skinDescriptionFile(base)).constData(), 0600) == 0);
        QVERIFY(QFile::copy(pictures.filePath(QStringLiteral("seed-rgb.png")), skinPictureFile(base, 6)));
        // Taken before the skin is loaded, since these are what the slots must still hold
        // afterwards.
        const Picture background = w.pictures().background();
        const Picture face = w.pictures().But(0);
        const Picture cherry = w.pictures().Kuvio(0);
        LoadSkin(w, base);
        QVERIFY(w.pictures().background() == background);
        QVERIFY(w.pictures().But(0) == face);
        QVERIFY(w.pictures().Kuvio(0) == cherry);
        QCOMPARE(w.pictures().Kuvio(1).size(), QSize(12, 9)); // the one sound picture is taken
        QCOMPARE(AppSettings.SkinName, QString());
    }

    void aReelFileThatIsNoFileIsMissingAndHangsNothing()
    {
        MachineFixture m{QString()};
        // mkfifo needs the name to be free, so this fixture's data folder must not contain a reel
        // file already. The pipe is then reported just like an absent file, in a single message.
        QVERIFY(::mkfifo(QFile::encodeName(QDir(m.dataDir()).filePath(StripFileName)).constData(), 0600) ==
                0);
        QVERIFY(!m.load());
        QCOMPARE(int(m.messages.shown.size()), 1);
        QVERIFY(m.messages.shown[0].text.startsWith(QStringLiteral("'Rullat.txt' missing!")));
    }

    void aReelFileThePlayerMayNotReadSaysItCannotBeOpenedAndWhy()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        MachineFixture m;
        // Here the fixture does supply a reel file, and only the right to read it is taken away.
        QVERIFY(QFile::setPermissions(QDir(m.dataDir()).filePath(StripFileName), QFileDevice::Permissions()));
        QVERIFY(!m.load());
        QCOMPARE(int(m.messages.shown.size()), 1);
        const QString text = m.messages.shown[0].text;
        QVERIFY2(text.contains(QStringLiteral("' cannot be opened: you have no permission to read it.")),
                 qPrintable(text));
        // Nothing was read, so the message must not blame the contents.
        QVERIFY2(!text.contains(QStringLiteral("damaged")), qPrintable(text));
    }

    void aSettingsFileThatIsNoFileOrTooLargeIsLeftAloneAndNotSavedOver_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("fifo") << true;
        QTest::newRow("100 MB") << false;
    }
    void aSettingsFileThatIsNoFileOrTooLargeIsLeftAloneAndNotSavedOver()
    {
        QFETCH(bool, pipe);
        QTemporaryDir config;
        // The name must be the one the store uses for StoreApp. With any other, the store would
        // find no file and the flush below would have nothing to refuse.
        const QString ini = config.filePath(QStringLiteral("Orvanta.ini"));
        if (pipe) {
            QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
        } else {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The start of the file is a valid setting with the value 0. Getting the default 1
            // below therefore shows that not even the beginning was used.
            f.write("[Luckwell]\nSound=0\n");
            QVERIFY(f.resize(100LL * 1024 * 1024));
        }
        IniSettingsStore store(config.path());
        QCOMPARE(store.getSetting(StoreApp, StoreSection, QStringLiteral("Sound"), QStringLiteral("1")),
                 QStringLiteral("1"));
        store.saveSetting(StoreApp, StoreSection, QStringLiteral("Sound"), QStringLiteral("0"));
        // The refusal shows up at flush, not at saveSetting, so a caller learns of it only from
        // this result.
        QVERIFY(!store.flush());
        const QFileInfo after(ini);
        // A pipe must still be a pipe: saving through a new file moved over the old name would
        // have turned it into a regular one.
        QCOMPARE(after.isFile(), !pipe);
        if (!pipe)
            QCOMPARE(after.size(), 100LL * 1024 * 1024);
        // Another application's file in the same folder is not affected.
        store.saveSetting(QStringLiteral("Other"), StoreSection, QStringLiteral("Sound"),
                          QStringLiteral("0"));
        // The earlier refusal belongs to one application's file and does not make this flush fail.
        QVERIFY(store.flush());
    }

    void onlyTheFirstByteOrderMarkIsDropped()
    {
        // Found by fuzzing: a second mark went too, and with it a character of the text.
        QCOMPARE(textfile::decode(readAll(corpus("text") + QStringLiteral("/crash-two-byte-order-marks"))),
                 QString(QChar(0xFEFF)) + QLatin1Char('?'));
        // The mark is three bytes in UTF-8. The last escape ends at N because that is no hex
        // digit; a text starting with a letter from A to F would need a split literal.
        QCOMPARE(textfile::decode("\xef\xbb\xbfNight"), QStringLiteral("Night"));
    }

    void aLongWaveIsCutToTheLongestCue()
    {
        const AudioFormat device{44100, AUDIO_S16SYS, 2};
        const auto shortCue = waveToDevice(wave(1), device);
        QVERIFY(shortCue);
        // Two channels of 16 bits make 4 bytes a frame, 176400 bytes a second. One percent is
        // allowed for the resampling from 8 kHz, so at least 174636 bytes must come out.
        QVERIFY(shortCue->size() >= size_t(44100) * 4 * 99 / 100);
        const auto longCue = waveToDevice(wave(MaxWaveSeconds * 3), device);
        QVERIFY(longCue);
        // The input is three times the limit, and the output must end within a second of it on
        // either side: cut, but not much shorter than allowed.
        QVERIFY(longCue->size() <= size_t(44100) * 4 * (MaxWaveSeconds + 1));
        QVERIFY(longCue->size() >= size_t(44100) * 4 * (MaxWaveSeconds - 1));
        QVERIFY(!waveToDevice(QByteArray("RIFF....WAVEjunk"), device));
    }

    void aWaveChunkNeverClaimsMoreThanTheFileHolds()
    {
        // Found by fuzzing: ADPCM whose data chunk claims 900 MB, in 300 bytes.
        const QByteArray found = readAll(corpus("wave") + QStringLiteral("/oom-data-chunk-claims-900mb.wav"));
        QVERIFY(!found.isEmpty());
        const auto bounded = boundedWave(found);
        QVERIFY(bounded);
        QVERIFY(bounded->size() <= found.size());
        const qsizetype data = bounded->indexOf("data");
        QVERIFY(data > 0);
        // The four bytes after the chunk's name are its length, which must have been brought down
        // to what the file can hold. The RIFF length has to agree with the new size too.
        QVERIFY(qFromLittleEndian<quint32>(bounded->constData() + data + 4) <= quint32(found.size()));
        QCOMPARE(qFromLittleEndian<quint32>(bounded->constData() + 4), quint32(bounded->size() - 8));
        // Any other chunk that claims too much refuses the file.
        QByteArray list = wave(1);
        // Offset 12 is just past "WAVE", where the first chunk starts. The new chunk claims
        // 0x7fffffff bytes, about 2 GB, and has none.
        list.insert(12, QByteArray("LIST\xff\xff\xff\x7f", 8));
        QVERIFY(!boundedWave(list));
        // A wave with honest lengths comes back byte for byte.
        QCOMPARE(boundedWave(wave(1)).value(), wave(1));
    }

    void aWaveThatIsNoFileOrTooLargePlaysTheChime()
    {
        const QString big = sparse("big.wav", 100LL * 1024 * 1024);
        QFile f(big);
        // ReadWrite keeps the 100 MB size while a valid wave is written over the start, so only
        // the size can be the reason for the refusal.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.write(wave(1));
        f.close();
        QVERIFY(!fileread::readRegular(big, MaxWaveFileBytes).ok);
        QVERIFY(!fileread::readRegular(fifo("cue.wav"), MaxWaveFileBytes).ok);
    }
};

// The class is declared in a .cpp file, so the generated moc code has to be included here, after
// the class it describes.
QTEST_MAIN(TestFileBounds)
#include "test_file_bounds.moc"
