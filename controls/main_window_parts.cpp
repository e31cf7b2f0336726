#include "controls/main_window_parts.h"

#include "controls/buttons.h"
#include "controls/gamepad.h"
#include "controls/header.h"
#include "controls/title_bar.h"
#include "core/hedelma.h"

namespace {

class MainWindowParts final : public WindowParts {
public:
    void attach(Hedelma& w) override
    {
        // The parts are children of the window, made after its own wiring; each wires its
        // own handlers.
        new PressVisuals(w);
        // The menu icon's press opens the popup menu (controls/popups.cpp).
        QObject::connect(w.Kuvake, &Control::mouseDown, &w,
                         [&w](int b, int s, float x, float y) { w.Kuvake_MouseDown(b, s, x, y); });
        new TitleBar(w);
        new HoverHelp(w);
        new PadCursor(w);
    }
    void key(Hedelma& w, int KeyAscii) override { w.Key(KeyAscii); }
    void gamepadStep(Hedelma& w) override { PadCursor::of(w).Gamepad_Step(); }
    void backgroundMouseMove(Hedelma& w, int Button, int Shift, float X, float Y) override
    {
        HoverHelp::of(w).Form_MouseMove(Button, Shift, X, Y);
    }
    void showTop10(Hedelma& w) override { w.showTop10(); }
    void showDoubleUp(Hedelma& w) override { w.showDoubleUp(); }
    void showPopupMenu(Hedelma& w) override { w.showPopupMenu(); }
};

} // namespace

WindowParts& mainWindowParts()
{
    static MainWindowParts parts;
    return parts;
}
