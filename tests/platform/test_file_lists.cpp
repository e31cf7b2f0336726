// The drive, folder and file lists: what they show, how they follow one another, and how
// they go back when a folder cannot be shown.

#include "platform/file_lists.h"
#include "platform/file_read.h"
#include "platform/text_file.h"
#include "support/fakes.h"
#include "support/hostile_files.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

namespace {

void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

QStringList shownFolders(const DirList& di)
{
    QStringList names;
    for (QTreeWidgetItemIterator it(const_cast<DirList*>(&di)); *it; ++it)
        names << (*it)->text(0);
    return names;
}

} // namespace

class TestFileLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { DriveList::forgetCurrentFolders(); }

    void fileListShowsTheMatchingFilesSortedByName_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("one glob") << QStringLiteral("*.rlk")
                                  << QStringList{QStringLiteral("a.rlk"), QStringLiteral("B.RLK"),
                                                 QStringLiteral("c.rlk")};
        QTest::newRow("several globs, blanks and empty parts")
            << QStringLiteral("*.bmp; *.png;;*.svg")
            << QStringList{QStringLiteral("Photo.PNG"), QStringLiteral("sun.svg"), QStringLiteral("z.bmp")};
        QTest::newRow("a glob with a question mark")
            << QStringLiteral("?.rlk")
            << QStringList{QStringLiteral("a.rlk"), QStringLiteral("B.RLK"), QStringLiteral("c.rlk")};
        QTest::newRow("nothing matches") << QStringLiteral("*.gif") << QStringList{};
    }
    void fileListShowsTheMatchingFilesSortedByName()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, shown);
        QTemporaryDir dir;
        for (const char* name : {"c.rlk", "a.rlk", "B.RLK", "a.rlk.bak", ".hidden.rlk", "z.bmp", "Photo.PNG",
                                 "sun.svg", "notes.txt"})
            touch(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        QDir(dir.path()).mkdir(QStringLiteral("folder.rlk"));
        QWidget host;
        FileList fi(&host, pattern);
        QVERIFY(fi.setPath(dir.path()));
        QCOMPARE(fi.fileNames(), shown);
        QCOMPARE(fi.fileName(), QString()); // nothing selected yet
    }

    // A name that is not UTF-8 is listed, its stray bytes shown as the replacement
    // character, and choosing it gives a path that opens that very file.
    void aNameThatIsNotUtf8IsListedAndCanBeChosen()
    {
        QTemporaryDir dir;
        const QByteArray odd = QFile::encodeName(dir.path()) + "/caf\xe9 \xff.rlk"; // Latin-1 bytes
        const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "Night\r\n", 7), ssize_t(7));
        ::close(fd);
        touch(QDir(dir.path()).filePath(QStringLiteral("plain.rlk")));
        // A link to a file is listed like the file; a link to nothing is not.
        QVERIFY(::symlink("plain.rlk",
                          QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("link.rlk")))) == 0);
        QVERIFY(::symlink("gone.rlk",
                          QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("dead.rlk")))) == 0);
        QWidget host;
        FakeVolumes volumes;
        FolderLists lists(&host, volumes, QStringLiteral("*.rlk"));
        QVERIFY(lists.changeFolder(dir.path()));
        FileList& fi = *lists.Fi;
        QCOMPARE(fi.count(), 3);
        QCOMPARE(fi.item(0)->text(), QStringLiteral("caf\uFFFD \uFFFD.rlk"));
        QCOMPARE(fi.item(1)->text(), QStringLiteral("link.rlk"));
        QCOMPARE(fi.item(2)->text(), QStringLiteral("plain.rlk"));
        fi.setCurrentRow(0);
        const QString chosen = lists.selectedPath();
        QCOMPARE(fileread::nativeName(chosen), odd);
        QCOMPARE(textfile::readFirstLine(chosen), std::optional<QString>(QStringLiteral("Night")));
        fi.selectFile(fi.fileNames().at(0));
        QCOMPARE(fi.currentRow(), 0);
        QCOMPARE(::unlink(odd.constData()), 0); // QTemporaryDir cannot name it
    }

    // A folder of a hundred thousand files lists every matching one, in order. (How long it
    // takes is measured in bench/bench_hostile_files.)
    void aFolderOfAHundredThousandFilesListsThemAll()
    {
        QTemporaryDir dir;
        QVERIFY(makeManyFiles(dir.path(), 100000));
        QWidget host;
        FileList fi(&host, QStringLiteral("*.bmp;*.png"));
        QVERIFY(fi.setPath(dir.path()));
        QCOMPARE(fi.count(), 50000);
        const QStringList names = fi.fileNames();
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
        QCOMPARE(names, sorted);
    }

    void aFileListEnteredFromTheKeyboardSelectsTheRowItMarks()
    {
        QTemporaryDir dir;
        for (const char* name : {"a.rlk", "b.rlk", "c.rlk"})
            touch(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        QWidget host;
        FileList fi(&host, QStringLiteral("*.rlk"));
        QVERIFY(fi.setPath(dir.path()));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy chosen(&fi, &FileList::fileChosen);
        // Focus arriving by Tab makes the first row current: it is selected with it, so Enter
        // chooses it at once.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&fi, &in);
        QCOMPARE(fi.currentRow(), 0);
        QCOMPARE(fi.fileName(), QStringLiteral("a.rlk"));
        QTest::keyClick(&fi, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("a.rlk"));
        // Ctrl+arrows move the current row alone in Qt; here the selection goes with it.
        QTest::keyClick(&fi, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(fi.currentRow(), 1);
        QCOMPARE(fi.fileName(), QStringLiteral("b.rlk"));
        QCOMPARE(fi.selectedItems().size(), 1);
        // A new listing starts with no row current and none selected.
        QVERIFY(fi.refresh());
        QVERIFY(fi.setPath(dir.path()));
        QCOMPARE(fi.currentRow(), -1);
        QCOMPARE(fi.fileName(), QString());
    }

    void folderListShowsThePathDownAndTheVisibleSubfoldersSorted()
    {
        QTemporaryDir dir;
        QDir top(dir.path());
        top.mkpath(QStringLiteral("skins/Night"));
        top.mkpath(QStringLiteral("skins/autumn"));
        top.mkpath(QStringLiteral("skins/.cache"));
        touch(top.filePath(QStringLiteral("skins/file.rlk")));
        QWidget host;
        DirList di(&host);
        const QString skins = top.filePath(QStringLiteral("skins"));
        QVERIFY(di.setPath(skins, dir.path()));
        QCOMPARE(di.path(), skins);
        QCOMPARE(shownFolders(di), (QStringList{dir.path(), QStringLiteral("skins"), QStringLiteral("autumn"),
                                                QStringLiteral("Night")}));
        QCOMPARE(di.currentItem()->text(0), QStringLiteral("skins"));
        QVERIFY(!di.setPath(top.filePath(QStringLiteral("missing")), dir.path()));
        QCOMPARE(di.path(), skins);
    }

    void doubleClickOrEnterOpensAFolderAndTheFilesFollow()
    {
        QTemporaryDir dir;
        QDir top(dir.path());
        top.mkpath(QStringLiteral("a/b"));
        touch(top.filePath(QStringLiteral("a/b/x.rlk")));
        FakeVolumes volumes;
        volumes.list = {Volume{QStringLiteral("Disk"), dir.path(), false}};
        QWidget host;
        QPushButton fallback(QStringLiteral("default"), &host);
        FolderLists lists(&host, volumes, QStringLiteral("*.rlk"));
        lists.Dr->setGeometry(0, 0, 150, 20);
        lists.Di->setGeometry(0, 30, 150, 150);
        lists.Fi->setGeometry(160, 30, 150, 150);
        fallback.setGeometry(0, 200, 80, 25);
        QSignalSpy moved(&lists, &FolderLists::folderChanged);
        QSignalSpy pressed(&fallback, &QPushButton::clicked);
        QVERIFY(lists.changeFolder(top.filePath(QStringLiteral("a"))));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The one subfolder "b" is the last entry: Enter on it opens it.
        QTreeWidgetItemIterator it(lists.Di);
        QTreeWidgetItem* last = nullptr;
        for (; *it; ++it)
            last = *it;
        QCOMPARE(last->text(0), QStringLiteral("b"));
        lists.Di->setCurrentItem(last);
        lists.Di->setFocus();
        QTest::keyClick(lists.Di, Qt::Key_Return);
        const QString b = top.filePath(QStringLiteral("a/b"));
        QCOMPARE(lists.folder(), b);
        QCOMPARE(lists.Fi->path(), b);
        QCOMPARE(lists.Fi->fileNames(), QStringList{QStringLiteral("x.rlk")});
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.last().at(0).toString(), b);
        // A double-click on the top entry goes back up.
        QTreeWidgetItem* root = lists.Di->topLevelItem(0);
        lists.Di->doItemsLayout(); // the list was filled anew just now
        const QPoint at = lists.Di->visualItemRect(root).center();
        QTest::mouseClick(lists.Di->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(lists.folder(), b); // a click only moves the selection
        QTest::mouseDClick(lists.Di->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(lists.folder(), QDir::cleanPath(dir.path()));
        // Enter on a file chooses it, with its full path.
        QVERIFY(lists.changeFolder(b));
        QSignalSpy chosen(&lists, &FolderLists::fileChosen);
        lists.Fi->setCurrentRow(0);
        lists.Fi->setFocus();
        QTest::keyClick(lists.Fi, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0].at(0).toString(), b + QStringLiteral("/x.rlk"));
        QCOMPARE(pressed.size(), 0);
    }

    void aFolderRemovedWhileShownPutsTheListsBackOnTheNearestFolderLeft()
    {
        QTemporaryDir dir;
        QDir top(dir.path());
        top.mkpath(QStringLiteral("a/b/c"));
        FakeVolumes volumes;
        volumes.list = {Volume{QStringLiteral("Disk"), dir.path(), false}};
        QWidget host;
        FolderLists lists(&host, volumes, QStringLiteral("*"));
        const QString c = top.filePath(QStringLiteral("a/b/c"));
        QVERIFY(lists.changeFolder(c));
        QVERIFY(QDir(top.filePath(QStringLiteral("a/b"))).removeRecursively());
        QSignalSpy moved(&lists, &FolderLists::folderChanged);
        // The player opens a folder that was shown but is there no more.
        QVERIFY(!lists.changeFolder(c + QStringLiteral("/d")));
        const QString a = top.filePath(QStringLiteral("a"));
        QCOMPARE(lists.folder(), a);
        QCOMPARE(lists.Fi->path(), a);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved[0].at(0).toString(), a);
    }

    void eachDriveRemembersItsOwnFolderAndAGoneOneFallsBack()
    {
        QTemporaryDir one, two;
        QDir(one.path()).mkpath(QStringLiteral("deep/er"));
        FakeVolumes volumes;
        volumes.list = {Volume{QStringLiteral("One"), one.path(), false},
                        Volume{QStringLiteral("Two"), two.path(), true}};
        QWidget host;
        FolderLists lists(&host, volumes, QStringLiteral("*"));
        const QString deeper = QDir(one.path()).filePath(QStringLiteral("deep/er"));
        QVERIFY(lists.changeFolder(deeper));
        QCOMPARE(lists.Dr->currentIndex(), 0);
        lists.changeDrive(1);
        QCOMPARE(lists.folder(), two.path()); // first visit: the mount point
        QCOMPARE(lists.Dr->currentIndex(), 1);
        lists.changeDrive(0);
        QCOMPARE(lists.folder(), deeper);
        // The remembered folder has gone: the drive's top instead.
        QVERIFY(QDir(QDir(one.path()).filePath(QStringLiteral("deep"))).removeRecursively());
        lists.changeDrive(1);
        lists.changeDrive(0);
        QCOMPARE(lists.folder(), QDir::cleanPath(one.path()));
        // A drive that cannot be shown at all leaves the lists where they were, and the drive
        // list on their drive.
        const QString gone = two.path();
        QVERIFY(two.remove());
        QVERIFY(!QFileInfo::exists(gone));
        lists.changeDrive(1);
        QCOMPARE(lists.folder(), QDir::cleanPath(one.path()));
        QCOMPARE(lists.Dr->currentIndex(), 0);
        // A volume that turns up while the window is open is there when the list opens.
        volumes.list << Volume{QStringLiteral("Three"), QStringLiteral("/media/three"), true};
        host.show();
        lists.Dr->showPopup();
        QCOMPARE(lists.Dr->count(), 3);
        QCOMPARE(lists.Dr->itemText(2), QStringLiteral("Three"));
        QCOMPARE(lists.Dr->currentIndex(), 0);
        lists.Dr->hidePopup();
    }

    void mountTableGivesTheRootTheHomeVolumeAndRemovableMedia()
    {
        const QString table = QStringLiteral("22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                             "23 22 0:21 / /proc rw - proc proc rw\n"
                                             "24 22 0:5 / /dev rw - devtmpfs udev rw\n"
                                             "25 22 8:2 / /home rw shared:2 - ext4 /dev/sda2 rw\n"
                                             "26 22 8:3 / /boot rw - ext4 /dev/sda3 rw\n"
                                             "27 22 0:30 / /run/user/1000 rw - tmpfs tmpfs rw\n"
                                             "28 22 8:17 / /media/me/USB\\040STICK rw - vfat /dev/sdb1 rw\n"
                                             "29 22 8:33 / /mnt/backup rw - xfs /dev/sdc1 rw\n"
                                             "30 22 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
                                             "31 22 8:17 / /media/me/USB\\040STICK rw - vfat /dev/sdb1 rw\n"
                                             "broken line\n");
        const QList<Volume> v = SystemVolumes::fromMountInfo(table, QStringLiteral("/home/me"));
        QStringList shown;
        for (const Volume& x : v)
            shown << x.name + u'=' + x.mountPoint + (x.removable ? QStringLiteral("*") : QString());
        QCOMPARE(shown, (QStringList{QStringLiteral("File System=/"), QStringLiteral("Home=/home"),
                                     QStringLiteral("backup=/mnt/backup"),
                                     QStringLiteral("USB STICK=/media/me/USB STICK*")}));
        // Home on the root: no entry of its own.
        const QList<Volume> one = SystemVolumes::fromMountInfo(
            QStringLiteral("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"), QStringLiteral("/home/me"));
        QCOMPARE(one.size(), 1);
        // Without a table at all, the root is still there.
        QCOMPARE(SystemVolumes::fromMountInfo(QString(), QStringLiteral("/home/me")).size(), 1);
    }
};

QTEST_MAIN(TestFileLists)
#include "test_file_lists.moc"
