// The settings record and its store: the round trip, and values that read as defaults.

#include "core/app_settings.h"
#include "platform/qt_services.h"
#include "support/fixtures.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

// A folder nobody may write to, as an installed game's data folder is. Root writes through
// any mode bits, so as root it is a small tmpfs mounted read-only.
class ReadOnlyFolder {
public:
    ReadOnlyFolder()
    {
        // The mount counts only when the command exits with 0. If it fails or can't be started,
        // m_mounted stays false and readOnly() shows the folder as still writable.
        if (geteuid() == 0)
            m_mounted = QProcess::execute(QStringLiteral("mount"),
                                          {"-t", "tmpfs", "-o", "ro,size=16k", "tmpfs", m_dir.path()}) == 0;
        else
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    // Runs before m_dir is destroyed, so the unmount and the returned write permission come in
    // time for QTemporaryDir to delete the folder.
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_dir.path()});
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return m_dir.path(); }
    // Asks the system about the folder as it is now, so a test can skip itself where the
    // constructor had no effect.
    bool readOnly() const { return !QFileInfo(m_dir.path()).isWritable(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

} // namespace

// Settings are written through one store object and read back through another on the same folder,
// with the global AppSettings record reset in between. A value that comes back must therefore have
// come from disk and not from memory.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsRoundTripAndBadValuesReadAsDefaults()
    {
        QTemporaryDir dir, here;
        resetAppSettings();
        {
            IniSettingsStore store(dir.path());
            ReadSettings(store, here.path());
            QCOMPARE(AppSettings.SkinDir, here.path());
            QCOMPARE(AppSettings.Color, 16711680);
            // Blanks at both ends, a comma and quotes are what an ini value easily loses, so one
            // name tries them all.
            AppSettings.SkinName = QStringLiteral(" Night, \"blue\" ");
            AppSettings.FontBold = -1;
            AppSettings.Header = 2;
            AppSettings.TextColor = 255;
            QVERIFY(WriteSettings(store));
        }
        resetAppSettings();
        {
            IniSettingsStore store(dir.path());
            // The start folder differs from the first read, so SkinDir can equal here.path() only
            // by coming from the store.
            ReadSettings(store, QDir::tempPath());
            QCOMPARE(AppSettings.SkinName, QStringLiteral(" Night, \"blue\" "));
            QCOMPARE(AppSettings.SkinDir, here.path());
            QCOMPARE(AppSettings.FontBold, std::int16_t(-1));
            QCOMPARE(AppSettings.Header, std::int16_t(2));
            QCOMPARE(AppSettings.TextColor, 255);
            // Each text is bad in its own way: "huge" is no number, 99999 is over the 16-bit limit
            // of 32767 and would wrap to -31073, and 4294967296 is 2 to the 32nd, which would be
            // cut to 0 in 32 bits. The defaults 10, 0 and 16711680 must be read instead.
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("FontSize"), QStringLiteral("huge"));
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("Quit"), QStringLiteral("99999"));
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("Color"), QStringLiteral("4294967296"));
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("Sound"), QStringLiteral("2"));
            ReadSettings(store, QString());
            QCOMPARE(AppSettings.FontSize, std::int16_t(10));
            QCOMPARE(AppSettings.Quit, std::int16_t(0));
            QCOMPARE(AppSettings.Color, 16711680);
            QCOMPARE(AppSettings.Sound, std::int16_t(2)); // a number in range is kept as it is
        }
    }

    // New skins go where the player can write: the folder the game started in when it may be
    // written to, else the per-user data folder, made for them. A stored folder is kept,
    // whatever the folder the game starts in.
    void skinDirDefaultsToAFolderThePlayerCanWrite()
    {
        QTemporaryDir config, dataHome, writable;
        ReadOnlyFolder installed;
        // Skips before the environment is changed, so there is nothing to put back.
        if (!installed.readOnly())
            QSKIP("no read-only folder can be made here");
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        const QString perUser = QDir(dataHome.path()).filePath(QStringLiteral("orvanta-luckwell/skins"));

        resetAppSettings();
        {
            IniSettingsStore store(config.path());
            ReadSettings(store, writable.path());
            QCOMPARE(AppSettings.SkinDir, writable.path()); // the portable copy, as ever
            QVERIFY(!QFileInfo::exists(perUser));

            // The read above put its default in the record but not in the store, so this one
            // chooses afresh and makes the per-user folder.
            ReadSettings(store, installed.path());
            QCOMPARE(AppSettings.SkinDir, perUser);
            QVERIFY(QFileInfo(perUser).isDir() && QFileInfo(perUser).isWritable());
            // Removed so that the check after the loop can tell whether a read with a stored
            // folder makes it again.
            QVERIFY(QDir(dataHome.path()).removeRecursively());

            // A stored folder stands, writable or not, and nothing is made for it.
            for (const QString& stored : {installed.path(), writable.path()}) {
                AppSettings.SkinDir = stored;
                QVERIFY(WriteSettings(store));
                ReadSettings(store, installed.path());
                QCOMPARE(AppSettings.SkinDir, stored);
                ReadSettings(store, writable.path());
                QCOMPARE(AppSettings.SkinDir, stored);
            }
            QVERIFY(!QFileInfo::exists(perUser));
        }
        qputenv("XDG_DATA_HOME", oldDataHome);
    }

    // Qt Test runs the test below once for each row: file holds the raw bytes of the settings
    // file, skinName the name that must be read from them.
    void valuesWrittenByHandReadAsTheyStand_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("skinName");
        QTest::newRow("comma and blank")
            << QByteArray("[Luckwell]\nSkinName=Night, blue\n") << QStringLiteral("Night, blue");
        QTest::newRow("comma alone") << QByteArray("[Luckwell]\r\nSkinName=Night,blue\r\n")
                                     << QStringLiteral("Night,blue");
        // Blanks beside the equals sign and at the end of the line go, while those inside the
        // value stay, two after the first comma and none after the second.
        QTest::newRow("blanks round the commas")
            << QByteArray("[Luckwell]\nSkinName = a ,  b ,c \n") << QStringLiteral("a ,  b ,c");
        QTest::newRow("trailing comma")
            << QByteArray("[Luckwell]\nSkinName=Night,\n") << QStringLiteral("Night,");
        QTest::newRow("letters beyond ASCII")
            << QByteArray("[Luckwell]\nSkinName=Y\xc3\xb6, taivas\n") << QString::fromUtf8("Yö, taivas");
        // A search for the key alone would stop at "x, y"; the section has to match too.
        QTest::newRow("the same key in another section first")
            << QByteArray("[Other]\nSkinName=x, y\n[Luckwell]\nSkinName=Night, blue\n")
            << QStringLiteral("Night, blue");
        QTest::newRow("quoted, as the store writes it")
            << QByteArray("[Luckwell]\nSkinName=\"Night, blue\"\n") << QStringLiteral("Night, blue");
    }
    void valuesWrittenByHandReadAsTheyStand()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, skinName);
        QTemporaryDir dir;
        resetAppSettings();
        {
            IniSettingsStore store(dir.path());
            // The store exists before its file is written, so the text must be picked up at the
            // read, not at construction.
            QFile f(store.fileFor(StoreApp));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
            f.close();
            ReadSettings(store, QString());
            QCOMPARE(AppSettings.SkinName, skinName);
            // Writes the name back in the store's own form, which a fresh store must then read as
            // the same text.
            QVERIFY(WriteSettings(store));
        }
        resetAppSettings();
        IniSettingsStore again(dir.path());
        ReadSettings(again, QString());
        QCOMPARE(AppSettings.SkinName, skinName);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
