// The skin creator: its list and preview, picking pictures, and saving skins that the skin
// loader reads back as they were made.

#include "appearance/iho.h"
#include "core/app_settings.h"
#include "core/skin.h"
#include "platform/file_lists.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The size named for each slot in the creator's element list: background, buttons, then fruits.
QSize nominal(int slot)
{
    return slot == 0 ? QSize(305, 273) : slot <= 4 ? QSize(50, 30) : QSize(50, 50);
}

QColor colourOf(int slot)
{
    // Gives each slot its own colour, so a picture that lands in the wrong slot is noticed. Slot 7
    // gives (129, 149, 241): 7 x 71 = 497, and the remainder by 256 keeps blue in range.
    return QColor(10 + slot * 17, 240 - slot * 13, (slot * 71) % 256);
}

// A picture file in folder; the name decides the format.
QString writePicture(const QString& folder, const QString& name, QSize size, QColor colour)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    const QString path = QDir(folder).filePath(name);
    img.save(path);
    return path;
}

QStringList filesIn(const QString& folder)
{
    // Folders, FIFOs and hidden files are left out and the names come sorted, so expected lists
    // must be in that order. A test that cares about hidden files asks QDir itself.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A creator over a machine, with SkinDir a folder of its own and pictures in another.
struct Creator {
    Creator()
    {
        // load() fills AppSettings, so SkinDir is set after it, and before the creator is built,
        // because the creator shows the folder from the start.
        QVERIFY(m.load());
        AppSettings.SkinDir = skins.path();
        iho = std::make_unique<Iho>(*m.window, m.window.get());
        // The picture lists open in the program's current folder and are moved to the pictures
        // here. Unlike in the settings window, this leaves SkinDir alone, so skins are still saved
        // in their own folder.
        iho->lists->changeFolder(pictures.path());
    }
    // Selects a picture file for a slot the player's way: the element, the file, "&Select".
    void select(int slot, const QString& fileName)
    {
        // The current row is the slot that "&Select" fills.
        iho->SKINlist->setCurrentRow(slot);
        // The picture was often written after the list was filled, and a file that is not listed
        // cannot be selected.
        iho->lists->Fi->refresh();
        iho->lists->Fi->selectFile(fileName);
        QTest::mouseClick(iho->SKINselect, Qt::LeftButton);
    }
    // Makes a picture of the right size and colour for each slot and selects it, so slot 5 gets
    // p5.png, 50 x 50. Calling it again writes the same pictures over and selects them anew.
    void fill(const QList<int>& slots)
    {
        for (int slot : slots) {
            const QString name = QStringLiteral("p%1.png").arg(slot);
            writePicture(pictures.path(), name, nominal(slot), colourOf(slot));
            select(slot, name);
        }
    }
    // Sets both names and presses Save. The texts go in unchanged, so a test can try names that
    // must be refused.
    void save(const QString& fileName, const QString& title)
    {
        iho->Fil->setText(fileName);
        iho->SKIName->setText(title);
        QTest::mouseClick(iho->SKINsave, Qt::LeftButton);
    }
    // Members are destroyed from the last to the first: the creator goes while the machine window
    // it was built over and both folders still exist.
    MachineFixture m;
    QTemporaryDir skins;
    QTemporaryDir pictures;
    std::unique_ptr<Iho> iho;
};

QList<int> allSlots()
{
    QList<int> s;
    for (int i = 0; i < SkinSlots; ++i)
        s << i;
    return s;
}

} // namespace

