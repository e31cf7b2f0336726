// Joystick 0 through SDL, on SDL's virtual joysticks, so no hardware is needed: the axes on
// the scale the thresholds expect, the hat and the D-pad moving the stick, any button setting
// the field, a pad plugged in later found at the next read, one pulled out leaving the record
// centred, and SDL's event queue left empty.

#include "platform/sdl_services.h"
#include "rules/gamepad.h"

#include <QtTest>
#include <SDL.h>
#include <memory>

namespace {

// A pad on SDL's virtual driver, pulled out again at the end of the test. The test keeps a
// handle of its own to set the pad's state; the game's service opens the pad for itself.
class VirtualPad {
public:
    // A controller SDL knows (it makes a mapping for a virtual one with the standard layout),
    // or a raw joystick with two axes, `buttons` buttons and one hat, for which it has none.
    static std::unique_ptr<VirtualPad> controller()
    {
        // Sized by SDL's own enum limits, so the tests can pass SDL_CONTROLLER_ axis and button
        // constants straight to axis() and button(). It has no hat, because a controller's D-pad
        // is four of its buttons.
        return std::unique_ptr<VirtualPad>(new VirtualPad(
            SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
    }
    static std::unique_ptr<VirtualPad> joystick(int buttons = 12)
    {
        return std::unique_ptr<VirtualPad>(new VirtualPad(SDL_JOYSTICK_TYPE_UNKNOWN, 2, buttons, 1));
    }
    // Safe after a test has already called unplug(), which clears the handle and then returns
    // early.
    ~VirtualPad() { unplug(); }

    // The constructor cannot return a failure, so a test checks this before it sets any state.
    bool ok() const { return m_handle != nullptr; }
    // The setters for axis, button and hat store a value that SDL applies at its next joystick
    // update, so a change shows up at the read that follows, not at once.
    void axis(int a, Sint16 v) { SDL_JoystickSetVirtualAxis(m_handle, a, v); }
    void button(int b, bool down) { SDL_JoystickSetVirtualButton(m_handle, b, down ? 1 : 0); }
    void hat(Uint8 v) { SDL_JoystickSetVirtualHat(m_handle, 0, v); }
    void unplug()
    {
        if (!m_handle)
            return;
        // The instance id has to be taken while the handle is still open. It is what finds the pad
        // again below, since device indices shift as pads come and go.
        const SDL_JoystickID id = SDL_JoystickInstanceID(m_handle);
        SDL_JoystickClose(m_handle);
        m_handle = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                SDL_JoystickDetachVirtual(i);
    }

private:
    // Attaching gives a device index, or a negative number on failure. In that case the handle
    // stays null and ok() is false.
    VirtualPad(SDL_JoystickType type, int axes, int buttons, int hats)
    {
        const int index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
        if (index >= 0)
            m_handle = SDL_JoystickOpen(index);
    }
    SDL_Joystick* m_handle = nullptr;
};

// Puts the raw record through the game's own thresholds, giving a side of -1, 0 or 1 for x and for
// y, then 1 or 0 for the button.
pad::Reading reading(const JoyInfo& r)
{
    return pad::derive(r.wXpos, r.wYpos, r.wButtons);
}

int queuedEvents()
{
    // With a null buffer, SDL counts the matching events and leaves them queued. It does not pump,
    // so new input is counted after SDL_PumpEvents().
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

} // namespace

// Each test gets a new SDL system and a new joystick service from init(). The virtual pads are
// locals of the tests, so they are detached before cleanup() takes the system down.
class TestJoystick : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_sdl = std::make_unique<SdlSystem>();
        // The joystick subsystem must be up before a test attaches a virtual pad.
        QVERIFY(m_sdl->joystick());
        m_joy = std::make_unique<SdlJoystick>(*m_sdl);
    }
    void cleanup()
    {
        // The reverse of init(): the service was built on the system, so it goes first.
        m_joy.reset();
        m_sdl.reset();
    }

    void withNoPadTheRecordIsCentredWithNoButton()
    {
        JoyInfo r;
        // Values that are neither centred nor empty, so the checks below prove that a failed read
        // overwrites the record.
        r.wXpos = 0;
        r.wButtons = 5;
        QVERIFY(!m_joy->joyGetPos(r));
        // The centre written without a pad is 32767, one less than the 32768 that a resting axis
        // gives in the next test.
        QCOMPARE(r.wXpos, 32767u);
        QCOMPARE(r.wYpos, 32767u);
        QCOMPARE(r.wButtons, 0u);
    }

