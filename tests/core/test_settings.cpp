// The settings record and its store: the round trip, and values that read as defaults.

#include "core/app_settings.h"
#include "platform/qt_services.h"
#include "support/fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void settingsRoundTripAndBadValuesReadAsDefaults()
    {
        QTemporaryDir dir;
        resetAppSettings();
        {
            IniSettingsStore store(dir.path());
            ReadSettings(store, QStringLiteral("/games/here"));
            QCOMPARE(AppSettings.SkinDir, QStringLiteral("/games/here"));
            QCOMPARE(AppSettings.Color, 16711680);
            AppSettings.SkinName = QStringLiteral(" Night, \"blue\" ");
            AppSettings.FontBold = -1;
            AppSettings.Header = 2;
            AppSettings.TextColor = 255;
            QVERIFY(WriteSettings(store));
        }
        resetAppSettings();
        {
            IniSettingsStore store(dir.path());
            ReadSettings(store, QStringLiteral("/elsewhere"));
            QCOMPARE(AppSettings.SkinName, QStringLiteral(" Night, \"blue\" "));
            QCOMPARE(AppSettings.SkinDir, QStringLiteral("/games/here"));
            QCOMPARE(AppSettings.FontBold, std::int16_t(-1));
            QCOMPARE(AppSettings.Header, std::int16_t(2));
            QCOMPARE(AppSettings.TextColor, 255);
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

    void valuesWrittenByHandReadAsTheyStand_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("skinName");
        QTest::newRow("comma and blank")
            << QByteArray("[Luckwell]\nSkinName=Night, blue\n") << QStringLiteral("Night, blue");
        QTest::newRow("comma alone") << QByteArray("[Luckwell]\r\nSkinName=Night,blue\r\n")
                                     << QStringLiteral("Night,blue");
        QTest::newRow("blanks round the commas")
            << QByteArray("[Luckwell]\nSkinName = a ,  b ,c \n") << QStringLiteral("a ,  b ,c");
        QTest::newRow("trailing comma")
            << QByteArray("[Luckwell]\nSkinName=Night,\n") << QStringLiteral("Night,");
        QTest::newRow("letters beyond ASCII")
            << QByteArray("[Luckwell]\nSkinName=Y\xc3\xb6, taivas\n") << QString::fromUtf8("Yö, taivas");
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
            QFile f(store.fileFor(StoreApp));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
            f.close();
            ReadSettings(store, QString());
            QCOMPARE(AppSettings.SkinName, skinName);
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
