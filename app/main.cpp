// Orvanta Luckwell: the program. Makes the real platform services and the machine.

#include "app/command_line.h"
#include "controls/main_window_parts.h"
#include "core/hedelma.h"
#include "platform/desktop.h"
#include "platform/file_lists.h"
#include "platform/first_frame.h"
#include "platform/picture.h"
#include "platform/qt_pickers.h"
#include "platform/qt_services.h"
#include "platform/sdl_services.h"

#include <QApplication>
#include <QImageReader>
#include <QStandardPaths>
#include <QThreadPool>

static void preferX11OnWayland()
{
    // The game drags, centres and clamps its own window, which a Wayland client may not do.
    // Under a Wayland session with XWayland at hand, run as an X11 client instead.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const bool wayland =
        qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// How long a thread of Qt's pool waits for more work before it ends.
static constexpr int PoolThreadExpiryMs = 250;

int main(int argc, char* argv[])
{
    // --help and --odds print and end before any window, sound device or display exists.
    if (const auto status = commandline::run(argc, argv))
        return *status;
    preferX11OnWayland();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta Luckwell"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.orvanta.luckwell"));
    // The captions are placed for the metrics of the game's faces; the dialogs share them.
    desktop::useGameFaces();
    QImageReader::setAllocationLimit(Picture::AllocationLimitMb);
    useSystemColours();
    // Qt converts and scales large images in slices on its global thread pool: the reels'
    // drawing during a roll starts a thread a core. Left to Qt, each idles for 30 s after its
    // last slice, and play keeps a dozen alive; a short expiry lets them end soon after the
    // roll, while the slices of one roll still share them.
    QThreadPool::globalInstance()->setExpiryTimeout(PoolThreadExpiryMs);

    SdlSystem sdl;
    SdlSound sound(sdl);
    SdlJoystick joystick(sdl);
    IniSettingsStore store(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QtMessageService messages;
    ClockRandom random;
    QtScreen screen;
    QtPickers pickers;
    SystemVolumes volumes;
    const Platform platform{sound, joystick, store, messages, random, screen, pickers, volumes};

    Hedelma window(platform, &mainWindowParts());
    if (!window.Form_Load())
        return 1;
    firstframe::show(window);
    window.Pyöritä->setFocus();
    return app.exec();
}
