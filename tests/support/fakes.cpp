/*
 * Stands in for the platform services by taking answers from the front of queues and recording
 * what was asked. Once a queue is empty, a fixed default applies, so a test scripts just the
 * answers it cares about. Time is a number that moves when a test calls advance() or next(), and
 * due timers tick inside that call. File operations go through to the real file system until the
 * chosen step reaches its chosen call.
 */
#include "support/fakes.h"

#include <algorithm>

bool FakeJoystick::joyGetPos(JoyInfo& record)
{
    ++reads;
    if (script.empty()) {
        record = JoyInfo{};
        return false;
    }
    record = script.front();
    script.pop_front();
    return true;
}

JoyInfo padRecord(int stickX, int stickY, bool button)
{
    // The sign alone counts: padRecord(-1, 0, true) gives wXpos 0, wYpos 32767 and wButtons 1.
    auto axis = [](int v) -> std::uint32_t { return v < 0 ? 0 : v > 0 ? 65535 : 32767; };
    JoyInfo r;
    r.wXpos = axis(stickX);
    r.wYpos = axis(stickY);
    r.wButtons = button ? 1 : 0;
    return r;
}

double ScriptedRandom::rnd()
{
    if (script.empty())
        return fallback;
    const double v = script.front();
    script.pop_front();
    return v;
}

int ScriptedMessages::msgBox(QWidget* parent, const QString& text, int style, const QString& title)
{
    shown.push_back({text, style, title, parent});
    // Runs after the box is recorded and before its answer is chosen, so the callback can inspect
    // `shown` or still queue an answer.
    if (whileShown)
        whileShown();
    // Boxes of another style take nothing from `answers`, which keeps the queue in step with the
    // questions.
    if (style != msgbox::YesNoQuestion)
        return msgbox::Ok;
    if (answers.empty())
        return msgbox::Yes;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

void ManualTicks::arm(Timer& timer, int intervalMs)
{
    // Arming an armed timer replaces its entry: the interval starts over from now, and the timer
    // moves behind others due at the same moment.
    m_due[&timer] = Due{m_now + intervalMs, m_order++, intervalMs};
}

Timer* ManualTicks::earliest() const
{
    Timer* best = nullptr;
    const Due* bestDue = nullptr;
    // The map is sorted by address, which says nothing about time, so all entries are compared.
    for (const auto& [t, d] : m_due)
        if (!bestDue || d.at < bestDue->at || (d.at == bestDue->at && d.order < bestDue->order)) {
            best = t;
            bestDue = &d;
        }
    return best;
}

void ManualTicks::fire(Timer* t)
{
    Due& d = m_due[t];
    m_now = std::max(m_now, d.at);
    // Due again one interval on, unless the tick itself stops or re-arms the timer.
    d.at += d.interval;
    // The entry is updated before tick(), because the handler may disarm the timer and so erase
    // what `d` refers to.
    d.order = m_order++;
    t->tick();
}

void ManualTicks::advance(qint64 ms)
{
    // With a 50 ms timer armed at 0, advance(120) ticks at 50 and 100, leaves the clock at 120 and
    // the next tick due at 150. The loop ends only if repeating timers have a positive interval or
    // get stopped.
    const qint64 end = m_now + ms;
    while (Timer* t = earliest()) {
        if (m_due[t].at > end)
            break;
        fire(t);
    }
    m_now = end;
}

Timer* ManualTicks::next()
{
    Timer* t = earliest();
    if (t)
        fire(t);
    return t;
}

std::optional<QColor> FakePickers::pickColor(QWidget*, const QString& title, const QColor& initial, int flags)
{
    colorAsks.push_back({title, initial, flags});
    if (colors.empty())
        return std::nullopt;
    const QColor c = colors.front();
    colors.pop_front();
    return c;
}

std::optional<FontChoice> FakePickers::pickFont(QWidget*, const QString& title, const FontChoice& initial,
                                                int flags)
{
    fontAsks.push_back({title, initial, flags});
    if (fonts.empty())
        return std::nullopt;
    const FontChoice f = fonts.front();
    fonts.pop_front();
    return f;
}

bool FailingFileSystem::failsNow(Step s)
{
    // Calls are counted for the chosen step alone. With nth = 3 the first two pass, and the third
    // and later ones fail.
    if (s != step || ++calls[int(s)] < nth)
        return false;
    failed = true;
    errno = error;
    return true;
}

int FailingFileSystem::createAt(int folder, const char* name, mode_t mode)
{
    return failsNow(Step::Create) ? -1 : FileSystem::createAt(folder, name, mode);
}

ssize_t FailingFileSystem::write(int fd, const void* data, size_t size)
{
    // At a writeSize of 4, ten bytes need writes of 4, 4 and 2, so the caller has to handle short
    // writes.
    return failsNow(Step::Write) ? -1 : FileSystem::write(fd, data, std::min(size, writeSize));
}

int FailingFileSystem::fchmod(int fd, mode_t mode)
{
    return failsNow(Step::Chmod) ? -1 : FileSystem::fchmod(fd, mode);
}

int FailingFileSystem::fsync(int fd)
{
    return failsNow(Step::Fsync) ? -1 : FileSystem::fsync(fd);
}

int FailingFileSystem::close(int fd)
{
    // A close that fails has still let go of the descriptor, as the system's does.
    if (failsNow(Step::Close)) {
        FileSystem::close(fd);
        // Set again because the real close may have changed errno.
        errno = error;
        return -1;
    }
    return FileSystem::close(fd);
}

int FailingFileSystem::renameAt(int folder, const char* from, const char* to)
{
    return failsNow(Step::Rename) ? -1 : FileSystem::renameAt(folder, from, to);
}