    void axesMapOntoTheThresholdsSides_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<int>("value");
        QTest::addColumn<quint32>("raw");
        QTest::addColumn<int>("side");
        // The raw value is SDL's value plus 32768: -32768 becomes 0, 0 becomes 32768, 32767
        // becomes 65535, and -16000 becomes 16768, which is still on the centre side.
        for (bool c : {false, true}) {
            const char* kind = c ? "controller" : "joystick";
            QTest::addRow("%s, far end", kind) << c << -32768 << 0u << -1;
            QTest::addRow("%s, centre", kind) << c << 0 << 32768u << 0;
            QTest::addRow("%s, near end", kind) << c << 32767 << 65535u << 1;
            QTest::addRow("%s, half way is still centre", kind) << c << -16000 << 16768u << 0;
        }
    }
    void axesMapOntoTheThresholdsSides()
    {
        QFETCH(bool, controller);
        QFETCH(int, value);
        QFETCH(quint32, raw);
        QFETCH(int, side);
        auto pad = controller ? VirtualPad::controller() : VirtualPad::joystick();
        QVERIFY(pad->ok());
        // The controller's left stick is on axes 0 and 1 of the virtual pad.
        pad->axis(0, static_cast<Sint16>(value));
        pad->axis(1, static_cast<Sint16>(value));
        JoyInfo r;
        QVERIFY(m_joy->joyGetPos(r));
        // Asked after the read, because it is the read that finds the pad.
        QCOMPARE(m_joy->isController(), controller);
        QCOMPARE(r.wXpos, raw);
        QCOMPARE(r.wYpos, raw);
        QCOMPARE(reading(r), (pad::Reading{side, side, 0}));
    }

