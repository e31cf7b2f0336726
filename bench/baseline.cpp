// The yardstick of the start-up and idle benchmarks: the least a program like the game must
// do. A bare frameless Qt window of the game's size (305 x 273) with one label, and SDL's
// audio, joystick and game-controller set-up, with the same signal-handler hint as the game.
// No audio device is opened: an open SDL 2 device wakes its thread for every buffer, paused
// or not, and the yardstick is a program that never wakes.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <SDL.h>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(305, 273);
    QLabel label(QStringLiteral("Orvanta Luckwell"), &window);
    label.move(120, 120);
    window.show();
    const int code = app.exec();
    SDL_Quit();
    return code;
}
