// Gamepad: what the pad costs, in nanoseconds a call: one read of joystick 0 through SDL with
// no pad, a raw joystick and a game controller (each read pumps and drains SDL's events, and
// the pads are SDL's virtual ones, moving on every read); one gamepad step of the main window
// with the stick centred; and one with the arrow moving, with the repaint of what changed.
// Max runs the step ten times a second. On the test fakes; run with QT_QPA_PLATFORM=offscreen
// SDL_AUDIODRIVER=dummy from a build configured with -DLUCKWELL_BENCH=ON. Prints one line.

#include "bench/machine.h"
#include "bench/measure.h"
#include "controls/gamepad.h"
#include "core/app_settings.h"
#include "platform/sdl_services.h"
#include "support/fixtures.h"

#include <QApplication>
#include <SDL.h>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    double none = 0, raw = 0, controller = 0;
    {
        SdlSystem sdl;
        SdlJoystick joystick(sdl);
        JoyInfo record;
        none = measure(20000, [&](int) { joystick.joyGetPos(record); });

        const int rawIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
        SDL_Joystick* rawHandle = SDL_JoystickOpen(rawIndex);
        raw = measure(20000, [&](int i) {
            SDL_JoystickSetVirtualAxis(rawHandle, 0, static_cast<Sint16>(i % 2 ? 32767 : -32768));
            joystick.joyGetPos(record);
        });
        SDL_JoystickClose(rawHandle);
        SDL_JoystickDetachVirtual(rawIndex);
        joystick.joyGetPos(record);

        const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                  SDL_CONTROLLER_BUTTON_MAX, 0);
        SDL_Joystick* padHandle = SDL_JoystickOpen(pad);
        controller = measure(20000, [&](int i) {
            SDL_JoystickSetVirtualAxis(padHandle, 0, static_cast<Sint16>(i % 2 ? 32767 : -32768));
            joystick.joyGetPos(record);
        });
        SDL_JoystickClose(padHandle);
        SDL_JoystickDetachVirtual(pad);
    }

    MachineFixture m;
    Hedelma* shown = loadShownMachine(m);
    if (!shown)
        return 1;
    Hedelma& w = *shown;
    AppSettings.Pad = 1;
    w.Nuoli->show();
    const double centred = measure(20000, [&](int) { PadCursor::of(w).Gamepad_Step(); });
    const double moving = measure(2000, [&](int i) {
        // Back and forth between the first two locks; only what changed is drawn again.
        m.joystick.script = {padRecord(i % 2 ? -1 : 1, 0, false)};
        PadCursor::of(w).Gamepad_Step();
        QApplication::processEvents();
    });
    std::printf("gamepad read_no_pad_ns=%.0f read_joystick_ns=%.0f read_controller_ns=%.0f step_ns=%.0f "
                "step_moving_repaint_ns=%.0f\n",
                none, raw, controller, centred, moving);
    return 0;
}
