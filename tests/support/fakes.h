#pragma once
// Fakes for every platform service: recorded sounds, scripted joystick records, scripted
// random numbers, scripted message-box answers, a fixed screen.

#include "platform/services.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class FakeSound : public SoundService {
public:
    void playAsync(const QString& waveFile) override { played.append(waveFile); }
    QStringList played;
};

class FakeJoystick : public JoystickService {
public:
    bool joyGetPos(JoyInfo& record) override;
    std::deque<JoyInfo> script; // one record per read; none left: no joystick
};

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
    };
    int msgBox(QWidget* parent, const QString& text, int style, const QString& title) override;
    std::deque<int> answers; // Yes (6) or No (7) for the questions, in order; default Yes
    std::vector<Shown> shown;
    std::function<void()> whileShown; // runs inside the box, as a modal loop would
};

class FakeScreen : public ScreenService {
public:
    QSize screenSize() override { return size; }
    QSize size{1024, 768};
};
