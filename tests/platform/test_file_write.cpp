// The one writer of every file the game writes: whatever step fails, the old file stays byte
// for byte as it was, no temporary is left, and the cause comes back; a planted name is
// refused without being opened; a real disk that fills up; what a killed run left behind.

#include "core/app_settings.h"
#include "platform/file_read.h"
#include "platform/file_write.h"
#include "platform/picture.h"
#include "platform/qt_services.h"
#include "platform/text_file.h"
#include "support/fakes.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using Step = FailingFileSystem::Step;

QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeRaw(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QStringList everythingIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

Picture samplePicture(QColor colour)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

// Each writer of the game, writing its file in folder: the settings file (through the
// store, as the game shuts down), a skin's description and one of its pictures. Returns
// the result and, for the store, why it failed.
struct Writer {
    QString file; // its name in the folder
    std::function<filewrite::Result(const QString& folder, int generation, QString& why)> write;
};

Writer writerNamed(const QString& name)
{
    if (name == QLatin1String("settings"))
        return {QStringLiteral("Orvanta.ini"), [](const QString& folder, int generation, QString& why) {
                    IniSettingsStore store(folder);
                    store.saveSetting(StoreApp, StoreSection, QStringLiteral("Sound"),
                                      QString::number(generation));
                    // Enough to take many writes: a whole Top 10.
                    for (int n = 1; n <= 10; ++n)
                        store.saveSetting(
                            StoreApp, StoreSection, QStringLiteral("Name%1").arg(n),
                            QStringLiteral("Player %1 of generation %2").arg(n).arg(generation));
                    const bool ok = store.flush();
                    why = store.flushError();
                    return ok ? filewrite::Result{} : filewrite::Result{filewrite::Cause::Other, 0};
                }};
    if (name == QLatin1String("description"))
        return {QStringLiteral("Night.rlk"), [](const QString& folder, int generation, QString& why) {
                    const auto r =
                        textfile::writeLines(QDir(folder).filePath(QStringLiteral("Night.rlk")),
                                             {QStringLiteral("Night, generation %1").arg(generation)});
                    why = r.why();
                    return r;
                }};
    return {QStringLiteral("Night0.bmp"), [](const QString& folder, int generation, QString& why) {
                const auto r = samplePicture(generation == 1 ? Qt::red : Qt::blue)
                                   .saveBmp(QDir(folder).filePath(QStringLiteral("Night0.bmp")), Qt::black);
                why = r.why();
                return r;
            }};
}

} // namespace

class TestFileWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }

    // Every step of every writer fails in turn; the file written before stays as it was.
    void aFailedStepLeavesTheOldFileAsItWasAndSaysWhy_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("why");
        const struct {
            const char* name;
            Step step;
            int nth;
            int error;
            const char* why;
        } steps[] = {
            {"create, no permission", Step::Create, 1, EACCES, "you have no permission to write there"},
            {"first write, disk full", Step::Write, 1, ENOSPC, "there is no space left on the disk"},
            {"third write, disk full", Step::Write, 3, ENOSPC, "there is no space left on the disk"},
            {"third write, over quota", Step::Write, 3, EDQUOT, "there is no space left on the disk"},
            {"write, input/output error", Step::Write, 2, EIO, "Input/output error"},
            {"permissions", Step::Chmod, 1, EPERM, "you have no permission to write there"},
            {"flush to disk", Step::Fsync, 1, EIO, "Input/output error"},
            {"close, disk full (delayed allocation)", Step::Close, 1, ENOSPC,
             "there is no space left on the disk"},
            {"rename, read-only disk", Step::Rename, 1, EROFS, "the disk can only be read"},
        };
        for (const char* writer : {"settings", "description", "picture"})
            for (const auto& s : steps)
                QTest::addRow("%s: %s", writer, s.name) << QString::fromLatin1(writer) << int(s.step) << s.nth
                                                        << s.error << QString::fromLatin1(s.why);
    }
    void aFailedStepLeavesTheOldFileAsItWasAndSaysWhy()
    {
        QFETCH(QString, writer);
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(int, error);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const Writer w = writerNamed(writer);
        const QString target = folder.filePath(w.file);
        QString told;
        QVERIFY(w.write(folder.path(), 1, told));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        const QByteArray before = readAll(target);
        QVERIFY(before.size() > 12); // several writes at 4 bytes a write

        FailingFileSystem failing(Step(step), nth, error);
        {
            const filewrite::UseFileSystem use(failing);
            QVERIFY(!w.write(folder.path(), 2, told));
        }
        QVERIFY(failing.failed);
        QCOMPARE(told, why);
        QCOMPARE(readAll(target), before);
        QCOMPARE(everythingIn(folder.path()), QStringList{w.file}); // no temporary left

        // Nothing failing, the same writer replaces the file whole and keeps its permissions.
        QVERIFY(w.write(folder.path(), 2, told));
        QVERIFY(readAll(target) != before);
        QCOMPARE(everythingIn(folder.path()), QStringList{w.file});
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
    }

    // A planted name is refused, never opened: a FIFO would hold the save up for ever, a
    // link would carry it outside the folder, a folder would be replaced.
    void aTargetThatIsNoRegularFileIsRefusedUnopened_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("kind");
        for (const char* writer : {"settings", "description", "picture"})
            for (const char* kind : {"fifo", "link to a file outside", "dangling link", "folder"}) {
                // The settings file's own link is followed (the next test).
                if (QByteArray(writer) == "settings" && QByteArray(kind) == "link to a file outside")
                    continue;
                QTest::addRow("%s: %s", writer, kind)
                    << QString::fromLatin1(writer) << QString::fromLatin1(kind);
            }
    }
    void aTargetThatIsNoRegularFileIsRefusedUnopened()
    {
        QFETCH(QString, writer);
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QTemporaryDir outside;
        const Writer w = writerNamed(writer);
        const QString target = folder.filePath(w.file);
        const QByteArray native = QFile::encodeName(target);
        const QString victim = outside.filePath(QStringLiteral("victim"));
        writeRaw(victim, "the player's own file\n");
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(target));
        else
            QVERIFY(::symlink(QFile::encodeName(kind.startsWith(QLatin1String("dangling"))
                                                    ? outside.filePath(QStringLiteral("new"))
                                                    : victim)
                                  .constData(),
                              native.constData()) == 0);
        QString told;
        QVERIFY(!w.write(folder.path(), 1, told));
        QCOMPARE(told, QStringLiteral("its name is taken by a folder, a link or something else that is not a "
                                      "regular file"));
        QCOMPARE(readAll(victim), QByteArray("the player's own file\n"));
        QCOMPARE(everythingIn(outside.path()), QStringList{QStringLiteral("victim")});
        QCOMPARE(everythingIn(folder.path()), QStringList{w.file});
        struct stat st {};
        QVERIFY(::lstat(native.constData(), &st) == 0);
        QVERIFY(!S_ISREG(st.st_mode));
    }

    // A settings file that is the player's link to a file kept elsewhere (as dotfile managers
    // make) is saved through the link: the file it points at is replaced whole, the link stays.
    void aSettingsFileBehindThePlayersOwnLinkIsSavedThroughIt()
    {
        QTemporaryDir folder;
        QTemporaryDir dotfiles;
        const Writer w = writerNamed(QStringLiteral("settings"));
        const QString real = dotfiles.filePath(w.file);
        QString told;
        QVERIFY(w.write(dotfiles.path(), 1, told));
        const QByteArray native = QFile::encodeName(folder.filePath(w.file));
        QVERIFY(::symlink(QFile::encodeName(real).constData(), native.constData()) == 0);
        QVERIFY2(w.write(folder.path(), 2, told), qPrintable(told));
        QVERIFY(readAll(real).contains("generation 2"));
        struct stat st {};
        QVERIFY(::lstat(native.constData(), &st) == 0);
        QVERIFY(S_ISLNK(st.st_mode));
        QCOMPARE(everythingIn(folder.path()), QStringList{w.file});
        QCOMPARE(everythingIn(dotfiles.path()), QStringList{w.file}); // no temporary left
    }

    // A real disk that fills up: the settings and the Top 10, a skin's description and its
    // pictures all stay as they were, and the failure is reported with its cause.
    void aFullDiskLeavesEveryFileAsItWas()
    {
        SmallDisk disk(64);
        if (!disk.whyNot().isEmpty())
            QSKIP(qPrintable(disk.whyNot()));
        QMap<QString, QByteArray> before;
        for (const char* name : {"settings", "description", "picture"}) {
            const Writer w = writerNamed(QString::fromLatin1(name));
            QString told;
            QVERIFY(w.write(disk.path(), 1, told));
            before.insert(w.file, readAll(QDir(disk.path()).filePath(w.file)));
        }
        QVERIFY(disk.fill());
        for (const char* name : {"settings", "description", "picture"}) {
            const Writer w = writerNamed(QString::fromLatin1(name));
            QString told;
            // The new picture is larger than a block, so its write meets the full disk.
            QVERIFY2(!w.write(disk.path(), 2, told), name);
            QCOMPARE(told, QStringLiteral("there is no space left on the disk"));
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(readAll(QDir(disk.path()).filePath(it.key())), it.value());
        QStringList expected = before.keys();
        expected << QStringLiteral("filler");
        expected.sort();
        QCOMPARE(everythingIn(disk.path()), expected);
    }

    // What the store writes, QSettings reads back as the same text, whatever the text.
    void theSettingsFileReadsBackAsWritten()
    {
        const QStringList values = {
            QString(),
            QStringLiteral("plain"),
            QStringLiteral("a, b, c"),
            QStringLiteral("  blanks at both ends  "),
            QStringLiteral("semi;colon = and equals"),
            QStringLiteral("\"quoted\" and \\back\\slashed\\"),
            QStringLiteral("line\r\nbreaks\tand\x01"
                           "control"),
            QStringLiteral("\x01"
                           "abc after an escape"),
            QStringLiteral("@ByteArray(not one)"),
            QStringLiteral("@@"),
            QStringLiteral("Ääkköset, € and 🍒"),
            fileread::nameFromNative("skin\xff\xfe name"),
            QStringLiteral("#not a comment"),
        };
        QMap<QString, QString> written;
        for (int i = 0; i < values.size(); ++i)
            written.insert(QStringLiteral("Luckwell/Key%1").arg(i), values[i]);
        written.insert(QStringLiteral("General/InAGroupCalledGeneral"), QStringLiteral("g"));
        written.insert(QStringLiteral("NoSection"), QStringLiteral("top"));
        written.insert(QStringLiteral("Odd keys/with blank, comma=and %"), QStringLiteral("k"));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("round.ini"));
        writeRaw(file, IniSettingsStore::iniText(written));
        const QSettings back(file, QSettings::IniFormat);
        QCOMPARE(back.status(), QSettings::NoError);
        QStringList keys = written.keys();
        QStringList backKeys = back.allKeys();
        keys.sort();
        backKeys.sort();
        QCOMPARE(backKeys, keys);
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QCOMPARE(back.value(it.key()).toString(), it.value());
    }

    // A store keeps what another copy of the game saved in the same file meanwhile, and what
    // nobody changed.
    void aFlushKeepsKeysItDidNotChange()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Orvanta.ini"));
        writeRaw(file, "[Luckwell]\nSound=0\nHandWritten=a, b\n[Other]\nKept=yes\n");
        IniSettingsStore mine(folder.path());
        QCOMPARE(mine.getSetting(StoreApp, StoreSection, QStringLiteral("HandWritten"), {}),
                 QStringLiteral("a, b"));
        // (A value of another length: QSettings would take a file of the same size and time
        // for the one it read before.)
        mine.saveSetting(StoreApp, StoreSection, QStringLiteral("Sound"), QStringLiteral("12"));
        {
            IniSettingsStore other(folder.path());
            other.saveSetting(StoreApp, StoreSection, QStringLiteral("Pad"), QStringLiteral("2"));
            QVERIFY(other.flush());
        }
        QVERIFY(mine.flush());
        const QSettings back(file, QSettings::IniFormat);
        QCOMPARE(back.value("Luckwell/Sound").toString(), QStringLiteral("12"));
        QCOMPARE(back.value("Luckwell/Pad").toString(), QStringLiteral("2"));
        QCOMPARE(back.value("Luckwell/HandWritten").toString(), QStringLiteral("a, b"));
        QCOMPARE(back.value("Other/Kept").toString(), QStringLiteral("yes"));
        // Two flushes in a row of the same store keep what the first one wrote.
        mine.saveSetting(StoreApp, StoreSection, QStringLiteral("Header"), QStringLiteral("4"));
        QVERIFY(mine.flush());
        mine.saveSetting(StoreApp, StoreSection, QStringLiteral("Quit"), QStringLiteral("1"));
        QVERIFY(mine.flush());
        IniSettingsStore fresh(folder.path());
        QCOMPARE(fresh.getSetting(StoreApp, StoreSection, QStringLiteral("Header"), {}), QStringLiteral("4"));
        QCOMPARE(fresh.getSetting(StoreApp, StoreSection, QStringLiteral("Quit"), {}), QStringLiteral("1"));
        QCOMPARE(fresh.getSetting(StoreApp, StoreSection, QStringLiteral("Sound"), {}), QStringLiteral("12"));
    }

    // A killed run leaves temporaries (this writer's, and QSaveFile's and QSettings' of
    // earlier versions) and QSettings' lock; the next start removes those and nothing else.
    void leftoversOfAKilledRunGoAtTheNextStart()
    {
        QTemporaryDir folder;
        const QStringList leftovers = {
            QStringLiteral(".luckwell-Ab12Cd.tmp"), QStringLiteral("Night.rlk.x7Yz9Q"),
            QStringLiteral("Orvanta.ini.QwErTy"), QStringLiteral("Orvanta.ini.lock")};
        const QStringList kept = {
            QStringLiteral("Night.rlk"),           QStringLiteral("Night0.bmp"),
            QStringLiteral("Orvanta.ini"),         QStringLiteral("notes.rlk.txt"),
            QStringLiteral(".luckwell-short.tmp"), QStringLiteral("Night.rlk.toolong7")};
        // The lock of a program that no longer runs on this computer: an id no process has.
        const QByteArray deadLock =
            "999999999\norvanta-luckwell\n" + QSysInfo::machineHostName().toUtf8() + '\n';
        for (const QString& name : leftovers + kept)
            writeRaw(folder.filePath(name), name == QLatin1String("Orvanta.ini.lock") ? deadLock : "x");
        const QString young = QStringLiteral(".luckwell-Young1.tmp"); // written by a save of this run
        const QString fifo = QStringLiteral(".luckwell-Fifo00.tmp");  // not a regular file
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(fifo)).constData(), 0600) == 0);
        // Everything but the young one was last changed before this run started.
        const timeval past[2] = {{filewrite::runStart() - 3600, 0}, {filewrite::runStart() - 3600, 0}};
        for (const QString& name : leftovers + kept + QStringList{fifo})
            QVERIFY(::lutimes(QFile::encodeName(folder.filePath(name)).constData(), past) == 0);
        writeRaw(folder.filePath(young), "x");
        const timeval later[2] = {{filewrite::runStart() + 1, 0}, {filewrite::runStart() + 1, 0}};
        QVERIFY(::utimes(QFile::encodeName(folder.filePath(young)).constData(), later) == 0);

        QCOMPARE(filewrite::removeLeftovers(folder.path()), int(leftovers.size()));
        QStringList expected = kept + QStringList{young, fifo};
        expected.sort();
        QCOMPARE(everythingIn(folder.path()), expected);
        // The game does it at its start, for the settings folder and the skin folder.
        MachineFixture m;
        for (const QString& folderName : {m.configDir(), m.dataDir()}) {
            writeRaw(QDir(folderName).filePath(QStringLiteral(".luckwell-Old123.tmp")), "x");
            QVERIFY(
                ::utimes(QFile::encodeName(QDir(folderName).filePath(QStringLiteral(".luckwell-Old123.tmp")))
                             .constData(),
                         past) == 0);
        }
        QVERIFY(m.load());                           // the skin folder: here the current folder
        const IniSettingsStore again(m.configDir()); // the settings folder
        for (const QString& folderName : {m.configDir(), m.dataDir()})
            QVERIFY2(!QFile::exists(QDir(folderName).filePath(QStringLiteral(".luckwell-Old123.tmp"))),
                     qPrintable(folderName));
    }

    // A name that is not UTF-8 keeps its bytes through the program's text.
    void fileNamesThatAreNotUtf8KeepTheirBytes()
    {
        const QByteArray names[] = {"plain.bmp",
                                    "\xff.bmp",
                                    "half \xc3.bmp",
                                    "overlong \xc0\xaf.bmp",
                                    "surrogate \xed\xa0\x80.bmp",
                                    "Ää \xe2\x82\xac.bmp",
                                    "\xf4\x90\x80\x80"};
        for (const QByteArray& bytes : names) {
            const QString text = fileread::nameFromNative(bytes);
            QCOMPARE(fileread::nativeName(text), bytes);
            QVERIFY(!fileread::shownName(text).contains(QChar(0xDCFF)));
        }
        QCOMPARE(fileread::shownName(fileread::nameFromNative("a\xff")), QStringLiteral("a\uFFFD"));
        QCOMPARE(fileread::nameFromNative("Ää"), QStringLiteral("Ää"));
    }
};

QTEST_MAIN(TestFileWrite)
#include "test_file_write.moc"
