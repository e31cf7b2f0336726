// The settings window on a machine of fakes: where its lists open, choosing and dropping a
// skin, the font and colour pickers, the header mode, the switches and when they are stored.

#include "appearance/asetukset.h"
#include "core/app_settings.h"
#include "core/skin.h"
#include "platform/file_lists.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {

// A skin of the given slots, solid colours, and its description; the files' extensions as
// the game writes them unless others are given.
QString writeSkin(const QString& folder, const QString& name, const QByteArray& title, QList<int> slots,
                  const QString& pictureEnd = QStringLiteral(".bmp"),
                  const QString& descriptionEnd = QStringLiteral(".rlk"))
{
    // The base path has no extension. A picture file is the base plus the slot number plus
    // pictureEnd, so slot 7 of "Night" becomes Night7.bmp, and the description is the base plus
    // descriptionEnd, Night.rlk.
    const QString base = skinBasePath(folder, name);
    for (int slot : slots) {
        // Slot 0 is the background, 1 to 4 are the buttons and 5 onwards the fruits, hence the
        // three sizes.
        QImage img(slot == 0   ? QSize(305, 273)
                   : slot <= 4 ? QSize(50, 30)
                               : QSize(50, 50),
                   QImage::Format_RGB32);
        // The colour depends on the slot, so two slots never look alike: slot 0 gives (20, 200,
        // 90) and slot 12 gives (200, 80, 90), both within range. The restart test reads slot 0's
        // colour back from the loaded background.
        img.fill(QColor(20 + slot * 15, 200 - slot * 10, 90));
        // The format is named outright, so the file is a bitmap whatever the case of pictureEnd.
        img.save(base + QString::number(slot) + pictureEnd, "BMP");
    }
    QFile f(base + descriptionEnd);
    // The title goes in as raw bytes, so callers add the "\r\n" themselves. The file is closed
    // when f goes out of scope, before a caller opens a window on the folder.
    f.open(QIODevice::WriteOnly);
    f.write(title);
    // Callers compare this base with AppSettings.SkinFile, which holds the path without an
    // extension once the skin is chosen.
    return base;
}

// Slot numbers 0 to SkinSlots - 1, for a skin that leaves no built-in picture in place.
QList<int> allSlots()
{
    QList<int> s;
    for (int i = 0; i < SkinSlots; ++i)
        s << i;
    return s;
}

// Reads a setting through a new store on the same folder, so the answer is what has been stored
// and not what AppSettings holds in memory. "<missing>" tells a key that was never written from
// one stored empty.
QString storedFor(MachineFixture& m, const char* key)
{
    IniSettingsStore fresh(m.configDir());
    return fresh.getSetting(StoreApp, StoreSection, QString::fromLatin1(key), QStringLiteral("<missing>"));
}

// Two volumes of their own beside the root, each a temporary folder.
struct Volumes {
    // Appends behind the root in the fixture's volume list, so Disk A is drive 1 and USB B is
    // drive 2 for changeDrive. The tests do this before the settings window builds its lists.
    explicit Volumes(MachineFixture& m)
    {
        QDir(a.path()).mkpath(QStringLiteral("skins"));
        QDir(b.path()).mkpath(QStringLiteral("skins/Night themes"));
        m.volumes.list << Volume{QStringLiteral("Disk A"), a.path(), false}
                       << Volume{QStringLiteral("USB B"), b.path(), true};
    }
    // Both folders are deleted together with this struct, so a test declares it ahead of the
    // window that shows them; the window then goes first.
    QTemporaryDir a;
    QTemporaryDir b;
};

} // namespace

