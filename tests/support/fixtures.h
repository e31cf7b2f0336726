#pragma once
// A machine on fakes in a folder of its own: a temporary current folder holding the reel
// file, and a settings store in a temporary folder. The user's real settings are never read.

#include "core/hedelma.h"
#include "platform/qt_services.h"
#include "support/fakes.h"

#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

// One number per strip entry: 15 + 12 + 10, fruit indexes 0..7.
QString sampleStripText();

class MachineFixture {
public:
    // stripText: the content of the reel file, or a null QString for no file at all.
    explicit MachineFixture(const QString& stripText = sampleStripText());
    ~MachineFixture();

    QString dataDir() const { return m_data.path(); }
    QString configDir() const { return m_config.path(); }
    QString settingsFile() const { return store->fileFor(QStringLiteral("Orvanta")); }
    // A fresh window on the same fakes, not yet loaded.
    Hedelma& create();
    // create() and Form_Load(); fails the test when the load fails.
    bool load();
    void writeStripFile(const QString& text);

    FakeSound sound;
    FakeJoystick joystick;
    ScriptedMessages messages;
    ScriptedRandom random;
    FakeScreen screen;
    FakePickers pickers; // colour and font pickers
    FakeVolumes volumes; // the drive list's volumes: "/" unless a test adds its own
    FakePopups popups;   // popup menus, recorded instead of shown
    ManualTicks clock;   // every timer of the machine and its windows ticks on this
    std::unique_ptr<IniSettingsStore> store;
    std::unique_ptr<Hedelma> window;
    int programEnds = 0;

private:
    QTemporaryDir m_data;
    QTemporaryDir m_config;
    QString m_previousDir;
    std::unique_ptr<Platform> m_platform;
};

// Puts the settings record back to its defaults, as a fresh program starts.
void resetAppSettings();

// Runs the spin that Roll started to its end, one phase step at a time, as the timers would;
// returns the steps it took.
int finishSpin(Hedelma& w);

// A stop draw that makes a phase of bound B (1000, 800, 600) end at its step T.
inline double stopAt(int T, int B)
{
    return (T + 0.5) / B;
}

// Answers the next modal window that opens while it lives: the handler gets the window as
// soon as it is the active modal one. Scoped, so a window that never opens leaves nothing
// behind to fire in a later test.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer);
    bool answered() const { return m_answered; }

private:
    QTimer m_poll;
    std::function<void(QWidget*)> m_answer;
    bool m_answered = false;
};

// A real file system of a few kilobytes, mounted on a temporary folder for as long as it
// lives (a tmpfs: mounting one takes root, as CI runs the tests). It fills up as a real disk
// does. The mount goes again however the test ends.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // Empty when mounted; otherwise why not, for the skip message.
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_dir.path(); }
    // Takes every block left with a file of its own ("filler"); false when something else
    // than a full disk stopped it.
    bool fill();

private:
    QTemporaryDir m_dir;
    QString m_whyNot;
    bool m_mounted = false;
};
