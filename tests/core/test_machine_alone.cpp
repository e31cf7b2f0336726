// The machine's library linked with the fakes and nothing above it: no controls, no side
// windows. It starts, takes a bet, spins to the end and pays, on WindowParts of the test's
// own, which record what the machine asked of the windows.

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "core/window_parts.h"
#include "platform/qt_services.h"
#include "support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class RecordedParts final : public WindowParts {
public:
    void attach(Hedelma&) override { ++attached; }
    void key(Hedelma&, int KeyAscii) override { keys.push_back(KeyAscii); }
    void gamepadStep(Hedelma&) override { ++padSteps; }
    void backgroundMouseMove(Hedelma&, int, int, float, float) override {}
    void showTop10(Hedelma&) override { ++top10; }
    void showDoubleUp(Hedelma&) override { ++doubleUps; }
    void showPopupMenu(Hedelma&) override { ++menus; }
    int attached = 0, padSteps = 0, top10 = 0, doubleUps = 0, menus = 0;
    std::vector<int> keys;
};

} // namespace

class TestMachineAlone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spinsAndPaysWithNoWindowsAbove()
    {
        AppSettings = AppSettingsRecord{};
        QTemporaryDir data, config;
        {
            // Every reel all cherries (fruit 0): the middle row always pays.
            QFile f(QDir(data.path()).filePath(QStringLiteral("Rullat.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(
                QByteArray("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0,0,0\n"));
        }
        const QString previous = QDir::currentPath();
        QDir::setCurrent(data.path());

        FakeSound sound;
        FakeJoystick joystick;
        ScriptedMessages messages;
        ScriptedRandom random;
        FakeScreen screen;
        FakePickers pickers;
        FakeVolumes volumes;
        FakePopups popups;
        ManualTicks clock;
        IniSettingsStore store(config.path());
        Platform platform{sound, joystick, store, messages, random, screen, pickers, volumes, &clock};
        platform.popups = &popups;
        RecordedParts parts;
        {
            Hedelma w(platform, &parts);
            int ends = 0;
            w.setEndProgram([&ends] { ++ends; });
            QCOMPARE(parts.attached, 1);
            QVERIFY(w.Form_Load());

            w.Pyöritä_Click();
            QVERIFY(w.spinning());
            QCOMPARE(w.Rahat->value(), 19);
            int steps = 0;
            while (w.spinning() && steps < 10000) {
                w.Max_Timer();
                ++steps;
            }
            QVERIFY(!w.spinning());
            QVERIFY(w.Voitettu->value() > 0);
            QCOMPARE(w.Viime->value(), w.Voitettu->value());

            // Double goes up to the windows; the machine keeps its own dispatcher.
            w.Tuplaus_Click();
            QCOMPARE(parts.doubleUps, 1);
            QTest::keyClick(&w, Qt::Key_R);
            QCOMPARE(parts.keys, std::vector<int>{'r'});
            QVERIFY(w.menuKey(Qt::Key_Menu, 0));
            QCOMPARE(parts.menus, 1);

            AppSettings.Quit = 1;
            w.close();
            QCOMPARE(parts.top10, 1);
            QCOMPARE(ends, 1);
        }
        QDir::setCurrent(previous);
    }
};

QTEST_MAIN(TestMachineAlone)
#include "test_machine_alone.moc"