// A test whose name has a "_data" twin runs once for each row of that twin. AppSettings is global
// and load() fills it from the store, so a test sets the fields it needs after load(), and before
// it builds the window, which takes its first state from them.
class TestAsetukset : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingOnAnotherVolumeShowsThatFolderAndKeepsSkinDir()
    {
        MachineFixture m;
        Volumes v(m);
        QVERIFY(m.load());
        const QString folder = QDir(v.b.path()).filePath(QStringLiteral("skins/Night themes"));
        // No slots: the description alone is enough for the file list, which shows .rlk files and
        // not the pictures.
        writeSkin(folder, QStringLiteral("Night"), "Night\r\n", {});
        AppSettings.SkinDir = folder;
        Asetukset a(*m.window);
        // Volume, folder and file list have to agree on the one folder, and opening there must not
        // move SkinDir to the volume's top on the way.
        QCOMPARE(a.lists->Dr->currentText(), QStringLiteral("USB B"));
        QCOMPARE(a.lists->Di->path(), folder);
        QCOMPARE(a.lists->Fi->path(), folder);
        QCOMPARE(a.lists->Fi->fileNames(), QStringList{QStringLiteral("Night.rlk")});
        QCOMPARE(AppSettings.SkinDir, folder);
    }

    void openingOnAFolderThatHasGoneShowsItsVolumesCurrentFolder()
    {
        MachineFixture m;
        Volumes v(m);
        QVERIFY(m.load());
        // Neither "gone" nor "gone/skins" exists, but the volume does, so the list falls back to
        // the volume's own folder and SkinDir follows it there.
        AppSettings.SkinDir = QDir(v.b.path()).filePath(QStringLiteral("gone/skins"));
        Asetukset a(*m.window);
        QCOMPARE(a.lists->Dr->currentText(), QStringLiteral("USB B"));
        QCOMPARE(a.lists->Di->path(), v.b.path());
        QCOMPARE(AppSettings.SkinDir, v.b.path());
    }

    void openingOnAVolumeThatHasGoneStaysInTheCurrentFolderAndKeepsSkinDir()
    {
        MachineFixture m;
        Volumes v(m);
        QVERIFY(m.load());
        // This path lies on neither temporary volume. The lists stay in the program's current
        // folder, and here SkinDir keeps the old path, unlike the case where just the folder is
        // missing.
        const QString gone = QStringLiteral("/media/orvanta-no-such-stick/skins");
        AppSettings.SkinDir = gone;
        Asetukset a(*m.window);
        QCOMPARE(a.lists->Di->path(), QDir::cleanPath(m.dataDir()));
        QCOMPARE(a.lists->Dr->currentText(), QStringLiteral("File System"));
        QCOMPARE(AppSettings.SkinDir, gone);
    }

    void everyMoveOfTheFolderListIsTheNewSkinDir()
    {
        MachineFixture m;
        Volumes v(m);
        QVERIFY(m.load());
        AppSettings.SkinDir = v.b.path();
        Asetukset a(*m.window);
        const QString skins = QDir(v.b.path()).filePath(QStringLiteral("skins"));
        // Moving the list writes SkinDir at once; no button has to be pressed.
        QVERIFY(a.lists->changeFolder(skins));
        QCOMPARE(AppSettings.SkinDir, skins);
        // Drive A, then back to B: B remembers where it was.
        a.lists->changeDrive(1);
        // Disk A has not been visited yet, so it opens at its top folder.
        QCOMPARE(AppSettings.SkinDir, v.a.path());
        a.lists->changeDrive(2);
        QCOMPARE(AppSettings.SkinDir, skins);
    }

    void doubleClickOnASkinAppliesItAtOnceAndShowsItsTitle()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const QString folder = m.configDir();
        const QString base = writeSkin(folder, QStringLiteral("Night"), " Night, \"blue\"\r\n", allSlots());
        AppSettings.SkinDir = folder;
        Asetukset a(w);
        a.show();
        // Mouse events need real item positions, so the window has to be on screen before the row
        // is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        FileList* fi = a.lists->Fi;
        QCOMPARE(fi->fileNames(), QStringList{QStringLiteral("Night.rlk")});
        // The rectangle is in the viewport's coordinates, which is why the clicks go to the
        // viewport and not to the list itself.
        const QRect row = fi->visualItemRect(fi->item(0));
        QTest::mouseClick(fi->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(AppSettings.SkinFile, QString()); // a single click only selects
        QTest::mouseDClick(fi->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(AppSettings.SkinFile, base);
        // Just the line end is cut from the title; the leading blank and the quotes stay as they
        // are in the file.
        QCOMPARE(AppSettings.SkinName, QStringLiteral(" Night, \"blue\""));
        QCOMPARE(a.Skin->text(), AppSettings.SkinName);
        // Oripic holds the built-in pictures by slot number, while But starts at slot 1 and Kuvio
        // at slot 5. So But(0) is held against Oripic(1), and the button on the machine must
        // already show the new picture.
        QVERIFY(!(w.pictures().background() == w.pictures().Oripic(0)));
        QVERIFY(w.Pyöritä->picture() == w.pictures().But(0));
        QVERIFY(!(w.pictures().But(0) == w.pictures().Oripic(1)));
    }

    void enterInTheFileListChoosesTheSkinAndDoesNotSave()
    {
        MachineFixture m;
        QVERIFY(m.load());
        // A background alone makes a skin that can be chosen.
        const QString base = writeSkin(m.configDir(), QStringLiteral("Night"), "Night\r\n", {0});
        AppSettings.SkinDir = m.configDir();
        Asetukset a(*m.window);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        a.lists->Fi->setFocus();
        a.lists->Fi->setCurrentRow(0);
        QTest::keyClick(a.lists->Fi, Qt::Key_Return);
        QCOMPARE(AppSettings.SkinFile, base);
        // Choosing changes AppSettings in memory; the key is still absent from the store because
        // nothing has saved it, and the window stays open.
        QCOMPARE(storedFor(m, "SkinFile"), QStringLiteral("<missing>"));
        QVERIFY(a.isVisible());
    }

    // The case differs in the extensions alone: the pictures are written with the same base name
    // as the description, so the first row has NIGHT.RLK beside NIGHT0.BMP, and the last night.rlk
    // beside night0.BMP.
    void aSkinIsFoundWhateverTheCaseOfItsFileNames_data()
    {
        QTest::addColumn<QString>("description"); // the description file as it lies in the folder
        QTest::addColumn<QString>("pictureEnd");  // what follows the slot number of each picture
        QTest::newRow("all in capitals") << QStringLiteral("NIGHT.RLK") << QStringLiteral(".BMP");
        QTest::newRow("capital extensions") << QStringLiteral("Night.RLK") << QStringLiteral(".BMP");
        QTest::newRow("mixed extensions") << QStringLiteral("Night.Rlk") << QStringLiteral(".Bmp");
        QTest::newRow("pictures alone in capitals") << QStringLiteral("night.rlk") << QStringLiteral(".BMP");
    }
    void aSkinIsFoundWhateverTheCaseOfItsFileNames()
    {
        QFETCH(QString, description);
        QFETCH(QString, pictureEnd);
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const QDir folder(m.configDir());
        // Every extension in the table is four characters long with its dot: "NIGHT.RLK" has nine,
        // which leaves "NIGHT" as the name and ".RLK" as the description's end.
        const QString name = description.left(description.size() - 4);
        writeSkin(folder.path(), name, "Night shift\r\n", allSlots(), pictureEnd, description.right(4));
        AppSettings.SkinDir = folder.path();
        Asetukset a(w);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QCOMPARE(a.lists->Fi->fileNames(), QStringList{description});
        a.lists->Fi->setFocus();
        a.lists->Fi->setCurrentRow(0);
        QTest::keyClick(a.lists->Fi, Qt::Key_Return);
        // SkinFile keeps the name in the case it has on disk, without the extension.
        QCOMPARE(AppSettings.SkinFile, folder.filePath(name));
        QCOMPARE(AppSettings.SkinName, QStringLiteral("Night shift"));
        QCOMPARE(a.Skin->text(), AppSettings.SkinName);
        // All thirteen slots are compared, 1 + 4 + 8, because a picture that was not found would
        // leave its built-in one in place and show up here.
        QVERIFY(!(w.pictures().background() == w.pictures().Oripic(0)));
        for (size_t i = 0; i < 4; ++i)
            QVERIFY(!(w.pictures().But(i) == w.pictures().Oripic(i + 1)));
        for (size_t i = 0; i < 8; ++i)
            QVERIFY(!(w.pictures().Kuvio(i) == w.pictures().Oripic(i + 5)));
        QVERIFY(w.Pyöritä->picture() == w.pictures().But(0));
    }

    void setDefaultRestoresTheBuiltInSkinAndEmptiesSkinFile()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const QString base = writeSkin(m.configDir(), QStringLiteral("Night"), "Night\r\n", allSlots());
        AppSettings.SkinDir = m.configDir();
        Asetukset a(w);
        // Calls the handler with the full path of the description, so the window need not be
        // shown.
        a.Fi_DblClick(base + QStringLiteral(".rlk"));
        // Makes sure the skin really was applied; otherwise the checks below would pass without
        // anything being restored.
        QVERIFY(!(w.pictures().Kuvio(0) == w.pictures().Oripic(5)));
        QTest::mouseClick(a.NORMskin, Qt::LeftButton);
        QVERIFY(w.pictures().background() == w.pictures().Oripic(0));
        for (size_t i = 0; i < 4; ++i)
            QVERIFY(w.pictures().But(i) == w.pictures().Oripic(i + 1));
        for (size_t i = 0; i < 8; ++i)
            QVERIFY(w.pictures().Kuvio(i) == w.pictures().Oripic(i + 5));
        // The lock buttons on the machine have to change too, not just the picture set behind
        // them. Oripic(4) is the last of the four button slots.
        QVERIFY(w.Pitoa[1]->picture() == w.pictures().Oripic(4));
        QCOMPARE(AppSettings.SkinName, QStringLiteral("<default>"));
        // The built-in skin is an empty SkinFile with "<default>" as its name. SkinDir stays, so
        // the lists still open in the player's folder.
        QCOMPARE(AppSettings.SkinFile, QString());
        QCOMPARE(AppSettings.SkinDir, m.configDir());
        QCOMPARE(a.Skin->text(), QStringLiteral("<default>"));
    }

    void fontPickerStartsFromTheFirstCaptionAndSetsTheFiveCaptions()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        Asetukset a(w);
        QCOMPARE(a.CURfont->text(), QStringLiteral("Arial, 10, bold, italic"));
        // Kept from before the change to show that the lock captions are outside the five the
        // picker sets.
        const QFont lockFont = w.Lukitext[0]->captionFont();
        // The fake picker hands out queued answers in turn; when the queue is empty it behaves as
        // cancelled.
        m.pickers.fonts.push_back(FontChoice{QStringLiteral("Liberation Serif"), 10.5, true, false});
        QTest::mouseClick(a.SETfont, Qt::LeftButton);
        QCOMPARE(m.pickers.fontAsks.size(), size_t(1));
        const auto& asked = m.pickers.fontAsks[0];
        QCOMPARE(asked.title, QStringLiteral("Select font"));
        QCOMPARE(asked.initial.name, QStringLiteral("Arial"));
        QCOMPARE(asked.initial.points, 10.0);
        QVERIFY(asked.initial.bold && asked.initial.italic);
        QCOMPARE(asked.flags, 1);
        for (Label* l : w.Labs) {
            QCOMPARE(l->captionFont().family(), QStringLiteral("Liberation Serif"));
            // 10.5 x 96 / 72 = 14, a whole number of pixels.
            QCOMPARE(l->captionFont().pixelSize(), 14); // 10.5 points
            QCOMPARE(l->captionPoints(), 10.5);
            QVERIFY(l->captionFont().bold() && !l->captionFont().italic());
        }
        QCOMPARE(w.Lukitext[0]->captionFont(), lockFont);
        // The label and FontSize hold whole points, so 10.5 appears as 10 there while the captions
        // keep 10.5.
        QCOMPARE(a.CURfont->text(), QStringLiteral("Liberation Serif, 10, bold"));
        QCOMPARE(AppSettings.FontName, QStringLiteral("Liberation Serif"));
        QCOMPARE(AppSettings.FontSize, std::int16_t(10));
        // True is stored as -1 and false as 0 for the font switches, unlike the 1 and 0 of the
        // check boxes.
        QCOMPARE(AppSettings.FontBold, std::int16_t(-1));
        QCOMPARE(AppSettings.FontItalic, std::int16_t(0));

        // The next opening, and the next picker, start from the 10.5 points on the captions.
        Asetukset again(w);
        QCOMPARE(again.CURfont->text(), QStringLiteral("Liberation Serif, 10, bold"));
        again.SETfont_Click(); // cancelled: nothing changes
        // The picker starts from the caption's 10.5 and not from the 10 in FontSize, so opening it
        // again does not shrink the font.
        QCOMPARE(m.pickers.fontAsks.back().initial.points, 10.5);
        QCOMPARE(w.Labs[2]->captionPoints(), 10.5);
        QCOMPARE(AppSettings.FontSize, std::int16_t(10));
    }

    void blinkColourGoesToTheSwatchTheSettingAndTheWinBand()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        Asetukset a(w);
        QCOMPARE(a.CURcolor->backColor(), QColor(0, 0, 255));
        m.pickers.colors.push_back(QColor(255, 128, 0));
        QTest::mouseClick(a.SETcolor, Qt::LeftButton);
        QCOMPARE(m.pickers.colorAsks.size(), size_t(1));
        QCOMPARE(m.pickers.colorAsks[0].title, QStringLiteral("Set blink color"));
        QCOMPARE(m.pickers.colorAsks[0].initial, QColor(0, 0, 255));
        QCOMPARE(m.pickers.colorAsks[0].flags, 3);
        QCOMPARE(a.CURcolor->backColor(), QColor(255, 128, 0));
        // The colour is stored with blue in the high byte and red in the low one: (255, 128, 0)
        // has blue 00, green 80 and red ff, which gives 0x0080ff.
        QCOMPARE(AppSettings.Color, std::int32_t(0x0080ff));
        QCOMPARE(w.Win->backColor().value(), QColor(255, 128, 0));
        a.SETcolor_Click(); // cancelled
        QCOMPARE(AppSettings.Color, std::int32_t(0x0080ff));
    }

    void textColourRecoloursTheSeventeenCaptionsAndNotTheHeader()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        Asetukset a(w);
        // Taken before the pick, since both the header and Poistutaan must still have this colour
        // afterwards.
        const QColor header = w.Otsike->foreColor();
        m.pickers.colors.push_back(QColor(0, 160, 0));
        QTest::mouseClick(a.SETtext, Qt::LeftButton);
        QCOMPARE(m.pickers.colorAsks[0].title, QStringLiteral("Set text color"));
        QCOMPARE(m.pickers.colorAsks[0].initial, QColor(0, 0, 0));
        QList<Label*> seventeen(w.Labs.begin(), w.Labs.end());
        seventeen << QList<Label*>(w.Lukitext.begin(), w.Lukitext.end())
                  << QList<Label*>(w.Nimit.begin(), w.Nimit.end());
        seventeen << w.Rahat << w.Viime << w.Voitettu << w.Yhteen << w.Panos;
        // Guards the list itself: the five Labs and the five single labels leave seven for
        // Lukitext and Nimit together.
        QCOMPARE(seventeen.size(), 17);
        for (Label* l : seventeen)
            QCOMPARE(l->foreColor(), QColor(0, 160, 0));
        QCOMPARE(w.Otsike->foreColor(), header);
        QCOMPARE(w.Poistutaan->foreColor(), header);
        QCOMPARE(AppSettings.TextColor, std::int32_t(0x00a000));
        QCOMPARE(a.CURtext->backColor(), QColor(0, 160, 0));
    }

    void headerOptionChangesTheModeButNotTheHeaderLine()
    {
        MachineFixture m;
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        AppSettings.SkinName = QStringLiteral("Night");
        Asetukset a(w);
        QVERIFY(a.SETheader[0]->isChecked());
        const QString before = w.Otsike->caption();
        a.SETheader[1]->click();
        QCOMPARE(AppSettings.Header, std::int16_t(1));
        // The click changes the mode in AppSettings, while the caption on the machine stays the
        // text read before it.
        QCOMPARE(w.Otsike->caption(), before);
        a.SETheader[2]->click();
        QCOMPARE(AppSettings.Header, std::int16_t(2));
        QVERIFY(!a.SETheader[1]->isChecked());
    }

    void switchesShowWhatTheGameWillDoAndStoreOneOrZero_data()
    {
        QTest::addColumn<int>("quit");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("pad");
        QTest::newRow("defaults") << 0 << 1 << 0;
        QTest::newRow("all on") << 1 << 1 << 1;
        // The rules differ for odd values. Quit 5 and pad -1 count as on because they are not
        // zero, but sound 5 shows as off, since sound is on at exactly 1.
        QTest::newRow("any other value") << 5 << 5 << -1;
    }
    void switchesShowWhatTheGameWillDoAndStoreOneOrZero()
    {
        QFETCH(int, quit);
        QFETCH(int, sound);
        QFETCH(int, pad);
        MachineFixture m;
        QVERIFY(m.load());
        AppSettings.Quit = std::int16_t(quit);
        AppSettings.Sound = std::int16_t(sound);
        AppSettings.Pad = std::int16_t(pad);
        Asetukset a(*m.window);
        QCOMPARE(a.SETquit->isChecked(), quit != 0);
        QCOMPARE(a.SETsound->isChecked(), sound == 1);
        QCOMPARE(a.SETpad->isChecked(), pad != 0);
        // One click turns each box over and stores a plain 1 or 0. In the last row quit goes from
        // 5 to 0, sound from 5 to 1 and pad from -1 to 0.
        for (QCheckBox* box : {a.SETquit, a.SETsound, a.SETpad})
            box->click();
        QCOMPARE(AppSettings.Quit, std::int16_t(quit != 0 ? 0 : 1));
        QCOMPARE(AppSettings.Sound, std::int16_t(sound == 1 ? 0 : 1));
        QCOMPARE(AppSettings.Pad, std::int16_t(pad != 0 ? 0 : 1));
    }

    void saveWritesAtOnceAndCloseKeepsChangesForTheShutDown()
    {
        MachineFixture m;
        QVERIFY(m.load());
        {
            // The window lives in this inner block so that it is closed and destroyed before the
            // store is read again.
            Asetukset a(*m.window);
            a.SETheader[2]->click();
            QTest::mouseClick(a.SAVEnow, Qt::LeftButton);
            QCOMPARE(storedFor(m, "Header"), QStringLiteral("2"));
            // Changed after Save, so AppSettings now says 0 while the store still has the 1 that
            // Save wrote.
            a.SETsound->click();
            QTest::keyClick(&a, Qt::Key_Escape);
        }
        QCOMPARE(AppSettings.Sound, std::int16_t(0));
        QCOMPARE(storedFor(m, "Sound"), QStringLiteral("1"));
        // The shut-down of the machine writes the settings still held in memory.
        m.window->Form_Unload();
        QCOMPARE(storedFor(m, "Sound"), QStringLiteral("0"));
        QCOMPARE(m.messages.shown.size(), size_t(0));
    }

    void aChosenSkinIsStoredAtTheEndAndComesBackAtTheNextStart()
    {
        MachineFixture m;
        QVERIFY(m.load());
        const QString base = writeSkin(m.configDir(), QStringLiteral("Night"), "Night\r\n", allSlots());
        AppSettings.SkinDir = m.configDir();
        {
            Asetukset a(*m.window);
            a.Fi_DblClick(base + QStringLiteral(".rlk"));
        }
        m.window->Form_Unload();
        QCOMPARE(storedFor(m, "SkinFile"), base);
        QCOMPARE(storedFor(m, "SkinName"), QStringLiteral("Night"));
        // Clears the settings in memory, so what the next load() brings back can come from the
        // store alone.
        resetAppSettings();
        QVERIFY(m.load()); // a new start on the same store
        Hedelma& w = *m.window;
        QCOMPARE(AppSettings.SkinFile, base);
        QVERIFY(!(w.pictures().background() == w.pictures().Oripic(0)));
        // Slot 0's colour from writeSkin. The picture is one solid colour, so the choice of pixel
        // does not matter.
        QCOMPARE(w.pictures().background().pixelAt(QPoint(10, 10)), QColor(20, 200, 90));
        QVERIFY(w.Pyöritä->picture() == w.pictures().But(0));
        QVERIFY(!(w.pictures().But(0) == w.pictures().Oripic(1)));
    }

    void showSettingsOpensTheWindowModallyOverTheMachine()
    {
        MachineFixture m;
        QVERIFY(m.load());
        m.window->show();
        QString title;
        bool defaultButton = false;
        // showSettings() returns once the window has closed, so the answer must be in place before
        // the call. It looks at the open window and then sends Escape, without which the call
        // would not come back.
        ModalAnswer answer([&](QWidget* w) {
            title = w->windowTitle();
            auto* a = qobject_cast<Asetukset*>(w);
            // If the modal window is of another type the cast gives null and the flag stays false.
            defaultButton = a && a->SAVEnow->isDefault();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        m.window->showSettings();
        QVERIFY(answer.answered());
        QCOMPARE(title, QStringLiteral("Settings"));
        QVERIFY(defaultButton);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestAsetukset)
#include "test_asetukset.moc"
