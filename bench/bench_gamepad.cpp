// What the gamepad costs: one read of joystick 0 through SDL (no pad, a raw joystick, a game
// controller; each read pumps and drains SDL's events), and one gamepad step of the main
// window with its arrow moving and redrawn. Max runs the step ten times a second. Not a test;
// run with QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy from a build configured with
// -DLUCKWELL_BENCH=ON.

#include "core/app_settings.h"
#include "platform/sdl_services.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <SDL.h>
#include <cstdio>

template <typename F> static void measure(const char* name, int rounds, F&& work)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i)
        work(i);
    const double ns = double(clock.nsecsElapsed()) / rounds;
    std::printf("%-44s %12.0f ns\n", name, ns);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    {
        SdlSystem sdl;
        SdlJoystick joystick(sdl);
        JoyInfo record;
        measure("joyGetPos, no pad", 20000, [&](int) { joystick.joyGetPos(record); });

        const int raw = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
        SDL_Joystick* rawHandle = SDL_JoystickOpen(raw);
        measure("joyGetPos, raw joystick, moving", 20000, [&](int i) {
            SDL_JoystickSetVirtualAxis(rawHandle, 0, static_cast<Sint16>(i % 2 ? 32767 : -32768));
            joystick.joyGetPos(record);
        });
        SDL_JoystickClose(rawHandle);
        SDL_JoystickDetachVirtual(raw);
        joystick.joyGetPos(record);

        const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                  SDL_CONTROLLER_BUTTON_MAX, 0);
        SDL_Joystick* padHandle = SDL_JoystickOpen(pad);
        measure("joyGetPos, game controller, moving", 20000, [&](int i) {
            SDL_JoystickSetVirtualAxis(padHandle, 0, static_cast<Sint16>(i % 2 ? 32767 : -32768));
            joystick.joyGetPos(record);
        });
        SDL_JoystickClose(padHandle);
        SDL_JoystickDetachVirtual(pad);
    }

    MachineFixture m;
    if (!m.load())
        return 1;
    Hedelma& w = *m.window;
    w.show();
    QApplication::processEvents();
    AppSettings.Pad = 1;
    w.Nuoli->show();
    measure("gamepad step, stick centred", 20000, [&](int) { w.Gamepad_Step(); });
    measure("gamepad step, arrow moving + its repaint", 2000, [&](int i) {
        // Back and forth between the first two locks; only what changed is drawn again.
        m.joystick.script = {padRecord(i % 2 ? -1 : 1, 0, false)};
        w.Gamepad_Step();
        QApplication::processEvents();
    });
    measure("the whole window repainted, for scale", 2000, [&](int) { w.repaint(); });
    return 0;
}