// The tests share one path: a Creator fills slots from picture files, saves, and the result is
// read back from the skin folder or through LoadSkin. The fake message box collects what the
// player would be told in m.messages.shown, so an empty list there means that nothing was refused.
class TestIho : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensEmptyWithTheThirteenElementsAndTheSkinFolder()
    {
        Creator c;
        Iho& iho = *c.iho;
        QCOMPARE(iho.windowTitle(), QStringLiteral("New skin"));
        // The order matters as well as the words: row n of this list is slot n, in Kuva and in the
        // file names.
        const QStringList expected = {
            QStringLiteral("Background (305x273)"),     QStringLiteral("Button up (50x30)"),
            QStringLiteral("Button down (50x30)"),      QStringLiteral("Lock button up (50x30)"),
            QStringLiteral("Lock button down (50x30)"), QStringLiteral("\"Fruit\" 1 (50x50)"),
            QStringLiteral("\"Fruit\" 2 (50x50)"),      QStringLiteral("\"Fruit\" 3 (50x50)"),
            QStringLiteral("\"Fruit\" 4 (50x50)"),      QStringLiteral("\"Fruit\" 5 (50x50)"),
            QStringLiteral("\"Fruit\" 6 (50x50)"),      QStringLiteral("\"Fruit\" 7 (50x50)"),
            QStringLiteral("\"Fruit\" 8 (50x50)")};
        QStringList entries;
        for (int i = 0; i < iho.SKINlist->count(); ++i)
            entries << iho.SKINlist->item(i)->text();
        QCOMPARE(entries, expected);
        // No element is chosen at the start, so "&Select" has nothing to fill until the player
        // picks one.
        QCOMPARE(iho.SKINlist->currentRow(), -1);
        for (ImageBox* k : iho.Kuva)
            QVERIFY(k->picture().isNull());
        QCOMPARE(iho.SKIName->text(), QStringLiteral("New skin"));
        // The default file name, which the tests that press Save without typing a name rely on.
        QCOMPARE(iho.Fil->text(), QStringLiteral("Newskin"));
        QCOMPARE(iho.Directory->caption(), c.skins.path());
        // Opened fresh, the picture lists start in the program's current folder.
        Iho fresh(*c.m.window, c.m.window.get());
        QCOMPARE(fresh.lists->Di->path(), QDir::cleanPath(c.m.dataDir()));
    }

    void theElementListEnteredFromTheKeyboardSelectsTheElementSelectFills()
    {
        Creator c;
        writePicture(c.pictures.path(), QStringLiteral("a.png"), QSize(305, 273), Qt::red);
        c.iho->lists->Fi->refresh();
        c.iho->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.iho.get()));
        // The focus event is sent straight to the list, so the test does not depend on the window
        // system handing over the keyboard.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(c.iho->SKINlist, &in);
        QCOMPARE(c.iho->SKINlist->currentRow(), 0);
        // In Qt the current row and the highlighted rows are separate things. Both are checked,
        // since the player goes by the highlight and "&Select" by the current row.
        const QList<QListWidgetItem*> highlighted = c.iho->SKINlist->selectedItems();
        QCOMPARE(highlighted.size(), 1);
        QCOMPARE(highlighted.first(), c.iho->SKINlist->item(0));
        // The same for the picture list: entered, its first file is the one "&Select" takes.
        QApplication::sendEvent(c.iho->lists->Fi, &in);
        QCOMPARE(c.iho->lists->Fi->fileName(), QStringLiteral("a.png"));
        // Works without any click on either list: entering them has chosen slot 0 and a.png.
        c.iho->SKINselect_Click();
        QVERIFY(c.m.messages.shown.empty());
        QCOMPARE(c.iho->Kuva[0]->picture().size(), QSize(305, 273));
    }

    void theSkinFolderShowsAsPlainTextInItsToolTip_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("a plain folder") << QStringLiteral("/srv/skins");
        QTest::newRow("a folder that looks like markup") << QStringLiteral("/tmp/<b>bold</b> & <i>x");
        // Two blanks in a row would become one in plain HTML, and the 200 letters without a break
        // make the path long enough to tempt a wrap.
        QTest::newRow("a long folder with blanks") << QStringLiteral("/home/player/My  Skins/") +
                                                          QString(200, QLatin1Char('d')) +
                                                          QStringLiteral("/last");
    }
    void theSkinFolderShowsAsPlainTextInItsToolTip()
    {
        QFETCH(QString, folder);
        Creator c;
        // The folder need not exist, since it is just shown. It is set before a second creator is
        // built, because the first has taken its caption already.
        AppSettings.SkinDir = folder;
        Iho iho(*c.m.window, c.m.window.get());
        QCOMPARE(iho.Directory->caption(), folder);
        QTextDocument shown;
        // Renders the tip as rich text and reads back what the player would see. A tag taken as
        // markup, a lost blank or an added line break would make the text differ from the folder.
        shown.setHtml(iho.Directory->toolTip());
        QCOMPARE(shown.toPlainText(), folder);
    }

    void selectPutsThePictureAtItsPlaceAndOwnSize()
    {
        Creator c;
        writePicture(c.pictures.path(), QStringLiteral("wide.png"), QSize(64, 40), Qt::red);
        c.select(1, QStringLiteral("wide.png"));
        ImageBox* k = c.iho->Kuva[1];
        QVERIFY(!k->picture().isNull());
        // The element takes the picture's own size, 64 x 40, and not the 50 x 30 its entry in the
        // list names.
        QCOMPARE(k->size(), QSize(64, 40));
        QCOMPARE(k->pos(), QPoint(192, 176)); // the place of the Double button
        // A double-click on another file replaces it.
        writePicture(c.pictures.path(), QStringLiteral("other.bmp"), QSize(50, 30), Qt::blue);
        c.iho->lists->Fi->refresh();
        FileList* fi = c.iho->lists->Fi;
        // The row is looked up by name, because the new file may have shifted the others.
        const int row = int(fi->fileNames().indexOf(QStringLiteral("other.bmp")));
        QVERIFY(row >= 0);
        c.iho->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.iho.get()));
        fi->doItemsLayout(); // the list was filled anew just now
        const QPoint at = fi->visualItemRect(fi->item(row)).center();
        QTest::mouseClick(fi->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(k->size(), QSize(64, 40)); // a click only selects the file
        QTest::mouseDClick(fi->viewport(), Qt::LeftButton, {}, at);
        // Row 1 is still the current element, so the double-click replaces the same button without
        // selecting it again.
        QCOMPARE(k->size(), QSize(50, 30));
        QCOMPARE(c.m.messages.shown.size(), size_t(0));
    }

    void selectRefusesWhatItCannotUseAndLeavesTheElementAsItWas_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content"); // empty: a picture of 4097 x 1 pixels
        QTest::newRow("not a picture") << QStringLiteral("junk.png") << QByteArray("this is no picture");
        // The length is given because the literal holds zero bytes; without it the array would end
        // after three characters.
        QTest::newRow("cut short") << QStringLiteral("cut.bmp") << QByteArray("BM\x36\x00\x00\x00", 6);
        QTest::newRow("beyond the picture limits") << QStringLiteral("huge.png") << QByteArray();
    }
    void selectRefusesWhatItCannotUseAndLeavesTheElementAsItWas()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        Creator c;
        // The slot gets a good picture first, so "as it was" means that this picture survives and
        // not merely that the slot stays empty.
        c.fill({5});
        const Picture before = c.iho->Kuva[5]->picture();
        if (content.isEmpty()) {
            // One pixel more than the longest side allowed, and one pixel high, so the file itself
            // stays small.
            writePicture(c.pictures.path(), fileName, QSize(Picture::MaxSide + 1, 1), Qt::green);
        } else {
            QFile f(QDir(c.pictures.path()).filePath(fileName));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        c.select(5, fileName);
        // Compares the pictures themselves; the refusal must also give exactly one message, with
        // the file's name in it.
        QVERIFY(c.iho->Kuva[5]->picture() == before);
        QCOMPARE(c.m.messages.shown.size(), size_t(1));
        QVERIFY(c.m.messages.shown[0].text.contains(fileName));
    }

    void selectWithoutElementOrFileSaysWhatIsMissing()
    {
        Creator c;
        writePicture(c.pictures.path(), QStringLiteral("a.png"), QSize(50, 50), Qt::red);
        c.iho->lists->Fi->refresh();
        c.iho->lists->Fi->selectFile(QStringLiteral("a.png"));
        // A file is selected but no element yet, so this asks for the element.
        c.iho->SKINselect_Click();
        c.iho->SKINlist->setCurrentRow(6);
        // Now the other way round: an element is chosen and no file is.
        c.iho->lists->Fi->clearSelection();
        c.iho->SKINselect_Click();
        QCOMPARE(c.m.messages.shown.size(), size_t(2));
        QVERIFY(c.m.messages.shown[0].text.contains(QStringLiteral("element")));
        QVERIFY(c.m.messages.shown[1].text.contains(QStringLiteral("picture file")));
        for (ImageBox* k : c.iho->Kuva)
            QVERIFY(k->picture().isNull());
    }

    void savedSkinLoadsBackAsItWasMade_data()
    {
        QTest::addColumn<QList<int>>("slots");
        QTest::addColumn<QString>("title");
        // The rows vary which slots are filled as well as the title. The last two leave slots
        // empty, so the loader has to fall back on built-in pictures there.
        QTest::newRow("all thirteen, a title with commas and quotes")
            << allSlots() << QStringLiteral("Night, \"blue\", and more");
        QTest::newRow("only the background, a title with leading blanks")
            << QList<int>{0} << QStringLiteral("  Dawn");
        QTest::newRow("fruits only, letters beyond ASCII")
            << QList<int>{5, 6, 7, 8, 9, 10, 11, 12} << QStringLiteral("Hedelmät & Äänet");
    }
    void savedSkinLoadsBackAsItWasMade()
    {
        QFETCH(QList<int>, slots);
        QFETCH(QString, title);
        Creator c;
        c.fill(slots);
        c.save(QStringLiteral("Newskin"), title);
        QCOMPARE(c.m.messages.shown.size(), size_t(0));
        QStringList expected{QStringLiteral("Newskin.rlk")};
        for (int slot : slots)
            expected << QStringLiteral("Newskin%1.bmp").arg(slot);
        // Sorted as text to match filesIn: Newskin10.bmp comes before Newskin5.bmp.
        expected.sort();
        QCOMPARE(filesIn(c.skins.path()), expected);
        QFile description(QDir(c.skins.path()).filePath(QStringLiteral("Newskin.rlk")));
        QVERIFY(description.open(QIODevice::ReadOnly));
        // The description is the title in UTF-8 and one line end, with no quoting of commas or
        // quotes and no trimming of leading blanks.
        QCOMPARE(description.readAll(), title.toUtf8() + "\r\n");
        // Saving applies nothing.
        Hedelma& w = *c.m.window;
        QVERIFY(w.pictures().background() == w.pictures().Oripic(0));
        QCOMPARE(AppSettings.SkinFile, QString());

        // Loads through the skin loader itself, which also sets SkinName from the description.
        LoadSkin(w, skinBasePath(c.skins.path(), QStringLiteral("Newskin")));
        QCOMPARE(AppSettings.SkinName, title);
        for (int slot = 0; slot < SkinSlots; ++slot) {
            // Turns the slot number into the loader's own lists: slot 3 is But(2) and slot 6 is
            // Kuvio(1).
            const Picture p = slot == 0   ? w.pictures().background()
                              : slot <= 4 ? w.pictures().But(slot - 1)
                                          : w.pictures().Kuvio(slot - 5);
            // No file was written for this slot, so the built-in picture must show.
            if (!slots.contains(slot)) {
                QVERIFY(p == w.pictures().Oripic(slot));
                continue;
            }
            QCOMPARE(p.size(), nominal(slot));
            // An exact match is fair, because the picture is one solid colour and neither PNG nor
            // BMP loses any.
            QCOMPARE(p.pixelAt(QPoint(3, 3)), colourOf(slot));
        }
    }

    void savingOverASkinKeepsThePicturesOfItsEmptySlots()
    {
        Creator c;
        c.fill(allSlots());
        c.save(QStringLiteral("Night"), QStringLiteral("First"));
        const QString fruit = QDir(c.skins.path()).filePath(QStringLiteral("Night7.bmp"));
        // The whole file is kept, byte for byte, so that even rewriting it with a similar picture
        // would be noticed.
        const QByteArray oldFruit = [&] {
            QFile f(fruit);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // A new creator starts with every slot empty. Only slot 0 is filled below, so this save
        // has no picture for slot 7 and must leave Night7.bmp alone.
        Iho second(*c.m.window, c.m.window.get());
        second.lists->changeFolder(c.pictures.path());
        writePicture(c.pictures.path(), QStringLiteral("newbg.png"), QSize(305, 273), Qt::darkMagenta);
        second.lists->Fi->refresh();
        second.SKINlist->setCurrentRow(0);
        second.lists->Fi->selectFile(QStringLiteral("newbg.png"));
        second.SKINselect_Click();
        second.Fil->setText(QStringLiteral("Night"));
        second.SKIName->setText(QStringLiteral("Second"));
        second.SKINsave_Click();
        QFile f(fruit);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), oldFruit);
        Hedelma& w = *c.m.window;
        // The loaded skin is a mix: title and background from the second save, and the fruit of
        // slot 7, which is Kuvio(2), from the first.
        LoadSkin(w, skinBasePath(c.skins.path(), QStringLiteral("Night")));
        QCOMPARE(AppSettings.SkinName, QStringLiteral("Second"));
        QCOMPARE(w.pictures().background().pixelAt(QPoint(100, 100)), QColor(Qt::darkMagenta));
        QCOMPARE(w.pictures().Kuvio(2).pixelAt(QPoint(5, 5)), colourOf(7));
    }

    void aBigBackgroundIsSavedAndLoadedAtItsOwnSize()
    {
        Creator c;
        // The source is a JPEG, which does not keep colours exactly, so this test compares sizes
        // alone.
        writePicture(c.pictures.path(), QStringLiteral("big.jpg"), QSize(400, 300), QColor(200, 40, 40));
        c.select(0, QStringLiteral("big.jpg"));
        QCOMPARE(c.iho->Kuva[0]->size(), QSize(400, 300));
        c.save(QStringLiteral("Big"), QStringLiteral("Big"));
        // Written as a bitmap whatever the source was, and at 400 x 300, not scaled to the 305 x
        // 273 of the list.
        QImage written(QDir(c.skins.path()).filePath(QStringLiteral("Big0.bmp")), "BMP");
        QCOMPARE(written.size(), QSize(400, 300));
        LoadSkin(*c.m.window, skinBasePath(c.skins.path(), QStringLiteral("Big")));
        QCOMPARE(c.m.window->pictures().background().size(), QSize(400, 300));
    }

    void seeThroughPixelsAreFlattenedOntoWhatTheElementSitsOn()
    {
        Creator c;
        // A background of one colour, and a fruit and a face whose left half is see-through.
        writePicture(c.pictures.path(), QStringLiteral("bg.png"), QSize(305, 273), QColor(30, 60, 90));
        for (const char* name : {"fruit.png", "face.png", "clearbg.png"}) {
            // A format with an alpha channel is needed, or the transparent pixels below would be
            // lost.
            QImage img(QSize(50, 50), QImage::Format_ARGB32);
            img.fill(QColor(250, 200, 0));
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 25; ++x)
                    img.setPixelColor(x, y, Qt::transparent);
            img.save(QDir(c.pictures.path()).filePath(QString::fromLatin1(name)));
        }
        c.select(0, QStringLiteral("bg.png"));
        c.select(5, QStringLiteral("fruit.png"));
        c.save(QStringLiteral("Glass"), QStringLiteral("Glass"));
        QImage fruit(QDir(c.skins.path()).filePath(QStringLiteral("Glass5.bmp")), "BMP");
        QVERIFY(!fruit.isNull());
        // (5, 5) lies in the see-through half, columns 0 to 24, and takes the background's colour.
        // (40, 5) lies in the solid half and keeps its own. The background is one colour, so the
        // fruit's place on it does not matter.
        QCOMPARE(fruit.pixelColor(5, 5), QColor(30, 60, 90));
        QCOMPARE(fruit.pixelColor(40, 5), QColor(250, 200, 0));
        // Without a background of its own, the face sits on the machine's background.
        Iho second(*c.m.window, c.m.window.get());
        second.lists->changeFolder(c.pictures.path());
        // The face is selected before the background. Flattening is therefore judged by what the
        // slots hold when Save is pressed, not by the order in which they were filled.
        second.SKINlist->setCurrentRow(1);
        second.lists->Fi->selectFile(QStringLiteral("face.png"));
        second.SKINselect_Click();
        second.SKINlist->setCurrentRow(0);
        second.lists->Fi->selectFile(QStringLiteral("clearbg.png"));
        second.SKINselect_Click();
        second.Fil->setText(QStringLiteral("Face"));
        // With a see-through background, the background itself goes onto black; the face onto
        // that background's colour at the face's place, which is see-through there too.
        second.SKINsave_Click();
        QImage bg(QDir(c.skins.path()).filePath(QStringLiteral("Face0.bmp")), "BMP");
        // Nothing lies under the background, so its see-through half turns black while the solid
        // half stays as it was.
        QCOMPARE(bg.pixelColor(5, 5), QColor(Qt::black));
        QCOMPARE(bg.pixelColor(40, 5), QColor(250, 200, 0));
        // The written bitmaps load back as pictures.
        QVERIFY(!Picture::load(QDir(c.skins.path()).filePath(QStringLiteral("Face1.bmp"))).isNull());
        QCOMPARE(c.m.messages.shown.size(), size_t(0));
    }

    void namesThatAreNoPlainFileNameAreRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<QString>("name");
        // Each of these would either leave no name at all or lead out of the skin folder on some
        // system.
        QTest::newRow("empty") << QString();
        QTest::newRow("a folder in it") << QStringLiteral("sub/Night");
        QTest::newRow("out of the folder") << QStringLiteral("../Night");
        QTest::newRow("a backslash") << QStringLiteral("Skins\\Night");
        QTest::newRow("the folder itself") << QStringLiteral(".");
        QTest::newRow("the folder above") << QStringLiteral("..");
    }
    void namesThatAreNoPlainFileNameAreRefusedAndNothingIsWritten()
    {
        QFETCH(QString, name);
        Creator c;
        // The folder exists, so "sub/Night" could really be written; the refusal has to come from
        // the name and not from a failed write.
        QDir(c.skins.path()).mkdir(QStringLiteral("sub"));
        c.fill({0, 5});
        c.save(name, QStringLiteral("Night"));
        QCOMPARE(c.m.messages.shown.size(), size_t(1));
        QCOMPARE(c.m.messages.shown[0].title, QStringLiteral("Orvanta Luckwell"));
        QCOMPARE(filesIn(c.skins.path()), QStringList());
        // Looks where the names would have led: "sub/Night" into this folder and "../Night" into
        // the one above.
        QCOMPARE(filesIn(QDir(c.skins.path()).filePath(QStringLiteral("sub"))), QStringList());
        QDir above(c.skins.path());
        above.cdUp();
        QVERIFY(!above.exists(QStringLiteral("Night.rlk")));
        QVERIFY(!above.exists(QStringLiteral(".rlk")));
    }

    // Every name the skin will take is checked before anything is written: a name that fits
    // the description but not "Name12.bmp" leaves no half skin behind. A name that starts with
    // a dot would be saved and then never listed.
    void aNameTooLongForTheFolderOrStartingWithADotIsRefusedBeforeWriting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("told");
        // A file name may have 255 bytes. With 250 letters ".rlk" makes 254, which fits, but
        // "12.bmp" makes 256, which does not.
        QTest::newRow("250 letters: Name.rlk fits, Name12.bmp does not")
            << QString(250, u'n') << QStringLiteral("is too long for the folder");
        // The limit counts bytes and not letters: this letter takes two in UTF-8, so 125 of them
        // are as long as the 250 above.
        QTest::newRow("250 bytes in 125 letters")
            << QString(125, QChar(0xe4)) << QStringLiteral("is too long for the folder");
        QTest::newRow("a leading dot") << QStringLiteral(".hidden") << QStringLiteral("starts with a dot");
    }
    void aNameTooLongForTheFolderOrStartingWithADotIsRefusedBeforeWriting()
    {
        QFETCH(QString, name);
        QFETCH(QString, told);
        Creator c;
        // Slot 12 is among them because a two-digit slot makes the longest file name.
        c.fill({0, 5, 12});
        c.save(name, QStringLiteral("Long"));
        QCOMPARE(c.m.messages.shown.size(), size_t(1));
        QVERIFY2(c.m.messages.shown[0].text.contains(told), qPrintable(c.m.messages.shown[0].text));
        // Hidden files are asked for here, or a written ".hidden.rlk" would go unnoticed.
        QCOMPARE(QDir(c.skins.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // The longest name that fits is saved whole.
        c.m.messages.shown.clear();
        // 255 - 6 = 249 letters, so the name with "12.bmp" comes to exactly 255.
        const QString longest(255 - int(qstrlen("12.bmp")), u'n');
        c.save(longest, QStringLiteral("Long"));
        QCOMPARE(c.m.messages.shown.size(), size_t(0));
        // The description and the pictures of slots 0, 5 and 12.
        QCOMPARE(filesIn(c.skins.path()).size(), 4);
    }

    // A planted FIFO, link or folder in a file's place is refused with the reason; the rest
    // of the skin is saved, the link's target is left alone, and Save returns at once.
    void plantedNamesAreRefusedAndTheRestIsSaved()
    {
        Creator c;
        c.fill({0, 5, 6});
        // The file the links point to lies outside the skin folder, with known content, so a write
        // through a link would show.
        QTemporaryDir outside;
        const QString victim = QDir(outside.path()).filePath(QStringLiteral("victim"));
        QFile v(victim);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("keep");
        v.close();
        const QDir skins(c.skins.path());
        // Opening a FIFO for writing waits until someone reads it, and nobody does here. A save
        // that simply opened the name would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(skins.filePath(QStringLiteral("Newskin5.bmp"))).constData(),
                         0600) == 0);
        // The links stand in the place of the description and of the background, so both kinds of
        // file are tried.
        QVERIFY(::symlink(QFile::encodeName(victim).constData(),
                          QFile::encodeName(skins.filePath(QStringLiteral("Newskin.rlk"))).constData()) == 0);
        QVERIFY(::symlink(QFile::encodeName(victim).constData(),
                          QFile::encodeName(skins.filePath(QStringLiteral("Newskin0.bmp"))).constData()) ==
                0);
        c.save(QStringLiteral("Newskin"), QStringLiteral("Planted"));
        // Three files are refused but the player gets one message that lists them all.
        QCOMPARE(c.m.messages.shown.size(), size_t(1));
        const QString text = c.m.messages.shown[0].text;
        for (const char* name : {"Newskin.rlk", "Newskin0.bmp", "Newskin5.bmp"})
            QVERIFY2(
                text.contains(QStringLiteral("%1: its name is taken by a folder, a link or something else "
                                             "that is not a regular file")
                                  .arg(QLatin1String(name))),
                qPrintable(text));
        // Slot 6 had its name free, so it is not in the message and its bitmap is there to load.
        QVERIFY2(!text.contains(QStringLiteral("Newskin6.bmp")), qPrintable(text));
        QVERIFY(Picture::load(skins.filePath(QStringLiteral("Newskin6.bmp"))).size() == QSize(50, 50));
        QFile check(victim);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("keep"));
    }

    // A full disk: the skin already there stays whole, and the message says why.
    void aFullDiskLeavesTheSkinThereWholeAndSaysSo()
    {
        SmallDisk disk(128);
        // A small disk cannot be set up everywhere; the test is then skipped with the reason
        // instead of failing.
        if (!disk.whyNot().isEmpty())
            QSKIP(qPrintable(disk.whyNot()));
        Creator c;
        // Changed after the creator was built: Save goes by the SkinDir of the moment, not by the
        // folder at opening.
        AppSettings.SkinDir = disk.path();
        c.fill({5, 6});
        c.save(QStringLiteral("Newskin"), QStringLiteral("First"));
        QCOMPARE(c.m.messages.shown.size(), size_t(0));
        const QDir skins(disk.path());
        // Gives the file's bytes, or an empty array if it cannot be opened.
        auto bytesOf = [&](const char* name) {
            QFile f(skins.filePath(QLatin1String(name)));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // The state of the first skin, to be compared after the second save has failed.
        const QByteArray rlk = bytesOf("Newskin.rlk");
        const QByteArray fruit = bytesOf("Newskin5.bmp");
        QVERIFY(disk.fill());
        // The picture files go to the Creator's own folder and not to the full disk, so filling
        // still works. Slot 0 is new in this skin, and slots 5 and 6 are saved over files that
        // exist.
        c.fill({0, 5, 6});
        c.save(QStringLiteral("Newskin"), QStringLiteral("Second, longer title that needs its own block"));
        QCOMPARE(c.m.messages.shown.size(), size_t(1));
        QVERIFY2(c.m.messages.shown[0].text.contains(QStringLiteral("there is no space left on the disk")),
                 qPrintable(c.m.messages.shown[0].text));
        QCOMPARE(bytesOf("Newskin.rlk"), rlk);
        QCOMPARE(bytesOf("Newskin5.bmp"), fruit);
        // No Newskin0.bmp, not even a part of one, and no leftover beside the old files. "filler"
        // is what used up the space.
        QCOMPARE(filesIn(disk.path()),
                 (QStringList{QStringLiteral("Newskin.rlk"), QStringLiteral("Newskin5.bmp"),
                              QStringLiteral("Newskin6.bmp"), QStringLiteral("filler")}));
    }

    void aNameWithAnExtensionIsKeptAsTyped()
    {
        Creator c;
        c.fill({0});
        // The typed name is the base as it stands, so the endings are added behind ".rlk" and
        // nothing is cut off.
        c.save(QStringLiteral("Night.rlk"), QStringLiteral("Night"));
        QCOMPARE(filesIn(c.skins.path()),
                 (QStringList{QStringLiteral("Night.rlk.rlk"), QStringLiteral("Night.rlk0.bmp")}));
    }

    void aSkinFolderThatEndsInASeparatorGetsNoSecondOne_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("base");
        // The root already ends in its separator, so joining must give "/Newskin" and not
        // "//Newskin".
        QTest::newRow("the root") << QStringLiteral("/") << QStringLiteral("/Newskin");
        QTest::newRow("a folder") << QStringLiteral("/srv/skins") << QStringLiteral("/srv/skins/Newskin");
        QTest::newRow("a folder written with its separator")
            << QStringLiteral("/srv/skins/") << QStringLiteral("/srv/skins/Newskin");
    }
    void aSkinFolderThatEndsInASeparatorGetsNoSecondOne()
    {
        QFETCH(QString, folder);
        QFETCH(QString, base);
        Creator c;
        AppSettings.SkinDir = folder;
        Iho iho(*c.m.window, c.m.window.get());
        // The caption shows the folder as it was set, with its last separator if it has one; the
        // joining in basePath() is what takes care of it.
        QCOMPARE(iho.Directory->caption(), folder);
        QCOMPARE(iho.basePath(), base);
    }

    void aFolderThatCannotBeWrittenGivesOneMessage()
    {
        Creator c;
        c.fill({0, 1, 5});
        // The folder does not exist. The description and three pictures would all fail for that
        // one reason, so a single message naming the folder is enough.
        AppSettings.SkinDir = QDir(c.skins.path()).filePath(QStringLiteral("gone"));
        c.iho->SKINsave_Click();
        QCOMPARE(c.m.messages.shown.size(), size_t(1));
        QVERIFY(c.m.messages.shown[0].text.contains(QStringLiteral("not saved")));
        QVERIFY(c.m.messages.shown[0].text.contains(AppSettings.SkinDir));
        // Nothing may land in the folder above the missing one either.
        QCOMPARE(filesIn(c.skins.path()), QStringList());
    }

    void aFileThatCannotBeWrittenIsNamedAndTheRestIsWritten()
    {
        Creator c;
        c.fill({0, 1, 5});
        // A folder where one picture file should go: that one file cannot be written.
        QDir(c.skins.path()).mkdir(QStringLiteral("Newskin1.bmp"));
        c.save(QStringLiteral("Newskin"), QStringLiteral("Partly"));
        QCOMPARE(c.m.messages.shown.size(), size_t(1));
        const QString text = c.m.messages.shown[0].text;
        QVERIFY(text.contains(QStringLiteral("Newskin1.bmp")));
        QVERIFY(!text.contains(QStringLiteral("Newskin0.bmp")));
        // One file that fails does not stop the others: the description and slots 0 and 5 are
        // written. The folder in slot 1's place is not listed, because filesIn leaves folders out.
        QCOMPARE(filesIn(c.skins.path()),
                 (QStringList{QStringLiteral("Newskin.rlk"), QStringLiteral("Newskin0.bmp"),
                              QStringLiteral("Newskin5.bmp")}));
    }

    void escapeClosesTheCreator()
    {
        Creator c;
        c.iho->show();
        // The key press is sent once the window is on screen, so that the last check sees it close
        // and not a window that was never shown.
        QVERIFY(QTest::qWaitForWindowExposed(c.iho.get()));
        QTest::keyClick(c.iho.get(), Qt::Key_Escape);
        QVERIFY(!c.iho->isVisible());
    }
};

// Makes the main() of this test program, apart from the one for the settings window, which is why
// the helpers of the same name in both do not clash.
QTEST_MAIN(TestIho)
#include "test_iho.moc"
