#pragma once
// Fakes for every platform service: recorded sounds, scripted joystick records, scripted
// random numbers, scripted message-box answers, a fixed screen.

#include "platform/file_write.h"
#include "platform/services.h"
#include "platform/timer.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class FakeSound : public SoundService {
public:
    void playAsync(const QString& waveFile) override { played.append(waveFile); }
    QStringList played;
};

class FakeJoystick : public JoystickService {
public:
    bool joyGetPos(JoyInfo& record) override;
    // One record per read; once they have run out, no joystick: centred, no button.
    std::deque<JoyInfo> script;
    int reads = 0;
    // Scripts `count` reads of the same record.
    void hold(const JoyInfo& record, int count) { script.insert(script.end(), count, record); }
};

// Joystick records as the pad makes them: the stick pushed (-1, 0 or +1 on each axis, up is
// -1) and a button held or not.
JoyInfo padRecord(int stickX, int stickY, bool button);

class ScriptedRandom : public RandomService {
public:
    void randomize() override { ++reseeds; }
    double rnd() override;
    std::deque<double> script; // values handed out in order; when empty, `fallback`
    double fallback = 0.0;
    int reseeds = 0;
};

class ScriptedMessages : public MessageService {
public:
    struct Shown {
        QString text;
        int style;
        QString title;
        QWidget* parent; // the window it stands over; null for none
    };
    int msgBox(QWidget* parent, const QString& text, int style, const QString& title) override;
    std::deque<int> answers; // Yes (6) or No (7) for the questions, in order; default Yes
    std::vector<Shown> shown;
    std::function<void()> whileShown; // runs inside the box, as a modal loop would
};

class FakeScreen : public ScreenService {
public:
    QSize screenSize() override { return size; }
    // The primary screen at `origin`, then any others.
    QList<QRect> screens() override { return QList<QRect>{QRect(origin, size)} + others; }
    QSize size{1024, 768};
    QPoint origin{0, 0};
    QList<QRect> others;
};

// Records the menus popped up instead of showing them.
class FakePopups : public PopupService {
public:
    struct Shown {
        QMenu* menu;
        QWidget* window;
        QPoint at;
    };
    void popup(QMenu& menu, QWidget& window, QPoint at) override
    {
        shown.push_back({&menu, &window, at});
        if (whileShown)
            whileShown();
    }
    std::vector<Shown> shown;
    std::function<void()> whileShown; // runs while the menu is up, as its own loop would
};

// --- colour and font pickers, and volumes ---

// Answers the pickers from scripts, and keeps what each was asked. An empty script cancels.
class FakePickers : public PickerService {
public:
    struct ColorAsk {
        QString title;
        QColor initial;
        int flags;
    };
    struct FontAsk {
        QString title;
        FontChoice initial;
        int flags;
    };
    std::optional<QColor> pickColor(QWidget* parent, const QString& title, const QColor& initial,
                                    int flags) override;
    std::optional<FontChoice> pickFont(QWidget* parent, const QString& title, const FontChoice& initial,
                                       int flags) override;
    std::deque<QColor> colors;
    std::deque<FontChoice> fonts;
    std::vector<ColorAsk> colorAsks;
    std::vector<FontAsk> fontAsks;
};

class FakeVolumes : public VolumeService {
public:
    QList<Volume> volumes() override { return list; }
    QList<Volume> list{{QStringLiteral("File System"), QStringLiteral("/"), false}};
};

// A clock the test moves by hand. Armed timers tick when advance() passes their due time, in
// time order (timers due at the same moment in the order they were armed), each tick on the
// spot, so a handler that stops or restarts timers acts exactly as it would in real time.
class ManualTicks : public TickSource {
public:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override { m_due.erase(&timer); }
    // Moves the clock on by ms, delivering every tick due on the way.
    void advance(qint64 ms);
    // Delivers the next tick of any armed timer; false when none is armed. Returns its timer.
    Timer* next();
    qint64 now() const { return m_now; }
    bool armed(const Timer& timer) const { return m_due.count(const_cast<Timer*>(&timer)) != 0; }
    // The timers that would tick if the clock ran on.
    int armedCount() const { return int(m_due.size()); }

private:
    struct Due {
        qint64 at;
        quint64 order;
        int interval;
    };
    Timer* earliest() const;
    void fire(Timer* t);
    std::map<Timer*, Due> m_due;
    qint64 m_now = 0;
    quint64 m_order = 0;
};

// The real file system, but for one step of the writer that fails with the given error from
// its Nth call on, as a disk that has filled up goes on failing: the creation of a temporary,
// a write, the change of permissions, the flush to the disk, the close or the rename. Writes
// go a few bytes at a time, so that a file takes many of them.
class FailingFileSystem : public filewrite::FileSystem {
public:
    enum class Step { None, Create, Write, Chmod, Fsync, Close, Rename };
    FailingFileSystem(Step failing, int at, int errorNumber) : step(failing), nth(at), error(errorNumber) {}
    int createAt(int folder, const char* name, mode_t mode) override;
    ssize_t write(int fd, const void* data, size_t size) override;
    int fchmod(int fd, mode_t mode) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int renameAt(int folder, const char* from, const char* to) override;

    Step step;
    int nth;
    int error;
    int calls[7] = {};
    bool failed = false; // the step came and failed
    size_t writeSize = 4;

private:
    bool failsNow(Step s);
};
