// The settings record and its store: the round trip, and values that read as defaults.

#include "core/app_settings.h"
#include "platform/qt_services.h"
#include "support/fixtures.h"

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
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