    void hatAndDpadMoveTheStick_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<int>("direction"); // 0 up, 1 right, 2 down, 3 left
        QTest::addColumn<int>("stickX");
        QTest::addColumn<int>("stickY");
        // Vertical values grow downwards, so up is -1 and down is 1.
        for (bool c : {false, true}) {
            const char* kind = c ? "D-pad" : "hat";
            QTest::addRow("%s up", kind) << c << 0 << 0 << -1;
            QTest::addRow("%s right", kind) << c << 1 << 1 << 0;
            QTest::addRow("%s down", kind) << c << 2 << 0 << 1;
            QTest::addRow("%s left", kind) << c << 3 << -1 << 0;
        }
    }
    void hatAndDpadMoveTheStick()
    {
        QFETCH(bool, controller);
        QFETCH(int, direction);
        QFETCH(int, stickX);
        QFETCH(int, stickY);
        auto pad = controller ? VirtualPad::controller() : VirtualPad::joystick();
        QVERIFY(pad->ok());
        // Both tables follow the column's order of up, right, down, left. The direction cannot be
        // passed on as it is: hat positions are bit values and SDL numbers the D-pad buttons in
        // another order.
        if (controller) {
            const SDL_GameControllerButton dpad[4] = {
                SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT};
            pad->button(dpad[direction], true);
        } else {
            const Uint8 hat[4] = {SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT};
            pad->hat(hat[direction]);
        }
        JoyInfo r;
        QVERIFY(m_joy->joyGetPos(r));
        // The D-pad is the stick, not a button.
        QCOMPARE(reading(r), (pad::Reading{stickX, stickY, 0}));
    }

    void anyButtonSetsTheField_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<int>("button");
        for (int b = 0; b < 12; ++b)
            QTest::addRow("joystick button %d", b) << false << b;
        // Index 40 would not fit a mask of 32 bits, so this row checks that a high button still
        // counts.
        QTest::addRow("joystick button 40 of 48") << false << 40;
        // The D-pad buttons are missing here because they move the stick and leave the button
        // field at 0.
        const struct {
            const char* name;
            SDL_GameControllerButton b;
        } buttons[] = {
            {"A", SDL_CONTROLLER_BUTTON_A},
            {"B", SDL_CONTROLLER_BUTTON_B},
            {"X", SDL_CONTROLLER_BUTTON_X},
            {"Y", SDL_CONTROLLER_BUTTON_Y},
            {"back", SDL_CONTROLLER_BUTTON_BACK},
            {"start", SDL_CONTROLLER_BUTTON_START},
            {"left stick click", SDL_CONTROLLER_BUTTON_LEFTSTICK},
            {"right stick click", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
            {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
            {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
            {"misc", SDL_CONTROLLER_BUTTON_MISC1},
            {"paddle", SDL_CONTROLLER_BUTTON_PADDLE4},
        };
        for (const auto& b : buttons)
            QTest::addRow("controller %s", b.name) << true << int(b.b);
    }
    void anyButtonSetsTheField()
    {
        QFETCH(bool, controller);
        QFETCH(int, button);
        // Buttons 0 to 11 fit the usual pad of 12, while button 40 needs the one with 48.
        auto pad = controller ? VirtualPad::controller() : VirtualPad::joystick(button < 12 ? 12 : 48);
        QVERIFY(pad->ok());
        JoyInfo r;
        QVERIFY(m_joy->joyGetPos(r));
        // Nothing is held yet, so the 1 read after the press comes from this button alone.
        QCOMPARE(r.wButtons, 0u);
        pad->button(button, true);
        QVERIFY(m_joy->joyGetPos(r));
        QCOMPARE(reading(r), (pad::Reading{0, 0, 1}));
        pad->button(button, false);
        QVERIFY(m_joy->joyGetPos(r));
        QCOMPARE(reading(r), (pad::Reading{0, 0, 0}));
    }

    void controllerTriggersPulledPastHalfCountAsButtons()
    {
        auto pad = VirtualPad::controller();
        QVERIFY(pad->ok());
        for (int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
            JoyInfo r;
            pad->axis(trigger, -32768); // at rest
            QVERIFY(m_joy->joyGetPos(r));
            QCOMPARE(reading(r).PadButton, 0);
            pad->axis(trigger, 32767);
            QVERIFY(m_joy->joyGetPos(r));
            QCOMPARE(reading(r).PadButton, 1);
            // Both passes share one pad. A left trigger still pulled would make the right one's
            // check at rest read 1.
            pad->axis(trigger, -32768);
        }
    }

    void padPluggedInLaterIsFoundAtTheNextRead()
    {
        JoyInfo r;
        QVERIFY(!m_joy->joyGetPos(r));
        auto pad = VirtualPad::controller();
        QVERIFY(pad->ok());
        // Set before the service has seen the pad, so the first successful read must already
        // deliver the held state.
        pad->axis(0, 32767);
        pad->button(SDL_CONTROLLER_BUTTON_A, true);
        QVERIFY(m_joy->joyGetPos(r));
        QCOMPARE(reading(r), (pad::Reading{1, 0, 1}));
    }

    void padPulledOutLeavesTheRecordCentredWithNoButton()
    {
        auto pad = VirtualPad::joystick();
        QVERIFY(pad->ok());
        pad->axis(1, -32768);
        pad->button(0, true);
        JoyInfo r;
        QVERIFY(m_joy->joyGetPos(r));
        QCOMPARE(reading(r), (pad::Reading{0, -1, 1}));
        pad->unplug();
        // The record still holds the pushed stick and the pressed button from the read before, so
        // the centred values must come from this failed read.
        QVERIFY(!m_joy->joyGetPos(r));
        QCOMPARE(r.wXpos, 32767u);
        QCOMPARE(r.wYpos, 32767u);
        QCOMPARE(r.wButtons, 0u);
        // And a pad plugged in again is read afresh.
        auto again = VirtualPad::controller();
        QVERIFY(again->ok());
        QVERIFY(m_joy->joyGetPos(r));
        // The first pad was a raw joystick, so a true answer shows that the kind was worked out
        // anew.
        QVERIFY(m_joy->isController());
    }

    void eachReadLeavesSdlsEventQueueEmpty()
    {
        auto pad = VirtualPad::joystick();
        QVERIFY(pad->ok());
        JoyInfo r;
        for (int i = 0; i < 20; ++i) {
            // Swings from one end to the other on each pass, so there is always a motion to queue.
            // The button alone would not do: on pass 2 it releases button 2, which was never
            // pressed.
            pad->axis(0, static_cast<Sint16>(i % 2 ? 32767 : -32768));
            pad->button(i % 12, i % 2);
            SDL_PumpEvents(); // the motion is in the queue now
            // Without this, an empty queue after the read would prove nothing.
            QVERIFY(queuedEvents() > 0);
            m_joy->joyGetPos(r);
            QCOMPARE(queuedEvents(), 0);
        }
    }

private:
    // Declared before the service, so it is also destroyed after it, in the same order as
    // cleanup().
    std::unique_ptr<SdlSystem> m_sdl;
    std::unique_ptr<SdlJoystick> m_joy;
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestJoystick)
#include "test_joystick.moc"
