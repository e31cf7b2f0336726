#include "support/fakes.h"

bool FakeJoystick::joyGetPos(JoyInfo& record)
{
    if (script.empty())
        return false;
    record = script.front();
    script.pop_front();
    return true;
}

double ScriptedRandom::rnd()
{
    if (script.empty())
        return fallback;
    const double v = script.front();
    script.pop_front();
    return v;
}

int ScriptedMessages::msgBox(QWidget*, const QString& text, int style, const QString& title)
{
    shown.push_back({text, style, title});
    if (whileShown)
        whileShown();
    if (style != msgbox::YesNoQuestion)
        return msgbox::Ok;
    if (answers.empty())
        return msgbox::Yes;
    const int a = answers.front();
    answers.pop_front();
    return a;
}
